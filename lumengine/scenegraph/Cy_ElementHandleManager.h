// The process-wide map from element handles to nodes, through which
// scripts and the window find nodes, and the spin lock that guards it.
// Both are exported as data: the script API module inserts and looks up
// entries itself, always inside the lock, and does nothing else while it
// holds it.
//
// The map is the runtime's int32-keyed hash map: 5 buckets to start, a
// key's bucket the key as unsigned modulo the bucket count, grown past the
// count and shrunk, never below 5, as its header says.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_HandleMapT.h"

#include <atomic>
#include <cstdint>

namespace lumrt {

class Cy_SGNode;

// The map of element handles to nodes: the runtime's int32-keyed map that
// also counts its changes, so that a reader who remembers what a handle
// resolved to can tell, by one load and without the lock, that the map
// has not changed since. Changes are counted inside the lock, after the
// change and before the lock is given back.
class Cy_ElementHandleMap : public Cy_HandleMapT<Cy_SGNode*> {
public:
    using Base = Cy_HandleMapT<Cy_SGNode*>;

    bool Insert(int32_t handle, Cy_SGNode* node)
    {
        const bool inserted = Base::Insert(handle, node);
        if (inserted)
            Changed();
        return inserted;
    }
    bool Remove(int32_t handle)
    {
        const bool removed = Base::Remove(handle);
        if (removed)
            Changed();
        return removed;
    }
    void Clear()
    {
        Base::Clear();
        Changed();
    }

    // How many changes the map has had; any thread, lock or not.
    uint64_t Changes() const { return m_changes.load(std::memory_order_acquire); }

private:
    void Changed() { m_changes.store(m_changes.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    std::atomic<uint64_t> m_changes{0};
};

class LUMRT_API Cy_ElementHandleManager {
public:
    static Cy_ElementHandleMap s_ElementHandleMap;
    static std::atomic<int32_t> s_ElementHandleLock;

    // The spin lock: exchange 0 for 1, yielding while it fails.
    static void Lock();
    static void Unlock();

    // Each takes and releases the lock around the one map call. Register:
    // 1 inserted, 0 the handle is present or no memory is left; Remove: 1
    // removed, 0 absent (nothing changes).
    static int Register(int32_t handle, Cy_SGNode* node);
    static Cy_SGNode* FindNode(int32_t handle);
    static int RemoveHandle(int32_t handle);
};

}  // namespace lumrt
