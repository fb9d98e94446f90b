// The hosted control's site: its OLE answers, in-place activation, the
// rectangle and extent, the windowless capture and message routing, and
// the snapshot surfaces.
//
// Subclassing: an inactive site whose control shows in a window of its own
// replaces that window's procedure by the site's; the process-wide map
// from window to site stands for the window property that names the site.
// WM_DESTROY restores the previous procedure (only while the map still
// names this site); ReleaseControl undoes it too.
//
// Capture: one process-wide holder. SetCapture(TRUE) by the holder changes
// nothing (S_FALSE); by another site it tells the holder (WM_CAPTURECHANGED
// through its routing), takes over by an atomic exchange and captures the
// mouse for the container window. SetCapture(FALSE) by the holder lets go.
#include "lumengine/embedding/activex/Cy_AxSite.h"

#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace lumrt {

namespace {

std::atomic<Cy_AxSite*> g_captureHolder {nullptr};

std::mutex g_subclassLock;
std::map<HWND, Cy_AxSite*>& Subclassed()
{
    static auto* map = new std::map<HWND, Cy_AxSite*>;
    return *map;
}

// The layer's screens are 96 dots an inch both ways.
constexpr int kLogPixels = 96;
constexpr GUID kFrameService = {0x1B36028E, 0xB491, 0x4BB2, {0x85, 0x84, 0x8A, 0x9E, 0x0A, 0x67, 0x7D, 0x6E}};

// number * numerator / denominator, rounded half away from zero.
int32_t MulDiv32(int32_t number, int32_t numerator, int32_t denominator)
{
    const int64_t product = static_cast<int64_t>(number) * numerator;
    const int64_t half = denominator / 2;
    return static_cast<int32_t>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

bool Overlaps(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

template <class T>
void ReleaseOf(T*& pointer)
{
    if (pointer)
        pointer->Release();
    pointer = nullptr;
}

}  // namespace

Cy_AxSite::Cy_AxSite()
    : foreColour(static_cast<int32_t>(GetSysColor(COLOR_WINDOWTEXT))),
      backColour(static_cast<int32_t>(GetSysColor(COLOR_WINDOW))), m_memoryDc(CreateCompatibleDC(nullptr))
{
    m_header.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    m_header.bmiHeader.biPlanes = 1;
    m_header.bmiHeader.biBitCount = 32;
    m_header.bmiHeader.biCompression = BI_RGB;
}

Cy_AxSite::~Cy_AxSite()
{
    Cy_AxSite* self = this;
    g_captureHolder.compare_exchange_strong(self, nullptr);
    Unsubclass();
    FreeSurfaces();
    if (m_memoryDc)
        DeleteDC(m_memoryDc);
    delete m_bag;
}

void Cy_AxSite::Attach(Cy_WrapperComponent* host, IUnknown* control, Cy_AxContainerImpl* container, int adjustAlpha)
{
    // A site attached again (a repeated Create) lets go of the last
    // control's interfaces first.
    ReleaseOf(m_view);
    ReleaseOf(m_windowless);
    ReleaseOf(m_inPlace);
    ReleaseOf(m_object);
    ReleaseOf(m_activeObject);
    m_active = 0;
    m_host = host;
    m_control = control;
    m_container = container;
    if (control) {
        control->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&m_object));
        control->QueryInterface(IID_IOleInPlaceObject, reinterpret_cast<void**>(&m_inPlace));
        control->QueryInterface(IID_IOleInPlaceObjectWindowless, reinterpret_cast<void**>(&m_windowless));
        control->QueryInterface(IID_IOleInPlaceActiveObject, reinterpret_cast<void**>(&m_activeObject));
    }
    m_adjustAlpha = adjustAlpha;
    AddRef();
}

