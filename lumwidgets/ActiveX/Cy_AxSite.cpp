// The site of a hosted control: identity and count, ambient properties,
// the client site, the in-place site with its windowless part, the control
// site and the service provider. Where the canvas has no container (before
// creation, after release) nearly every call answers E_FAIL.
#include "lumwidgets/ActiveX/Cy_AxSite.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumwidgets/ActiveX/Cy_AXContainerImpl.h"
#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cctype>

namespace {

// {1B36028E-B491-4BB2-8584-8A9E0A677D6E}: a service answered, as the bind
// host is, by the container's own interfaces.
constexpr GUID kContainerService = {0x1B36028E, 0xB491, 0x4BB2, {0x85, 0x84, 0x8A, 0x9E, 0x0A, 0x67, 0x7D, 0x6E}};

bool SameAsciiName(LPCOLESTR name, const char* expected)
{
    if (!name)
        return false;
    for (; *name && *expected; ++name, ++expected)
        if (*name > 0x7F || std::tolower(int(*name)) != *expected)
            return false;
    return *name == 0 && *expected == 0;
}

bool IsEmpty(const RECT& rect)
{
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

void SetBool(VARIANT* value, bool on)
{
    value->vt = VT_BOOL;
    value->boolVal = on ? VARIANT_TRUE : VARIANT_FALSE;
}

void SetInt(VARIANT* value, int32_t number)
{
    value->vt = VT_I4;
    value->lVal = number;
}

}  // namespace

// --- identity ------------------------------------------------------------------------

HRESULT Cy_AxSite::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *object = static_cast<IDispatch*>(this);
    else if (iid == IID_IOleClientSite)
        *object = static_cast<IOleClientSite*>(this);
    else if (iid == IID_IOleControlSite)
        *object = static_cast<IOleControlSite*>(this);
    else if (iid == IID_IOleInPlaceSite || iid == IID_IOleInPlaceSiteEx || iid == IID_IOleInPlaceSiteWindowless)
        *object = static_cast<IOleInPlaceSiteWindowless*>(this);
    else if (iid == IID_IServiceProvider)
        *object = static_cast<IServiceProvider*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Cy_AxSite::AddRef()
{
    const int32_t before = m_refCount++;
    UpdateHold();
    return ULONG(before);
}

ULONG Cy_AxSite::Release()
{
    if (m_refCount > 0)
        --m_refCount;
    const int32_t after = m_refCount;
    // May let the canvas go, and this site with it: nothing of the site is
    // touched afterwards.
    UpdateHold();
    return ULONG(after);
}

void Cy_AxSite::UpdateHold()
{
    const bool wanted = m_refCount > (m_canvas.m_ownSiteReference ? 1 : 0) && m_canvas.GetRefCount() > 0;
    if (wanted == m_holdsCanvas)
        return;
    m_holdsCanvas = wanted;
    if (wanted)
        m_canvas.AddRef();
    else
        m_canvas.Release();
}

// --- ambient properties --------------------------------------------------------------

HRESULT Cy_AxSite::GetTypeInfoCount(UINT*)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (count > 0 && (!names || !ids))
        return E_INVALIDARG;
    HRESULT result = S_OK;
    for (UINT i = 0; i < count; ++i) {
        if (SameAsciiName(names[i], "basehref")) {
            ids[i] = kBaseHrefId;
        } else if (SameAsciiName(names[i], "align")) {
            ids[i] = kAlignId;
        } else {
            ids[i] = DISPID_UNKNOWN;
            result = DISP_E_UNKNOWNNAME;
        }
    }
    return result;
}

