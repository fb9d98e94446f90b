// Any bytes as a call of a native of the catalogue with an argument vector
// (see NativeArgumentVectors.h): crashes, hangs, leaks and stray
// exceptions are the faults looked for. The script engine, the headless
// window layer, the pre-render thread and the module's global object are
// set up before the first input.
//
// Leaks are not checked per input here (see LLVMFuzzerTestOneInput);
// tests/NativeArgumentReplayTest.cpp runs the same body and checks them.
#include "NativeArgumentVectors.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/window/Headless.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#if __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define LUM_FUZZ_LSAN_PAUSE() __lsan_disable()
#define LUM_FUZZ_LSAN_RESUME() __lsan_enable()
#else
#define LUM_FUZZ_LSAN_PAUSE()
#define LUM_FUZZ_LSAN_RESUME()
#endif

namespace {

using namespace lumrt;

struct Engine {
    Engine()
    {
        plat::headless::Reset();
        Cy_ScriptEngine::Initialize();
        isolate = Cy_ScriptEngine::GetIsolate();
        scope.emplace(isolate);
        context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>());
        context.EnterContext();
        Cy_PreRenderManager::GetManager()->Init();
        Cy_PreRenderManager::GetManager()->Start();
        global = new Cy_JSObject(Cy_XString(u"lumetra"), Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get());
        global->AddRef();
        global->Setup(Cy_XString(u"lumetra"), context.GetGlobal());
        vectors = new fuzzapi::NativeArgumentVectors(isolate);
    }
    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> scope;
    Cy_ScriptContext context;
    Cy_JSObject* global = nullptr;
    fuzzapi::NativeArgumentVectors* vectors = nullptr;
};

}  // namespace

Engine* g_engine = nullptr;

// What the engine keeps for the whole run is not an input's leak.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LUM_FUZZ_LSAN_PAUSE();
    g_engine = new Engine;
    LUM_FUZZ_LSAN_RESUME();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // V8 keeps the heap pages a run grows for the life of the isolate and
    // points at them only from its own mapped memory, which the leak
    // checker does not scan. What the natives make and leave is the
    // tests' replay of this body to find, at its end.
    LUM_FUZZ_LSAN_PAUSE();
    g_engine->vectors->Run(data, size);
    LUM_FUZZ_LSAN_RESUME();
    return 0;
}
