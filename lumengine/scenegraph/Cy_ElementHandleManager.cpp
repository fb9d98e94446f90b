// The element handle map and its spin lock.
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"

#include <sched.h>

namespace lumrt {

Cy_ElementHandleMap Cy_ElementHandleManager::s_ElementHandleMap;
std::atomic<int32_t> Cy_ElementHandleManager::s_ElementHandleLock{0};

void Cy_ElementHandleManager::Lock()
{
    int32_t expected = 0;
    while (!s_ElementHandleLock.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
        expected = 0;
        sched_yield();
    }
}

void Cy_ElementHandleManager::Unlock()
{
    s_ElementHandleLock.store(0, std::memory_order_release);
}

int Cy_ElementHandleManager::Register(int32_t handle, Cy_SGNode* node)
{
    Lock();
    const int result = s_ElementHandleMap.Insert(handle, node) ? 1 : 0;
    Unlock();
    return result;
}

Cy_SGNode* Cy_ElementHandleManager::FindNode(int32_t handle)
{
    Lock();
    Cy_SGNode** found = s_ElementHandleMap.Lookup(handle);
    Cy_SGNode* node = found ? *found : nullptr;
    Unlock();
    return node;
}

int Cy_ElementHandleManager::RemoveHandle(int32_t handle)
{
    Lock();
    const int result = s_ElementHandleMap.Remove(handle) ? 1 : 0;
    Unlock();
    return result;
}

}  // namespace lumrt
