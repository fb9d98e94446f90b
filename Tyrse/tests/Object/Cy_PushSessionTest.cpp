// The push client object's session side on the headless clock: the
// keep-alive cycle of its two timers, a new channel type refused while
// connected (and the control queue drained when not), destroying the
// object while the receive queue's worker waits on the UI thread, and the
// small services the decoding asks of it.
#include "tests/Object/FakeTransport.h"
#include "tests/Object/PushObjectFixture.h"
#include "tests/Support/EngineWindow.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "Tyrse/EventInfo/Cy_ErrEventInfo.h"
#include "Tyrse/EventInfo/Cy_KeepAliveEventInfo.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tyrse_test {
namespace {

using namespace std::chrono_literals;

// Hears an event: each info, and runs an optional action from inside.
class Listener : public Cy_Object {
public:
    int32_t OnEvent(const Cy_Object*, Cy_Object* info)
    {
        if (auto* error = dynamic_cast<Cy_ErrEventInfo*>(info))
            errors.push_back({error->errorcode, error->errormsg.GetString() ? error->errormsg.GetString() : ""});
        ++heard;
        if (action)
            action();
        return 0;
    }
    std::vector<std::pair<int32_t, std::string>> errors;
    int heard = 0;
    std::function<void()> action;
};

class PushSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenEngineWindow(global, window));
        object = MakePushObject();
        ASSERT_TRUE(object);
        ASSERT_EQ(CreatePushObject(*object, global.Get(), nullptr), 0);
        auto made = std::make_unique<FakeTransport>(object.Get());
        transport = made.get();
        ASSERT_EQ(object->ReplaceTransport(std::move(made)), 0);
    }
    void TearDown() override
    {
        if (object) {
            object->OnDestroy();
            object->SetParentObject(nullptr);
        }
        object.Release();
        CloseEngineWindow(global, window);
    }

    static void PumpOnce()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
    }
    // Pumps until nothing is in hand in either queue (bounded); the first
    // pass takes in what the clock made due.
    bool Settle()
    {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        do {
            PumpOnce();
            if (object->GetControlQueue().GetBusyCount() == 0 && object->GetRecvQueue().GetBusyCount() == 0)
                return true;
            std::this_thread::yield();
        } while (std::chrono::steady_clock::now() < giveUp);
        return false;
    }
    // Moves the clock on and lets everything it made due run.
    void Advance(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        ASSERT_TRUE(Settle());
    }
    void Deliver(const char* command, const std::string& body)
    {
        auto record = std::make_unique<PushFrameRecord>();
        record->command = command;
        record->body.Set(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
        record->length = int32_t(body.size()) + 5;
        ASSERT_EQ(object->OnRecvFrame(std::move(record)), 0);
        ASSERT_TRUE(Settle());
    }
    Cy_EventObject* Event(const char* name)
    {
        return static_cast<Cy_EventObject*>(Read(*object, name).ToObject());
    }

    Cy_ObjectPtrT<EngineWindowGlobal> global;
    Cy_ObjectPtrT<EngineWindow> window;
    Cy_ObjectPtrT<Cy_PushObject> object;
    FakeTransport* transport = nullptr;
};

