// The process-wide application: managers, the platform global list, the
// shared registries and the splash window.
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"

#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"
#include "lumcore/PlatformLib/Touch/Cy_TouchInput.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_File.h"

#include <strings.h>

namespace {

uint32_t g_registerMessage = 0;

bool SameText(const Cy_XString& a, const Cy_XString& b)
{
    return std::strcmp(a.GetString() ? a.GetString() : "", b.GetString() ? b.GetString() : "") == 0;
}

bool SameTextNoCase(const Cy_XString& a, const Cy_XString& b)
{
    return strcasecmp(a.GetString() ? a.GetString() : "", b.GetString() ? b.GetString() : "") == 0;
}

}  // namespace

Cy_PlatformApp::Cy_PlatformApp() : m_startupWnd(new Cy_WaitWnd())
{
    // The process-wide managers are made before the application so that
    // they outlive it: its destructor still stops requests through them.
    Cy_CommManager2::GetManager();
    Cy_LoadManager2::GetManager();
    Cy_ResourceCleanupThread::GetInstance();
    Cy_AnimationManager::GetManager();
}

Cy_PlatformApp::~Cy_PlatformApp()
{
    Destroy();
    if (m_startupWnd)
        m_startupWnd->Destroy();
    m_startupWnd.Release();
    m_contexts.Release();
    m_agents.RemoveAll();
}

int Cy_PlatformApp::IsDesignMode()
{
    return Cy_DesignMode::IsOn();
}

void Cy_PlatformApp::SetDesignMode(int designMode)
{
    Cy_DesignMode::Set(designMode);
}

void Cy_PlatformApp::ClearDesignMode()
{
    Cy_DesignMode::Clear();
}

void Cy_PlatformApp::SetRegisterMessage(uint32_t message)
{
    g_registerMessage = message;
}

uint32_t Cy_PlatformApp::GetRegisterMessage()
{
    return g_registerMessage;
}

// Start order: communication queue, load queue, animation manager, clean-up
// thread, touch functions. CloseManagers undoes them in its own order.
int Cy_PlatformApp::InitManagers(int32_t threadCount, int32_t waitMs, const Cy_XString& baseFolder,
                                 const Cy_XString& errorFile, int32_t hostMode)
{
    m_commThreadCount = threadCount;
    m_commThreadWaitTime = waitMs;
    m_baseFolder = baseFolder;
    m_errorFile = Cy_SystemUtil::ConvertRealPath(errorFile, Cy_XString());
    m_hostMode = hostMode;
    if (m_managersStarted == 1)
        return 1;
    m_managersStarted = 1;
    // A negative count must not turn into a negative limit.
    const int32_t handlers = threadCount > 0 ? threadCount : 0;
    StartCommQueue(handlers, waitMs);
    Cy_LoadManager2::GetManager().Start(handlers, waitMs);
    Cy_AnimationManager::StartManager();
    Cy_ResourceCleanupThread::GetInstance().Start();
    CyTouchLoad();
    return 1;
}

void Cy_PlatformApp::CloseManagers(int32_t wait)
{
    Cy_ResourceCleanupThread::GetInstance().Stop();
    Cy_CommManager2& comm = Cy_CommManager2::GetManager();
    Cy_LoadManager2& load = Cy_LoadManager2::GetManager();
    comm.ClearQueueObjects();
    load.ClearQueueObjects();
    StopCommQueue(wait);
    load.StopQueueHandler(wait);
    Cy_AnimationManager::StopManager();
    CyTouchUnload();
    m_managersStarted = 0;
}

int Cy_PlatformApp::InitializePlatform(HWND hostWindow, const Cy_XString& url, int32_t threadCount, int32_t waitMs,
                                       const Cy_XString& baseFolder, const Cy_XString& errorFile,
                                       const Cy_XString& moduleFolder)
{
    if (url.IsEmpty())
        return 0;
    InitManagers(threadCount, waitMs, baseFolder, errorFile, 0);
    Cy_PlatformGlobalPtr global = CreatePlatformGlobal(url, hostWindow, moduleFolder, nullptr, 0, Cy_XString(),
                                                       nullptr, Cy_XString(), Cy_XString());
    return global ? 1 : 0;
}

void Cy_PlatformApp::DestroyGlobal(Cy_PlatformGlobal* global)
{
    global->OnDestroy();
    global->SetParentObject(nullptr);
}

Cy_PlatformGlobalPtr Cy_PlatformApp::CreatePlatformGlobal(const Cy_XString& url, HWND hostWindow,
                                                          const Cy_XString& moduleFolder,
                                                          Cy_PlatformEventHandler* handler, int designMode,
                                                          const Cy_XString& key, HWND logViewer,
                                                          const Cy_XString& globalValueFile,
                                                          const Cy_XString& referrer)
{
    return CreateGlobal({url, hostWindow, moduleFolder, handler, designMode, key, logViewer, globalValueFile, referrer},
                        nullptr);
}

