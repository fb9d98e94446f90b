// The V8 call and dispose of the window's script functions.
#include "lumengine/window/Cy_ScriptFunctionV8.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGScriptElement.h"
#include "lumengine/scenegraph/Cy_ScriptHandleSet.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <vector>

namespace lumrt {

namespace {

// The one set behind the opaque pointers: making, looking up and releasing all go through it, so a
// pointer from CyMakeScriptFunction is found again when it is called or passed as an argument.
Cy_ScriptHandleSet& Functions()
{
    // Never destroyed: timers may still go at process exit.
    static Cy_ScriptHandleSet* set = new Cy_ScriptHandleSet;
    return *set;
}

// What a handler posted to the scene reaches the pre-render thread when
// it returns, whatever comes next (a frame, an idle wait).
struct PublishOnReturn {
    ~PublishOnReturn() { Cy_PreRenderManager::PublishPosted(); }
};

intptr_t CallFunction(Cy_ScriptFunction fn, int argc, const intptr_t* argv)
{
    // Declared first so that it is destroyed last: publishing happens after the try-catch, context
    // and handle scopes have closed, and on every early return too.
    PublishOnReturn publish;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || argc < 0 || (argc > 0 && !argv))
        return 0;
    v8::HandleScope scope(isolate);
    // The set holds plain objects as well as functions, so a live handle alone is not enough to
    // call it.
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
        // The lookup comes first and only a miss makes a number: an argument of 42 that is no
        // handle reaches the script as 42.
        v8::Local<v8::Value> held = Functions().Get(reinterpret_cast<const void*>(argv[i]));
        args.push_back(held.IsEmpty() ? v8::Number::New(isolate, double(argv[i])).As<v8::Value>() : held);
    }
    // A throwing handler answers 0; the exception ends here, not in the
    // window procedure.
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> result;
    if (!function->Call(context, context->Global(), argc, args.data()).ToLocal(&result))
        return 0;
    // Fractions are cut off and true counts as 1, so 2.7 answers 2, while undefined answers 0. A
    // conversion that throws also gives 0, still under the try-catch.
    return intptr_t(result->IntegerValue(context).FromMaybe(0));
}

// Here the argument's kind decides the conversion, where CallFunction has to look each value up.
// Numbers and booleans return at once; the other kinds share the null fallback at the end.
v8::Local<v8::Value> EventValue(v8::Isolate* isolate, const Cy_EventArg& arg)
{
    v8::Local<v8::Value> value;
    switch (arg.kind) {
    case Cy_EventArg::kHandle:
        value = Functions().Get(reinterpret_cast<const void*>(arg.value));
        break;
    case Cy_EventArg::kElement:
        value = CySGElementValue(reinterpret_cast<const Cy_SGElement*>(arg.value));
        break;
    case Cy_EventArg::kBool:
        return v8::Boolean::New(isolate, arg.value != 0);
    case Cy_EventArg::kInt:
        return v8::Number::New(isolate, double(arg.value));
    case Cy_EventArg::kText:
        // A negative length must not get through, as V8 takes -1 to mean "read up to the
        // terminator". Length 0 with a valid pointer is an empty string, not null.
        if (arg.text && arg.length >= 0) {
            v8::Local<v8::String> text;
            if (v8::String::NewFromTwoByte(isolate, reinterpret_cast<const uint16_t*>(arg.text),
                                           v8::NewStringType::kNormal, arg.length)
                    .ToLocal(&text))
                return text;
        }
        break;
    case Cy_EventArg::kNull:
        break;
    }
    // A gone element or handle reaches the script as null.
    return value.IsEmpty() ? v8::Null(isolate).As<v8::Value>() : value;
}

Cy_EventResult CallEvent(Cy_ScriptFunction fn, Cy_ScriptFunction receiver, int argc, const Cy_EventArg* argv)
{
    PublishOnReturn publish;
    Cy_EventResult answer;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || argc < 0 || (argc > 0 && !argv))
        return answer;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> value = Functions().Get(fn);
    if (value.IsEmpty() || !value->IsFunction())
        return answer;
    v8::Local<v8::Function> function = value.As<v8::Function>();
    v8::Local<v8::Context> context;
    if (!function->GetCreationContext().ToLocal(&context))
        return answer;
    v8::Context::Scope entered(context);
    std::vector<v8::Local<v8::Value>> args;
    args.reserve(size_t(argc));
    for (int i = 0; i < argc; ++i)
        args.push_back(EventValue(isolate, argv[i]));
    // A receiver whose handle is gone is treated like a null one: the handler runs with the global
    // object as this.
    v8::Local<v8::Value> self = receiver ? Functions().Get(receiver) : v8::Local<v8::Value>();
    if (self.IsEmpty())
        self = context->Global();
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> result;
    if (!function->Call(context, self, argc, args.data()).ToLocal(&result))
        return answer;
    // isFalse needs the exact value false, while isTrue follows script truthiness. A handler
    // returning nothing sets neither, so it cancels no action; 0 also sets neither, and the text
    // "no" sets isTrue.
    answer.isFalse = result->IsFalse() ? 1 : 0;
    answer.isTrue = result->BooleanValue(isolate) ? 1 : 0;
    if (result->IsArray()) {
        v8::Local<v8::Array> array = result.As<v8::Array>();
        answer.isArray = 1;
        answer.arrayCount = int32_t(array->Length());
        // arrayCount keeps the full length though only two entries are copied: [10, 20, 30] gives
        // count 3 and {10, 20}, and [7] leaves the second at 0. An entry whose read or conversion
        // throws stays 0.
        for (uint32_t i = 0; i < 2 && i < array->Length(); ++i) {
            v8::Local<v8::Value> item;
            if (array->Get(context, i).ToLocal(&item))
                answer.array[i] = item->Int32Value(context).FromMaybe(0);
        }
    }
    return answer;
}

void DisposeFunction(Cy_ScriptFunction fn)
{
    Functions().Release(fn);  // a pointer of no handle is only forgotten
}

}  // namespace

void CyInstallV8ScriptHooks()
{
    // Filled by position, so the order must follow the struct's fields: call, dispose, callEvent.
    CyScriptHooks() = Cy_ScriptHooks{CallFunction, DisposeFunction, CallEvent};
}

Cy_ScriptFunction CyMakeScriptFunction(v8::Local<v8::Value> value)
{
    // The handle lasts until it is released, so its maker must pass it to CyDisposeScriptFunction
    // or to an owner that does, such as Cy_CallbackTimer; an event table does not.
    return Functions().Make(value);
}

v8::Local<v8::Value> CyScriptFunctionValue(Cy_ScriptFunction fn)
{
    return Functions().Get(fn);
}

}  // namespace lumrt
