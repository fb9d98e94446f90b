// Control messages: which registered message carries a code, the callback
// after dispatch, sends from another thread, clearing the queue, what a
// dying window does with the records still queued for it and with records
// posted after that; and the text messages.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "platform/error/LastError.h"
#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

std::vector<std::string>* g_events = nullptr;
int g_callbackParameter = 0;

void RecordCallback(int parameter, Cy_Variant*)
{
    g_callbackParameter = parameter;
    if (g_events)
        g_events->push_back("callback");
}

class Cy_WindowControlTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        g_events = &m_events;
        g_callbackParameter = 0;
        m_window = MakeWindow("root", 0, 0, 200, 100);
        // Records without a canvas reach the window's attached object only.
        m_object = Component("window");
        m_window->AttachObject(m_object);
        m_object->onMessage = [this](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
            m_events.push_back("dispatch " + std::to_string(record->code));
        };
    }
    void TearDown() override
    {
        m_window->DetachObject();
        g_events = nullptr;
        WindowScene::TearDown();
    }

    UINT PendingMessage()
    {
        MSG msg{};
        return PeekMessageW(&msg, m_window->GetWindowHandle(), 0, 0, PM_NOREMOVE) ? msg.message : 0;
    }

    Cy_Window* m_window = nullptr;
    LogComponent* m_object = nullptr;
    std::vector<std::string> m_events;
};

}  // namespace

TEST_F(Cy_WindowControlTest, CodesChooseTheRegisteredMessage)
{
    EXPECT_EQ(Cy_Window::GetControlMessage(), RegisterWindowMessageW(u"WM_Quintavela_CONTROL_MESSAGE"));
    EXPECT_EQ(Cy_Window::GetControlMessageEx(), RegisterWindowMessageW(u"WM_Quintavela_CONTROL_MESSAGE_EX"));
    const struct {
        UINT code;
        bool ex;
        bool alwaysEx;
    } rows[] = {{2848, true, false}, {2850, true, false}, {2852, true, false}, {2847, false, false},
                {2860, false, false}, {2860, true, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        const int answer = row.alwaysEx ? m_window->PostWindowMessageEx(row.code, 0, nullptr, nullptr)
                                        : m_window->PostWindowMessage(row.code, 0, nullptr, nullptr);
        EXPECT_EQ(answer, 0);
        EXPECT_EQ(PendingMessage(), row.ex ? Cy_Window::GetControlMessageEx() : Cy_Window::GetControlMessage());
        Pump();
        EXPECT_EQ(m_events.back(), "dispatch " + std::to_string(row.code));
    }
}

TEST_F(Cy_WindowControlTest, CallbackRunsOnceAfterDispatch)
{
    ASSERT_EQ(m_window->PostWindowMessage(2860, 42, nullptr, &RecordCallback), 0);
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"dispatch 2860", "callback"}));
    EXPECT_EQ(g_callbackParameter, 42);
    Pump();
    EXPECT_EQ(m_events.size(), 2u);

    // A send on the window's own thread is a call: done when it returns.
    Cy_Variant result;
    m_object->onMessage = [](CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) {
        *static_cast<CY_WINMSG_CONTROL_ARG*>(record)->resultValue = Cy_Variant(int32_t(7));
        handled = 1;
    };
    EXPECT_EQ(m_window->SendWindowMessage(2860, 1, nullptr, &result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 7);
}

TEST_F(Cy_WindowControlTest, SendFromWorkerWaitsForDispatchAndGetsItsResult)
{
    std::atomic<bool> returned{false};
    std::atomic<bool> dispatched{false};
    bool returnedBeforeDispatch = true;
    m_object->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled) {
        auto* control = static_cast<CY_WINMSG_CONTROL_ARG*>(record);
        returnedBeforeDispatch = returned.load();
        EXPECT_EQ(control->parameter, 5);
        *control->resultValue = Cy_Variant(int32_t(42));
        handled = 1;
        dispatched = true;
    };
    Cy_Variant result;
    int answer = -2;
    std::thread worker([&] {
        answer = m_window->SendWindowMessage(2860, 5, nullptr, &result);
        returned = true;
    });
    MSG msg{};
    while (!dispatched && GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    worker.join();
    EXPECT_FALSE(returnedBeforeDispatch);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(result.GetInt32Raw(), 42);
}

