// The pre-render thread's two speed promises, beside a peer in the same
// run, sides interleaved round by round, min and median of each printed:
// 1. an idle thread is reached quickly: the round trip of a request to the
//    pre-render loop and back (the command raises a flag the caller spins
//    on), beside the floor of any such hand-off, a bare event set for a
//    thread that waits on it and raises the same flag (goal: within 1 ms);
// 2. a burst of 1,000 refresh requests for one window renders once: the
//    batch from release to its end, beside the same 1,000 commands as
//    ordinary ones, which all run. The renders are counted and checked.
//
//   lumengine_prerender_bench [rounds]
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/Event.h"
#include "platform/thread/Thread.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

using lum_bench::Now;
using lum_bench::Samples;
using namespace lumrt;

std::atomic<int> s_flag{0};
std::atomic<int> s_runs{0};

// Raises the flag the caller spins on.
class FlagCommand : public Cy_SGCommand {
public:
    explicit FlagCommand(Cy_Window* window) : Cy_SGCommand(window) {}
    int Execute() override
    {
        s_flag.store(1, std::memory_order_release);
        delete this;
        return 0;
    }
};

// One command of a burst: counts its runs.
class CountCommand : public Cy_SGCommand {
public:
    CountCommand(Cy_Window* window, int type) : Cy_SGCommand(window), m_type(type) {}
    int Execute() override
    {
        ++s_runs;
        delete this;
        return 0;
    }
    int DelayType() override { return m_type; }

private:
    int m_type;
};

// Holds the loop until released, so a burst lands in one batch.
class GateCommand : public Cy_SGCommand {
public:
    GateCommand(Cy_Window* window, plat::Event& entered, plat::Event& release)
        : Cy_SGCommand(window), m_entered(entered), m_release(release)
    {
    }
    int Execute() override
    {
        m_entered.Set();
        m_release.Wait(plat::INFINITE);
        delete this;
        return 0;
    }

private:
    plat::Event& m_entered;
    plat::Event& m_release;
};

void SpinForFlag()
{
    while (!s_flag.load(std::memory_order_acquire)) {
    }
    s_flag = 0;
}

double RequestRoundTrip(Cy_PreRenderManager& manager, Cy_Window& window)
{
    const double start = Now();
    manager.Request(new FlagCommand(&window));
    SpinForFlag();
    return Now() - start;
}

struct EventPeer {
    plat::Event go{false, false};
    std::atomic<bool> stop{false};
    std::unique_ptr<plat::Thread> thread = plat::Thread::Create([this] {
        for (;;) {
            go.Wait(plat::INFINITE);
            if (stop)
                return 0u;
            s_flag.store(1, std::memory_order_release);
        }
    });
    ~EventPeer()
    {
        stop = true;
        go.Set();
        thread->Wait(plat::INFINITE);
    }
    double RoundTrip()
    {
        const double start = Now();
        go.Set();
        SpinForFlag();
        return Now() - start;
    }
};

// The seconds a batch of 1,000 commands of the type takes, from release
// to its fence; runs counts what executed.
double Burst(Cy_PreRenderManager& manager, Cy_Window& window, int type, int& runs)
{
    plat::Event entered(false, false), release(false, false);
    manager.Request(new GateCommand(&window, entered, release));
    entered.Wait(plat::INFINITE);
    s_runs = 0;
    for (int i = 0; i < 1000; ++i)
        manager.Request(new CountCommand(&window, type));
    // The fence: an ordinary command after the burst, in the same batch.
    manager.Request(new FlagCommand(&window));
    const double start = Now();
    release.Set();
    SpinForFlag();
    runs = s_runs.load();
    return Now() - start;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    Cy_PreRenderManager manager;
    manager.Init();
    if (manager.Start() != 0)
        return 1;
    Cy_Window window;
    EventPeer peer;
    Samples request, handoff, coalesced, ordinary;
    bool checked = true;
    for (int round = 0; round < rounds; ++round) {
        double a = 0, b = 0;
        for (int i = 0; i < 200; ++i) {
            a += RequestRoundTrip(manager, window);
            b += peer.RoundTrip();
        }
        request.seconds.push_back(a / 200);
        handoff.seconds.push_back(b / 200);
        int runs = 0;
        coalesced.seconds.push_back(Burst(manager, window, 1, runs));
        checked = checked && runs == 1;
        ordinary.seconds.push_back(Burst(manager, window, 0, runs));
        checked = checked && runs == 1000;
    }
    manager.Stop();
    std::printf("request to the idle pre-render thread: min %.1f us, median %.1f us (goal: within 1000 us)\n",
                request.Min() * 1e6, request.Median() * 1e6);
    std::printf("bare event hand-off (peer):            min %.1f us, median %.1f us\n", handoff.Min() * 1e6,
                handoff.Median() * 1e6);
    std::printf("1,000 refreshes of one window:         min %.1f us, median %.1f us, 1 render: %s\n",
                coalesced.Min() * 1e6, coalesced.Median() * 1e6, checked ? "yes" : "NO");
    std::printf("1,000 ordinary commands (peer):        min %.1f us, median %.1f us\n", ordinary.Min() * 1e6,
                ordinary.Median() * 1e6);
    return checked ? 0 : 1;
}
