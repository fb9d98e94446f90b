// The owner of the process's one V8 isolate.
//
// V8 is started once per process (its platform and flags cannot be set up
// twice); the isolate is made by the thread that calls Initialize, which
// becomes the script thread: the UI thread of the runtime. Only that thread
// gets the isolate; every other thread is answered null and hands its work
// over by a post, so no handle is ever touched off the script thread.
// Shutdown disposes of the isolate and releases every engine object still
// held by a script wrapper; a later Initialize makes a new one.
//
// A persistent handle held by an object that ends on another thread (a
// node destroyed on the pre-render thread) is handed back with
// ReleaseOnScriptThread: moving a handle touches no isolate, resetting it
// does, so the reset waits for the script thread's next DrainReleased.
#pragma once

#include "lumv8base/LumV8BaseExport.h"

#include <v8.h>

#include <type_traits>
#include <utility>

namespace lumrt {

class LUMV8BASE_API Cy_ScriptEngine {
public:
    // Starts V8 (once) and makes the isolate for the calling thread; 0, or
    // -1 when an isolate already belongs to another thread or V8 refuses.
    // A second call on the owner thread changes nothing and returns 0.
    static int Initialize();
    // The isolate on its own thread; null on any other thread and before
    // Initialize.
    static v8::Isolate* GetIsolate();
    // 1 on the thread that owns the isolate.
    static int IsScriptThread();
    // Disposes of the isolate (on its own thread only; elsewhere nothing
    // happens and -1 comes back).
    static int Shutdown();
    // Takes the handle from any thread. On the script thread it is reset at
    // once; elsewhere it waits for DrainReleased. Without an isolate the
    // handle is only forgotten (its slot went with the isolate).
    template <class T>
    static void ReleaseOnScriptThread(v8::Global<T>&& handle)
    {
        // Every handle is one slot pointer whatever it names; V8's own
        // Persistent::As casts the same way (its Global cannot convert).
        static_assert(std::is_base_of_v<v8::Data, T> && sizeof(v8::Global<T>) == sizeof(v8::Global<v8::Data>));
        ReleaseDataOnScriptThread(std::move(reinterpret_cast<v8::Global<v8::Data>&>(handle)));
    }
    static void ReleaseDataOnScriptThread(v8::Global<v8::Data>&& handle);
    // Resets the handles other threads handed back; their count, or -1 off
    // the script thread. The runtime calls it from its message loop.
    static int DrainReleased();
    // The library's version text, e.g. "10.2.154.26-node.37".
    static const char* GetVersion();
};

}  // namespace lumrt
