// The persistent handles the engine keeps for script values it holds
// opaquely (scene elements, the window's script functions): each is a heap
// v8::Global behind a plain pointer, and the set knows which pointers are
// live ones so that a foreign or stale pointer is never taken for a handle.
//
// Making and reading a handle needs the isolate, so both answer nothing off
// the script thread; releasing works from any thread, since the handle's
// reset waits for the script thread (Cy_ScriptEngine::ReleaseOnScriptThread).
#pragma once

#include <v8.h>

#include <mutex>
#include <unordered_set>

namespace lumrt {

class Cy_ScriptHandleSet {
public:
    Cy_ScriptHandleSet() = default;
    Cy_ScriptHandleSet(const Cy_ScriptHandleSet&) = delete;
    Cy_ScriptHandleSet& operator=(const Cy_ScriptHandleSet&) = delete;

    // A new handle of value; null for an empty value, off the script thread
    // or when memory is exhausted.
    void* Make(v8::Local<v8::Value> value);
    // The handle's value in the caller's handle scope; empty for a pointer
    // that is not a live handle or off the script thread.
    v8::Local<v8::Value> Get(const void* handle);
    // 1 for a live handle of this set.
    int Holds(const void* handle);
    // Hands the handle back and frees its holder; 0, or -1 for a pointer
    // that is not a live handle (nothing happens).
    int Release(void* handle);

private:
    std::mutex m_lock;
    std::unordered_set<const void*> m_live;
};

}  // namespace lumrt
