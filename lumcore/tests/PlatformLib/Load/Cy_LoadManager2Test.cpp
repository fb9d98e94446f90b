// The load manager: choosing a road, the local road's delivery and its
// failures, the waiting list (joined loads, loads that are never joined,
// duplicate transactions), stopping, and the network road over a scripted
// HTTP server on 127.0.0.1 with the communication manager's workers.
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Resource/Cy_CHMResourceManager.h"
#include "tests/PlatformLib/Style/Theme/ThemePackTestSupport_p.h"
#include "tests/doubles/Cy_TestLoadTarget.h"
#include "tests/doubles/Cy_TestSettingsGlobal.h"

#include "tests/Cy_TestPeers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// Codes that the tests expect in reports. Those with the top bit set do not fit a signed 32-bit
// literal, so they are cast and become negative; they lie in the catalogue's error range,
// 0x80010001 to 0x80010200.
constexpr int32_t kPathChange = int32_t(0x80010037u);
constexpr int32_t kLoadFailed = int32_t(0x8001001Bu);
constexpr int32_t kStopped = int32_t(0x8001002Cu);
constexpr int32_t kDuplicate = int32_t(0x8001005Au);
constexpr int32_t kPackageFailed = int32_t(0x80010048u);
// Unlike the codes above, this one is positive: 0x00010010 lies in the catalogue's warning range,
// 0x00010001 to 0x00010100. The load that meets it still ends with -1.
constexpr int32_t kPackageEntryMissing = int32_t(0x00010010u);

// Error catalogue that SetUp gives to the global's error agent. It holds just the two messages
// whose text is compared below: 0x8001003C for the 404 answer and 0x8001005A for the duplicate
// transaction. The other codes are compared by number and need no text here.
constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine>
  <Info>
    <Category id="Engine" errorstart="0x80010001" errorend="0x80010200" warningstart="0x00010001" warningend="0x00010100"/>
  </Info>
  <Data>
    <Language id="korean">
      <Errors>
        <Error id="0x8001003C" msg="요청한 경로 (%s) 에서 문서를 찾을 수 없습니다."/>
        <Error id="0x8001005A" msg="중복된 트랜잭션입니다."/>
      </Errors>
    </Language>
  </Data>
</ErrorDefine>)xml";

// One kept report. The status is 0 for a system error and the HTTP status for an HTTP error, so
// one list can hold both sorts. The requester is a borrowed pointer that is compared by address.
struct Report {
    int32_t code;
    int32_t status;
    std::vector<std::string> args;
    const Cy_Object* requester;
};

// A load manager of the test's own whose reports are kept.
class RecordingLoadManager : public Cy_LoadManager2 {
public:
    // Returns a copy taken under the lock, because queued loads can report from a handler thread
    // while the test thread reads. A result is a snapshot: reports that come later show up in a
    // new call, which is why tests call this again after each further load.
    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_reports;
    }

protected:
    // Replaces the base class's reporting, so the report goes into the list and nowhere else. The
    // 0 passed on as status marks it as a system error.
    void ReportSystemError(Cy_PlatformGlobal*, int32_t code, const Cy_Object* requester, int,
                           std::span<const Cy_FmtArg> args) override
    {
        Keep(code, 0, requester, args);
    }
    // Same as the system variant, but the HTTP status is kept beside the code, as with kLoadFailed
    // and 404. The text argument is dropped.
    void ReportHttpError(Cy_PlatformGlobal*, int32_t code, int32_t status, const Cy_XString&,
                         const Cy_Object* requester, int, std::span<const Cy_FmtArg> args) override
    {
        Keep(code, status, requester, args);
    }

private:
    // Turns every argument into text, so that tests compare plain strings whatever the argument's
    // kind: an integer argument of 404 is kept as "404". The span is read during the call and
    // nothing in the kept report points into it.
    void Keep(int32_t code, int32_t status, const Cy_Object* requester, std::span<const Cy_FmtArg> args)
    {
        Report report{code, status, {}, requester};
        for (const Cy_FmtArg& arg : args)
            report.args.push_back(arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i));
        // Taken after the report is built, so the lock covers just the append and not the
        // formatting.
        std::lock_guard<std::mutex> lock(m_lock);
        m_reports.push_back(report);
    }

    std::mutex m_lock;
    std::vector<Report> m_reports;
};

// One requester's side of a load: the target and its response.
struct Load {
    // The type name given to the target matters: with "DatasetResourceItem" the manager treats
    // some failures and duplicates differently from the default "TestLoadTarget". The response is
    // attached to its target before any request can use it.
    explicit Load(Cy_PlatformGlobal* global, const char* typeName = "TestLoadTarget")
        : target(new Cy_TestLoadTarget(typeName)), response(new Cy_LoadResponse2())
    {
        response->Attach(target.Get(), nullptr, global);
    }
    // Members are destroyed in reverse order, so the request reference goes first, then the
    // response, and the target that the response was attached to goes last.
    Cy_ObjectPtrT<Cy_TestLoadTarget> target;
    Cy_LoadResponse2Ptr response;
    Cy_RequestObjectPtr request;
};

