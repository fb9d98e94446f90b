// Caret ownership and the process-wide blink state. The blink loop itself
// is the edit model's (Cy_InputContextCaret.cpp): it knows what a toggle
// must post.
#include "lumengine/text/Cy_Caret.h"

#include "lumengine/text/Cy_InputContext.h"

namespace lumrt {

namespace {

// Ends the blink thread before the process's statics go.
struct BlinkThreadGuard {
    ~BlinkThreadGuard() { Cy_Caret::Shutdown(); }
};

}  // namespace

Cy_Caret::Shared& Cy_Caret::GetShared()
{
    static Shared shared;
    // Built after shared, the guard is destroyed before it, so the thread is joined while the lock
    // and the events still exist.
    static BlinkThreadGuard guard;
    return shared;
}

int Cy_Caret::CreateCaret(Cy_Thread::ThreadFunc routine, Cy_InputContext* owner)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    // An owner that takes the caret again first gives it up, hidden and with stop set, and then
    // starts afresh below.
    if (owner && s.owner == owner) {
        owner->GetCaret().SetVisible(0);
        s.owner = nullptr;
        s.stop.Set();
    }
    if (owner)
        owner->GetCaret().SetVisible(1);
    s.owner = owner;
    // With the thread already running, only the flag and a wake-up are needed. The events are
    // created solely on the path that starts the thread.
    if (s.thread.IsRunning()) {
        s.blinking = 1;
        s.resume.Set();
        return 1;
    }
    s.resume.Create();
    s.stop.Create();
    s.blinking = 1;
    s.quit = 0;
    // The routine gets the shared state as its argument, and the thread begins only if setting the
    // function returned 0.
    if (routine && s.thread.SetThreadFunc(routine, &s) == 0)
        s.thread.BeginThread(0, 0);
    return 1;
}

int Cy_Caret::DestroyCaret(Cy_InputContext* owner)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    // A late call from a model that has already lost the caret must not take it from the new
    // owner.
    if (!owner || s.owner != owner)
        return 1;
    SetVisible(0);
    s.owner = nullptr;
    s.stop.Set();
    return 1;
}

int Cy_Caret::ShowCaret(Cy_InputContext* owner)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (owner && s.owner == owner)
        s.blinking = 1;
    return 1;
}

int Cy_Caret::HideCaret(Cy_InputContext* owner)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (owner && s.owner == owner)
        s.blinking = 0;
    return 1;
}

int Cy_Caret::HoldCaret(Cy_InputContext* owner)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (owner && s.owner == owner) {
        // Shown first, because once blinking stops nothing toggles a hidden caret back.
        SetVisible(1);
        s.blinking = 0;
    }
    return 1;
}

int Cy_Caret::ReleaseCaret(Cy_InputContext* owner)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (owner && s.owner == owner) {
        s.blinking = 1;
        // Setting the flag alone would not wake a waiting thread.
        s.resume.Set();
    }
    return 1;
}

int Cy_Caret::IsEqualInputContext(const Cy_InputContext* p)
{
    Shared& s = GetShared();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    return p && s.owner == p ? 1 : 0;
}

void Cy_Caret::Shutdown()
{
    Shared& s = GetShared();
    {
        std::lock_guard<std::recursive_mutex> hold(s.lock);
        if (!s.thread.IsRunning())
            return;
        // Set before the events, so that the woken thread finds it; both are signalled because it
        // may be waiting on either.
        s.quit = 1;
        s.stop.Set();
        s.resume.Set();
    }
    // Waits with the lock released: the blink thread takes the same lock and could not finish
    // otherwise.
    s.thread.WaitThread();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    s.quit = 0;
}

}  // namespace lumrt
