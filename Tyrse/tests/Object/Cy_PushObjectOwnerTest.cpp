// The push client object's owner operations: the server's good-bye, the
// receive hand-off of keyed and "DATA" frames to the receive queue, the
// road of a receive item through the platform window to the UI thread (a
// lost connection resets the transport and fires onerror), the system log,
// the last error and the system's error texts.
#include "tests/Object/PushObjectFixture.h"
#include "tests/Support/DebugCapture.h"
#include "tests/Support/EngineWindow.h"

#include "lumbase/error/Cy_LastError.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tyrse_test {
namespace {

using namespace std::chrono_literals;

// What the receive queue's worker handed on, seen before it goes on to the
// UI thread.
struct Posted {
    int32_t kind;
    std::string command;
    std::string text;
    std::string body;
};

class RecordingPushObject : public Cy_PushObject {
public:
    int32_t PostRecvItem(Cy_RecvReqObject* request) override
    {
        {
            const std::lock_guard<std::mutex> hold(lock);
            const PushRecvItem* item = request ? request->GetItem() : nullptr;
            Posted seen{item ? item->kind : -1, "", "", ""};
            if (item && item->frame) {
                seen.command = item->frame->command.GetString();
                seen.body.assign(reinterpret_cast<const char*>(item->frame->body.GetData()),
                                 size_t(item->frame->body.GetLength()));
            }
            if (item)
                seen.text = item->text.GetString();
            posted.push_back(seen);
        }
        changed.notify_all();
        return Cy_PushObject::PostRecvItem(request);
    }
    // Waits (bounded) until count items were posted.
    bool WaitPosted(size_t count)
    {
        std::unique_lock<std::mutex> hold(lock);
        return changed.wait_for(hold, 10s, [&] { return posted.size() >= count; });
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Posted> posted;
};

PushFrameRecordPtr Frame(const char* command, const std::string& body)
{
    auto record = std::make_unique<PushFrameRecord>();
    record->command = command;
    record->body.Set(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
    record->length = int32_t(body.size()) + 5;
    return record;
}

// A keyed body: the bytes, the terminator (0xFF), then their CRC-32, most
// significant first (a wrong sum when spoil is set).
std::string Keyed(const std::string& bytes, bool spoil = false, char terminator = '\xFF')
{
    std::string body = bytes + terminator;
    uint32_t crc = Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>(body.data()), uint32_t(body.size()));
    if (spoil)
        crc ^= 1;
    for (int shift = 24; shift >= 0; shift -= 8)
        body += char((crc >> shift) & 0xFF);
    return body;
}

class PushOwnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        object = new RecordingPushObject;
        ASSERT_TRUE(object);
        object->SetClassObjectBase(Cy_PushObject::GetClassObject());
    }
    void TearDown() override
    {
        object->OnDestroy();
        object->SetParentObject(nullptr);
        object.Release();
    }

    Cy_ObjectPtrT<RecordingPushObject> object;
};

TEST_F(PushOwnerTest, TheServersGoodbyeEndsTheReceiveThreadAndClearsTheClosingFlag)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    for (const bool closing : {false, true}) {
        for (const char* command : {"BYEC", "byec", "ByEc"}) {
            SCOPED_TRACE(std::string(command) + (closing ? " closing" : ""));
            object->GetTransport()->SetClosing(closing);
            EXPECT_EQ(object->OnRecvFrame(Frame(command, "")), -1);
            EXPECT_FALSE(object->GetTransport()->IsClosing());
        }
    }
    // The server's own good-bye queues nothing here (the receive thread's
    // report brings the lost-connection item); an answer to ours queues
    // the quiet reset for the UI thread, which owns what it drops.
    EXPECT_EQ(object->OnRecvFrame(Frame("DATA", "x")), 0);
    ASSERT_TRUE(object->WaitPosted(4));
    const std::lock_guard<std::mutex> hold(object->lock);
    ASSERT_EQ(object->posted.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(object->posted[i].kind, PUSH_ITEM_GOODBYE);
    EXPECT_EQ(object->posted[3].kind, PUSH_ITEM_DATA);
}

struct HandOffCase {
    const char* label;
    const char* command;
    std::string body;
    bool posted;
    int32_t kind;
    const char* itemCommand;
    const char* text;
    std::string itemBody;
};