Cy_PlatformGlobalPtr Cy_PlatformApp::CreatePlatformGlobal(HWND hostWindow, Cy_PlatformEventHandler* handler,
                                                          int designMode, const Cy_XString& referrer,
                                                          Cy_ParsedCmd* cmd)
{
    if (!cmd)
        return Cy_PlatformGlobalPtr();
    // The log viewer's window comes as a number on the command line.
    HWND logViewer = reinterpret_cast<HWND>(intptr_t(cmd->GetLogviewerHandle()));
    return CreateGlobal({cmd->GetJADL(), hostWindow, cmd->GetComponentPath(), handler, designMode, cmd->GetKey(),
                         logViewer, cmd->GetGlobalValue(), referrer},
                        cmd);
}

Cy_PlatformGlobalPtr Cy_PlatformApp::CreateGlobal(const CreateValues& values, Cy_ParsedCmd* cmd)
{
    const Cy_XString& url = values.url;
    const Cy_XString& key = values.key;
    const int designMode = values.designMode;
    Cy_PlatformEventHandler* handler = values.handler;
    Cy_PlatformGlobalPtr global(new Cy_PlatformGlobal());
    if (!global)
        return Cy_PlatformGlobalPtr();

    global->SetHostMode(m_hostMode);
    global->SetGlobalValueFile(values.globalValueFile);
    global->SetStartCommThreadCount(m_commThreadCount);
    global->SetStartCommThreadWaitTime(m_commThreadWaitTime);
    global->SetCommandLineText(m_commandLine);
    global->SetDesignMode(designMode != 0);
    global->SetReferrer(values.referrer);
    global->SetHostWindowHandle(values.hostWindow);
    global->SetAppKey(key);
    global->SetADLUrl(url);
    if (cmd)
        global->SetParsedCmd(cmd);
    global->SetLogViewerWindow(values.logViewer);
    Cy_DesignMode::Set(designMode);

    global->SetModulePath(Cy_SystemUtil::ConvertRealPath(values.moduleFolder, Cy_XString()));
    m_waitingImage = Cy_SystemUtil::ConvertRealPath(m_waitingImage, global->GetModulePath());
    global->SetWaitingImage(m_waitingImage);
    if (handler)
        global->SetPlatformEventHandler(handler);
    global->GetCacheManager().SetKey(key);

    if (global->Init(m_baseFolder, m_errorFile, url) != 0) {
        DestroyGlobal(global.Get());
        return Cy_PlatformGlobalPtr();
    }
    if (url.IsEmpty())
        return global;

    AddPlatformGlobal(global.Get());
    // A remote definition may take a while: the splash window says so.
    if (cmd && (url.Find("http://") >= 0 || url.Find("https://") >= 0) && m_startupWnd &&
        m_startupWnd->IsVisible())
        m_startupWnd->SendWindowMessage(3094, 0, nullptr, nullptr);
    // The connection-state query of an HTTP definition only ever informed
    // the user; the load below runs either way.
    if (global->LoadADL(url) != 0) {
        RemovePlatformGlobal(global->GetAppKey(), global->GetADLUrl(), global.Get(), handler);
        DestroyGlobal(global.Get());
        return Cy_PlatformGlobalPtr();
    }
    return global;
}

int Cy_PlatformApp::AddPlatformGlobal(Cy_PlatformGlobal* global)
{
    if (!global)
        return -1;
    for (size_t i = 0; i < m_globals.size(); ++i)
        if (m_globals[i].Get() == global)
            return int(i);
    m_globals.emplace_back(global);
    return int(m_globals.size() - 1);
}

