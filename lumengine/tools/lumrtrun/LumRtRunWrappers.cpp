// The embedded controls the scripts place on lumrtrun's windows: wrapper
// nodes carrying a wrapper object, created the way the script API module
// creates them, and the operations the test module's "__wrapper" native
// runs on them (properties, calls, handles, the installed checks, firing
// a test control's event). With --test-controls the shared test controls
// and their type library are registered in this process.
#include "LumRtRunHost.h"

#include "lumengine/embedding/Cy_PluginObjectWrapper.h"
#include "lumengine/embedding/activex/Cy_AxHost.h"
#include "lumengine/embedding/npapi/Cy_NPComponent.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <string>
#include <vector>

namespace lumrt::lumrtrun {

namespace {

struct RunWrapper {
    int32_t window = -1;
    Cy_SGWrapperNode* node = nullptr;
    int32_t created = -1;
    // What the wrapper was given that script owns: the element and the
    // event functions, disposed when the wrapper goes.
    std::vector<Cy_ScriptFunction> functions;
};

std::vector<RunWrapper>& Wrappers()
{
    static auto* wrappers = new std::vector<RunWrapper>;
    return *wrappers;
}

using Info = v8::FunctionCallbackInfo<v8::Value>;

std::u16string Text(v8::Isolate* isolate, v8::Local<v8::Value> value)
{
    v8::String::Value units(isolate, value);
    return *units ? std::u16string(reinterpret_cast<const char16_t*>(*units), units.length()) : std::u16string();
}

v8::Local<v8::Value> Member(v8::Local<v8::Object> desc, const char* name)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Value> value;
    if (!desc->Get(isolate->GetCurrentContext(), v8::String::NewFromUtf8(isolate, name).ToLocalChecked())
             .ToLocal(&value))
        return v8::Undefined(isolate);
    return value;
}

int32_t IntMember(v8::Local<v8::Object> desc, const char* name)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    return Member(desc, name)->Int32Value(isolate->GetCurrentContext()).FromMaybe(0);
}

std::u16string TextMember(v8::Local<v8::Object> desc, const char* name)
{
    v8::Local<v8::Value> value = Member(desc, name);
    return value->IsUndefined() ? std::u16string() : Text(v8::Isolate::GetCurrent(), value);
}

// The named parameters, as the script API module stores them before
// creation; the event functions under their names.
void TakeParameters(Cy_WrapperObject& object, v8::Local<v8::Object> desc)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Value> params = Member(desc, "params");
    v8::Local<v8::Array> names;
    if (!params->IsObject() || !params.As<v8::Object>()->GetOwnPropertyNames(context).ToLocal(&names))
        return;
    for (uint32_t i = 0; i < names->Length(); ++i) {
        v8::Local<v8::Value> name = names->Get(context, i).ToLocalChecked();
        v8::Local<v8::Value> value = params.As<v8::Object>()->Get(context, name).ToLocalChecked();
        object.SetAttribute(Cy_XString(Text(isolate, name).c_str()).GetString(), value);
    }
}

void TakeHandlers(RunWrapper& run, v8::Local<v8::Object> desc)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::Local<v8::Value> handlers = Member(desc, "handlers");
    v8::Local<v8::Array> names;
    if (!handlers->IsObject() || !handlers.As<v8::Object>()->GetOwnPropertyNames(context).ToLocal(&names))
        return;
    for (uint32_t i = 0; i < names->Length(); ++i) {
        v8::Local<v8::Value> name = names->Get(context, i).ToLocalChecked();
        v8::Local<v8::Value> fn = handlers.As<v8::Object>()->Get(context, name).ToLocalChecked();
        Cy_ScriptFunction kept = fn->IsFunction() ? CyMakeScriptFunction(fn) : nullptr;
        if (!kept)
            continue;
        run.functions.push_back(kept);
        run.node->Wrapper().eventHandlers->SetHandle(Cy_XString(Text(isolate, name).c_str()), kept);
    }
}