HRESULT Cy_AxSite::Load()
{
    if (!m_object)
        return E_UNEXPECTED;
    m_object->GetMiscStatus(DVASPECT_CONTENT, &m_miscStatus);
    if (m_miscStatus & OLEMISC_SETCLIENTSITEFIRST) {
        const HRESULT hr = m_object->SetClientSite(static_cast<IOleClientSite*>(this));
        if (FAILED(hr))
            return hr;
    }
    delete m_bag;
    Cy_WrapperObject* wrapper = m_host ? m_host->wrapperObject : nullptr;
    m_bag = new Cy_AxPropertyBag(wrapper ? &wrapper->parameters : nullptr);
    HRESULT loaded = E_FAIL;
    IPersistPropertyBag2* persist2 = nullptr;
    IPersistPropertyBag* persist = nullptr;
    if (m_bag && SUCCEEDED(m_control->QueryInterface(IID_IPersistPropertyBag2, reinterpret_cast<void**>(&persist2))) &&
        persist2) {
        persist2->InitNew();
        loaded = persist2->Load(static_cast<IPropertyBag2*>(m_bag), nullptr);
        persist2->Release();
    } else if (m_bag &&
               SUCCEEDED(m_control->QueryInterface(IID_IPersistPropertyBag, reinterpret_cast<void**>(&persist))) &&
               persist) {
        persist->InitNew();
        loaded = persist->Load(static_cast<IPropertyBag*>(m_bag), nullptr);
        persist->Release();
    }
    IPersistStreamInit* stream = nullptr;
    if (SUCCEEDED(m_control->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&stream))) && stream) {
        stream->InitNew();
        stream->Release();
    }
    return loaded;
}

HRESULT Cy_AxSite::ActivateInPlace()
{
    ReleaseOf(m_view);
    if (m_control && SUCCEEDED(m_control->QueryInterface(IID_IViewObjectEx, reinterpret_cast<void**>(&m_view))) && m_view)
        m_viewKind = 7;
    else if (m_control && SUCCEEDED(m_control->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&m_view))) &&
             m_view)
        m_viewKind = 3;
    else if (m_control && SUCCEEDED(m_control->QueryInterface(IID_IViewObject, reinterpret_cast<void**>(&m_view))) &&
             m_view)
        m_viewKind = 1;
    else
        m_viewKind = 0;
    if (m_miscStatus & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_NOUIACTIVATE))
        return S_OK;
    const HRESULT hr = DoVerb(OLEIVERB_INPLACEACTIVATE);
    if (SUCCEEDED(hr))
        m_active = 1;
    return hr;
}

HRESULT Cy_AxSite::DoVerb(LONG verb)
{
    if (!m_object)
        return E_UNEXPECTED;
    return m_object->DoVerb(verb, nullptr, static_cast<IOleClientSite*>(this), 0, ContainerWindow(), &m_rect);
}

HRESULT Cy_AxSite::SetRect(const RECT& rect)
{
    if (!m_object)
        return E_UNEXPECTED;
    if (rect.left != m_rect.left || rect.top != m_rect.top || rect.right != m_rect.right ||
        rect.bottom != m_rect.bottom) {
        m_rect = rect;
        if (m_inPlace)
            m_inPlace->SetObjectRects(&m_rect, &m_rect);
    }
    SIZE extent {MulDiv32(2540, m_rect.right - m_rect.left, kLogPixels),
                 MulDiv32(2540, m_rect.bottom - m_rect.top, kLogPixels)};
    m_object->SetExtent(DVASPECT_CONTENT, &extent);
    const HRESULT hr = m_object->GetExtent(DVASPECT_CONTENT, &extent);
    if (SUCCEEDED(hr)) {
        // The control's own extent wins.
        m_rect.right = m_rect.left + MulDiv32(kLogPixels, extent.cx, 2540);
        m_rect.bottom = m_rect.top + MulDiv32(kLogPixels, extent.cy, 2540);
    }
    return hr;
}

void Cy_AxSite::SetVisible(int flag)
{
    m_visible = flag;
    if (!(m_miscStatus & (OLEMISC_INVISIBLEATRUNTIME | OLEMISC_NOUIACTIVATE)))
        DoVerb(flag ? OLEIVERB_SHOW : OLEIVERB_HIDE);
}

void Cy_AxSite::SetEnable(int flag)
{
    HWND window = nullptr;
    if (m_windowless && SUCCEEDED(m_windowless->GetWindow(&window)) && window && IsWindow(window))
        EnableWindow(window, flag);
}

int Cy_AxSite::RouteMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    LRESULT answer = 0;
    bool taken = false;
    const bool routed = msg == WM_SETFOCUS || msg == WM_KILLFOCUS || msg == WM_CANCELMODE || msg == WM_SETCURSOR ||
                        msg == WM_KEYDOWN || msg == WM_KEYUP || (msg >= 0x200 && msg <= 0x20A) ||
                        msg == WM_CAPTURECHANGED;
    if (routed) {
        taken = true;
        if (m_active && m_windowless)
            m_windowless->OnWindowMessage(msg, wParam, lParam, &answer);
    } else if (msg == WM_PAINT) {
        taken = true;
        Draw(reinterpret_cast<HDC>(wParam), reinterpret_cast<const RECT*>(lParam));
    }
    if (result)
        *result = answer;
    return taken ? 1 : 0;
}

