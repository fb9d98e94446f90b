// Timers on the layer's clock, and the hover half of mouse tracking, which
// falls due the same way.
//
// A timer is never queued: when its thread looks for messages and finds
// nothing earlier in the order, a timer that has fallen due yields one
// WM_TIMER and is re-armed a full period from then, so a thread that was
// busy for several periods gets one message, not a burst.
#include "window/WindowState_p.h"

#include "platform/error/LastError.h"
#include "platform/thread/Thread.h"

namespace plat::win {

namespace {

bool InRange(UINT message, UINT minMsg, UINT maxMsg)
{
    return (minMsg == 0 && maxMsg == 0) || (message >= minMsg && message <= maxMsg);
}

}  // namespace

uint64_t NextDue(DWORD threadId, uint64_t after)
{
    State& s = S();
    uint64_t due = UINT64_MAX;
    for (const Timer& t : s.timers) {
        if (t.threadId == threadId && t.due > after) {
            due = std::min(due, t.due);
        }
    }
    if (s.tracking.hwnd != nullptr && (s.tracking.flags & TME_HOVER) != 0 && s.tracking.hoverDue > after) {
        if (Window* w = Find(s.tracking.hwnd); w != nullptr && w->threadId == threadId) {
            due = std::min(due, s.tracking.hoverDue);
        }
    }
    return due;
}

bool TakeTimerMessage(ThreadQueue& q, HWND filter, UINT minMsg, UINT maxMsg, bool remove, MSG* out)
{
    State& s = S();
    const uint64_t now = NowMs();
    q.timersCheckedAt = now;
    MouseTracking& tr = s.tracking;
    if (tr.hwnd != nullptr && (tr.flags & TME_HOVER) != 0 && tr.hoverDue <= now &&
        (filter == nullptr || filter == tr.hwnd) && InRange(WM_MOUSEHOVER, minMsg, maxMsg)) {
        if (Window* w = Find(tr.hwnd); w != nullptr && w->threadId == q.id) {
            const POINT o = ClientOrigin(w);
            WPARAM keys = 0;
            if (s.asyncKeys[VK_LBUTTON] & 0x80) keys |= MK_LBUTTON;
            if (s.asyncKeys[VK_RBUTTON] & 0x80) keys |= MK_RBUTTON;
            if (s.asyncKeys[VK_MBUTTON] & 0x80) keys |= MK_MBUTTON;
            if (s.asyncKeys[VK_SHIFT] & 0x80) keys |= MK_SHIFT;
            if (s.asyncKeys[VK_CONTROL] & 0x80) keys |= MK_CONTROL;
            *out = MSG{tr.hwnd, WM_MOUSEHOVER, keys,
                       MAKELPARAM(static_cast<uint32_t>(s.cursor.x - o.x), static_cast<uint32_t>(s.cursor.y - o.y)),
                       static_cast<DWORD>(now), s.cursor};
            if (remove) {
                // Hover is reported once; tracking it again needs a new call.
                tr.flags &= ~TME_HOVER;
                if (tr.flags == 0) {
                    tr = MouseTracking{};
                }
            }
            return true;
        }
    }
    if (!InRange(WM_TIMER, minMsg, maxMsg)) {
        return false;
    }
    Timer* best = nullptr;
    for (Timer& t : s.timers) {
        if (t.threadId != q.id || t.due > now) {
            continue;
        }
        if (filter == reinterpret_cast<HWND>(-1) ? t.hwnd != nullptr : (filter != nullptr && t.hwnd != filter)) {
            continue;
        }
        if (best == nullptr || t.due < best->due) {
            best = &t;
        }
    }
    if (best == nullptr) {
        return false;
    }
    *out = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), static_cast<DWORD>(now), s.cursor};
    if (remove) {
        best->due = now + best->elapse;
    }
    return true;
}

}  // namespace plat::win

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    DWORD threadId = plat::CurrentThreadId();
    if (hwnd != nullptr) {
        Window* w = FindOrFail(hwnd);
        if (w == nullptr) {
            return 0;
        }
        threadId = w->threadId;
    } else {
        Current();
    }
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    const uint64_t due = NowMs() + elapse;
    if (hwnd == nullptr) {
        // A thread timer named by an id this thread already has is re-armed;
        // otherwise the layer picks an id no other timer of the thread has.
        for (Timer& t : s.timers) {
            if (t.hwnd == nullptr && t.threadId == threadId && id != 0 && t.id == id) {
                t.elapse = elapse;
                t.proc = proc;
                t.due = due;
                return id;
            }
        }
        auto taken = [&](UINT_PTR candidate) {
            return std::any_of(s.timers.begin(), s.timers.end(),
                               [&](const Timer& t) { return t.hwnd == nullptr && t.id == candidate; });
        };
        do {
            id = s.nextThreadTimerId++;
            if (s.nextThreadTimerId == 0) {
                s.nextThreadTimerId = 1;
            }
        } while (id == 0 || taken(id));
        s.timers.push_back(Timer{nullptr, id, elapse, proc, due, threadId});
        return id;
    }
    for (Timer& t : s.timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.elapse = elapse;
            t.proc = proc;
            t.due = due;
            return id == 0 ? 1 : id;
        }
    }
    s.timers.push_back(Timer{hwnd, id, elapse, proc, due, threadId});
    return id == 0 ? 1 : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    State& s = S();
    std::lock_guard<std::mutex> held(s.lock);
    if (hwnd != nullptr && FindOrFail(hwnd) == nullptr) {
        return FALSE;
    }
    const DWORD self = plat::CurrentThreadId();
    const auto before = s.timers.size();
    std::erase_if(s.timers, [&](const Timer& t) {
        return t.hwnd == hwnd && t.id == id && (hwnd != nullptr || t.threadId == self);
    });
    if (s.timers.size() == before) {
        SetLastError(plat::ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
