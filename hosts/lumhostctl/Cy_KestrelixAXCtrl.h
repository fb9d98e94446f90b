// The ActiveX host control: one runtime application embedded in a page
// through the control's dual interface. It adds to the browser host base
// what a control container gives: its window (a child of the desktop when
// the client site is set, re-parented into the page at in-place
// activation), the page address and cookies from the container's HTML
// document, sizing of its HTML element, the message hooks that give
// keystrokes to the engine, the watch on the engine's main window that
// releases the application when it ends, the nine events through its
// connection point, the property bag of the page's param elements and the
// placeholder painted until the engine's main window is there.
//
// Life of one control:
//   created (defaults, module folder, hooks) -> client site set (window
//   made, page address read, listed) -> properties loaded -> in-place
//   active (window re-parented; auto start, once) -> started -> ended
//   (main window gone: released by the watch timer about a second later;
//   failed splash closed: released at once) -> started again only by run.
//
// All of it runs on the page's thread (threading model Apartment).
#pragma once

#include "ILumetraAXCtrl.h"

#include "hosts/base/Cy_KestrelixPluginBase.h"
#include "platform/com/ComRefCount.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/HtmlDocument.h"
#include "platform/com/ObjectSafety.h"
#include "platform/com/OleSite.h"
#include "platform/com/ServerClassFactory.h"
#include "platform/com/SinkConnectionPoint.h"

#include <atomic>