void Cy_AxSite::Draw(HDC dc, const RECT* bounds)
{
    if ((bounds && !Overlaps(m_rect, *bounds)) || !m_visible)
        return;
    if (m_view && dc)
        m_view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &m_rect, &m_rect, nullptr, 0);
}

void Cy_AxSite::FreeSurfaces()
{
    if (m_surface)
        DeleteObject(m_surface);
    if (m_whiteSurface)
        DeleteObject(m_whiteSurface);
    m_surface = m_whiteSurface = nullptr;
    m_surfaceBits = m_whiteBits = nullptr;
}

bool Cy_AxSite::MakeSurfaces()
{
    const LONG width = m_rect.right - m_rect.left;
    const LONG height = m_rect.bottom - m_rect.top;
    if (m_surface && m_header.bmiHeader.biWidth == width && m_header.bmiHeader.biHeight == -height)
        return true;
    FreeSurfaces();
    m_header.bmiHeader.biWidth = width;
    m_header.bmiHeader.biHeight = -height;
    if (width <= 0 || height <= 0 || !m_memoryDc)
        return false;
    m_surface = CreateDIBSection(m_memoryDc, &m_header, DIB_RGB_COLORS, &m_surfaceBits, nullptr, 0);
    if (m_adjustAlpha)
        m_whiteSurface = CreateDIBSection(m_memoryDc, &m_header, DIB_RGB_COLORS, &m_whiteBits, nullptr, 0);
    return m_surface && (!m_adjustAlpha || m_whiteSurface);
}

int Cy_AxSite::DrawSnapshot()
{
    if (!m_view || !MakeSurfaces())
        return 0;
    const LONG width = m_rect.right - m_rect.left;
    const LONG height = m_rect.bottom - m_rect.top;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const RECT bounds {0, 0, width, height};
    HGDIOBJ previous = SelectObject(m_memoryDc, m_surface);
    std::memset(m_surfaceBits, 0, bytes);
    m_view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, m_memoryDc, &bounds, &bounds, nullptr, 0);
    if (m_adjustAlpha) {
        SelectObject(m_memoryDc, m_whiteSurface);
        std::memset(m_whiteBits, 0xFF, bytes);
        m_view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, m_memoryDc, &bounds, &bounds, nullptr, 0);
        // On black and on white a pixel the control covers reads the same
        // (alpha 255); one it leaves shows both backgrounds (alpha 0).
        auto* drawn = static_cast<uint8_t*>(m_surfaceBits);
        const auto* white = static_cast<const uint8_t*>(m_whiteBits);
        for (size_t i = 0; i < bytes; i += 4)
            drawn[i + 3] = static_cast<uint8_t>(drawn[i] - white[i] - 1);
    }
    SelectObject(m_memoryDc, previous);
    return 1;
}

int Cy_AxSite::GetSurface(void** bits, int32_t* width, int32_t* height)
{
    if (!m_surface || !m_surfaceBits)
        return 1;
    if (bits)
        *bits = m_surfaceBits;
    if (width)
        *width = m_header.bmiHeader.biWidth;
    if (height)
        *height = -m_header.bmiHeader.biHeight;
    return 0;
}

void Cy_AxSite::Subclass(HWND window)
{
    std::lock_guard<std::mutex> lock(g_subclassLock);
    m_previousProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Cy_AxSite::SubclassProc)));
    Subclassed()[window] = this;
    m_subclassed = window;
}

void Cy_AxSite::Unsubclass()
{
    if (!m_subclassed)
        return;
    std::lock_guard<std::mutex> lock(g_subclassLock);
    auto found = Subclassed().find(m_subclassed);
    if (found != Subclassed().end() && found->second == this) {
        Subclassed().erase(found);
        if (IsWindow(m_subclassed))
            SetWindowLongPtrW(m_subclassed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previousProc));
    }
    m_subclassed = nullptr;
    m_previousProc = nullptr;
}

LRESULT Cy_AxSite::SubclassProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WNDPROC previous = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_subclassLock);
        auto found = Subclassed().find(window);
        if (found == Subclassed().end())
            return DefWindowProcW(window, msg, wParam, lParam);
        Cy_AxSite* site = found->second;
        previous = site->m_previousProc;
        if (msg == WM_DESTROY) {
            Subclassed().erase(found);
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            site->m_subclassed = nullptr;
            site->m_previousProc = nullptr;
        }
    }
    return previous ? CallWindowProcW(previous, window, msg, wParam, lParam)
                    : DefWindowProcW(window, msg, wParam, lParam);
}

