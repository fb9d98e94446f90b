// The error road of a platform global over a small catalogue of its own:
// the three message forms, silence for unknown, filtered and suppressed
// codes, onerror (on the UI thread for network failures), the HTTP status
// codes, script errors, the trace lines and the records a host receives.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "platform/ipc/HostReport.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The tests rely on gaps in this table as much as on its entries. 0x80010050 has an entry with
// empty text, while 0x80010099 lies inside the Engine range but has no entry, so it serves as the
// unknown code. The expected texts below repeat these messages character for character, double
// spaces included, so a change here must be made there too.
constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine>
  <Info>
    <Category id="Engine" errorstart="0x80010001" errorend="0x80010200" warningstart="0x00010001" warningend="0x00010100"/>
    <Category id="Script" errorstart="0x85000001" errorend="0x85000200" warningstart="0x05000001" warningend="0x05000200"/>
  </Info>
  <Data>
    <Language id="korean">
      <Errors>
        <Error id="0x80010014" msg="이미지 정보 (%s) 을 찾을 수 없습니다."/>
        <Error id="0x8001001B" msg="URL (%s) 을 로딩하는데 다음과같은 http 또는  socket 에러코드 %d로 실패하였습니다."/>
        <Error id="0x8001003C" msg="요청한 경로 (%s) 에서 문서를 찾을 수 없습니다."/>
        <Error id="0x80010040" msg="요청 오류입니다. "/>
        <Error id="0x80010041" msg="서버 에러입니다."/>
        <Error id="0x80010050" msg=""/>
        <Error id="0x85000002" msg="내부 오류입니다. (행: %d)"/>
        <Error id="0x8500011F" msg="스택 오버플로우가 발생했습니다. (행: %d)"/>
        <Error id="0x8500012B" msg="%s' 함수는 더 많은 인자가 필요합니다.(행 : %d)"/>
      </Errors>
      <Warnings>
        <Warning id="0x00010001" msg="경고 %s"/>
      </Warnings>
    </Language>
  </Data>
</ErrorDefine>)xml";

// The reporting calls take signed codes and the message getter unsigned ones, so a constant here
// is negative as stored and is cast back with uint32_t before GetErrorMsg sees it.
constexpr int32_t kImageNotFound = int32_t(0x80010014u);
constexpr int32_t kLoadFailed = int32_t(0x8001001Bu);
constexpr int32_t kInternal = int32_t(0x85000002u);
constexpr int32_t kStackOverflow = int32_t(0x8500011Fu);
constexpr int32_t kMoreArguments = int32_t(0x8500012Bu);
// This is the 0x80010014 message with its %s already replaced by a.png, so the tests that use it
// must pass exactly "a.png" as their first argument.
const std::string kImageText = "이미지 정보 (a.png) 을 찾을 수 없습니다.";

// Trace lines carry the time, so their text can be compared only with a clock that stands still.
// Line and Start spell this moment out by hand as 14:07:09:045, with the 45 milliseconds padded to
// three digits, and must change together with it.
plat::SystemTime FixedClock()
{
    plat::SystemTime t{};
    t.year = 2024, t.month = 3, t.day = 5, t.hour = 14, t.minute = 7, t.second = 9, t.milliseconds = 45;
    return t;
}

// One onerror call as it was seen. The texts are copied out so that they outlast the event info,
// the error object is only a pointer to compare with, and the thread id shows where the call ran.
struct Fired {
    Cy_Object* errorObject;
    int32_t code;
    std::string message;
    int32_t status;
    std::string requestUri;
    std::string locationUri;
    std::thread::id thread;
};

