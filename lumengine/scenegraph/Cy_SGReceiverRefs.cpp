// The receiver counts: one table for the process, since the window object
// is not the commands' to extend.
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_map>

namespace lumrt {

namespace {

struct RefTable
{
    std::mutex lock;
    std::condition_variable released;
    std::unordered_map<const Cy_Window*, int32_t> counts;
};

RefTable& Table()
{
    // Never destroyed: commands may still go at process exit.
    static RefTable* table = new RefTable;
    return *table;
}

}  // namespace

void CySGRetainReceiver(Cy_Window* window)
{
    if (!window)
        return;
    RefTable& t = Table();
    std::lock_guard<std::mutex> hold(t.lock);
    ++t.counts[window];
}

void CySGReleaseReceiver(Cy_Window* window)
{
    if (!window)
        return;
    RefTable& t = Table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.counts.find(window);
    if (it == t.counts.end())
        return;
    if (--it->second <= 0) {
        t.counts.erase(it);
        t.released.notify_all();
    }
}

int32_t CySGReceiverRefs(Cy_Window* window)
{
    RefTable& t = Table();
    std::lock_guard<std::mutex> hold(t.lock);
    auto it = t.counts.find(window);
    return it == t.counts.end() ? 0 : it->second;
}

int CySGWaitReceiverFree(Cy_Window* window, int32_t timeoutMs)
{
    RefTable& t = Table();
    std::unique_lock<std::mutex> hold(t.lock);
    auto free = [&] { return t.counts.find(window) == t.counts.end(); };
    if (timeoutMs < 0) {
        t.released.wait(hold, free);
        return 0;
    }
    return t.released.wait_for(hold, std::chrono::milliseconds(timeoutMs), free) ? 0 : -1;
}

}  // namespace lumrt