HRESULT Cy_AxSite::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if (!result && flags == DISPATCH_PROPERTYGET)
        return E_INVALIDARG;
    if (!(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    if (iid != IID_NULL)
        return E_INVALIDARG;
    VARIANT local;
    if (!result)
        result = &local;
    VariantInit(result);
    result->vt = VT_BOOL;
    const bool design = m_canvas.m_userMode == 0;
    switch (id) {
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
    case DISPID_AMBIENT_UIDEAD:
        SetBool(result, false);
        return S_OK;
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
        SetBool(result, design);
        return S_OK;
    case DISPID_AMBIENT_USERMODE:
        SetBool(result, m_canvas.m_userMode == 1);
        return S_OK;
    case DISPID_AMBIENT_LOCALEID:
        SetInt(result, int32_t(m_canvas.m_localeId));
        return S_OK;
    case DISPID_AMBIENT_FORECOLOR:
        SetInt(result, int32_t(m_canvas.m_foreColor));
        return S_OK;
    case DISPID_AMBIENT_BACKCOLOR:
        SetInt(result, int32_t(m_canvas.m_backColor));
        return S_OK;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// --- client site ---------------------------------------------------------------------

HRESULT Cy_AxSite::SaveObject()
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::GetMoniker(DWORD, DWORD, IMoniker** moniker)
{
    if (moniker)
        *moniker = nullptr;
    return E_NOINTERFACE;
}

HRESULT Cy_AxSite::GetContainer(IOleContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = nullptr;
    if (!m_canvas.m_container)
        return E_FAIL;
    return m_canvas.m_container->QueryInterface(IID_IOleContainer, reinterpret_cast<void**>(container));
}

HRESULT Cy_AxSite::ShowObject()
{
    Cy_AXContainerImpl* container = m_canvas.m_container;
    if (!container)
        return E_FAIL;
    const HWND window = container->windowHandle;
    if (!::IsWindow(window) || IsEmpty(m_canvas.m_siteRect))
        return E_FAIL;
    m_canvas.m_visible = 1;
    if (m_canvas.m_inPlaceActive) {
        HDC dc = ::GetDC(window);
        (void)m_canvas.DrawInto(dc, nullptr);
        return ::ReleaseDC(window, dc) ? S_OK : E_FAIL;
    }
    if (!m_canvas.m_windowlessObject)
        return E_FAIL;
    HWND own = nullptr;
    if (SUCCEEDED(m_canvas.m_windowlessObject->GetWindow(&own)) && own != window)
        m_canvas.SubclassControlWindow(own);
    return S_OK;
}

HRESULT Cy_AxSite::OnShowWindow(BOOL show)
{
    m_canvas.m_visible = show ? 1 : 0;
    return S_OK;
}

HRESULT Cy_AxSite::RequestNewObjectLayout()
{
    return E_NOTIMPL;
}

// --- in-place site -------------------------------------------------------------------

HRESULT Cy_AxSite::GetWindow(HWND* window)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    if (!window)
        return E_POINTER;
    *window = m_canvas.m_container->windowHandle;
    return S_OK;
}

HRESULT Cy_AxSite::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::CanInPlaceActivate()
{
    return S_OK;
}

HRESULT Cy_AxSite::OnInPlaceActivate()
{
    return S_OK;
}

HRESULT Cy_AxSite::OnUIActivate()
{
    return S_OK;
}

HRESULT Cy_AxSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                    LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    Cy_AXContainerImpl* container = m_canvas.m_container;
    if (!container)
        return E_FAIL;
    HRESULT result = E_UNEXPECTED;
    if (frame)
        result = container->QueryInterface(IID_IOleInPlaceFrame, reinterpret_cast<void**>(frame));
    if (document)
        *document = nullptr;
    if (position)
        *position = m_canvas.m_siteRect;
    if (clip)
        *clip = m_canvas.m_siteRect;
    if (frameInfo) {
        frameInfo->fMDIApp = FALSE;
        frameInfo->hwndFrame = container->windowHandle;
        frameInfo->haccel = nullptr;
        frameInfo->cAccelEntries = 0;
    }
    return result;
}

HRESULT Cy_AxSite::Scroll(SIZE extent)
{
    if (m_canvas.IsWindowedCanvas() || (m_canvas.m_miscStatus & OLEMISC_INVISIBLEATRUNTIME))
        return S_OK;
    RECT moved = m_canvas.m_siteRect;
    moved.left += extent.cx;
    moved.right += extent.cx;
    moved.top += extent.cy;
    moved.bottom += extent.cy;
    return m_canvas.m_windowlessObject ? m_canvas.m_windowlessObject->SetObjectRects(&moved, &moved) : S_OK;
}

HRESULT Cy_AxSite::OnUIDeactivate(BOOL)
{
    return S_OK;
}

HRESULT Cy_AxSite::OnInPlaceDeactivate()
{
    return OnInPlaceDeactivateEx(TRUE);
}

HRESULT Cy_AxSite::DiscardUndoState()
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::DeactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::OnPosRectChange(LPCRECT position)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    if (!position)
        return E_UNEXPECTED;
    if (m_canvas.m_miscStatus & OLEMISC_INVISIBLEATRUNTIME)
        return S_OK;
    const RECT& site = m_canvas.m_siteRect;
    if (position->left == site.left && position->top == site.top && position->right == site.right &&
        position->bottom == site.bottom)
        return S_OK;
    if (m_canvas.m_inPlaceObject) {
        // The whole rectangle within the client area; one that reaches its
        // right or bottom edge still lies inside.
        Cy_Rect client;
        (void)m_canvas.GetClientRect(client, CY_COORD_CLIENT);
        const bool inside = position->left >= client.left && position->top >= client.top &&
                            position->right <= client.right && position->bottom <= client.bottom &&
                            position->left <= position->right && position->top <= position->bottom;
        if (!inside)
            return E_INVALIDARG;
        m_canvas.m_siteRect = *position;
        const HRESULT set = m_canvas.m_inPlaceObject->SetObjectRects(&m_canvas.m_siteRect, &m_canvas.m_siteRect);
        if (FAILED(set))
            return set;
    }
    return m_canvas.ExtentStep(site.right - site.left, site.bottom - site.top);
}

