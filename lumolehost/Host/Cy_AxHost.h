// Cy_AxHost: the host core that both ActiveX component classes run. The
// "ActiveX" component (Cy_AxComponent) and its twin "Plugin"
// (Cy_PluginComponent) each derive from Cy_Component and from this class:
// the component keeps its own statics, type identity and script tables,
// and forwards its overrides of Cy_Component to the operations here
// (Cy_AxHostOverrides.h lists them once for both). What differs between
// the two is asked of the component through the policy operations at the
// end of this class.
//
// The members keep the names the wrapped components (lumolewidgets,
// lumplotole) read and write directly; their meaning is given where they
// are used:
//   creation and teardown        Cy_AxHostCreate.cpp
//   the script bridge and verbs  Cy_AxHostBridge.cpp, Cy_AxHostEvents.cpp,
//                                Cy_AxHostScriptMethods.cpp
//   placement and drawing        Cy_AxHostPlacement.cpp, Cy_AxHostDrawing.cpp
//   persisted state              Cy_AxHostPersist.cpp
//   download and versions        Cy_AxHostDownload.cpp
// Everything runs on the thread of the form that holds the component.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"
#include "platform/com/UrlMon.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <vector>

class Cy_AXContainerImpl;
class Cy_AxCanvas;
class Cy_AxDownload;
class Cy_FormBase;
class Cy_WinMsgEventInfo;
class Cy_Painter;
struct MSG;

class Cy_AxHost {
public:
    Cy_AxHost(const Cy_AxHost&) = delete;
    Cy_AxHost& operator=(const Cy_AxHost&) = delete;

    // --- members: class, control and window -------------------------------------
    // Dynamic rows built from the control's type information (the classes
    // that surface the control's members fill them; ClearClassInfo frees).
    _MAP_OBJPROP_INFO* m_pPropRows = nullptr;
    _MAP_OBJMETHOD_INFO* m_pMethodRows = nullptr;
    // The instance maps: empty until the control's class is loaded; the map
    // operations answer them when they have entries, else the class maps.
    Cy_ObjectMapPtr m_mapInstProp;
    Cy_ObjectMapPtr m_mapInstMethod;
    // Script event name to the control event object it fires.
    Cy_ObjectPtrT<Cy_AxEventObjectArrayObject> m_arAxEvent;
    // The instance maps' entry counts when the class was loaded.
    int32_t m_nPropRows = 0;
    int32_t m_nMethodRows = 0;
    // The control's dispatch interface, one reference while it exists.
    IDispatch* m_pAxDispatch = nullptr;
    int32_t m_bClassLoaded = 0;
    int32_t m_bCreated = 0;
    // The control's container site, made anew by every creation.
    Cy_AXContainerImpl* m_pContainer = nullptr;
    // The control's own window in windowed mode.
    Cy_ObjectPtrT<Cy_Window> m_pAxWindow;
    // Name to value text: the element's attributes and the properties set
    // before initialisation, handed to the control as its property bag.
    Cy_ObjectPtrT<Cy_NamedStrArrayObject> m_pArgList;
    // The class wrapper: the control's class, type information and the
    // dispatch calls on it. Held for the host's whole life.
    Cy_ObjectPtrT<Cy_AxClassWrap> m_AxClass;
    int32_t m_bUsePersistData = 0;
    // "progid" of the ActiveX component, "classid" of the Plugin: a ProgID
    // or a class id in braces.
    Cy_XString m_strProgId;
    Cy_XString m_strCodebase;
    int32_t m_bPopupStyle = 0;
    int32_t m_bAdjustAlpha = 0;
    int32_t m_bWindowed = 0;
    Cy_XString m_strPluginSrc, m_strPluginMimeType, m_strPluginPage;
    int32_t m_bDwmComposition = 0;
    int32_t m_bIE9 = 0;
    int32_t m_bMediaPlayer = 0;

    // --- members: bitmap drawing, placement and focus ---------------------------------
    int32_t m_bBitmapDrawing = 0;
    int32_t m_nBitmapDrawingDepth = 0;
    int32_t m_bPaintedSinceBegin = 0;
    int32_t m_nLastHScrollPos = 0;
    int32_t m_nLastVScrollPos = 0;
    // What the containing components' "onmove" events call: made at the
    // first registration, it takes itself off every event it is on when
    // the host lets it go.
    Cy_ObjectPtr m_pMoveRelay;

