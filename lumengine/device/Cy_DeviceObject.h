// The base of every object a device command works on (connections,
// statements, virtual files, file dialogs): a counted object with the
// script receiver and the two callbacks its results are delivered to, and
// whether the script asked for asynchronous work.
//
// The script references are the window layer's script-function handles,
// so dropping one off the script thread hands it to that thread instead of
// resetting a V8 handle where the isolate is not entered.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/window/Cy_ScriptFunction.h"
#include "lumv8base/core/Cy_Object.h"

#include <atomic>

namespace lumrt {

class LUMRT_API Cy_DeviceObject : public Cy_Object {
public:
    // Releases the script references with the object, where the native
    // engine kept them for ever.
    void OnDestroy() override;

    int set_async(int async)
    {
        m_async.store(async);
        return 0;
    }
    int get_async() const { return m_async.load(); }

    // Takes over the three handles (any may be null); earlier ones go.
    void SetScriptReferences(Cy_ScriptFunction receiver, Cy_ScriptFunction success, Cy_ScriptFunction error);
    void ReleaseScriptReferences();

    Cy_ScriptFunction m_scriptObject = nullptr;
    Cy_ScriptFunction m_successCallback = nullptr;
    Cy_ScriptFunction m_errorCallback = nullptr;

private:
    std::atomic<int> m_async{1};
};

}  // namespace lumrt
