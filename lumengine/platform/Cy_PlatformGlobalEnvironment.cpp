// The script environment and the application start: V8 and its message
// listener, the script API module's templates, the framework, component
// and form fetches through the bootstrap, the script context with the
// platform global in its global object, the run of the framework and
// component scripts, the global value file and the application's load.
//
// The form scripts are only fetched here (their texts are the
// application's business once it runs); the framework scripts run first,
// then the component scripts.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/comm/Cy_TraceLine.h"
#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ScriptApiPlugin.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "lumv8base/io/Cy_Dir.h"
#include "lumv8base/io/Cy_File.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/file/File.h"

#include <atomic>
#include <chrono>

namespace lumrt {

namespace {

std::atomic<Cy_PlatformGlobal::TraceObserver> s_traceObserver{nullptr};
// The context while a script environment exists.
v8::Global<v8::Context> s_context;

}  // namespace

void Cy_PlatformGlobal::SetTraceObserver(TraceObserver observer)
{
    s_traceObserver.store(observer);
}

void Cy_PlatformGlobal::TraceLevel(const Cy_XString& text, int level)
{
    if (TraceObserver observer = s_traceObserver.load())
        observer(text, level);
    Cy_XString line = text;
    TraceMessage(line, level);
}

int Cy_PlatformGlobal::IsFileExist(const Cy_XString& path)
{
    plat::FileInfo info;
    return !path.IsEmpty() && plat::GetFileInfo(path.ToUtf8String().c_str(), info) && !info.isFolder ? 1 : 0;
}

void Cy_PlatformGlobal::SetBootstrapLoads(Cy_BootstrapLoads* loads)
{
    m_bootstrapLoads = loads ? loads : GetDefaultBootstrapLoads();
    if (m_bootstrap)
        m_bootstrap->SetLoads(m_bootstrapLoads);
}

int Cy_PlatformGlobal::InstallTemplates(Cy_Module* module)
{
    auto init = module ? reinterpret_cast<CyPluginInitializeFn>(module->GetProc("Cy_PluginInitialize")) : nullptr;
    if (!init)
        return -1;
    CY_PLUGIN_INIT_RECORD record{};
    if (init(&record) == 0 || record.size < kPluginRecordMinSize)
        return -1;
    if (!record.getTemplateMapCount || !record.getTemplateName || !record.getTemplateParent ||
        !record.getTemplateObject)
        return 0;
    const int32_t count = record.getTemplateMapCount();
    for (int32_t i = 0; i < count; ++i) {
        const Cy_XString name(record.getTemplateName(i));
        const char16_t* parentName = record.getTemplateParent(i);
        Cy_JSTemplateBase* shape = record.getTemplateObject(i);
        if (!shape || name.IsEmpty())
            continue;
        Cy_XString key = name;
        Cy_JSObject* parent = nullptr;
        if (parentName && *parentName) {
            Cy_ObjectPtrT<Cy_JSObject>* found = m_templateMap.Lookup(Cy_XString(parentName));
            if (!found || !*found)
                continue;  // its parent never came: it goes, and so do its children
            parent = found->Get();
            key = Cy_XString(parentName);
            key.ConcatInPlace(u".");
            key.ConcatInPlace(name);
        }
        if (m_templateMap.IndexOf(key) >= 0)
            continue;
        m_templateMap.Add(key, Cy_ObjectPtrT<Cy_JSObject>(new Cy_JSObject(name, shape, parent)));
    }
    return 0;
}

void Cy_PlatformGlobal::TearDownTemplates()
{
    for (int32_t i = 0; i < m_templateMap.Count(); ++i)
        if (m_templateMap.ValueAt(i))
            m_templateMap.ValueAt(i)->TearDown();
}

void Cy_PlatformGlobal::FailPreparation()
{
    if (m_bootstrap)
        m_bootstrap->CloseEvent();
    TearDownTemplates();
    m_scriptTable.Clear();
    if (m_moduleAgent)
        m_moduleAgent->Destroy();
}

// Fetches one kind and waits for it; with keep the texts join the script
// table. 0, or -1 when some file did not arrive.
int Cy_PlatformGlobal::FetchKind(int32_t kind, int keep)
{
    m_bootstrap->CreateEvent();
    m_bootstrap->Fetch(kind);
    const int32_t listed = m_bootstrap->Count(kind, 0);
    if (listed > 0)
        m_bootstrap->WaitEvent();
    if (keep) {
        for (int32_t n = 0; n < listed; ++n) {
            const Cy_Bootstrap::FileEntry* entry = m_bootstrap->Entry(kind, n);
            if (entry && entry->hasText)
                m_scriptTable.Add(entry->url, entry->text);
        }
    }
    return m_bootstrap->CountWithText(kind) < listed ? -1 : 0;
}

int Cy_PlatformGlobal::PrepareExecutionEnvironment(const Cy_XString& moduleFolder)
{
    Cy_DeviceAPIManager& device = Cy_DeviceAPIManager::GetManager();
    device.Init();
    device.Start();
    SetLoadMessage(106);
    if (Cy_ScriptEngine::Initialize() != 0)
        return -1;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    isolate->AddMessageListener(ScriptUncaughtExceptionListener);
    isolate->SetCaptureStackTraceForUncaughtExceptions(true, 10, v8::StackTrace::kDetailed);
    SetLoadMessage(108);
    if (!m_bootstrap)
        return -1;
    Cy_Module* module = m_moduleAgent->LoadModule(Cy_XString(u"lumscriptapi"), moduleFolder, Cy_XString(),
                                                  CY_MODULE_SCRIPTAPI, Cy_XString());
    if (InstallTemplates(module) != 0) {
        FailPreparation();
        return -1;
    }
    if (FetchKind(Cy_Bootstrap::kFramework, 1) != 0 || FetchKind(Cy_Bootstrap::kComponent, 1) != 0) {
        ShowStartupFailure();
        return -1;
    }
    if (const int made = CreateScriptContext(); made != 0)
        return made;
    m_bootstrap->formPhase = 1;
    if (FetchKind(Cy_Bootstrap::kForm, 0) != 0) {
        ShowStartupFailure();
        return -1;
    }
    m_bootstrap->doneFlag = 1;
    delete m_bootstrap;
    m_bootstrap = nullptr;
    SetLoadMessage(110);
    Cy_TouchApiHandler::Init();
    const int ran = RunScriptTable();
    TearDownTemplates();
    m_scriptTable.Clear();
    return ran;
}

int Cy_PlatformGlobal::CreateScriptContext()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    v8::Local<v8::ObjectTemplate> global = v8::ObjectTemplate::New(isolate);
    global->SetInternalFieldCount(1);
    if (m_scriptContext.CreateContext(nullptr, global) != 0 || !m_scriptContext.IsReady())
        return -1;
    m_scriptContext.EnterContext();
    v8::Local<v8::Context> context = m_scriptContext.GetContext();
    v8::Local<v8::Object> globalObject = m_scriptContext.GetGlobal();
    v8::Local<v8::Value> proto = globalObject->GetPrototype();
    if (proto->IsObject() && proto.As<v8::Object>()->InternalFieldCount() > 0)
        proto.As<v8::Object>()->SetInternalField(0, v8::External::New(isolate, this));
    for (int32_t i = 0; i < m_templateMap.Count(); ++i) {
        Cy_JSObject* wrapper = m_templateMap.ValueAt(i).Get();
        v8::Local<v8::Object> target = globalObject;
        if (Cy_JSObject* parent = wrapper->GetParent())
            target = parent->GetObject();
        if (!target.IsEmpty())
            wrapper->Setup(wrapper->GetName(), target);
    }
    s_context.Reset(isolate, context);
    StartDebuggerAgent();
    TearDownTemplates();
    return 0;
}