// The engine window's part of the platform window: a message of 0x0C00 or
// above goes to its first argument's object.
class EngineWindow : public Cy_Window {
public:
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        // The order of the tests matters: the code is looked at only once the message is known to
        // be a control message, and everything else keeps the base window's handling.
        if (!IsControlMessage(record->message) || record->code < 0x0C00)
            return Cy_Window::ProcessMessageMap(message, handled);
        auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
        // The first argument names the receiver and may be absent, so the count is checked before
        // the array is read. With no object there, handled stays as the caller set it.
        Cy_Object* target = control->parameter > 0 ? control->arguments[0].ToObject() : nullptr;
        if (target) {
            // The receiver is not passed to itself: a message with four arguments reaches the
            // object with the last three. The result is dropped, since a posted message has nobody
            // waiting for it.
            Cy_Variant result;
            target->TranslateObjectMessage(int32_t(record->code), control->arguments + 1, control->parameter - 1,
                                           result);
            handled = 1;
        }
        return 0;
    }
};

// A platform global whose application object is a test's to describe.
class ErrorRoadGlobal : public Cy_PlatformGlobal {
public:
    using Cy_PlatformGlobal::OnHttpError;
    using Cy_PlatformGlobal::OnSystemError;

    // The settings are handed out afresh on each call, so a test can change a field between two
    // reports and the next report follows it.
    Cy_AppReportSettings GetAppReportSettings() const override { return settings; }
    int CanFireOnError() override { return listening; }
    void FireOnError(Cy_ErrorEventInfo* info) override
    {
        fired.push_back({info->GetErrorObject(), info->GetErrorCode(), info->GetErrorMsg().GetString(),
                         info->GetStatusCode(), info->GetRequestUri().GetString(),
                         info->GetLocationUri().GetString(), std::this_thread::get_id()});
    }
    // Null unless a test sets it. The pointer does not own the window, so a test that sets it must
    // clear it again before its window goes away.
    Cy_Window* GetEngineWindow() const override { return window; }
    // The script context error objects are made in.
    Cy_Object* GetGlobalObject() const override { return scope.Get(); }

    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
    Cy_AppReportSettings settings;
    int listening = 1;
    Cy_Window* window = nullptr;
    std::vector<Fired> fired;
};

