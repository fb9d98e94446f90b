// Per-thread message queues: sending and posting, retrieval in Windows'
// order, dispatch, the default window procedure and registered messages.
//
// A thread's messages come out in this order:
// 1. messages other threads sent to its windows (handled inside the
//    retrieving call, never returned);
// 2. posted messages, first in first out;
// 3. WM_QUIT, once the posted messages are gone;
// 4. input (mouse and keyboard), turned into messages as it is taken;
// 5. WM_PAINT for a visible window whose update region is not empty;
// 6. WM_TIMER (and WM_MOUSEHOVER) for timers that have fallen due, one per
//    timer however many periods have passed.
#include "window/WindowHook_p.h"
#include "platform/window/WinGdi.h"
#include "window/WindowState_p.h"

#include "platform/error/LastError.h"
#include "platform/thread/Thread.h"

#include <chrono>
#include <cstring>

namespace plat::win {

namespace {

// The sends this thread is handling: a frame on the stack of each call that
// runs a procedure for a send, innermost on top, one without a message for
// a send from the thread itself. Every send takes a frame, so the top is a
// plain pointer with nothing to construct or destroy per thread.
struct Handling;
constinit thread_local Handling* t_handling = nullptr;

struct Handling {
    // The message outlives the frame: the caller holds its reference.
    explicit Handling(SentMessage* message) : sent(message), below(t_handling) { t_handling = this; }
    ~Handling() { t_handling = below; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

    SentMessage* sent;
    Handling* below;
};

void Complete(SentMessage& sent, LRESULT result)
{
    if (!sent.done) {
        sent.result = result;
        sent.done = true;
        S().changed.notify_all();
    }
}

// Runs a send from another thread on this one (no lock held).
void Serve(const std::shared_ptr<SentMessage>& sent)
{
    WNDPROC proc = nullptr;
    {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = Find(sent->hwnd);
        if (w == nullptr) {
            Complete(*sent, 0);
            return;
        }
        proc = w->proc;
    }
    LRESULT result;
    {
        const Handling handling(sent.get());
        CallWndProcHooks(sent->hwnd, sent->message, sent->wParam, sent->lParam, false);
        result = CallProc(proc, sent->hwnd, sent->message, sent->wParam, sent->lParam);
    }
    std::lock_guard<std::mutex> held(S().lock);
    sent->handled = true;
    Complete(*sent, result);
}

// Serves the first pending incoming send (there is one).
[[gnu::noinline]] void ServeFirst(std::unique_lock<std::mutex>& held, ThreadQueue& q)
{
    auto sent = q.sends.front();
    q.sends.pop_front();
    held.unlock();
    Serve(sent);
    held.lock();
}

// Serves one pending incoming send; false when there is none. Every look
// at the queue asks this, and most find none: that answer takes no call.
inline bool ServeOne(std::unique_lock<std::mutex>& held, ThreadQueue& q)
{
    if (q.sends.empty()) {
        return false;
    }
    ServeFirst(held, q);
    return true;
}

bool Matches(const MSG& m, HWND filter, UINT minMsg, UINT maxMsg)
{
    if (filter == reinterpret_cast<HWND>(-1)) {
        if (m.hwnd != nullptr) {
            return false;
        }
    } else if (filter != nullptr && m.hwnd != filter) {
        return false;
    }
    return (minMsg == 0 && maxMsg == 0) || (m.message >= minMsg && m.message <= maxMsg);
}

DWORD PackedPos(POINT p)
{
    return MAKELONG(static_cast<uint32_t>(p.x), static_cast<uint32_t>(p.y));
}

MSG MakeMsg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{hwnd, message, wParam, lParam, static_cast<DWORD>(NowMs()), S().cursor};
}

void NoteRetrieved(ThreadQueue& q, const MSG& m)
{
    q.lastMessageTime = m.time;
    q.lastMessagePos = PackedPos(m.pt);
    // A lone Alt's key-up counts for its own message only (ThreadQueue).
    q.altReleasedAlone = q.altReleasing;
    q.altReleasing = false;
}

// Input seen without taking it (PM_NOREMOVE): the message it would become,
// without the hit-test and activation steps.
MSG PreviewInput(const InputEvent& ev)
{
    MSG m{ev.hwnd, ev.message, ev.wParam, ev.lParam, ev.time, ev.pt};
    if (ev.kind == InputEvent::Mouse && ev.message != WM_MOUSEWHEEL) {
        if (Window* w = Find(ev.hwnd)) {
            const POINT o = ClientOrigin(w);
            m.lParam = MAKELPARAM(static_cast<uint32_t>(ev.pt.x - o.x), static_cast<uint32_t>(ev.pt.y - o.y));
        }
    }
    return m;
}

// Waits, with the lock let go, until the back end has events for the queue's
// thread or its next timer falls due. The timers already due when they were
// last offered were filtered out and do not count; one that fell due since
// (the clock moves on while the retrieval looks at the queue) ends the wait
// at once, rather than leaving it with no time limit. False (last error
// ERROR_TIMEOUT) when the back end gave up without progress.
bool WaitForQueue(std::unique_lock<std::mutex>& held, const ThreadQueue& q)
{
    const uint64_t due = NextDue(q.id, q.timersCheckedAt);
    const uint64_t now = NowMs();
    const uint32_t timeout = due == UINT64_MAX          ? INFINITE_WAIT
                             : due <= now               ? 0
                             : due - now >= INFINITE_WAIT ? INFINITE_WAIT - 1
                                                          : static_cast<uint32_t>(due - now);
    const DWORD id = q.id;
    held.unlock();
    const bool progressed = CurrentWindowBackend().WaitForEvents(id, timeout);
    held.lock();
    if (!progressed) {
        SetLastError(ERROR_TIMEOUT);
        return false;
    }
    return true;
}

enum class Got { Message, Quit, Nothing, Failed };

Got Retrieve(MSG* out, HWND filter, UINT minMsg, UINT maxMsg, UINT remove, bool wait)
{
    State& s = S();
    std::unique_lock<std::mutex> held(s.lock);
    if (filter != nullptr && filter != reinterpret_cast<HWND>(-1) && FindOrFail(filter) == nullptr) {
        return Got::Failed;
    }
    const bool take = (remove & PM_REMOVE) != 0;
    if (take) {
        // The message retrieved last is gone, and a lone Alt's key-up with it.
        Current().altReleasedAlone = false;
    }
    bool polled = false;
    for (;;) {
        ThreadQueue& q = Current();
        if (ServeOne(held, q)) {
            continue;
        }
        for (size_t i = 0; i < q.posted.size(); ++i) {
            const MSG& posted = q.posted[i];
            if (posted.message == WM_QUIT || Matches(posted, filter, minMsg, maxMsg)) {
                *out = posted;
                if (take) {
                    q.posted.erase_at(i);
                }
                NoteRetrieved(q, *out);
                return out->message == WM_QUIT ? Got::Quit : Got::Message;
            }
        }
        if (q.quitPending) {
            *out = MakeMsg(nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0);
            if (take) {
                q.quitPending = false;
            }
            NoteRetrieved(q, *out);
            return Got::Quit;
        }
        bool cooked = false;
        for (size_t i = 0; i < q.input.size(); ++i) {
            const MSG preview = PreviewInput(q.input[i]);
            // A filter names the message the input becomes; a press may
            // turn into a double click (two numbers further on).
            const bool mayBeDouble = preview.message == WM_LBUTTONDOWN || preview.message == WM_RBUTTONDOWN ||
                                     preview.message == WM_MBUTTONDOWN || preview.message == WM_XBUTTONDOWN;
            if (!Matches(preview, filter, minMsg, maxMsg) &&
                !(mayBeDouble && Matches(MSG{preview.hwnd, preview.message + 2, 0, 0, 0, {}}, filter, minMsg, maxMsg))) {
                continue;
            }
            if (!take) {
                *out = preview;
                return Got::Message;
            }
            const InputEvent ev = q.input[i];
            q.input.erase_at(i);
            held.unlock();
            MSG m{};
            const bool produced = CookInput(ev, &m);
            held.lock();
            if (produced) {
                ThreadQueue& again = Current();
                NoteRetrieved(again, m);
                *out = m;
                return Got::Message;
            }
            Current().altReleasing = false;
            cooked = true;
            break;
        }
        if (cooked) {
            continue;
        }
        if ((minMsg == 0 && maxMsg == 0) || (WM_PAINT >= minMsg && WM_PAINT <= maxMsg)) {
            if (HWND h = FindPaintWindow(q, filter)) {
                *out = MakeMsg(h, WM_PAINT, 0, 0);
                NoteRetrieved(q, *out);
                return Got::Message;
            }
        }
        if (TakeTimerMessage(q, filter, minMsg, maxMsg, take, out)) {
            NoteRetrieved(q, *out);
            return Got::Message;
        }
        if (!wait) {
            // Once per peek: what the display sent meanwhile may fill the
            // queue, and what the thread asked of it is sent on its way.
            if (polled) {
                return Got::Nothing;
            }
            polled = true;
            const DWORD id = q.id;
            held.unlock();
            const bool served = CurrentWindowBackend().PollEvents(id);
            held.lock();
            if (!served) {
                return Got::Nothing;
            }
            continue;
        }
        if (!WaitForQueue(held, q)) {
            return Got::Failed;
        }
    }
}

}  // namespace

void Wake(ThreadQueue& q)
{
    // A thread is not waiting while it queues for itself, and looks at its
    // queue again before it next waits (a wait's own steps and callbacks
    // end the wait): waking it would only make that wait return at once.
    if (&q == CurrentIfMade()) {
        return;
    }
    S().changed.notify_all();
    CurrentWindowBackend().WakeThread(q.id);
}

bool PostToThread(ThreadQueue& q, const MSG& msg)
{
    if (!q.alive) {
        return false;
    }
    if (q.posted.size() >= plat::kThreadQueueLimit) {
        SetLastError(plat::ERROR_NOT_ENOUGH_QUOTA);
        return false;
    }
    q.posted.push_back(msg);
    Wake(q);
    return true;
}

void ForgetWindow(HWND hwnd)
{
    State& s = S();
    for (auto& [id, q] : s.threads) {
        for (auto it = q->sends.begin(); it != q->sends.end();) {
            if ((*it)->hwnd == hwnd) {
                // The sender gets 0, as from a window that died while it
                // waited.
                Complete(**it, 0);
                it = q->sends.erase(it);
            } else {
                ++it;
            }
        }
        q->posted.erase_if([&](const MSG& m) { return m.hwnd == hwnd; });
        q->input.erase_if([&](const InputEvent& e) { return e.hwnd == hwnd; });
        if (q->focus == hwnd) {
            q->focus = nullptr;
        }
        if (q->active == hwnd) {
            q->active = nullptr;
        }
    }
    std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == hwnd; });
    if (s.capture == hwnd) {
        s.capture = nullptr;
    }
    if (s.foreground == hwnd) {
        s.foreground = nullptr;
    }
    if (s.mouseWindow == hwnd) {
        s.mouseWindow = nullptr;
    }
    if (s.tracking.hwnd == hwnd) {
        s.tracking = MouseTracking{};
    }
    if (s.lastClick.hwnd == hwnd) {
        s.lastClick = ClickMemory{};
    }
    s.changed.notify_all();
}

