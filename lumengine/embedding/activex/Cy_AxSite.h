// Cy_AxSite: the container-side partner of one hosted ActiveX control. It
// answers the control's OLE calls (client site, control site, in-place
// site with the windowless extensions, service provider, ambient
// properties), activates the control in place in the container's window,
// keeps its rectangle and extent, routes window messages to a windowless
// control, and draws the control into 32-bit top-down DIB sections that
// become the wrapper's snapshot, optionally recovering per-pixel alpha from
// a second drawing on white.
//
// The host owns the site and deletes it after ReleaseControl; Release only
// counts, so a control holding the site past its Release still reaches a
// live object for as long as the host does.
#pragma once

#include "lumengine/embedding/activex/Cy_AxContainerImpl.h"
#include "lumengine/embedding/activex/Cy_AxPropertyBag.h"
#include "platform/window/WinDib.h"

namespace lumrt {

class Cy_AxSite final : public IDispatch,
                        public IOleInPlaceSiteWindowless,
                        public IOleControlSite,
                        public IOleClientSite,
                        public IServiceProvider {
public:
    Cy_AxSite();
    Cy_AxSite(const Cy_AxSite&) = delete;
    Cy_AxSite& operator=(const Cy_AxSite&) = delete;
    ~Cy_AxSite();

    // Host operations.
    void Attach(Cy_WrapperComponent* host, IUnknown* control, Cy_AxContainerImpl* container, int adjustAlpha);
    HRESULT Load();
    HRESULT ActivateInPlace();
    HRESULT DoVerb(LONG verb);
    RECT GetRect() const { return m_rect; }
    HRESULT SetRect(const RECT& rect);
    void SetVisible(int flag);
    void SetEnable(int flag);
    // Whether the message kind was taken; the answer goes to *result.
    int RouteMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
    int DrawSnapshot();
    // The drawing surface's pixels: 0, or 1 when there is none.
    int GetSurface(void** bits, int32_t* width, int32_t* height);
    void ReleaseControl();

    // IUnknown and IDispatch (the ambient properties).
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return static_cast<ULONG>(++m_count); }
    ULONG Release() override { return static_cast<ULONG>(m_count > 0 ? --m_count : 0); }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // IOleWindow and IOleInPlaceSite.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT CanInPlaceActivate() override { return S_OK; }
    HRESULT OnInPlaceActivate() override { return S_OK; }
    HRESULT OnUIActivate() override { return S_OK; }
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                             LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo) override;
    HRESULT Scroll(SIZE extent) override;
    HRESULT OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT OnInPlaceDeactivate() override { return OnInPlaceDeactivateEx(TRUE); }
    HRESULT DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnPosRectChange(LPCRECT position) override;

    // IOleInPlaceSiteEx and IOleInPlaceSiteWindowless.
    HRESULT OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) override;
    HRESULT OnInPlaceDeactivateEx(BOOL) override;
    HRESULT RequestUIActivate() override { return S_OK; }
    HRESULT CanWindowlessActivate() override { return S_OK; }
    HRESULT GetCapture() override;
    HRESULT SetCapture(BOOL capture) override;
    HRESULT GetFocus() override { return S_FALSE; }
    HRESULT SetFocus(BOOL) override { return S_OK; }
    HRESULT GetDC(LPCRECT rect, DWORD flags, HDC* dc) override;
    HRESULT ReleaseDC(HDC dc) override;
    HRESULT InvalidateRect(LPCRECT rect, BOOL erase) override;
    HRESULT InvalidateRgn(HRGN region, BOOL erase) override;
    HRESULT ScrollRect(INT, INT, LPCRECT, LPCRECT) override { return E_NOTIMPL; }
    HRESULT AdjustRect(LPRECT) override { return E_NOTIMPL; }
    HRESULT OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // IOleControlSite.
    HRESULT OnControlInfoChanged() override { return S_OK; }
    HRESULT LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    HRESULT GetExtendedControl(IDispatch**) override { return E_NOTIMPL; }
    HRESULT TransformCoords(POINT*, void*, DWORD) override { return E_NOTIMPL; }
    HRESULT TranslateAccelerator(MSG*, DWORD) override { return E_NOTIMPL; }
    HRESULT OnFocus(BOOL) override { return S_OK; }
    HRESULT ShowPropertyFrame() override { return E_NOTIMPL; }

    // IOleClientSite.
    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker** moniker) override;
    HRESULT GetContainer(IOleContainer** container) override;
    HRESULT ShowObject() override;
    HRESULT OnShowWindow(BOOL show) override;
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

    // IServiceProvider.
    HRESULT QueryService(REFGUID service, REFIID iid, void** object) override;

    // The ambient state a host sets; user mode 0 is design mode.
    int32_t userMode = 1;
    int32_t locale = 0x400;
    int32_t foreColour;
    int32_t backColour;

    int32_t Active() const { return m_active; }
    int32_t Visible() const { return m_visible; }
    int32_t ViewKind() const { return m_viewKind; }
    IOleInPlaceActiveObject* ActiveObject() const { return m_activeObject; }
    IOleInPlaceObjectWindowless* WindowlessObject() const { return m_windowless; }
    Cy_AxPropertyBag* PropertyBag() const { return m_bag; }
    // The control's own window while this site subclasses it, else null.
    HWND SubclassedWindow() const { return m_subclassed; }
    int32_t Count() const { return m_count; }

private:
    void Draw(HDC dc, const RECT* bounds);
    bool MakeSurfaces();
    void FreeSurfaces();
    HWND ContainerWindow() const { return m_container ? m_container->windowHandle : nullptr; }
    void Subclass(HWND window);
    void Unsubclass();
    static LRESULT SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);

    IUnknown* m_control = nullptr;
    Cy_AxContainerImpl* m_container = nullptr;
    IViewObject* m_view = nullptr;
    IOleObject* m_object = nullptr;
    IOleInPlaceObject* m_inPlace = nullptr;
    IOleInPlaceObjectWindowless* m_windowless = nullptr;
    IOleInPlaceActiveObject* m_activeObject = nullptr;
    DWORD m_miscStatus = 0;
    int32_t m_viewKind = 0;
    RECT m_rect {0, 0, 0, 0};
    int32_t m_active = 0;
    int32_t m_visible = 0;
    BITMAPINFO m_header {};
    HDC m_memoryDc = nullptr;
    HBITMAP m_surface = nullptr;
    void* m_surfaceBits = nullptr;
    HBITMAP m_whiteSurface = nullptr;
    void* m_whiteBits = nullptr;
    int32_t m_adjustAlpha = 0;
    Cy_WrapperComponent* m_host = nullptr;
    Cy_AxPropertyBag* m_bag = nullptr;
    int32_t m_count = 0;
    HWND m_subclassed = nullptr;
    WNDPROC m_previousProc = nullptr;
};

}  // namespace lumrt