// Shared ground for the tests: a global with the error catalogue, a requester object, a recording
// manager and a directory for files. The manager is declared after the global and the requester,
// so it is destroyed before the fixture lets go of them.
class Cy_LoadManager2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_global = new Cy_PlatformGlobal();
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        // A failed assertion here is fatal, and googletest then skips the test body, so no test
        // runs against a global without its messages.
        ASSERT_EQ(m_global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
        m_requester = new Cy_Object();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's files. TearDown removes the whole directory.
        m_dir = std::filesystem::temp_directory_path() / ("loadmgr-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Requests a load through the fixture's manager and hands back its answer. In these tests 1
    // means the load was queued, 0 that it was finished before the call returned, and -1 that it
    // was refused or failed. Mode 1 asks for the queue and mode 0 for the caller's thread.
    int32_t Request(Load& load, int32_t kind, const std::string& key, const std::string& url, int32_t mode,
                    const Cy_Buffer& body = Cy_Buffer())
    {
        return m_manager.RequestLoad(kind, Cy_XString(key.c_str()), Cy_XString(url.c_str()), Cy_XString(url.c_str()),
                                     body, m_requester.Get(), 3, Cy_XString(), mode, 0, load.response.Get(),
                                     &load.request, Cy_XString(), -1, -1, -1);
    }

    // Writes the bytes unchanged and returns the file's address. The stream is a temporary that is
    // closed at the end of its statement, so the file is complete on return. Folders inside the
    // name must exist already, since none is created here.
    std::string WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return "file://" + path.string();
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> m_global;
    Cy_ObjectPtr m_requester;
    RecordingLoadManager m_manager;
    std::filesystem::path m_dir;
};

using Log = std::vector<std::string>;

// The address is checked before anything is queued: although mode 1 is asked for, the answer is -1
// and not 1. The target hears no event and its status stays 0, so the report is the one trace of
// the refusal.
TEST_F(Cy_LoadManager2Test, AUrlWithoutSchemeIsRefusedWithOneReportAndNoEvent)
{
    Load load(m_global.Get());
    EXPECT_EQ(Request(load, CY_LOAD_IMAGE, "a.png", "images/a.png", 1), -1);
    const auto reports = m_manager.Reports();
    // Fatal on purpose, since the lines below index the list and would read past its end if it
    // were empty.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, kPathChange);
    EXPECT_EQ(reports[0].args, std::vector<std::string>{"images/a.png"});
    EXPECT_EQ(reports[0].requester, m_requester.Get());
    EXPECT_TRUE(load.target->GetLog().empty());
    EXPECT_EQ(load.target->GetLoadStatus(), 0);
}

TEST_F(Cy_LoadManager2Test, ALocalFileIsDeliveredOnTheCallersThreadWithoutItsByteOrderMark)
{
    struct Case {
        const char* name;
        std::string bytes;
        int32_t mode;
    };
    // The UTF-16 bytes contain zeros, so their length is given as 6: two for the mark FF FE, then
    // h, 0, i, 0. Built from the bare literal, the string would stop at the first zero and the
    // case would test three bytes.
    const Case cases[] = {
        {"utf8.xml", "\xEF\xBB\xBF<a/>", 1},
        {"utf16.txt", std::string("\xFF\xFEh\0i\0", 6), 0},
        {"plain.txt", "plain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load load(m_global.Get());
        const std::string url = WriteFile(c.name, c.bytes);
        // Queued or not, a local file is read at once.
        EXPECT_EQ(Request(load, CY_LOAD_XML, url, url, c.mode), 0);
        // Removes the mark and nothing else. The UTF-8 case leaves "<a/>", the UTF-16 case leaves
        // the four bytes h, 0, i, 0 without any conversion, and text without a mark is expected
        // whole.
        const std::string expected =
            c.bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? c.bytes.substr(3)
            : c.bytes.compare(0, 2, "\xFF\xFE") == 0  ? c.bytes.substr(2)
                                                      : c.bytes;
        EXPECT_EQ(load.target->GetLog(), Log{"ended " + expected});
        EXPECT_EQ(load.target->GetLoadStatus(), 1);
        // The target is told the mode that was asked for, even though mode 1 was served on the
        // spot here.
        EXPECT_EQ(load.target->GetAsync(), c.mode);
        // A wait of 0 succeeds, which shows that the response was already complete when the
        // request returned.
        EXPECT_TRUE(load.response->WaitCompletion(0));
    }
    EXPECT_TRUE(m_manager.Reports().empty());
}

// The same missing file is loaded for two target types. The plain target yields a report with the
// address and the system's error number; the dataset item yields only the answer -1. Neither
// target hears an event.
TEST_F(Cy_LoadManager2Test, AMissingLocalFileIsReportedExceptForADatasetItem)
{
    const std::string url = "file://" + (m_dir / "missing.xml").string();
    Load plain(m_global.Get());
    EXPECT_EQ(Request(plain, CY_LOAD_XML, url, url, 0), -1);
    auto reports = m_manager.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, kLoadFailed);
    ASSERT_EQ(reports[0].args.size(), 2u);
    EXPECT_EQ(reports[0].args[0], url);
    EXPECT_EQ(reports[0].args[1], std::to_string(ENOENT));
    EXPECT_TRUE(plain.target->GetLog().empty());

    Load dataset(m_global.Get(), "DatasetResourceItem");
    EXPECT_EQ(Request(dataset, CY_LOAD_DATA, url, url, 0), -1);
    // Still the single report of the plain load, since the manager is shared by both halves of the
    // test.
    EXPECT_EQ(m_manager.Reports().size(), 1u);
    EXPECT_TRUE(dataset.target->GetLog().empty());
}

// This global has no application or theme package set up, so each lookup finds no package and ends
// with -1, without event or report. The upper-case scheme must take the same road: treated as
// unknown, it could end in a report as an address without scheme does.
TEST_F(Cy_LoadManager2Test, PackageSchemesWithoutAPackageEndSilently)
{
    for (const char* url : {"chm://help/index.htm", "CHM://help/a.htm", "theme://images/btn.png"}) {
        SCOPED_TRACE(url);
        Load load(m_global.Get());
        EXPECT_EQ(Request(load, CY_LOAD_HELP_PACKAGE, url, url, 1), -1);
        EXPECT_TRUE(load.target->GetLog().empty());
    }
    EXPECT_TRUE(m_manager.Reports().empty());
}

TEST_F(Cy_LoadManager2Test, AClosingApplicationLoadsNothing)
{
    Load load(m_global.Get());
    // Closing comes before every other check. The readable file is refused too, and the address
    // without a scheme, which would otherwise bring a kPathChange report, brings none.
    m_global->Close();
    const std::string url = WriteFile("a.txt", "a");
    EXPECT_EQ(Request(load, CY_LOAD_XML, url, url, 0), -1);
    EXPECT_EQ(Request(load, CY_LOAD_XML, "x", "no-scheme", 0), -1);
    EXPECT_TRUE(load.target->GetLog().empty());
    EXPECT_TRUE(m_manager.Reports().empty());
}

// The package road: "theme://" addresses are read from the application's
// theme package, which the help-package manager opens once; an entry the
// package lists without bytes is loaded from beside the package.
TEST_F(Cy_LoadManager2Test, ThemeAddressesAreReadFromTheApplicationsPackage)
{
    // The package lists one entry with a backslash in its name, while the address asks for it with
    // a slash, so the lookup has to treat the two as equal. The entry for beside.png is listed
    // with no bytes.
    const std::string package = (m_dir / "blue.jtheme").string();
    std::ofstream(package, std::ios::binary) << themetest::Bytes(themetest::Pack(
        {{"theme.css", "css!", ""}, {"images\\a.png", "PNG!", ""}, {"images\\beside.png", "", ""}}));
    // The folder beside the package carries the package's name without its extension: blue.jtheme
    // goes with blue/images/beside.png.
    std::filesystem::create_directories(m_dir / "blue" / "images");
    WriteFile("blue/images/beside.png", "BESIDE");
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> global = new Cy_TestSettingsGlobal();
    global->hasApplication = true;
    // The theme id is a bare file name, and the package is found in the directory of this start
    // address. That gives the address in packageUrl, by which the package manager is asked below.
    global->SetADLUrl(Cy_XString(("file://" + (m_dir / "start.jadl").string()).c_str()));
    global->GetApplication()->SetThemeId(Cy_XString(std::string("blue.jtheme").c_str()));

    struct Row {
        const char* url;
        int32_t result;
        Log log;
        std::vector<int32_t> reports;
    };
    // The last row is an entry the package does not list at all, unlike beside.png, which is
    // listed but empty. It fails with the warning code, and the package is still parked afterwards
    // as for the successful rows.
    const Row rows[] = {
        {"theme://theme.css", 0, {"ended css!"}, {}},
        {"theme://images/a.png", 0, {"ended PNG!"}, {}},
        {"theme://images/beside.png", 0, {"ended BESIDE"}, {}},
        {"theme://images/missing.png", -1, {}, {kPackageEntryMissing}},
    };
    const Cy_XString packageUrl(("file://" + package).c_str());
    Cy_CHMResourceManager& packages = global->GetHelpPackageResourceManager();
    Cy_ResourceItem2* first = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // A new manager for each row, so that its report list holds that row's reports alone. The
        // package manager belongs to the global and is shared by all rows, which is what the
        // pointer comparison relies on.
        RecordingLoadManager manager;
        ::Load load(global.Get());
        EXPECT_EQ(manager.RequestLoad(CY_LOAD_IMAGE, Cy_XString(row.url), Cy_XString(row.url), Cy_XString(row.url),
                                      Cy_Buffer(), m_requester.Get(), 3, Cy_XString(), 0, 0, load.response.Get(),
                                      &load.request, Cy_XString(), -1, -1, -1),
                  row.result);
        // Between lookups the open package is parked, held by nobody.
        EXPECT_EQ(packages.GetItem(packageUrl), nullptr);
        Cy_ResourceItem2* parked = packages.GetReleasedItem(packageUrl);
        ASSERT_NE(parked, nullptr);
        EXPECT_EQ(parked->GetRequesterCount(), 0);
        // Remembers the parked item of the first lookup. If a later lookup opened the package anew
        // beside it, the comparison after the loop would be expected to show another item.
        if (!first)
            first = parked;
        EXPECT_EQ(load.target->GetLog(), row.log);
        std::vector<int32_t> codes;
        for (const Report& report : manager.Reports()) {
            codes.push_back(report.code);
            EXPECT_EQ(report.args, std::vector<std::string>{row.url});
        }
        EXPECT_EQ(codes, row.reports);
    }
    // One open package served every lookup.
    EXPECT_EQ(packages.GetReleasedItem(packageUrl), first);
    packages.ResetContent();
}

