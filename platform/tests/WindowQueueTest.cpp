// Message queues: retrieval order, WM_QUIT, registered messages, sends
// across threads (also to a window that dies first), timers on the virtual
// clock, and what a thread that would block gets.
#include "WindowTestSupport.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

using namespace wintest;

namespace {

class WindowQueue : public WindowTest {};

// Waits (without a fixed sleep) until the calling thread has a send queued.
void WaitForIncomingSend()
{
    while ((GetQueueStatus(QS_SENDMESSAGE) & QS_SENDMESSAGE) == 0) {
        std::this_thread::yield();
    }
}

TEST_F(WindowQueue, MessagesComeInWindowsOrder)
{
    HWND h = Top(0, 0, 50, 50);
    SetFocus(h);
    Pump();
    Log().Take();

    ASSERT_NE(SetTimer(h, 7, 10, nullptr), 0u);
    plat::headless::AdvanceClock(100);  // ten periods: still one WM_TIMER
    InvalidateRect(h, nullptr, FALSE);
    plat::headless::KeyDown(VK_F5);
    PostMessageW(h, WM_USER + 1, 0, 0);
    PostMessageW(h, WM_USER + 2, 0, 0);

    LRESULT sendResult = 0;
    std::thread sender([&] { sendResult = SendMessageW(h, WM_USER + 9, 0, 0); });
    WaitForIncomingSend();

    std::vector<UINT> order;
    MSG m{};
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        order.push_back(m.message);
        DispatchMessageW(&m);
    }
    sender.join();
    // The send is handled inside the first retrieval and never returned.
    EXPECT_EQ(order, (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_KEYDOWN, WM_PAINT, WM_TIMER}));
    EXPECT_EQ(Log().Numbers({WM_USER + 9, WM_USER + 1}), (std::vector<UINT>{WM_USER + 9, WM_USER + 1}));

    // The timer was re-armed a full period after its message.
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE));
    plat::headless::AdvanceClock(10);
    EXPECT_TRUE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(m.wParam, 7u);
}

TEST_F(WindowQueue, QuitComesAfterPostedMessages)
{
    PostQuitMessage(3);
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    MSG m{};
    EXPECT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(GetMessageW(&m, nullptr, 0, 0), FALSE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);

    // A posted WM_QUIT (as a modal loop passes it on) ends an outer loop too.
    PostMessageW(nullptr, WM_QUIT, 0, 0);
    EXPECT_EQ(GetMessageW(&m, nullptr, 0, 0), FALSE);
}

TEST_F(WindowQueue, RegisteredMessagesStartAt0xC000)
{
    const UINT a = RegisterWindowMessageW(u"LayerTest_CONTROL_MESSAGE");
    const UINT b = RegisterWindowMessageW(u"LayerTest_CONTROL_MESSAGE_EX");
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_NE(a, b);
    EXPECT_EQ(RegisterWindowMessageW(u"layertest_control_message"), a);
    EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
    EXPECT_EQ(RegisterWindowMessageW(nullptr), 0u);
}

TEST_F(WindowQueue, CrossThreadSendIsServedInTheReceiversLoop)
{
    HWND h = Top(0, 0, 10, 10);
    std::atomic<bool> inSend{false};
    std::atomic<DWORD> handlerThread{0};
    CurrentHandler() = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT& result) {
        if (m != WM_USER) {
            return false;
        }
        handlerThread = GetCurrentThreadId();
        inSend = InSendMessage() != FALSE;
        result = static_cast<LRESULT>(w * 2);
        return true;
    };
    LRESULT answer = 0;
    std::thread sender([&] { answer = SendMessageW(h, WM_USER, 21, 0); });
    WaitForIncomingSend();
    EXPECT_EQ(answer, 0);  // still waiting for the receiver
    MSG m{};
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
    sender.join();
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(handlerThread.load(), GetCurrentThreadId());
    EXPECT_TRUE(inSend);

    // On the window's own thread a send is a plain call.
    inSend = true;
    EXPECT_EQ(SendMessageW(h, WM_USER, 5, 0), 10);
    EXPECT_FALSE(inSend);
}

