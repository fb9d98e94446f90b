// Script handles of hosted objects: a control's IDispatch, or an object a
// call on one returned, reaches script as a Number object holding an
// integer handle. The process-wide manager maps handles to their records.
//
// A handle is a hash of the record's address, not the address: a second
// record that hashes to a handle already taken is refused (SetHandle
// answers false) so no handle ever names two records. All of it runs on
// the script thread; the table has no lock.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_HandleMapT.h"

#include <cstdint>

namespace lumrt {

class Cy_AxHost;

// kind 0: object is an IDispatch*; kind 1: an NPObject*.
struct PLUGINOBJECT {
    void* object;
    Cy_AxHost* owner;
    int32_t kind;
};

class LUMRT_API Cy_PluginObjectHandleManager {
public:
    static Cy_PluginObjectHandleManager* GetManager();

    // (address >> 2) * 0x9E3779B1 in 32 bits.
    static int32_t CreateHandleValue(const PLUGINOBJECT* record);
    // False for a zero handle or one already taken (the record is not
    // kept then; the caller still owns it).
    bool SetHandle(int32_t handle, PLUGINOBJECT* record);
    PLUGINOBJECT* FromHandle(int32_t handle);
    // Frees the record (CyMemFree) and forgets the handle.
    void RemoveHandle(int32_t handle);
    // Frees every record: the process is going.
    void Clear();
    int32_t Count() const { return m_map.Count(); }
    int32_t BucketCount() const { return m_map.BucketCount(); }

    // A new record of kind and owner for object, registered; its handle,
    // or 0 (nothing kept) when it cannot be.
    int32_t Register(void* object, Cy_AxHost* owner, int32_t kind);

private:
    Cy_HandleMapT<PLUGINOBJECT*> m_map;
};

}  // namespace lumrt
