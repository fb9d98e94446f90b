// Device results from command to script callback over the real isolate
// and a headless platform window: synchronous commands have called back
// when Request returns, queued ones call back in request order after the
// window's messages run, and each record kind reaches its callback with
// its arguments (reason 10's true or false, undefined texts).
#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/device/commands/Cy_DCMD_LiteDB.h"
#include "lumengine/tests/device/litedb/LiteDBFixture.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumv8base/tests/script/Cy_ScriptFixture.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <thread>

#include <chrono>

namespace lumrt {
namespace {

// The platform window's part for device results.
struct DeviceWindow : Cy_Window {
    // Results arrive as an ordinary window message whose two parameters go unchanged to the
    // dispatcher; other codes take the base class path.
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        if (code == kMsgDataResult)
            return CyDispatchDeviceResult(p1, p2);
        return Cy_Window::WindowMessageProc(code, p1, p2);
    }
};

// Empties the calling thread's message queue without waiting for more. Queued results run their
// script callbacks inside DispatchMessageW, so on the thread that calls this.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

class DeviceDelivery : public ScriptTest {
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        plat::headless::Reset();
        CyInstallV8ScriptHooks();
        window = new DeviceWindow;
        window->AddRef();
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 10, 10, nullptr, 0), 1);
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumdevdelXXXXXX";
        root = mkdtemp(pattern);
        host.allowed = root + "/";
    }
    // The order matters: the manager stops before its target window goes, Pump clears messages
    // still waiting, and only then is the reference from SetUp given up. Stop also runs after
    // tests that never started the manager.
    void TearDown() override
    {
        Cy_DeviceAPIManager::GetManager().Stop();
        window->Destroy();
        Pump();
        window->Release();
        (void)std::system(("rm -rf '" + root + "'").c_str());
        Cy_ScriptEngine::DrainReleased();
        CyScriptHooks() = {};
        plat::headless::Reset();
        ScriptTest::TearDown();
    }

    // The value of the script's last expression becomes the function or object, which is why
    // callers put function texts in parentheses: a bare nameless function would not compile.
    Cy_ScriptFunction Make(const char16_t* text)
    {
        v8::Local<v8::Value> value;
        EXPECT_EQ(Cy_ScriptUtil::CompileAndRun(Cy_XString(u"f.js"), Cy_XString(text), nullptr, value), 0);
        return CyMakeScriptFunction(value);
    }
    // Gives object the script wrapper "name" whose callbacks log into
    // name.log.
    void Wrap(Cy_DeviceObject* object, const std::u16string& name)
    {
        // For "db" the text is "var db = {log: []}; db". The var makes the object a global that
        // Run can read later, and the trailing name makes it the script's value.
        const std::u16string make = u"var " + name + u" = {log: []}; " + name;
        // The callbacks log through this, so entries land in the right log only when they are
        // called on the wrapper. Each argument goes through String first because join alone prints
        // undefined as nothing: (5, undefined) gives "ok:5:undefined", not "ok:5:".
        object->SetScriptReferences(
            Make(make.c_str()),
            Make(u"(function () { this.log.push('ok:' + Array.prototype.map.call(arguments, String).join(':')); })"),
            Make(u"(function () { this.log.push('err:' + Array.prototype.map.call(arguments, String).join(':')); })"));
    }
    // Polls until the condition's text is "true". The deadline of ten seconds turns a lost
    // callback into a failed assertion instead of a hang.
    bool PumpUntil(const char16_t* condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            Pump();
            if (Run(condition) == "true")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    DeviceWindow* window = nullptr;
    std::string root;
    // Connections are given this object's address, so it lives in the fixture and outlasts the
    // test body's local pointers.
    LiteDBTestHost host;
};

TEST_F(DeviceDelivery, ASynchronousCommandHasCalledBackWhenRequestReturns)
{
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetAccessHost(&host);
    Wrap(connection.Get(), u"db");
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    Cy_XString path;
    path.SetUtf8((root + "/s.db").c_str());
    // This test never starts the manager or pumps messages, so the log entries can only come from
    // inside Request.
    manager.SetSync(1);
    manager.Request(new Cy_DCMD_LiteDBConnection_Open(window, connection.Get(), path, 1));
    // Not connected is an error record, not a success saying false.
    Cy_ObjectPtrT<Cy_SQLConnection> closed(new Cy_SQLConnection);
    Wrap(closed.Get(), u"closed");
    manager.Request(new Cy_DCMD_LiteDBConnection_IsConnected(window, closed.Get()));
    // The manager is shared through GetManager, so synchronous mode must not leak into tests that
    // queue.
    manager.SetSync(0);
    EXPECT_EQ(Run(u"db.log.join('|')"), "ok:5:undefined");
    EXPECT_EQ(Run(u"closed.log.join('|')"), "err:0:undefined:0:undefined");
}