    // --- members: download --------------------------------------------------------------
    Cy_AxDownload* m_pDownload = nullptr;
    IBindCtx* m_pBindCtx = nullptr;
    IBindStatusCallback* m_pBindStatusCallback = nullptr;
    // References the component holds on itself, one for each binding going
    // on in the background whose end-of-binding message, posted with the
    // component, "reload" (or the wait that saw it) has not yet handled.
    int32_t m_nStopBindingHolds = 0;

    // --- members: persisted state ---------------------------------------------------------
    // The control's saved state as raw (uncompressed) bytes.
    Cy_Buffer m_bufPersistData;

    // --- creation and teardown (Cy_AxHostCreate.cpp) -------------------------------
    int32_t CreateAxObject();
    int32_t CreateAxWindow();
    int32_t DestroyAxWindow();
    int32_t LoadAxClass();
    int32_t ClearAxObject();
    int32_t ClearClassInfo();
    int32_t SetPropertyWindowed(int32_t windowed);
    int32_t SetPropertyPopupstyle(int32_t popup);
    // The designer's edit type for an automation type code.
    static int32_t GetCyVarType(short type);
    int32_t AddHandlerOnMove() { return 0; }
    int32_t RemoveHandlerOnMove() { return 0; }
    // The class-text property ("progid" or "classid").
    int32_t SetClassText(const Cy_Variant& value);
    // The class id of a class text: a class id in braces, else a ProgID;
    // all zeros when it names no class (creating one then fails).
    static CLSID ClassIdOf(const Cy_XString& classText);
    // The class and its type information of a class text read into the
    // wrapper: the wrapper's answer, negative when they cannot be read.
    static int32_t ReadClassInfo(Cy_AxClassWrap& wrap, const Cy_XString& classText);
    // The same into a wrapper of its own, which then goes: 0 or positive
    // when the class can be described, as an installed control's can.
    static int32_t ProbeClassInfo(const Cy_XString& classText);
    // Blocks for the dynamic rows: count zero-filled rows and the zero row
    // that ends them (null when memory runs out). ClearClassInfo frees
    // them, and with a property row of edit type 21 its keyword table
    // (a Cy_EnumInfo made for that row).
    static _MAP_OBJPROP_INFO* NewPropRows(int count);
    static _MAP_OBJMETHOD_INFO* NewMethodRows(int count);
    // A control event as a dynamic row of the instance property map: kind
    // 0x13 under name, read by name through getter (which answers the event
    // object of that name), index word the event's dispatch id, the word
    // after it its parameter count, third word 1, flags 0x1000, edit type
    // 37, group 6, described by helpText.
    static void FillControlEventRow(_MAP_OBJPROP_INFO& row, const char* name, const char* helpText,
                                    const Cy_AxMethodInfo& event, CY_PROP_NAMED_GETTER getter);
    // A copy of a class map for the dynamic rows to join; null when memory
    // ran out.
    static Cy_ObjectMapPtr CopyOfClassMap(const Cy_ObjectMapPtr& classMap);
    // The component's own onnavigatecomplete as an event handler; each
    // component class names it in its constructor.
    CY_EVENT_HANDLER m_navigateHandler = nullptr;

