// The browser hosts' shared base: one runtime application embedded in a
// web page. It keeps the settings the page gives (properties or embed
// parameters), turns them into the engine's parsed command line, runs the
// runtime's start sequence inside the page's window (without the
// stand-alone program's single-instance step), offers the page its
// operations (start, quit, stop transactions, run script text, read and
// write global variables, take over the page's cookies), resolves the
// bootstrap address against the page's address and bridges the
// application's events back to the page.
//
// What differs between the two browsers (window, module name, message
// hooks, page address, element resizing, event delivery) is left to the
// virtual operations below; the ActiveX control and the NPAPI plug-in
// override them. Everything runs on the page's thread, which becomes the
// engine's script and UI thread; nothing here is locked.
//
// The base is built into each host library (a static library of hidden
// symbols), so the process-wide tables below (host ids, the instance list,
// the hook counts) are per host library, as each browser deliverable keeps
// its own.
#pragma once

#include "lumv8base/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <v8.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace lumrt {

class Cy_HostRuntime;
class Cy_PlatformGlobal;

// The numbered errors the hosts report to the page (ReportError).
enum Cy_HostError : int32_t {
    kHostErrorNoKey = 1,
    kHostErrorNoBootstrap = 3,
    kHostErrorRunning = 4,
    kHostErrorInternal = 6,
    kHostErrorInit = 7,
    kHostErrorNoFunction = 8,
    kHostErrorScript = 9,
    kHostErrorArguments = 11,
    kHostErrorParameter = 12,
};

// The message of an error code, as the page is shown it; the empty text
// for a code without one.
const char16_t* CyHostErrorMessage(int32_t code);

// The engine's failed splash, closed by the user, sends this to its parent
// window (the host's) with wParam and lParam 0.
inline constexpr UINT kHostMsgSplashClosed = 0x0D02;

// Host kinds as the platform global takes them, and the flag for a page
// element that follows the application's size.
inline constexpr int32_t kHostKindActiveX = 2;
inline constexpr int32_t kHostKindPlugin = 4;
inline constexpr int32_t kHostKindAutoSize = 0x10;

// A script value read for the page: the kind the two browsers convert by,
// with its payload.
struct Cy_HostScriptValue {
    enum Kind : int32_t { kOther = 0, kBoolean, kString, kObject, kNull, kInt32, kNumber };
    Kind kind = kOther;
    bool boolean = false;
    Cy_XString text;
    // For kInt32 the value; for kNumber the number cut to 32 bits as the
    // script's own integer conversion does it (never undefined behaviour).
    int32_t int32 = 0;
    double number = 0;

    // Classifies value in this order: boolean, string, object (any, also
    // arrays and functions), null, 32-bit integer, other number.
    static Cy_HostScriptValue Read(v8::Local<v8::Value> value);
};

// A handle scope on the script engine's isolate while one exists (the
// page methods that call into script open one).
class Cy_HostScriptScope {
public:
    Cy_HostScriptScope();
    ~Cy_HostScriptScope();
    Cy_HostScriptScope(const Cy_HostScriptScope&) = delete;
    Cy_HostScriptScope& operator=(const Cy_HostScriptScope&) = delete;

private:
    std::optional<v8::HandleScope> m_scope;
};

class Cy_KestrelixPluginBase {
public:
    Cy_KestrelixPluginBase();
    // Releases the runtime when one is left and the host's id.
    virtual ~Cy_KestrelixPluginBase();
    Cy_KestrelixPluginBase(const Cy_KestrelixPluginBase&) = delete;
    Cy_KestrelixPluginBase& operator=(const Cy_KestrelixPluginBase&) = delete;

    // ---- What the browsers supply (base behaviour in comments) ----------
    // The host's own window; null.
    virtual HWND GetWindowHandle();
    // The first child of GetWindowHandle's window (once started, the
    // engine's main window); null without one.
    virtual HWND GetEngineWindow();
    // The host file's name as the system names it ("lumhostctl.dll"); null.
    virtual const char16_t* GetModuleName();
    // null.
    virtual HWND GetPluginWindow();
    // Raises OnError with the code's decimal text and message; 0.
    virtual int32_t ReportError(int32_t code);
    virtual void InstallHooks();
    virtual void RemoveHooks();
    // The page address field.
    virtual Cy_XString GetPageUrl();
    // Sizes the page element (pixels); 0.
    virtual int32_t ResizeElement(int32_t width, int32_t height);
    // The application's events; each 0 unless a browser delivers them.
    virtual int32_t OnLoad(const Cy_XString& url);
    virtual int32_t OnLoadingGlobalVariables(const Cy_XString& url);
    virtual int32_t OnLoadTypeDefinition(const Cy_XString& url);
    virtual int32_t OnError(const Cy_XString& code, const Cy_XString& message);
    // closeFlag comes in as 1; the page may clear it to keep the
    // application open.
    virtual int32_t OnBeforeExit(int32_t& closeFlag);
    virtual int32_t OnExit();
    // start is 1 when a transaction begins, 0 when it ends.
    virtual int32_t OnCommunication(int32_t start);
    virtual int32_t OnUserNotify(int32_t id, const Cy_XString& message);
    virtual int32_t OnAddLog(const Cy_XString& message);

