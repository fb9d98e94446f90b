// The script references of device objects.
#include "lumengine/device/Cy_DeviceObject.h"

namespace lumrt {

// Holds one set of script handles per device object, disposed when a new set arrives or when the
// object is destroyed.
void Cy_DeviceObject::OnDestroy()
{
    ReleaseScriptReferences();
}

void Cy_DeviceObject::SetScriptReferences(Cy_ScriptFunction receiver, Cy_ScriptFunction success,
                                          Cy_ScriptFunction error)
{
    // Comes first, because the assignments below would overwrite the old handles undisposed.
    ReleaseScriptReferences();
    m_scriptObject = receiver;
    m_successCallback = success;
    m_errorCallback = error;
}

void Cy_DeviceObject::ReleaseScriptReferences()
{
    CyDisposeScriptFunction(m_scriptObject);
    CyDisposeScriptFunction(m_successCallback);
    CyDisposeScriptFunction(m_errorCallback);
}

}  // namespace lumrt
