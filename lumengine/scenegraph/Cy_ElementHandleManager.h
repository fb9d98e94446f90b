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

// The map of element handles to nodes (the runtime's int32-keyed map).
using Cy_ElementHandleMap = Cy_HandleMapT<Cy_SGNode*>;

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
