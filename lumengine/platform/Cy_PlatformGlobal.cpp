// The platform global's construction, its settings and its teardown; the
// process-wide design mode switch, held as an atomic because the
// pre-render thread reads it while the designer's thread may switch it.
//
// SQLite's state and the HTTP session belong to the process, and several
// platform globals may live in it (a designer's, the tests'): only the
// teardown of the last one still alive shuts them down (the worker pools
// and the two threads follow the same rule, in ...Managers.cpp). Each teardown
// closes its own cache database first, as SQLite must have no connection
// left when it goes.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_Http.h"

#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "lumv8base/io/Cy_Dir.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace lumrt {

namespace {
std::atomic<int> s_designMode{0};
// Platform globals constructed and not yet torn down.
std::atomic<int> s_liveGlobals{0};
}

int Cy_PlatformGlobal::GetLiveCount()
{
    return s_liveGlobals.load();
}

int Cy_PlatformGlobal::GetDesignMode()
{
    return s_designMode.load(std::memory_order_relaxed);
}

void Cy_PlatformGlobal::SetDesignMode(int on)
{
    s_designMode.store(on ? 1 : 0, std::memory_order_relaxed);
}

Cy_PlatformGlobal::Cy_PlatformGlobal()
    : m_moduleAgent(new Cy_ModuleAgent),
      m_accessibleObjectsHolder(new std::vector<void*>),
      m_eventTableHolder(new Cy_EventHandler)
{
    if (m_moduleAgent)
        m_moduleAgent->AddRef();
    m_accessibleObjects = m_accessibleObjectsHolder;
    m_eventTable = m_eventTableHolder;
    CreateManagers();
    m_bootstrap = new Cy_Bootstrap(this);
    SetBootstrapLoads(nullptr);
    s_liveGlobals.fetch_add(1);
    // The hook names no instance: the window finds the platform global of
    // the script context current when it is made.
    Cy_Window::SetMainWindowHook([](HWND hwnd) {
        if (Cy_PlatformGlobal* global = GetPlatformGlobalFromCurrentContext())
            global->SetupWindowHandleForDebug(hwnd);
    });
}

Cy_PlatformGlobal::~Cy_PlatformGlobal()
{
    Destroy();
    m_profile.Close();
    DeleteManagers();
    if (m_moduleAgent)
        m_moduleAgent->Release();
    m_moduleAgent = nullptr;
}

namespace {

// "%Y/%m/%d %H:%M:%S:mmm end lumetra:<window>\r\n" at the end of the log.
void AppendEndLine(const Cy_XString& path, uintptr_t window)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = static_cast<unsigned short>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
    FILE* file = std::fopen(path.ToUtf8String().c_str(), "ab");
    if (!file)
        return;
    std::fprintf(file, "%s:%03hu end lumetra:%0x\r\n", stamp, millis, static_cast<unsigned>(window));
    std::fclose(file);
}

}  // namespace

int Cy_PlatformGlobal::Init(Cy_ParsedCmd* cmd)
{
    if (!cmd)
        return 1;
    m_key = cmd->m_key;
    m_appDefUrl = cmd->m_appDefUrl;
    m_bootstrapUrl = cmd->m_bootstrapUrl;
    m_onlyOne = cmd->m_onlyOne == 1 ? 1 : 0;
    m_debuggerWanted = cmd->m_debuggerEnabled ? 1 : 0;
    if (m_debuggerWanted && cmd->m_debuggerPort > 0)
        m_debuggerPort = cmd->m_debuggerPort;
    m_componentPath = cmd->m_componentPath;
    m_cachePath = cmd->m_cachePath;
    m_componentJSPath = cmd->m_componentJSPath;
    m_frameworkJSPath = cmd->m_frameworkJSPath;
    m_quickViewMode = cmd->m_quickViewMode;
    CyWindowInputSettings().platformGlobal = 1;
    CyWindowInputSettings().quickViewMode = m_quickViewMode;
    m_quickViewFormUrl = cmd->m_quickViewFormUrl;
    m_globalValueFile = cmd->m_globalValueFile;
    m_globalValue = cmd->m_globalValue;
    m_commThreadCount = cmd->m_commThreadCount;
    m_commThreadWaitTime = cmd->m_commThreadWaitTime;
    m_connectionSetting = cmd->m_ct;
    m_ideWindow = cmd->m_ideWindow;
    m_mobileMode = cmd->m_mobileMode;
    m_currentScreenId = cmd->m_currentScreenId;
    m_startupOption = cmd->m_so;
    m_splashImage = cmd->m_splashImage;
    m_splashMessage = cmd->m_splashMessage;
    m_geometry.insert(m_geometry.end(), {cmd->m_left, cmd->m_top, cmd->m_width, cmd->m_height});
    for (const Cy_XString* folder : {&m_componentPath, &m_cachePath}) {
        if (!folder->IsEmpty() && !Cy_Dir::IsExist(*folder))
            Cy_Dir::MakeDir(*folder);
    }
    ApplyWindowSettings();
    return 1;
}

void Cy_PlatformGlobal::Destroy()
{
    if (m_destroyed)
        return;
    m_destroyed = 1;
    // Records still queued for the platform window (a start-up failure
    // above all) count this object, and the window's teardown drains
    // them: the teardown holds one more reference, so that the last of
    // them cannot delete the object under it or under a host that deletes
    // it itself. That reference goes at the end unless it is the only one
    // left, which only an uncounted host's object (or the destructor's) has.
    AddRef();
    ReleaseWindowHooks();
    delete m_bootstrap;
    m_bootstrap = nullptr;
    // Accessible objects released later find no list.
    m_accessibleObjects = nullptr;
    delete m_accessibleObjectsHolder;
    m_accessibleObjectsHolder = nullptr;
    m_eventTable = nullptr;
    delete m_eventTableHolder;
    m_eventTableHolder = nullptr;
    DestroyExecutionEnvironment();
    if (IsFileExist(m_traceLogFile))
        AppendEndLine(m_traceLogFile,
                      reinterpret_cast<uintptr_t>(m_platformWindow ? m_platformWindow->hwnd : nullptr));
    ShutDownProcessServices();
    DestroyWindows();
    // Loads whose results never reached the platform window's procedure
    // (a host that ends the application before its own loop ran them)
    // are still held by the table.
    ClearPendingLoads();
    m_profile.Close();
    ClearDomainCache();
    if (GetRefCount() > 1)
        Release();
}

void Cy_PlatformGlobal::ShutDownProcessServices()
{
    if (m_cacheManager)
        m_cacheManager->Close();
    m_liveCounted = 0;
    if (s_liveGlobals.fetch_sub(1) != 1)
        return;
    sqlite3_shutdown();
    Cy_HttpSession::Get().Close();
}

int Cy_PlatformGlobal::WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2)
{
    if (code >= 0xB00 && code <= 0xB03)
        return OnLoadMessage(code, p1, p2);
    return Cy_WndMsgTarget::WindowMessageProc(code, p1, p2);
}

}  // namespace lumrt
