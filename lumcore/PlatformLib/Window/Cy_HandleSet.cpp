// The 16-way set of pointer values (see Cy_HandleSet.h).
#include "lumcore/PlatformLib/Window/Cy_HandleSet.h"

#include "lummempool/CyMemPool.h"
#include "platform/sync/CriticalSection.h"

#include <cstring>

namespace {

plat::CriticalSection& SetLock()
{
    static plat::CriticalSection lock;
    return lock;
}

constexpr int kLevels = static_cast<int>(sizeof(uintptr_t) * 2);

uintptr_t KeyOf(uintptr_t value)
{
    const uintptr_t low = value & 0xFFF;
    const uintptr_t rotated = ((low << 4) | (low >> 8)) & 0xFFF;
    return (value & ~uintptr_t(0xFFF)) | rotated;
}

int SlotOf(uintptr_t value, int level)
{
    return static_cast<int>((KeyOf(value) >> (4 * level)) & 0xF);
}

constexpr uint32_t UsedBit(int slot) { return uint32_t(1) << slot; }
constexpr uint32_t ChildBit(int slot) { return uint32_t(1) << (slot + 16); }

}  // namespace

Cy_HandleSet::~Cy_HandleSet()
{
    plat::CriticalSectionLock lock(SetLock());
    FreeEntry(m_root);
    m_root = nullptr;
}

Cy_HandleSet::Entry* Cy_HandleSet::AllocEntry()
{
    void* block = CyMemAlloc(sizeof(Entry));
    if (!block)
        return nullptr;
    std::memset(block, 0, sizeof(Entry));
    return static_cast<Entry*>(block);
}

void Cy_HandleSet::FreeEntry(Entry* entry)
{
    if (!entry)
        return;
    for (int slot = 0; slot < 16; ++slot)
        if (entry->mask & ChildBit(slot))
            FreeEntry(reinterpret_cast<Entry*>(entry->slots[slot]));
    CyMemFree(entry);
}

void Cy_HandleSet::SetToEntry(Entry* entry, void* value, int level)
{
    const int slot = SlotOf(reinterpret_cast<uintptr_t>(value), level);
    entry->slots[slot] = reinterpret_cast<uintptr_t>(value);
    entry->mask |= UsedBit(slot);
    entry->mask &= ~ChildBit(slot);
}

void Cy_HandleSet::AddItemToEntry(Entry* entry, void* value, int level)
{
    const uintptr_t bits = reinterpret_cast<uintptr_t>(value);
    while (level < kLevels) {
        const int slot = SlotOf(bits, level);
        if (!(entry->mask & UsedBit(slot))) {
            SetToEntry(entry, value, level);
            return;
        }
        if (entry->mask & ChildBit(slot)) {
            entry = reinterpret_cast<Entry*>(entry->slots[slot]);
            ++level;
            continue;
        }
        const uintptr_t held = entry->slots[slot];
        if (held == bits)
            return;
        // Two values share this slot: push the held one a level down.
        Entry* child = AllocEntry();
        if (!child)
            return;
        SetToEntry(child, reinterpret_cast<void*>(held), level + 1);
        entry->slots[slot] = reinterpret_cast<uintptr_t>(child);
        entry->mask |= ChildBit(slot);
        entry = child;
        ++level;
    }
}

bool Cy_HandleSet::DeleteFromEntry(Entry* entry, uintptr_t value, int level)
{
    const int slot = SlotOf(value, level);
    if (entry->mask & UsedBit(slot)) {
        if (entry->mask & ChildBit(slot)) {
            auto* child = reinterpret_cast<Entry*>(entry->slots[slot]);
            if (level + 1 < kLevels && DeleteFromEntry(child, value, level + 1)) {
                CyMemFree(child);
                entry->slots[slot] = 0;
                entry->mask &= ~(UsedBit(slot) | ChildBit(slot));
            }
        } else if (entry->slots[slot] == value) {
            entry->slots[slot] = 0;
            entry->mask &= ~UsedBit(slot);
        }
    }
    return (entry->mask & 0xFFFF) == 0;
}

void Cy_HandleSet::AddItem(void* value)
{
    if (!value)
        return;
    plat::CriticalSectionLock lock(SetLock());
    if (!m_root && !(m_root = AllocEntry()))
        return;
    AddItemToEntry(m_root, value, 0);
}

void Cy_HandleSet::DeleteItem(void* value)
{
    if (!value)
        return;
    plat::CriticalSectionLock lock(SetLock());
    if (m_root && DeleteFromEntry(m_root, reinterpret_cast<uintptr_t>(value), 0)) {
        CyMemFree(m_root);
        m_root = nullptr;
    }
}

int Cy_HandleSet::IsValidHandle(void* value) const
{
    if (!value)
        return 0;
    // Read under the same lock as the changes: another thread may be
    // freeing the node this walk is about to enter.
    plat::CriticalSectionLock lock(SetLock());
    const uintptr_t bits = reinterpret_cast<uintptr_t>(value);
    const Entry* entry = m_root;
    for (int level = 0; entry && level < kLevels; ++level) {
        const int slot = SlotOf(bits, level);
        if (!(entry->mask & UsedBit(slot)))
            return 0;
        if (!(entry->mask & ChildBit(slot)))
            return entry->slots[slot] == bits ? 1 : 0;
        entry = reinterpret_cast<const Entry*>(entry->slots[slot]);
    }
    return 0;
}
