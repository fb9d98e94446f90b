// The platform global's loads against the loopback server: the callback's
// argument lists by outcome, the failure line on the debug sink, the
// synchronous road, cancelling a running dataset load, and update loads
// that are not needed or would fetch native code.
#include "PlatformGlobalFixture.h"

#include "../comm/CommPeer.h"
#include "lumengine/comm/Cy_Http.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/comm/Cy_ResourceItem.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "platform/debug/DebugOutput.h"

#include <filesystem>
#include <fstream>

namespace lumrt {
namespace {

class PlatformGlobalLoads : public testpg::PlatformGlobalTest {
protected:
    void SetUp() override
    {
        testpg::PlatformGlobalTest::SetUp();
        std::string why;
        // Skipping returns from SetUp at once, before pg exists, which is why TearDown tests pg
        // before it takes anything apart.
        if (!m_peer.Start(why))
            GTEST_SKIP() << why;
        ASSERT_EQ(0, Cy_ScriptEngine::Initialize());
        isolate = Cy_ScriptEngine::GetIsolate();
        // This scope has to be open before the first Local is made. It lives in the fixture so
        // that receiver and callback stay valid from SetUp through the test body.
        handles.emplace(isolate);
        pg = new Cy_PlatformGlobal;
        // The fixture holds one reference and gives it back with Release in TearDown; it does not
        // delete the object itself.
        pg->AddRef();
        ASSERT_EQ(0, pg->CreatePlatformWindow());
        ASSERT_EQ(0, pg->StartManagers());
        ASSERT_EQ(0, pg->GetScriptContext().CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()));
        ASSERT_EQ(0, pg->GetScriptContext().EnterContext());
        receiver = pg->GetScriptContext().GetGlobal();
        v8::Local<v8::Value> made;
        // The script leaves a global array and evaluates to the function that fills it. Arguments
        // are turned into text before the join, because join would print undefined as nothing. A
        // successful text load then reads "0|hello|undefined|undefined|undefined".
        ASSERT_EQ(0, Cy_ScriptUtil::CompileAndRun(Cy_XString(u"cb.js"),
                                                  Cy_XString(u"var calls = []; (function () { calls.push("
                                                             u"Array.prototype.map.call(arguments, function (a) {"
                                                             u" return a === undefined ? 'undefined' : String(a);"
                                                             u" }).join('|')); })"),
                                                  nullptr, made));
        callback = made.As<v8::Function>();
        // The sink captures the fixture, so TearDown must put the previous one back before the
        // fixture goes. The lock lets debug text arrive on another thread while a test reads it.
        m_previousSink = plat::SetDebugSink([this](std::string_view text) {
            std::lock_guard<std::mutex> held(m_sinkLock);
            m_debug += std::string(text);
        });
    }
    void TearDown() override
    {
        if (pg) {
            // The order matters: the managers stop before the pending loads are cleared, so no
            // worker is still finishing one. The script context is left before it is destroyed,
            // and the global that holds it is released last.
            pg->StopManagers();
            pg->ClearPendingLoads();
            pg->GetScriptContext().ExitContext();
            pg->GetScriptContext().DestroyContext();
            pg->Release();
            pg = nullptr;
            plat::SetDebugSink(m_previousSink);
        }
        // The handle scope closes after the context is gone and before the base fixture cleans up.
        handles.reset();
        testpg::PlatformGlobalTest::TearDown();
    }
    // The callback's calls so far, each its arguments joined by "|".
    std::vector<std::string> Calls()
    {
        // Goes through the script engine, so it must run on the thread that entered the context.
        // Calls are split at line breaks, so an argument with a line break in it would count as
        // two calls.
        v8::Local<v8::Value> value;
        std::vector<std::string> out;
        if (Cy_ScriptUtil::CompileAndRun(Cy_XString(u"c.js"), Cy_XString(u"calls.join('\\n')"), nullptr, value) != 0)
            return out;
        Cy_XString text;
        Cy_ScriptUtil::V8ValueToXString(value, text);
        std::string all = text.ToUtf8String();
        size_t at = 0;
        // An empty text means that no call has come yet and gives an empty list. For "a\nb" the
        // first round takes "a" and moves to 2, the second finds no further break, takes "b" and
        // stops.
        while (!all.empty() && at <= all.size()) {
            const size_t end = all.find('\n', at);
            out.push_back(all.substr(at, end == std::string::npos ? std::string::npos : end - at));
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        return out;
    }
    // Runs the platform window's messages until count calls arrived.
    bool WaitCalls(size_t count)
    {
        // Gives up after 2000 rounds of 5 ms, about ten seconds plus the time spent pumping. More
        // calls than asked for also end the wait, so tests that need an exact number check the
        // size themselves.
        for (int i = 0; i < 2000; ++i) {
            Pump();
            if (Calls().size() >= count)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    std::string Debug()
    {
        std::lock_guard<std::mutex> held(m_sinkLock);
        return m_debug;
    }
    static Cy_XString X(const std::string& text)
    {
        Cy_XString out;
        (void)out.SetUtf8(text.data(), int32_t(text.size()));
        return out;
    }

    lumrt_test::CommPeer m_peer;
    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> handles;
    Cy_PlatformGlobal* pg = nullptr;
    v8::Local<v8::Object> receiver;
    v8::Local<v8::Function> callback;
    std::mutex m_sinkLock;
    std::string m_debug;
    plat::DebugSink m_previousSink;
};

TEST_F(PlatformGlobalLoads, TextLoadsCallBackByOutcome)
{
    m_peer.PutFile("app/hello.txt", "hello");
    m_peer.SetRoutes(R"({"/gone": {"status": 410, "reason": "Gone", "body": "gone"},
                         "/bad": {"status": 502, "reason": "Bad Gateway", "body": "bad"}})");
    struct Row {
        std::string target;
        std::string head;  // the first four arguments
    } rows[] = {
        {"/app/hello.txt", "0|hello|undefined|undefined|undefined"},
        {"/app/none.txt", "-1|undefined|comm_http_404|404|"},
        {"/gone", "-1|undefined|comm_http_499|410|"},
        {"/bad", "-1|undefined|comm_http_599|502|"},
    };
    size_t n = 0;
    for (const Row& row : rows) {
        // With 1 as the third argument the load runs in the background and returns a handle; with
        // 0 it finishes inside the call and returns null.
        void* handle = pg->LoadStringData(X(m_peer.Url(row.target)), 0, 1, Cy_XString(), receiver, callback);
        EXPECT_NE(handle, nullptr) << row.target;
        // The calls array is not emptied between rows, so the count to wait for grows by one with
        // each row.
        ASSERT_TRUE(WaitCalls(++n)) << row.target;
        const std::string call = Calls().back();
        // Just the start is compared, which leaves the message text after the status open.
        EXPECT_EQ(call.substr(0, row.head.size()), row.head) << row.target;
    }
    const std::string url = m_peer.Url("/app/none.txt");
    EXPECT_NE(Debug().find("[FAIL:ErrorCode = 404] URL:" + url + " Return Script Msg="), std::string::npos) << Debug();
}

TEST_F(PlatformGlobalLoads, ASynchronousLoadHasCalledBackWhenItReturns)
{
    m_peer.PutFile("s.txt", "sync text");
    EXPECT_EQ(pg->LoadStringData(X(m_peer.Url("/s.txt")), 0, 0, Cy_XString(), receiver, callback), nullptr);
    // Nothing is pumped between the load and this line, so the callback must have run inside
    // LoadStringData.
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "0|sync text|undefined|undefined|undefined");
    // The buffer load is synchronous only.
    Cy_ObjectPtrT<Cy_BufferedObject> buffer;
    EXPECT_EQ(pg->LoadBufferData(X(m_peer.Url("/s.txt")), 0, 0, Cy_XString(), buffer), 0);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer->m_buffer.GetData()),
                          size_t(buffer->m_buffer.GetLength())),
              "sync text");
    EXPECT_EQ(pg->LoadBufferData(X(m_peer.Url("/s.txt")), 0, 1, Cy_XString(), buffer), -1);
}

