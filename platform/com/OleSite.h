// The OLE shapes between a hosted control and its host: what the control
// offers (IOleObject, the in-place objects, the view objects, stream
// persistence) and what the host offers it (the client, in-place and
// control sites, the service provider, the container and its in-place
// frame). Only the methods a host calls or answers are here, each in the
// system's order; the rest of the system's interfaces stay out.
//
// There is no compound-document machinery behind them: a control and its
// host are both code of this process, talking through these classes.
#pragma once

#include "platform/com/ComStream.h"
#include "platform/com/OleControl.h"
#include "platform/com/OleVerb.h"
#include "platform/com/UrlMon.h"

// The identifiers, with the system's values.
inline constexpr IID IID_IOleObject = {0x00000112, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleClientSite = {0x00000118, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleWindow = {0x00000114, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleInPlaceUIWindow = {0x00000115, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleInPlaceFrame = {0x00000116, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleInPlaceActiveObject = {0x00000117, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleInPlaceSite = {0x00000119, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleInPlaceObject = {0x00000113, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IOleContainer = {0x0000011B, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IParseDisplayName = {0x0000011A, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IViewObject = {0x0000010D, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IViewObject2 = {0x00000127, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IPersistStream = {0x00000109, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IPersistStreamInit = {
    0x7FD52380, 0x4E07, 0x101B, {0xAE, 0x2D, 0x08, 0x00, 0x2B, 0x2E, 0xC7, 0x13}};
inline constexpr IID IID_IOleControlSite = {0xB196B289, 0xBAB4, 0x101A, {0xB6, 0x9C, 0x00, 0xAA, 0x00, 0x34, 0x1D, 0x07}};
inline constexpr IID IID_IOleInPlaceSiteEx = {
    0x9C2CAD80, 0x3424, 0x11CF, {0xB6, 0x70, 0x00, 0xAA, 0x00, 0x4C, 0xD6, 0xD8}};
inline constexpr IID IID_IOleInPlaceSiteWindowless = {
    0x922EADA0, 0x3424, 0x11CF, {0xB6, 0x70, 0x00, 0xAA, 0x00, 0x4C, 0xD6, 0xD8}};
inline constexpr IID IID_IOleInPlaceObjectWindowless = {
    0x1C2056CC, 0x5EF4, 0x101B, {0x8B, 0xC8, 0x00, 0xAA, 0x00, 0x3E, 0x3B, 0x29}};
inline constexpr IID IID_IViewObjectEx = {0x3AF24292, 0x0C96, 0x11CE, {0xA0, 0xCF, 0x00, 0xAA, 0x00, 0x60, 0x0A, 0xB8}};
inline constexpr IID IID_IServiceProvider = {
    0x6D5140C1, 0x7436, 0x11CE, {0x80, 0x34, 0x00, 0xAA, 0x00, 0x60, 0x09, 0xFA}};
inline constexpr IID IID_IWebBrowserApp = {
    0x0002DF05, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
inline constexpr IID IID_IBindHost = {0xFC4801A1, 0x2BA9, 0x11CF, {0xA2, 0x29, 0x00, 0xAA, 0x00, 0x3D, 0x73, 0x52}};
// One GUID serves as both the service and the interface asked for in QueryService.
inline constexpr GUID SID_SBindHost = IID_IBindHost;

inline constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005u);
// A frame's answer when it cannot spare the border room a control asks for with
// RequestBorderSpace.
inline constexpr HRESULT INPLACE_E_NOTOOLSPACE = MakeHResult(0x800401A1u);
inline constexpr HRESULT OLEOBJ_E_NOVERBS = MakeHResult(0x80040180u);

// OLEMISC flags of IOleObject::GetMiscStatus.
enum : DWORD {
    // Bits that may be combined: 0x20000 with 0x100 gives 0x20100, so test each with a mask and
    // not by equality.
    OLEMISC_INVISIBLEATRUNTIME = 0x400,
    OLEMISC_NOUIACTIVATE = 0x4000,
    // The control wants SetClientSite before Load or InitNew, usually because it reads the host's
    // ambient properties while it initialises.
    OLEMISC_SETCLIENTSITEFIRST = 0x20000,
    OLEMISC_ACTIVATEWHENVISIBLE = 0x100,
};

// Verbs of IOleObject::DoVerb.
enum : LONG {
    // Negative verbs are predefined; zero and above belong to the control, and zero is its default
    // action.
    OLEIVERB_PRIMARY = 0,
    OLEIVERB_SHOW = -1,
    OLEIVERB_OPEN = -2,
    OLEIVERB_HIDE = -3,
    OLEIVERB_UIACTIVATE = -4,
    OLEIVERB_INPLACEACTIVATE = -5,
};

// Four separate families share this enum and their values overlap: DVASPECT_CONTENT,
// OLECLOSE_NOSAVE, OLEDC_NODRAW and ACTIVATE_WINDOWLESS are all 1. The compiler will not notice
// one passed for another. The OLEDC values are bits, so PAINTBKGND with OFFSCREEN is 6.
enum : DWORD {
    DVASPECT_CONTENT = 1,
    OLECLOSE_SAVEIFDIRTY = 0,
    OLECLOSE_NOSAVE = 1,
    OLEDC_NODRAW = 1,
    OLEDC_PAINTBKGND = 2,
    OLEDC_OFFSCREEN = 4,
    ACTIVATE_WINDOWLESS = 1,
};

// The ambient properties a host answers (DISPID_AMBIENT_*).
enum : DISPID {
    // The control reads these from its site's IDispatch as property gets. A host may leave one
    // unanswered, so a control needs a default for each.
    DISPID_AMBIENT_BACKCOLOR = -701,
    DISPID_AMBIENT_FORECOLOR = -704,
    DISPID_AMBIENT_LOCALEID = -705,
    DISPID_AMBIENT_USERMODE = -709,
    DISPID_AMBIENT_UIDEAD = -710,
    DISPID_AMBIENT_SHOWGRABHANDLES = -711,
    DISPID_AMBIENT_SHOWHATCHING = -712,
    DISPID_AMBIENT_SUPPORTSMNEMONICS = -714,
};

// Left incomplete: an accelerator table is only passed around by pointer here.
struct HACCEL__;

// What a host tells an in-place control of its frame.
struct OLEINPLACEFRAMEINFO {
    // The control sets this to the structure's size before it calls GetWindowContext; the host
    // fills in the other fields.
    UINT cb;
    BOOL fMDIApp;
    HWND hwndFrame;
    HACCEL__* haccel;
    UINT cAccelEntries;
};
using LPOLEINPLACEFRAMEINFO = OLEINPLACEFRAMEINFO*;
// Menu counts for the six groups of a shared menu bar. The container fills entries 0, 2 and 4, the
// object 1, 3 and 5.
struct OLEMENUGROUPWIDTHS {
    LONG width[6];
};
using BORDERWIDTHS = RECT;
using LPCBORDERWIDTHS = const RECT*;
// Incomplete on purpose: Draw and GetExtent take only a pointer to it, and null stands for the
// default device.
struct DVTARGETDEVICE;
using HOLEMENU = HGLOBAL;

// The destructor is protected and not virtual, here and in the interfaces below, so code cannot
// delete an object through an interface pointer. Lifetime goes through AddRef and Release, and the
// implementing class does the deleting.
class IPersistStream : public IPersist {
public:
    // S_OK means changed and S_FALSE unchanged. Both are success codes, so compare with S_OK;
    // SUCCEEDED is true either way.
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    // clearDirty is false when a copy is being written, so that the object still counts as changed
    // afterwards.
    virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;

protected:
    ~IPersistStream() = default;
};

// Not derived from IPersistStream although it repeats its methods. A pointer to one cannot be used
// as the other, and a control offering both must answer each identifier with the matching base.
class IPersistStreamInit : public IPersist {
public:
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;
    // Called in place of Load when there is no saved state; a host calls one or the other for a
    // new object, not both.
    virtual HRESULT InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

// Declared early because the control and host interfaces name each other in their parameters.
class IOleClientSite;
class IOleInPlaceFrame;
class IOleInPlaceUIWindow;
class IOleInPlaceActiveObject;

// Inherited without virtual, so a control that is both an in-place object and an active object
// holds two IOleWindow bases. One GetWindow override serves both, but a cast to IOleWindow or
// IUnknown must name the path it takes.
class IOleWindow : public IUnknown {
public:
    // A control active without a window has none to give and answers with a failure, so check the
    // result before using the handle.
    virtual HRESULT GetWindow(HWND* window) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;

protected:
    ~IOleWindow() = default;
};

class IOleObject : public IUnknown {
public:
    // The control keeps a reference to the site, and the site usually holds the control. Passing
    // null at shutdown breaks that cycle; without it neither may be freed.
    virtual HRESULT SetClientSite(IOleClientSite* site) = 0;
    virtual HRESULT GetClientSite(IOleClientSite** site) = 0;
    virtual HRESULT Close(DWORD saveOption) = 0;
    // position is in the client coordinates of parent. activeSite is the site to activate in,
    // which the control may call back before DoVerb returns.
    virtual HRESULT DoVerb(LONG verb, MSG* message, IOleClientSite* activeSite, LONG index, HWND parent,
                           LPCRECT position) = 0;
    // The verbs the control offers (OleVerb.h); OLEOBJ_E_NOVERBS when it
    // has none to list.
    virtual HRESULT EnumVerbs(IEnumOLEVERB** verbs) = 0;
    // Sizes are in HIMETRIC, 2540 to the inch, not in pixels: at 96 dots per inch, 96 pixels are
    // 2540 units.
    virtual HRESULT SetExtent(DWORD aspect, SIZE* size) = 0;
    virtual HRESULT GetExtent(DWORD aspect, SIZE* size) = 0;
    virtual HRESULT GetMiscStatus(DWORD aspect, DWORD* status) = 0;

protected:
    ~IOleObject() = default;
};

class IOleInPlaceObject : public IOleWindow {
public:
    // Also ends UI activation, so a control that is UI active runs its UIDeactivate work first.
    virtual HRESULT InPlaceDeactivate() = 0;
    virtual HRESULT UIDeactivate() = 0;
    // Both rectangles are in the parent window's client coordinates; clip is the part of position
    // that may be seen.
    virtual HRESULT SetObjectRects(LPCRECT position, LPCRECT clip) = 0;
    virtual HRESULT ReactivateAndUndo() = 0;

protected:
    ~IOleInPlaceObject() = default;
};

class IOleInPlaceObjectWindowless : public IOleInPlaceObject {
public:
    // S_OK means handled, with the reply in result. S_FALSE leaves the message to the host's
    // default handling.
    virtual HRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    virtual HRESULT GetDropTarget(IUnknown** target) = 0;

protected:
    ~IOleInPlaceObjectWindowless() = default;
};

class IOleInPlaceActiveObject : public IOleWindow {
public:
    // S_OK means the key was used up; on S_FALSE the host goes on to dispatch the message.
    virtual HRESULT TranslateAccelerator(MSG* message) = 0;
    virtual HRESULT OnFrameWindowActivate(BOOL activate) = 0;
    virtual HRESULT OnDocWindowActivate(BOOL activate) = 0;
    virtual HRESULT ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) = 0;
    virtual HRESULT EnableModeless(BOOL enable) = 0;

protected:
    ~IOleInPlaceActiveObject() = default;
};

// Only declared, so sinks can be passed through SetAdvise but not called from this header.
class IAdviseSink;

// The three view interfaces as one chain: a control offers the first it
// can (IViewObjectEx, else IViewObject2, else IViewObject); the host calls
// only Draw and SetAdvise, which all three share.
class IViewObject : public IUnknown {
public:
    // proceed may be null; otherwise a long drawing calls it with proceedArg from time to time and
    // stops when it returns FALSE.
    virtual HRESULT Draw(DWORD aspect, LONG index, void* aspectData, DVTARGETDEVICE* target, HDC targetDc,
                         HDC drawDc, const RECT* bounds, const RECT* windowBounds, BOOL (*proceed)(ULONG_PTR),
                         ULONG_PTR proceedArg) = 0;
    // A single sink is held at a time: a new one replaces the last, and null removes it.
    virtual HRESULT SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) = 0;

protected:
    ~IViewObject() = default;
};

class IViewObject2 : public IViewObject {
public:
    // Differs in parameters from IOleObject::GetExtent, so a control implementing both interfaces
    // has to override the two overloads separately.
    virtual HRESULT GetExtent(DWORD aspect, LONG index, DVTARGETDEVICE* target, SIZE* size) = 0;

protected:
    ~IViewObject2() = default;
};

// Adds no methods; it differs from IViewObject2 only in its type and identifier.
class IViewObjectEx : public IViewObject2 {
protected:
    ~IViewObjectEx() = default;
};

class IOleContainer;

class IOleClientSite : public IUnknown {
public:
    virtual HRESULT SaveObject() = 0;
    virtual HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) = 0;
    // A container handed back carries a reference that the caller releases.
    virtual HRESULT GetContainer(IOleContainer** container) = 0;
    virtual HRESULT ShowObject() = 0;
    virtual HRESULT OnShowWindow(BOOL show) = 0;
    virtual HRESULT RequestNewObjectLayout() = 0;

protected:
    ~IOleClientSite() = default;
};

class IOleInPlaceSite : public IOleWindow {
public:
    // S_FALSE is a refusal but still a success code, so test for S_OK.
    virtual HRESULT CanInPlaceActivate() = 0;
    virtual HRESULT OnInPlaceActivate() = 0;
    virtual HRESULT OnUIActivate() = 0;
    // frame and document come back with references the caller releases. document is null when the
    // frame and document windows are the same.
    virtual HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                     LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo) = 0;
    virtual HRESULT Scroll(SIZE extent) = 0;
    virtual HRESULT OnUIDeactivate(BOOL undoable) = 0;
    virtual HRESULT OnInPlaceDeactivate() = 0;
    virtual HRESULT DiscardUndoState() = 0;
    virtual HRESULT DeactivateAndUndo() = 0;
    // The control only asks here; its rectangle changes when the host answers with SetObjectRects,
    // often before this call returns.
    virtual HRESULT OnPosRectChange(LPCRECT position) = 0;

protected:
    ~IOleInPlaceSite() = default;
};

class IOleInPlaceSiteEx : public IOleInPlaceSite {
public:
    // Stands in for OnInPlaceActivate. ACTIVATE_WINDOWLESS in flags tells the host that the
    // control will have no window of its own.
    virtual HRESULT OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) = 0;
    virtual HRESULT OnInPlaceDeactivateEx(BOOL noRedraw) = 0;
    // Asked before OnUIActivate; on S_FALSE the control must not go on to UI activation.
    virtual HRESULT RequestUIActivate() = 0;

protected:
    ~IOleInPlaceSiteEx() = default;
};

// Stands in for the window a windowless control lacks. Several methods share names with global
// window functions, so inside an implementing class a plain GetFocus() or GetDC() finds the
// member, and the global one needs a leading ::.
class IOleInPlaceSiteWindowless : public IOleInPlaceSiteEx {
public:
    virtual HRESULT CanWindowlessActivate() = 0;
    // Reports by return code, S_OK for held and S_FALSE for not held, since there is no window to
    // hand back.
    virtual HRESULT GetCapture() = 0;
    virtual HRESULT SetCapture(BOOL capture) = 0;
    virtual HRESULT GetFocus() = 0;
    virtual HRESULT SetFocus(BOOL focus) = 0;
    // Pair each successful call with ReleaseDC before asking for another.
    virtual HRESULT GetDC(LPCRECT rect, DWORD flags, HDC* dc) = 0;
    virtual HRESULT ReleaseDC(HDC dc) = 0;
    // A null rect means the whole control.
    virtual HRESULT InvalidateRect(LPCRECT rect, BOOL erase) = 0;
    virtual HRESULT InvalidateRgn(HRGN region, BOOL erase) = 0;
    virtual HRESULT ScrollRect(INT dx, INT dy, LPCRECT scroll, LPCRECT clip) = 0;
    virtual HRESULT AdjustRect(LPRECT rect) = 0;
    virtual HRESULT OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;

protected:
    ~IOleInPlaceSiteWindowless() = default;
};

class IOleControlSite : public IUnknown {
public:
    virtual HRESULT OnControlInfoChanged() = 0;
    // Calls must balance: each TRUE needs a later FALSE before the host may deactivate the
    // control.
    virtual HRESULT LockInPlaceActive(BOOL lock) = 0;
    virtual HRESULT GetExtendedControl(IDispatch** control) = 0;
    virtual HRESULT TransformCoords(POINT* himetric, void* container, DWORD flags) = 0;
    // One of three TranslateAccelerator methods in this header with different parameters. A host
    // class that is both control site and frame needs an override for each signature.
    virtual HRESULT TranslateAccelerator(MSG* message, DWORD modifiers) = 0;
    virtual HRESULT OnFocus(BOOL gotFocus) = 0;
    virtual HRESULT ShowPropertyFrame() = 0;

protected:
    ~IOleControlSite() = default;
};

class IServiceProvider : public IUnknown {
public:
    // service picks who answers and iid the interface wanted from it; the two need not be equal.
    virtual HRESULT QueryService(REFGUID service, REFIID iid, void** object) = 0;

protected:
    ~IServiceProvider() = default;
};

class IEnumUnknown;

class IParseDisplayName : public IUnknown {
public:
    virtual HRESULT ParseDisplayName(IBindCtx* context, LPOLESTR name, ULONG* eaten, IMoniker** moniker) = 0;

protected:
    ~IParseDisplayName() = default;
};

// Extends IParseDisplayName, so one pointer can answer both identifiers.
class IOleContainer : public IParseDisplayName {
public:
    virtual HRESULT EnumObjects(DWORD flags, IEnumUnknown** objects) = 0;
    virtual HRESULT LockContainer(BOOL lock) = 0;

protected:
    ~IOleContainer() = default;
};

class IOleInPlaceUIWindow : public IOleWindow {
public:
    virtual HRESULT GetBorder(LPRECT border) = 0;
    // The RECT holds four border thicknesses, not corners: a 30-pixel toolbar on top is {0, 30, 0,
    // 0}.
    virtual HRESULT RequestBorderSpace(LPCBORDERWIDTHS widths) = 0;
    virtual HRESULT SetBorderSpace(LPCBORDERWIDTHS widths) = 0;
    // The frame keeps a reference to the active object, so the control must pass null when it
    // deactivates.
    virtual HRESULT SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR name) = 0;

protected:
    ~IOleInPlaceUIWindow() = default;
};

class IOleInPlaceFrame : public IOleInPlaceUIWindow {
public:
    virtual HRESULT InsertMenus(HMENU shared, OLEMENUGROUPWIDTHS* widths) = 0;
    virtual HRESULT SetMenu(HMENU shared, HOLEMENU descriptor, HWND activeObject) = 0;
    virtual HRESULT RemoveMenus(HMENU shared) = 0;
    virtual HRESULT SetStatusText(LPCOLESTR text) = 0;
    virtual HRESULT EnableModeless(BOOL enable) = 0;
    virtual HRESULT TranslateAccelerator(MSG* message, WORD id) = 0;

protected:
    ~IOleInPlaceFrame() = default;
};

class IBindHost : public IUnknown {
public:
    virtual HRESULT CreateMoniker(LPOLESTR name, IBindCtx* context, IMoniker** moniker, DWORD reserved) = 0;
    virtual HRESULT MonikerBindToStorage(IMoniker* moniker, IBindCtx* context, IBindStatusCallback* callback,
                                         REFIID iid, void** object) = 0;
    virtual HRESULT MonikerBindToObject(IMoniker* moniker, IBindCtx* context, IBindStatusCallback* callback,
                                        REFIID iid, void** object) = 0;

protected:
    ~IBindHost() = default;
};

// Locks an object running; there is no running-object table here, so
// this only checks its argument.
inline HRESULT OleLockRunning(IUnknown* object, BOOL /*lock*/, BOOL /*lastUnlockCloses*/)
{
    // Takes no reference, so S_OK does not keep the object alive.
    return object != nullptr ? S_OK : E_INVALIDARG;
}
