// V8's start and the isolate's life on the script thread.
#include "lumv8base/script/Cy_ScriptEngine.h"

#include "lumv8base/script/Cy_ScriptUtil.h"

#include <libplatform/libplatform.h>
#include <v8.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lumrt {

namespace {

// One process-wide state block carries everything. Initialize starts the platform and V8 the first
// time, then makes and enters an isolate and records the calling thread as its owner. GetIsolate
// compares that owner with the current thread without taking the lock. Handles given up on other
// threads queue under the lock until DrainReleased or Shutdown resets them on the owner thread.
// Shutdown drops the isolate and the owner but keeps platform and allocator, so a later Initialize
// only makes a new isolate.
struct EngineState {
    std::mutex lock;
    std::unique_ptr<v8::Platform> platform;
    std::unique_ptr<v8::ArrayBuffer::Allocator> allocator;
    std::atomic<v8::Isolate*> isolate{nullptr};
    std::atomic<std::thread::id> owner{};
    // Handles other threads handed back, under lock.
    std::vector<v8::Global<v8::Data>> released;
};

EngineState& State()
{
    // Never destroyed: V8 keeps running threads of its platform until the
    // process ends, and they must not find the platform gone.
    static EngineState* state = new EngineState;
    return *state;
}

}  // namespace

int Cy_ScriptEngine::Initialize()
{
    EngineState& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    if (state.isolate.load()) {
        return state.owner.load() == std::this_thread::get_id() ? 0 : -1;
    }
    if (!state.platform) {
        state.platform = v8::platform::NewDefaultPlatform();
        if (!state.platform)
            return -1;
        v8::V8::InitializePlatform(state.platform.get());
        if (!v8::V8::Initialize())
            return -1;
        state.allocator.reset(v8::ArrayBuffer::Allocator::NewDefaultAllocator());
    }
    v8::Isolate::CreateParams params;
    params.array_buffer_allocator = state.allocator.get();
    v8::Isolate* isolate = v8::Isolate::New(params);
    if (!isolate)
        return -1;
    // The runtime's thread stays in its isolate for the isolate's life:
    // scripts, natives and callbacks all run on it.
    isolate->Enter();
    // The owner is stored before the isolate because GetIsolate reads both without the lock: a
    // thread that sees the new isolate must already see whose it is.
    state.owner.store(std::this_thread::get_id());
    state.isolate.store(isolate);
    return 0;
}

v8::Isolate* Cy_ScriptEngine::GetIsolate()
{
    EngineState& state = State();
    v8::Isolate* isolate = state.isolate.load();
    if (!isolate || state.owner.load() != std::this_thread::get_id())
        return nullptr;
    return isolate;
}

int Cy_ScriptEngine::IsScriptThread()
{
    return GetIsolate() ? 1 : 0;
}

int Cy_ScriptEngine::Shutdown()
{
    EngineState& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    v8::Isolate* isolate = state.isolate.load();
    if (!isolate || state.owner.load() != std::this_thread::get_id())
        return -1;
    for (v8::Global<v8::Data>& handle : state.released)
        handle.Reset();
    state.released.clear();
    // Must come before Exit and Dispose: it resets handles of this isolate, and code run by a
    // released object can still get the isolate here.
    Cy_ScriptUtil::ReleaseAllWrappers();
    isolate->Exit();
    isolate->Dispose();
    state.isolate.store(nullptr);
    state.owner.store(std::thread::id());
    return 0;
}

void Cy_ScriptEngine::ReleaseDataOnScriptThread(v8::Global<v8::Data>&& handle)
{
    v8::Global<v8::Data> taken(std::move(handle));
    if (taken.IsEmpty())
        return;
    if (GetIsolate()) {
        taken.Reset();
        return;
    }
    EngineState& state = State();
    std::lock_guard<std::mutex> hold(state.lock);
    if (!state.isolate.load()) {
        // Empty drops the slot pointer without touching V8; otherwise the destructor of taken
        // would reset a slot of an isolate that is gone.
        taken.Empty();
        return;
    }
    state.released.push_back(std::move(taken));
}

int Cy_ScriptEngine::DrainReleased()
{
    if (!GetIsolate())
        return -1;
    EngineState& state = State();
    std::vector<v8::Global<v8::Data>> handles;
    {
        std::lock_guard<std::mutex> hold(state.lock);
        // Swapping keeps the lock short: the resets run outside it, and a handle queued meanwhile
        // waits for the next drain. Reset empties the handles but not the vector, so three queued
        // handles return 3.
        handles.swap(state.released);
    }
    for (v8::Global<v8::Data>& handle : handles)
        handle.Reset();
    return static_cast<int>(handles.size());
}

const char* Cy_ScriptEngine::GetVersion()
{
    return v8::V8::GetVersion();
}

}  // namespace lumrt
