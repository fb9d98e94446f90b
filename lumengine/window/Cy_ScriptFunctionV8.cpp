// The V8 call and dispose of the window's script functions.
#include "lumengine/window/Cy_ScriptFunctionV8.h"

#include "lumengine/scenegraph/Cy_ScriptHandleSet.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <vector>

namespace lumrt {

namespace {

Cy_ScriptHandleSet& Functions()
{
    // Never destroyed: timers may still go at process exit.
    static Cy_ScriptHandleSet* set = new Cy_ScriptHandleSet;
    return *set;
}

intptr_t CallFunction(Cy_ScriptFunction fn, int argc, const intptr_t* argv)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || argc < 0 || (argc > 0 && !argv))
        return 0;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> value = Functions().Get(fn);
    if (value.IsEmpty() || !value->IsFunction())
        return 0;
    v8::Local<v8::Function> function = value.As<v8::Function>();
    v8::Local<v8::Context> context;
    if (!function->GetCreationContext().ToLocal(&context))
        return 0;
    v8::Context::Scope entered(context);
    std::vector<v8::Local<v8::Value>> args;
    args.reserve(size_t(argc));
    for (int i = 0; i < argc; ++i) {
        v8::Local<v8::Value> held = Functions().Get(reinterpret_cast<const void*>(argv[i]));
        args.push_back(held.IsEmpty() ? v8::Number::New(isolate, double(argv[i])).As<v8::Value>() : held);
    }
    // A throwing handler answers 0; the exception ends here, not in the
    // window procedure.
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> result;
    if (!function->Call(context, context->Global(), argc, args.data()).ToLocal(&result))
        return 0;
    return intptr_t(result->IntegerValue(context).FromMaybe(0));
}

void DisposeFunction(Cy_ScriptFunction fn)
{
    Functions().Release(fn);  // a pointer of no handle is only forgotten
}

}  // namespace

void CyInstallV8ScriptHooks()
{
    CyScriptHooks() = Cy_ScriptHooks{CallFunction, DisposeFunction};
}

Cy_ScriptFunction CyMakeScriptFunction(v8::Local<v8::Value> value)
{
    return Functions().Make(value);
}

v8::Local<v8::Value> CyScriptFunctionValue(Cy_ScriptFunction fn)
{
    return Functions().Get(fn);
}

}  // namespace lumrt