// A send the receiver makes to its own window while it handles one from
// another thread is a plain call; once it returns, the outer send is the
// one being handled again, and its reply still reaches the sender.
TEST_F(WindowQueue, AnInnerSendLeavesTheOuterSendBeingHandled)
{
    HWND h = Top(0, 0, 10, 10);
    bool innerInSend = true, outerInSendAfter = false, replied = false;
    CurrentHandler() = [&](HWND hwnd, UINT m, WPARAM, LPARAM, LRESULT& result) {
        if (m == WM_USER + 1) {
            innerInSend = InSendMessage() != FALSE;
            result = 1;
            return true;
        }
        if (m != WM_USER) {
            return false;
        }
        (void)SendMessageW(hwnd, WM_USER + 1, 0, 0);
        outerInSendAfter = InSendMessage() != FALSE;
        replied = ReplyMessage(7) != FALSE;
        result = 8;  // too late: the sender has its answer
        return true;
    };
    LRESULT answer = 0;
    std::thread sender([&] { answer = SendMessageW(h, WM_USER, 0, 0); });
    WaitForIncomingSend();
    MSG m{};
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
    sender.join();
    EXPECT_FALSE(innerInSend);
    EXPECT_TRUE(outerInSendAfter);
    EXPECT_TRUE(replied);
    EXPECT_EQ(answer, 7);
    EXPECT_FALSE(InSendMessage());
}

TEST_F(WindowQueue, SendToAWindowThatDiesFirstCompletesWithZero)
{
    HWND h = Top(0, 0, 10, 10);
    CurrentHandler() = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& result) {
        result = 99;
        return m == WM_USER;
    };
    LRESULT answer = -1;
    std::thread sender([&] { answer = SendMessageW(h, WM_USER, 0, 0); });
    WaitForIncomingSend();
    ASSERT_TRUE(DestroyWindow(h));
    sender.join();
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(Log().Take({WM_USER}).empty());
}

TEST_F(WindowQueue, SendToAThreadThatEndsCompletesWithZero)
{
    std::atomic<HWND> h{nullptr};
    std::atomic<bool> release{false};
    std::thread owner([&] {
        h = Top(0, 0, 10, 10);
        while ((GetQueueStatus(QS_SENDMESSAGE) & QS_SENDMESSAGE) == 0) {
            std::this_thread::yield();
        }
        release = true;
        // Ends without pumping: its window dies with it.
    });
    while (h.load() == nullptr) {
        std::this_thread::yield();
    }
    const LRESULT answer = SendMessageW(h, WM_USER, 0, 0);
    owner.join();
    EXPECT_TRUE(release);
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(WindowQueue, ThreadsSendingToEachOtherServeEachOther)
{
    HWND mine = Top(0, 0, 10, 10);
    std::atomic<HWND> theirs{nullptr};
    CurrentHandler() = [&](HWND h, UINT m, WPARAM w, LPARAM, LRESULT& result) {
        if (m == WM_USER && h == theirs.load()) {
            // Handled on the worker, which asks back while the main thread
            // still waits for this answer.
            result = SendMessageW(mine, WM_USER + 1, w, 0) + 1;
            PostQuitMessage(0);
            return true;
        }
        if (m == WM_USER + 1 && h == mine) {
            result = static_cast<LRESULT>(w * 10);
            return true;
        }
        return false;
    };
    std::thread worker([&] {
        theirs = Top(0, 0, 10, 10, WS_POPUP);
        MSG m{};
        while (GetMessageW(&m, nullptr, 0, 0) > 0) {
            DispatchMessageW(&m);
        }
        DestroyWindow(theirs);
    });
    while (theirs.load() == nullptr) {
        std::this_thread::yield();
    }
    EXPECT_EQ(SendMessageW(theirs, WM_USER, 4, 0), 41);
    worker.join();
}

TEST_F(WindowQueue, TimersRunOnTheVirtualClock)
{
    HWND h = Top(0, 0, 10, 10);
    Pump();
    const uint64_t start = plat::headless::Now();
    SetTimer(h, 1, 100, nullptr);
    SetTimer(h, 2, 250, nullptr);
    MSG m{};
    plat::headless::AdvanceClock(99);
    EXPECT_FALSE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));

    // A thread with nothing else to do skips the clock to its next timer.
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_EQ(plat::headless::Now(), start + 100);
    EXPECT_EQ(m.time, static_cast<DWORD>(start + 100));
    EXPECT_EQ(GetTickCount(), static_cast<DWORD>(start + 100));

    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_EQ(plat::headless::Now(), start + 200);
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.wParam, 2u);
    EXPECT_EQ(plat::headless::Now(), start + 250);

    // Setting a timer again re-arms it; a killed one never fires.
    SetTimer(h, 1, 1000, nullptr);
    EXPECT_TRUE(KillTimer(h, 2));
    EXPECT_FALSE(KillTimer(h, 2));
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_EQ(plat::headless::Now(), start + 1250);
}