int Cy_PlatformApp::RemovePlatformGlobal(const Cy_XString& key, const Cy_XString& url, Cy_PlatformGlobal* global,
                                         Cy_PlatformEventHandler* handler)
{
    for (size_t i = m_globals.size(); i-- > 0;) {
        Cy_PlatformGlobal* entry = m_globals[i].Get();
        if (entry == global && SameText(entry->GetAppKey(), key) && SameTextNoCase(entry->GetADLUrl(), url)
            && entry->GetPlatformEventHandler() == handler) {
            m_globals.erase(m_globals.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    return 0;
}

Cy_PlatformGlobal* Cy_PlatformApp::GetPlatformGlobal(const Cy_XString& key, const Cy_XString& url,
                                                     Cy_PlatformEventHandler* handler) const
{
    for (const Cy_PlatformGlobalPtr& entry : m_globals)
        if (SameText(entry->GetAppKey(), key) && SameTextNoCase(entry->GetADLUrl(), url)
            && entry->GetPlatformEventHandler() == handler)
            return entry.Get();
    return nullptr;
}

int Cy_PlatformApp::FindPlatformGlobal(const Cy_XString&, const Cy_XString&) const
{
    return -1;
}

Cy_PlatformGlobal* Cy_PlatformApp::GetPlatformGlobalAt(int index) const
{
    return index >= 0 && size_t(index) < m_globals.size() ? m_globals[size_t(index)].Get() : nullptr;
}

void Cy_PlatformApp::Destroy()
{
    // The list is taken first: a global's teardown may look the list up.
    std::vector<Cy_PlatformGlobalPtr> globals;
    globals.swap(m_globals);
    for (Cy_PlatformGlobalPtr& global : globals)
        DestroyGlobal(global.Get());
    globals.clear();

    // Contexts and agents end with their last reference (their destructors
    // free modules and documents); they are detached first.
    if (Cy_ContextObjectArrayObject* contexts = m_contexts.Get()) {
        for (int i = 0; i < contexts->GetCount(); ++i)
            if (Cy_Object* context = contexts->GetObjectAt(i))
                context->SetParentObject(nullptr);
    }
    m_contexts.Release();
    for (int i = 0; i < m_agents.GetCount(); ++i)
        if (Cy_Object* agent = m_agents.GetObjectAt(i))
            agent->SetParentObject(nullptr);
    m_agents.RemoveAll();
    m_baseFolder = Cy_XString();
    m_errorFile = Cy_XString();
    m_commandLine = Cy_XString();
    m_waitingImage = Cy_XString();
}

int Cy_PlatformApp::HideApplicationTooltipPopup()
{
    return 0;
}

void Cy_PlatformApp::ClearWindowQueueMessageEx(Cy_PlatformGlobal* global)
{
    if (!global)
        return;
    if (Cy_PlatformWnd* window = global->GetPlatformWnd())
        window->ClearWindowQueueMessageEx(nullptr);
}

int Cy_PlatformApp::HasRequestForStop(Cy_PlatformGlobal* global, Cy_Object* form, int flag)
{
    return Cy_CommManager2::GetManager().HasRequest(global, form, flag);
}

void Cy_PlatformApp::Stop(Cy_PlatformGlobal* global, Cy_Object* form, int flag)
{
    Cy_CommManager2& comm = Cy_CommManager2::GetManager();
    comm.StopAndWaitRequests(global, form);
    comm.StopRequests(global, form, flag);
    Cy_LoadManager2::GetManager().StopRequestsOf(global, form, flag);
}

int Cy_PlatformApp::Stop(Cy_PlatformGlobal* global, Cy_Object* form, Cy_Object* request)
{
    return Cy_CommManager2::GetManager().StopRequestsOfObject(global, form, request);
}

int Cy_PlatformApp::SetCommandLine(const Cy_XString& commandLine, const Cy_XString& waitingImage)
{
    m_commandLine = commandLine;
    m_waitingImage = waitingImage;
    return 0;
}

void Cy_PlatformApp::LoadStartupWindow(const Cy_XString& image, int show, int dragDrop)
{
    m_showStartupWnd = show;
    if (show != 1 || !m_startupWnd)
        return;
    m_startupWnd->SetImage(image);
    m_startupWnd->SetDragDropWanted(dragDrop);
    (void)m_startupWnd->OnCreated();  // without an image or a system window no splash shows
}

void Cy_PlatformApp::UnloadStartupWindow()
{
    if (m_showStartupWnd == 1 && m_startupWnd)
        m_startupWnd->Destroy();
}

Cy_ModuleAgent* Cy_PlatformApp::FindModuleAgent(const char* name) const
{
    return static_cast<Cy_ModuleAgent*>(m_agents.LookupObject(name));
}

int Cy_PlatformApp::AddModuleAgent(const char* name, Cy_ModuleAgent* agent)
{
    return m_agents.Add(name, agent);
}

int Cy_PlatformApp::RemoveModuleAgent(const char* name)
{
    return m_agents.Remove(name);
}

int Cy_PlatformApp::ReleaseTypeDefinitionContext(const char* name)
{
    Cy_ContextObject* context = m_contexts.SearchContextObject(name);
    if (!context)
        return 0;
    // The registry's own reference stands for the first share.
    if (context->GetRefCount() <= 1)
        m_contexts.Remove(name);
    else
        context->Release();
    return 0;
}

Cy_TypeDefinitionContext* Cy_PlatformApp::FindTypeDefinitionContext(const char* name)
{
    const char* wanted = name ? name : "";
    Cy_ContextObjectArrayObject* contexts = m_contexts.Get();
    const int count = contexts ? contexts->GetCount() : 0;
    for (int index = 0; index < count; ++index) {
        Cy_Object* object = contexts->GetObjectAt(index);
        if (!object || !object->IsInstanceOf(Cy_TypeDefinitionContext::_TypeCode()))
            continue;
        const char* own = object->GetName();
        if (!own || !*own || cy_stricmp(own, wanted) == 0)
            return static_cast<Cy_TypeDefinitionContext*>(object);
    }
    return nullptr;
}

extern "C" Cy_PlatformApp* CyGetApp()
{
    static Cy_PlatformApp app;
    return &app;
}