HRESULT Cy_AxSite::OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags)
{
    (void)OleLockRunning(m_canvas.m_oleObject, TRUE, FALSE);
    if (noRedraw)
        *noRedraw = FALSE;
    if (flags & ACTIVATE_WINDOWLESS) {
        if (!m_canvas.m_windowlessObject)
            return S_FALSE;
        m_canvas.m_inPlaceActive = 1;
        return S_OK;
    }
    m_canvas.m_inPlaceActive = 0;
    return S_FALSE;
}

HRESULT Cy_AxSite::OnInPlaceDeactivateEx(BOOL)
{
    m_canvas.m_inPlaceActive = 0;
    return S_OK;
}

HRESULT Cy_AxSite::RequestUIActivate()
{
    return S_OK;
}

HRESULT Cy_AxSite::CanWindowlessActivate()
{
    return S_OK;
}

HRESULT Cy_AxSite::GetCapture()
{
    if (!m_canvas.m_container)
        return E_FAIL;
    return Cy_AxCanvas::GetCaptureHolder() == &m_canvas ? S_OK : S_FALSE;
}

HRESULT Cy_AxSite::SetCapture(BOOL capture)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    const HWND window = m_canvas.m_container->windowHandle;
    Cy_AxCanvas* holder = Cy_AxCanvas::GetCaptureHolder();
    if (capture) {
        if (holder == &m_canvas)
            return S_FALSE;
        if (holder)
            (void)holder->DeliverWindowless(WM_CAPTURECHANGED, 0, 0);
        (void)Cy_AxCanvas::ExchangeCaptureHolder(&m_canvas);
        if (::IsWindow(window) && ::GetCapture() != window)
            (void)::SetCapture(window);
        return S_OK;
    }
    if (holder != &m_canvas)
        return S_FALSE;
    if (::IsWindow(window) && ::GetCapture() == window)
        (void)::ReleaseCapture();
    (void)Cy_AxCanvas::ExchangeCaptureHolder(nullptr);
    return S_OK;
}

HRESULT Cy_AxSite::GetFocus()
{
    return m_canvas.m_container ? S_FALSE : E_FAIL;
}

HRESULT Cy_AxSite::SetFocus(BOOL)
{
    return S_OK;
}

HRESULT Cy_AxSite::GetDC(LPCRECT, DWORD flags, HDC* dc)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    if (!dc)
        return E_POINTER;
    const HWND window = m_canvas.m_container->windowHandle;
    *dc = ::GetDC(window);
    if (flags & OLEDC_OFFSCREEN) {
        if (*dc)
            (void)::ReleaseDC(window, *dc);
        *dc = nullptr;
        return E_OUTOFMEMORY;
    }
    return *dc ? S_OK : E_FAIL;
}

HRESULT Cy_AxSite::ReleaseDC(HDC dc)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    if (!dc)
        return E_INVALIDARG;
    return ::ReleaseDC(m_canvas.m_container->windowHandle, dc) ? S_OK : E_FAIL;
}

// The whole canvas, whatever part the control names.
HRESULT Cy_AxSite::InvalidateRect(LPCRECT, BOOL)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    Cy_Rect area;
    (void)m_canvas.GetCanvasRect(area, CY_COORD_ROOTWINDOW);
    if (Cy_Window* root = m_canvas.GetRootWindow()) {
        (void)root->ExchangeUpdateBitmap(1);
        root->InvalidateRect(&area, 1);
    }
    return S_OK;
}

HRESULT Cy_AxSite::InvalidateRgn(HRGN, BOOL erase)
{
    return InvalidateRect(nullptr, erase);
}

HRESULT Cy_AxSite::ScrollRect(INT, INT, LPCRECT, LPCRECT)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::AdjustRect(LPRECT)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!m_canvas.m_container)
        return E_FAIL;
    const LRESULT answer = ::DefWindowProcW(m_canvas.m_container->windowHandle, message, wParam, lParam);
    if (result)
        *result = answer;
    return S_OK;
}

// --- control site ----------------------------------------------------------------------

HRESULT Cy_AxSite::OnControlInfoChanged()
{
    return S_OK;
}

HRESULT Cy_AxSite::LockInPlaceActive(BOOL)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::GetExtendedControl(IDispatch** control)
{
    if (control)
        *control = nullptr;
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::TransformCoords(POINT*, void*, DWORD)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::TranslateAccelerator(MSG*, DWORD)
{
    return E_NOTIMPL;
}

HRESULT Cy_AxSite::OnFocus(BOOL)
{
    if (Cy_Component* component = m_canvas.m_component)
        if (Cy_Canvas* canvas = component->GetComponentCanvas())
            (void)canvas->GetInputController();
    return S_OK;
}

HRESULT Cy_AxSite::ShowPropertyFrame()
{
    return E_NOTIMPL;
}

// --- service provider -------------------------------------------------------------------

HRESULT Cy_AxSite::QueryService(REFGUID service, REFIID iid, void** object)
{
    if (object)
        *object = nullptr;
    if (!m_canvas.m_container)
        return E_FAIL;
    if (service != SID_SBindHost && service != IID_IWebBrowserApp && service != kContainerService)
        return E_FAIL;
    return m_canvas.m_container->QueryInterface(iid, object);
}
