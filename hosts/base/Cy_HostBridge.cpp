// The bridge from the application's events to the page: once started, the
// application's script object lumetra carries the host's id, nine natives
// stand on the script's global object, and each is registered with the
// application's event of the same purpose. A native finds its host by the
// id; an id no live host holds, or a host that runs another application
// than the calling script's, gets nothing done.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

namespace lumrt {

namespace {

using Call = v8::FunctionCallbackInfo<v8::Value>;

v8::Local<v8::String> Str(const char16_t* text)
{
    return Cy_ScriptUtil::XStringToV8Value(Cy_XString(text));
}

constexpr const char16_t* kHandleName = u"_lumetra_plugin_handle";

Cy_KestrelixPluginBase* HostOf(const Call& call)
{
    v8::Isolate* isolate = call.GetIsolate();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> lumetra;
    v8::Local<v8::Value> id;
    if (!context->Global()->Get(context, Str(u"lumetra")).ToLocal(&lumetra) || !lumetra->IsObject() ||
        !lumetra.As<v8::Object>()->Get(context, Str(kHandleName)).ToLocal(&id) || !id->IsInt32())
        return nullptr;
    Cy_KestrelixPluginBase* host = CyFindHostById(id.As<v8::Int32>()->Value());
    if (!host || !host->GetPlatformGlobal() ||
        host->GetPlatformGlobal() != Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext())
        return nullptr;
    return host;
}

// The event information object: the second argument, when it is one.
v8::Local<v8::Object> EventInfo(const Call& call)
{
    if (call.Length() >= 2 && call[1]->IsObject())
        return call[1].As<v8::Object>();
    return {};
}

v8::Local<v8::Value> Member(const Call& call, const char16_t* name)
{
    v8::Local<v8::Object> info = EventInfo(call);
    v8::Local<v8::Value> value;
    if (info.IsEmpty())
        return value;
    v8::TryCatch tryCatch(call.GetIsolate());
    if (!info->Get(call.GetIsolate()->GetCurrentContext(), Str(name)).ToLocal(&value))
        return {};
    return value;
}

// A text member, used only when it is a string; else the empty text.
Cy_XString TextMember(const Call& call, const char16_t* name)
{
    Cy_XString text;
    v8::Local<v8::Value> value = Member(call, name);
    if (!value.IsEmpty() && value->IsString())
        Cy_ScriptUtil::V8ValueToXString(value, text);
    return text;
}

void OnPluginLoad(const Call& call)
{
    if (Cy_KestrelixPluginBase* host = HostOf(call))
        host->OnLoad(TextMember(call, u"url"));
}

void OnPluginLoadingGlobalVariables(const Call& call)
{
    if (Cy_KestrelixPluginBase* host = HostOf(call))
        host->OnLoadingGlobalVariables(TextMember(call, u"url"));
}

void OnPluginLoadTypeDefinition(const Call& call)
{
    if (Cy_KestrelixPluginBase* host = HostOf(call))
        host->OnLoadTypeDefinition(TextMember(call, u"url"));
}

void OnPluginError(const Call& call)
{
    if (Cy_KestrelixPluginBase* host = HostOf(call))
        host->OnError(TextMember(call, u"errorcode"), TextMember(call, u"errormsg"));
}

void OnPluginBeforeExit(const Call& call)
{
    Cy_KestrelixPluginBase* host = HostOf(call);
    if (!host)
        return;
    int32_t close = 1;
    host->OnBeforeExit(close);
    call.GetReturnValue().Set(close != 0);
}

void OnPluginExit(const Call& call)
{
    if (Cy_KestrelixPluginBase* host = HostOf(call))
        host->OnExit();
}

void OnPluginCommunication(const Call& call)
{
    Cy_KestrelixPluginBase* host = HostOf(call);
    v8::Local<v8::Value> state = Member(call, u"state");
    if (!host || state.IsEmpty() || !state->IsInt32())
        return;
    const int32_t value = state.As<v8::Int32>()->Value();
    if (value == 0 || value == 1)
        host->OnCommunication(value == 0 ? 1 : 0);
}

void OnPluginUserNotify(const Call& call)
{
    Cy_KestrelixPluginBase* host = HostOf(call);
    if (!host)
        return;
    // Without a usable id the notification still arrives, as number 0.
    int32_t id = 0;
    v8::Local<v8::Value> given = Member(call, u"notifyid");
    if (!given.IsEmpty() && given->IsInt32()) {
        id = given.As<v8::Int32>()->Value();
    } else if (!given.IsEmpty() && given->IsString()) {
        Cy_XString text;
        Cy_ScriptUtil::V8ValueToXString(given, text);
        id = text.StrToLong(10);
    }
    host->OnUserNotify(id, TextMember(call, u"message"));
}

void OnPluginAddLog(const Call& call)
{
    if (Cy_KestrelixPluginBase* host = HostOf(call))
        host->OnAddLog(TextMember(call, u"message"));
}

struct Handler {
    const char16_t* native;
    const char16_t* event;
    v8::FunctionCallback callback;
};

// In the order the application's events are registered.
const Handler kHandlers[] = {
    {u"__onPluginLoad", u"onload", OnPluginLoad},
    {u"__onPluginLoadingGlobalVariables", u"onloadingglobalvariables", OnPluginLoadingGlobalVariables},
    {u"__onPluginLoadTypeDefinition", u"onloadtypedefinition", OnPluginLoadTypeDefinition},
    {u"__onPluginError", u"onerror", OnPluginError},
    {u"__onPluginBeforeExit", u"onbeforeexit", OnPluginBeforeExit},
    {u"__onPluginExit", u"onexit", OnPluginExit},
    {u"__onPluginCommunication", u"oncommunication", OnPluginCommunication},
    {u"__onPluginUserNotify", u"onusernotify", OnPluginUserNotify},
    {u"__onPluginAddLog", u"onaddlog", OnPluginAddLog},
};

}  // namespace

void Cy_KestrelixPluginBase::RegisterBridge()
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!global || !isolate || !global->GetScriptContext().IsReady())
        return;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Context> context = global->GetScriptContext().GetContext();
    v8::Context::Scope entered(context);
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Object> globalObject = context->Global();

    v8::Local<v8::Value> lumetra;
    if (globalObject->Get(context, Str(u"lumetra")).ToLocal(&lumetra) && lumetra->IsObject())
        lumetra.As<v8::Object>()->Set(context, Str(kHandleName), v8::Integer::New(isolate, m_hostId)).FromMaybe(false);

    v8::Local<v8::Function> natives[std::size(kHandlers)];
    for (size_t i = 0; i < std::size(kHandlers); ++i) {
        if (!v8::Function::New(context, kHandlers[i].callback).ToLocal(&natives[i]))
            return;
        globalObject->Set(context, Str(kHandlers[i].native), natives[i]).FromMaybe(false);
    }

    v8::Local<v8::Value> application;
    v8::Local<v8::Value> add;
    if (!globalObject->Get(context, Str(u"application")).ToLocal(&application) || !application->IsObject() ||
        !application.As<v8::Object>()->Get(context, Str(u"_addEventHandler")).ToLocal(&add) || !add->IsFunction())
        return;
    for (size_t i = 0; i < std::size(kHandlers); ++i) {
        v8::Local<v8::Value> argv[3] = {Str(kHandlers[i].event), natives[i], application};
        v8::Local<v8::Value> result;
        Cy_ScriptUtil::CallFunction(add.As<v8::Function>(), application, 3, argv, result);
    }
}

}  // namespace lumrt