TEST_F(PlatformGlobalLoads, ASynchronousLoadNoWorkerTakesFailsAtItsDeadline)
{
    m_peer.PutFile("s.txt", "never read");
    // No worker takes the request: only the deadline ends the wait.
    ASSERT_EQ(0, GetCommQueue().StopQueueHandler(5000));
    // The session is shared by the whole process, so its deadline is saved here and put back right
    // after the load, before any check can fail.
    const int32_t deadline = Cy_HttpSession::Get().GetDeadline();
    Cy_HttpSession::Get().SetDeadline(1);
    pg->m_httpTimeout = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(pg->LoadStringData(X(m_peer.Url("/s.txt")), 0, 0, Cy_XString(), receiver, callback), nullptr);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Cy_HttpSession::Get().SetDeadline(deadline);
    // The lower bound shows that the call really waited, and the upper one that it did not hang;
    // the wide gap allows for a busy machine.
    EXPECT_GE(waited, 1.9);
    EXPECT_LT(waited, 10.0);
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].substr(0, 13), "-1|undefined|") << calls[0];
    EXPECT_NE(calls[0].find("timeout"), std::string::npos) << calls[0];
    // The workers come back after the failure was reported. The half second of pumping that
    // follows gives the abandoned request its chance, and the two checks at the end show that it
    // neither calls back again nor reaches the server.
    ASSERT_EQ(3, GetCommQueue().StartQueueHandler(3));
    GetCommQueue().SignalQueue();
    for (int i = 0; i < 100; ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(m_peer.LogLines().empty());
}