// A due timer the retrieval's filter leaves out neither ends the wait nor
// hides the next timer of a window the filter takes.
TEST_F(WindowQueue, AFilteredDueTimerLeavesTheWaitToTheNextOne)
{
    HWND other = Top(0, 0, 10, 10);
    HWND wanted = Top(20, 0, 10, 10);
    Pump();
    const uint64_t start = plat::headless::Now();
    SetTimer(other, 1, 10, nullptr);
    SetTimer(wanted, 2, 50, nullptr);
    plat::headless::AdvanceClock(20);
    MSG m{};
    ASSERT_EQ(GetMessageW(&m, wanted, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(m.wParam, 2u);
    EXPECT_EQ(plat::headless::Now(), start + 50);
    // The filtered one is still there for an unfiltered look.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(m.hwnd, other);
    KillTimer(other, 1);
    KillTimer(wanted, 2);
}

UINT_PTR g_procTimer = 0;
void CALLBACK_TimerProc(HWND, UINT message, UINT_PTR id, DWORD)
{
    if (message == WM_TIMER) {
        g_procTimer = id;
    }
}

TEST_F(WindowQueue, ThreadTimerWithProcedureRunsOnDispatch)
{
    const UINT_PTR id = SetTimer(nullptr, 0, 50, CALLBACK_TimerProc);
    ASSERT_NE(id, 0u);
    g_procTimer = 0;
    MSG m{};
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.hwnd, nullptr);
    DispatchMessageW(&m);
    EXPECT_EQ(g_procTimer, id);
    EXPECT_TRUE(KillTimer(nullptr, id));
}

const char* g_failure = nullptr;

TEST_F(WindowQueue, ABlockedThreadTakesScriptedStepsElseFails)
{
    HWND h = Top(0, 0, 10, 10);
    Pump();
    plat::headless::ScriptWhenBlocked([h] { PostMessageW(h, WM_USER + 3, 0, 0); });
    MSG m{};
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 3));

    g_failure = nullptr;
    plat::headless::SetBlockGrace(0);
    plat::headless::SetFailureHook([](const char* what) { g_failure = what; });
    EXPECT_EQ(GetMessageW(&m, nullptr, 0, 0), -1);
    ASSERT_NE(g_failure, nullptr);
    EXPECT_NE(std::string(g_failure).find("block"), std::string::npos);
    EXPECT_FALSE(WaitMessage());
}

