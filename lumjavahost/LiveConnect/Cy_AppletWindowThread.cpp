// The hand-over of LiveConnect work from Java threads to the window thread.
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

struct Installed {
    std::mutex lock;
    bool present = false;
    std::thread::id thread;
    Cy_AppletWindowThread::Poster poster;
};

Installed& State()
{
    static auto* state = new Installed;
    return *state;
}

// Shared by the waiting caller and the posted work; whichever ends last
// frees it.
struct Handing {
    std::mutex lock;
    std::condition_variable done;
    enum { Waiting, Running, Finished, Abandoned } phase = Waiting;
};

}  // namespace

void Cy_AppletWindowThread::Install(Poster poster)
{
    Installed& state = State();
    const std::lock_guard<std::mutex> hold(state.lock);
    state.present = true;
    state.thread = std::this_thread::get_id();
    state.poster = std::move(poster);
}

void Cy_AppletWindowThread::Uninstall()
{
    Installed& state = State();
    Poster dropped;
    const std::lock_guard<std::mutex> hold(state.lock);
    state.present = false;
    state.thread = std::thread::id();
    dropped = std::move(state.poster);
}

bool Cy_AppletWindowThread::OnWindowThread()
{
    Installed& state = State();
    const std::lock_guard<std::mutex> hold(state.lock);
    return state.present && state.thread == std::this_thread::get_id();
}

bool Cy_AppletWindowThread::Run(const Work& work, std::chrono::milliseconds wait)
{
    if (!work)
        return false;
    if (OnWindowThread()) {
        work();
        return true;
    }
    Poster poster;
    {
        Installed& state = State();
        const std::lock_guard<std::mutex> hold(state.lock);
        if (!state.present || !state.poster)
            return false;
        poster = state.poster;
    }
    auto handing = std::make_shared<Handing>();
    // The posted work holds its own copy of the caller's work: the caller
    // may have returned by the time it runs.
    const bool posted = poster([handing, work] {
        {
            const std::lock_guard<std::mutex> hold(handing->lock);
            if (handing->phase == Handing::Abandoned)
                return;
            handing->phase = Handing::Running;
        }
        work();
        const std::lock_guard<std::mutex> hold(handing->lock);
        handing->phase = Handing::Finished;
        handing->done.notify_all();
    });
    if (!posted)
        return false;
    std::unique_lock<std::mutex> hold(handing->lock);
    if (handing->done.wait_for(hold, wait, [&] { return handing->phase == Handing::Finished; }))
        return true;
    if (handing->phase == Handing::Waiting)
        handing->phase = Handing::Abandoned;
    return false;
}
