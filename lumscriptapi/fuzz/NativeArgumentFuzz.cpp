// Any bytes as a call of a native of the catalogue with an argument vector
// (see NativeArgumentVectors.h): crashes, hangs, leaks and stray
// exceptions are the faults looked for. The script engine, the headless
// window layer, the pre-render thread and the module's global object are
// set up before the first input.
#include "NativeArgumentVectors.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/window/Headless.h"

#include <cstddef>
#include <cstdint>

namespace {

using namespace lumrt;

struct Engine {
    Engine()
    {
        plat::headless::Reset();
        Cy_ScriptEngine::Initialize();
        isolate = Cy_ScriptEngine::GetIsolate();
        scope = new v8::HandleScope(isolate);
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
    v8::HandleScope* scope = nullptr;
    Cy_ScriptContext context;
    Cy_JSObject* global = nullptr;
    fuzzapi::NativeArgumentVectors* vectors = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Engine* engine = new Engine;
    engine->vectors->Run(data, size);
    return 0;
}