HWND FindPaintWindow(const ThreadQueue& q, HWND filter)
{
    for (auto& slot : S().slots) {
        Window* w = slot.get();
        if (w == nullptr || w->threadId != q.id || w->destroying || (filter != nullptr && filter != w->hwnd)) {
            continue;
        }
        if ((!IsEmptyRect(w->update) || w->internalPaint) && IsReallyVisible(w)) {
            return w->hwnd;
        }
    }
    return nullptr;
}

LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const KeptWindow* kept = KeptWindowOf(hwnd); kept && kept->threadId == plat::CurrentThreadId()) {
        const WNDPROC proc = kept->proc;
        const Handling handling(nullptr);
        CallWndProcHooks(hwnd, message, wParam, lParam, true);
        return CallProc(proc, hwnd, message, wParam, lParam);
    }
    std::unique_lock<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return 0;
    }
    KeepWindow(*w);
    return SendFound(held, *w, message, wParam, lParam);
}

LRESULT SendFound(std::unique_lock<std::mutex>& held, const Window& window, UINT message, WPARAM wParam,
                  LPARAM lParam)
{
    const HWND hwnd = window.hwnd;
    if (window.threadId == plat::CurrentThreadId()) {
        WNDPROC proc = window.proc;
        held.unlock();
        const Handling handling(nullptr);
        CallWndProcHooks(hwnd, message, wParam, lParam, true);
        return CallProc(proc, hwnd, message, wParam, lParam);
    }
    std::shared_ptr<ThreadQueue> receiver = window.thread;
    if (!receiver->alive) {
        return 0;
    }
    auto sent = std::make_shared<SentMessage>(SentMessage{hwnd, message, wParam, lParam});
    receiver->sends.push_back(sent);
    Wake(*receiver);
    // Sends to this thread are served while it waits, so two threads
    // sending to each other do not lock up.
    ThreadQueue& self = Current();
    while (!sent->done) {
        if (!ServeOne(held, self)) {
            S().changed.wait(held);
        }
    }
    return sent->result;
}