void Cy_AxSite::ReleaseControl()
{
    Unsubclass();
    if (m_active && m_inPlace)
        m_inPlace->InPlaceDeactivate();
    m_active = 0;
    if (m_object)
        m_object->SetClientSite(nullptr);
    ReleaseOf(m_view);
    ReleaseOf(m_windowless);
    ReleaseOf(m_inPlace);
    ReleaseOf(m_object);
    ReleaseOf(m_activeObject);
    Cy_AxSite* self = this;
    g_captureHolder.compare_exchange_strong(self, nullptr);
    m_control = nullptr;
    Release();
}

HRESULT Cy_AxSite::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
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
    else {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

HRESULT Cy_AxSite::Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*)
{
    if ((flags & DISPATCH_PROPERTYGET) && !result)
        return E_INVALIDARG;
    if (!(flags & DISPATCH_PROPERTYGET))
        return DISP_E_MEMBERNOTFOUND;
    if (iid != IID_NULL)
        return E_INVALIDARG;
    VariantInit(result);
    switch (id) {
    case DISPID_AMBIENT_BACKCOLOR: result->vt = VT_I4; result->lVal = backColour; break;
    case DISPID_AMBIENT_FORECOLOR: result->vt = VT_I4; result->lVal = foreColour; break;
    case DISPID_AMBIENT_LOCALEID: result->vt = VT_I4; result->lVal = locale; break;
    case DISPID_AMBIENT_USERMODE:
        result->vt = VT_BOOL;
        result->boolVal = userMode == 1 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
        result->vt = VT_BOOL;
        result->boolVal = userMode == 0 ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
        result->vt = VT_BOOL;
        result->boolVal = VARIANT_FALSE;
        break;
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
}

HRESULT Cy_AxSite::GetWindow(HWND* window)
{
    if (!m_container)
        return E_FAIL;
    if (window)
        *window = ContainerWindow();
    return S_OK;
}

HRESULT Cy_AxSite::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, LPRECT position,
                                    LPRECT clip, LPOLEINPLACEFRAMEINFO frameInfo)
{
    if (!frame)
        return E_UNEXPECTED;
    *frame = nullptr;
    if (m_container)
        m_container->QueryInterface(IID_IOleInPlaceFrame, reinterpret_cast<void**>(frame));
    if (document)
        *document = nullptr;
    if (position)
        *position = m_rect;
    if (clip)
        *clip = m_rect;
    if (frameInfo) {
        frameInfo->fMDIApp = FALSE;
        frameInfo->hwndFrame = ContainerWindow();
        frameInfo->haccel = nullptr;
        frameInfo->cAccelEntries = 0;
    }
    return S_OK;
}

HRESULT Cy_AxSite::Scroll(SIZE extent)
{
    if (m_miscStatus & OLEMISC_INVISIBLEATRUNTIME)
        return S_OK;
    if (!m_windowless)
        return S_OK;
    RECT moved {m_rect.left + extent.cx, m_rect.top + extent.cy, m_rect.right + extent.cx, m_rect.bottom + extent.cy};
    return m_windowless->SetObjectRects(&moved, &moved);
}

HRESULT Cy_AxSite::OnPosRectChange(LPCRECT position)
{
    if (!m_container)
        return E_FAIL;
    if (!position)
        return E_UNEXPECTED;
    if (m_miscStatus & OLEMISC_INVISIBLEATRUNTIME)
        return S_OK;
    if (position->left == m_rect.left && position->top == m_rect.top && position->right == m_rect.right &&
        position->bottom == m_rect.bottom)
        return S_OK;
    if (m_inPlace) {
        RECT client {};
        GetClientRect(ContainerWindow(), &client);
        auto inside = [&client](LONG x, LONG y) {
            return x >= client.left && x <= client.right && y >= client.top && y <= client.bottom;
        };
        if (!inside(position->left, position->top) || !inside(position->right, position->bottom))
            return E_INVALIDARG;
        m_rect = *position;
        const HRESULT hr = m_inPlace->SetObjectRects(&m_rect, &m_rect);
        if (FAILED(hr))
            return hr;
    }
    if (m_object) {
        SIZE extent {MulDiv32(2540, position->right - position->left, kLogPixels),
                     MulDiv32(2540, position->bottom - position->top, kLogPixels)};
        m_object->SetExtent(DVASPECT_CONTENT, &extent);
    }
    return S_OK;
}