TEST_F(PushOwnerTest, FramesBecomeReceiveItemsAndKeyedFramesThatFailTheirCheckAreDropped)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    const std::string keyed = std::string("KEY1") + '\x11' + '\x12' + "QTDT" + '\x11' + "r1" + '\x11' + "r2";
    const std::string unmarked = std::string("MKDT") + '\x11' + "rows";
    const HandOffCase cases[] = {
        {"data", "DATA", "abc", true, PUSH_ITEM_DATA, "DATA", "", "abc"},
        {"data lower case", "data", "abc", true, PUSH_ITEM_DATA, "data", "", "abc"},
        {"keyed", "PUSH", Keyed(keyed), true, PUSH_ITEM_KEYED, "QTDT", "KEY1", std::string("r1") + '\x11' + "r2"},
        {"wrong sum", "PUSH", Keyed(keyed, true), false, 0, "", "", ""},
        {"no 0xFF", "PUSH", Keyed(keyed, false, '\xFE'), false, 0, "", "", ""},
        {"no marker", "PUSH", Keyed(unmarked), true, PUSH_ITEM_KEYED, "MKDT", "", "rows"},
    };
    size_t expected = 0;
    for (const HandOffCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(object->OnRecvFrame(Frame(c.command, c.body)), 0);
        // A marker frame after each case: the queue keeps order, so when it
        // arrives the case's item (if any) arrived before it.
        EXPECT_EQ(object->OnRecvFrame(Frame("DATA", "mark")), 0);
        expected += c.posted ? 2 : 1;
        ASSERT_TRUE(object->WaitPosted(expected));
        const std::lock_guard<std::mutex> hold(object->lock);
        ASSERT_EQ(object->posted.size(), expected);
        EXPECT_EQ(object->posted.back().body, "mark");
        if (!c.posted)
            continue;
        const Posted& item = object->posted[expected - 2];
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.command, c.itemCommand);
        EXPECT_EQ(item.text, c.text);
        EXPECT_EQ(item.body, c.itemBody);
    }
}

TEST_F(PushOwnerTest, TheQueuesOtherItemsCarryTheirKinds)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    EXPECT_EQ(object->QueueTimerStart(), 0);
    EXPECT_EQ(object->QueueKeyRestored(nullptr), 0);
    ASSERT_TRUE(object->WaitPosted(2));
    EXPECT_EQ(object->posted[0].kind, PUSH_ITEM_TIMER_START);
    EXPECT_EQ(object->posted[1].kind, PUSH_ITEM_KEY_RESTORED);
}

TEST_F(PushOwnerTest, TheLastErrorAndTheSystemsTextsOfSocketErrors)
{
    int32_t code = 1;
    Cy_XString text("x");
    object->GetLastError(code, text);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(text.IsEmpty());
    object->SetLastError(-100, Cy_XString("lost"));
    object->GetLastError(code, text);
    EXPECT_EQ(code, -100);
    EXPECT_STREQ(text.GetString(), "lost");

    for (const int32_t error : {10054, 10060, 10049}) {
        const std::string shown = object->GetSysErrorText(error).GetString();
        EXPECT_EQ(shown, CySysErrorStr(error).GetString());
        EXPECT_EQ(shown.find("Unknown error"), std::string::npos) << error;
    }
}

TEST_F(PushOwnerTest, TheAddressInUseIsReportedElseTheFallback)
{
    ASSERT_EQ(CreatePushObject(*object, nullptr, nullptr), 0);
    EXPECT_TRUE(object->GetConnectedHost().IsEmpty());
    EXPECT_EQ(object->GetConnectedPort(), 0);
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("server:9100"))), 0);
    object->GetTransport()->SetAddressInUse(object->PickNextAddress());
    EXPECT_STREQ(object->GetConnectedHost().GetString(), "server");
    EXPECT_EQ(object->GetConnectedPort(), 9100);
    // A script replacing the list while the connection lives leaves the
    // address in use as it was (the old list's entry stays held).
    ASSERT_EQ(object->SetProperty(Cy_XString("iplist"), Cy_Variant(Cy_XString("other:9200"))), 0);
    EXPECT_STREQ(object->GetConnectedHost().GetString(), "server");
    EXPECT_EQ(object->GetConnectedPort(), 9100);
    object->GetTransport()->SetAddressInUse(nullptr);
}

// --- through the platform window -------------------------------------------------------