    // Overridden operations of the component, forwarded here.
    int32_t HostLoadChildItem(const char* name, Cy_XmlNode& node);
    int32_t HostLoadContents(Cy_XmlNode& node);
    void* HostGetInnerObject() const { return m_pAxDispatch; }
    int32_t HostSetInit(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t HostOnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc);
    void HostOnDestroy();
    int32_t HostOnCreated();
    int32_t HostGetOleControl(void** out);
    int32_t HostGetArgumentList(Cy_NamedStrArray& out);
    int32_t HostLoadProperties(const Cy_XString& attribute, Cy_XmlNode* node);
    Cy_Canvas* HostCreateComponentCanvas(Cy_Object* parent, Cy_Canvas* parentCanvas, Cy_Object* baseForm);
    int32_t HostSetEnable(const Cy_Variant& value);
    int32_t HostSetVisible(const Cy_Variant& value);
    // What the destructor of either component runs before its members go.
    void HostDestruct();
    // The handler of the control's "NavigateComplete2"/"NavigateComplete".
    int32_t HostOnNavigateComplete(const Cy_Object* sender, Cy_Object* info);
    // An attribute of the component's element into the argument list;
    // "progid" in any case is set at once as well.
    void RecordAttribute(const char* name, const char* text);
    // The contents from a "Contents" element (emptied for any other).
    int32_t LoadContentsElement(Cy_XmlNode element);
    void HookNavigateComplete();
    // The steps of CreateAxObject.
    bool MakeSite(Cy_AxCanvas& canvas, bool ownWindow);
    Cy_Rect InPlaceRect(Cy_AxCanvas& canvas, bool ownWindow) const;
    // AttachObject's answer, or -1 when the control has no dispatch
    // interface.
    int32_t AttachCreatedControl(Cy_AxCanvas& canvas);