int Cy_PlatformGlobal::RunScriptTable()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    for (int32_t i = 0; i < m_scriptTable.Count(); ++i) {
        v8::HandleScope scope(isolate);
        v8::TryCatch tryCatch(isolate);
        tryCatch.SetVerbose(true);
        v8::Local<v8::Value> result;
        if (Cy_ScriptUtil::CompileAndRun(m_scriptTable.KeyAt(i), m_scriptTable.ValueAt(i), nullptr, result) != 0) {
            TraceScriptExceptionMessage(&tryCatch);
            return -1;
        }
    }
    return 0;
}

int Cy_PlatformGlobal::RunScript(const Cy_XString& name, const Cy_XString& text,
                                 v8::ScriptCompiler::CachedData* data, v8::Local<v8::Value>& result)
{
    return Cy_ScriptUtil::CompileAndRun(name, text, data, result);
}

int Cy_PlatformGlobal::RunScript(const Cy_XString& text)
{
    v8::HandleScope scope(Cy_ScriptEngine::GetIsolate());
    v8::Local<v8::Value> result;
    // The one-argument form runs its argument as the script's text, under
    // the name "script".
    return Cy_ScriptUtil::CompileAndRun(Cy_XString(u"script"), text, nullptr, result);
}

int Cy_PlatformGlobal::LoadGlobalValueFile()
{
    if (m_globalValueFile.IsEmpty())
        return 0;
    Cy_XString path;
    Cy_SystemUtil::ConvertRealPath(Cy_XString(u"%CACHE%"), m_componentPath, path);
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path.ConcatInPlace(u"/");
    path.ConcatInPlace(m_globalValueFile);
    if (!IsFileExist(path))
        return -1;
    Cy_XString text;
    if (Cy_File::ReadFile(path, text, 65001) <= 0 || text.IsEmpty())
        return -1;
    if (m_globalValue.IsEmpty()) {
        m_globalValue = text;
    } else {
        m_globalValue.ConcatInPlace(u",");
        m_globalValue.ConcatInPlace(text);
    }
    m_globalValueFileState = 1;
    return 0;
}

