// The finders of the owner classes (see the header). Classes register while
// their libraries start; runs on any thread read the table without a lock.
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"

#include <atomic>
#include <mutex>

namespace {

constexpr int kMaxFinders = 16;

struct Entry {
    std::atomic<const std::type_info*> ownerClass{nullptr};
    std::atomic<CyScriptOwnerVariableFinder> finder{nullptr};
};

Entry g_entries[kMaxFinders];
std::atomic<int> g_count{0};
std::mutex g_registering;

}  // namespace

bool CyScriptRegisterOwnerVariableFinder(const std::type_info& ownerClass, CyScriptOwnerVariableFinder finder)
{
    const std::lock_guard<std::mutex> lock(g_registering);
    const int count = g_count.load(std::memory_order_relaxed);
    for (int k = 0; k < count; ++k)
        if (*g_entries[k].ownerClass.load(std::memory_order_relaxed) == ownerClass) {
            g_entries[k].finder.store(finder, std::memory_order_release);
            return true;
        }
    if (count == kMaxFinders)
        return false;
    g_entries[count].finder.store(finder, std::memory_order_relaxed);
    g_entries[count].ownerClass.store(&ownerClass, std::memory_order_relaxed);
    g_count.store(count + 1, std::memory_order_release);
    return true;
}

CyScriptOwnerVariableFinder CyScriptOwnerVariableFinderOf(const std::type_info& ownerClass)
{
    const int count = g_count.load(std::memory_order_acquire);
    for (int k = 0; k < count; ++k) {
        const std::type_info* known = g_entries[k].ownerClass.load(std::memory_order_relaxed);
        if (known == &ownerClass || *known == ownerClass)
            return g_entries[k].finder.load(std::memory_order_acquire);
    }
    return nullptr;
}
