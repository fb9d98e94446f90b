// The hand-over of LiveConnect work from Java threads to the window thread.
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <unordered_map>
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

std::atomic<Installed*> g_installedMade{nullptr};

// Never destroyed: Java threads may still hand work over while the process
// ends.
Installed& State()
{
    static auto* state = [] {
        auto* made = new Installed;
        g_installedMade.store(made, std::memory_order_release);
        return made;
    }();
    return *state;
}

// Shared by the waiting caller and the posted work; whichever ends last
// frees it.
struct Handing {
    std::mutex lock;
    std::condition_variable done;
    enum { Waiting, Running, Finished, Abandoned } phase = Waiting;
};

// The engine code of a hand-over: a window takes it as a code it does not
// handle; only the record's callback matters.
constexpr UINT kHandOverCode = 0x0C36;

// Work posted through a window, by ticket: the message carries the ticket,
// not the work, since its parameter is an int.
struct Tickets {
    std::mutex lock;
    std::unordered_map<int, Cy_AppletWindowThread::Work> work;
    int next = 0;
};

Tickets& PendingTickets()
{
    static auto* tickets = new Tickets;
    return *tickets;
}

void RunTicket(int ticket, Cy_Variant*)
{
    Cy_AppletWindowThread::Work work;
    {
        Tickets& tickets = PendingTickets();
        const std::lock_guard<std::mutex> hold(tickets.lock);
        const auto found = tickets.work.find(ticket);
        if (found == tickets.work.end())
            return;
        work = std::move(found->second);
        tickets.work.erase(found);
    }
    work();
}

bool PostTicket(HWND window, Cy_AppletWindowThread::Work work)
{
    Tickets& tickets = PendingTickets();
    int ticket = 0;
    {
        const std::lock_guard<std::mutex> hold(tickets.lock);
        do {
            tickets.next = tickets.next == INT32_MAX ? 1 : tickets.next + 1;
        } while (tickets.work.count(tickets.next) != 0);
        ticket = tickets.next;
        tickets.work.emplace(ticket, std::move(work));
    }
    if (Cy_Window::PostHandleMessage(window, kHandOverCode, ticket, nullptr, &RunTicket) == 0)
        return true;
    const std::lock_guard<std::mutex> hold(tickets.lock);
    tickets.work.erase(ticket);
    return false;
}

}  // namespace

void Cy_AppletWindowThread::InstallWindow(HWND window)
{
    Install([window](Work work) { return PostTicket(window, std::move(work)); });
}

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
    // Nothing was installed when the state was never made: making it now
    // would leave it behind when the library is unloaded.
    Installed* made = g_installedMade.load(std::memory_order_acquire);
    if (!made)
        return;
    Installed& state = *made;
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
