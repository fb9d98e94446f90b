// Script runs, calls, text conversions and exception texts.
#include "lumv8base/script/Cy_ScriptUtil.h"

#include "lumv8base/core/CyDebugMsg.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

namespace lumrt {

int Cy_ScriptUtil::CompileAndRun(const Cy_XString& name, const Cy_XString& text, v8::ScriptCompiler::CachedData* data,
                                 v8::Local<v8::Value>& result)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext())
        return -1;
    v8::EscapableHandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::ScriptOrigin origin(isolate, XStringToV8Value(name));
    // The source owns its cache; a view of the caller's bytes keeps them
    // the caller's.
    v8::ScriptCompiler::CachedData* cache =
        data ? new v8::ScriptCompiler::CachedData(data->data, data->length) : nullptr;
    v8::ScriptCompiler::Source source(XStringToV8Value(text), origin, cache);
    v8::Local<v8::Script> script;
    v8::ScriptCompiler::CompileOptions options =
        cache ? v8::ScriptCompiler::kConsumeCodeCache : v8::ScriptCompiler::kNoCompileOptions;
    if (!v8::ScriptCompiler::Compile(context, &source, options).ToLocal(&script))
        return -1;
    v8::Local<v8::Value> value;
    if (!script->Run(context).ToLocal(&value))
        return -1;
    result = scope.Escape(value);
    return 0;
}

int Cy_ScriptUtil::CallFunction(v8::Local<v8::Function> func, v8::Local<v8::Value> receiver, int argc,
                                v8::Local<v8::Value> argv[], v8::Local<v8::Value>& result)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext() || func.IsEmpty() || argc < 0 || (argc > 0 && !argv))
        return -1;
    v8::EscapableHandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    if (receiver.IsEmpty())
        receiver = context->Global();
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> value;
    if (!func->Call(context, receiver, argc, argv).ToLocal(&value)) {
        if (tryCatch.HasCaught()) {
            Cy_XString text = PrintCatchException(tryCatch);
            CyDebugMsg(u"%s\n", text.GetString());
        }
        return -1;
    }
    result = scope.Escape(value);
    return 0;
}

void Cy_ScriptUtil::CallGarbageCollector()
{
    if (v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate())
        isolate->LowMemoryNotification();
}

v8::Local<v8::String> Cy_ScriptUtil::XStringToV8Value(const Cy_XString& text)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return {};
    v8::Local<v8::String> out;
    if (text.IsEmpty() || !v8::String::NewFromTwoByte(isolate, reinterpret_cast<const uint16_t*>(text.GetString()),
                                                      v8::NewStringType::kNormal, text.GetLength())
                               .ToLocal(&out))
        return v8::String::Empty(isolate);
    return out;
}

int Cy_ScriptUtil::V8ValueToXString(v8::Local<v8::Value> value, Cy_XString& out)
{
    out.Empty();
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || value.IsEmpty())
        return -1;
    v8::HandleScope scope(isolate);
    v8::Local<v8::String> text;
    if (value->IsString()) {
        text = value.As<v8::String>();
    } else {
        if (!isolate->InContext())
            return -1;
        // A conversion that throws (a symbol, a toString that throws) reads
        // as no text; the exception stays here.
        v8::TryCatch tryCatch(isolate);
        if (!value->ToString(isolate->GetCurrentContext()).ToLocal(&text))
            return -1;
    }
    int length = text->Length();
    if (length == 0)
        return 0;
    char16_t* units = out.GetSafeDataBuffer(length);
    if (!units)
        return -1;
    text->Write(isolate, reinterpret_cast<uint16_t*>(units), 0, length, v8::String::NO_NULL_TERMINATION);
    return 0;
}

}  // namespace lumrt