TEST_F(PushSessionTest, TheKeepAliveTimersFollowRepliesAndFramesOnTheClock)
{
    // The keep-alive reply bound plays no part in the timers.
    ASSERT_EQ(object->SetProperty(Cy_XString("keeptimeout"), Cy_Variant(int32_t(5))), 0);
    object->ReplaceTimerWindow(transport);
    ASSERT_NE(object->GetTimerWindow(), nullptr);
    EXPECT_STREQ(object->GetTimerWindow()->GetTypeName(), "TimerControl");
    FakeRequester& requester = transport->requester;

    // t = 0: connect's keep-alive, answered empty: timer 1 at 30 s, timer 2
    // at 60 s.
    requester.SetAnswer(EmptyReply);
    ASSERT_EQ(object->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE), 0);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(requester.SentCount(), 1u);
    Advance(29999);
    EXPECT_EQ(requester.SentCount(), 1u);
    // t = 30 s: timer 1 sends the next keep-alive; its "OK" reply starts
    // nothing, timer 1 stays off, timer 2 still falls due at 60 s.
    requester.SetAnswer(Reply("", std::string("OK") + '\x11'));
    Advance(1);
    ASSERT_EQ(requester.SentCount(), 2u);
    EXPECT_EQ(requester.Sent()[1].frame, std::string("000001") + '\xFF');
    // Its reply may take the keep-alive time-out the script set.
    EXPECT_EQ(requester.Sent()[1].timeout, 5);
    // t = 50 s: a data frame and a keyed frame push timer 2 to 110 s.
    Advance(20000);
    Deliver("DATA", "x");
    // Had timer 2 not moved, it would have fired at 60 s and timer 1 sent a
    // keep-alive at 90 s; had the "OK" started timer 1, at 60 s.
    Advance(59999);
    EXPECT_EQ(requester.SentCount(), 2u);
    // t = 110 s: timer 2 starts both timers, so the next keep-alive goes
    // out 30 s later.
    requester.SetAnswer(EmptyReply);
    Advance(1);
    EXPECT_EQ(requester.SentCount(), 2u);
    Advance(29999);
    EXPECT_EQ(requester.SentCount(), 2u);
    Advance(1);
    EXPECT_EQ(requester.SentCount(), 3u);

    // Stopping the timers (the transport's reset) ends the cycle.
    object->StopTimers();
    Advance(120000);
    EXPECT_EQ(requester.SentCount(), 3u);
}

TEST_F(PushSessionTest, AChannelTypeIsRefusedWhileConnected)
{
    transport->connected = true;
    Cy_Variant single(Cy_XString("single"));
    EXPECT_EQ(object->SetProperty(Cy_XString("channeltype"), single), -1);
    EXPECT_STREQ(Read(*object, "channeltype").ToString().GetString(), "dual");
    EXPECT_EQ(object->GetTransport(), transport);

    transport->connected = false;
    EXPECT_EQ(object->SetProperty(Cy_XString("channeltype"), single), 0);
    EXPECT_STREQ(Read(*object, "channeltype").ToString().GetString(), "single");
    EXPECT_STREQ(object->GetTransport()->GetSourceName(), "Cy_PushSingleObject");
}

TEST_F(PushSessionTest, ANewTransportWaitsForTheRunningControlRequestAndDropsTheWaitingOnes)
{
    std::mutex gateLock;
    std::condition_variable gateChanged;
    bool open = false;
    // Counted here: the transport goes with the change.
    std::atomic<int> sent{0};
    transport->requester.SetAnswer([&](PushFrameRecord& reply) {
        ++sent;
        std::unique_lock<std::mutex> hold(gateLock);
        gateChanged.wait_for(hold, 10s, [&] { return open; });
        return EmptyReply(reply);
    });
    object->ReplaceTimerWindow(transport);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(object->AddControlRequest(Cy_XString("MKDT"), Cy_XString("A"), PUSH_KIND_ADD), 0);
    ASSERT_TRUE(transport->requester.WaitSent(1));
    // Opened once the drain has dropped the two waiting requests and only
    // the running one is left in hand.
    std::thread opener([&] {
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (object->GetControlQueue().GetBusyCount() > 1 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        std::lock_guard<std::mutex> hold(gateLock);
        open = true;
        gateChanged.notify_all();
    });
    EXPECT_EQ(object->SetProperty(Cy_XString("channeltype"), Cy_Variant(Cy_XString("single"))), 0);
    opener.join();
    EXPECT_EQ(sent.load(), 1);
    EXPECT_EQ(object->GetControlQueue().GetBusyCount(), 0);
    // The timer window went with the transport it served.
    EXPECT_EQ(object->GetTimerWindow(), nullptr);
}

TEST_F(PushSessionTest, DestroyingTheObjectReleasesTheWorkerWaitingOnTheUiThread)
{
    Listener listener;
    ASSERT_GE(Event("onerror")->AddHandler(&listener, CyEventHandler(&Listener::OnEvent)), 0);
    // The worker's send waits in the window's queue: nobody pumps.
    auto item = std::make_unique<PushRecvItem>();
    item->kind = PUSH_ITEM_LOST;
    ASSERT_EQ(object->PostItem(std::move(item)), 0);
    const UINT control = Cy_Window::GetControlMessage();
    MSG msg{};
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!PeekMessageW(&msg, window->GetWindowHandle(), control, control, PM_NOREMOVE))
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);

    const auto started = std::chrono::steady_clock::now();
    object->OnDestroy();
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::milliseconds(Cy_PushObject::kRecvQueueStopMs / 2));
    EXPECT_EQ(object->GetRecvQueue().GetLiveThreadCount(), 0);
    PumpOnce();
    EXPECT_EQ(listener.heard, 0);
}

