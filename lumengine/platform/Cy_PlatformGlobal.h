// The script runtime's application instance: one object per running
// application, holding the merged settings, the script context, the
// managers, the module agent, the hidden platform window and the splash,
// the bootstrap and the table of pending loads. The hosts drive it
// through a fixed start-up order (construct, Init, windows, managers,
// bootstrap, script environment, application); script natives find it
// through GetPlatformGlobalFromCurrentContext.
//
// The class is split by area, each area's members defined in its own
// Cy_PlatformGlobal<Area>.cpp: settings and windows (Cy_PlatformGlobal.cpp),
// managers (...Managers.cpp), script environment (...Environment.cpp),
// loads (...Loads.cpp), trust (...Trust.cpp), extensions, profile and IDE
// reports (...Extensions.cpp, ...IdeReports.cpp). Each area declares its
// own members only inside its section below.
//
// The design mode switch is process-wide: the form designer runs the
// runtime's drawing with it on, and fills then show the clip they were
// given. Any thread may read it.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/platform/Cy_ProfileXml.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"
#include "lumengine/window/Cy_WndMsgParam.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/text/Cy_XString.h"

#include <v8.h>

#include <cstdint>
#include <string>
#include <vector>

struct json_t;

namespace lumrt {

class Cy_Bootstrap;
class Cy_BootstrapLoads;
class Cy_BufferedObject;
class Cy_LoadHost;
class Cy_ImageObject;
class Cy_BufferResourceManager;
class Cy_CacheManager;
class Cy_CookieManager;
class Cy_DomainItem;
class Cy_EventHandler;
class Cy_ImageResourceManager;
class Cy_DebuggerAgent;
class Cy_Module;
class Cy_ModuleAgent;
class Cy_ParsedCmd;
class Cy_RawImageResourceManager;
class Cy_ResourceItem;
class Cy_ResourceManager;
class Cy_SplashWindow;
class Cy_Window;

class LUMRT_API Cy_PlatformGlobal : public Cy_WndMsgTarget {
public:
    // ---- Process-wide ---------------------------------------------------
    // Non-zero in design mode. Any thread may ask.
    static int GetDesignMode();
    // The designer's switch (and the tests').
    static void SetDesignMode(int on);
    // Platform globals constructed and not yet torn down.
    static int GetLiveCount();

    // ---- Construction and settings (Cy_PlatformGlobal.cpp) -------------
    Cy_PlatformGlobal();
    ~Cy_PlatformGlobal() override;
    Cy_PlatformGlobal(const Cy_PlatformGlobal&) = delete;
    Cy_PlatformGlobal& operator=(const Cy_PlatformGlobal&) = delete;

    // Copies the settings and creates the component and cache folders; 1.
    int Init(Cy_ParsedCmd* cmd);
    // Releases everything the start-up built; the destructor calls it.
    void Destroy();
    int WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override;

    // ---- Windows (Cy_PlatformGlobalWindows.cpp) ------------------------
    // 0, also when the window exists; -1 when it cannot be created.
    int CreatePlatformWindow();
    int CreateSplashWindow();
    void CloseSplashWindow();
    void SetLoadMessage(const Cy_XString& text);
    void SetLoadMessage(int resourceId);
    // Stage text 112 with click-to-close, unless the splash is closing.
    void ShowStartupFailure();
    Cy_Window* GetPlatformWindow() const { return m_platformWindow; }
    Cy_SplashWindow* GetSplashWindow() const { return m_splashWindow; }
    // Destroys the splash and the platform window (Destroy's step).
    void DestroyWindows();

    // ---- Managers (Cy_PlatformGlobalManagers.cpp) ----------------------
    int StartManagers();
    int StopManagers();
    int deleteCacheDB();
    Cy_ModuleAgent* GetModuleAgent() const { return m_moduleAgent; }
    Cy_ResourceManager* GetResourceManager() const { return m_resourceManager; }
    Cy_ImageResourceManager* GetImageResourceManager() const { return m_imageResourceManager; }
    Cy_RawImageResourceManager* GetRawImageResourceManager() const { return m_rawImageResourceManager; }
    Cy_BufferResourceManager* GetBufferResourceManager() const { return m_bufferResourceManager; }
    Cy_CacheManager* GetCacheManager() const { return m_cacheManager; }
    Cy_CookieManager* GetCookieManager() const { return m_cookieManager; }
    void CreateManagers();
    void DeleteManagers();
    int OpenCacheDB();

