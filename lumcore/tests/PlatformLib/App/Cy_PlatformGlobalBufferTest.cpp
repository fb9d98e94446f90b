// The platform global's buffered loads: a synchronous load answers 0 even
// when it fails, an asynchronous failure is reported; a synchronous shared
// load lets go of its item before it returns (and a private one takes no
// count from another requester's item); byte-order marks are removed; design
// mode loads at "dynamic"; a host other than the application's own is
// refused; a library that sees only the public services loads the same way
// through them. Loads read file:// URLs, which arrive on the caller's thread.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t kRequestFailed = int32_t(0x80010008u);

std::string Text(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

Cy_Buffer Bytes(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

struct Report {
    int32_t code;
    std::vector<std::string> args;
};

class RecordingGlobal : public Cy_PlatformGlobal {
public:
    void OnSystemError(int, int32_t code, const Cy_Object*, const char*, int, std::span<const Cy_FmtArg> args) override
    {
        Report report{code, {}};
        for (const Cy_FmtArg& arg : args)
            report.args.push_back(arg.kind == Cy_FmtArg::Str ? arg.s : std::to_string(arg.i));
        reports.push_back(report);
    }
    std::vector<Report> reports;
};

class Cy_PlatformGlobalBufferTest : public ::testing::Test {
protected:
    // Loads name from the test folder through the global: the result, and
    // the buffered object's text in text.
    int32_t Load(const std::string& name, int32_t noWait, int32_t level, std::string& text)
    {
        Cy_BufferedObjectPtr buffered;
        const int32_t result =
            m_global->LoadBufferData(m_base, Cy_XString(name.c_str()), nullptr, buffered, noWait, level);
        text = buffered ? Text(buffered->GetBuffer()) : "<none>";
        return result;
    }
    Cy_XString Url(const std::string& name) const { return Cy_XString(("file://" + m_folder.Path() + "/" + name).c_str()); }

    TempFolder m_folder{"lum-global-buffers"};
    Cy_ObjectPtrT<RecordingGlobal> m_global = new RecordingGlobal();
    // The naming document the loads are relative to.
    Cy_XString m_base = Cy_XString(("file://" + m_folder.Path() + "/main.jadl").c_str());
};

TEST_F(Cy_PlatformGlobalBufferTest, ASynchronousLoadAnswersZeroEvenWhenItFails)
{
    m_folder.Write("data.txt", "content");
    struct Row {
        const char* name;
        int32_t noWait;
        int32_t result;
        const char* text;
        bool reported;
    };
    const Row rows[] = {
        {"data.txt", 0, 0, "content", false},
        {"data.txt", 1, 0, "content", false},
        {"missing.txt", 0, 0, "", false},
        {"missing.txt", 1, -1, "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.noWait ? " async" : " sync"));
        m_global->reports.clear();
        std::string text;
        EXPECT_EQ(Load(row.name, row.noWait, 3, text), row.result);
        EXPECT_EQ(text, row.text);
        const bool reported = !m_global->reports.empty() && m_global->reports.back().code == kRequestFailed;
        EXPECT_EQ(reported, row.reported);
        if (row.reported) {
            EXPECT_EQ(m_global->reports.back().args, (std::vector<std::string>{Url(row.name).GetString(), "-1"}));
        }
        m_global->GetBufferResourceManager().ResetContent();
    }
}

// At run time a synchronous load of level static or session leaves no
// request of its own on the item: it is parked, and the next load revives
// it without reading again. In design mode every load is "dynamic": a
// private item, read anew every time.
TEST_F(Cy_PlatformGlobalBufferTest, ASynchronousSharedLoadLetsGoOfItsItemAndDesignModeLoadsDynamic)
{
    struct Row {
        int32_t level;
        bool design;
        bool revived;
    };
    for (const Row row : {Row{2, false, true}, Row{3, false, true}, Row{0, false, false}, Row{4, false, false},
                          Row{3, true, false}, Row{2, true, false}}) {
        SCOPED_TRACE(std::to_string(row.level) + (row.design ? " design" : ""));
        Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
        global->SetDesignMode(row.design ? 1 : 0);
        m_global = global;
        m_folder.Write("data.txt", "first");
        std::string text;
        ASSERT_EQ(Load("data.txt", 0, row.level, text), 0);
        EXPECT_EQ(text, "first");
        Cy_BufferResourceManager& manager = global->GetBufferResourceManager();
        EXPECT_EQ(manager.GetItem(Url("data.txt")), nullptr);

        m_folder.Write("data.txt", "second");
        ASSERT_EQ(Load("data.txt", 0, row.level, text), 0);
        EXPECT_EQ(text, row.revived ? "first" : "second");
        EXPECT_EQ(manager.GetItem(Url("data.txt")), nullptr);
    }
}

// A private load of a URL that another requester holds at a shared level
// leaves that requester's count alone.
TEST_F(Cy_PlatformGlobalBufferTest, APrivateLoadTakesNoCountFromASharedItem)
{
    m_folder.Write("data.txt", "shared");
    Cy_BufferResourceManager& manager = m_global->GetBufferResourceManager();
    Cy_BufferResourceResponsePtr holder(new Cy_BufferResourceResponse());
    holder->SetPlatformGlobal(m_global.Get(), Cy_BufferedObjectPtr(new Cy_BufferedObject()).Get());
    const Cy_XString url = Url("data.txt");
    ASSERT_EQ(manager.LoadBuffer(url, url, 3, Cy_XString(), nullptr, 0, 0, holder.Get(), Cy_XString()), 0);
    ASSERT_NE(manager.GetItem(url), nullptr);
    ASSERT_EQ(manager.GetItem(url)->GetRequesterCount(), 1);

    for (const int32_t level : {0, 4}) {
        std::string text;
        ASSERT_EQ(Load("data.txt", 0, level, text), 0);
        EXPECT_EQ(text, "shared");
        ASSERT_NE(manager.GetItem(url), nullptr);
        EXPECT_EQ(manager.GetItem(url)->GetRequesterCount(), 1);
    }
}

// The load road removes a mark from the bytes it reads; one that only
// appears once compressed data is decoded is removed here.
TEST_F(Cy_PlatformGlobalBufferTest, ADeliveredBufferHasNoByteOrderMark)
{
    struct Row {
        const char* name;
        std::string content;
        std::string expected;
    };
    const Row rows[] = {
        {"utf8", "\xEF\xBB\xBFtext", "text"},
        {"utf16", std::string("\xFF\xFEt\0x\0", 6), std::string("t\0x\0", 4)},
        {"none", "text", "text"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_Compress codec;
        Cy_Buffer packed;
        ASSERT_EQ(codec.Encode(Bytes(row.content), packed, 6), 0);
        for (const bool compressed : {false, true}) {
            const std::string name = std::string(row.name) + (compressed ? ".z" : ".txt");
            m_folder.Write(name, compressed ? Text(packed) : row.content);
            for (const int32_t noWait : {0, 1}) {
                std::string text;
                ASSERT_EQ(Load(name, noWait, 3, text), 0);
                EXPECT_EQ(text, row.expected) << name << " noWait " << noWait;
            }
        }
    }
}

// A component library reaches the load and the log mode through the
// application's services only: the same answers as the global's own, a
// missing file an empty holder, an address that does not resolve -1.
TEST_F(Cy_PlatformGlobalBufferTest, TheServicesLoadAndAnswerTheLogMode)
{
    m_folder.Write("data.txt", "content");
    Cy_AppUrls* urls = Cy_AppUrlsOf(m_global.Get());
    ASSERT_NE(urls, nullptr);
    const struct {
        const char* url;
        int32_t result;
        const char* text;
    } rows[] = {
        {"data.txt", 0, "content"},
        {"missing.txt", 0, ""},
        {"Nope::x.txt", -1, "<none>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        Cy_BufferedObjectPtr buffered;
        EXPECT_EQ(urls->LoadBufferData(m_base, Cy_XString(row.url), nullptr, buffered, 0, 3), row.result);
        EXPECT_EQ(buffered ? Text(buffered->GetBuffer()) : "<none>", row.text);
    }

    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(m_global.Get());
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(reporter->IsSystemLogMode(), 1);
}

TEST_F(Cy_PlatformGlobalBufferTest, AnAddressThatDoesNotResolveFails)
{
    Cy_BufferedObjectPtr buffered;
    // A service address without a type definition names no service.
    EXPECT_EQ(m_global->LoadBufferData(m_base, Cy_XString("Nope::x.txt"), nullptr, buffered, 0, 3), -1);
    EXPECT_EQ(m_global->UnloadBufferData(Cy_XString("Nope::x.txt"), m_base), -1);
    EXPECT_EQ(m_global->UnloadBufferData(Cy_XString("data.txt"), m_base), 0);
}

// A network load passes the same trust decision as every other load: a
// host other than the application's own is refused before the network is
// asked (-1, reported as a failed request), while the own host is asked
// (nothing listens on port 1, so the synchronous load fails quietly: 0).
TEST_F(Cy_PlatformGlobalBufferTest, ANetworkLoadOutsideTheApplicationsHostIsRefused)
{
    m_global->SetADLUrl(Cy_XString("http://127.0.0.1:1/app/start.jadl"));
    const struct {
        const char* url;
        int32_t result;
        bool refused;
    } rows[] = {
        {"http://127.0.0.1:1/app/data.txt", 0, false},
        {"http://127.0.0.1:2/app/data.txt", -1, true},
        {"http://10.1.2.3:1/app/data.txt", -1, true},
        {"http://127.0.0.1:1@10.1.2.3:1/data.txt", -1, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        m_global->reports.clear();
        Cy_BufferedObjectPtr buffered;
        EXPECT_EQ(m_global->LoadBufferData(Cy_XString(), Cy_XString(row.url), nullptr, buffered, 0, 3), row.result);
        EXPECT_TRUE(!buffered || buffered->GetBuffer().IsEmpty());
        if (row.refused) {
            ASSERT_EQ(m_global->reports.size(), 1u);
            EXPECT_EQ(m_global->reports[0].code, kRequestFailed);
            EXPECT_EQ(m_global->reports[0].args, (std::vector<std::string>{row.url, "-1"}));
        } else {
            EXPECT_TRUE(m_global->reports.empty());
        }
    }
}

}  // namespace