namespace lumrt {

class Cy_KestrelixAXCtrl final : public Cy_KestrelixPluginBase,
                                 public ILumetraAXCtrl,
                                 public IOleObject,
                                 public IOleInPlaceObject,
                                 public IOleInPlaceActiveObject,
                                 public IViewObjectEx,
                                 public IPersistStreamInit,
                                 public IPersistPropertyBag,
                                 public IConnectionPointContainer,
                                 public IProvideClassInfo2,
                                 public IObjectSafety {
public:
    // A new control with one reference, set up as its construction says
    // (defaults, module folder, hooks, host kind 2, handled flag 1); null
    // when memory runs out.
    static Cy_KestrelixAXCtrl* Create();

    // IUnknown
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IDispatch
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // ILumetraAXCtrl
    HRESULT get_key(BSTR* value) override;
    HRESULT put_key(BSTR value) override;
    HRESULT get_cachedir(BSTR* value) override;
    HRESULT put_cachedir(BSTR value) override;
    HRESULT get_commthreadcount(LONG* value) override;
    HRESULT put_commthreadcount(LONG value) override;
    HRESULT get_errorfile(BSTR* value) override;
    HRESULT put_errorfile(BSTR value) override;
    HRESULT get_componentpath(BSTR* value) override;
    HRESULT put_componentpath(BSTR value) override;
    HRESULT get_autosize(VARIANT_BOOL* value) override;
    HRESULT put_autosize(VARIANT_BOOL value) override;
    HRESULT get_commthreadwaittime(LONG* value) override;
    HRESULT put_commthreadwaittime(LONG value) override;
    HRESULT get_autostart(VARIANT_BOOL* value) override;
    HRESULT put_autostart(VARIANT_BOOL value) override;
    HRESULT get_splashmessage(BSTR* value) override;
    HRESULT put_splashmessage(BSTR value) override;
    HRESULT get_componentjspath(BSTR* value) override;
    HRESULT put_componentjspath(BSTR value) override;
    HRESULT get_frameworkjspath(BSTR* value) override;
    HRESULT put_frameworkjspath(BSTR value) override;
    HRESULT run() override;
    HRESULT quit() override;
    HRESULT callscript(BSTR expression, VARIANT_BOOL* result) override;
    HRESULT getvariablevalue(BSTR name, VARIANT* value) override;
    HRESULT setvariablevalue(BSTR name, BSTR value, VARIANT_BOOL* result) override;
    HRESULT stop() override;
    HRESULT addwebinfo() override;
    HRESULT get_handledflag(VARIANT_BOOL* value) override;
    HRESULT put_handledflag(VARIANT_BOOL value) override;
    HRESULT put_bjson(BSTR value) override;
    HRESULT get_bjson(BSTR* value) override;

    // IOleObject
    HRESULT SetClientSite(IOleClientSite* site) override;
    HRESULT GetClientSite(IOleClientSite** site) override;
    HRESULT Close(DWORD saveOption) override;
    HRESULT DoVerb(LONG verb, MSG* message, IOleClientSite* activeSite, LONG index, HWND parent,
                   LPCRECT position) override;
    HRESULT EnumVerbs(IEnumOLEVERB** verbs) override;
    HRESULT SetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;

    // IOleWindow, IOleInPlaceObject, IOleInPlaceActiveObject
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;
    HRESULT InPlaceDeactivate() override;
    HRESULT UIDeactivate() override;
    HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) override;
    HRESULT ReactivateAndUndo() override;
    HRESULT TranslateAccelerator(MSG* message) override;
    HRESULT OnFrameWindowActivate(BOOL activate) override;
    HRESULT OnDocWindowActivate(BOOL activate) override;
    HRESULT ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) override;
    HRESULT EnableModeless(BOOL enable) override;

    // IViewObject, IViewObject2
    HRESULT Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc, HDC drawDc,
                 const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR),
                 ULONG_PTR proceedArg) override;
    HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) override;
    HRESULT GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, SIZE* size) override;

    // IPersist, IPersistStreamInit, IPersistPropertyBag
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT IsDirty() override;
    HRESULT Load(IStream* stream) override;
    HRESULT Save(IStream* stream, BOOL clearDirty) override;
    HRESULT InitNew() override;
    HRESULT Load(IPropertyBag* bag, IErrorLog* log) override;
    HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // IConnectionPointContainer
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // IProvideClassInfo2
    HRESULT GetClassInfo(ITypeInfo** info) override;
    HRESULT GetGUID(DWORD kind, GUID* guid) override;

    // IObjectSafety
    HRESULT GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) override;
    HRESULT SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) override;

    // The browser's side of the base.
    HWND GetWindowHandle() override { return m_window; }
    const char16_t* GetModuleName() override;
    void InstallHooks() override;
    void RemoveHooks() override;
    Cy_XString GetPageUrl() override;
    int32_t ResizeElement(int32_t width, int32_t height) override;
    int32_t OnLoad(const Cy_XString& url) override;
    int32_t OnLoadingGlobalVariables(const Cy_XString& url) override;
    int32_t OnLoadTypeDefinition(const Cy_XString& url) override;
    int32_t OnError(const Cy_XString& code, const Cy_XString& message) override;
    int32_t OnBeforeExit(int32_t& closeFlag) override;
    int32_t OnExit() override;
    int32_t OnCommunication(int32_t start) override;
    int32_t OnUserNotify(int32_t id, const Cy_XString& message) override;
    int32_t OnAddLog(const Cy_XString& message) override;

    // The window's messages (the control's window procedure).
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The watch timer's tick: releases the runtime once the engine's main
    // window is gone.
    void OnWatchTimer();
    // The engine's main window is being destroyed: the watch starts.
    void StartWatch();

    int32_t m_handledFlag = 1;
    int32_t m_startPending = 1;
    // The extent in HIMETRIC.
    SIZE m_extent {5080, 5080};
    DWORD m_safety = 0;

    // Live controls and server locks of the module (DllCanUnloadNow).
    static std::atomic<int32_t> s_objects;
    static plat::ServerLocks s_locks;

private:
    Cy_KestrelixAXCtrl();
    ~Cy_KestrelixAXCtrl() override;

    bool CreateControlWindow();
    HRESULT InPlaceActivate(LONG verb);
    // The container's HTML document, counted; null when the site has none.
    IHTMLDocument2* PageDocument();
    // Fires an event to every connected sink; the result of the last call.
    HRESULT Fire(DISPID id, VARIANT* args, UINT count);
    // Paints the placeholder into 32-bit pixels (top-down rows).
    void PaintPlaceholder(uint32_t* pixels, int stride, int width, int height, const RECT& bounds);
    void PaintWindow();

    plat::ComRefCount m_count;
    IOleClientSite* m_site = nullptr;
    IOleInPlaceSite* m_inPlaceSite = nullptr;
    IAdviseSink* m_adviseSink = nullptr;
    HWND m_window = nullptr;
    RECT m_position {};
    bool m_inPlaceActive = false;
    bool m_watching = false;
    plat::SinkConnectionPoint m_events;
    plat::SinkConnectionPoint m_propertyNotify;
};

}  // namespace lumrt