// A theme package that is no package fails every lookup with one report.
TEST_F(Cy_LoadManager2Test, AThemePackageThatCannotBeOpenedIsReported)
{
    // The file exists but its content is not a package, so opening fails rather than finding the
    // file.
    WriteFile("broken.jtheme", "no package");
    Cy_ObjectPtrT<Cy_TestSettingsGlobal> global = new Cy_TestSettingsGlobal();
    global->hasApplication = true;
    global->SetADLUrl(Cy_XString(("file://" + (m_dir / "start.jadl").string()).c_str()));
    global->GetApplication()->SetThemeId(Cy_XString(std::string("broken.jtheme").c_str()));
    RecordingLoadManager manager;
    ::Load load(global.Get());
    EXPECT_EQ(manager.RequestLoad(CY_LOAD_IMAGE, Cy_XString("theme://theme.css"), Cy_XString("theme://theme.css"),
                                  Cy_XString(), Cy_Buffer(), m_requester.Get(), 3, Cy_XString(), 0, 0,
                                  load.response.Get(), &load.request, Cy_XString(), -1, -1, -1),
              -1);
    EXPECT_TRUE(load.target->GetLog().empty());
    const auto reports = manager.Reports();
    ASSERT_EQ(reports.size(), 1u);
    // A package that cannot be opened has its own code, distinct from kPackageEntryMissing for an
    // opened package without the entry. The argument is the theme address that was asked for, not
    // the path of the package.
    EXPECT_EQ(reports[0].code, kPackageFailed);
    EXPECT_EQ(reports[0].args, std::vector<std::string>{"theme://theme.css"});
    global->GetHelpPackageResourceManager().ResetContent();
}

