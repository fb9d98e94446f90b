// Cy_AxCanvas: the canvas that hosts one COM control inside a form. It
// creates the control by class id, loads its first state (the component's
// arguments through a property bag, then a stream), activates it in place
// at a rectangle of the container window, keeps its extent with the
// canvas, draws a windowless control into 32-bit DIB sections that the
// painter composes, routes window messages to it and releases it again.
// Its site (Cy_AxSite) is the control's client, in-place, control and
// ambient site.
//
// The owner's calls, in order:
//   1. construct and Create the canvas under the component (status bit
//      0x1000 for a control in a window of its own);
//   2. give a Cy_AXContainerImpl its window handle and form;
//   3. CreateAxObject; 4. ActivateAx with the rectangle in the container
//      window's client coordinates, 0 and no stream;
//   5. QueryObject(IID_IDispatch) for the class wrapper, handed to
//      SetClassWrap;
//   then SetRect, SetVisible, SetEnable, ... as the component changes, and
//   DeleteAxObject at the end.
//
// Releasing the control keeps this order, so that no control reaches a
// host that is gone: the wrapper's sinks come off the control's
// connection points, the control is deactivated, its view advise and its
// client site are taken back, it is closed and released. The wrapper stays
// held until the canvas goes, and the site keeps the canvas while a
// control still holds it (Cy_AxSite.h).
//
// Alpha recovery: the control is drawn once over black (alpha 0) and once
// over white; a pixel's alpha becomes (blue on black - blue on white - 1)
// modulo 256, so a pixel the control painted has 255 and one it left has
// 0.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumwidgets/ActiveX/Cy_AxPropertyBag.h"
#include "lumwidgets/ActiveX/Cy_AxSite.h"
#include "platform/com/OleSite.h"
#include "platform/window/WinDib.h"

#include <cstdint>
#include <vector>

class Cy_AXContainerImpl;
class Cy_AxClassWrap;
class Cy_Component;

class Cy_AxCanvas : public Cy_ContainerCanvas {
    CY_DECLARE_TYPE()
    friend class Cy_AxSite;

public:
    // The status bit of a canvas whose control has a window of its own.
    static constexpr uint32_t kWindowedBit = 0x1000;
    // What viewKind says of the view interface the control offers.
    enum ViewKind { kNoView = 0, kViewObject = 1, kViewObject2 = 3, kViewObjectEx = 7 };

    Cy_AxCanvas();
    ~Cy_AxCanvas() override;

    const char* GetTypeName() const override;
    int32_t ProcessMessageMap(void* message, int& handled) override;
    void SetRootWindow(Cy_Window* window) override;
    int32_t MovePosition(const Cy_Rect& rect) override;
    int32_t OnOwnBitmapPaint(Cy_Painter& painter, Cy_Canvas* root, int plain, int show) override;
    int32_t OnDrawClient(Cy_Painter& painter) override;
    int CheckSetFocusToRootWindow() override;
    Cy_InputController* GetInputController() override;
    // Releases the control before the canvas comes down, whichever road
    // destroys it.
    void OnDestroy() override;
    using Cy_ContainerCanvas::SetEnable;
    using Cy_ContainerCanvas::SetVisible;

    // --- the owner's operations ------------------------------------------------
    // CoCreateInstance of the class; on success the control's interfaces,
    // the container and one site reference are kept.
    HRESULT CreateAxObject(Cy_Component* component, REFCLSID clsid, Cy_AXContainerImpl* container);
    // Loads the first state unless loaded, activates in place: the failure
    // of an early step, else 0, or -1 when the in-place step failed.
    int32_t ActivateAx(const RECT& rect, int loaded, IStream* stream);
    HRESULT SetRect(const RECT& rect);
    void SetVisible(int visible);
    void SetEnable(int enable);
    int32_t SetFocusAxWindow();
    // -1 without an active object, 1 when it took the message, else 0.
    int TranslateAcceleratorW(MSG& message);
    HRESULT QueryObject(REFIID iid, void** object);
    int32_t DeleteAxObject();
    void Destroy();
    // Holds the owner's class wrapper: its sinks come off the control
    // first when the control is released, and it lives as long as the
    // canvas.
    void SetClassWrap(Cy_AxClassWrap* wrap);