// Binary mode keeps the \r\n line ends that the expected trace contains. A file that cannot be
// opened reads as an empty string, so a test that must tell "no file" from "empty file" asks the
// file system instead.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PlatformGlobalErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        // The process id keeps test processes running at the same time out of each other's
        // folders, and the removal that follows clears what an earlier process with the same id
        // may have left.
        m_folder = std::filesystem::temp_directory_path() / ("errorroad-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "lumetra" / "lumetra" / "14");
        const char* saved = std::getenv("XDG_DATA_HOME");
        // The value is copied at once because the pointer from getenv may no longer hold after the
        // setenv below. An unset variable is kept apart from an empty one, so that TearDown can
        // unset it rather than set it to nothing.
        m_savedXdg = saved ? std::optional<std::string>(saved) : std::nullopt;
        setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
        CySetTraceClock(&FixedClock);

        m_global = new ErrorRoadGlobal();
        m_global->SetBaseUrl(Cy_XString("http://h/app/start.jadl"));
        // The length comes from strlen, so the terminating zero is not handed to the XML reader as
        // part of the document.
        const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(std::strlen(kCatalogue)));
        ASSERT_EQ(m_global->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
    }
    void TearDown() override
    {
        // The global is closed and released while the fixed clock, the redirected data folder and
        // the files are still in place; only then is the surrounding state put back.
        m_global->Close();
        m_global.Release();
        CySetTraceClock(nullptr);
        if (m_savedXdg)
            setenv("XDG_DATA_HOME", m_savedXdg->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(m_folder);
        // The last error is kept outside the global and would otherwise carry over into the next
        // test.
        CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        plat::headless::Reset();
    }

    std::filesystem::path TraceFile() const
    {
        return m_folder / "lumetra" / "lumetra" / "14" / "lumetra_httphappstartjadl.log";
    }
    std::string Trace() const { return ReadAll(TraceFile()); }
    // The prefix is SE in the error reports below and SW in the one made with level 2. The time is
    // the one FixedClock returns.
    static std::string Line(const std::string& prefix, const std::string& text)
    {
        return prefix + " 14:07:09:045 " + text + "\r\n";
    }
    static std::string Start() { return "2024/03/05 14:07:09:045 start lumetra:0\r\n"; }

    // A host socket in a private folder that takes one connection and
    // answers every record it receives there; its path.
    std::string HostSocket(std::vector<std::vector<uint8_t>>& received)
    {
        const std::filesystem::path hostFolder = m_folder / "host";
        std::filesystem::create_directory(hostFolder);
        ::chmod(hostFolder.c_str(), 0700);
        const std::string socketPath = (hostFolder / "s").string();
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address was zeroed and at most size - 1 bytes are copied, so the path always ends in
        // a zero byte.
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        // Binding and listening finish before the thread starts, so the caller may connect as soon
        // as it has the path, even if accept has not run yet. On failure the path is empty and no
        // thread exists, which is why callers check it before EndHost can be reached.
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 1) != 0)
            return std::string();
        // The thread writes to the caller's vector by reference. The vector must outlive the
        // thread, and the test may read it only after EndHost has joined.
        m_host = std::thread([this, &received] {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            std::vector<uint8_t> message(4 + plat::kHostRecordSize);
            for (;;) {
                size_t got = 0;
                // A stream socket may deliver a record in pieces, so bytes are gathered until the
                // four-byte word and the record behind it are complete. The break leaves only this
                // inner loop; the short count then ends the outer one, which is how a closed
                // connection stops the thread.
                while (got < message.size()) {
                    const ssize_t n = ::recv(peer, message.data() + got, message.size() - got, 0);
                    if (n <= 0)
                        break;
                    got += size_t(n);
                }
                if (got < message.size())
                    break;
                received.push_back(message);
                const uint8_t answer[4] = {};
                ::send(peer, answer, sizeof answer, MSG_NOSIGNAL);
            }
            ::close(peer);
        });
        return socketPath;
    }
    // Waits for the host to see its connection end.
    void EndHost()
    {
        // This returns only after a client has connected and its connection has ended, because the
        // thread waits first in accept and then in recv. It belongs after a report that really
        // goes to the host.
        m_host.join();
        ::close(m_listener);
    }
    // Puts four bytes together with the lowest first, whatever the machine's own order: 00 08 00
    // 00 gives 8 << 8 = 2048. The caller makes sure that at + 3 is inside the vector.
    static uint32_t Word(const std::vector<uint8_t>& bytes, size_t at)
    {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    }

    int m_listener = -1;
    std::thread m_host;

    std::filesystem::path m_folder;
    std::optional<std::string> m_savedXdg;
    Cy_ObjectPtrT<ErrorRoadGlobal> m_global;
};

}  // namespace