    // ---- Script environment and application (...Environment.cpp) -------
    int PrepareExecutionEnvironment(const Cy_XString& moduleFolder);
    int DestroyExecutionEnvironment();
    int LoadGlobalValueFile();
    int DeleteGlobalValueFile();
    int LoadApplication(const Cy_XString& key, const Cy_XString& applicationUrl, const Cy_XString& extra, int unused);
    int RunScript(const Cy_XString& name, const Cy_XString& text, v8::ScriptCompiler::CachedData* data,
                  v8::Local<v8::Value>& result);
    int RunScript(const Cy_XString& text);
    void OnIdle();
    // Nonzero while the application hosts a web-browser control.
    int ExistWebBrowserControl() const { return m_webBrowserControlCount != 0 ? 1 : 0; }
    static Cy_PlatformGlobal* GetPlatformGlobalFromCurrentContext();
    static void ScriptUncaughtExceptionListener(v8::Local<v8::Message> message, v8::Local<v8::Value> data);
    static void TraceScriptExceptionMessage(v8::TryCatch* tryCatch);
    Cy_Bootstrap* GetBootstrap() const { return m_bootstrap; }
    Cy_ScriptContext& GetScriptContext() { return m_scriptContext; }
    // The start-up's own traces (bootstrap errors, script exceptions) at
    // their level; an observer, when set, sees every one (the tests' and
    // the test host's log).
    void TraceLevel(const Cy_XString& text, int level);
    using TraceObserver = void (*)(const Cy_XString& text, int level);
    static void SetTraceObserver(TraceObserver observer);
    // Where the bootstrap's loads go; null: the loads area's.
    void SetBootstrapLoads(Cy_BootstrapLoads* loads);
    // 1 when path names a file (not a folder).
    static int IsFileExist(const Cy_XString& path);

    // ---- Loads (rtres: Cy_PlatformGlobalLoads.cpp) ---------------------
    // Each returns the load's handle while an asynchronous load runs, and
    // null otherwise (a synchronous load has called back by then).
    void* LoadStringData(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                         v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback);
    void* LoadDataset(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                      const Cy_XString& body, int dataFormat, int compress, v8::Local<v8::Object>& receiver,
                      v8::Local<v8::Function>& callback);
    // Null also when the callback already ran (a data URL, an image the
    // table holds).
    void* LoadImageData(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                        v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback);
    // The loaded image of url in the image table, or null.
    Cy_ImageObject* GetImageObject(const Cy_XString& url);
    // A new image decoded from bytes (the caller owns it), or null.
    Cy_ImageObject* GetImageObject(const Cy_Buffer& bytes);
    // type: 6 upload, 7 download (the body is then the local file path).
    void* LoadFileUpDownload(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                             const Cy_Buffer& body, int type, v8::Local<v8::Object>& receiver,
                             v8::Local<v8::Function>& callback, const Cy_Buffer* extra);
    void* LoadUpdateData(const Cy_XString& url, const Cy_XString& type, const Cy_XString& version, int cacheLevel,
                         int async, const Cy_XString& referrer, const Cy_XString& targetPath,
                         v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback);
    void* LoadBinaryData(const Cy_XString& url, const Cy_XString& type, int cacheLevel, const Cy_XString& referrer,
                         v8::Local<v8::Object>& receiver, v8::Local<v8::Function>& callback);
    // Synchronous only: 0 and the loaded bytes in out, or -1.
    int LoadBufferData(const Cy_XString& url, int cacheLevel, int async, const Cy_XString& referrer,
                       Cy_ObjectPtrT<Cy_BufferedObject>& out);
    int CancelLoad(void* handle);
    int CompletedUpdateResource(const Cy_XString& url, const Cy_XString& type, const Cy_XString& targetPath);
    // The load results posted to the platform window (0xB00-0xB03); -1
    // for another code. WindowMessageProc hands them here.
    int OnLoadMessage(unsigned int code, Cy_WndMsgParam& p1, Cy_WndMsgParam& p2);
    // Drops the loads that never called back (Destroy).
    void ClearPendingLoads();
    // What the load manager and the bootstrap ask of this global.
    Cy_LoadHost* GetLoadHost();
    Cy_BootstrapLoads* GetDefaultBootstrapLoads();
    // The loads area's own state: its host object, made on first use.
    struct LoadsArea {
        LoadsArea() = default;
        LoadsArea(const LoadsArea&) = delete;
        LoadsArea& operator=(const LoadsArea&) = delete;
        ~LoadsArea();
        class Host;
        Host* host = nullptr;
    };
    LoadsArea m_loads;

