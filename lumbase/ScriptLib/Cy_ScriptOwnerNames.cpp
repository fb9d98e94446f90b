// The finders, road checks and scope tests of the owner classes (see the
// header).
// Classes register while their libraries start; runs on any thread read the
// table without a lock, and a half-made entry reads as null, which is safe.
#include "lumbase/ScriptLib/Cy_ScriptOwnerNames.h"

#include <atomic>
#include <mutex>

namespace {

constexpr int kMaxFinders = 16;

struct Entry {
    std::atomic<const std::type_info*> ownerClass{nullptr};
    std::atomic<CyScriptOwnerVariableFinder> finder{nullptr};
    std::atomic<CyScriptOwnerRoadCheck> road{nullptr};
    std::atomic<CyScriptScopeVariableTest> scope{nullptr};
};

Entry g_entries[kMaxFinders];
std::atomic<int> g_count{0};
std::mutex g_registering;

// The class's entry, made when absent (null when the table is full); under
// g_registering.
Entry* EntryToSet(const std::type_info& ownerClass)
{
    const int count = g_count.load(std::memory_order_relaxed);
    for (int k = 0; k < count; ++k)
        if (*g_entries[k].ownerClass.load(std::memory_order_relaxed) == ownerClass)
            return &g_entries[k];
    if (count == kMaxFinders)
        return nullptr;
    g_entries[count].ownerClass.store(&ownerClass, std::memory_order_relaxed);
    g_count.store(count + 1, std::memory_order_release);
    return &g_entries[count];
}

const Entry* EntryOf(const std::type_info& ownerClass)
{
    // The class's own record first: comparing records by name compares
    // their texts, which most entries would otherwise pay for.
    const int count = g_count.load(std::memory_order_acquire);
    for (int k = 0; k < count; ++k)
        if (g_entries[k].ownerClass.load(std::memory_order_relaxed) == &ownerClass)
            return &g_entries[k];
    for (int k = 0; k < count; ++k)
        if (*g_entries[k].ownerClass.load(std::memory_order_relaxed) == ownerClass)
            return &g_entries[k];
    return nullptr;
}

// Stores the class's function of one kind; false when the table is full.
template <class FUNCTION>
bool Register(const std::type_info& ownerClass, std::atomic<FUNCTION> Entry::*slot, FUNCTION function)
{
    const std::lock_guard<std::mutex> lock(g_registering);
    Entry* entry = EntryToSet(ownerClass);
    if (entry)
        (entry->*slot).store(function, std::memory_order_release);
    return entry != nullptr;
}

// The class's function of one kind, or null.
template <class FUNCTION>
FUNCTION Registered(const std::type_info& ownerClass, std::atomic<FUNCTION> Entry::*slot)
{
    const Entry* entry = EntryOf(ownerClass);
    return entry ? (entry->*slot).load(std::memory_order_acquire) : nullptr;
}

}  // namespace

bool CyScriptRegisterOwnerVariableFinder(const std::type_info& ownerClass, CyScriptOwnerVariableFinder finder)
{
    return Register(ownerClass, &Entry::finder, finder);
}

CyScriptOwnerVariableFinder CyScriptOwnerVariableFinderOf(const std::type_info& ownerClass)
{
    return Registered(ownerClass, &Entry::finder);
}

bool CyScriptRegisterOwnerRoadCheck(const std::type_info& ownerClass, CyScriptOwnerRoadCheck check)
{
    return Register(ownerClass, &Entry::road, check);
}

CyScriptOwnerRoadCheck CyScriptOwnerRoadCheckOf(const std::type_info& ownerClass)
{
    return Registered(ownerClass, &Entry::road);
}

bool CyScriptRegisterScopeVariableTest(const std::type_info& scopeClass, CyScriptScopeVariableTest test)
{
    return Register(scopeClass, &Entry::scope, test);
}

CyScriptScopeVariableTest CyScriptScopeVariableTestOf(const std::type_info& scopeClass)
{
    return Registered(scopeClass, &Entry::scope);
}