// Without handlers the queue keeps what it is given, which shows how loads
// of one key share a request or not.
TEST_F(Cy_LoadManager2Test, WaitingLoadsOfOneKeyJoinUnlessTheirKindAnswersEachRequest)
{
    struct Case {
        int32_t kind;
        bool joined;
    };
    // Images, scripts and buffers share a waiting request; XML, data and downloads get one request
    // each, even with the same key and address.
    for (const Case c : {Case{CY_LOAD_IMAGE, true}, Case{CY_LOAD_SCRIPT, true}, Case{CY_LOAD_BUFFER, true},
                         Case{CY_LOAD_XML, false}, Case{CY_LOAD_DATA, false}, Case{CY_LOAD_DOWNLOAD, false}}) {
        SCOPED_TRACE(c.kind);
        RecordingLoadManager manager;
        Load first(m_global.Get()), second(m_global.Get());
        const Cy_XString url("http://127.0.0.1:9/a");
        for (Load* load : {&first, &second})
            EXPECT_EQ(manager.RequestLoad(c.kind, url, url, url, Cy_Buffer(), m_requester.Get(), 3, Cy_XString(), 1,
                                          0, load->response.Get(), &load->request, Cy_XString(), -1, -1, -1),
                      1);
        // Both requests must exist before they are compared, because two null pointers would be
        // equal and pass for a joined load.
        ASSERT_TRUE(first.request && second.request);
        EXPECT_EQ(first.request.Get() == second.request.Get(), c.joined);
        EXPECT_EQ(manager.GetRequestCount(), c.joined ? 1 : 2);

        // Stopping everything ends each waiting load once, for every response.
        EXPECT_EQ(manager.StopRequests(m_global.Get(), nullptr, -1), 0);
        for (Load* load : {&first, &second}) {
            EXPECT_EQ(load->target->GetLog(), Log{"failed -999"});
            // -999 is the status of a load stopped while it still waited in the queue. A load
            // stopped after its transfer began ends with -9, as the network tests show.
            EXPECT_EQ(load->target->GetLoadStatus(), -999);
            EXPECT_TRUE(load->response->WaitCompletion(0));
        }
        const auto reports = manager.Reports();
        // Reports count requests, while events count responses: two joined loads give one report
        // but two "failed -999" events.
        ASSERT_EQ(reports.size(), c.joined ? 1u : 2u);
        for (const Report& report : reports) {
            EXPECT_EQ(report.code, kStopped);
            EXPECT_EQ(report.args, std::vector<std::string>{"http://127.0.0.1:9/a"});
        }
    }
}

// Two XML loads of one key are normally both queued, as the test above shows with the plain
// target. For dataset items the second is refused, and the reason is written into the item's own
// ErrorCode and ErrorMsg variables instead of being reported or sent as an event.
TEST_F(Cy_LoadManager2Test, ADuplicateTransactionIsRefusedOnItsItem)
{
    Load first(m_global.Get(), "DatasetResourceItem"), second(m_global.Get(), "DatasetResourceItem");
    EXPECT_EQ(Request(first, CY_LOAD_XML, "tx", "http://127.0.0.1:9/tx", 1), 1);
    EXPECT_EQ(Request(second, CY_LOAD_XML, "tx", "http://127.0.0.1:9/tx", 1), -1);
    EXPECT_EQ(second.target->GetVariableValue("ErrorCode").ToInt32(), kDuplicate);
    EXPECT_STREQ(second.target->GetVariableValue("ErrorMsg").ToString().GetString(), "중복된 트랜잭션입니다.");
    EXPECT_TRUE(second.target->GetLog().empty());
    EXPECT_TRUE(m_manager.Reports().empty());
    // The refusal leaves the first load waiting untouched; stopping the manager then ends it in
    // the usual way.
    EXPECT_EQ(m_manager.GetRequestCount(), 1);
    m_manager.StopRequests(nullptr, nullptr, -1);
    EXPECT_EQ(first.target->GetLog(), Log{"failed -999"});
}