TEST_F(PlatformGlobalErrors, MessagesNameAFormOrScriptSourceWithItsLineAndEngineSourcesNot)
{
    struct Row {
        int32_t code;
        const char* file;
        std::vector<Cy_FmtArg> args;
        std::string expected;
    };
    const Row rows[] = {
        {kImageNotFound, "frmMain.jfdl", {"a.png"}, "[frmMain.jfdl][line:12] " + kImageText},
        {kImageNotFound, "Cy_Image.CPP", {"a.png"}, kImageText},
        {kImageNotFound, "Cy_Image.h", {"a.png"}, kImageText},
        {kImageNotFound, "noextension", {"a.png"}, kImageText},
        // A placeholder without its argument prints nothing.
        {kLoadFailed, "Cy_Load.cpp", {"u"}, "URL (u) 을 로딩하는데 다음과같은 http 또는  socket 에러코드 로 실패하였습니다."},
        {int32_t(0x80010050u), "frmMain.jfdl", {}, "[frmMain.jfdl][line:12] ErrorMsg is not found"},
        {0x00010001, "Cy_A.cpp", {int32_t(5)}, "경고 5"},
        {int32_t(0x80010099u), "frmMain.jfdl", {"x"}, ""},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(m_global->GetErrorMsg(uint32_t(row.code), nullptr, row.file, 12, row.args).GetString(),
                     row.expected.c_str())
            << row.file << " " << std::hex << row.code;
}

TEST_F(PlatformGlobalErrors, AReportFiresOnerrorThenTracesWithTheStartLineFirst)
{
    const Cy_FmtArg args[] = {"a.png"};
    m_global->OnSystemError(1, kImageNotFound, nullptr, "Cy_Image.cpp", 40, args);
    ASSERT_EQ(m_global->fired.size(), 1u);
    // No object was given with the report, so the global stands as the error object itself.
    EXPECT_EQ(m_global->fired[0].errorObject, m_global.Get());
    EXPECT_EQ(m_global->fired[0].code, kImageNotFound);
    EXPECT_EQ(m_global->fired[0].message, kImageText);

    // Without fire, or without a listening application, only the trace.
    m_global->OnSystemError(0, kImageNotFound, nullptr, "Cy_Image.cpp", 40, args);
    m_global->listening = 0;
    m_global->OnSystemError(1, kImageNotFound, nullptr, "Cy_Image.cpp", 40, args);
    EXPECT_EQ(m_global->fired.size(), 1u);
    // Three reports leave three lines, fired or not, and the start line is written only before the
    // first of them.
    EXPECT_EQ(Trace(), Start() + Line("SE", kImageText) + Line("SE", kImageText) + Line("SE", kImageText));
}

TEST_F(PlatformGlobalErrors, UnknownFilteredAndSuppressedCodesDoNothingAtAll)
{
    const Cy_FmtArg args[] = {"a.png"};
    m_global->OnSystemError(1, int32_t(0x80010099u), nullptr, "frmMain.jfdl", 1, args);
    m_global->OnSystemError(1, int32_t(0x80010099u), 7, nullptr, "frmMain.jfdl", 1, args);
    m_global->OnHttpError(1, int32_t(0x80010099u), 404, Cy_XString("r"), Cy_XString("l"), nullptr, "f.cpp", 1, args);
    // From here on the code is a known one, so the silence of the next report comes from the
    // category filter and not from the catalogue.
    ASSERT_EQ(m_global->GetErrorAgent().SetFilter(Cy_XString("Engine"), 1), 1);
    m_global->OnSystemError(1, kImageNotFound, nullptr, "frmMain.jfdl", 1, args);
    EXPECT_STREQ(m_global->GetErrorMsg(uint32_t(kImageNotFound), nullptr, "a.cpp", 1, args).GetString(), "");
    EXPECT_TRUE(m_global->fired.empty());
    // Silent reports do not even open the log: neither the file nor its path exists until
    // something is traced.
    EXPECT_FALSE(std::filesystem::exists(TraceFile()));
    EXPECT_TRUE(m_global->GetTraceLogPath().IsEmpty());

    // Teardown silences the getters and the reports.
    ASSERT_EQ(m_global->GetErrorAgent().SetFilter(Cy_XString("Engine"), 0), 1);
    m_global->Close();
    EXPECT_STREQ(m_global->GetErrorMsg(uint32_t(kImageNotFound), nullptr, "a.cpp", 1, args).GetString(), "");
    EXPECT_STREQ(m_global->GetHttpErrorMsg(404, nullptr, "a.cpp", 1, args).GetString(), "");
    m_global->OnSystemError(1, kImageNotFound, nullptr, "a.cpp", 1, args);
    // This call brings its own text and needs no catalogue entry, so it shows that a closed global
    // drops ready-made messages too.
    m_global->FireSystemError(1, 2, Cy_XString("text"));
    EXPECT_TRUE(m_global->fired.empty());
    EXPECT_FALSE(std::filesystem::exists(TraceFile()));
}

TEST_F(PlatformGlobalErrors, AStackOverflowIsTracedButNeverHandedToOnerror)
{
    const Cy_FmtArg args[] = {int32_t(9)};
    m_global->OnSystemError(1, kStackOverflow, nullptr, "app.js", 9, args);
    EXPECT_TRUE(m_global->fired.empty());
    // The 9 appears twice for two reasons: the prefix takes it from the line parameter, the
    // message from the argument.
    EXPECT_EQ(Trace(), Start() + Line("SE", "[app.js][line:9] 스택 오버플로우가 발생했습니다. (행: 9)"));
}

TEST_F(PlatformGlobalErrors, TheApplicationsLogLevelAndTraceModeChooseWhatIsTraced)
{
    m_global->settings = {1, 2, 1, CY_TRACEMODE_APPEND};
    m_global->FireSystemMessage(1, 2, 0, Cy_XString("warning"));  // above loglevel "error"
    m_global->FireSystemMessage(1, 1, 0, Cy_XString("error"));
    // The same level 1 message that was traced a moment ago now leaves no line, so the mode is
    // read at each report and not only when the log is opened.
    m_global->settings.traceMode = CY_TRACEMODE_NONE;
    m_global->FireSystemMessage(1, 1, 0, Cy_XString("untraced"));
    EXPECT_EQ(Trace(), Start() + Line("SE", "error"));
}

TEST_F(PlatformGlobalErrors, HttpStatusesMapToTheirCatalogueCodes)
{
    // Some statuses have a code of their own, such as 404 and 503. In the rest of these rows the
    // split is at 500: 200, 418 and 499 give 0x80010040, while 502, 599 and 700 give 0x80010041.
    const std::pair<int32_t, uint32_t> rows[] = {
        {301, 0x8001004A}, {400, 0x8001003B}, {404, 0x8001003C}, {408, 0x80010047}, {418, 0x80010040},
        {499, 0x80010040}, {500, 0x8001003E}, {502, 0x80010041}, {503, 0x8001003F}, {599, 0x80010041},
        {200, 0x80010040}, {700, 0x80010041},
    };
    for (const auto& [status, code] : rows)
        EXPECT_EQ(uint32_t(Cy_PlatformGlobal::GetHttpErrorCode(status)), code) << status;

    // Without an object the template comes back unfilled.
    const Cy_FmtArg args[] = {"/a.xml"};
    EXPECT_STREQ(m_global->GetHttpErrorMsg(404, nullptr, "frmMain.jfdl", 3, args).GetString(),
                 "요청한 경로 (%s) 에서 문서를 찾을 수 없습니다.");
    EXPECT_STREQ(m_global->GetHttpErrorMsg(404, m_global.Get(), "frmMain.jfdl", 3, args).GetString(),
                 "[frmMain.jfdl][line:3] 요청한 경로 (/a.xml) 에서 문서를 찾을 수 없습니다.");
    EXPECT_STREQ(m_global->GetHttpErrorMsg(502, m_global.Get(), "Cy_Comm.cpp", 3, args).GetString(),
                 "서버 에러입니다.");
}

TEST_F(PlatformGlobalErrors, ANetworkFailureOfAWorkerFiresOnerrorOnTheWindowThread)
{
    Cy_ObjectPtrT<EngineWindow> window = new EngineWindow();
    ASSERT_EQ(window->Create(0x80000000, 0, 0, 100, 100, nullptr), 1);
    m_global->window = window.Get();
    // It differs from the global, so the check on errorObject below can tell the object that was
    // passed on from the default one.
    Cy_ObjectPtr requester = new Cy_ErrorEventInfo();  // any object

    // The worker posts and goes on: the UI thread may be waiting for it
    // without dispatching (a sent event would wait there for good). The
    // bound only keeps a failing run from hanging.
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        const Cy_FmtArg args[] = {"http://h/a.xml", int32_t(404)};
        m_global->OnHttpError(1, kLoadFailed, 77, 404, Cy_XString("http://h/a.xml"), Cy_XString("http://h/b.xml"),
                              requester.Get(), "Cy_CommManager2.cpp", 5, args);
        returned = true;
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The loop deliberately dispatches nothing. If the report waited for the window thread,
    // returned would stay false until the bound and the expectation below would fail.
    while (!returned && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    EXPECT_TRUE(returned.load());
    // The worker is done but nothing has fired: the event is still in this thread's queue and runs
    // only when the loop below dispatches it.
    EXPECT_TRUE(m_global->fired.empty());
    MSG msg{};
    while (!returned || m_global->fired.empty()) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        std::this_thread::yield();
    }
    worker.join();

    ASSERT_EQ(m_global->fired.size(), 1u);
    const Fired& fired = m_global->fired[0];
    EXPECT_EQ(fired.thread, std::this_thread::get_id());
    EXPECT_EQ(fired.errorObject, requester.Get());
    EXPECT_EQ(fired.code, kLoadFailed);
    EXPECT_EQ(fired.message, "URL (http://h/a.xml) 을 로딩하는데 다음과같은 http 또는  socket 에러코드 404로 실패하였습니다.");
    EXPECT_EQ(fired.status, 404);
    EXPECT_EQ(fired.requestUri, "http://h/a.xml");
    EXPECT_EQ(fired.locationUri, "http://h/b.xml");

    // The short form names the global; on the window's own thread the send
    // is a call.
    const Cy_FmtArg none[] = {"x"};
    m_global->OnHttpError(1, int32_t(0x80010040u), 418, Cy_XString("r"), Cy_XString(), nullptr, "f.cpp", 1, none);
    // No message loop runs between the report and this check, so the event must have fired inside
    // the call.
    ASSERT_EQ(m_global->fired.size(), 2u);
    EXPECT_EQ(m_global->fired[1].errorObject, m_global.Get());
    EXPECT_EQ(m_global->fired[1].status, 418);
    window->Destroy();
    // The window is a local and TearDown still closes the global, so the pointer is cleared before
    // the window is released.
    m_global->window = nullptr;
}

TEST_F(PlatformGlobalErrors, ScriptErrorsBecomeTheLastErrorAndReachOnerrorOnlyWithErrorlevelAll)
{
    // Default errorlevel "runtime": traced, not fired. The error object
    // carries the script form of the message.
    Cy_ScriptObjectTracker tracker;
    // The tracker is a local, so its use is strictly nested: it becomes current before the scope
    // is made, the scope and the last error let go of their objects before DestroyAll, and the
    // previous tracker is put back before this one ends.
    Cy_ScriptObjectTracker* previous = Cy_ScriptObjectTracker::SetCurrent(&tracker);
    m_global->scope = new Cy_JGlobalObject();
    m_global->settings = {1, 2, 4, CY_TRACEMODE_NEW};
    m_global->OnScriptErrorV(kInternal, "app.js", 7, Cy_XString("Error"), Cy_Variant(int32_t(7)), 1);
    EXPECT_EQ(CyLastManagedError(), kInternal);
    {
        // The inner block ends this variant's hold on the error object before the tracker destroys
        // what it tracks.
        const Cy_Variant error = CyLastManagedErrorValue();
        const Cy_Object* object = error.ToObject();
        ASSERT_TRUE(object && object->IsInstanceOf("JErrorObject"));
        const auto* script = static_cast<const Cy_JErrorObject*>(object);
        EXPECT_STREQ(script->GetMessage().GetString(), "[app.js][line:7] 내부 오류입니다. (행: 7)");
        EXPECT_STREQ(script->GetErrorName().GetString(), "Error");
        EXPECT_EQ(script->GetNumber(), kInternal);
    }
    CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    m_global->scope.Release();
    tracker.DestroyAll();
    Cy_ScriptObjectTracker::SetCurrent(previous);
    EXPECT_TRUE(m_global->fired.empty());

    // "all": fired once, with the short-form message.
    m_global->settings.errorLevel = 0;
    // The two values fill the placeholders in order, foo for %s and 12 for %d. The scope has been
    // released by now, and the report still fires and sets the last error's code.
    m_global->OnScriptErrorVV(kMoreArguments, "app.js", 12, Cy_XString("TypeError"), Cy_Variant(Cy_XString("foo")),
                              Cy_Variant(int32_t(12)), 1);
    ASSERT_EQ(m_global->fired.size(), 1u);
    EXPECT_EQ(m_global->fired[0].message, "[app.js][line:12] foo' 함수는 더 많은 인자가 필요합니다.(행 : 12)");
    EXPECT_EQ(m_global->fired[0].code, kMoreArguments);
    EXPECT_EQ(CyLastManagedError(), kMoreArguments);

    // Inside a try (no report flag) only the last error changes; values
    // that are neither numbers nor texts give no argument, so the integer
    // after an object fills the first placeholder.
    Cy_Variant object;
    object.SetObject(m_global.Get(), 0);
    m_global->OnScriptErrorVV(kMoreArguments, "app.js", 13, Cy_XString("TypeError"), object, Cy_Variant(3.5), 0);
    EXPECT_EQ(m_global->fired.size(), 1u);
    // The object is skipped, so 5 moves up into %s and nothing is left for %d, which prints as "(행
    // : )".
    m_global->OnScriptErrorVV(kMoreArguments, "app.js", 14, Cy_XString("TypeError"), object, Cy_Variant(int32_t(5)),
                              1);
    ASSERT_EQ(m_global->fired.size(), 2u);
    EXPECT_EQ(m_global->fired[1].message, "[app.js][line:14] 5' 함수는 더 많은 인자가 필요합니다.(행 : )");

    // Code 0 clears; a thrown value is kept as it is.
    m_global->OnScriptErrorV(0, "", 0, Cy_XString(), Cy_Variant(), 1);
    EXPECT_EQ(CyLastManagedError(), 0);
    // This code has no catalogue entry, so there is nothing to fire or trace, yet the last error
    // takes both the code and the thrown 42.
    m_global->OnScriptErrorV(int32_t(0x85000116u), "app.js", 3, Cy_XString(), Cy_Variant(int32_t(42)), 1);
    EXPECT_EQ(CyLastManagedError(), int32_t(0x85000116u));
    EXPECT_EQ(CyLastManagedErrorValue().ToInt32(), 42);
    EXPECT_EQ(m_global->fired.size(), 2u);

    EXPECT_EQ(Trace(), Start() + Line("SE", "[app.js][line:7] 내부 오류입니다. (행: 7)") +
                           Line("SE", "[app.js][line:12] foo' 함수는 더 많은 인자가 필요합니다.(행 : 12)") +
                           Line("SE", "[app.js][line:14] 5' 함수는 더 많은 인자가 필요합니다.(행 : )"));
}

TEST_F(PlatformGlobalErrors, AMessageBoxCarriesTheMessageUnderTheEnginesTitle)
{
    // The answer is arranged in advance, because the box would otherwise have nobody to close it.
    // The second call uses the unknown code and must show no box, hence one box for two calls.
    plat::headless::AnswerMessageBox(IDOK);
    const Cy_FmtArg args[] = {"a.png"};
    m_global->OnSystemErrorMsgBox(kImageNotFound, nullptr, "start.jadl", 2, args);
    m_global->OnSystemErrorMsgBox(int32_t(0x80010099u), nullptr, "start.jadl", 2, args);
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, u"lumetra platform");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK));
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_TRUE(m_global->fired.empty());
}