int Cy_PlatformGlobal::DeleteGlobalValueFile()
{
    if (m_globalValueFileState != 1)
        return 0;
    Cy_XString path;
    Cy_SystemUtil::ConvertRealPath(Cy_XString(u"%CACHE%"), m_componentPath, path);
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != u'/')
        path.ConcatInPlace(u"/");
    path.ConcatInPlace(m_globalValueFile);
    Cy_File::Delete(path);
    m_globalValueFileState = 2;
    return 0;
}

int Cy_PlatformGlobal::LoadApplication(const Cy_XString& key, const Cy_XString& applicationUrl,
                                       const Cy_XString& extra, int)
{
    SetLoadMessage(111);
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !m_scriptContext.IsReady()) {
        ShowStartupFailure();
        return -1;
    }
    v8::HandleScope scope(isolate);
    v8::Local<v8::Context> context = m_scriptContext.GetContext();
    v8::TryCatch tryCatch(isolate);
    const auto str = [](const Cy_XString& text) { return Cy_ScriptUtil::XStringToV8Value(text); };
    v8::Local<v8::Value> found;
    if (!m_scriptContext.GetGlobal()->Get(context, str(Cy_XString(u"application"))).ToLocal(&found) ||
        !found->IsObject()) {
        if (tryCatch.HasCaught())
            TraceScriptExceptionMessage(&tryCatch);
        ShowStartupFailure();
        return -1;
    }
    v8::Local<v8::Object> application = found.As<v8::Object>();
    const auto setText = [&](const char16_t* name, const Cy_XString& value) {
        if (!value.IsEmpty())
            application->Set(context, str(Cy_XString(name)), str(value)).FromMaybe(false);
    };
    setText(u"_arg_compurl", m_componentJSPath);
    setText(u"_quickview_formurl", m_quickViewFormUrl);
    if (m_quickViewMode)
        application->Set(context, str(Cy_XString(u"_quickview_mode")), v8::True(isolate)).FromMaybe(false);
    setText(u"_globalvalue", m_globalValue);
    v8::Local<v8::Value> load;
    if (!application->Get(context, str(Cy_XString(u"load"))).ToLocal(&load) || !load->IsFunction()) {
        if (tryCatch.HasCaught())
            TraceScriptExceptionMessage(&tryCatch);
        ShowStartupFailure();
        return -1;
    }
    v8::Local<v8::Value> argv[3] = {str(key), str(applicationUrl), str(extra)};
    v8::Local<v8::Value> result;
    if (Cy_ScriptUtil::CallFunction(load.As<v8::Function>(), application, extra.IsEmpty() ? 2 : 3, argv, result) !=
        0) {
        ShowStartupFailure();
        return -1;
    }
    return 0;
}

