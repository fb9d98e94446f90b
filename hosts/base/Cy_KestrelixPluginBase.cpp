// The base's settings, its overridable defaults and the start: Run checks
// the settings, builds the runtime and runs the host start step (the
// runtime program's start order inside the page's window, without the
// single-instance step), then sets up the bridge to the page.
#include "hosts/base/Cy_KestrelixPluginBase.h"

#include "hosts/base/Cy_HostIds_p.h"
#include "hosts/base/Cy_HostRuntime.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/platform/Cy_ProfileXml.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <dlfcn.h>
#include <unistd.h>

#include <new>
#include <string>

namespace lumrt {

// The texts are static literals, so a caller never frees them. A code without a case, such as 2, 5
// or 10, gets an empty text rather than null, which lets ReportError build its string from the
// result unchecked. SetModuleFolder also uses this function's address to find the file the base is
// linked into.
const char16_t* CyHostErrorMessage(int32_t code)
{
    switch (code) {
    case kHostErrorNoKey: return u"Not exist key.\nPlease input key.";
    case kHostErrorNoBootstrap: return u"Not exist bootstrap.\nPlease input bootstrap.";
    case kHostErrorRunning: return u"Already running.";
    case kHostErrorInternal: return u"Internal error";
    case kHostErrorInit: return u"Failed to init";
    case kHostErrorNoFunction: return u"Not exist function in Framework";
    case kHostErrorScript: return u"ScriptEngine error";
    case kHostErrorArguments: return u"Requires more arguments.";
    case kHostErrorParameter: return u"The input parameter value is wrong.";
    default: return u"";
    }
}

Cy_KestrelixPluginBase::Cy_KestrelixPluginBase()
{
    SetDefaults();
    // The id is taken last, so CyFindHostById can only hand out a host whose settings are already
    // filled.
    m_hostId = CyTakeHostId(this);
}

Cy_KestrelixPluginBase::~Cy_KestrelixPluginBase()
{
    // The runtime goes before the id, so the id still finds this host while the runtime is torn
    // down. Overrides of a derived class are already out of reach here: an event raised by the
    // teardown lands in the base versions.
    StopRuntime();
    CyFreeHostId(m_hostId);
}

HWND Cy_KestrelixPluginBase::GetWindowHandle()
{
    return nullptr;
}

HWND Cy_KestrelixPluginBase::GetEngineWindow()
{
    HWND own = GetWindowHandle();
    // GetWindow is asked only for a real window, so the base host, whose own window is null,
    // answers null.
    return own ? GetWindow(own, GW_CHILD) : nullptr;
}

const char16_t* Cy_KestrelixPluginBase::GetModuleName()
{
    return nullptr;
}

HWND Cy_KestrelixPluginBase::GetPluginWindow()
{
    return nullptr;
}

int32_t Cy_KestrelixPluginBase::ReportError(int32_t code)
{
    Cy_XString text;
    text.SetUtf8(std::to_string(code).c_str());
    // With the base OnError nothing becomes visible; a host must override OnError or this method
    // for the page to learn of an error.
    OnError(text, Cy_XString(CyHostErrorMessage(code)));
    return 0;
}

void Cy_KestrelixPluginBase::InstallHooks() {}
void Cy_KestrelixPluginBase::RemoveHooks() {}

Cy_XString Cy_KestrelixPluginBase::GetPageUrl()
{
    return m_pageUrl;
}

int32_t Cy_KestrelixPluginBase::ResizeElement(int32_t, int32_t)
{
    return 0;
}

int32_t Cy_KestrelixPluginBase::OnLoad(const Cy_XString&)
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnLoadingGlobalVariables(const Cy_XString&)
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnLoadTypeDefinition(const Cy_XString&)
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnError(const Cy_XString&, const Cy_XString&)
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnBeforeExit(int32_t&)
{
    // closeFlag is left as it came in, so without an override the incoming 1 stands and the close
    // goes on.
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnExit()
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnCommunication(int32_t)
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnUserNotify(int32_t, const Cy_XString&)
{
    return 0;
}
int32_t Cy_KestrelixPluginBase::OnAddLog(const Cy_XString&)
{
    return 0;
}

// Can be called again at any time to reset the settings. The module folder, the runtime and the
// host id are not touched. The host kind goes back to 0, so a browser host has to set its kind
// after this call.
void Cy_KestrelixPluginBase::SetDefaults()
{
    m_key.Set(u"demo");
    m_givenBootstrap.Empty();
    m_cacheFolder.Empty();
    m_errorFile.Empty();
    m_componentPath.Empty();
    m_commThreadCount = 5;
    m_commThreadWaitTime = -1;
    m_autoSize = 1;
    m_autoStart = 0;
    m_splashMessage.Set(u"default");
    m_componentJSPath.Empty();
    m_frameworkJSPath.Empty();
    m_pageUrl.Empty();
    m_appDefUrl.Empty();
    m_bootstrapUrl.Empty();
    m_pageCookies.Empty();
    m_hostKind = 0;
}

void Cy_KestrelixPluginBase::SetModuleFolder()
{
    // The host file is the library this code was linked into: its path is
    // what the loader mapped, whatever name the browser loaded it by.
    Dl_info info{};
    // Any function of this library would do for the lookup. On this and every later early return
    // m_moduleFolder keeps its earlier value.
    if (!dladdr(reinterpret_cast<void*>(&CyHostErrorMessage), &info) || !info.dli_fname)
        return;
    std::string path = info.dli_fname;
    // The program itself is named as it was started; its file is the
    // process's own.
    if (path.empty() || path[0] != '/') {
        char self[4096];
        // readlink writes no terminating zero, so the path is built from the returned length.
        const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (length <= 0)
            return;
        path.assign(self, static_cast<size_t>(length));
    }
    const size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos)
        return;
    // "/opt/app/host.so" is cut at index 8 and leaves "/opt/app"; "/host.so" is cut at 0 and
    // leaves nothing, which stands for the root and becomes "/".
    path.resize(cut);
    if (path.empty())
        path = "/";
    // The current directory belongs to the whole process, so this moves it for all other code in
    // the browser process too. The folder is recorded only once the change has succeeded, which
    // keeps the two in step.
    if (::chdir(path.c_str()) != 0)
        return;
    m_moduleFolder.SetUtf8(path.c_str());
}

// A blank text empties m_givenBootstrap but leaves the earlier m_bootstrapUrl in place. Run tests
// the given text, so it then refuses to start even though a resolved address remains.
void Cy_KestrelixPluginBase::ResolveBootstrapUrl(const Cy_XString& text)
{
    m_givenBootstrap = text;
    m_givenBootstrap.Trim();
    // Asked through the virtual call, so a browser that overrides GetPageUrl supplies the address
    // instead of the m_pageUrl field.
    const Cy_XString page = GetPageUrl();
    if (!m_givenBootstrap.IsEmpty())
        m_bootstrapUrl = ResolveAgainstPage(page, m_givenBootstrap);
}

void Cy_KestrelixPluginBase::SetPageCookies(const Cy_XString& cookies)
{
    m_pageCookies = cookies;
}

void Cy_KestrelixPluginBase::StopRuntime()
{
    Cy_HostRuntime* runtime = m_runtime;
    if (!runtime)
        return;
    // Cleared first: the engine's teardown may call back into the host.
    m_runtime = nullptr;
    delete runtime;
}

Cy_PlatformGlobal* Cy_KestrelixPluginBase::GetPlatformGlobal() const
{
    return m_runtime ? m_runtime->GetPlatformGlobal() : nullptr;
}

Cy_XString Cy_KestrelixPluginBase::DefaultComponentFolder()
{
    Cy_XString folder;
    if (Cy_SystemUtil::GetAppFolderPath(folder) != 0)
        folder.Empty();
    // The empty test must come first, as it keeps GetAt from being asked for index -1. A folder
    // "/home/u" gives "/home/u/lumetra/14/Component/"; a failed lookup gives
    // "/lumetra/14/Component/".
    if (folder.IsEmpty() || folder.GetAt(folder.GetLength() - 1) != u'/')
        folder.ConcatInPlace(u"/");
    folder.ConcatInPlace(u"lumetra/14/Component/");
    return folder;
}

int32_t Cy_KestrelixPluginBase::Run()
{
    // The three setting checks report and return 0 with nothing started, so a caller can't take 0
    // as proof of a start; IsRunning tells. Only the first failing check is reported.
    if (m_runtime) {
        ReportError(kHostErrorRunning);
        return 0;
    }
    if (m_key.IsEmpty()) {
        ReportError(kHostErrorNoKey);
        return 0;
    }
    if (m_givenBootstrap.IsEmpty()) {
        ReportError(kHostErrorNoBootstrap);
        return 0;
    }
    // Stored before StartHost runs, because StartHost hands the platform global to it. IsRunning
    // is therefore already true during the start, and a nested Run ends in error 4.
    m_runtime = new (std::nothrow) Cy_HostRuntime(this);
    if (!m_runtime) {
        ReportError(kHostErrorInternal);
        return -1;
    }
    if (!StartHost()) {
        // Reported while the runtime is still in place, so an OnError handler sees IsRunning as
        // true; the runtime is released afterwards.
        ReportError(kHostErrorInit);
        StopRuntime();
        return -1;
    }
    // Comes last because the bridge is registered on the script side of an application that has to
    // be loaded by then.
    RegisterBridge();
    return 0;
}

namespace {

// Steps 1-3 of the start: the settings as a command line, merged with the
// profile (always saved: there is no single-instance step to wait for),
// and the page's cookies added to the global values.
void FillCommandLine(const Cy_KestrelixPluginBase& host, Cy_ParsedCmd& cmd)
{
    cmd.m_key = host.m_key;
    cmd.m_bootstrapUrl = host.m_bootstrapUrl;
    cmd.m_componentJSPath = host.m_componentJSPath;
    cmd.m_frameworkJSPath = host.m_frameworkJSPath;
    cmd.m_componentPath = host.m_componentPath;
    cmd.m_commThreadCount = host.m_commThreadCount;
    cmd.m_commThreadWaitTime = host.m_commThreadWaitTime;
    cmd.m_errFile = host.m_errorFile;
    Cy_ProfileXml profile;
    // The profile is looked up by key and bootstrap address, so both must be in cmd before this
    // call.
    profile.Load(cmd.m_key, cmd.m_bootstrapUrl, Cy_XString(u"lumetra.xml"));
    // Profile to command line first, then back, so what is saved is the merged result.
    cmd.UpdateSettingFromProfileXml(&profile);
    cmd.UpdateSettingToProfileXml(&profile);
    profile.Save();
    profile.Close();
    // Appended after the profile is saved and closed, so the page's cookies are not part of what
    // this step writes to it.
    Cy_KestrelixPluginBase::AppendCookiesToGlobalValue(host.m_pageCookies, cmd.m_globalValue);
}

}  // namespace

bool Cy_KestrelixPluginBase::StartHost()
{
    Cy_ParsedCmd cmd;
    FillCommandLine(*this, cmd);

    auto* global = new Cy_PlatformGlobal;
    if (!global)
        return false;
    // Handed over at once, so GetPlatformGlobal answers for the rest of the start and a later
    // failure leaves the cleanup to Run's StopRuntime.
    m_runtime->SetPlatformGlobal(global);
    // Only an m_autoSize of exactly 1 adds the flag: a plug-in host (4) with it gives 0x14, with
    // any other value 4.
    global->m_embeddingMode = m_hostKind | (m_autoSize == 1 ? kHostKindAutoSize : 0);
    global->m_hostWindow = reinterpret_cast<intptr_t>(GetWindowHandle());
    global->Init(&cmd);
    // The bootstrap address stands in here until the download below yields the application's own
    // address.
    global->m_appDefUrl = cmd.m_bootstrapUrl;
    Cy_PreRenderManager* prerender = Cy_PreRenderManager::GetManager();
    prerender->Init();
    prerender->Start();
    global->CreatePlatformWindow();
    global->CreateSplashWindow();
    global->SetLoadMessage(Cy_XString(u"Load Bootstrap"));
    if (global->StartManagers() != 0)
        return false;
    Cy_Bootstrap* bootstrap = global->GetBootstrap();
    // Download reports failure as 0, the reverse of StartManagers, PrepareExecutionEnvironment and
    // LoadApplication, where 0 is success.
    if (!bootstrap || bootstrap->Download(cmd.m_bootstrapUrl) == 0)
        return false;
    cmd.m_appDefUrl = bootstrap->GetJADL();

    m_appDefUrl = cmd.m_appDefUrl;
    // m_moduleFolder is empty unless SetModuleFolder has succeeded before the start.
    if (global->PrepareExecutionEnvironment(m_moduleFolder) != 0)
        return false;
    return global->LoadApplication(cmd.m_key, cmd.m_appDefUrl, Cy_XString(), 0) == 0;
}

}  // namespace lumrt
