// The id table between Java's handles and the host's objects.
#include "lumjavahost/Control/Cy_AppletHandleTable.h"

#include <atomic>
#include <new>

namespace {

std::atomic<Cy_AppletHandleTable*> g_made{nullptr};

} // namespace

Cy_AppletHandleTable& Cy_AppletHandleTable::Global()
{
    // Never destroyed: Java's finaliser may still release ids while the
    // process ends.
    static auto* table = [] {
        auto* made = new Cy_AppletHandleTable;
        g_made.store(made, std::memory_order_release);
        return made;
    }();
    return *table;
}

Cy_AppletHandleTable* Cy_AppletHandleTable::IfMade()
{
    return g_made.load(std::memory_order_acquire);
}

uint32_t Cy_AppletHandleTable::Insert(Entry&& entry)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_entries.size() >= 0xFFFFFFF0u)
        return 0;
    do {
        ++m_next;
    } while (m_next == 0 || m_entries.count(m_next) != 0);
    try {
        m_entries.emplace(m_next, std::move(entry));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return m_next;
}

uint32_t Cy_AppletHandleTable::AddTarget(Cy_AppletHandleKind kind, void* target)
{
    if (!target || kind == Cy_AppletHandleKind::Value)
        return 0;
    return Insert(Entry{kind, 1, target, Cy_Variant()});
}

uint32_t Cy_AppletHandleTable::AddValue(const Cy_Variant& value)
{
    Entry entry{Cy_AppletHandleKind::Value, 1, nullptr, Cy_Variant()};
    entry.value.SetValue(value);
    return Insert(std::move(entry));
}

bool Cy_AppletHandleTable::Retain(uint32_t id)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || found->second.uses == 0xFFFFFFFFu)
        return false;
    ++found->second.uses;
    return true;
}

bool Cy_AppletHandleTable::Release(uint32_t id)
{
    // The value is let go outside the lock: releasing a script object may
    // run code that comes back to the table.
    Cy_Variant dropped;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        const auto found = m_entries.find(id);
        if (found == m_entries.end())
            return false;
        if (--found->second.uses > 0)
            return true;
        dropped = std::move(found->second.value);
        m_entries.erase(found);
    }
    return true;
}

void* Cy_AppletHandleTable::Target(uint32_t id, Cy_AppletHandleKind kind) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto found = m_entries.find(id);
    return found != m_entries.end() && found->second.kind == kind ? found->second.target : nullptr;
}

uint32_t Cy_AppletHandleTable::FindTarget(Cy_AppletHandleKind kind, const void* target) const
{
    if (!target)
        return 0;
    const std::lock_guard<std::mutex> hold(m_lock);
    uint32_t found = 0;
    for (const auto& [id, entry] : m_entries)
        if (entry.kind == kind && entry.target == target && (found == 0 || id < found))
            found = id;
    return found;
}

bool Cy_AppletHandleTable::Value(uint32_t id, Cy_Variant& value) const
{
    value = Cy_Variant();
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || found->second.kind != Cy_AppletHandleKind::Value)
        return false;
    value = found->second.value;
    return true;
}

int Cy_AppletHandleTable::KindOf(uint32_t id) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto found = m_entries.find(id);
    return found != m_entries.end() ? int(found->second.kind) : 0;
}

void Cy_AppletHandleTable::Revoke(const void* target)
{
    if (!target)
        return;
    const std::lock_guard<std::mutex> hold(m_lock);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.target == target)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

int Cy_AppletHandleTable::GetCount() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return int(m_entries.size());
}