TEST_F(PlatformGlobalErrors, AHostGetsTheReportAsRecordsNamedByTheApplicationKey)
{
    std::vector<std::vector<uint8_t>> received;
    const std::string socketPath = HostSocket(received);
    ASSERT_FALSE(socketPath.empty());

    m_global->SetHostWindowName(Cy_XString(socketPath.c_str()));
    m_global->SetAppKey(Cy_XString("app-key"));
    m_global->SetHostReportFlag(1);
    m_global->FireSystemError(1, 2, Cy_XString(std::string(5000, 'w').c_str()));
    EndHost();
    ASSERT_EQ(received.size(), 3u);
    const uint32_t words[] = {103, 103, 102};
    // The text is cut into pieces of 2048 characters: 2048 + 2048 + 904 = 5000, and the last
    // length also counts the terminating zero, giving 905. Word 103 marks a piece with more to
    // come and 102 the final one.
    const uint32_t lengths[] = {2048, 2048, 905};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Word(received[i], 0), words[i]);
        EXPECT_EQ(Word(received[i], 4 + 0), uint32_t(::getpid()));
        EXPECT_EQ(Word(received[i], 4 + 4), 1u);
        // The key's length counts its terminating zero: app-key has seven characters, so 8. Its
        // characters take two bytes each, which puts the seventh, y, at 12 + 2 * 6.
        EXPECT_EQ(Word(received[i], 4 + 8), 8u);
        EXPECT_EQ(received[i][4 + 12], 'a');
        EXPECT_EQ(received[i][4 + 12 + 2 * 6], 'y');
        EXPECT_EQ(Word(received[i], 4 + 532), lengths[i]);
        EXPECT_EQ(Word(received[i], 4 + 4632), 2u);
    }
    // The trace has the whole text once.
    EXPECT_EQ(Trace(), Start() + Line("SW", std::string(5000, 'w')));
}