    // ---- Trust (rttrust: Cy_PlatformGlobalTrust.cpp) -------------------
    // 0 when the kind of access (0 files, 1 network) is blocked outright
    // by its secure level 1, else 1.
    int CheckAccessSwitch(int kind) const;
    // 1 when folder is on the user's permitted list or below an entry.
    int IsTrustPath(const Cy_XString& folder);
    // 1 when the URL's host matches a permitted domain (the port is not
    // compared).
    int IsTrustDomain(Cy_XString url);
    // 1 when the URL belongs to the application's own domain.
    int CheckValidDomain(Cy_XString url);
    // 1 when name resolves to an address in the /24 network of address.
    int HostMatchesAddress(const Cy_XString& name, const Cy_XString& address);
    // Asks the user through the "Confirm" dialog (kind 0 folder, 1
    // domain); 1 allowed. A checked box stores the permission.
    int ConfirmAccess(const Cy_XString& target, int kind);
    // A virtual file's access to path: 0 allowed, -1 refused.
    int CheckFileAccess(const Cy_XString& path);
    // A request to url while the form phase runs: 1 acceptable; else the
    // sandbox message is shown and the result is 0.
    int CheckNetworkAccess(const Cy_XString& url);
    // Shows text under the caption "lumetra platform 14 - SandBox" over
    // the active window or the platform window.
    void ShowSandboxNotice(const Cy_XString& text);
    // The login user the permissions are stored for ("__Guest__" when it
    // cannot be read).
    static Cy_XString GetTrustUserName();
    // The store of the permissions: the cache database (null: none, so
    // only the fixed rules and the user decide).
    void SetConfirmationStore(Cy_CacheManager* store) { m_confirmationStore = store; }
    Cy_CacheManager* GetConfirmationStore() const;
    // Frees the domain cache's items.
    void ClearDomainCache();
    Cy_CacheManager* m_confirmationStore = nullptr;

    // Update decisions (rttrust: update/Cy_PlatformGlobalUpdate.cpp).
    // The engine update: 0 when the signed setup was started (the quit is
    // posted); -1, so the component update follows.
    int UpdateEngine(const Cy_XString& version, const Cy_XString& url, const Cy_XString& setupKey);
    // The bootstrap's update step for its "runtime" -> "resource" object
    // (engine values from it, else the given ones of the application
    // entry; then the component update once, fetching through loads). 0:
    // the start-up goes on; -3: the engine setup was started instead.
    int RunStartupUpdate(json_t* resource, const Cy_XString& bootstrapUrl, const Cy_XString& baseUrl,
                         const Cy_XString& engineVersion, const Cy_XString& engineUrl,
                         const Cy_XString& engineSetupKey, Cy_BootstrapLoads* loads);

    // ---- Extensions, profile and IDE reports (rtinput) -----------------
    // Extension modules, named by script: 1 when the module's callback
    // ran with target, else 0. Only plain names load (from the engine's
    // module folder); a path is refused.
    int AddExtensionModule(v8::Local<v8::Object> target, const Cy_XString& path);
    void RemoveExtensionModule(const Cy_XString& name);
    void ClearExtensionModules();
    // Values of the per-key profile (common: the shared element); 0 or -1.
    // Setting always saves the profile.
    int GetPrivateProfile(const Cy_XString& path, Cy_XString& value, int common);
    int SetPrivateProfile(const Cy_XString& path, Cy_XString& value, int common);
    void SetDuplicateExcutionMsg(unsigned int message);
    // A second start of the application: the global values read again from
    // the profile's global-value file; their text.
    Cy_XString ReloadGlobalValue();
    // Hands the window layer the settings its input reads (hover delay,
    // whether an IDE window is set); Init calls it.
    void ApplyWindowSettings();
    // Lets go of the window layer's hooks that name this instance.
    void ReleaseWindowHooks();
    // Seconds every later load waits; 0 keeps the timeout.
    void SetHttpTimeout(int seconds);

    // IDE reports (Cy_PlatformGlobalIdeReports.cpp), sent only when an IDE
    // window started the runtime (-Q); any thread. TraceMessage: 0.
    int TraceMessage(Cy_XString& text, int level);
    // 0; -1 for an empty URL when an IDE window is set.
    int RequestOpenSource(Cy_XString& url);
    // The IDE's answer, or 0 when nothing was sent.
    intptr_t SetupWindowHandleForDebug(void* window);
    // The IDE window's socket: $XDG_RUNTIME_DIR/lumetra/host-<N>.sock for
    // -Q N; empty without -Q or without a runtime folder.
    std::string IdeSocketPath() const;