// Notes the thread its destruction runs on.
class WatchedPushObject : public Cy_PushObject {
public:
    explicit WatchedPushObject(std::atomic<std::thread::id>* endedOn) : m_endedOn(endedOn) {}
    ~WatchedPushObject() override { m_endedOn->store(std::this_thread::get_id()); }

private:
    std::atomic<std::thread::id>* m_endedOn;
};

TEST_F(PushSessionTest, DestroyingTheObjectFromItsOwnItemNeitherWaitsNorEndsOnTheWorker)
{
    // A form closed by a callback: the object is destroyed and let go of
    // while the UI thread is inside one of its items.
    std::atomic<std::thread::id> endedOn{};
    Cy_ObjectPtrT<Cy_PushObject> watched(new WatchedPushObject(&endedOn));
    watched->SetClassObjectBase(Cy_PushObject::GetClassObject());
    ASSERT_EQ(CreatePushObject(*watched, global.Get(), nullptr), 0);
    Listener listener;
    std::chrono::steady_clock::duration took{};
    listener.action = [&] {
        const auto started = std::chrono::steady_clock::now();
        watched->OnDestroy();
        took = std::chrono::steady_clock::now() - started;
        watched.Release();
    };
    auto* onkeepalive = static_cast<Cy_EventObject*>(Read(*watched, "onkeepalive").ToObject());
    ASSERT_GE(onkeepalive->AddHandler(&listener, CyEventHandler(&Listener::OnEvent)), 0);
    auto item = std::make_unique<PushRecvItem>();
    item->kind = PUSH_ITEM_KEEPALIVE;
    ASSERT_EQ(watched->PostItem(std::move(item)), 0);
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (endedOn.load() == std::thread::id() && std::chrono::steady_clock::now() < giveUp)
        PumpOnce();
    EXPECT_EQ(listener.heard, 1);
    EXPECT_LT(took, std::chrono::milliseconds(Cy_PushObject::kRecvQueueStopMs / 2));
    EXPECT_EQ(endedOn.load(), std::this_thread::get_id());
}

TEST_F(PushSessionTest, ServerErrorsBindingsAndControlRequestsAfterDestruction)
{
    Listener listener;
    object->FireServerError(1200);  // no handler yet: nothing
    ASSERT_GE(Event("onerror")->AddHandler(&listener, CyEventHandler(&Listener::OnEvent)), 0);
    object->FireServerError(1200);
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0], std::make_pair(int32_t(1200), std::string()));

    Cy_ObjectPtr dataset(new Cy_Object);
    object->AddDatasetGridBinding(dataset.Get(), nullptr);
    EXPECT_EQ(object->GetBindings(), nullptr);

    object->OnDestroy();
    EXPECT_EQ(object->AddControlRequest(Cy_XString(), Cy_XString(), PUSH_KIND_KEEPALIVE), 0);
    EXPECT_EQ(transport->requester.SentCount(), 0u);
}

}  // namespace
}  // namespace tyrse_test
