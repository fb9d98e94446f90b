// The live-handle set over the isolate owner.
#include "lumengine/scenegraph/Cy_ScriptHandleSet.h"

#include "lumv8base/script/Cy_ScriptEngine.h"

#include <new>

namespace lumrt {

using Holder = v8::Global<v8::Value>;

void* Cy_ScriptHandleSet::Make(v8::Local<v8::Value> value)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || value.IsEmpty())
        return nullptr;
    auto* holder = new (std::nothrow) Holder(isolate, value);
    if (!holder)
        return nullptr;
    std::lock_guard<std::mutex> hold(m_lock);
    m_live.insert(holder);
    return holder;
}

v8::Local<v8::Value> Cy_ScriptHandleSet::Get(const void* handle)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !Holds(handle))
        return {};
    return static_cast<const Holder*>(handle)->Get(isolate);
}

// The pointer is only looked up by address and never read, so a stale or foreign one can be asked
// about.
int Cy_ScriptHandleSet::Holds(const void* handle)
{
    std::lock_guard<std::mutex> hold(m_lock);
    return handle && m_live.count(handle) ? 1 : 0;
}

int Cy_ScriptHandleSet::Release(void* handle)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Erasing under the lock decides who frees the holder: of two threads releasing the same
        // handle, one goes on and the other gets -1.
        if (!handle || !m_live.erase(handle))
            return -1;
    }
    auto* holder = static_cast<Holder*>(handle);
    // The global is moved out before the delete, because destroying a holder that is still full
    // would reset the handle on the calling thread.
    Cy_ScriptEngine::ReleaseOnScriptThread(std::move(*holder));
    delete holder;
    return 0;
}

}  // namespace lumrt