TEST_F(WindowQueue, ABlockedThreadWakesForAnotherThreadsPost)
{
    HWND h = Top(0, 0, 10, 10);
    Pump();
    plat::headless::SetBlockGrace(60'000);
    std::thread poster([h] { PostMessageW(h, WM_USER + 4, 0, 0); });
    MSG m{};
    ASSERT_EQ(GetMessageW(&m, nullptr, 0, 0), TRUE);
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 4));
    poster.join();
}

TEST_F(WindowQueue, AFullQueueRefusesPostsUntilItIsTaken)
{
    // A window's posts and its thread's own posts share one queue.
    HWND h = Top(0, 0, 10, 10);
    Pump();
    const DWORD self = GetCurrentThreadId();
    for (size_t i = 0; i < plat::kThreadQueueLimit; ++i) {
        ASSERT_TRUE(i % 2 == 0 ? PostMessageW(h, WM_USER + 1, i, 0) : PostThreadMessageW(self, WM_USER + 1, i, 0))
            << i;
    }
    plat::SetLastError(0);
    EXPECT_FALSE(PostMessageW(h, WM_USER + 2, 0, 0));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_QUOTA);
    plat::SetLastError(0);
    EXPECT_FALSE(PostThreadMessageW(self, WM_USER + 2, 0, 0));
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_QUOTA);

    // Taking one message makes room for one post.
    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_USER + 1, WM_USER + 1, PM_REMOVE));
    EXPECT_EQ(m.wParam, 0u);
    EXPECT_TRUE(PostMessageW(h, WM_USER + 3, 0, 0));
    EXPECT_FALSE(PostMessageW(h, WM_USER + 3, 1, 0));

    // Nothing accepted was lost, and the order held.
    const std::vector<MSG> taken = Pump();
    ASSERT_EQ(taken.size(), plat::kThreadQueueLimit);
    for (size_t i = 0; i + 1 < taken.size(); ++i) {
        ASSERT_EQ(taken[i].wParam, i + 1);
    }
    EXPECT_EQ(taken.back().message, static_cast<UINT>(WM_USER + 3));
    EXPECT_TRUE(PostMessageW(h, WM_USER + 4, 0, 0));
}

// A bounded send: at once on the window's own thread, answered when the
// receiver takes it in time, withdrawn (never run) when it does not.
TEST_F(WindowQueue, SendWithTimeOutIsWithdrawnWhenTheReceiverIsBusy)
{
    HWND h = Top(0, 0, 10, 10);
    int handled = 0;
    CurrentHandler() = [&](HWND, UINT m, WPARAM w, LPARAM, LRESULT& result) {
        if (m != WM_USER)
            return false;
        ++handled;
        result = static_cast<LRESULT>(w + 1);
        return true;
    };
    DWORD_PTR result = 0;
    EXPECT_EQ(SendMessageTimeoutW(h, WM_USER, 4, 0, SMTO_BLOCK, 0, &result), 1);
    EXPECT_EQ(result, 5u);

    // Taken in time.
    LRESULT answered = -1;
    std::thread taker([&] { answered = SendMessageTimeoutW(h, WM_USER, 8, 0, SMTO_BLOCK, 60000, &result); });
    WaitForIncomingSend();
    MSG m{};
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
    taker.join();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(result, 9u);
    EXPECT_EQ(handled, 2);

    // This thread does not look at its queue: the send lapses.
    uint32_t error = 0;
    uint64_t waited = 0;
    std::thread lapser([&] {
        const auto start = std::chrono::steady_clock::now();
        answered = SendMessageTimeoutW(h, WM_USER, 1, 0, SMTO_BLOCK, 50, &result);
        waited = uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
        error = plat::GetLastError();
    });
    lapser.join();
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(error, plat::ERROR_TIMEOUT);
    EXPECT_GE(waited, 50u);
    PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(handled, 2);

    ASSERT_TRUE(DestroyWindow(h));
    EXPECT_EQ(SendMessageTimeoutW(h, WM_USER, 0, 0, SMTO_BLOCK, 50, &result), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_WINDOW_HANDLE);
}

}  // namespace
