// The platform global: one loaded application. It owns the application's
// class registries, error catalogue, cache, style sheets and hidden platform
// window. The lower areas do not include this header: they reach what they
// need of it through the small interfaces of AppServices/ (the class lookup,
// error reporting, focus, frames, addresses, ...), which it implements and
// registers when it is made.
//
// A platform global lives in pool storage and is counted. Its registries
// hold it counted as their owner from InitClassRegistry to Close, and Init
// makes it hold itself until OnDestroy, so a global that was initialised
// must be torn down before its last holder lets go:
//
//   new → Init (or InitClassRegistry alone) → ... → OnDestroy (or Close) → Release
#pragma once

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppImages.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppObjects.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppScriptObjects.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppState.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_AxDownloadEvents.h"
#include "lumcore/PlatformLib/AppServices/Cy_ClassLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/AppServices/Cy_HttpSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_ImeService.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_ZorvGlobalObject.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Load/Cy_CommProcEventAgent.h"
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"
#include "lumcore/PlatformLib/Resource/Cy_CHMResourceManager.h"
#include "lumcore/PlatformLib/App/Cy_FileTransferService.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceAgent.h"
#include "lumcore/PlatformLib/Resource/Cy_ScriptResourceManager.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ObjectInfoManager.h"
#include "lumcore/PlatformLib/Resource/Cy_FormDomResourceManager.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceManager.h"
#include "lumcore/PlatformLib/Resource/Cy_XMLDomResourceManager.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumnet/Cy_CookieManager.h"
#include "lumnet/Cy_HttpAuth.h"
#include "platform/module/Module.h"
#include "platform/window/WinDef.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Cy_Canvas;
class Cy_ClassObjectBase;
class Cy_Component;
class Cy_ErrorEventInfo;
class Cy_Image;
class Cy_FormBase;
class Cy_FrameBase;
class Cy_FormBase;
class Cy_GlobalVariableContext;
class Cy_ModuleAgent;
class Cy_PlatformWndHost;
class Cy_PlatformEventHandler;
class Cy_LayoutManager;
class Cy_PlatformWnd;
class Cy_ParsedCmd;
class Cy_NormalDataset;
class Cy_ResourceItem2;
class Cy_Service;
class Cy_XmlNode;
class Cy_Window;
class Cy_TypeDefinitionContext;
class Cy_ApplicationObject;
class Cy_ScriptModule;
class Cy_XmlDoc;
class Cy_XmlComponent;
class Cy_ZorvGlobalObject;
class Cy_SystemInfo;