// A record the sender keeps in its own storage goes through a send like
// any other, but neither the window after dispatch nor a refused send lets
// it go: the thread's next block of its size is never the record.
TEST_F(Cy_WindowControlTest, ARecordInTheSendersStorageIsNeverFreed)
{
    const struct {
        const char* what;
        HWND hwnd;
        int answer;
    } rows[] = {{"dispatched", m_window->GetWindowHandle(), 0}, {"refused", nullptr, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CY_WINDOW_CONTROL_RECORD record = Cy_Window::SenderRecord(nullptr, 2860, 3, nullptr, nullptr);
        EXPECT_EQ(Cy_Window::SendControlRecord(row.hwnd, Cy_Window::GetControlMessage(), &record), row.answer);
        void* next = Cy_CachedStorage::Allocate(sizeof(CY_WINDOW_CONTROL_RECORD));
        EXPECT_NE(next, static_cast<void*>(&record));
        Cy_CachedStorage::Free(next, sizeof(CY_WINDOW_CONTROL_RECORD));
    }
    EXPECT_EQ(m_events, (std::vector<std::string>{"dispatch 2860"}));
}

// The transaction callback of a pending record runs without the record
// being dispatched; a pending "_EX" record of another code stays queued
// (and the call returns).
TEST_F(Cy_WindowControlTest, ClearingTheQueueCompletesTransactionCallbacks)
{
    ASSERT_EQ(m_window->PostWindowMessageEx(2860, 1, nullptr, nullptr), 0);
    ASSERT_EQ(m_window->PostWindowMessage(2852, 9, nullptr, &RecordCallback), 0);
    ASSERT_EQ(m_window->PostWindowMessage(2861, 2, nullptr, nullptr), 0);
    m_window->ClearWindowQueueMessageEx(nullptr);
    EXPECT_EQ(m_events, (std::vector<std::string>{"callback"}));
    EXPECT_EQ(g_callbackParameter, 9);
    // Both others are still delivered (the "_EX" one behind the plain one
    // it was taken out and put back past).
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"callback", "dispatch 2861", "dispatch 2860"}));
}

// An object going away takes back the sends other threads made to it: the
// sender's call answers -1 and nothing is dispatched, while a send naming
// another object and a posted record stay queued and are delivered.
TEST_F(Cy_WindowControlTest, CancellingSentRecordsOfAnObjectReleasesItsSenders)
{
    Cy_ObjectPtr mine(new Cy_Object);
    Cy_ObjectPtr other(new Cy_Object);
    Cy_Variant argument;
    argument.SetObject(mine.Get(), 0);
    int answer = -2;
    std::thread worker([&] { answer = m_window->SendWindowMessage(2861, 1, &argument, nullptr); });
    HWND hwnd = m_window->GetWindowHandle();
    const UINT control = Cy_Window::GetControlMessage();
    MSG msg{};
    while (!PeekMessageW(&msg, hwnd, control, control, PM_NOREMOVE))
        std::this_thread::yield();
    EXPECT_EQ(m_window->CancelSentRecords(other.Get()), 0);
    ASSERT_EQ(m_window->PostWindowMessage(2860, 0, nullptr, &RecordCallback), 0);
    EXPECT_EQ(m_window->CancelSentRecords(mine.Get()), 1);
    worker.join();
    EXPECT_EQ(answer, -1);
    Pump();
    EXPECT_EQ(m_events, (std::vector<std::string>{"dispatch 2860", "callback"}));
}