// The plug-in's event bindings, which it is started with: the component is
// made before its creation to hold them.
void TakeBindings(Cy_WrapperObject& object, v8::Local<v8::Object> desc)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Value> events = Member(desc, "events");
    if (!events->IsArray() || !object.classId.IsEmpty() || object.pluginMimeType.IsEmpty())
        return;
    object.component = object.NewComponent();
    auto* plugin = dynamic_cast<Cy_NPComponent*>(object.component);
    if (!plugin)
        return;
    plugin->wrapperObject = &object;
    plugin->componentId.Set(TextMember(desc, "componentId").c_str());
    plugin->frameIndex = IntMember(desc, "frame");
    v8::Local<v8::Array> list = events.As<v8::Array>();
    for (uint32_t i = 0; i < list->Length(); ++i)
        plugin->eventBindings.push_back(
            Cy_XString(Text(isolate, list->Get(isolate->GetCurrentContext(), i).ToLocalChecked()).c_str()));
}

// A wrapper node on the window, placed and created: [id, creation result],
// or -1 when there is no such window.
void Add(const Info& info)
{
    v8::Isolate* isolate = info.GetIsolate();
    const int32_t number = info[1]->Int32Value(isolate->GetCurrentContext()).FromMaybe(-1);
    Cy_Window* window = RunWindowObject(number);
    Cy_SceneGraph* graph = RunWindowGraph(number);
    if (!window || !graph || !info[2]->IsObject()) {
        info.GetReturnValue().Set(-1);
        return;
    }
    v8::Local<v8::Object> desc = info[2].As<v8::Object>();
    RunWrapper run;
    run.window = number;
    run.node = new Cy_SGWrapperNode;
    const int32_t x = IntMember(desc, "x"), y = IntMember(desc, "y");
    run.node->SetBoundRect({x, y, x + IntMember(desc, "width"), y + IntMember(desc, "height")});
    Cy_WrapperObject& object = run.node->Wrapper();
    object.parentWindow = window->hwnd;
    object.SetClassId(TextMember(desc, "classId").c_str());
    object.SetCodebase(TextMember(desc, "codebase").c_str());
    object.SetCode(TextMember(desc, "code").c_str());
    object.SetPluginMIMEType(TextMember(desc, "mime").c_str());
    object.SetWindowed(IntMember(desc, "windowed"));
    object.SetAdjustAlpha(IntMember(desc, "adjustAlpha"));
    run.functions.push_back(CyMakeScriptFunction(desc));
    object.scriptElement = run.functions.back();
    TakeParameters(object, desc);
    TakeHandlers(run, desc);
    TakeBindings(object, desc);
    run.created = object.CreateWrapperComponent();
    run.node->InitImageBuffer();
    Cy_SGCommand::RequestToPreRander(new Cy_SGCMD_AddNode(graph, graph->GetRoot(), run.node));
    Wrappers().push_back(std::move(run));
    v8::Local<v8::Array> answer = v8::Array::New(isolate, 2);
    answer->Set(isolate->GetCurrentContext(), 0, v8::Integer::New(isolate, int32_t(Wrappers().size() - 1))).Check();
    answer->Set(isolate->GetCurrentContext(), 1, v8::Integer::New(isolate, Wrappers().back().created)).Check();
    info.GetReturnValue().Set(answer);
}

Cy_WrapperObject* Find(const Info& info)
{
    const int32_t id = info[1]->Int32Value(info.GetIsolate()->GetCurrentContext()).FromMaybe(-1);
    return id >= 0 && id < int32_t(Wrappers().size()) && Wrappers()[id].node ? &Wrappers()[id].node->Wrapper()
                                                                              : nullptr;
}

PLUGINOBJECT* Record(const Info& info)
{
    v8::Local<v8::Value> handle = info[1];
    const double number = handle->IsNumberObject() ? handle.As<v8::NumberObject>()->ValueOf()
                                                   : handle->NumberValue(info.GetIsolate()->GetCurrentContext()).FromMaybe(0);
    return Cy_PluginObjectHandleManager::GetManager()->FromHandle(int32_t(number));
}

// The arguments from the first given on, as the script API passes a call
// on: the handle (or element), the method name, then its arguments.
std::vector<v8::Local<v8::Value>> CallArguments(const Info& info, int first)
{
    std::vector<v8::Local<v8::Value>> argv;
    for (int i = first; i < info.Length(); ++i)
        argv.push_back(info[i]);
    return argv;
}

