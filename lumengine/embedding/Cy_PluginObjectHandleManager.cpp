// The process-wide table from script handles to hosted-object records.
#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"

#include "lummem/CyMem.h"

namespace lumrt {

Cy_PluginObjectHandleManager* Cy_PluginObjectHandleManager::GetManager()
{
    // Lives for the process; its records go with Clear.
    static Cy_PluginObjectHandleManager* manager = new Cy_PluginObjectHandleManager;
    return manager;
}

int32_t Cy_PluginObjectHandleManager::CreateHandleValue(const PLUGINOBJECT* record)
{
    const intptr_t shifted = reinterpret_cast<intptr_t>(record) >> 2;
    return static_cast<int32_t>(static_cast<uint32_t>(shifted) * 0x9E3779B1u);
}

bool Cy_PluginObjectHandleManager::SetHandle(int32_t handle, PLUGINOBJECT* record)
{
    if (handle == 0 || !record)
        return false;
    return m_map.Insert(handle, record);
}

PLUGINOBJECT* Cy_PluginObjectHandleManager::FromHandle(int32_t handle)
{
    PLUGINOBJECT** found = m_map.Lookup(handle);
    return found ? *found : nullptr;
}

void Cy_PluginObjectHandleManager::RemoveHandle(int32_t handle)
{
    PLUGINOBJECT** found = m_map.Lookup(handle);
    if (!found)
        return;
    CyMemFree(*found);
    m_map.Remove(handle);
}

void Cy_PluginObjectHandleManager::Clear()
{
    m_map.ForEach([](int32_t, PLUGINOBJECT* record) { CyMemFree(record); });
    m_map.Clear();
}

int32_t Cy_PluginObjectHandleManager::Register(void* object, Cy_AxHost* owner, int32_t kind)
{
    auto* record = static_cast<PLUGINOBJECT*>(CyMemAlloc(sizeof(PLUGINOBJECT)));
    if (!record)
        return 0;
    *record = PLUGINOBJECT {object, owner, kind};
    const int32_t handle = CreateHandleValue(record);
    if (!SetHandle(handle, record)) {
        CyMemFree(record);
        return 0;
    }
    return handle;
}

}  // namespace lumrt