// Only a form's source is asked for, in one record naming its URL; a URL
// that a record could hold only cut is not asked for at all.
TEST_F(PlatformGlobalErrors, AHostIsAskedToOpenAFormsSource)
{
    Cy_ObjectPtrT<Cy_FormBase> tooLong(new Cy_FormBase), form(new Cy_FormBase);
    // 9 + 2048 = 2057 characters, more than the 2048 a record's text can hold.
    tooLong->SetUrl(Cy_XString(("http://h/" + std::string(2048, 'f')).c_str()));
    form->SetUrl(Cy_XString("http://h/app/frmMain.jfdl"));
    // Without a host nothing is sent, and nothing fails.
    m_global->RequestOpenSource(form.Get());

    std::vector<std::vector<uint8_t>> received;
    const std::string socketPath = HostSocket(received);
    ASSERT_FALSE(socketPath.empty());
    m_global->SetHostWindowName(Cy_XString(socketPath.c_str()));
    m_global->SetAppKey(Cy_XString("app-key"));
    m_global->SetHostReportFlag(1);
    Cy_ObjectPtr notAForm(new Cy_Object);
    // The three requests that must be dropped come before the valid one on the same connection, so
    // a record sent for any of them would arrive first and be counted.
    m_global->RequestOpenSource(notAForm.Get());
    m_global->RequestOpenSource(nullptr);
    m_global->RequestOpenSource(tooLong.Get());
    m_global->RequestOpenSource(form.Get());
    EndHost();

    // The host's one connection carried the form's record only.
    ASSERT_EQ(received.size(), 1u);
    const std::vector<uint8_t>& record = received[0];
    EXPECT_EQ(Word(record, 0), 104u);
    EXPECT_EQ(Word(record, 4 + 0), uint32_t(::getpid()));
    EXPECT_EQ(Word(record, 4 + 4), 0u);
    EXPECT_EQ(Word(record, 4 + 8), 8u);
    const std::string url = "http://h/app/frmMain.jfdl";
    EXPECT_EQ(Word(record, 4 + 532), uint32_t(url.size() + 1));
    std::string text;
    // Takes the low byte of each two-byte character, which is enough because this URL is plain
    // ASCII.
    for (size_t i = 0; i < url.size(); ++i)
        text += char(record[4 + 536 + 2 * i]);
    EXPECT_EQ(text, url);
    EXPECT_EQ(Word(record, 4 + 4632), 0u);
}
