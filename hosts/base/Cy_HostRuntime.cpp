// The started application's holder (Cy_HostRuntime.h).
#include "hosts/base/Cy_HostRuntime.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "platform/com/ComInit.h"

namespace lumrt {

Cy_HostRuntime::Cy_HostRuntime(Cy_KestrelixPluginBase* host) : m_host(host)
{
    CoInitialize(nullptr);
}

Cy_HostRuntime::~Cy_HostRuntime()
{
    SetPlatformGlobal(nullptr);
    CoUninitialize();
    CoFreeUnusedLibraries();
}

void Cy_HostRuntime::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    if (global == m_global)
        return;
    if (global)
        global->AddRef();
    if (Cy_PlatformGlobal* old = m_global) {
        m_global = nullptr;
        // Records still queued for the engine's windows count the global
        // too: it is torn down now, so that its windows and threads go
        // with the host, and freed when the last of them lets go.
        old->Destroy();
        old->Release();
    }
    m_global = global;
}

}  // namespace lumrt