// A window that dies with records queued completes them: the worker's send
// returns, the posted callback runs, nothing is dispatched.
TEST_F(Cy_WindowControlTest, DyingWindowCompletesQueuedRecords)
{
    std::atomic<bool> returned{false};
    int answer = -2;
    std::thread worker([&] {
        answer = m_window->SendWindowMessage(2861, 0, nullptr, nullptr);
        returned = true;
    });
    HWND hwnd = m_window->GetWindowHandle();
    const UINT control = Cy_Window::GetControlMessage();
    MSG msg{};
    while (!PeekMessageW(&msg, hwnd, control, control, PM_NOREMOVE))
        std::this_thread::yield();
    EXPECT_EQ(m_window->PostWindowMessage(2860, 3, nullptr, &RecordCallback), 0);
    m_window->Destroy();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(answer, 0);
    // The window's own notices (inactivation, destruction) aside, nothing
    // was dispatched.
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "callback"), 1);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "dispatch 2860"), 0);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "dispatch 2861"), 0);
    EXPECT_EQ(g_callbackParameter, 3);

    // A send to a window that is gone fails at once.
    EXPECT_EQ(m_window->SendWindowMessage(2861, 0, nullptr, nullptr), -1);
    EXPECT_EQ(m_window->PostWindowMessage(2861, 0, nullptr, nullptr), -1);
}

// Once the dying window has completed its queue it takes no more records:
// one posted while it is being destroyed is refused, so the poster keeps,
// and lets go of, what the record would have carried.
TEST_F(Cy_WindowControlTest, ADyingWindowRefusesRecordsPostedAfterItsQueueWasCompleted)
{
    Cy_ObjectPtrT<Cy_Object> carried(new Cy_Object());
    const int32_t before = carried->GetRefCount();
    int answer = -2;
    m_object->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code != CYWM_DESTROY || answer != -2)
            return;
        Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
        args[0].SetObject(carried.Get(), 0);
        std::thread poster(
            [&] { answer = m_window->PostWindowMessage(2860, 1, args, &Cy_Canvas::ClearPostMessageArgs); });
        poster.join();
        if (answer != 0)
            Cy_Canvas::ClearPostMessageArgs(1, args);
    };
    m_window->Destroy();
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(carried->GetRefCount(), before);
}

TEST_F(Cy_WindowControlTest, TextMessagesKeepTheirTextUntilHandled)
{
    std::u16string seen;
    std::atomic<int> texts{0};
    m_object->onMessage = [&](CY_WINDOW_MESSAGE_ARGUMENT* record, int&) {
        if (record->code == CYWM_SETTEXT) {
            seen = reinterpret_cast<const char16_t*>(record->lParam);
            ++texts;
        }
    };
    HWND hwnd = m_window->GetWindowHandle();
    EXPECT_TRUE(Cy_Window::PostMessageX(hwnd, WM_SETTEXT, 0, "h\xC3\xA9llo"));
    Pump();
    EXPECT_EQ(seen, u"h\u00e9llo");

    std::thread worker([&] {
        Cy_Window::SendMessageX(hwnd, WM_SETTEXT, 0, "abc");
        PostMessageW(hwnd, WM_NULL, 0, 0);  // wakes the loop below
    });
    MSG msg{};
    while (texts < 2 && GetMessageW(&msg, nullptr, 0, 0) > 0)
        DispatchMessageW(&msg);
    worker.join();
    EXPECT_EQ(seen, u"abc");
    m_window->SetText(Cy_XString("x"));
    EXPECT_EQ(seen, u"x");
}