    // ---- Settings, read by every area ----------------------------------
    // Texts and numbers copied by Init; the hosts set the application
    // definition URL to the bootstrap URL first, and the bootstrap
    // download replaces it with the bootstrap's.
    Cy_XString m_key;
    Cy_XString m_appDefUrl;
    Cy_XString m_bootstrapUrl;
    Cy_XString m_componentPath;
    Cy_XString m_cachePath;
    Cy_XString m_componentJSPath;
    Cy_XString m_quickViewFormUrl;
    Cy_XString m_frameworkJSPath;
    Cy_XString m_globalValueFile;
    Cy_XString m_globalValue;
    int32_t m_globalValueFileState = 0;  // 0 not read, 1 read, 2 deleted
    int32_t m_commThreadCount = 5;
    int32_t m_commThreadWaitTime = -1;
    int32_t m_connectionSetting = 10;
    intptr_t m_ideWindow = 0;
    int32_t m_mobileMode = 0;
    int32_t m_quickViewMode = 0;
    int32_t m_debuggerWanted = 0;
    int32_t m_onlyOne = 0;
    int32_t m_embeddingMode = 1;  // low four bits 1: stand-alone
    intptr_t m_hostWindow = 0;
    int32_t m_debuggerPort = 5858;
    Cy_XString m_currentScreenId;
    Cy_XString m_startupOption;
    Cy_XString m_splashImage;
    Cy_XString m_splashMessage;
    std::vector<int32_t> m_geometry;  // left, top, width, height
    int32_t m_imeState[8] = {0, 0, 0, 0, 0, 0x0004 /* IME_SMODE_AUTOMATIC */, 0, 0};
    int32_t m_mouseHoverTime = 500;
    Cy_XString m_traceLogFile;
    int32_t m_accessibilityEnabled = 0;
    int32_t m_accessibilityType = 1;
    std::vector<void*>* m_accessibleObjects = nullptr;
    Cy_EventHandler* m_eventTable = nullptr;
    int32_t m_fileSecureLevel = 0;
    int32_t m_networkSecureLevel = 0;
    int32_t m_webBrowserControlCount = 0;
    int32_t m_httpTimeout = 30;

    // ---- State shared by the areas -------------------------------------
    Cy_ScriptContext m_scriptContext;
    // Templates offered by the script API module: name, or parent key "."
    // name.
    Cy_StringHashArrayT<Cy_ObjectPtrT<Cy_JSObject>> m_templateMap;
    // Framework then component script texts by URL, in fetch order.
    Cy_StringHashArrayT<Cy_XString> m_scriptTable;
    // One entry per load started from script (the loads area owns them).
    Cy_HandleMapT<Cy_ResourceItem*> m_pendingLoads;
    // Resolved addresses by host name (the trust area owns them).
    Cy_StringHashArrayT<Cy_DomainItem*> m_domainCache;
    Cy_ProfileXml m_profile;

private:
    // The teardown's share of the process: closes the cache database and,
    // for the last platform global alive, shuts SQLite down and closes the
    // HTTP session.
    void ShutDownProcessServices();
    // Created by the constructor, freed by the destructor.
    Cy_ModuleAgent* m_moduleAgent = nullptr;
    Cy_ResourceManager* m_resourceManager = nullptr;
    Cy_ImageResourceManager* m_imageResourceManager = nullptr;
    Cy_RawImageResourceManager* m_rawImageResourceManager = nullptr;
    Cy_BufferResourceManager* m_bufferResourceManager = nullptr;
    Cy_CacheManager* m_cacheManager = nullptr;
    Cy_CookieManager* m_cookieManager = nullptr;
    Cy_Window* m_platformWindow = nullptr;
    Cy_SplashWindow* m_splashWindow = nullptr;
    Cy_Bootstrap* m_bootstrap = nullptr;
    Cy_BootstrapLoads* m_bootstrapLoads = nullptr;
    std::vector<void*>* m_accessibleObjectsHolder = nullptr;
    Cy_EventHandler* m_eventTableHolder = nullptr;
    int32_t m_destroyed = 0;
    // Set while this global counts among the live ones.
    int32_t m_liveCounted = 1;

    // The script environment's steps (...Environment.cpp).
    int InstallTemplates(Cy_Module* module);
    int FetchKind(int32_t kind, int keep);
    int CreateScriptContext();
    int RunScriptTable();
    void TearDownTemplates();
    void FailPreparation();
    // The debugger session of the debugger option (...Debugger.cpp).
    void StartDebuggerAgent();
    void StopDebuggerAgent();
    void PumpDebuggerAgent();
    Cy_DebuggerAgent* m_debugger = nullptr;
};

}  // namespace lumrt
