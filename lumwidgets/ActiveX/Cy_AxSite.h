// Cy_AxSite: the site a hosted control talks to, one per canvas: the
// ambient-property dispatch, the in-place site (windowed and windowless),
// the control site, the client site and the service provider, sharing one
// COM count and the fields of their canvas.
//
// The site lives inside its canvas. Its count destroys nothing, but while
// anyone but the canvas holds it the canvas itself is held (one engine
// reference), so a control that keeps the site past Release, or past the
// canvas's owner, still reaches live memory; once the control is released
// the canvas has no container and the site answers E_FAIL.
#pragma once

#include "platform/com/OleSite.h"

#include <cstdint>

class Cy_AxCanvas;

class Cy_AxSite final : public IDispatch,
                        public IOleInPlaceSiteWindowless,
                        public IOleControlSite,
                        public IOleClientSite,
                        public IServiceProvider {
public:
    // The DISPIDs GetIDsOfNames gives the two names it knows.
    static constexpr DISPID kAlignId = DISPID(0x80010001u);
    static constexpr DISPID kBaseHrefId = DISPID(0x80010002u);

    explicit Cy_AxSite(Cy_AxCanvas& canvas) : m_canvas(canvas) {}
    Cy_AxSite(const Cy_AxSite&) = delete;
    Cy_AxSite& operator=(const Cy_AxSite&) = delete;

    int32_t GetRefCount() const { return m_refCount; }
    IOleClientSite* ClientSite() { return this; }
    IOleInPlaceSiteWindowless* InPlaceSite() { return this; }

    // IUnknown, shared by the five interfaces: AddRef answers the count
    // before the increment, Release the new count (0 at the least).
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // Ambient properties (IDispatch).
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // IOleClientSite.
    HRESULT SaveObject() override;
    HRESULT GetMoniker(DWORD assign, DWORD which, IMoniker** moniker) override;
    HRESULT GetContainer(IOleContainer** container) override;
    HRESULT ShowObject() override;
    HRESULT OnShowWindow(BOOL show) override;
    HRESULT RequestNewObjectLayout() override;

    // IOleInPlaceSiteWindowless and its bases.
    HRESULT GetWindow(HWND* window) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;
    HRESULT CanInPlaceActivate() override;
    HRESULT OnInPlaceActivate() override;
    HRESULT OnUIActivate() override;
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position, LPRECT clip,
                             LPOLEINPLACEFRAMEINFO frameInfo) override;
    HRESULT Scroll(SIZE extent) override;
    HRESULT OnUIDeactivate(BOOL undoable) override;
    HRESULT OnInPlaceDeactivate() override;
    HRESULT DiscardUndoState() override;
    HRESULT DeactivateAndUndo() override;
    HRESULT OnPosRectChange(LPCRECT position) override;
    HRESULT OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags) override;
    HRESULT OnInPlaceDeactivateEx(BOOL noRedraw) override;
    HRESULT RequestUIActivate() override;
    HRESULT CanWindowlessActivate() override;
    HRESULT GetCapture() override;
    HRESULT SetCapture(BOOL capture) override;
    HRESULT GetFocus() override;
    HRESULT SetFocus(BOOL focus) override;
    HRESULT GetDC(LPCRECT rect, DWORD flags, HDC* dc) override;
    HRESULT ReleaseDC(HDC dc) override;
    HRESULT InvalidateRect(LPCRECT rect, BOOL erase) override;
    HRESULT InvalidateRgn(HRGN region, BOOL erase) override;
    HRESULT ScrollRect(INT dx, INT dy, LPCRECT scroll, LPCRECT clip) override;
    HRESULT AdjustRect(LPRECT rect) override;
    HRESULT OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // IOleControlSite.
    HRESULT OnControlInfoChanged() override;
    HRESULT LockInPlaceActive(BOOL lock) override;
    HRESULT GetExtendedControl(IDispatch** control) override;
    HRESULT TransformCoords(POINT* himetric, void* container, DWORD flags) override;
    HRESULT TranslateAccelerator(MSG* message, DWORD modifiers) override;
    HRESULT OnFocus(BOOL gotFocus) override;
    HRESULT ShowPropertyFrame() override;

    // IServiceProvider: only the container's own interfaces.
    HRESULT QueryService(REFGUID service, REFIID iid, void** object) override;

private:
    // Holds or lets go of the canvas as the count passes the canvas's own
    // reference.
    void UpdateHold();

    Cy_AxCanvas& m_canvas;
    int32_t m_refCount = 0;
    bool m_holdsCanvas = false;
};
