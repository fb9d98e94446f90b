// A window's table of script event handlers: event name ("onclick",
// "onresize", ...) to the script function that handles it. Every window
// owns one; the platform global owns another for the application's
// events.
//
// Names compare case-sensitively (djb2 hash, then the exact units). The
// table never disposes a function: whoever registers one disposes it when
// removing it; clearing releases only the names.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/window/Cy_ScriptFunction.h"

namespace lumrt {

class LUMRT_API Cy_EventHandler {
public:
    // Registers fn under name unless the name is there already (the first
    // registration stays).
    void SetHandle(const Cy_XString& name, Cy_ScriptFunction fn);
    void RemoveHandle(const Cy_XString& name);
    // The function registered under name, or null.
    Cy_ScriptFunction FromHandle(const Cy_XString& name);
    int Count() const { return m_map.Count(); }
    int BucketCount() const { return m_map.BucketCount(); }
    void Clear() { m_map.Clear(); }

    // Made and freed with CyMemAlloc / CyMemFree, so any library may free
    // a table another made; new gives null when memory is out.
    static void* operator new(size_t size) noexcept;
    static void operator delete(void* block) noexcept;

private:
    Cy_TextMapT<Cy_ScriptFunction> m_map;
};

}  // namespace lumrt