// A load manager whose cache database is a table the test fills.
class CachedLoadManager : public RecordingLoadManager {
public:
    // The answer that CheckCache gives for every address. State 3 serves the content without a
    // transfer, and state 2 asks the server again with the tag and date. With state 1, the
    // default, the load goes to the network, as in the tests that use m_cached unchanged.
    struct Record {
        int32_t state;
        std::string tag, date, content;
    };
    Record record{1, "", "", ""};
    // Atomic, because queued loads call the cache methods on a handler thread while the test
    // thread reads the counts.
    std::atomic<int> checks{0};
    std::atomic<int> stores{0};

protected:
    // Counts the question and fills all outputs from the record, whatever address is asked for. A
    // test must therefore set the record before its load starts; nothing locks it.
    int32_t CheckCache(Cy_PlatformGlobal*, const Cy_XString&, int32_t, const Cy_XString&, Cy_XString& entityTag,
                       Cy_XString& date, Cy_Buffer& content, int32_t& length) override
    {
        ++checks;
        entityTag = record.tag.c_str();
        date = record.date.c_str();
        content.Set(reinterpret_cast<const unsigned char*>(record.content.data()), int(record.content.size()));
        length = int32_t(record.content.size());
        return record.state;
    }
    // Hands the content through unchanged, so the bytes a target receives can be compared directly
    // with those put in the record.
    int32_t DecodeCache(Cy_PlatformGlobal*, const Cy_XString&, const Cy_Buffer& content, int32_t, Cy_Buffer& out) override
    {
        out = content;
        return 0;
    }
    // Keeps nothing: a store is counted, but a later CheckCache still answers from the record.
    int32_t StoreCache(Cy_PlatformGlobal*, int32_t, const Cy_XString&, const Cy_XString&, const Cy_XString&,
                       const Cy_XString&, int32_t, const Cy_Buffer&) override
    {
        ++stores;
        return 0;
    }
};

TEST_F(Cy_LoadManager2Test, AValidCacheRecordIsDeliveredWithoutATransfer)
{
    CachedLoadManager manager;
    manager.record = {3, "\"t1\"", "", "stored"};
    manager.StartLoadQueue(1, -1);
    // The same record is served on both roads. The queued load answers 1 and ends later on the
    // handler's thread, so the wait is needed before the target is read; the direct load answers 0
    // and is already complete.
    for (const int32_t mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Load load(m_global.Get());
        const Cy_XString url("http://127.0.0.1:9/cached.xml");
        const int32_t result = manager.RequestLoad(CY_LOAD_XML, url, url, url, Cy_Buffer(), m_requester.Get(), 3,
                                                   Cy_XString(), mode, 0, load.response.Get(), &load.request,
                                                   Cy_XString(), -1, -1, -1);
        EXPECT_EQ(result, mode == 1 ? 1 : 0);
        ASSERT_TRUE(load.response->WaitCompletion(5000));
        // The target passes through status 2 before it ends with 1, even when nothing is
        // transferred. There is also no progress event, which a load from the network would bring
        // first.
        EXPECT_EQ(load.target->GetStatuses(), (std::vector<int32_t>{2, 1}));
        EXPECT_EQ(load.target->GetLog(), Log{"ended stored"});
        // Queued loads end on a handler thread.
        EXPECT_EQ(load.target->GetAsync(), mode);
    }
    EXPECT_EQ(manager.stores.load(), 0);
    EXPECT_TRUE(manager.Reports().empty());
    manager.StopLoadQueue(-1);
}