    // ---- The page's operations ------------------------------------------
    void SetDefaults();
    // The host file's folder becomes the current directory and the module
    // folder.
    void SetModuleFolder();
    // Starts the application: 0 when started and after errors 1, 3 and 4;
    // -1 after errors 6 and 7.
    int32_t Run();
    // application.exit(): 0, or -1 after an error report; 0 when not
    // started.
    int32_t Quit();
    // lumetra._stopTransactionAll(): as Quit.
    int32_t StopTransactions();
    // Compiles and runs text in the application's context, then gives the
    // script engine its idle time; 0 ran, -1 not started or not compiled.
    int32_t CallScript(const Cy_XString& text);
    // application._getVariable(name), in the caller's handle scope; 0 read,
    // -1 failed.
    int32_t GetVariableValue(const Cy_XString& name, v8::Local<v8::Value>& out);
    // The same, classified for the page (opens its own handle scope).
    int32_t GetVariableValue(const Cy_XString& name, Cy_HostScriptValue& out);
    // application.setVariable(name, value) when application._existVariable
    // (name) is true; 0 set, -1 failed or unknown (no report for unknown).
    int32_t SetVariableValue(const Cy_XString& name, const Cy_XString& value);
    // Trims and keeps text as the given bootstrap text; a non-empty text
    // also sets the resolved bootstrap address.
    void ResolveBootstrapUrl(const Cy_XString& text);
    void SetPageCookies(const Cy_XString& cookies);
    // Releases the runtime when there is one.
    void StopRuntime();

    // ---- Shared by the browsers -----------------------------------------
    // True while started.
    bool IsRunning() const { return m_runtime != nullptr; }
    // The running application's platform global, or null.
    Cy_PlatformGlobal* GetPlatformGlobal() const;
    // This host's id in the process: what the application's bridge finds
    // it by. Never 0; not reused for another host while this one lives.
    int32_t GetHostId() const { return m_hostId; }
    // The default component folder: the application folder followed by
    // "lumetra/14/Component/".
    static Cy_XString DefaultComponentFolder();

    // The resolution rule: U (trimmed) against the page address P. Pure
    // text work; ResolveBootstrapUrl applies it.
    static Cy_XString ResolveAgainstPage(const Cy_XString& page, const Cy_XString& text);
    // The page cookies appended to a global-value text as name:s=value
    // items separated by blanks.
    static void AppendCookiesToGlobalValue(const Cy_XString& cookies, Cy_XString& globalValue);

    // ---- Settings, in the order the hosts keep them ---------------------
    Cy_XString m_key;
    Cy_XString m_givenBootstrap;
    Cy_XString m_cacheFolder;
    Cy_XString m_errorFile;
    Cy_XString m_componentPath;
    int32_t m_commThreadCount = 5;
    int32_t m_commThreadWaitTime = -1;
    int32_t m_autoSize = 1;
    int32_t m_autoStart = 0;
    Cy_XString m_splashMessage;
    Cy_XString m_componentJSPath;
    Cy_XString m_frameworkJSPath;
    Cy_XString m_pageUrl;
    Cy_XString m_appDefUrl;
    Cy_XString m_bootstrapUrl;
    Cy_XString m_pageCookies;
    Cy_XString m_moduleFolder;
    int32_t m_hostKind = 0;

private:
    // The host start step: parsed command line, profile, cookies, engine
    // start, script environment, application load. True on success.
    bool StartHost();
    // Registers the bridge on the started application's script side.
    void RegisterBridge();
    // The script function object.name of the running application's
    // context (receiver filled); 0, or -1 after reporting error 8.
    int32_t FindFunction(const char16_t* object, const char16_t* name, v8::Local<v8::Object>& receiver,
                         v8::Local<v8::Function>& function);
    int32_t CallNoArguments(const char16_t* object, const char16_t* name);

    Cy_HostRuntime* m_runtime = nullptr;
    int32_t m_hostId = 0;
};

// The host whose id a script gave, or null for an id no live host of this
// library holds.
Cy_KestrelixPluginBase* CyFindHostById(int64_t id);

// The hosts of this library in the order the browsers listed them (the
// ActiveX control when its window is made, the plug-in when its window is
// attached).
class Cy_HostInstanceList {
public:
    // Appends host unless it is listed already.
    static void Append(Cy_KestrelixPluginBase* host);
    // Removes host when listed; true when it was.
    static bool Remove(Cy_KestrelixPluginBase* host);
    // The index of the first host whose GetWindowHandle is window, or -1.
    static int32_t FindByWindow(HWND window);
    // The host at index, or null.
    static Cy_KestrelixPluginBase* At(int32_t index);
    static int32_t Count();
};

// The two message hooks the hosts of one library share, each with its use
// count: the first user installs the hook, the last one removes it.
class Cy_HostHooks {
public:
    enum Kind : int32_t { kGetMessage = 0, kCallWndProc = 1 };
    // Counts one more user; when no hook is held, install() is asked for
    // one (null: none yet, asked again by the next user).
    static void Acquire(Kind kind, const std::function<void*()>& install);
    // Counts one user less; at 0 the hook held is given to remove().
    static void Release(Kind kind, const std::function<void(void*)>& remove);
    static int32_t Uses(Kind kind);
    static void* Handle(Kind kind);

    // The get-message hook's work, the same in both browsers: a message
    // being removed from the queue (code not negative, removeFlag with
    // PM_REMOVE) for an engine main window goes to that window's
    // pre-translation; when consumed it becomes WM_NULL with wParam and
    // lParam 0. True when it was consumed.
    static bool PreTranslateRemoved(int code, WPARAM removeFlag, MSG* msg);
};

}  // namespace lumrt