// A canvas freed while a record for it waits in the queue: the record
// arrives aimed at no canvas, and its callback still runs.
TEST_F(Cy_WindowControlTest, RecordForAFreedCanvasReachesNoCanvas)
{
    Cy_Canvas* canvas = new Cy_ContainerCanvas();
    canvas->AddRef();
    Cy_ObjectPtrT<LogComponent> component(Component("gone"));
    canvas->Create(component, m_window->GetAttachedCanvas(), nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    HWND hwnd = m_window->GetWindowHandle();
    ASSERT_EQ(Cy_Window::PostControlRecord(hwnd, Cy_Window::GetControlMessage(),
                                           Cy_Window::CreateControlRecord(canvas, 2860, 4, nullptr, nullptr,
                                                                          &RecordCallback)),
              0);
    ASSERT_EQ(Cy_Window::PostControlRecord(hwnd, Cy_Window::GetControlMessageEx(),
                                           Cy_Window::CreateControlRecord(canvas, 2861, 5, nullptr, nullptr,
                                                                          nullptr)),
              0);
    m_window->ClearWindowQueueMessageEx(nullptr);  // takes the "_EX" one out and back in
    canvas->Destroy();
    canvas->AttachObject(nullptr);
    canvas->Release();
    m_log.clear();
    Pump();
    EXPECT_TRUE(CodesOf("gone").empty());
    EXPECT_EQ(g_callbackParameter, 4);
    EXPECT_EQ(std::count(m_events.begin(), m_events.end(), "callback"), 1);
}

// A record sent on the window's own thread goes straight to the window
// procedure and is freed after dispatch; no note of it stays for the walk
// that takes a going canvas out of queued records (under the address
// sanitizer a stale note would be written through after its free), while
// a posted one is still noted and taken out of its canvas.
TEST_F(Cy_WindowControlTest, ARecordSentOnTheWindowsThreadReachesItsCanvasAndLeavesNoNote)
{
    Cy_Canvas* canvas = new Cy_ContainerCanvas();
    canvas->AddRef();
    Cy_ObjectPtrT<LogComponent> component(Component("target"));
    canvas->Create(component, m_window->GetAttachedCanvas(), nullptr, Cy_Rect(0, 0, 10, 10), 0, 0);
    m_log.clear();
    for (uint32_t code : {2860u, 2861u}) {
        Cy_Variant result;
        EXPECT_EQ(Cy_Canvas::SendWindowMessage(canvas, code, 4, nullptr, &result), 0);
    }
    EXPECT_EQ(CodesOf("target"), (std::vector<uint32_t>{2860, 2861}));
    ASSERT_EQ(Cy_Window::PostControlRecord(m_window->GetWindowHandle(), Cy_Window::GetControlMessage(),
                                           Cy_Window::CreateControlRecord(canvas, 2860, 4, nullptr, nullptr,
                                                                          nullptr)),
              0);
    canvas->Destroy();
    canvas->AttachObject(nullptr);
    canvas->Release();
    m_log.clear();
    Pump();
    EXPECT_TRUE(CodesOf("target").empty());
}

// A record sent to no window, a destroyed one or the desktop is refused at
// once and freed, and the caller's last error stays as it was.
TEST_F(Cy_WindowControlTest, ARecordSentToNoLiveWindowIsRefusedAndLeavesTheLastError)
{
    Cy_Window* gone = MakeWindow("gone", 0, 0, 20, 20);
    const HWND goneHandle = gone->GetWindowHandle();
    gone->Destroy();
    Pump();
    m_events.clear();
    const struct {
        const char* what;
        HWND hwnd;
    } rows[] = {{"no window", nullptr}, {"a destroyed window", goneHandle}, {"the desktop", GetDesktopWindow()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        plat::SetLastError(1234);
        EXPECT_EQ(Cy_Window::SendControlRecord(row.hwnd, Cy_Window::GetControlMessage(),
                                               Cy_Window::CreateControlRecord(nullptr, 2860, 4, nullptr, nullptr,
                                                                              nullptr)),
                  -1);
        EXPECT_EQ(plat::GetLastError(), 1234u);
    }
    EXPECT_TRUE(m_events.empty());
}