TEST_F(Cy_LoadManager2Test, TheApplicationsCacheDatabaseServesAStaticRecord)
{
    Cy_CacheManager& cache = m_global->GetCacheManager();
    // The location has to be set before the database is opened. It points into the test's
    // directory, so the database is closed again before TearDown removes the files.
    ASSERT_EQ(cache.SetCacheLocation(Cy_XString((m_dir.string() + "/").c_str()), Cy_XString("http://h/app.jadl")), 0);
    ASSERT_EQ(cache.OpenCacheDatabase(nullptr, 0), 0);
    const Cy_XString url("http://127.0.0.1:9/form.jfdl");
    // The length 7 counts the characters of <Form/> without the closing zero of the literal, which
    // would otherwise become part of the delivered content.
    const Cy_Buffer stored(reinterpret_cast<const unsigned char*>("<Form/>"), 7);
    ASSERT_EQ(cache.AddCache(url, Cy_XString("2.0"), Cy_XString(), Cy_XString(), 2, stored), 0);

    Load load(m_global.Get());
    // The record was added with version 2.0 and this load brings 1.0, yet the stored bytes are
    // delivered. This test uses the manager's own cache methods with the global's database, not
    // the table of CachedLoadManager.
    EXPECT_EQ(m_manager.RequestLoad(CY_LOAD_FORM, url, url, url, Cy_Buffer(), m_requester.Get(), 2,
                                    Cy_XString("1.0"), 0, 0, load.response.Get(), &load.request, Cy_XString(), -1,
                                    -1, -1),
              0);
    EXPECT_EQ(load.target->GetStatuses(), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(load.target->GetLog(), Log{"ended <Form/>"});
    EXPECT_TRUE(m_manager.Reports().empty());
    cache.CloseCacheDatabase();
}

TEST_F(Cy_LoadManager2Test, TransactionsPostsAndMultipartLoadsLeaveTheCacheAlone)
{
    const Cy_Buffer posted(reinterpret_cast<const unsigned char*>("<a/>"), 4);
    struct Case {
        const char* what;
        int32_t kind;
        const char* targetType;
        Cy_Buffer body;
        int checks;
    };
    // The first two rows differ in the target type alone, which shows that a dataset item makes a
    // load a transaction even without a body. The fourth row differs from the first in the body
    // alone, which makes it a POST.
    const Case cases[] = {
        {"plain GET", CY_LOAD_XML, "TestLoadTarget", Cy_Buffer(), 1},
        {"transaction without a body", CY_LOAD_XML, "DatasetResourceItem", Cy_Buffer(), 0},
        {"transaction", CY_LOAD_DATA, "DatasetResourceItem", posted, 0},
        {"POST", CY_LOAD_XML, "TestLoadTarget", posted, 0},
        {"upload", CY_LOAD_UPLOAD, "TestLoadTarget", Cy_Buffer(), 0},
        {"download", CY_LOAD_DOWNLOAD, "TestLoadTarget", Cy_Buffer(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CachedLoadManager manager;
        // A valid record would be served at once if it were asked.
        manager.record = {3, "", "", "stored"};
        Load load(m_global.Get(), c.targetType);
        const Cy_XString url("http://127.0.0.1:9/tx");
        const int32_t answer = manager.RequestLoad(c.kind, url, url, url, c.body, m_requester.Get(), 3, Cy_XString(), 0,
                                                   0, load.response.Get(), &load.request, Cy_XString(), 1, 1, 0);
        // Served from the cache, or refused by the closed port.
        EXPECT_EQ(answer, c.checks == 1 ? 0 : -1);
        EXPECT_EQ(manager.checks.load(), c.checks);
        const Log log = load.target->GetLog();
        // The log may be empty when the load failed, so that is tested before its first entry is
        // read.
        const bool served = !log.empty() && log[0] == "ended stored";
        EXPECT_EQ(served, c.checks == 1);
    }
}

// --- the network road, over the communication manager's workers ----------

class Cy_LoadManager2NetTest : public Cy_LoadManager2Test {
protected:
    void SetUp() override
    {
        Cy_LoadManager2Test::SetUp();
        StartCommQueue(2, -1);
    }
    void TearDown() override
    {
        // The load handlers stop first, since they are the ones that hand transfers to the
        // communication manager; clearing its queue while they run could leave new transfers
        // behind. The workers stop next, and the base class removes the directory last. The call
        // is also made for tests that started no load queue.
        m_cached.StopLoadQueue(-1);
        Cy_CommManager2::GetManager().ClearQueueObjects();
        StopCommQueue(-1);
        Cy_LoadManager2Test::TearDown();
    }

    // Like Request, but through m_cached and with a time-out of 5 in place of -1, so a load on the
    // network has a limit of its own.
    int32_t Fetch(::Load& load, int32_t kind, const std::string& key, const std::string& url, int32_t mode)
    {
        return m_cached.RequestLoad(kind, Cy_XString(key.c_str()), Cy_XString(url.c_str()), Cy_XString(url.c_str()),
                                    Cy_Buffer(), m_requester.Get(), 3, Cy_XString(), mode, 0, load.response.Get(),
                                    &load.request, Cy_XString(), 5, 1, 0);
    }

    // Builds a complete answer whose length header matches the body: for "first" it says
    // Content-Length: 5.
    static std::string Ok(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    CachedLoadManager m_cached;
    lumtest::ScriptedHttpPeer m_peer;
};

TEST_F(Cy_LoadManager2NetTest, TwoWaitingLoadsOfOneKeyShareOneTransferAndItsEvents)
{
    using Peer = lumtest::ScriptedHttpPeer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(m_peer.Start(Peer::Script({Peer::Answer(Ok("first"), false, 0.5), Peer::Answer(Ok("joined"))}),
                                       why),
                          why);
    // One handler, kept busy by a slow load, so that the next two wait.
    m_cached.StartLoadQueue(1, -1);
    ::Load busy(m_global.Get()), first(m_global.Get()), second(m_global.Get());
    ASSERT_EQ(Fetch(busy, CY_LOAD_IMAGE, "busy", m_peer.Url("/busy.png"), 1), 1);
    // Waits until the server has seen the busy request. From then on the single handler is
    // occupied for the half second of the delayed answer, and the next two loads must wait and can
    // be joined.
    ASSERT_FALSE(m_peer.Request(0).empty());
    EXPECT_EQ(Fetch(first, CY_LOAD_IMAGE, "a.png", m_peer.Url("/a.png"), 1), 1);
    EXPECT_EQ(Fetch(second, CY_LOAD_IMAGE, "a.png", m_peer.Url("/a.png"), 1), 1);
    EXPECT_EQ(first.request.Get(), second.request.Get());

    for (::Load* load : {&busy, &first, &second})
        ASSERT_TRUE(load->response->WaitCompletion(10000));
    EXPECT_EQ(busy.target->GetLog(), (Log{"progress first", "ended first"}));
    EXPECT_EQ(first.target->GetLog(), (Log{"progress joined", "ended joined"}));
    // Both responses get the full run of events and statuses, not just the one whose request was
    // transferred.
    EXPECT_EQ(second.target->GetLog(), first.target->GetLog());
    EXPECT_EQ(second.target->GetStatuses(), first.target->GetStatuses());
    EXPECT_EQ(first.target->GetStatuses().front(), 2);
    EXPECT_EQ(first.target->GetAsync(), 1);
    // Three loads but two requests on the wire: one for the busy load and one for the joined pair.
    EXPECT_EQ(m_peer.RequestCount(), 2);
    EXPECT_NE(m_peer.Request(1).find("GET /a.png HTTP/1.1\r\n"), std::string::npos);
    EXPECT_TRUE(m_cached.Reports().empty());
}

TEST_F(Cy_LoadManager2NetTest, ASynchronous404EndsInAnErrorCarryingTheApplicationsMessage)
{
    using Peer = lumtest::ScriptedHttpPeer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(
        m_peer.Start(Peer::Script({Peer::Answer("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone")}), why),
        why);
    ::Load load(m_global.Get());
    const std::string url = m_peer.Url("/missing.xml");
    // A direct load, so no load queue is started; the communication workers from SetUp carry the
    // transfer while the caller waits.
    EXPECT_EQ(Fetch(load, CY_LOAD_XML, url, url, 0), -1);
    // The body "gone" never reaches the target as progress. It hears the failure and then an error
    // with the catalogue's text for 0x8001003C, while the report below carries kLoadFailed
    // together with the HTTP status.
    EXPECT_EQ(load.target->GetLog(), (Log{"failed -1", "error 요청한 경로 (%s) 에서 문서를 찾을 수 없습니다."}));
    EXPECT_EQ(load.target->GetLoadStatus(), -1);
    const auto reports = m_cached.Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, kLoadFailed);
    EXPECT_EQ(reports[0].status, 404);
    EXPECT_EQ(reports[0].args, (std::vector<std::string>{url, "404"}));
}

TEST_F(Cy_LoadManager2NetTest, StoppingEverythingCancelsARunningLoad)
{
    using Peer = lumtest::ScriptedHttpPeer;
    std::string why;
    LUM_SKIP_WITHOUT_PEER(m_peer.Start(Peer::Script({Peer::Answer(Ok("late"), false, 3.0)}), why), why);
    m_cached.StartLoadQueue(1, -1);
    ::Load load(m_global.Get());
    ASSERT_EQ(Fetch(load, CY_LOAD_XML, "slow", m_peer.Url("/slow.xml"), 1), 1);
    // Makes sure the load is running and no longer waiting, since a waiting load would end with
    // -999 instead of the -9 expected below.
    ASSERT_FALSE(m_peer.Request(0).empty());

    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(m_cached.StopRequests(m_global.Get(), nullptr, -1), 0);
    // The server holds its answer for 3 seconds, so staying under 1.5 shows that the stop did not
    // wait for that answer.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    ASSERT_TRUE(load.response->WaitCompletion(2000));
    EXPECT_EQ(load.target->GetLoadStatus(), -9);
    EXPECT_EQ(load.target->GetLog(), Log{"failed -9"});
}

// A synchronous load whose server takes the request and never answers: a
// stop that names it (everything, its application as the close of the
// application asks, its form, or its transfer's stop from the communication
// side) ends the caller's wait at once, long before the transfer's
// time-out, as a stopped load; a stop of another form leaves it to end at
// its time-out with the load's 408 failure. Either way no worker is left
// waiting on the server.
TEST_F(Cy_LoadManager2NetTest, ASynchronousLoadOfASilentServerEndsWhenStoppedOrAtItsTimeOut)
{
    using Peer = lumtest::ScriptedHttpPeer;
    // The form is the requester of every load in this test, so a stop by form finds the load
    // through it. The other form requests nothing and serves to show that its stop passes the load
    // by.
    Cy_ObjectPtrT<Cy_FormBase> form(new Cy_FormBase());
    Cy_ObjectPtrT<Cy_FormBase> otherForm(new Cy_FormBase());
    // Who is named by the stop, on which manager it is called, and how the load should end. A
    // stopped load ends with -9 and a system report of status 0; one left alone ends at its
    // time-out with -1 and a report of status 408. The last row has a time-out of 1 so that the
    // test does not wait long for it.
    struct Case {
        const char* what;
        const Cy_PlatformGlobal* global;
        const Cy_Object* form;
        int all;
        bool fromComm;
        int32_t timeout;
        int32_t status;
        int32_t report;
        int32_t reportedStatus;
    } const cases[] = {
        {"everything", nullptr, nullptr, -1, false, 30, -9, kStopped, 0},
        {"the application's", m_global.Get(), nullptr, 1, false, 30, -9, kStopped, 0},
        {"the form's", m_global.Get(), form.Get(), 0, false, 30, -9, kStopped, 0},
        {"the transfers of the application", m_global.Get(), nullptr, 1, true, 30, -9, kStopped, 0},
        {"another form's", m_global.Get(), otherForm.Get(), 0, false, 1, -1, kLoadFailed, 408},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Peer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(Peer::Script({Peer::Answer("", false, 60.0)}), why), why);
        RecordingLoadManager manager;
        ::Load load(m_global.Get());
        const Cy_XString url(peer.Url("/frmMain.jfdl").c_str());
        // The stop needs a thread of its own because the direct load below blocks the test thread.
        // It waits for the server to see the request, so the stop meets a running transfer;
        // without a request it does nothing, and the load is left to its time-out.
        std::thread stopper([&] {
            if (peer.Request(0).empty())
                return;
            if (c.fromComm)
                (void)Cy_CommManager2::GetManager().StopRequests(c.global, c.form, c.all);
            else
                (void)manager.StopRequests(c.global, c.form, c.all);
        });
        const auto started = std::chrono::steady_clock::now();
        const int32_t answer = manager.RequestLoad(CY_LOAD_FORM, url, url, url, Cy_Buffer(), form.Get(), 0,
                                                   Cy_XString(), 0, 0, load.response.Get(), &load.request,
                                                   Cy_XString(), c.timeout, 0, 0);
        const auto took = std::chrono::steady_clock::now() - started;
        // Joined before any check, since the thread uses this iteration's peer, manager and case
        // by reference.
        stopper.join();
        EXPECT_EQ(answer, -1);
        // Ten seconds lies between the time-out of 1 in the last row and the 30 of the others, so
        // a stop that had no effect would be noticed.
        EXPECT_LT(took, std::chrono::seconds(10));
        EXPECT_EQ(load.target->GetLoadStatus(), c.status);
        const auto reports = manager.Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].code, c.report);
        EXPECT_EQ(reports[0].status, c.reportedStatus);
        EXPECT_EQ(reports[0].args.front(), std::string(url.GetString()));
        // The transfer's worker is free again, not held by the silent server.
        const auto waitedFrom = std::chrono::steady_clock::now();
        // The caller can return slightly before the worker has let go of its transfer, so this
        // polls for up to 3 seconds. The loop decides nothing itself; the check after it fails if
        // a request is still held.
        while (Cy_CommManager2::GetManager().HasRequest(nullptr, nullptr, -1) != 0 &&
               std::chrono::steady_clock::now() - waitedFrom < std::chrono::seconds(3))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(Cy_CommManager2::GetManager().HasRequest(nullptr, nullptr, -1), 0);
    }
}

