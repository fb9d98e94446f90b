// The page's operations that call into the running application's
// scripts: quit, stop transactions, run script text, read and write
// global variables. Each enters the application's own context (the page
// may hold several applications, each with its context) and finds its
// object and function there; a missing one reports error 8, a function
// that fails error 9.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <cmath>

namespace lumrt {

namespace {

v8::Local<v8::String> Str(const char16_t* text)
{
    return Cy_ScriptUtil::XStringToV8Value(Cy_XString(text));
}

// The script's ToInt32 of a number: modulo 2^32, never the undefined cast.
int32_t ToInt32(double number)
{
    if (!std::isfinite(number))
        return 0;
    double cut = std::fmod(std::trunc(number), 4294967296.0);
    if (cut < 0)
        cut += 4294967296.0;
    return static_cast<int32_t>(static_cast<uint32_t>(cut));
}

// True when the running application has a script context to call into.
bool HasContext(Cy_PlatformGlobal* global)
{
    return global && Cy_ScriptEngine::GetIsolate() && global->GetScriptContext().IsReady();
}

}  // namespace

Cy_HostScriptScope::Cy_HostScriptScope()
{
    if (v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate())
        m_scope.emplace(isolate);
}

Cy_HostScriptScope::~Cy_HostScriptScope() = default;

Cy_HostScriptValue Cy_HostScriptValue::Read(v8::Local<v8::Value> value)
{
    Cy_HostScriptValue out;
    if (value.IsEmpty())
        return out;
    if (value->IsBoolean()) {
        out.kind = kBoolean;
        out.boolean = value->IsTrue();
    } else if (value->IsString()) {
        out.kind = kString;
        Cy_ScriptUtil::V8ValueToXString(value, out.text);
    } else if (value->IsObject()) {
        out.kind = kObject;
    } else if (value->IsNull()) {
        out.kind = kNull;
    } else if (value->IsInt32()) {
        out.kind = kInt32;
        out.int32 = value.As<v8::Int32>()->Value();
        out.number = out.int32;
    } else if (value->IsNumber()) {
        out.kind = kNumber;
        out.number = value.As<v8::Number>()->Value();
        out.int32 = ToInt32(out.number);
    }
    return out;
}

int32_t Cy_KestrelixPluginBase::FindFunction(const char16_t* object, const char16_t* name,
                                             v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& function)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> found;
    if (context->Global()->Get(context, Str(object)).ToLocal(&found) && found->IsObject()) {
        receiver = found.As<v8::Object>();
        v8::Local<v8::Value> member;
        if (receiver->Get(context, Str(name)).ToLocal(&member) && member->IsFunction()) {
            function = member.As<v8::Function>();
            return 0;
        }
    }
    ReportError(kHostErrorNoFunction);
    return -1;
}

int32_t Cy_KestrelixPluginBase::CallNoArguments(const char16_t* object, const char16_t* name)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!HasContext(global))
        return 0;
    v8::HandleScope scope(Cy_ScriptEngine::GetIsolate());
    v8::Context::Scope entered(global->GetScriptContext().GetContext());
    v8::Local<v8::Object> receiver;
    v8::Local<v8::Function> function;
    if (FindFunction(object, name, receiver, function) != 0)
        return -1;
    v8::Local<v8::Value> result;
    if (Cy_ScriptUtil::CallFunction(function, receiver, 0, nullptr, result) != 0) {
        ReportError(kHostErrorScript);
        return -1;
    }
    return 0;
}

int32_t Cy_KestrelixPluginBase::Quit()
{
    return CallNoArguments(u"application", u"exit");
}

int32_t Cy_KestrelixPluginBase::StopTransactions()
{
    return CallNoArguments(u"lumetra", u"_stopTransactionAll");
}

int32_t Cy_KestrelixPluginBase::CallScript(const Cy_XString& text)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!HasContext(global))
        return -1;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    int32_t result = -1;
    {
        v8::HandleScope scope(isolate);
        v8::Local<v8::Context> context = global->GetScriptContext().GetContext();
        v8::Context::Scope entered(context);
        v8::TryCatch tryCatch(isolate);
        v8::ScriptOrigin origin(isolate, Str(u"script"));
        v8::Local<v8::Script> script;
        if (v8::Script::Compile(context, Cy_ScriptUtil::XStringToV8Value(text), &origin).ToLocal(&script)) {
            // What the text does once compiled is the application's
            // business: a throw is traced, the call still ran.
            result = 0;
            if (script->Run(context).IsEmpty() && tryCatch.HasCaught())
                Cy_PlatformGlobal::TraceScriptExceptionMessage(&tryCatch);
        }
    }
    // The host's script may have released the application.
    if (result == 0 && GetPlatformGlobal() == global)
        global->OnIdle();
    return result;
}

int32_t Cy_KestrelixPluginBase::GetVariableValue(const Cy_XString& name, v8::Local<v8::Value>& out)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!HasContext(global))
        return -1;
    v8::EscapableHandleScope scope(Cy_ScriptEngine::GetIsolate());
    v8::Context::Scope entered(global->GetScriptContext().GetContext());
    v8::Local<v8::Object> receiver;
    v8::Local<v8::Function> function;
    if (FindFunction(u"application", u"_getVariable", receiver, function) != 0)
        return -1;
    v8::Local<v8::Value> argv[1] = {Cy_ScriptUtil::XStringToV8Value(name)};
    v8::Local<v8::Value> result;
    if (Cy_ScriptUtil::CallFunction(function, receiver, 1, argv, result) != 0) {
        ReportError(kHostErrorScript);
        return -1;
    }
    out = scope.Escape(result);
    return 0;
}

int32_t Cy_KestrelixPluginBase::GetVariableValue(const Cy_XString& name, Cy_HostScriptValue& out)
{
    Cy_HostScriptScope scope;
    v8::Local<v8::Value> value;
    if (GetVariableValue(name, value) != 0)
        return -1;
    out = Cy_HostScriptValue::Read(value);
    return 0;
}

int32_t Cy_KestrelixPluginBase::SetVariableValue(const Cy_XString& name, const Cy_XString& value)
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!HasContext(global))
        return -1;
    v8::HandleScope scope(Cy_ScriptEngine::GetIsolate());
    v8::Context::Scope entered(global->GetScriptContext().GetContext());
    v8::Local<v8::Object> receiver;
    v8::Local<v8::Function> exists;
    if (FindFunction(u"application", u"_existVariable", receiver, exists) != 0)
        return -1;
    v8::Local<v8::Value> argv[2] = {Cy_ScriptUtil::XStringToV8Value(name), Cy_ScriptUtil::XStringToV8Value(value)};
    v8::Local<v8::Value> known;
    if (Cy_ScriptUtil::CallFunction(exists, receiver, 1, argv, known) != 0) {
        ReportError(kHostErrorScript);
        return -1;
    }
    if (!known->BooleanValue(Cy_ScriptEngine::GetIsolate()))
        return -1;
    v8::Local<v8::Function> set;
    if (FindFunction(u"application", u"setVariable", receiver, set) != 0)
        return -1;
    v8::Local<v8::Value> result;
    if (Cy_ScriptUtil::CallFunction(set, receiver, 2, argv, result) != 0) {
        ReportError(kHostErrorScript);
        return -1;
    }
    return 0;
}

}  // namespace lumrt