// Hears onerror.
class ErrorListener : public Cy_Object {
public:
    int32_t OnError(const Cy_Object* sender, Cy_Object* info)
    {
        auto* error = dynamic_cast<Cy_ErrEventInfo*>(info);
        heard.push_back({sender, error ? error->errorcode : 1, error ? error->errormsg.GetString() : "",
                         error ? error->url.GetString() : "?"});
        return 0;
    }
    struct Heard {
        const Cy_Object* sender;
        int32_t code;
        std::string message;
        std::string url;
    };
    std::vector<Heard> heard;
};

// Hears onkeepalive: the type of each info.
class KeepAliveListener : public Cy_Object {
public:
    int32_t OnKeepAlive(const Cy_Object*, Cy_Object* info)
    {
        auto* keepAlive = dynamic_cast<Cy_KeepAliveEventInfo*>(info);
        types.push_back(keepAlive ? keepAlive->type : -1);
        return 0;
    }
    std::vector<int32_t> types;
};

// A receive request holding a new item of a kind, as the queue makes it.
Cy_RecvReqObjectPtr RequestFor(int32_t kind)
{
    auto item = std::make_unique<PushRecvItem>();
    item->kind = kind;
    Cy_RecvReqObjectPtr request(new Cy_RecvReqObject);
    request->SetItem(std::move(item));
    return request;
}

// The argument of the receive message: the request as an object.
Cy_Variant ArgumentFor(Cy_RecvReqObject* request)
{
    Cy_Variant argument;
    argument.SetObject(request, 0);
    return argument;
}

// Hands an item of a kind to the object as the platform window would.
void Deliver(Cy_PushObject& object, int32_t kind)
{
    const Cy_RecvReqObjectPtr request = RequestFor(kind);
    const Cy_Variant argument = ArgumentFor(request.Get());
    Cy_Variant result;
    EXPECT_EQ(object.MessageProc(Cy_PushObject::kMsgRecvItem, &argument, 1, result), 0);
    EXPECT_EQ(request->GetItem(), nullptr);
}

class PushOwnerWindowTest : public PushOwnerTest {
protected:
    void SetUp() override
    {
        PushOwnerTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenEngineWindow(global, window));
        m_debug.Start();
    }
    void TearDown() override
    {
        m_debug.Stop();
        PushOwnerTest::TearDown();
        CloseEngineWindow(global, window);
    }
    std::string Debug() { return m_debug.Text(); }

    Cy_ObjectPtrT<ReportingGlobal> global;
    Cy_ObjectPtrT<EngineWindow> window;

private:
    DebugCapture m_debug;
};

TEST_F(PushOwnerWindowTest, TheParentsPlatformGlobalIsFoundAndKept)
{
    EXPECT_EQ(object->GetPlatformGlobal(), nullptr);
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    EXPECT_EQ(object->GetPlatformGlobal(), global.Get());
    EXPECT_EQ(Read(*object, "parent").ToObject(), static_cast<Cy_Object*>(global.Get()));
}

TEST_F(PushOwnerWindowTest, ALostConnectionResetsTheTransportThenFiresOnerrorWithTheLastError)
{
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    Cy_ObjectPtrT<ErrorListener> listener(new ErrorListener);
    auto* onerror = static_cast<Cy_EventObject*>(Read(*object, "onerror").ToObject());
    ASSERT_GE(onerror->AddHandler(listener.Get(), CyEventHandler(&ErrorListener::OnError)), 0);
    object->SetLastError(-100, Cy_XString("connection reset"));

    auto item = std::make_unique<PushRecvItem>();
    item->kind = PUSH_ITEM_LOST;
    Cy_RecvReqObjectPtr request;
    ASSERT_EQ(object->GetRecvQueue().PostRequest(std::move(item), request), 0);
    request.Release();
    ASSERT_TRUE(PumpUntil([&] { return !listener->heard.empty(); }));

    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].sender, object.Get());
    EXPECT_EQ(listener->heard[0].code, -100);
    EXPECT_EQ(listener->heard[0].message, "connection reset");
    EXPECT_EQ(listener->heard[0].url, "");
    EXPECT_NE(Debug().find("------> Clear List Object \n"), std::string::npos);
}