    void ReCreateBitmap(const RECT& rect);
    // 1 when a snapshot was drawn into the snapshot bitmap.
    int CreateDeactivateBitmap(const RECT* rect);
    // A whole BMP file of a 32-bit DIB section: 0, or -1 for another bitmap.
    static int32_t CreateBMPData(HBITMAP bitmap, HDC dc, std::vector<uint8_t>& out);

    // --- what the owner and the tests read -----------------------------------
    Cy_AxSite& Site() { return m_site; }
    Cy_AXContainerImpl* GetContainer() const { return m_container; }
    Cy_Component* GetOwnerComponent() const { return m_component; }
    IUnknown* GetControlObject() const { return m_controlObject; }
    const RECT& GetSiteRect() const { return m_siteRect; }
    DWORD GetMiscStatus() const { return m_miscStatus; }
    int GetViewKind() const { return m_viewKind; }
    int IsInPlaceActive() const { return m_inPlaceActive; }
    int IsShown() const { return m_visible; }
    int GetUserMode() const { return m_userMode; }
    int IsWindowedCanvas() const { return (GetStatus() & kWindowedBit) ? 1 : 0; }
    HBITMAP GetDrawBitmap() const { return m_drawBitmap; }
    HBITMAP GetAlphaBitmap() const { return m_alphaBitmap; }
    HBITMAP GetSnapshotBitmap() const { return m_snapshotBitmap; }
    // The windowless canvas holding the mouse capture, or null.
    static Cy_AxCanvas* GetCaptureHolder();

private:
    HRESULT LoadState(IStream* stream, bool siteSetFirst);
    HRESULT InPlaceStep(const RECT& rect);
    HRESULT VerbStep(LONG verb);
    HRESULT ExtentStep(int width, int height);
    HRESULT DoVerbOf(LONG verb);
    // The component's answers; none without a component.
    bool ComponentIsDesign() const;
    bool WantsAlphaBitmap() const;
    bool AdjustsAlpha() const;
    void DeleteBitmaps();
    // Draws the control into the selected bitmap over black, and over
    // white into the alpha bitmap to recover the alpha channel.
    void DrawIntoBitmap(HBITMAP target, bool recoverAlpha);
    // The device-context drawing of ShowObject and WM_PAINT.
    HRESULT DrawInto(HDC dc, const RECT* clip);
    void PaintPixels(Cy_Painter& painter, HBITMAP bitmap, const Cy_Rect& client);
    LRESULT RouteMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DeliverWindowless(UINT message, WPARAM wParam, LPARAM lParam);
    void SubclassControlWindow(HWND window);
    void UndoSubclass();
    static LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void ReleaseControl();
    // The site's interlocked exchange of the capture holder.
    static Cy_AxCanvas* ExchangeCaptureHolder(Cy_AxCanvas* canvas);

    Cy_AxSite m_site {*this};
    int m_visible = 1;
    int m_inPlaceActive = 0;
    int m_userMode = 1;
    LCID m_localeId = 0x400;
    COLORREF m_foreColor = 0;
    COLORREF m_backColor = 0;
    DWORD m_miscStatus = 0;
    int m_viewKind = kNoView;
    Cy_AXContainerImpl* m_container = nullptr;
    RECT m_siteRect {0, 0, 0, 0};
    IViewObject* m_view = nullptr;
    IOleObject* m_oleObject = nullptr;
    IOleInPlaceObject* m_inPlaceObject = nullptr;
    IOleInPlaceObjectWindowless* m_windowlessObject = nullptr;
    IOleInPlaceActiveObject* m_activeObject = nullptr;
    Cy_Component* m_component = nullptr;
    HDC m_memoryDC = nullptr;
    HBITMAP m_drawBitmap = nullptr;
    HBITMAP m_alphaBitmap = nullptr;
    HBITMAP m_snapshotBitmap = nullptr;
    uint32_t* m_drawBits = nullptr;
    uint32_t* m_alphaBits = nullptr;
    uint32_t* m_snapshotBits = nullptr;
    int m_releasing = 0;
    WNDPROC m_previousWndProc = nullptr;
    HWND m_subclassedWindow = nullptr;
    IUnknown* m_controlObject = nullptr;
    bool m_ownSiteReference = false;
    Cy_ObjectPtr m_classWrap;
    Cy_NamedStrArray m_arguments;
    Cy_AxPropertyBag m_bag;
};