TEST_F(Cy_LoadManager2NetTest, RevalidationSendsTheStoredValidatorsAndUsesTheAnswer)
{
    using Peer = lumtest::ScriptedHttpPeer;
    struct Case {
        const char* what;
        CachedLoadManager::Record record;
        std::string answer;
        Log log;
        std::vector<int32_t> reports;
        int stores;
    };
    const std::string notModified = "HTTP/1.1 304 Not Modified\r\n\r\n";
    // A 304 answer has no body, so the stored content is delivered, without a progress event and
    // without a new store. If the record has a tag but no content there is nothing to deliver, and
    // the load ends in a report with no event. A 200 answer replaces the record: fresh bytes, a
    // progress event and one store.
    const Case cases[] = {
        {"not modified", {2, "\"t1\"", "Wed, 01 Jan 2025 00:00:00 GMT", "stored"}, notModified, {"ended stored"}, {}, 0},
        {"not modified, nothing stored",
         {2, "\"t1\"", "Wed, 01 Jan 2025 00:00:00 GMT", ""},
         notModified,
         {},
         {int32_t(0x8001000Bu)},
         0},
        {"changed", {2, "\"t1\"", "Wed, 01 Jan 2025 00:00:00 GMT", "stored"}, Ok("fresh"), {"progress fresh", "ended fresh"}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CachedLoadManager manager;
        // Set before the queue starts, because the handler thread reads the record without a lock.
        manager.record = c.record;
        manager.StartLoadQueue(1, -1);
        lumtest::ScriptedHttpPeer peer;
        std::string why;
        LUM_SKIP_WITHOUT_PEER(peer.Start(Peer::Script({Peer::Answer(c.answer)}), why), why);
        ::Load load(m_global.Get());
        const Cy_XString url(peer.Url("/doc.xml").c_str());
        ASSERT_EQ(manager.RequestLoad(CY_LOAD_XML, url, url, url, Cy_Buffer(), m_requester.Get(), 3, Cy_XString(), 1,
                                      0, load.response.Get(), &load.request, Cy_XString(), 5, 1, 0),
                  1);
        ASSERT_TRUE(load.response->WaitCompletion(10000));
        EXPECT_EQ(load.target->GetLog(), c.log);
        std::vector<int32_t> codes;
        for (const Report& report : manager.Reports())
            codes.push_back(report.code);
        EXPECT_EQ(codes, c.reports);
        const std::string sent = peer.Request(0);
        // The quotation marks belong to the stored tag and are sent back as they are. Both
        // validators must go out, the tag and the date, each exactly as the record gave it.
        EXPECT_NE(sent.find("If-None-Match: \"t1\"\r\n"), std::string::npos) << sent;
        EXPECT_NE(sent.find("If-Modified-Since: Wed, 01 Jan 2025 00:00:00 GMT\r\n"), std::string::npos) << sent;
        // The handler stores after the response has been told: count once
        // it has stopped.
        manager.StopLoadQueue(-1);
        EXPECT_EQ(manager.stores.load(), c.stores);
    }
}

}  // namespace