TEST_F(DeviceDelivery, QueuedCommandsCallBackInRequestOrder)
{
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetAccessHost(&host);
    Wrap(connection.Get(), u"db");
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    statement->set_sqlconnection(connection.Get());
    Wrap(statement.Get(), u"st");
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    manager.Init();
    manager.Start();
    Cy_XString path;
    path.SetUtf8((root + "/a.db").c_str());
    manager.Request(new Cy_DCMD_LiteDBConnection_Open(window, connection.Get(), path, 1));
    manager.Request(new Cy_DCMD_LiteDBConnection_Begin(window, connection.Get()));
    // The first Begin left a transaction open, so this one fails. That transaction stays open for
    // the CREATE TABLE and is ended by the Rollback further down.
    manager.Request(new Cy_DCMD_LiteDBConnection_Begin(window, connection.Get()));
    statement->set_query(u"CREATE TABLE t (k)");
    manager.Request(new Cy_DCMD_LiteDBStatement_ExecuteUpdate(window, statement.Get()));
    // Each object has its own log, so the checks below prove the order within db and within st,
    // not between the two.
    ASSERT_TRUE(PumpUntil(u"db.log.length == 3 && st.log.length == 1"));
    EXPECT_EQ(Run(u"db.log.join('|')"),
              "ok:5:undefined|ok:1:undefined|"
              "err:1202:LiteDBConnection Begin Fail:1:cannot start a transaction within a transaction");
    EXPECT_EQ(Run(u"st.log.join('|')"), "ok:8:0");
    manager.Request(new Cy_DCMD_LiteDBConnection_Rollback(window, connection.Get()));
    manager.Request(new Cy_DCMD_LiteDBStatement_Close(window, statement.Get()));
    manager.Request(new Cy_DCMD_LiteDBConnection_Close(window, connection.Get()));
    ASSERT_TRUE(PumpUntil(u"db.log.length == 5 && st.log.length == 2"));
    EXPECT_EQ(Run(u"db.log.slice(3).join('|') + '/' + st.log[1]"), "ok:6:undefined|ok:2:undefined/ok:9:undefined");
}

TEST_F(DeviceDelivery, RecordsOfEachKindReachTheirCallbacks)
{
    Cy_ObjectPtrT<Cy_DeviceObject> file(new Cy_DeviceObject);
    Wrap(file.Get(), u"vf");
    struct Case {
        int32_t reason;
        // Reaches the script as true or false only with reason 10. The pair {3, 1} carries the
        // same result as {10, 1}, yet its last argument is undefined.
        int32_t result;
    } cases[] = {{10, 1}, {10, 0}, {3, 1}};
    for (const Case& c : cases) {
        // Delivery takes the record over, so each round needs a new one and nothing here deletes
        // it.
        auto* record = new Cy_VirtualFileEventInfo(file.Get());
        record->reason = c.reason;
        record->result = c.result;
        if (c.reason == 3)
            record->base64data.Set("QUJD", 4);
        EXPECT_EQ(CyDeliverDeviceResult(window, file.Get(), record, 1), 0);
    }
    auto* error = new Cy_VirtualFileErrorEventInfo(file.Get());
    error->errorcode = 1102;
    error->errormsg = Cy_XString(u"permission denied");
    CyDeliverDeviceResult(window, file.Get(), error, 1);
    EXPECT_EQ(Run(u"vf.log.join('|')"),
              "ok:10:undefined:undefined:undefined:0:true|ok:10:undefined:undefined:undefined:0:false|"
              "ok:3:undefined:QUJD:undefined:0:undefined|err:1102:permission denied");

    Cy_ObjectPtrT<Cy_DeviceObject> dialog(new Cy_DeviceObject);
    // Wrap's logger would show the file list as "[object Object]"; JSON.stringify exposes the
    // property names and their order.
    dialog->SetScriptReferences(Make(u"var dlg = {log: []}; dlg"),
                                Make(u"(function (r, p, f) { this.log.push(r + ':' + p + ':' + JSON.stringify(f)); })"),
                                nullptr);
    // A dialog that failed sends no record: nothing is called.
    EXPECT_EQ(CyDeliverDeviceResult(window, dialog.Get(), nullptr, 1), 0);
    auto* chosen = new Cy_FileDialogEventInfo(dialog.Get());
    chosen->reason = 1;
    // The leading null member does not show up in the script object, which has just the three text
    // properties.
    chosen->files.push_back({nullptr, Cy_XString(u"a.txt"), Cy_XString(u"/d/"), Cy_XString(u"/d/a.txt")});
    CyDeliverDeviceResult(window, dialog.Get(), chosen, 1);
    // Left as constructed, the record reports reason 0 and an empty array, not undefined, for its
    // files.
    auto* cancelled = new Cy_FileDialogEventInfo(dialog.Get());
    CyDeliverDeviceResult(window, dialog.Get(), cancelled, 1);
    EXPECT_EQ(Run(u"dlg.log.join('|')"),
              "1:undefined:[{\"filename\":\"a.txt\",\"path\":\"/d/\",\"fullpath\":\"/d/a.txt\"}]|0:undefined:[]");
    // A record without its object calls nothing and is freed.
    EXPECT_EQ(CyDeliverDeviceResult(window, nullptr, new Cy_VirtualFileEventInfo(nullptr), 1), 0);
    // Three records from the loop and one error make four, so the record without an object added
    // nothing.
    EXPECT_EQ(Run(u"vf.log.length"), "4");
    // Without a window the record is freed and nothing is called.
    EXPECT_EQ(CyDeliverDeviceResult(nullptr, file.Get(), new Cy_VirtualFileEventInfo(file.Get()), 0), -1);
}

}  // namespace
}  // namespace lumrt