class Cy_PlatformGlobal : public Cy_Object,
                          public Cy_AppImages,
                          public Cy_AppObjects,
                          public Cy_AppScriptObjects,
                          public Cy_AppSettings,
                          public Cy_AppState,
                          public Cy_AppUrls,
                          public Cy_AppWindowHost,
                          public Cy_AxDownloadEvents,
                          public Cy_ClassLookup,
                          public Cy_ErrorReporter,
                          public Cy_FocusState,
                          public Cy_FrameState,
                          public Cy_HttpSettings,
                          public Cy_ImeService,
                          public Cy_PointerSettings {
    CY_DECLARE_TYPE()
public:
    Cy_PlatformGlobal();
    ~Cy_PlatformGlobal() override;

    // Registers the services the lower areas find a platform global's
    // state through (AppServices/); every constructor does. Unregistering
    // makes them find none, as with no application: a test that made
    // platform globals may call it once the last is gone.
    static void RegisterServices();
    static void UnregisterServices();

    const char* GetTypeName() const override;

    // Becomes the owner of both registries and registers the classes of the
    // core libraries; 0, or -1 when a core library's table was refused.
    [[nodiscard]] int32_t InitClassRegistry();
    // Sets the closing flag and lets the registries go of their owner.
    void Close();
    bool IsClosing() const override { return m_closing; }

    Cy_ClassObjectManager& GetClassObjectManager() override { return m_classes; }
    Cy_ClassObjectBase* RequestClassObject(const Cy_XString& name) override
    {
        return m_classes.Request(name.GetString(), "", 0);
    }
    // The registry of classes that scripts define while the application runs.
    Cy_ClassObjectManager& GetUserClassObjectManager() { return m_userClasses; }
    // --- transactions ----------------------------------------------------------------
    // Sends the form's datasets and arguments to the URL and fills its
    // datasets and variables from the answer, then calls the callback (id,
    // code, message) on the form, or on the global without one. async 1
    // returns at once and finishes on the UI thread; dataType 0 XML, 1
    // binary, 2 SSV. 0, also when the target is refused or the request
    // cannot be built (nothing is sent, no callback); a failing body
    // encoder's -1.
    [[nodiscard]] virtual int32_t Transaction(Cy_FormBase* form, const Cy_XString& id, const Cy_XString& url,
                                              const Cy_XString& inputList, const Cy_XString& outputList,
                                              const Cy_XString& arguments, const Cy_XString& callback, int32_t async,
                                              int32_t dataType, int32_t compress);
    // Whether requests of form are pending that may be stopped (flag 1:
    // those a user may stop, as the Escape key does), and stopping them:
    // the process's communication and load managers keep the requests.
    virtual int HasRequestForStop(Cy_Object* form, int flag);
    virtual void Stop(Cy_Object* form, int flag);
    // Loads the answer's dataset responseId ("output" or the first when
    // empty) into target. -1 when the request cannot be built, else the
    // load manager's result. service is not used: the URL names it.
    [[nodiscard]] int32_t LoadDatasetUrl(Cy_FormBase* form, Cy_NormalDataset* target, const Cy_XString& url,
                                         const Cy_XString& responseId, const Cy_XString& arguments, Cy_Service* service,
                                         int32_t async, int32_t dataType) override;
    // Uploads the bytes of data to url (resolved against base), or
    // downloads from it, with item receiving the load's events. timeout,
    // retry and keepAlive -1 take the application's settings. -1 for empty
    // data; -5 (send) or -1 (receive) when the URL cannot be resolved;
    // else the load manager's result.
    [[nodiscard]] int32_t SendMultiPartData(const Cy_XString& base, const Cy_XString& url, const Cy_XString& data,
                                            Cy_ResourceItem2* item, Cy_FormBase* form, int32_t timeout, int32_t retry,
                                            int32_t keepAlive, int32_t async, int32_t compress);
    int32_t ReceiveMultiPartData(const Cy_XString& base, const Cy_XString& url, const Cy_XString& data,
                                 Cy_ResourceItem2* item, Cy_FormBase* form, int32_t timeout, int32_t retry,
                                 int32_t keepAlive, int32_t async);
    // The transaction error record the script methods read after a call.
    int32_t GetTransactionErrorCode() const { return m_transactionErrorCode; }
    const Cy_XString& GetTransactionErrorMessage() const { return m_transactionErrorMessage; }

    // Who hears about the starts and ends of form-definition loads.
    Cy_CommProcEventAgent& GetCommProcEventAgent() { return m_commProcEvents; }

    // Not owned. Group-6 classes and classes resolved through a module are
    // handed to it; `lumetra` unless another is set.
    Cy_ClassNameSpace* GetNameSpaceObject() const override { return m_nameSpace; }
    void SetNameSpaceObject(Cy_ClassNameSpace* nameSpace) { m_nameSpace = nameSpace; }

    // The name of the application's own type definition, which an empty
    // type-definition name stands for.
    const Cy_XString& GetTypeDefinitionName() const override { return m_typeDefinitionName; }
    void SetTypeDefinitionName(const Cy_XString& name) { m_typeDefinitionName = name; }

    // Registers the inner-class table a loaded module exports into the class
    // registry; 0, or -1 when a required export is missing.
    [[nodiscard]] int32_t RegisterInnerClasses(plat::ModuleHandle module);

    // Reports a catalogue error: code, where it arose (source object, source
    // unit and line) and the message arguments; fire non-zero asks for the
    // application's onerror. The short form of the error road (see the
    // errors block below). Ignored once closing.
    void OnSystemError(int fire, int32_t code, const Cy_Object* source, const char* unit, int line,
                       std::span<const Cy_FmtArg> args) override;

    // --- type-definition and module look-ups --------------------------------
    // The class name of the component that the named type definition (empty:
    // the global's own) lists under an id; empty when there is none.
    Cy_XString FindComponentClassName(const Cy_XString& typeDefinition, const Cy_XString& id) override;
    // Makes the lists FindComponentClassName reads for the type definition
    // watch their names (lum::WatchedNamesEpoch moves when a context or a
    // component comes or goes) and answers a token naming those lists,
    // never 0. While the epoch and the token (ComponentClassNamesToken) are
    // unchanged, FindComponentClassName answers as it did when they were
    // watched.
    uintptr_t WatchComponentClassNames(const Cy_XString& typeDefinition) const;
    uintptr_t ComponentClassNamesToken() const;
    // A class object for a class name, made by the module agent of the named
    // type definition; null when no agent provides it.
    Cy_ClassObjectBase* GetModuleClassObject(const Cy_XString& typeDefinition, const Cy_XString& className) override;

    // The type-definition context of a name (empty: the global's own), as
    // the process shares it (FindTypeDefinitionContext); null when none was
    // loaded.
    Cy_TypeDefinitionContext* GetTypeDefinitionContext(const Cy_XString& name) const override;
    // The module agent of a type definition (empty: the global's own), or
    // null.
    Cy_ModuleAgent* GetModuleAgent(const Cy_XString& name) const override;
    // Finds or creates the agent of the context's name and initialises it
    // with the module folder; null when initialisation fails.
    Cy_ModuleAgent* CreateModuleAgent(Cy_TypeDefinitionContext* context);

    // A new instance of the class registered under a name (resolved as a
    // request of the class registry with the global's type definition), or
    // null.
    Cy_Object* CreateClassInstance(const char* className) override;

    // --- the application object -------------------------------------------------
    // The application object (Cy_ApplicationObject), made with the global
    // and held by it until the global goes; the parent of the objects the
    // global variables build.
    Cy_Object* GetApplicationObject() override;
    // The application's "all" collection (kept by the application object):
    // objects by name. An empty name is ignored and an existing name keeps
    // its entry (0); 1 when added.
    int AddAllList(const char* name, Cy_Object* object) override;
    // 1 when the name was there.
    int RemoveAllList(const char* name) override;
    Cy_Object* FindAllList(const char* name) const override;
    int GetAllListCount() const;
    // Fires the application object's "onloadingglobalvariables" with the
    // document's URL when enableevent is on and the event has a handler.
    void FireLoadingGlobalVariables(const Cy_XString& url) override;
    // A component waits for its control to download: restores the
    // application's minimised main window, then fires the application's
    // "ondownloadactivex" with the component and its codebase address when
    // enableevent is on and the event has a handler, else alerts "Download
    // ActiveX. Please wait...". -1 without an application object, else 0.
    int32_t FireEventDownLoadActiveX(Cy_Object* component, const Cy_XString& url) override;

    // Hands the text of an object-info file to the object-info manager: 1
    // when it registered an Object, else 0.
    virtual int32_t LoadObjectInfo(const Cy_XString& text, const Cy_XString& path);

    // --- what the contexts read ------------------------------------------------
    // The URL or folder relative document URLs are taken against.
    const Cy_XString& GetBaseUrl() const override { return m_baseUrl; }
    void SetBaseUrl(const Cy_XString& url) { m_baseUrl = url; }
    // Set by the host (its engine folder, or the IDE's base library path);
    // empty by default.
    const Cy_XString& GetBaseLibPath() const { return m_baseLibPath; }
    void SetBaseLibPath(const Cy_XString& path) { m_baseLibPath = path; }
    // The manager documents are fetched through; a host may put a
    // manager of its own in its place.
    Cy_XMLDomResourceManager& GetXmlDocManager() override { return m_xmlDocs; }
    // One requester more / count fewer of the shared resource at url, by
    // resource type: 16 (images) reaches the image manager. The item's
    // position in its manager, or -1 (also for every other type).
    int32_t AddResourceRef2(int32_t type, const Cy_XString& url);
    int32_t DelResourceRef2(int32_t type, const Cy_XString& url, int32_t count);
    // How long a document request that joined another requester's load
    // waits for it, in milliseconds, before it is given up and reported.
    static constexpr int kDefaultLoadWaitMs = 60000;
    int GetLoadWaitTimeout() const override { return m_loadWaitMs; }
    void SetLoadWaitTimeout(int milliseconds) { m_loadWaitMs = milliseconds; }

    // --- buffered loads ------------------------------------------------------------
    // The managers of the application's data files and of its packages.
    Cy_BufferResourceManager& GetBufferResourceManager() { return m_bufferResources; }
    Cy_CHMResourceManager& GetHelpPackageResourceManager() { return m_helpPackages; }
    // Loads url (relative to baseUrl when that is given) into buffered, made
    // when it is null, for form at cacheLevel; the level becomes the
    // service's when url names one, and "dynamic" in design mode or outside
    // run time. With noWait 0 the load has ended when this returns, and a
    // shared item is let go of again; the result is then 0 also when the
    // load failed, which leaves buffered empty. With noWait set a request
    // that fails at once is reported (0x80010008) and answers -1. The data
    // comes without a byte-order mark. -1 when url does not resolve.
    [[nodiscard]] int32_t LoadBufferData(const Cy_XString& baseUrl, const Cy_XString& url, Cy_FormBase* form,
                                         Cy_BufferedObjectPtr& buffered, int32_t noWait,
                                         int32_t cacheLevel) override;
    // Lets go of a shared (static or session) item of url at run time; 0,
    // or -1 when url does not resolve.
    int32_t UnloadBufferData(const Cy_XString& url, const Cy_XString& baseUrl);

    // --- object-info metadata and placeholder classes ---------------------------
    Cy_ObjectInfoManager& GetObjectInfoManager() override { return m_objectInfo; }
    // The enumeration / unit table the metadata registered under id, or
    // null. Classes that point at a table hold its holder.
    Cy_ValueTableHolder* FindEnumInfo(const char* id) const override;
    Cy_ValueTableHolder* FindUnitInfo(const char* id) const override;
    // Stores a table under id, in place of an earlier one; 0, or -1 when
    // memory runs out.
    int32_t SetEnumInfo(const char* id, Cy_ValueTableHolder* table) override;
    int32_t SetUnitInfo(const char* id, Cy_ValueTableHolder* table) override;
    // Makes a placeholder class for every registered Object whose id the
    // class registry does not know, registers it under that id and
    // publishes it; the number made. Called once the type definition and
    // its metadata are loaded.
    int32_t BuildDummyClassObjects();
    // Raises a ready error text (kind, level): FireSystemMessage with the
    // host-report flag. Ignored once closing.
    void FireSystemError(int kind, int level, const Cy_XString& text) override;
    // The message of a catalogue code with its arguments, in the short form
    // of the error road; empty for an unknown or filtered code and once
    // closing.
    Cy_XString GetErrorMsg(uint32_t code, const Cy_Object* source, const char* file, int line,
                           std::span<const Cy_FmtArg> args) const override;

    // --- the application's images ------------------------------------------------
    // Shows the image of a name for a component: the URL of the global
    // variables' image item of that name (against the context's name), else
    // the name itself against baseUrl. An empty name, or the text of two
    // double quotes, is no request and gives 0. A failed request of a plain
    // name is reported as 0x80010014 with the name and gives -1; otherwise
    // the request's result. mode 0 waits for the image.
    [[nodiscard]] int32_t GetImage(const Cy_XString& url, const Cy_XString& baseUrl, Cy_Component* component,
                                   Cy_Image* image, int mode, int redraw) override;
    // Gives back what GetImage of the same name and base took: the release
    // result, or -1 (a plain name's failure reported as 0x80010014).
    int32_t DelImage(const Cy_XString& key, const Cy_XString& baseUrl) override;
    // Loads url (against baseUrl and the type definition) into image for
    // component through the image manager, at the cache level of the URL's
    // service ("session" without one, "dynamic" outside run time); the
    // component's form is the requester and baseUrl (else the definition
    // URL) the referer. With mode 0 a running load is waited for and gives
    // 1, except on the UI thread, which gets 1 at once and the image later
    // through the response; otherwise 0 when the image was there, 1 while it loads. -1 when
    // the URL cannot be resolved or the load fails at once (reported as
    // 0x80010008 with the URL and the answer).
    [[nodiscard]] virtual int32_t RequestImage(const Cy_XString& url, const Cy_XString& baseUrl,
                                               Cy_Component* component, Cy_ImageObject* image, int32_t share,
                                               int32_t mode, int32_t redraw);
    // Releases the image item of an address at the levels that share
    // ("static", "session") and at run time; elsewhere nothing is listed
    // and the answer is 0. -1 when the address cannot be resolved against
    // a base or the manager does not list it.
    int32_t ReleaseImage(const Cy_XString& url, const Cy_XString& baseUrl);
    // The manager of the application's images; a host or a test may put a
    // manager of its own in its place.
    virtual Cy_ImageResourceManager& GetImageResourceManager() { return m_images; }
    // The cache level and version a load of a resource takes: start, or
    // the level and version of the service the URL resolved through, and
    // "dynamic" in design mode or outside run time.
    int32_t GetResourceCacheLevel(int32_t start, const Cy_Service* service, Cy_XString& version) const;

    // --- window state shared by all windows of the application ------------------
    // One captured and one focused canvas for the whole application; the
    // windows and canvases keep the system capture and focus in step.
    // The focus state (Cy_FocusState) is the lower areas' view of it.
    Cy_Canvas* GetGlobalCapturedWindow() const override { return m_capturedCanvas; }
    void SetGlobalCapturedWindow(Cy_Canvas* canvas) override { m_capturedCanvas = canvas; }
    Cy_Canvas* GetGlobalFocusedWindow() const override { return m_focusedCanvas; }
    void SetGlobalFocusedWindow(Cy_Canvas* canvas) override { m_focusedCanvas = canvas; }
    Cy_Canvas* GetPendingFocusCanvas() const override { return m_pendingFocusCanvas; }
    void SetPendingFocusCanvas(Cy_Canvas* canvas) override { m_pendingFocusCanvas = canvas; }
    // The current modal window and the running modal windows, the most
    // recent first. Not counted: a window takes itself out when destroyed.
    Cy_Window* GetModalWindow() const override { return m_modalWindow; }
    void SetModalWindow(Cy_Window* window) override { m_modalWindow = window; }
    std::vector<Cy_Window*>& GetModalWindowList() { return m_modalWindows; }
    void InsertModalWindow(Cy_Window* window) override { m_modalWindows.insert(m_modalWindows.begin(), window); }
    void RemoveModalWindow(Cy_Window* window) override
    {
        m_modalWindows.erase(std::remove(m_modalWindows.begin(), m_modalWindows.end(), window), m_modalWindows.end());
    }
    // Drops the current modal window from the list; the most recently
    // added one left becomes current, or none.
    void SetLastModalAfterRemove() override
    {
        if (!m_modalWindow)
            return;
        RemoveModalWindow(m_modalWindow);
        m_modalWindow = m_modalWindows.empty() ? nullptr : m_modalWindows.front();
    }
    // The focus change under way: (null, 1) during a system focus loss,
    // (window, 3) while a focus-loss control message is dispatched.
    Cy_Window* GetFocusChangeWindow() const override { return m_focusChangeWindow; }
    int32_t GetFocusChangeCode() const override { return m_focusChangeCode; }
    void SetFocusChangeContext(Cy_Window* window, int32_t code) override
    {
        m_focusChangeWindow = window;
        m_focusChangeCode = code;
    }
    // 2: focus loss to a foreign top-level window is ignored.
    int32_t GetFocusModeValue() const override { return m_focusMode; }
    void SetFocusModeValue(int32_t mode) { m_focusMode = mode; }
    void SetTabKeyDownHandled(int32_t handled) override { tabKeyDownHandled = handled; }
    // The application object's pointer delays (milliseconds; 500 unset)
    // and flags (0x11: the wheel goes to the focused canvas).
    int32_t GetMouseHoverTime() const override { return m_mouseHoverTime; }
    void SetMouseHoverTime(int32_t ms) { m_mouseHoverTime = ms; }
    int32_t GetMousePushTime() const override { return m_mousePushTime; }
    void SetMousePushTime(int32_t ms) { m_mousePushTime = ms; }
    uint32_t GetApplicationFlags() const override { return m_applicationFlags; }
    void SetApplicationFlags(uint32_t flags) { m_applicationFlags = flags; }
    // Extension slot 3: the canvas of the form a right press went to, for
    // the quick-view menu of its release; cleared after every release.
    void* GetExtensionSlot3() const override { return m_extensionSlot3; }
    void SetExtensionSlot3(void* value) override { m_extensionSlot3 = value; }
    // The application object's option flag 0x4, and the global's own
    // option for the wheel over an open combo list; both off by default.
    int IsWheelOnFocusedCombo() const override;
    int IsComboListWheelHandled() const override { return m_comboListWheelHandled; }
    void SetComboListWheelHandled(int on) { m_comboListWheelHandled = on ? 1 : 0; }
    // The application's "modallockmode" ("default" 0, "all" 1: a modal
    // window locks every frame) and its frames: the main frame and the
    // frame list, in order. Not counted: the application layer keeps them.
    int32_t GetModalLockMode() const override { return m_modalLockMode; }
    void SetModalLockMode(int32_t mode) { m_modalLockMode = mode; }
    Cy_FrameBase* GetMainFrame() const override { return m_mainFrame; }
    void SetMainFrame(Cy_FrameBase* frame) { m_mainFrame = frame; }
    std::vector<Cy_FrameBase*>& GetFrameList() override { return m_frames; }
    [[nodiscard]] int32_t AddOpenFrame(const Cy_XString& id, Cy_FrameBase* frame) override;
    int32_t DelOpenFrame(Cy_FrameBase* frame) override;
    std::vector<Cy_FrameBase*> GetOpenFrames() const override;
    int IsApplicationExiting() const override;
    int32_t ClearFormDefinition(const Cy_XString& url) override;
    int IsPopupOpen() const override;
    void SetPopupOpen(int open) override;
    // The application's IME state; touched on window threads only.
    Cy_ImeGlobalState& GetImeState() override { return m_ime; }

    // --- platform window ---
    // The host mode the process was started with (0: a stand-alone
    // runtime, whose platform window ends the message loop when it goes).
    int32_t GetHostMode() const override { return m_hostMode; }
    int ShowFrameOutline(int show) override;
    int MoveFrameOutline(const Cy_Rect& screen) override;
    int GetFrameOutline(Cy_Rect& screen, int& visible) const override;
    int BoundFrameOutline(const Cy_Rect& screen) override;
    void SetHostMode(int32_t mode) { m_hostMode = mode; }
    // What the platform window asks of the application layer; not owned,
    // null until that layer registers itself.
    Cy_PlatformWndHost* GetPlatformWndHost() const override { return m_platformWndHost; }
    void SetPlatformWndHost(Cy_PlatformWndHost* host) { m_platformWndHost = host; }

    // --- errors, trace log and host reports ------------------------------------
    // One road for user-visible failures. The catalogue message of a code
    // goes to the application's onerror (when the caller asks for it and the
    // application listens), then to the trace log and, when the host named a
    // report socket, to the host as process log records. A code the
    // catalogue lacks or filters is silent everywhere, and so is every report
    // once the global is closing. Templates are filled by the typed formatter
    // only. Reports may come from any thread; onerror runs on the UI thread.

    // The catalogue: Init loads it and teardown clears it, on the UI thread,
    // while no report runs.
    Cy_ErrorAgent& GetErrorAgent() { return m_errorAgent; }
    // The raw template of a catalogue code and its level, for callers that
    // fill and frame messages themselves: 1 found, 0 the catalogue lacks the
    // code, -1 filtered or the global is closing.
    int LookupErrorTemplate(int32_t code, Cy_XString& text, int& level) const override
    {
        if (ReportsSuppressed())
            return -1;
        std::lock_guard<std::mutex> lock(m_errorLock);
        if (m_errorAgent.IsFilteredCode(code))
            return -1;
        return m_errorAgent.GetMsg(code, text, level) ? 1 : 0;
    }

    // The thread-id form of the managers' workers: the message is the text
    // alone, and errorobj the object given, else the application object.
    void OnSystemError(int fire, int32_t code, int32_t threadId, const Cy_Object* object, const char* file, int line,
                       std::span<const Cy_FmtArg> args) override;
    void OnSystemErrorv(int fire, int32_t code, const Cy_Object* object, const char* file, int line,
                        std::span<const Cy_FmtArg> args);
    // Network failures: the event is marshalled to the engine window's thread
    // (message 3092) and the caller waits until it has been handled.
    void OnHttpError(int fire, int32_t code, int32_t threadId, int32_t status, const Cy_XString& requestUri,
                     const Cy_XString& locationUri, const Cy_Object* object, const char* file, int line,
                     std::span<const Cy_FmtArg> args);
    void OnHttpError(int fire, int32_t code, int32_t status, const Cy_XString& requestUri,
                     const Cy_XString& locationUri, const Cy_Object* object, const char* file, int line,
                     std::span<const Cy_FmtArg> args);
    void OnHttpErrorv(int fire, int32_t code, int32_t status, const Cy_XString& requestUri,
                      const Cy_XString& locationUri, const Cy_Object* object, const char* file, int line,
                      std::span<const Cy_FmtArg> args);
    // For failures the application cannot go on after: the message in a
    // modal box titled "lumetra platform".
    void OnSystemErrorMsgBox(int32_t code, const Cy_Object* object, const char* file, int line,
                             std::span<const Cy_FmtArg> args);
    // The catalogue code of an HTTP status.
    static int32_t GetHttpErrorCode(int32_t status);
    // The message of a status's code: with an object in the short form, else
    // the catalogue template itself, unfilled.
    Cy_XString GetHttpErrorMsg(int32_t status, const Cy_Object* object, const char* file, int line,
                               std::span<const Cy_FmtArg> args) const override;
    // Run-time errors of the scripts the global owns: the script error object
    // becomes the thread's last managed error, and with the report flag the
    // error takes the road (onerror only when the application's errorlevel
    // is "all" or "error"). Values fill the template by kind: booleans and
    // integers as integers, doubles as doubles, texts as texts; other values
    // give nothing.
    void OnScriptErrorV(int code, const char* file, int line, const Cy_XString& name, const Cy_Variant& value,
                        int report) override;
    void OnScriptErrorVV(int code, const char* file, int line, const Cy_XString& name, const Cy_Variant& first,
                         const Cy_Variant& second, int report) override;
    void OnScriptErrorVA(int code, const char* file, int line, const Cy_XString& name,
                         const Cy_VariantArray& values, int report) override;
    void FireSystemTrace(int type, int level, const Cy_XString& text) override;
    // To the trace log (made on the first message) and to the host.
    void FireSystemMessage(int type, int level, int hostFlag, const Cy_XString& text);
    // 3092: the onerror of a network failure, on the engine window's thread.
    int32_t MessageProc(int32_t id, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    // "start lumetra:%x" / "end lumetra:%x" with the engine window's handle.
    void WriteTraceStart();
    void WriteTraceEnd();
    const Cy_XString& GetTraceLogPath() const { return m_traceLogPath; }

    // The host's report socket (its "window"), empty when the host wants no
    // reports; the application key that names the records; the flag the
    // records carry (0 unless a host sets it).
    const Cy_XString& GetHostWindowName() const { return m_hostWindowName; }
    void SetHostWindowName(const Cy_XString& socketPath) { m_hostWindowName = socketPath; }
    const Cy_XString& GetAppKey() const { return m_key; }
    void SetAppKey(const Cy_XString& key) { m_key = key; }
    int GetHostReportFlag() const { return m_hostReportFlag; }
    void SetHostReportFlag(int flag) { m_hostReportFlag = flag; }

    // What the road reads of the application object. Until the application
    // object exists there is none: no onerror, every message traced.
    struct Cy_AppReportSettings {
        int exists = 0;
        int errorLevel = 2;  // "all" 0, "error" 1, "runtime" 2
        int logLevel = 4;    // "fatal" 0 ... "debug" 4
        int traceMode = 0;   // "none" 0, "new" 1, "append" 2
    };
    // The application object counts from the moment the definition created
    // it (Cy_ApplicationObject::IsCreated).
    virtual Cy_AppReportSettings GetAppReportSettings() const;
    // 1 when the application object's enableevent is true and its onerror
    // has a handler.
    int CanFireOnError() override;
    // Fires the application object's onerror with info.
    void FireOnError(Cy_ErrorEventInfo* info) override;
    // The engine window reports travel through to the UI thread: the
    // platform window, once Init has made it.
    Cy_Window* GetEngineWindow() const override;
    // Whether this thread is the engine window's, the UI thread.
    bool IsEngineWindowThread() const;
    // The application definition's URL, which names the trace file; the
    // base URL while no definition was named.
    virtual Cy_XString GetDefinitionUrl() const
    {
        if (!m_definitionUrl.IsEmpty())
            return m_definitionUrl;
        return m_adlUrl.IsEmpty() ? m_baseUrl : m_adlUrl;
    }
    // --- construction, Init and teardown ----------------------------------------
    // The life of a platform global:
    //   1. constructed: no window, nothing registered with the clean-up
    //      thread;
    //   2. Init succeeded: theme folder made, managers registered, error
    //      catalogue loaded, cache opened (not in design mode), platform
    //      window made and hidden, core classes registered, and the global
    //      holds itself, so it lives on when its creator lets go;
    //   3. OnDestroy: requests stopped, everything of step 2 undone, the
    //      self reference dropped; it runs once.
    // 0, or -1 when the URL is not empty and has no "/" or "\" or when the
    // platform window cannot be made (nothing is reported for either).
    using Cy_Object::Init;
    int32_t Init(const Cy_XString& baseFolder, const Cy_XString& errorFile, const Cy_XString& url);
    void OnDestroy() override;
    int IsDestroying() const override { return m_destroying.load(); }
    // Loads the application definition at url (a full URL) and builds it
    // (BuildADL); the host's LoadCompleted hears of the end either way. 0,
    // or -1 when it could not be loaded or built (reported).
    [[nodiscard]] virtual int32_t LoadADL(const Cy_XString& url);
    const Cy_XString& GetBaseFolder() const override { return m_baseFolder; }
    const Cy_XString& GetThemeFolder() const { return m_themeFolder; }
    Cy_CacheManager& GetCacheManager() override { return m_cacheManager; }
    // The cookies and remembered HTTP credentials of the application's
    // transfers, handed to every connection that runs one.
    Cy_CookieManager& GetCookieManager() override { return m_cookieManager; }
    Cy_HttpAuthMap& GetHttpAuthMap() override { return m_httpAuthMap; }
    // The byte count of the last upload or download request sent.
    int32_t GetTransferSize() const { return m_transferSize.load(); }
    void SetTransferSize(int32_t bytes) override { m_transferSize.store(bytes); }
    Cy_CSSObject& GetStyleSheets() { return m_styleSheets; }
    Cy_PlatformWnd* GetPlatformWnd() const;
    // The two image agents: 0 keeps the images the application refers to by
    // name, 1 the component images made from bytes or a URL. Null once
    // OnDestroy ran.
    Cy_ResourceAgent* GetResourceAgent(int index) const
    {
        return index == 0 || index == 1 ? m_resourceAgents[index].Get() : nullptr;
    }
    HWND GetPlatformWndHandle() const override { return m_platformWndHandle.load(); }
    int32_t GetBuiltinClassCount() const { return m_builtinClassCount; }
    // The values the creator copies in (Cy_PlatformApp::CreatePlatformGlobal).
    const Cy_XString& GetADLUrl() const override { return m_adlUrl; }
    void SetADLUrl(const Cy_XString& url) { m_adlUrl = url; }
    HWND GetHostWindowHandle() const { return m_hostWindow; }
    void SetHostWindowHandle(HWND window) { m_hostWindow = window; }
    HWND GetLogViewerWindow() const { return m_logViewer; }
    void SetLogViewerWindow(HWND window) { m_logViewer = window; }
    int32_t GetStartCommThreadCount() const { return m_commThreadCount; }
    void SetStartCommThreadCount(int32_t count) { m_commThreadCount = count; }
    int32_t GetStartCommThreadWaitTime() const { return m_commThreadWaitTime; }
    void SetStartCommThreadWaitTime(int32_t ms) { m_commThreadWaitTime = ms; }
    const Cy_XString& GetGlobalValueFile() const { return m_globalValueFile; }
    void SetGlobalValueFile(const Cy_XString& path) { m_globalValueFile = path; }
    const Cy_XString& GetCommandLineText() const { return m_commandLine; }
    void SetCommandLineText(const Cy_XString& text) { m_commandLine = text; }
    const Cy_XString& GetWaitingImage() const { return m_waitingImage; }
    void SetWaitingImage(const Cy_XString& image) { m_waitingImage = image; }
    const Cy_XString& GetReferrer() const { return m_referrer; }
    void SetReferrer(const Cy_XString& referrer) { m_referrer = referrer; }
    // The host's callback interface; not counted.
    Cy_PlatformEventHandler* GetPlatformEventHandler() const { return m_eventHandler; }
    // Tells the host's handler of an error reported for the application
    // (see Cy_PlatformEventHandler::ErrorReported); every report road ends
    // here once its message is known.
    void NoteErrorForHost(int32_t code, const Cy_XString& message, std::span<const Cy_FmtArg> args = {},
                          const char* file = nullptr, int line = 0) override;
    void SetPlatformEventHandler(Cy_PlatformEventHandler* handler) { m_eventHandler = handler; }
    // --- host callbacks, modes and settings ------------------------------------
    // What the host registered, how the application was started and with
    // which settings it talks to servers. Nothing here reports errors: an
    // absent parsed command or application object gives the fallback
    // values, a forward with nothing to forward to gives -1.
    // The host's handler; not counted, null when no host registered one.
    // The command line and profile of a runtime start; not owned, null in
    // the IDE and the generator.
    void SetParsedCmd(Cy_ParsedCmd* cmd) { m_parsedCmd = cmd; }
    Cy_ParsedCmd* GetParsedCmd() const { return m_parsedCmd; }
    int32_t IsDesignMode() const override { return m_designMode; }
    // Once in design mode, a global stays in design mode.
    void SetDesignMode(int32_t designMode);
    // 0 in design mode; else 1 without a parsed command, or the parsed
    // command's answer (0 when a log viewer started the run).
    int IsRunTime() const override;
    int32_t IsPlugInMode() const { return m_plugInMode; }
    void SetPlugInMode(int32_t plugInMode) { m_plugInMode = plugInMode; }
    int32_t GetQuickViewMode() const override;
    // Asks the host to open the source of a form (quick view's Ctrl+F7):
    // one record (data word 104) naming the form's URL goes to the host's
    // report socket. Nothing for an object that is not a form, without a
    // host, or for a URL too long for a record (a cut URL would name
    // another file).
    virtual void RequestOpenSource(Cy_Object* form);
    // The single-instance setting; 0 without a parsed command, where
    // setting it is ignored.
    int32_t GetOnlyOne() const;
    void SetOnlyOne(int32_t onlyOne);
    int32_t GetLogviewerHandle() const;
    int32_t GetCommThreadCount() const;
    int32_t GetCommThreadWaitTime() const;
    int32_t WriteSettingXML(const Cy_XString& path) const;
    int32_t WriteSettingXMLToBuffer(Cy_XString& out) const;
    int32_t IsSystemLogMode() const override { return 1; }
    int32_t BuildScreenConfig(Cy_XmlNode* node);
    // Copies of the parsed command's texts; empty without one.
    Cy_XString GetKey() const override;
    Cy_XString GetJADL() const;
    Cy_XString GetComponentPath() const override;
    Cy_XString GetSplashImage() const;
    Cy_XString GetCacheDir() const override;
    Cy_XString GetErrFile() const;
    Cy_XString GetGlobalValueFileName() const;
    Cy_XString GetLoadingImage() const;
    // The application's settings, or what a start without an application
    // object uses.
    int32_t UseWaitCursor() const override;
    int32_t AddCookieToVariable() const override;
    int32_t GetAppErrorLevel() const override;
    int32_t GetHttpTimeout() const override;
    int32_t GetProxyTimeout() const override;
    int32_t GetHttpRetry() const override;
    int32_t GetProxyRetry() const override;
    int32_t UseHttpKeepAlive() const override;
    // The bounds of one transfer, where the application's definition sets
    // them: the most bytes of a body in MiB ("httptransferlimit"; for a
    // download into a file "httpdownloadlimit"; 256 each) and the seconds
    // the whole exchange may take ("httptransfertime", 600). The HTTP
    // time-out stays the limit of each wait.
    int32_t GetHttpTransferLimit() const override;
    int32_t GetHttpDownloadLimit() const override;
    int32_t GetHttpTransferTime() const override;
    // The name of the application's locale (empty when it has none); left
    // unchanged without an application.
    void GetLocaleString(Cy_XString& text) const override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    // A function every component is shown as it is created (outside design
    // mode), with the user object stored beside it; neither is counted.
    using Cy_TestCallback = int32_t (*)(Cy_Object* user, Cy_Component* component);
    int32_t SetTestCallback(Cy_Object* user, Cy_TestCallback callback);
    Cy_TestCallback GetTestCallback() const { return m_testCallback; }
    int32_t IsExistTestCallback() const { return m_testCallback ? 1 : 0; }
    // The function's answer, or -1 when none is stored.
    int32_t CallTestCallback(Cy_Component* component);
    // The application's layout manager. SetLayoutManager lends another
    // one (or none) in place of the global's own; null gives none.
    Cy_LayoutManager* GetLayoutManager() const override { return m_layoutManager; }
    void SetLayoutManager(Cy_LayoutManager* manager) { m_layoutManager = manager; }
    // 1 for "theme", "chm" and "file" in any case.
    static int32_t IsLocalFileProtocol(const Cy_XString& scheme);
    // The folder modules load from. SetModulePath expands folder aliases,
    // makes the result the module loader's folder and creates it when it
    // is missing and lies in the user's own folders. Without a folder set,
    // the module loader's own.
    Cy_XString GetModulePath() const;
    void SetModulePath(const Cy_XString& path);
    // The module path list: a copy of the given list.
    void SetModulePath(const Cy_VariableArray& list);
    const Cy_VariableArray& GetModulePathList() const { return m_modulePaths; }
    // The User-Agent of every request: built on the first call from the
    // selected screen and the system, then fixed for the global's life.
    // Safe on any thread.
    Cy_XString GetUserAgent() const override;
    // The one-shot hand-over of variable values from a host: the file named
    // by the parsed command's "globalvalue" in the cache folder, read once
    // into the global variables. 1 when loaded; 0 when there was nothing to
    // load; -1 when the name is not a plain file name (reported, 0x00010001)
    // or the file could not be read.
    [[nodiscard]] int32_t LoadGlobalValueFile();
    // The start-up variables another instance handed over in a file of the
    // cache folder, one named value object (Cy_VariantObject) each, appended
    // to objects; the file stays as it is. 0, also when there is no such
    // file; -1, reported (0x00010001), for a name that is not a plain file
    // name.
    int32_t GetGlobalVariableFromFileIndirect(const Cy_XString& fileName, Cy_ObjectArray& objects);
    // Deletes a loaded global-value file; called once the application has
    // been built.
    void DeleteLoadedGlobalValueFile();
    // 0 not loaded, 1 loaded, 2 deleted.
    int32_t GetGlobalValueFileState() const { return m_globalValueState; }
    // The file's name, or its full path once loaded.
    const Cy_XString& GetGlobalValueFilePath() const { return m_globalValueFile; }
    // The application's global variables, datasets, invisible objects and
    // image URLs: made with the global, emptied by OnDestroy.
    Cy_GlobalVariableContext* GetGlobalVariableContext() override;
    // Names the context with url and loads the global-variable file there;
    // 0, or -1 for an empty URL, no context or a failed load.
    [[nodiscard]] int32_t BuildGlobalVariableContext(const Cy_XString& url, Cy_Service* service);
    // Adds the variables of a command line's text: blank-separated
    // "name=value" items, quotes grouping blanks; "name:s" travels as a
    // cookie. 0; -1 for a text without a context to take it.
    [[nodiscard]] int32_t AddGlobalVariableFromCmdLine(const Cy_XString& text);
    // Creates the invisible objects an "Objects" element declares, owner
    // (usually the form) their parent, and files each under its name in
    // objects and, for a form, in the form's children. An object that cannot
    // be made is reported and skipped; the others still come. 0 once the
    // element was walked; -1, reported, without an owner or an "Objects"
    // element.
    [[nodiscard]] int32_t LoadObjects(Cy_Object* owner, Cy_ObjectHashArray& objects, const Cy_XString& baseUrl,
                                      const Cy_XmlNode* node);
    // One of the application object's settings by its property name; 0
    // with the value, -1 while there is no application object.
    int32_t ReadApplicationSetting(const char* property, Cy_Variant& out) const override;
    // The texts of the screen the application definition selected; 0, or
    // -1 when none was selected.
    virtual int32_t GetSelectedScreenInfo(Cy_XString& system, Cy_XString& os, Cy_XString& device) const;

    // --- what forms, frames and components share through the global ------------
    // The keyboard pre-translation of a form marks the keys it took so that
    // the frame's own key handling leaves them alone. The focused and the
    // captured canvas are GetGlobalFocusedWindow / GetGlobalCapturedWindow.
    int32_t tabKeyDownHandled = 0;
    int32_t escapeKeyDownHandled = 0;
    int32_t enterKeyDownHandled = 0;
    // 1 while one of the application's own message dialogs (alert,
    // confirm, the confirmation of an unsafe address or file) is open;
    // frames fire no activation events meanwhile.
    int32_t GetMessageDialogFlag() const override { return m_messageDialog; }
    Cy_EventObject* GetAppLoadEvent(Cy_Object* listener, int32_t state) override;
    void DropAppLoadEvents(Cy_Object* listener) override;
    int32_t AddLoadUnit(const Cy_XString& fullUrl, Cy_Object* owner, Cy_Object* parent,
                        Cy_EventObject* events[3]) override;
    int32_t DropLoadUnits(const Cy_XString& fullUrl) override;
    void SetMessageDialogFlag(int32_t flag) { m_messageDialog = flag; }
    // 1 lets the wait window be activated.
    int32_t GetWaitWindowActivation() const { return m_waitWindowActivation; }
    void SetWaitWindowActivation(int32_t mark) { m_waitWindowActivation = mark; }
    // The form the application runs modally, if any; not counted.
    Cy_FormBase* GetModalForm() const { return m_modalForm; }
    void SetModalForm(Cy_FormBase* form) { m_modalForm = form; }
    // What the last transaction refused with; code 0 when nothing was.
    struct Cy_TransactionErrorRecord {
        int32_t code = 0;
        Cy_XString message;
    };
    // The reserved table, by kind: 0 writes the address of the reserved
    // three-word record (a uintptr_t*) and answers 1; 1 copies the
    // transaction error record into out (a Cy_TransactionErrorRecord); 2
    // writes the address of the default-theme flag (an int32_t*); 4 writes
    // the empty slot (null). Other kinds, and a null out, write nothing. 0.
    virtual int32_t ReservedMethod(int kind, int flag, void* data, void* out);

    // Address resolution: base B (the naming document), type-definition
    // URL T, address A. 1 when a full address was made and normalised; 0
    // when A was left as it is (relative without a base) or a service
    // address was malformed or names no service; -1 when a service address
    // could not be made full. result and service are always written
    // (service null unless a service address resolved).
    [[nodiscard]] int32_t TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& typeDefinitionUrl,
                                              const Cy_XString& address, Cy_XString& result,
                                              Cy_Service*& service) override;
    // With the global's own type-definition URL.
    [[nodiscard]] int32_t TransUrlIntoFullUrl(const Cy_XString& base, const Cy_XString& address, Cy_XString& result,
                                              Cy_Service*& service) override;
    // With an empty base.
    [[nodiscard]] int32_t TransUrlIntoFullUrl(const Cy_XString& address, Cy_XString& result,
                                              Cy_Service*& service) override;
    // The service of a prefix in a type definition, or null.
    Cy_Service* GetService(const Cy_XString& typeDefinitionUrl, const Cy_XString& prefix) const;
    // 1 and the URL of the service of that prefix in the global's own type
    // definition; 0 with url untouched when there is none.
    int32_t GetServiceUrl(const Cy_XString& prefix, Cy_XString& url) const;
    // The URL of an image name: a name with "://" or "::" is its own URL
    // (context name empty); else the URL of the global variables' image
    // item of that name, with the context's name. 1, or 0 with both outputs
    // empty (also for the empty name and the text of two double quotes).
    int32_t GetImageURL(const Cy_XString& name, Cy_XString& url, Cy_XString& contextName) override;
    // The full address of the application's theme package for the kind
    // "theme" (any case); the empty text for any other kind or when none
    // can be made. The package is the application's themeid, or
    // "default.jtheme" without one or while the default theme is in use; a
    // plain file name is looked for in the theme folder and, the first
    // time, copied there from the engine's folder. service is the service
    // the address resolved through, or null.
    Cy_XString GetCHMURL(const Cy_XString& kind, Cy_Service*& service);
    // 1 while the application's own theme could not be loaded and the
    // default one stands in for it.
    int32_t GetDefaultThemeFlag() const { return m_defaultTheme; }
    void SetDefaultThemeFlag(int32_t flag) { m_defaultTheme = flag; }
    // What the last build of the theme style answered: 0 when a theme's
    // sheet was read (the application's own or the default package),
    // negative when neither could be and only the built-in sheet applies.
    int32_t GetThemeStyleResult() const { return m_themeStyleResult; }

    // 1 when the user trusted a folder that is the path or holds it ("\"
    // and "/" alike, "." and ".." folded, letter case kept), else 0.
    int32_t IsTrustPath(const Cy_XString& path) const override;
    // 1 when the target counts as the application's own: the same host and
    // port as the application definition (the port a scheme implies counts
    // as given), the host and port of one of the type definition's
    // services, or, for an application loaded from a local file, a local
    // file below the definition's folder. Hosts are compared whole: no
    // label is skipped, no name is resolved, and this machine is trusted
    // only by an application that was itself loaded from it, under the
    // name it was loaded from or the other of "localhost" and 127.0.0.1.
    // The host is read as both transports read it (Cy_Url::ReadServer): a
    // URL with user-info, or whose server that reading cannot name, is no
    // host's.
    int32_t CheckValidDomain(Cy_XString target) override;
    // 1 when a full URL has the application definition's origin (scheme,
    // host and port, the port a scheme implies counting as given), else 0.
    // Shared global variables go only there, as cookies and as transaction
    // parameters alike.
    int32_t IsApplicationOrigin(const Cy_XString& fullUrl) const override;
    // 1 when the user trusted the URL's host with the same port (-1: a URL
    // without a port), else 0; 0 for a URL with user-info.
    int32_t IsTrustDomain(Cy_XString url) const override;
    // The one decision before anything is fetched from a host: 1 for the
    // application's own host (CheckValidDomain), else only with the
    // application's leave to go beyond it and a host the user trusted or
    // confirms now. Transactions ask it of every target.
    int32_t CanAccessUrl(const Cy_XString& url);
    // CanAccessUrl for a full http or https URL; other URLs (local files,
    // the engine's resources) are left to the rules of their loads: 1.
    int32_t CanReachUrl(const Cy_XString& fullUrl) override;
    // 1 when one of the IPv4 addresses the name resolves to shares its
    // first three numbers with address. Names are looked up once per
    // global; one that fails to resolve stays without addresses.
    int32_t IsSameSubnetHost(const Cy_XString& name, const Cy_XString& address);
    // The user the trust records are kept for: the login name, or
    // "__Guest__" without one.
    static Cy_XString GetTrustUserId();
    // Whether a definition named by a server (a type definition, a style
    // sheet) may be loaded from a full URL: remote addresses may; a local
    // file only when it lies in the folder of the application definition
    // (or the base URL) or in a trusted folder. 1 or 0.
    int32_t CanLoadDefinitionUrl(const Cy_XString& fullUrl) const override;
    // 1 when a local full URL (or path) lies in the folder of the
    // application definition or of the base URL, else 0.
    int32_t IsBelowApplicationFolder(const Cy_XString& fullUrl) const;
    // CanFetchDefinition (Cy_AppUrls), a refusal reported for source as forms report
    // theirs: the refused request (0x80010008) with the URL and -1.
    bool AdmitDefinition(const Cy_XString& fullUrl, const Cy_Object* source, int line);

    // The application-level dataset or invisible object of a name (from
    // the global-variable context), or null.
    Cy_Object* GetDatasetObject(const Cy_XString& name);
    Cy_Object* GetInvisibleObject(const Cy_XString& name);

    // Loads the type definition of a URL once per process and shares it
    // among globals; 0, or -1 for an empty or untrusted URL or a failed
    // load.
    int32_t BuildTypeDefinitionContext(const Cy_XString& url, const Cy_Service* service);

    // --- base forms -----------------------------------------------------------------
    // The forms opened outside any frame (by a host, or by the form loader
    // for an owner frame or a parent window), each recorded with what it
    // belongs to. A record holds its form counted; its key, by which a host
    // finds the form again, is the host data when set, else the owner.
    struct _BaseFormData {
        Cy_ObjectPtrT<Cy_FormBase> form;
        Cy_Object* owner = nullptr;
        HWND parentWindow = nullptr;
        void* hostData = nullptr;
        const void* Key() const { return hostData ? hostData : static_cast<const void*>(owner); }
    };
    // Appends a record; 0, or -1 for a null form, for neither owner nor
    // parent window, or when a record already has the form or the key
    // (the owner, else the parent window).
    int32_t AddBaseForm(Cy_FormBase* form, Cy_Object* owner, HWND parentWindow, void* hostData = nullptr);
    // Drops the first record of the form; 0, also when there is none.
    int32_t DelBaseForm(const Cy_Object* form) override;
    // The form of the first record keyed by handle; null for a null handle
    // or when none is.
    Cy_FormBase* FindBaseForm(const void* handle) const;
    // The first record of the form, or null. It stays valid until the
    // record is dropped.
    _BaseFormData* FindBaseForm(const Cy_FormBase* form) const;
    // 0, or -1 when the form has no record.
    int32_t SetBaseFormHandle(const Cy_FormBase* form, void* hostData);
    // Clears owner, parent window and host data of the form's record; 0,
    // or -1 when there is none.
    int32_t SetHandleNone(const Cy_FormBase* form);
    // Destroys every recorded form (OnDestroy, then no parent) and empties
    // the list.
    void ResetBaseForm();
    int32_t GetBaseFormCount() const;

    // --- form definitions ---------------------------------------------------------------
    // Form definitions shared by URL, and the forms built from them.
    virtual Cy_FormDomResourceManager& GetFormDomResourceManager() { return m_formDocs; }

    // --- script files -----------------------------------------------------------------
    // Script files are shared by URL: every caller of one URL at a shared
    // cache level ("static", "session") gets the one context compiled from
    // it. Scripts load at "session" unless their service says otherwise,
    // and at "dynamic" (never shared) in design mode or outside run time.
    Cy_ScriptResourceManager& GetScriptResourceManager() { return m_scriptResources; }
    // Loads url (relative to baseUrl when one is given) and compiles it
    // once. Waiting (noWait 0): 0 with context set, -1 when nothing was
    // loaded (reported as 0x80010008), or the compile's code when the script
    // did not compile (reported for the application, the script left
    // uncompiled so that the next load tries again). Not waiting: 0 or the
    // negative answer of the request (reported); context is left alone.
    int32_t LoadScriptModule(const Cy_XString& baseUrl, const Cy_XString& url, Cy_FormBase* form,
                             Cy_ScriptModuleContextPtr& context, int noWait);
    // Makes text the compiled script of url (relative to the definition's
    // folder), or hands out the context already listed for it; 0, or -1
    // when url does not resolve, the listed item has no context or text
    // does not compile.
    int32_t LoadScriptModule(const Cy_Buffer& text, const Cy_XString& url, Cy_ScriptModuleContextPtr& context);
    // 0, or -1 when url does not resolve. The script stays listed: forms
    // that included it keep sharing its context.
    int32_t UnloadScriptModule(const Cy_XString& url, const Cy_XString& baseUrl);
    // Script method includeScript(url[, baseUrl]): the loaded script's
    // module, compiled once per URL as LoadScriptModule does. Called by a
    // running script, it also runs the script on the platform global (in
    // its script scope); asked by an include directive (while the including
    // module compiles), it only hands the module over, which then runs with
    // the including one.
    int32_t method_includeScript(const Cy_Variant* args, int argc, Cy_Variant& result);
    CY_DECLARE_MEMBER_MAPS()

    // --- type definitions, modules and class registration ------------------------
    // Classes come from the core libraries (RegisterCoreClasses, at Init),
    // from the modules, placeholders and components of the application's
    // type definition (BuildTypeDefinitionContext), and from the scripts of
    // script components, which stage theirs in the user class registry
    // first. The definition's classes are registered once per global: while
    // the registry holds only the built-in classes.
    //
    // Registers the class table a loaded module exports; 0 (also for a null
    // handle), or -1 when a required export is missing. A name already
    // registered keeps its class.
    int32_t RegisterModuleClasses(plat::ModuleHandle module);
    // The tables of the four core libraries, in order; a library that
    // cannot be loaded or exposes no table is skipped. 0.
    int32_t RegisterCoreClasses();
    // Makes sure the class of one type-definition component is there
    // (script components: compiles the script and registers the classes it
    // defines). 0, or -1 reported as 0x8001000E with the id.
    int32_t RegisterComponent(Cy_XmlComponent* component);
    // The process's module agent of the context, made and initialised for
    // this global the first time; null without a context or when it cannot
    // be initialised.
    Cy_ModuleAgent* GetContextModuleAgent(Cy_TypeDefinitionContext* context);
    // Takes the agent of that name off the process's registry.
    int32_t RemoveModuleAgent(const Cy_XString& name);
    // Gives back this global's share of the named type definition; the last
    // share removes it. 0.
    int32_t ReleaseTypeDefinitionContext(const Cy_XString& name);
    // Offers every registered class to scripts as a member of `lumetra`. 0.
    int32_t PublishClasses();

    // --- the script face ------------------------------------------------------------
    // `lumetra`; made with the global.
    Cy_ZorvGlobalObject* GetZorvGlobalObject() const { return m_zorv.Get(); }
    // The script language's global object (built-ins, constructors), made
    // on first use and destroyed with the global.
    Cy_Object* GetScriptScope() const;
    // 1 while the classes of a script component are being registered:
    // class names then read as variables of the global.
    int32_t GetClassNameFlag() const { return m_classNameFlag; }
    // A name at global scope: own members, the global variables, the script
    // language's global object (a variable of it answers 257), then the
    // application object. A built-in function is not answered here (-1):
    // it runs only on the object that holds it, which the lookup reaches
    // next as the global object.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override;
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override;
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override;
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override;
    int32_t SetVariable(const Cy_XString& name, const Cy_Variant& value) override;
    // The class a script defines: the staged one of that name, else the
    // registry's, else a new user class staged under the name.
    Cy_ClassObjectBase* CreateUserClassObject(const char* name) override;
    // The script language's global object: the scope a lookup the global
    // passes on ends in.
    Cy_Object* GetGlobalObject() const override { return GetScriptScope(); }
    int32_t get_application(Cy_Variant& out) const;
    int32_t get_system(Cy_Variant& out) const;
    int32_t get_lumetra(Cy_Variant& out) const;

protected:
    // --- construction, Init and teardown ----------------------------------------
    // The folder of the engine library, where the default theme package
    // ships (GetModuleFolder); ends with a separator.
    virtual Cy_XString GetEngineFolder() const;

private:
    Cy_ObjectInfoManager m_objectInfo;
    Cy_ObjectHashArray m_enumInfos;
    Cy_ObjectHashArray m_unitInfos;

    Cy_ClassObjectManager m_classes;
    Cy_ClassObjectManager m_userClasses;
    Cy_CommProcEventAgent m_commProcEvents;
    int32_t m_transactionErrorCode = 0;
    Cy_XString m_transactionErrorMessage;
    Cy_ClassNameSpace* m_nameSpace = nullptr;
    Cy_XString m_typeDefinitionName;
    Cy_XString m_baseUrl;
    Cy_XString m_baseLibPath;
    Cy_XMLDomResourceManager m_xmlDocs;
    Cy_BufferResourceManager m_bufferResources;
    Cy_CHMResourceManager m_helpPackages;
    Cy_ImageResourceManager m_images;
    int m_loadWaitMs = kDefaultLoadWaitMs;
    // Read by the loading threads while the UI thread closes.
    std::atomic<bool> m_closing{false};


    Cy_Canvas* m_capturedCanvas = nullptr;
    Cy_Canvas* m_focusedCanvas = nullptr;
    Cy_Canvas* m_pendingFocusCanvas = nullptr;
    Cy_Window* m_modalWindow = nullptr;
    std::vector<Cy_Window*> m_modalWindows;
    Cy_Window* m_focusChangeWindow = nullptr;
    int32_t m_focusChangeCode = 0;
    int32_t m_focusMode = 0;
    int32_t m_mouseHoverTime = 500;
    int32_t m_mousePushTime = 500;
    uint32_t m_applicationFlags = 0;
    void* m_extensionSlot3 = nullptr;
    int32_t m_comboListWheelHandled = 0;
    int32_t m_modalLockMode = 0;
    Cy_FrameBase* m_mainFrame = nullptr;
    Cy_FormBase* m_modalForm = nullptr;
    std::vector<Cy_FrameBase*> m_frames;
    Cy_ImeGlobalState m_ime;

    int32_t m_hostMode = 0;
    Cy_PlatformWndHost* m_platformWndHost = nullptr;
    // --- errors, trace log and host reports ------------------------------------
    // Reports suppressed: the global is closing or being destroyed.
    bool ReportsSuppressed() const { return m_closing || m_destroying; }
    // The message of a code in the short or the thread-id form (threadId
    // -1: short); 0 for an unknown or filtered code.
    int BuildErrorMessage(int32_t code, int32_t threadId, const char* file, int line,
                          std::span<const Cy_FmtArg> args, Cy_XString& message, int& level) const;
    // args go to the host with the message, and file and line when they
    // are a script's (the engine's own source units say nothing to users).
    void ReportSystemError(int fire, int32_t code, const Cy_Object* errorObject, const Cy_XString& message,
                           int level, std::span<const Cy_FmtArg> args, const char* file = nullptr, int line = 0);
    void ReportHttpError(int fire, int32_t code, int32_t status, const Cy_XString& requestUri,
                         const Cy_XString& locationUri, const Cy_Object* errorObject, const Cy_XString& message,
                         int level, std::span<const Cy_FmtArg> args);
    void ReportScriptError(int code, const char* file, int line, const Cy_XString& name,
                           std::span<const Cy_FmtArg> args, const Cy_Variant& thrown, int report);

    // The agent caches what it looks up: one lookup at a time.
    mutable std::mutex m_errorLock;
    mutable Cy_ErrorAgent m_errorAgent;
    std::mutex m_traceLock;
    Cy_XString m_traceLogPath;
    Cy_XString m_hostWindowName;
    Cy_XString m_key;
    int m_hostReportFlag = 0;
    // --- construction, Init and teardown ----------------------------------------
    // Registers and unregisters the resource managers with the clean-up
    // thread.
    void RegisterResourceManagers();
    void UnregisterResourceManagers();
    // The manager that counts the requesters of a resource type from
    // outside, or null.
    Cy_ResourceManager2* GetResourceManagerOfType(int32_t type);
    // The one place the error-file failure is reported.
    void ReportErrorFileFailure(const Cy_XString& errorFile);
    Cy_XString m_baseFolder;
    Cy_XString m_themeFolder;
    int32_t m_defaultTheme = 0;
    int32_t m_themeStyleResult = 0;
    Cy_CSSObject m_styleSheets;
    Cy_CacheManager m_cacheManager;
    // The file uploads and downloads of the application's components.
    Cy_FileTransferService m_fileTransfers{this};
    // Made by Init and kept until the global is freed, since transfer
    // threads may still read it while OnDestroy runs; once OnDestroy has
    // destroyed the window, GetPlatformWnd answers null.
    Cy_ObjectPtr m_platformWnd;
    std::atomic<bool> m_platformWndGone{false};
    std::atomic<HWND> m_platformWndHandle{nullptr};
    HWND m_hostWindow = nullptr;
    HWND m_logViewer = nullptr;
    Cy_XString m_adlUrl;
    Cy_XString m_globalValueFile;
    Cy_XString m_commandLine;
    Cy_XString m_waitingImage;
    Cy_XString m_referrer;
    int32_t m_commThreadCount = 5;
    int32_t m_commThreadWaitTime = -1;
    int32_t m_builtinClassCount = 0;
    // Read by the communication threads while the UI thread tears down.
    std::atomic<int> m_destroying{0};
    Cy_CookieManager m_cookieManager;
    Cy_HttpAuthMap m_httpAuthMap;
    std::atomic<int32_t> m_transferSize{0};
    Cy_PlatformEventHandler* m_eventHandler = nullptr;
    Cy_ResourceAgentPtr m_resourceAgents[2];
    // Keeps the global alive from Init to OnDestroy.
    Cy_ObjectPtr m_self;
    // --- host callbacks, modes and settings ---
    Cy_ParsedCmd* m_parsedCmd = nullptr;
    int32_t m_designMode = 0;
    int32_t m_plugInMode = 0;
    Cy_XString m_name;
    Cy_Object* m_testUser = nullptr;
    Cy_TestCallback m_testCallback = nullptr;
    Cy_XString m_moduleFolder;
    Cy_VariableArray m_modulePaths;
    mutable std::mutex m_userAgentLock;
    mutable Cy_XString m_userAgent;
    int32_t m_globalValueState = 0;
    Cy_ObjectPtr m_globalVariables;  // the Cy_GlobalVariableContext
    std::unique_ptr<Cy_LayoutManager> m_ownLayoutManager;
    Cy_LayoutManager* m_layoutManager = nullptr;
    // --- what forms, frames and components share ---
    int32_t m_messageDialog = 0;
    int32_t m_waitWindowActivation = 0;
    // Guards the base-form list; never held while a form is called, since
    // a form's teardown comes back to drop its own record.
    mutable std::mutex m_baseFormLock;
    std::vector<std::unique_ptr<_BaseFormData>> m_baseForms;
    Cy_ScriptResourceManager m_scriptResources;
    Cy_FormDomResourceManager m_formDocs;

protected:
    // The folders, and the hosts with their ports, the user trusted, from
    // the cache database (none while it is not open).
    virtual std::vector<Cy_XString> GetSBTrustPathList() const;
    virtual std::vector<std::pair<Cy_XString, int32_t>> GetSBTrustDomainList() const;

private:
    // Host name to its IPv4 addresses in dotted form; UI thread only.
    std::unordered_map<std::string, std::vector<std::string>> m_hostAddresses;

public:
    // --- theme style ---------------------------------------------------------------------
    // The application's theme package name: its themeid, "default.jtheme"
    // while there is no application object to ask.
    virtual Cy_XString GetThemeId() const;
    // 1 when a theme id names a package the engine may open: a plain file
    // name (found in the theme folder, the engine folder or beside the
    // definition), a service address or a remote URL. Names with a ".."
    // segment, with a folder part, or local absolute paths and file URLs
    // are refused, so that a theme never reaches outside its folders.
    static int32_t IsAcceptableThemeId(const Cy_XString& themeId);
    // Reads "theme.css" from the application's theme package, on the
    // calling thread; the load's result (negative on failure, -1 also when
    // the package held no such data), text set when it is not negative.
    int32_t RequestThemeStyle(Cy_XString& text);
    // Adds the theme's style sheet to sheet, falling back to the default
    // package once when the application's own cannot be read (the
    // default-theme flag then stays 1); the result of the last request.
    int32_t BuildThemeStyle(Cy_CSSObject& sheet);
    // Builds the global's style sheets for the application object: the
    // engine's default theme sheet first, then the theme's own. A refused
    // theme id is reported (0x00010001) and the default package stands in
    // for it. 0, or the negative result of the theme request.
    int32_t BuildThemeStyle();

    // --- component images and resource references ------------------------------------
    // The image handle of a URL for a component: the one the component
    // image agent (agent 1) already holds, counted once more, else one it
    // decodes from bytes. 0 with handle set, or -1 with handle null.
    int32_t ExGetImageHandle(const Cy_XString& url, const Cy_Buffer& bytes, void*& handle);
    // One user more / fewer of a resource the named-image agent (agent 0)
    // holds: its answer, -1 once the agents are gone.
    int32_t AddResourceRef(int32_t type, const Cy_XString& url);
    int32_t DelResourceRef(int32_t type, const Cy_XString& url);
    // --- the application object and its definition ------------------------------
public:
    // The application object, typed; never null before the global goes.
    Cy_ApplicationObject* GetApplication() const { return m_application.Get(); }
    // Builds a loaded definition: the application script, the application
    // object and its screen, the type definition, the theme style, the
    // application's frames and windows, the global variables. 0, or -1
    // (reported, except for a definition without a type definition).
    int32_t BuildADL(Cy_XmlNode* root);
    // What LoadADL kept: the folder of the definition (with its last
    // separator), the definition itself and the global-variable file's URL.
    const Cy_XString& GetDefinitionBase() const { return m_definitionBase; }
    Cy_XmlDoc* GetDefinitionDocument() const { return m_definitionDocument.Get(); }
    const Cy_XString& GetGlobalVariableUrl() const { return m_globalVariableUrl; }
    // The application script, compiled once per global; null when the
    // definition had none or it failed.
    Cy_ScriptModule* GetApplicationScript() const { return m_applicationScript.Get(); }
    // Reports an application script that did not compile.
    void ReportScriptCompileFailure(int32_t code);

private:
    // Chooses the screen of the "ScreenInfo" element for this system.
    void SelectScreen(Cy_XmlNode& screenInfo);
    // Reports a failure of the definition road with the application object
    // as its source; showInitError shows it in a message box when the
    // command line asks for start-up failures to be shown.
    void ReportDefinitionError(int32_t code, std::span<const Cy_FmtArg> args, int line, bool showInitError);

    Cy_ObjectPtrT<Cy_ApplicationObject> m_application;
    Cy_XString m_definitionBase;
    Cy_XString m_definitionUrl;
    Cy_ObjectPtrT<Cy_XmlDoc> m_definitionDocument;
    Cy_ObjectPtrT<Cy_ScriptModule> m_applicationScript;
    Cy_XString m_globalVariableUrl;
    // --- type definitions and the script face ---
    // Registers the modules, placeholders and components of the definition
    // at url and empties the user class registry.
    void RegisterDefinitionClasses(const Cy_XString& url);
    // Hands the classes the registries publish to `lumetra`.
    struct ZorvNameSpace : Cy_ClassNameSpace {
        Cy_PlatformGlobal* global = nullptr;
        void AddClassInfo(const char* name, Cy_ClassObjectBase* classObject) override;
        void AddSharedClassInfo(const Cy_XString& name, Cy_ClassObjectBase* classObject) override;
    } m_zorvNameSpace;
    Cy_ObjectPtrT<Cy_ZorvGlobalObject> m_zorv;
    // The script object "system", made with the global; it points back
    // without counting, and the global clears that pointer when it goes.
    Cy_ObjectPtr m_system;
    mutable Cy_ObjectPtr m_scope;
    int32_t m_classNameFlag = 0;
    uintptr_t m_reservedRecord[3] = {};
};