TEST_F(PlatformGlobalLoads, CancellingARunningDatasetCallsBackOnce)
{
    // The stall keeps the answer unfinished, so the load is still running when it is cancelled.
    m_peer.SetRoutes(R"({"/slow.ssv": {"status": 200, "body": "SSV:utf-8\u001e", "stall": 3.0}})");
    void* handle = pg->LoadDataset(X(m_peer.Url("/slow.ssv")), 0, 1, Cy_XString(), Cy_XString(u"q"), 0, 0, receiver,
                                   callback);
    ASSERT_NE(handle, nullptr);
    // Running: the server has the request.
    for (int i = 0; i < 1000 && m_peer.LogLines().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(m_peer.LogLines().size(), 1u);
    EXPECT_EQ(pg->CancelLoad(handle), 0);
    ASSERT_TRUE(WaitCalls(1));
    // Another half second of messages, 100 rounds of 5 ms, so that a late completion of the
    // cancelled load would be seen as a second call.
    for (int i = 0; i < 100; ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    // A cancelled load reports -9, which sets it apart from the -1 of a failed one.
    EXPECT_EQ(calls[0].substr(0, 3), "-9|");
    // Cancelling a finished load does nothing.
    EXPECT_EQ(pg->CancelLoad(handle), 0);
}

// A red picture of 3 x 2 pixels.
constexpr char kPng[] = "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAEElEQVR4nGP4z8AAQQxwFgBB0gX7h/C5SAAAAABJRU5ErkJggg==";

TEST_F(PlatformGlobalLoads, ImagesCallBackWithTheirSize)
{
    // A data URL is decoded inside the call.
    EXPECT_EQ(nullptr, pg->LoadImageData(X(std::string("data:image;base64,") + kPng), 1, 1, Cy_XString(), receiver,
                                         callback));
    ASSERT_EQ(Calls().size(), 1u);
    // Image callbacks put the width and height, here 3 and 2, right after the result code, so the
    // error fields sit two places later than for text.
    EXPECT_EQ(Calls()[0], "0|3|2|undefined|undefined|undefined");

    // From the server, then again from the table (inside the call).
    Cy_Buffer png;
    (void)png.DecodeBase64(X(kPng).GetString(), X(kPng).GetLength());
    // The served file holds the decoded bytes of the same picture, so the size expected below is
    // again 3 x 2.
    m_peer.PutFile("red.png", std::string(reinterpret_cast<const char*>(png.GetData()), size_t(png.GetLength())));
    const Cy_XString url = X(m_peer.Url("/red.png"));
    EXPECT_NE(nullptr, pg->LoadImageData(url, 1, 1, Cy_XString(), receiver, callback));
    ASSERT_TRUE(WaitCalls(2));
    EXPECT_EQ(Calls()[1], "0|3|2|undefined|undefined|undefined");
    ASSERT_NE(nullptr, pg->GetImageObject(url));
    // The picture is now in the table, so even a background load returns null and has called back
    // on return. The log still shows a single request.
    EXPECT_EQ(nullptr, pg->LoadImageData(url, 1, 1, Cy_XString(), receiver, callback));
    ASSERT_EQ(Calls().size(), 3u);
    EXPECT_EQ(Calls()[2], "0|3|2|undefined|undefined|undefined");
    EXPECT_EQ(m_peer.LogLines().size(), 1u);

    // A missing picture fails with the status.
    EXPECT_NE(nullptr, pg->LoadImageData(X(m_peer.Url("/none.png")), 0, 1, Cy_XString(), receiver, callback));
    ASSERT_TRUE(WaitCalls(4));
    // A failed picture reports 0 x 0. The 25 characters compared end just after the status, before
    // the message text.
    EXPECT_EQ(Calls()[3].substr(0, 25), "-1|0|0|comm_http_404|404|");
}

TEST_F(PlatformGlobalLoads, ACustomSchemeGoesThroughItsAdaptor)
{
    // The adaptor must be loaded under the scheme's name before the first load, since "myproto" in
    // the address is what selects it.
    ASSERT_NE(nullptr, pg->GetModuleAgent()->LoadModule(Cy_XString(u"LumRtProto"), Cy_XString(), Cy_XString(),
                                                         CY_MODULE_PROTOCOL, Cy_XString(u"myproto")));
    m_peer.SetRoutes(R"({"/p": {"status": 200, "body": "SSV:utf-8\u001e"}})");
    const std::string url = "myproto://127.0.0.1:" + std::to_string(m_peer.Port()) + "/p";
    ASSERT_NE(nullptr, pg->LoadDataset(X(url), 0, 1, Cy_XString(), Cy_XString(u"body"), 0, 0, receiver, callback));
    ASSERT_TRUE(WaitCalls(1));
    const auto log = m_peer.LogLines();
    ASSERT_EQ(log.size(), 1u);
    // The request arrives as ordinary HTTP with the plain path, while the headers carry the
    // adaptor's name and the full original address.
    EXPECT_NE(log[0].find(R"("target": "/p")"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(R"(["X-Lum-Adaptor", "myproto"])"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(R"(["X-Lum-Url", ")" + url + "\"]"), std::string::npos) << log[0];
    // "myproto:body" in Base64.
    EXPECT_NE(log[0].find(R"("body": "bXlwcm90bzpib2R5")"), std::string::npos) << log[0];
    EXPECT_EQ(Calls()[0].substr(0, 2), "0|");
}

TEST_F(PlatformGlobalLoads, UpdatesThatAreNotNeededOrNativeFetchNothing)
{
    const std::string component = m_peer.Folder() + "/component/";
    std::filesystem::create_directories(component);
    pg->m_componentPath = X(component);
    // The installed version is read from this marker inside the file; it is what the requested
    // versions in the rows are compared with.
    std::ofstream(component + "skin.css") << "body{} /* lumetra-file-version:1.2.0.0 */";
    m_peer.PutFile("upd/skin.css", "body{color:red}");
    struct Row {
        std::string target;
        const char* type;
        const char* version;
        size_t requests;
    } rows[] = {
        {"/upd/skin.css", "theme", "1.2.0.0", 0},
        {"/upd/skin.css", "theme", "1.1", 0},
        {"/upd/native.dll", "file", "9.0", 0},
        {"/upd/native", "file", "9.0", 0},
        {"/upd/module", "OBJECT", "9.0", 0},
        {"/upd/..", "theme", "9.0", 0},
        {"/upd/skin.css", "theme", "1.3", 1},
    };
    for (const Row& row : rows) {
        // These loads are synchronous, so any request is already in the log when the next line
        // counts it. The log is not emptied between rows; the expected counts work because the one
        // row that fetches comes last.
        EXPECT_EQ(pg->LoadUpdateData(X(m_peer.Url(row.target)), X(row.type), X(row.version), 0, 0, Cy_XString(),
                                     Cy_XString(), receiver, callback),
                  nullptr);
        EXPECT_EQ(m_peer.LogLines().size(), row.requests) << row.target << " " << row.version;
    }
    // Only the needed update called back (synchronously, with the file).
    const auto calls = Calls();
    // Seven rows give one call: an update that is skipped or refused does not call back at all.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].substr(0, 2), "0|");
}

TEST_F(PlatformGlobalLoads, CopiedUpdatesStayPlainFilesInTheComponentFolder)
{
    const std::string temp = m_peer.Folder() + "/tmp/";
    const std::string component = m_peer.Folder() + "/component/";
    std::filesystem::create_directories(temp);
    std::filesystem::create_directories(component);
    const char* previous = getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer that getenv returned. From
    // then on previous just tells whether the variable was set.
    const std::string kept = previous ? previous : "";
    setenv("TMPDIR", temp.c_str(), 1);
    pg->m_componentPath = X(component);
    // All four sources exist in the temporary folder, so a file that does not land was refused and
    // not merely missing.
    for (const char* name : {"skin.css", "native.dll", "tool.exe", "lib.so"})
        std::ofstream(temp + name) << "new " << name;
    // The old content shows that the first row replaces an existing file. The second row needs the
    // same source again, so the first must copy it and not move it.
    std::ofstream(component + "skin.css") << "old";
    struct Row {
        const char* url;
        const char* type;
        const char* target;
        std::string landed;  // the file that must hold the new bytes, or ""
    } rows[] = {
        {"http://h/u/skin.css", "theme", "", component + "skin.css"},
        {"http://h/u/skin.css", "theme", "themes/", component + "themes/skin.css"},
        {"http://h/u/native.dll", "file", "", ""},
        {"http://h/u/tool.exe", "file", "", ""},
        {"http://h/u/lib.so", "file", "", ""},
        {"http://h/u/skin.css", "OBJECT", "", ""},
        {"http://h/u/skin.css", "theme", "/etc/", ""},
    };
    for (const Row& row : rows) {
        // A relative target is placed under the component folder, so "themes/" becomes component +
        // "themes/". An empty target and the absolute "/etc/" are passed on as they are. The empty
        // test comes first because GetAt(0) needs a character.
        Cy_XString target = X(row.target);
        if (!target.IsEmpty() && target.GetAt(0) != u'/')
            target = X(component + row.target);
        // Refused rows return 0 as well, so the result can't tell them from copied ones; the files
        // on disk decide.
        EXPECT_EQ(0, pg->CompletedUpdateResource(X(row.url), X(row.type), target)) << row.url << " " << row.target;
        if (!row.landed.empty()) {
            std::ifstream file(row.landed);
            std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            EXPECT_EQ(text, "new skin.css") << row.landed;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(component + "native.dll"));
    EXPECT_FALSE(std::filesystem::exists(component + "tool.exe"));
    EXPECT_FALSE(std::filesystem::exists(component + "lib.so"));
    EXPECT_FALSE(std::filesystem::exists("/etc/skin.css"));
    // No half-written file is left beside the targets.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(component))
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    // An unset variable is removed again and not set to an empty string, which other code could
    // tell apart.
    if (previous)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

}  // namespace
}  // namespace lumrt
