// The receiver counts: a counter on the window, taken and given without a
// lock by every command's birth and death (the pre-render thread's deaths
// gathered a batch at a time); only the release that brings it to zero
// meets the waiters' lock.
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"

#include "lumengine/window/Cy_Window.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace lumrt {

namespace {

struct Waiters {
    std::mutex lock;
    std::condition_variable released;
};

Waiters& TheWaiters()
{
    // Never destroyed: commands may still go at process exit.
    static Waiters* waiters = new Waiters;
    return *waiters;
}

// Releases of one window gathered on this thread.
struct Gathered {
    bool on;
    Cy_Window* window;
    int32_t count;
};

thread_local Gathered t_gathered{};

void Release(Cy_Window* window, int32_t n)
{
    int32_t count = window->commandRefs.load(std::memory_order_relaxed);
    int32_t next;
    // A release without its retain leaves the count at none.
    do {
        if (count <= 0)
            return;
        next = count > n ? count - n : 0;
    } while (!window->commandRefs.compare_exchange_weak(count, next, std::memory_order_acq_rel));
    if (next != 0)
        return;
    // The last one: a waiter that saw the count above zero under the lock
    // is waiting by now, or sees zero when it looks. The window may be gone
    // once the count is zero, so only the waiters' lock is touched here.
    Waiters& w = TheWaiters();
    { std::lock_guard<std::mutex> hold(w.lock); }
    w.released.notify_all();
}

}  // namespace

void CySGGatherReleases(bool on)
{
    CySGFlushReleases();
    t_gathered.on = on;
}

void CySGFlushReleases()
{
    Gathered& g = t_gathered;
    if (g.window && g.count > 0)
        Release(g.window, g.count);
    g.window = nullptr;
    g.count = 0;
}

void CySGRetainReceiver(Cy_Window* window)
{
    if (window)
        window->commandRefs.fetch_add(1, std::memory_order_relaxed);
}

void CySGReleaseReceiver(Cy_Window* window)
{
    if (!window)
        return;
    Gathered& g = t_gathered;
    // A closing window waits for its count: it gets it back at once.
    if (!g.on || window->closing.load(std::memory_order_relaxed)) {
        if (g.window == window)
            CySGFlushReleases();
        Release(window, 1);
        return;
    }
    if (g.window != window) {
        CySGFlushReleases();
        g.window = window;
    }
    ++g.count;
}

int32_t CySGReceiverRefs(Cy_Window* window)
{
    return window ? window->commandRefs.load(std::memory_order_acquire) : 0;
}

int CySGWaitReceiverFree(Cy_Window* window, int32_t timeoutMs)
{
    if (!window)
        return 0;
    Waiters& w = TheWaiters();
    std::unique_lock<std::mutex> hold(w.lock);
    auto free = [&] { return window->commandRefs.load(std::memory_order_acquire) == 0; };
    if (timeoutMs < 0) {
        w.released.wait(hold, free);
        return 0;
    }
    return w.released.wait_for(hold, std::chrono::milliseconds(timeoutMs), free) ? 0 : -1;
}

}  // namespace lumrt