// Fires the test control's Clicked(x) at its event sink.
int32_t Fire(Cy_WrapperObject& object, int32_t x)
{
    auto* host = dynamic_cast<Cy_AxHost*>(object.component);
    IDispatch* dispatch = nullptr;
    if (!host || !host->Control() ||
        FAILED(host->Control()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) || !dispatch)
        return -1;
    auto* control = dynamic_cast<ax_test::AxSiteControl*>(static_cast<ax_test::AxTestControl*>(dispatch));
    const HRESULT hr = control ? control->FireClicked(x) : E_FAIL;
    dispatch->Release();
    return SUCCEEDED(hr) ? 0 : -1;
}

}  // namespace

void WrapperOperation(void* given)
{
    const Info& info = *static_cast<const Info*>(given);
    v8::Isolate* isolate = info.GetIsolate();
    const std::u16string op = Text(isolate, info[0]);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    if (op == u"add")
        return Add(info);
    if (op == u"invoke" || op == u"hget" || op == u"hset") {
        PLUGINOBJECT* record = Record(info);
        const std::u16string name = Text(isolate, info[2]);
        if (op == u"invoke") {
            std::vector<v8::Local<v8::Value>> argv = CallArguments(info, 1);
            info.GetReturnValue().Set(Cy_PluginObjectWrapper::CallMethod(record, int(argv.size()), argv.data()));
        } else if (op == u"hget") {
            info.GetReturnValue().Set(Cy_PluginObjectWrapper::GetAttribute(record, Cy_XString(name.c_str()).GetString()));
        } else {
            Cy_PluginObjectWrapper::SetAttribute(record, Cy_XString(name.c_str()).GetString(), info[3]);
        }
        return;
    }
    Cy_WrapperObject* object = Find(info);
    if (!object)
        return;
    const std::u16string name = info.Length() > 2 ? Text(isolate, info[2]) : std::u16string();
    if (op == u"get") {
        info.GetReturnValue().Set(object->GetAttribute(Cy_XString(name.c_str()).GetString()));
    } else if (op == u"set") {
        object->SetAttribute(Cy_XString(name.c_str()).GetString(), info[3]);
    } else if (op == u"call") {
        std::vector<v8::Local<v8::Value>> argv = CallArguments(info, 2);
        info.GetReturnValue().Set(object->CallMethod(int(argv.size()), argv.data()));
    } else if (op == u"handle") {
        info.GetReturnValue().Set(object->GetWrapperComponentHandle());
    } else if (op == u"installed") {
        info.GetReturnValue().Set(object->IsInstalled());
    } else if (op == u"loaded") {
        info.GetReturnValue().Set(object->IsLoaded());
    } else if (op == u"installStage") {
        auto* host = dynamic_cast<Cy_AxHost*>(object->component);
        info.GetReturnValue().Set(host ? host->InstallStage() : -1);
    } else if (op == u"fire") {
        info.GetReturnValue().Set(Fire(*object, info[2]->Int32Value(context).FromMaybe(0)));
    }
}

void UpdateWrappers(int32_t window)
{
    // What the pre-render thread asks of the window's thread before a
    // picture (position, then the control's drawing), done at once here.
    for (RunWrapper& run : Wrappers()) {
        if (run.window != window || !run.node || !run.node->Wrapper().component)
            continue;
        run.node->Wrapper().component->UpdatePosition();
        run.node->Wrapper().DrawSnapshot();
    }
}

void UnloadWrappers()
{
    // The nodes let their components go through the unload code, which
    // this thread runs before the windows close; a paint after that draws
    // no snapshot.
    for (RunWrapper& run : Wrappers()) {
        if (run.node)
            run.node->DeleteElementHandle();
    }
    MSG msg {};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    for (RunWrapper& run : Wrappers()) {
        run.node = nullptr;  // the scene deletes it with its window
        for (Cy_ScriptFunction fn : run.functions)
            CyDisposeScriptFunction(fn);
        run.functions.clear();
    }
}

bool RegisterTestControls()
{
    if (FAILED(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable())))
        return false;
    ax_test::AxSiteControl::RegisterClasses();
    return true;
}

void RevokeTestControls()
{
    ax_test::AxSiteControl::RevokeClasses();
    RevokeInprocTypeLib(u"AxTestLib");
}

}  // namespace lumrt::lumrtrun