LRESULT SendWithTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs, DWORD_PTR* result)
{
    std::unique_lock<std::mutex> held(S().lock);
    Window* w = FindOrFail(hwnd);
    if (w == nullptr)
        return 0;
    std::shared_ptr<ThreadQueue> receiver = w->thread;
    if (!receiver->alive) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    auto sent = std::make_shared<SentMessage>(SentMessage{hwnd, message, wParam, lParam});
    receiver->sends.push_back(sent);
    Wake(*receiver);
    ThreadQueue& self = Current();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!sent->done) {
        if (ServeOne(held, self))
            continue;
        if (S().changed.wait_until(held, deadline) != std::cv_status::timeout || sent->done)
            continue;
        auto queued = std::find(receiver->sends.begin(), receiver->sends.end(), sent);
        if (queued != receiver->sends.end()) {
            receiver->sends.erase(queued);
            plat::SetLastError(plat::ERROR_TIMEOUT);
            return 0;
        }
        // Taken already: the receiver is running it with the caller's
        // arguments, so wait for its end.
        while (!sent->done) {
            if (!ServeOne(held, self))
                S().changed.wait(held);
        }
    }
    if (!sent->handled) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (result)
        *result = DWORD_PTR(sent->result);
    return 1;
}

}  // namespace plat::win