void Cy_PlatformGlobal::OnIdle()
{
    // Scripts run outside a handler (the start-up's) post too.
    Cy_PreRenderManager::PublishPosted();
    if (!m_scriptContext.IsReady())
        return;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    Cy_ScriptEngine::DrainReleased();
    PumpDebuggerAgent();
    // V8's default platform counts monotonic seconds on the same clock.
    const double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    isolate->IdleNotificationDeadline(now + 1.0);
}

Cy_PlatformGlobal* Cy_PlatformGlobal::GetPlatformGlobalFromCurrentContext()
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext())
        return nullptr;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> proto = isolate->GetCurrentContext()->Global()->GetPrototype();
    if (!proto->IsObject() || proto.As<v8::Object>()->InternalFieldCount() < 1)
        return nullptr;
    v8::Local<v8::Value> field = proto.As<v8::Object>()->GetInternalField(0);
    if (!field->IsExternal())
        return nullptr;
    return static_cast<Cy_PlatformGlobal*>(field.As<v8::External>()->Value());
}

void Cy_PlatformGlobal::ScriptUncaughtExceptionListener(v8::Local<v8::Message> message, v8::Local<v8::Value> data)
{
    Cy_PlatformGlobal* global = GetPlatformGlobalFromCurrentContext();
    if (!global)
        return;
    global->TraceLevel(Cy_ScriptUtil::PrintUncaughtException(message, data), 1);
    if (global->m_platformWindow)
        global->m_platformWindow->PostWindowMessage(Cy_Window::kMsgLoadFailure, Cy_WndMsgParam::Object(global), {});
}

void Cy_PlatformGlobal::TraceScriptExceptionMessage(v8::TryCatch* tryCatch)
{
    Cy_PlatformGlobal* global = GetPlatformGlobalFromCurrentContext();
    const Cy_XString text = Cy_ScriptUtil::PrintCatchException(*tryCatch);
    if (global)
        global->TraceLevel(text, 1);
    else
        TraceDebug(text, kTraceDebugLevel);
}

int Cy_PlatformGlobal::DestroyExecutionEnvironment()
{
    Cy_TouchApiHandler::Release();
    StopManagers();
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (isolate && m_scriptContext.IsReady()) {
        isolate->SetCaptureStackTraceForUncaughtExceptions(true, 10, v8::StackTrace::kOverview);
        isolate->RemoveMessageListeners(ScriptUncaughtExceptionListener);
        Cy_ScriptUtil::CallGarbageCollector();
        m_scriptContext.ExitContext();
        m_scriptContext.DestroyContext();
    }
    s_context.Reset();
    StopDebuggerAgent();
    TearDownTemplates();
    m_templateMap.Clear();
    m_scriptTable.Clear();
    if (m_moduleAgent)
        m_moduleAgent->Destroy();
    return 0;
}

}  // namespace lumrt