HRESULT Cy_AxSite::OnInPlaceActivateEx(BOOL* noRedraw, DWORD flags)
{
    OleLockRunning(m_control, TRUE, FALSE);
    if (noRedraw)
        *noRedraw = FALSE;
    if ((flags & ACTIVATE_WINDOWLESS) && m_windowless) {
        m_active = 1;
        return S_OK;
    }
    m_active = 0;
    return S_FALSE;
}

HRESULT Cy_AxSite::OnInPlaceDeactivateEx(BOOL)
{
    m_active = 0;
    return S_OK;
}

HRESULT Cy_AxSite::GetCapture()
{
    if (!m_container)
        return E_FAIL;
    return g_captureHolder.load() == this ? S_OK : S_FALSE;
}

HRESULT Cy_AxSite::SetCapture(BOOL capture)
{
    if (!m_container)
        return E_FAIL;
    HWND window = ContainerWindow();
    if (capture) {
        Cy_AxSite* holder = g_captureHolder.load();
        if (holder == this)
            return S_FALSE;
        if (holder)
            holder->RouteMessage(WM_CAPTURECHANGED, 0, 0, nullptr);
        g_captureHolder.exchange(this);
        if (window && IsWindow(window) && ::GetCapture() != window)
            ::SetCapture(window);
        return S_OK;
    }
    Cy_AxSite* self = this;
    if (!g_captureHolder.compare_exchange_strong(self, nullptr))
        return S_FALSE;
    if (window && ::GetCapture() == window)
        ReleaseCapture();
    return S_OK;
}

HRESULT Cy_AxSite::GetDC(LPCRECT, DWORD flags, HDC* dc)
{
    if (!m_container)
        return E_FAIL;
    if (!dc)
        return E_POINTER;
    *dc = ::GetDC(ContainerWindow());
    if (flags & OLEDC_OFFSCREEN) {
        ::ReleaseDC(ContainerWindow(), *dc);
        *dc = nullptr;
        return E_OUTOFMEMORY;
    }
    return *dc ? S_OK : E_FAIL;
}

HRESULT Cy_AxSite::ReleaseDC(HDC dc)
{
    if (!m_container)
        return E_FAIL;
    if (!dc)
        return E_INVALIDARG;
    return ::ReleaseDC(ContainerWindow(), dc) ? S_OK : E_FAIL;
}

HRESULT Cy_AxSite::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(ContainerWindow(), rect ? rect : &m_rect, erase);
    return S_OK;
}

HRESULT Cy_AxSite::InvalidateRgn(HRGN, BOOL erase)
{
    return InvalidateRect(nullptr, erase);
}

HRESULT Cy_AxSite::OnDefWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const LRESULT answer = DefWindowProcW(ContainerWindow(), message, wParam, lParam);
    if (result)
        *result = answer;
    return S_OK;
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
    return m_container ? m_container->QueryInterface(IID_IOleContainer, reinterpret_cast<void**>(container))
                       : E_NOINTERFACE;
}

HRESULT Cy_AxSite::ShowObject()
{
    if (!m_container)
        return E_FAIL;
    HWND window = ContainerWindow();
    if (!window || m_rect.left >= m_rect.right || m_rect.top >= m_rect.bottom)
        return E_FAIL;
    m_visible = 1;
    if (m_active) {
        HDC dc = ::GetDC(window);
        Draw(dc, nullptr);
        ::ReleaseDC(window, dc);
        return S_OK;
    }
    // An inactive control that shows in a window of its own: that window
    // is subclassed, once.
    HWND own = nullptr;
    if (m_windowless && SUCCEEDED(m_windowless->GetWindow(&own)) && own && own != window) {
        if (!m_subclassed)
            Subclass(own);
        return S_OK;
    }
    return E_FAIL;
}

HRESULT Cy_AxSite::OnShowWindow(BOOL show)
{
    m_visible = show;
    return S_OK;
}

HRESULT Cy_AxSite::QueryService(REFGUID service, REFIID iid, void** object)
{
    if (object)
        *object = nullptr;
    if (!m_container || (service != IID_IBindHost && service != IID_IWebBrowserApp && service != kFrameService))
        return E_FAIL;
    return m_container->QueryInterface(iid, object);
}

}  // namespace lumrt