DWORD plat::SendMessageOnOwnThread(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    using namespace plat::win;
    DWORD thread = 0;
    WNDPROC proc = nullptr;
    if (const KeptWindow* kept = KeptWindowOf(hwnd)) {
        thread = kept->threadId;
        proc = kept->proc;
    } else {
        std::lock_guard<std::mutex> held(S().lock);
        const Window* w = Find(hwnd);
        if (w == nullptr)
            return 0;
        KeepWindow(*w);
        thread = w->threadId;
        proc = w->proc;
    }
    if (thread != plat::CurrentThreadId())
        return thread;
    LRESULT answer = 0;
    {
        const Handling handling(nullptr);
        CallWndProcHooks(hwnd, message, wParam, lParam, true);
        answer = CallProc(proc, hwnd, message, wParam, lParam);
    }
    if (result)
        *result = answer;
    return thread;
}

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Send(hwnd, message, wParam, lParam);
}

LRESULT SendMessageTimeoutW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT /*flags*/,
                            UINT timeoutMs, DWORD_PTR* result)
{
    using namespace plat::win;
    LRESULT answer = 0;
    const DWORD thread = plat::SendMessageOnOwnThread(hwnd, message, wParam, lParam, &answer);
    if (thread == 0) {
        plat::SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    if (thread == plat::CurrentThreadId()) {
        if (result)
            *result = DWORD_PTR(answer);
        return 1;
    }
    return SendWithTimeout(hwnd, message, wParam, lParam, timeoutMs, result);
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hwnd == nullptr) {
        return PostThreadMessageW(plat::CurrentThreadId(), message, wParam, lParam);
    }
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    if (hwnd == HWND_BROADCAST) {
        for (HWND h : s.topLevel) {
            if (Window* w = Find(h)) {
                PostToThread(*w->thread, MakeMsg(h, message, wParam, lParam));
            }
        }
        return TRUE;
    }
    Window* w = FindOrFail(hwnd);
    if (w == nullptr) {
        return FALSE;
    }
    if (!PostToThread(*w->thread, MakeMsg(hwnd, message, wParam, lParam))) {
        if (!w->thread->alive) {
            SetLastError(plat::ERROR_INVALID_WINDOW_HANDLE);
        }
        return FALSE;
    }
    return TRUE;
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    if (threadId == plat::CurrentThreadId()) {
        Current();
    }
    auto at = s.threads.find(threadId);
    if (at == s.threads.end() || !at->second->alive) {
        SetLastError(plat::ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    if (!PostToThread(*at->second, MakeMsg(nullptr, message, wParam, lParam))) {
        return FALSE;
    }
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    std::lock_guard<std::mutex> held(S().lock);
    ThreadQueue& q = Current();
    q.quitPending = true;
    q.quitCode = exitCode;
    Wake(q);
}

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax)
{
    if (msg == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return -1;
    }
    switch (Retrieve(msg, hwnd, filterMin, filterMax, PM_REMOVE, true)) {
    case Got::Message:
        GetMessageHooks(msg);
        return TRUE;
    case Got::Quit:
        return FALSE;
    default:
        return -1;
    }
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (msg == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Got got = Retrieve(msg, hwnd, filterMin, filterMax, removeFlags, false);
    if (got == Got::Message && (removeFlags & PM_REMOVE) != 0)
        GetMessageHooks(msg);
    return got == Got::Message || got == Got::Quit;
}

BOOL WaitMessage()
{
    State& s = S();
    std::unique_lock<std::mutex> held(s.lock);
    for (;;) {
        ThreadQueue& q = Current();
        if (ServeOne(held, q)) {
            continue;
        }
        MSG m{};
        if (!q.posted.empty() || q.quitPending || !q.input.empty() || FindPaintWindow(q, nullptr) != nullptr ||
            TakeTimerMessage(q, nullptr, 0, 0, false, &m)) {
            return TRUE;
        }
        if (!WaitForQueue(held, q)) {
            return FALSE;
        }
    }
}

DWORD GetQueueStatus(UINT flags)
{
    std::lock_guard<std::mutex> held(S().lock);
    ThreadQueue& q = Current();
    DWORD status = 0;
    if (!q.sends.empty()) {
        status |= QS_SENDMESSAGE;
    }
    if (!q.posted.empty() || q.quitPending) {
        status |= QS_POSTMESSAGE;
    }
    for (size_t i = 0; i < q.input.size(); ++i) {
        const InputEvent& e = q.input[i];
        status |= e.kind == InputEvent::Mouse ? (e.message == WM_MOUSEMOVE ? QS_MOUSEMOVE : QS_MOUSEBUTTON) : QS_KEY;
    }
    if (FindPaintWindow(q, nullptr) != nullptr) {
        status |= QS_PAINT;
    }
    MSG m{};
    if (TakeTimerMessage(q, nullptr, 0, 0, false, &m)) {
        status |= QS_TIMER;
    }
    status &= flags;
    return MAKELONG(status, status);
}

LONG GetMessageTime()
{
    std::lock_guard<std::mutex> held(S().lock);
    return static_cast<LONG>(Current().lastMessageTime);
}

DWORD GetMessagePos()
{
    std::lock_guard<std::mutex> held(S().lock);
    return Current().lastMessagePos;
}

BOOL InSendMessage()
{
    return t_handling != nullptr && t_handling->sent != nullptr;
}

DWORD InSendMessageEx(LPVOID)
{
    if (!InSendMessage()) {
        return ISMEX_NOSEND;
    }
    std::lock_guard<std::mutex> held(S().lock);
    return ISMEX_SEND | (t_handling->sent->done ? DWORD{ISMEX_REPLIED} : DWORD{0});
}

BOOL ReplyMessage(LRESULT result)
{
    if (!InSendMessage()) {
        return FALSE;
    }
    std::lock_guard<std::mutex> held(S().lock);
    SentMessage& sent = *t_handling->sent;
    if (sent.done) {
        return FALSE;
    }
    sent.result = result;
    sent.done = true;
    S().changed.notify_all();
    return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (msg == nullptr) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        // A timer with a procedure runs it instead of the window procedure.
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        try {
            proc(msg->hwnd, WM_TIMER, static_cast<UINT>(msg->wParam), GetTickCount());
        } catch (...) {
        }
        return 0;
    }
    if (msg->hwnd == nullptr) {
        return 0;
    }
    WNDPROC proc = nullptr;
    DWORD thread = 0;
    if (const KeptWindow* kept = KeptWindowOf(msg->hwnd)) {
        thread = kept->threadId;
        proc = kept->proc;
    } else {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = FindOrFail(msg->hwnd);
        if (w == nullptr) {
            return 0;
        }
        KeepWindow(*w);
        thread = w->threadId;
        proc = w->proc;
    }
    if (thread != plat::CurrentThreadId()) {
        SetLastError(plat::ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    return CallProc(proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallProc(proc, hwnd, message, wParam, lParam);
}

UINT RegisterWindowMessageW(LPCWSTR name)
{
    if (name == nullptr || name[0] == 0) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::u16string key(name);
    for (char16_t& c : key) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    auto at = s.registeredMessages.find(key);
    if (at != s.registeredMessages.end()) {
        return at->second;
    }
    if (s.nextRegisteredMessage > 0xFFFF) {
        SetLastError(plat::ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    const UINT number = s.nextRegisteredMessage++;
    s.registeredMessages.emplace(std::move(key), number);
    return number;
}

void plat::SetImeResultHook(ImeResultHook hook)
{
    // Installing the hook already there is the usual call: no store then.
    std::atomic<ImeResultHook>& installed = S().imeHook;
    if (installed.load(std::memory_order_acquire) != hook)
        installed.store(hook, std::memory_order_release);
}

// ---- The default window procedure ------------------------------------------

namespace {

std::atomic<plat::EraseBackgroundHook>& EraseHook()
{
    static std::atomic<plat::EraseBackgroundHook> hook{nullptr};
    return hook;
}

}  // namespace

void plat::SetEraseBackgroundHook(EraseBackgroundHook hook) { EraseHook().store(hook, std::memory_order_release); }

namespace {

// Child windows pass some messages up to their parent first.
HWND ParentOfChild(HWND hwnd)
{
    std::lock_guard<std::mutex> held(S().lock);
    Window* w = Find(hwnd);
    return w != nullptr ? w->parent : nullptr;
}

}  // namespace

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE: {
        auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        std::lock_guard<std::mutex> held(S().lock);
        if (Window* w = Find(hwnd); w != nullptr && cs != nullptr && cs->lpszName != nullptr) {
            w->text = cs->lpszName;
        }
        return TRUE;
    }
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_NCACTIVATE:
        return TRUE;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_NCHITTEST: {
        RECT r{};
        const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        return GetWindowRect(hwnd, &r) && PtIn(r, p) ? HTCLIENT : HTNOWHERE;
    }
    case WM_SETCURSOR: {
        if (HWND parent = ParentOfChild(hwnd)) {
            if (Send(parent, WM_SETCURSOR, wParam, lParam) != 0) {
                return TRUE;
            }
        }
        if (static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lParam))) == HTCLIENT) {
            HCURSOR cursor = nullptr;
            {
                std::lock_guard<std::mutex> held(S().lock);
                if (Window* w = Find(hwnd)) {
                    cursor = w->cls->wc.hCursor;
                }
            }
            if (cursor != nullptr) {
                SetCursor(cursor);
            }
        }
        return FALSE;
    }
    case WM_MOUSEACTIVATE:
        if (HWND parent = ParentOfChild(hwnd)) {
            if (const LRESULT r = Send(parent, WM_MOUSEACTIVATE, wParam, lParam); r != 0) {
                return r;
            }
        }
        return MA_ACTIVATE;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_CONTEXTMENU:
        if (HWND parent = ParentOfChild(hwnd)) {
            return Send(parent, message, wParam, lParam);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd)) {
            SetFocus(hwnd);
        }
        return 0;
    case WM_SETTEXT: {
        std::u16string text;
        if (lParam != 0) {
            text = reinterpret_cast<LPCWSTR>(lParam);
        }
        {
            std::lock_guard<std::mutex> held(S().lock);
            Window* w = Find(hwnd);
            if (w == nullptr) {
                return FALSE;
            }
            w->text = text;
        }
        CurrentWindowBackend().SetNativeTitle(hwnd, text);
        return TRUE;
    }
    case WM_GETTEXT: {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = Find(hwnd);
        auto* buffer = reinterpret_cast<LPWSTR>(lParam);
        const int maxCount = static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFF));
        if (w == nullptr || buffer == nullptr || maxCount <= 0) {
            return 0;
        }
        const int n = std::min<int>(static_cast<int>(w->text.size()), maxCount - 1);
        std::copy(w->text.begin(), w->text.begin() + n, buffer);
        buffer[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH: {
        std::lock_guard<std::mutex> held(S().lock);
        Window* w = Find(hwnd);
        return w == nullptr ? 0 : static_cast<LRESULT>(w->text.size());
    }
    case WM_SETICON:
    case WM_GETICON: {
        HICON old = nullptr;
        HICON icons[2] = {};  // big, small, as set
        {
            std::lock_guard<std::mutex> held(S().lock);
            Window* w = Find(hwnd);
            if (w == nullptr) {
                return 0;
            }
            HICON& slot = wParam == ICON_BIG ? w->bigIcon : w->smallIcon;
            old = slot;
            if (message == WM_GETICON) {
                return reinterpret_cast<LRESULT>(old);
            }
            slot = reinterpret_cast<HICON>(lParam);
            icons[0] = w->bigIcon;
            icons[1] = w->smallIcon;
        }
        // The back end is told outside the lock: it reads the icons' pixels.
        CurrentWindowBackend().SetNativeIcons(hwnd, icons[0], icons[1]);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_WINDOWPOSCHANGED: {
        auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos == nullptr) {
            return 0;
        }
        if ((pos->flags & SWP_NOMOVE) == 0) {
            Send(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<uint32_t>(pos->x), static_cast<uint32_t>(pos->y)));
        }
        if ((pos->flags & SWP_NOSIZE) == 0) {
            const WPARAM kind = IsZoomed(hwnd) ? SIZE_MAXIMIZED : IsIconic(hwnd) ? SIZE_MINIMIZED : SIZE_RESTORED;
            Send(hwnd, WM_SIZE, kind, MAKELPARAM(static_cast<uint32_t>(pos->cx), static_cast<uint32_t>(pos->cy)));
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        if (BeginPaint(hwnd, &ps) != nullptr) {
            EndPaint(hwnd, &ps);
        }
        return 0;
    }
    case WM_ERASEBKGND: {
        HBRUSH brush = nullptr;
        {
            std::lock_guard<std::mutex> held(S().lock);
            Window* w = Find(hwnd);
            brush = w != nullptr ? w->cls->wc.hbrBackground : nullptr;
        }
        // Drawn with no lock of the layer held: the fill presents.
        const plat::EraseBackgroundHook erase = EraseHook().load(std::memory_order_acquire);
        if (brush != nullptr && erase != nullptr)
            erase(hwnd, reinterpret_cast<HDC>(wParam), brush);
        return brush != nullptr ? 1 : 0;
    }
    case WM_CANCELMODE:
        if (GetCapture() == hwnd) {
            ReleaseCapture();
        }
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            Send(hwnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hwnd, SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        if ((wParam == VK_MENU || wParam == VK_LMENU || wParam == VK_RMENU) &&
            !(HIWORD(static_cast<uintptr_t>(lParam)) & KF_REPEAT)) {
            NoteAltDownDefaulted();
        } else if (wParam == VK_F4 && (HIWORD(static_cast<uintptr_t>(lParam)) & KF_ALTDOWN)) {
            Send(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
        } else if (wParam == VK_F10 && GetKeyState(VK_SHIFT) >= 0) {
            // F10 that no window took opens its top-level window's menu.
            Send(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSKEYUP:
        // A lone Alt that no window took opens the menu as F10 does.
        if ((wParam == VK_MENU || wParam == VK_LMENU || wParam == VK_RMENU) && TakeAltReleasedAlone()) {
            Send(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, 0);
        }
        return 0;
    case WM_SYSCHAR:
        // Alt+letter that no window took: the top-level window's menu
        // mnemonic.
        if (HIWORD(static_cast<uintptr_t>(lParam)) & KF_ALTDOWN) {
            Send(GetAncestor(hwnd, GA_ROOT), WM_SYSCOMMAND, SC_KEYMENU, wParam);
        }
        return 0;
    case WM_IME_COMPOSITION: {
        // The result string of a composition comes back as characters.
        constexpr LPARAM kResultString = 0x0800;
        const ImeResultHook hook = S().imeHook.load(std::memory_order_acquire);
        if (hook == nullptr || (lParam & kResultString) == 0) {
            return 0;
        }
        std::u16string result;
        try {
            result = hook(hwnd);
        } catch (...) {
            return 0;
        }
        for (char16_t unit : result) {
            if (!IsWindow(hwnd)) {
                break;
            }
            Send(hwnd, WM_IME_CHAR, unit, 1);
        }
        return 0;
    }
    case WM_IME_CHAR:
        PostMessageW(hwnd, WM_CHAR, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}