    // --- the script bridge (Cy_AxHostBridge.cpp) ---------------------------------------
    int HostGetObjectByName(const Cy_XString& name, Cy_Variant* holder, Cy_Object::_InvokeFuncInfo& info,
                            CY_OBJECT_RELATION relation) const;
    int32_t HostGetProperty(const Cy_XString& name, Cy_Variant& out) const;
    int32_t HostSetProperty(const Cy_XString& name, const Cy_Variant& value);
    int32_t HostCallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result);
    int HostGetObjPropMapCount() const;
    const Cy_ObjectMapPtr& HostGetObjPropertyMap() const;
    _MAP_OBJPROP_INFO* HostGetObjPropInfo(int index) const;
    _MAP_OBJPROP_INFO* HostFindObjPropInfo(const char* name) const;
    int HostGetObjMethodMapCount() const;
    const Cy_ObjectMapPtr& HostGetObjMethodMap() const;
    _MAP_OBJMETHOD_INFO* HostGetObjMethodInfo(int index) const;
    _MAP_OBJMETHOD_INFO* HostFindObjMethodInfo(const char* name) const;
    int HostGetCommandList(std::vector<Cy_CodeStr>& list);
    int HostSetCommand(int32_t verb);
    int32_t HostFireEvent(const Cy_XString& name, Cy_VariableArray* args, Cy_Variant& result);
    int HostIsHandledEvent(int32_t dispid, const Cy_XString& name);
    int32_t HostAmbientPropertyChange(const Cy_XString& name, const Cy_Variant& value);
    // The control event object of that name (exact bytes), or null.
    Cy_EventObject* FindControlEvent(const char* name) const;
    // Whether the instance property map holds a control-event row (kind
    // 0x13) of that dispatch id.
    bool HasControlEventRow(int32_t dispid) const;
    // The application's platform window, which runs the handlers of
    // control events and the downloads' requests (null without one), and
    // the message (0x0F01) that hands it the component and an event's
    // info; the handlers' answer lands in result.
    Cy_Window* PlatformWindow();
    void SendEventMessage(Cy_Window& window, Cy_Object& info, Cy_Variant& result);
    // Script methods shared by both classes (argument array, count, result).
    int32_t method_createObject(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_show(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_callMethod(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setProperty(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_addHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeHandler(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_fireeventfromsendmessage(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isLoaded(const Cy_Variant* args, int argc, Cy_Variant& result);
    // After creation: the dynamic rows' default texts, and the argument list
    // applied by dispatch.
    void TakeDefaultTexts();
    void ApplyArgumentList();
    // The last names CallMethod looked up among the control's methods, so
    // that a script calling the component's own methods again and again
    // does not walk the control's list each time (Cy_AxHostBridge.cpp).
    struct ControlMethodLookup {
        Cy_XString name;
        int index = -1;  // the method's position, -1 for none
        const void* typeInfo = nullptr;
        GUID interfaceId {};
        int count = -1;
    };
    ControlMethodLookup m_methodLookups[4];
    int m_nextMethodLookup = 0;

    // --- placement and drawing (Cy_AxHostPlacement.cpp, Cy_AxHostDrawing.cpp) ---------
    int32_t ReSetWindowPos();
    int32_t ReCalcPosition(Cy_Rect& windowRect, Cy_Rect& clientRect, HRGN clip);
    int32_t GetRootWindowProperty(const char* name);
    int32_t HostRecalcWindowedAx();
    void HostBeginAxBitmapDrawing();
    void HostEndAxBitmapDrawing();
    int HostCanBitmapDrawing();
    int HostIsBitmapDrawing() const { return m_bBitmapDrawing; }
    int HostIsWindowed();
    int32_t HostMoveCanvasPosition(const Cy_Rect& rect);
    int32_t HostOnDrawClient(Cy_Object* painter);
    int32_t HostOnDrawNC(Cy_Object* painter);
    int32_t HostOnMovePosition(const Cy_Rect& rect);
    int32_t HostOnRecalcLayout();
    void HostOnNcMeasure(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnSize(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnKillFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnVisible(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnEnable(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnHScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    void HostOnVScroll(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int HostOnLButtonDown(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int HostOnLButtonUp(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int HostOnActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int HostOnDeActivate(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info);
    int32_t HostOnActivatedForm();
    int32_t HostOnDeActivatedForm();
    int32_t HostProcessMessageMap(void* message, int& handled);
    int HostTranslateAcceleratorW(MSG& msg);
    void HostAddHandlerAxOnMove(Cy_Object* target);
    void HostRemoveHandlerAxOnMove(Cy_Object* target);
    int32_t HostOnMoveHandler(const Cy_Object* sender, Cy_Object* info);
    int32_t HostOnSizeHandler(const Cy_Object* sender, Cy_Object* info);
    int32_t method_refreshBitmap(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stopdoublebuffering(const Cy_Variant* args, int argc, Cy_Variant& result);
    // 1 when a frame stacked above the component's frame covers the whole
    // control (a windowless control is then not drawn).
    int32_t IsCoveredByFrame();
    // A new ActiveX canvas for a host component: its client paint goes to
    // the component (OnDrawClient), which draws the placeholder in design
    // mode and lets the canvas draw the control otherwise.
    static Cy_AxCanvas* NewComponentCanvas();
    // The window hidden for a scroll and placed anew.
    void ReplaceAroundScroll();
    friend class Cy_AxMoveRelay;

    // --- persisted state (Cy_AxHostPersist.cpp) ------------------------------------------
    int32_t HostEditContents(void* ownerWindow, Cy_XString& contents);
    int32_t ShowPropertyPages(void* ownerWindow);
    Cy_XString GetPersistDataText();
    int32_t SavePersistDataToBuffer();
    int32_t SetPersistData(const Cy_XString& text);
    int32_t LoadPersistData();
    int32_t get_contents(Cy_Variant& out) const;
    int32_t set_contents(const Cy_Variant& value);

    // --- download and versions (Cy_AxHostDownload.cpp) --------------------------------
    int32_t get_codebase(Cy_Variant& out) const;
    int32_t set_codebase(const Cy_Variant& value);
    int32_t SplitCodebase(Cy_XString& address, Cy_XString& version) const;
    static Cy_XString GetCabVersionFromReg(const Cy_WString& classIdText);
    int CompareCabVersion(Cy_XString& address, Cy_XString& version);
    int32_t DownloadAxClass();
    // Leaves the class's download list and lets go of the download objects
    // (the destructor's first step).
    void LeaveDownloadList();
    // Lets go of one end-of-binding post's reference, if one is held: what
    // a class without "reload" does when the platform window asks for it.
    void ReleaseStopBindingHold();
    // The class's download list as this component sees it: its index after
    // joining, its former index after leaving (-1: not there), the first
    // entry waiting for the same control (-1: none), how many such entries
    // left; "reload" on every entry waiting for the control named.
    int AddToDownloadList();
    int RemoveFromDownloadList();
    int CheckDupInDownloadList();
    int RemoveAllFromDownloadList();
    void ReloadAllDownloadList(Cy_XString codebase, Cy_XString progId);
    // Whether the entry waits for the same control as this component.
    bool IsSameDownload(const Cy_Object* entry) const;
    // The version of the control's in-process server as "a,b,c,d"; 0, or 3
    // when the class has no server (version then empty).
    int32_t GetInstalledFileVersion(Cy_XString& version) const;
    // "install" up to the end of its download. Refusals and the installed
    // check answer through result and return their code with started
    // false; started is true once a download was asked for.
    int32_t InstallDownload(const Cy_Variant* args, int argc, Cy_Variant& result, bool& started);
    // Binds the class at the address and, when the binding goes on in the
    // background, waits for its end (anyFrame: input to any owner frame is
    // dropped meanwhile, else only to a frame of type 2). The binding's
    // status.
    int32_t BindAndWait(const Cy_XString& address, const Cy_XString& version, bool anyFrame);
    // Asks the platform window for the control's download; it hands the
    // request back as "getclassobjfromurl" before the send returns.
    void RequestClassDownload();
    // Before the user waits for a control: the base form's window shown
    // again when minimised, and the application told of the codebase (its
    // "ondownloadactivex").
    void AnnounceDownload(Cy_FormBase& form);
    // The download of the control at a split codebase: joining a download
    // of the same control under way (0), else nothing when the form denies
    // the pair (0), else the announced binding's status.
    int32_t DownloadClassFrom(const Cy_XString& address, const Cy_XString& version);
    int32_t method_getclassobjfromurl(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_reload(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isInstalled(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_install(const Cy_Variant* args, int argc, Cy_Variant& result);

    // The component this host is part of.
    virtual Cy_Component& Owner() = 0;
    virtual const Cy_Component& Owner() const = 0;
    // The component canvas when it is an ActiveX canvas, else null.
    Cy_AxCanvas* AxCanvas() const;

protected:
    // The class wrapper is made here; the component names itself its
    // parent once constructed.
    Cy_AxHost();
    ~Cy_AxHost();

    // --- what differs between the two component classes ---------------------------------
    // The class maps of the component's own static rows.
    virtual const Cy_ObjectMapPtr& ClassPropertyMap() const = 0;
    virtual const Cy_ObjectMapPtr& ClassMethodMap() const = 0;
    // The class's download list (one a class, made on first insertion).
    virtual Cy_ObjectArray& DownloadList() = 0;
    // The class's type code: only instances of the same class share a
    // download.
    virtual uintptr_t HostTypeCode() const = 0;
    // The Plugin builds rows for the control's members at every class load;
    // the ActiveX component copies its static rows.
    virtual void FillInstanceMaps();
    // The answer of SetPersistData while "usepersistdata" is false.
    virtual int32_t PersistDataRefusedCode() const { return -2; }
    // Where the warning of a second initialisation says it comes from.
    virtual const char* InitWarningUnit() const { return ".\\Cy_AxComponent"; }
    virtual int InitWarningLine() const { return 1112; }
    // The Plugin is marked initialised before it creates its control, so
    // properties set while it does go to the control.
    virtual bool MarksInitialisedFirst() const { return false; }
    // The component's virtual handlers, so the core calls the component's
    // (possibly derived) versions.
    virtual int32_t CallOnMove(const Cy_Object* sender, Cy_Object* info) = 0;
    virtual int32_t CallOnSize(const Cy_Object* sender, Cy_Object* info) = 0;
    virtual int32_t CallOnNavigateComplete(const Cy_Object* sender, Cy_Object* info) = 0;
    // The code a "createObject" whose class cannot be made reports, and who
    // hears it: the component's base form, else its run base form, each
    // with its own line (a class reporting otherwise overrides this). The
    // texts are the component's name, the call as script wrote it and the
    // failure's code.
    // What "reload" does once the end-of-binding post's reference is
    // seen to: the control created (the ActiveX component waits until it
    // is initialised), and then every other component waiting for it; a
    // failed creation lets all of them go. 0, or -1 when the class or the
    // control could not be made.
    virtual int32_t ReloadAfterDownload();
    static constexpr int32_t kCreateObjectFailed = int32_t(0x87000037u);
    virtual void ReportCreateObjectFailure(const Cy_XString& name, const Cy_XString& call, const Cy_XString& code);
};