TEST_F(PushOwnerWindowTest, AScriptFunctionAddedByAddEventHandlerHearsOnerror)
{
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    object->SetLastError(-7, Cy_XString("refused"));
    std::vector<std::string> heard;
    std::vector<Cy_Object*> selves;
    Cy_ObjectPtrT<Cy_JFunctionObject> function(new Cy_JFunctionObject(
        global.Get(), [&](Cy_Object*, Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant&) {
            auto* error = argc > 1 ? dynamic_cast<Cy_ErrEventInfo*>(args[1].ToObject()) : nullptr;
            heard.push_back(error ? error->errormsg.GetString() : "?");
            selves.push_back(self);
            return 0;
        }));
    Cy_Variant args[2] = {Cy_Variant(Cy_XString("onerror")), Cy_Variant()};
    args[1].SetObjectValue(function.Get(), 0);
    Cy_Variant result;
    ASSERT_EQ(object->CallMethod(Cy_XString("addEventHandler"), args, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);

    Deliver(*object, PUSH_ITEM_LOST);
    EXPECT_EQ(heard, std::vector<std::string>{"refused"});
    EXPECT_EQ(selves, std::vector<Cy_Object*>{global.Get()});
}

TEST_F(PushOwnerWindowTest, ALostConnectionWithoutAHandlerFiresNothing)
{
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    // The UI thread's handling of the item: no event object is made.
    const Cy_RecvReqObjectPtr request = RequestFor(PUSH_ITEM_LOST);
    const Cy_Variant argument = ArgumentFor(request.Get());
    Cy_Variant result;
    EXPECT_EQ(object->MessageProc(Cy_PushObject::kMsgRecvItem, &argument, 1, result), 0);
    EXPECT_EQ(object->GetErrorEvent(), nullptr);
    EXPECT_EQ(request->GetItem(), nullptr);
    EXPECT_EQ(Debug(), "------> Clear List Object \n");
    // Another message, or another object, is not a receive item.
    EXPECT_EQ(object->MessageProc(Cy_PushObject::kMsgRecvItem + 1, &argument, 1, result), 0);
    EXPECT_EQ(object->MessageProc(Cy_PushObject::kMsgRecvItem, nullptr, 0, result), 0);
}

TEST_F(PushOwnerWindowTest, AKeepAliveItemFiresOnkeepaliveOfTypeThreeAndOtherKindsFireNothing)
{
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    Deliver(*object, PUSH_ITEM_KEEPALIVE);  // no handler: nothing made
    EXPECT_EQ(object->GetKeepAliveEvent(), nullptr);
    Cy_ObjectPtrT<KeepAliveListener> listener(new KeepAliveListener);
    auto* onkeepalive = static_cast<Cy_EventObject*>(Read(*object, "onkeepalive").ToObject());
    ASSERT_GE(onkeepalive->AddHandler(listener.Get(), CyEventHandler(&KeepAliveListener::OnKeepAlive)), 0);
    for (const int32_t kind : {int32_t(PUSH_ITEM_KEEPALIVE), int32_t(PUSH_ITEM_DATA),
                               int32_t(PUSH_ITEM_KEY_RESTORED), int32_t(PUSH_ITEM_TIMER_START),
                               int32_t(PUSH_ITEM_KEYED), int32_t(99)})
        Deliver(*object, kind);
    EXPECT_EQ(listener->types, std::vector<int32_t>{3});
    EXPECT_EQ(Debug(), "");
}

TEST_F(PushOwnerWindowTest, ADestroyedObjectFreesTheItemsThatStillReachIt)
{
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    object->OnDestroy();
    const Cy_RecvReqObjectPtr request = RequestFor(PUSH_ITEM_LOST);
    EXPECT_EQ(object->PostRecvItem(request.Get()), 0);
    ASSERT_NE(request->GetItem(), nullptr);
    const Cy_Variant argument = ArgumentFor(request.Get());
    Cy_Variant result;
    EXPECT_EQ(object->MessageProc(Cy_PushObject::kMsgRecvItem, &argument, 1, result), 0);
    EXPECT_EQ(request->GetItem(), nullptr);
    EXPECT_EQ(Debug(), "");
}

TEST_F(PushOwnerWindowTest, TheSystemLogGoesToTheApplicationsErrorReport)
{
    object->WriteSystemLog(Cy_XString("no global"));
    ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
    object->WriteSystemLog(Cy_XString("Connect Fail"));
    ASSERT_EQ(global->reported.size(), 1u);
    EXPECT_EQ(global->reported[0].fire, 1);
    EXPECT_EQ(uint32_t(global->reported[0].code), 0x87000038u);
    EXPECT_EQ(global->reported[0].source, object.Get());
    EXPECT_EQ(global->reported[0].unit, "Cy_PushObject");
    EXPECT_EQ(global->reported[0].text, "Connect Fail");
}

}  // namespace
}  // namespace tyrse_test
