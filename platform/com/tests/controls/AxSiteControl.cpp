// The tests' hosted controls: their OLE faces, their drawing into a DIB
// or their own window, and their one event.
#include "platform/com/tests/controls/AxSiteControl.h"

#include "platform/com/ClassRegistry.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <vector>

namespace ax_test {

namespace {

// Plays a control inside the host under test and records what the host does to it, through Note
// and the verb and message lists. The host gives it a site and then activates it with DoVerb,
// which either opens a windowless activation or makes a child window. Drawing then comes through
// Draw, or through WM_PAINT and PaintWindow. A mouse press handed to OnWindowMessage travels
// through FireClicked to the single sink that Advise accepted. RegisterClasses has to run before a
// control can make its window, and tests reach the newest control through Last.
AxSiteControl* g_last = nullptr;
constexpr char16_t kWindowClass[] = u"AxTestControlWindow";

// OLE_COLOR 0x00BBGGRR as a BGRA pixel of the given alpha.
uint32_t PixelOf(uint32_t color, uint8_t alpha)
{
    // Swaps the red and blue bytes: 0x002050E0 with alpha 0xFF becomes 0xFFE05020.
    return (uint32_t(alpha) << 24) | ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until MakeWindow has stored the control, so messages sent during creation take the
    // default path.
    auto* control = reinterpret_cast<AxSiteControl*>(GetWindowLongPtrW(hwnd, 0));
    if (message == WM_PAINT && control) {
        PAINTSTRUCT paint {};
        BeginPaint(hwnd, &paint);
        control->PaintWindow();
        EndPaint(hwnd, &paint);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The result is dropped, so a repeated call that finds the class already registered does no harm.
// RevokeClasses leaves the window class in place.
void RegisterWindowClass()
{
    WNDCLASSEXW wc {};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &WindowProc;
    // Room for the control's pointer, which is read and written at offset 0.
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = kWindowClass;
    (void)RegisterClassExW(&wc);
}

HRESULT Make(SiteKind kind, REFIID iid, void** object)
{
    auto* control = new AxSiteControl(kind);
    const HRESULT hr = control->QueryInterface(iid, object);
    // Drops the creator's reference: after a successful query the caller holds the only one, and
    // after a refused interface the control goes away here.
    control->Release();
    return hr;
}

}  // namespace

AxSiteControl::AxSiteControl(SiteKind siteKind) : kind(siteKind)
{
    g_last = this;
    // The bytes run blue, green, red: 0x00B07020 is a blue (red 0x20, blue 0xB0), 0x002050E0 an
    // orange-red. The invisible kind shares the windowless colour.
    backColor = kind == SiteKind::Windowed ? 0x00B07020 : 0x002050E0;
}

// Takes the event interface from the caller; FindConnectionPoint then answers for that IID alone.
AxSiteControl::AxSiteControl(SiteKind siteKind, ITypeInfo* info, const IID& events)
    : AxTestControl(info, false), kind(siteKind), eventsIid(events)
{
    g_last = this;
    backColor = kind == SiteKind::Windowed ? 0x00B07020 : 0x002050E0;
}

AxSiteControl::~AxSiteControl()
{
    // Still set when the host never called Close. The window holds a plain pointer to this
    // control, so it must not outlive it.
    if (window)
        DestroyWindow(window);
    if (site)
        site->Release();
    if (keptSite)
        keptSite->Release();
    if (sink)
        sink->Release();
    // An older control that dies after a newer one was made must not clear the newer one's entry.
    if (g_last == this)
        g_last = nullptr;
}

// A borrowed pointer with no reference added. It is null once the newest control is gone, even if
// older ones still live.
AxSiteControl* AxSiteControl::Last()
{
    return g_last;
}

void AxSiteControl::RegisterClasses()
{
    RegisterWindowClass();
    CoRegisterInprocClass(
        kWindowlessClsid, u"AxTest.Windowless", [](REFIID iid, void** object) { return Make(SiteKind::Windowless, iid, object); },
        u"AxTestLib");
    CoRegisterInprocClass(
        kWindowedClsid, u"AxTest.Windowed", [](REFIID iid, void** object) { return Make(SiteKind::Windowed, iid, object); },
        u"AxTestLib");
    CoRegisterInprocClass(
        kInvisibleClsid, u"AxTest.Invisible", [](REFIID iid, void** object) { return Make(SiteKind::Invisible, iid, object); },
        u"AxTestLib");
}

void AxSiteControl::RevokeClasses()
{
    CoRevokeInprocClass(kWindowlessClsid);
    CoRevokeInprocClass(kWindowedClsid);
    CoRevokeInprocClass(kInvisibleClsid);
}

HRESULT AxSiteControl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // The class implements every face for all kinds, so the kind decides here which ones a host
    // gets to see: only the windowless one admits to the windowless in-place object and to the
    // property bag.
    const bool windowless = kind == SiteKind::Windowless;
    // IUnknown is inherited along several paths. The cast through AxTestControl fixes one of them,
    // so that each query for IUnknown answers the same pointer, as COM identity requires.
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *object = static_cast<IDispatch*>(static_cast<AxTestControl*>(this));
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IOleInPlaceObject || (windowless && iid == IID_IOleInPlaceObjectWindowless))
        *object = static_cast<IOleInPlaceObjectWindowless*>(this);
    else if (iid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else if (iid == IID_IViewObject || iid == IID_IViewObject2 || iid == IID_IViewObjectEx)
        *object = static_cast<IViewObjectEx*>(this);
    else if (iid == IID_IPersistStreamInit && offersStreamInit)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IPersistPropertyBag2 && windowless)
        *object = static_cast<IPersistPropertyBag2*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT AxSiteControl::SetClientSite(IOleClientSite* given)
{
    Note(given ? "SetClientSite" : "SetClientSite(null)");
    // Referenced before the old site is released, so setting the same site twice cannot destroy
    // it.
    if (given)
        given->AddRef();
    if (site) {
        // With keepSite set, the first SetClientSite(null) moves the site's reference to keptSite,
        // and the destructor releases it. This acts out a control that holds on to its site after
        // being told to let go.
        if (keepSite && !given && !keptSite)
            keptSite = site;
        else
            site->Release();
    }
    site = given;
    return S_OK;
}

HRESULT AxSiteControl::GetClientSite(IOleClientSite** out)
{
    *out = site;
    if (site)
        site->AddRef();
    return S_OK;
}

HRESULT AxSiteControl::Close(DWORD)
{
    Note("Close");
    // Clearing the handle keeps the destructor from destroying the window twice and lets a later
    // activation make a new one.
    if (window) {
        DestroyWindow(window);
        window = nullptr;
    }
    return S_OK;
}

void AxSiteControl::MakeWindow(HWND parent, const RECT& at)
{
    // A second activation keeps the existing window where it is; only SetObjectRects moves it.
    if (window)
        return;
    window = CreateWindowExW(0, kWindowClass, nullptr, WS_CHILD | WS_VISIBLE, at.left, at.top, at.right - at.left,
                             at.bottom - at.top, parent, nullptr, nullptr, nullptr);
    if (window)
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(this));
}

HRESULT AxSiteControl::DoVerb(LONG verb, MSG*, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position)
{
    Note("DoVerb " + std::to_string(verb));
    verbsDone.push_back(verb);
    // Any other verb is recorded and succeeds without effect.
    if (verb != OLEIVERB_INPLACEACTIVATE)
        return S_OK;
    IOleInPlaceSiteWindowless* inPlace = nullptr;
    // All kinds ask for the windowless site interface, the windowed one included, since it also
    // carries OnInPlaceActivate. A host without it gets E_UNEXPECTED.
    if (!activeSite || FAILED(activeSite->QueryInterface(IID_IOleInPlaceSiteWindowless, reinterpret_cast<void**>(&inPlace))))
        return E_UNEXPECTED;
    HRESULT hr = S_OK;
    if (kind == SiteKind::Windowless) {
        // The site may write its answer here; the control does not read it.
        BOOL noRedraw = TRUE;
        hr = inPlace->OnInPlaceActivateEx(&noRedraw, ACTIVATE_WINDOWLESS);
    } else {
        // The invisible kind comes this way too and gets a window when a position is passed.
        hr = inPlace->OnInPlaceActivate();
        if (position)
            MakeWindow(parent, *position);
    }
    inPlace->Release();
    return hr;
}

HRESULT AxSiteControl::EnumVerbs(IEnumOLEVERB** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // An empty list is answered with its own code and a null enumerator, which a host must tell
    // apart from a failure.
    if (verbs.empty())
        return OLEOBJ_E_NOVERBS;
    return plat::CreateVerbEnumerator(verbs, out);
}

HRESULT AxSiteControl::SetExtent(DWORD, SIZE* size)
{
    extent = *size;
    return S_OK;
}

HRESULT AxSiteControl::GetExtent(DWORD, SIZE* size)
{
    *size = extent;
    return S_OK;
}

HRESULT AxSiteControl::GetMiscStatus(DWORD, DWORD* status)
{
    // Only the windowless kind asks for its site before it is loaded or initialised.
    switch (kind) {
    case SiteKind::Windowless:
        *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE;
        break;
    case SiteKind::Windowed:
        *status = OLEMISC_ACTIVATEWHENVISIBLE;
        break;
    case SiteKind::Invisible:
        *status = OLEMISC_INVISIBLEATRUNTIME;
        break;
    }
    return S_OK;
}

HRESULT AxSiteControl::GetWindow(HWND* out)
{
    *out = window;
    // A windowless control, or a windowed one not yet activated, answers E_FAIL with a null
    // handle.
    return window ? S_OK : E_FAIL;
}

HRESULT AxSiteControl::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT AxSiteControl::InPlaceDeactivate()
{
    // Only noted: the window stays until Close or the destructor.
    Note("InPlaceDeactivate");
    return S_OK;
}

HRESULT AxSiteControl::UIDeactivate()
{
    return S_OK;
}

HRESULT AxSiteControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    // Kept for the windowless kind as well, because OnWindowMessage measures clicks from the left
    // edge.
    rects = *position;
    if (window)
        MoveWindow(window, rects.left, rects.top, rects.right - rects.left, rects.bottom - rects.top, TRUE);
    return S_OK;
}

HRESULT AxSiteControl::ReactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT AxSiteControl::OnWindowMessage(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    messages.push_back(message);
    if (result)
        *result = 0;
    // The low word of lParam is x in the host window, cast through int16_t so that 0xFFFB reads as
    // -5. With rects.left at 100, a press at 120 fires 20.
    if (message == WM_LBUTTONDOWN)
        (void)FireClicked(int32_t(int16_t(lParam & 0xFFFF)) - rects.left);
    return S_OK;
}

HRESULT AxSiteControl::GetDropTarget(IUnknown**)
{
    return E_NOTIMPL;
}

HRESULT AxSiteControl::TranslateAccelerator(MSG*)
{
    return acceleratorTaken ? S_OK : S_FALSE;
}

HRESULT AxSiteControl::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT AxSiteControl::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT AxSiteControl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

HRESULT AxSiteControl::EnableModeless(BOOL)
{
    return S_OK;
}

// Fills the bounds but a two-pixel margin and a 16 x 16 hole in the
// middle, leaving alpha 0 as plain drawing does; only a DC with a DIB
// section selected is drawn into.
HRESULT AxSiteControl::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC drawDc, const RECT* bounds, const RECT*,
                            BOOL (*)(ULONG_PTR), ULONG_PTR)
{
    DibView view;
    // A missing bitmap is not an error: the call succeeds and draws nothing.
    if (!bounds || !GetDibView(GetSelectedBitmap(drawDc), &view))
        return S_OK;
    const uint32_t pixel = PixelOf(backColor, 0);
    // Right and bottom are exclusive and clipped to the bitmap, as the loops clip left and top to
    // 0, so no write leaves the pixels. Bounds of 0, 0, 100, 60 fill x 2 to 97 and y 2 to 57, but
    // for the hole at x 42 to 57 and y 22 to 37.
    const int right = std::min<int>(bounds->right - 2, view.width);
    const int bottom = std::min<int>(bounds->bottom - 2, view.height);
    const int midX = (bounds->left + bounds->right) / 2, midY = (bounds->top + bounds->bottom) / 2;
    // A bottom-up bitmap stores its last row first: with height 60, y 2 lands in row 57.
    for (int y = std::max<int>(bounds->top + 2, 0); y < bottom; ++y)
        for (int x = std::max<int>(bounds->left + 2, 0); x < right; ++x)
            if (x < midX - 8 || x >= midX + 8 || y < midY - 8 || y >= midY + 8)
                view.pixels[size_t(view.topDown ? y : view.height - 1 - y) * size_t(view.width) + size_t(x)] = pixel;
    return S_OK;
}

HRESULT AxSiteControl::SetAdvise(DWORD, DWORD, IAdviseSink* adviseSink)
{
    // The sink is noted but not kept, so no reference is taken.
    Note(adviseSink ? "SetAdvise" : "SetAdvise(null)");
    return S_OK;
}

HRESULT AxSiteControl::GetExtent(DWORD, LONG, DVTARGETDEVICE*, SIZE* size)
{
    *size = extent;
    return S_OK;
}

HRESULT AxSiteControl::GetClassID(CLSID* clsid)
{
    *clsid = kind == SiteKind::Windowless ? kWindowlessClsid : kind == SiteKind::Windowed ? kWindowedClsid : kInvisibleClsid;
    return S_OK;
}

HRESULT AxSiteControl::IsDirty()
{
    return S_FALSE;
}

HRESULT AxSiteControl::Load(IStream*)
{
    Note("Load(stream)");
    return S_OK;
}

HRESULT AxSiteControl::Save(IStream*, BOOL)
{
    return E_NOTIMPL;
}

HRESULT AxSiteControl::InitNew()
{
    Note("InitNew");
    return S_OK;
}

HRESULT AxSiteControl::Load(IPropertyBag2* bag, IErrorLog*)
{
    Note("Load(bag2)");
    // PROPBAG2 takes a writable string pointer, so the name is a local array and not a literal.
    char16_t name[] = u"Text";
    PROPBAG2 property {};
    property.vt = VT_BSTR;
    property.pstrName = name;
    VARIANT value;
    // Starts as a failure, so a bag that writes no result counts as not having the property.
    HRESULT result = E_FAIL;
    (void)bag->Read(1, &property, nullptr, &value, &result);
    if (SUCCEEDED(result) && value.vt == VT_BSTR) {
        // Takes the BSTR's stored length, which keeps embedded nulls.
        bagText.assign(value.bstrVal, SysStringLen(value.bstrVal));
        text = bagText;
    }
    VariantClear(&value);
    for (const std::u16string& wanted : BagNames()) {
        // A writable copy for the same reason; it has to live until Read returns.
        std::u16string copy = wanted;
        property.pstrName = copy.data();
        VARIANT read;
        VariantInit(&read);
        HRESULT answer = E_FAIL;
        (void)bag->Read(1, &property, nullptr, &read, &answer);
        // An entry is created only for a string that was read, so tests can tell a missing name
        // from an empty value.
        if (SUCCEEDED(answer) && read.vt == VT_BSTR)
            bagValues[wanted].assign(read.bstrVal, SysStringLen(read.bstrVal));
        VariantClear(&read);
    }
    return S_OK;
}

// One list shared by all controls. Tests fill it before the host loads a control, and it keeps its
// names until they change it.
std::vector<std::u16string>& AxSiteControl::BagNames()
{
    static std::vector<std::u16string> names;
    return names;
}

HRESULT AxSiteControl::Save(IPropertyBag2*, BOOL, BOOL)
{
    return E_NOTIMPL;
}

HRESULT AxSiteControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    *point = nullptr;
    if (iid != eventsIid)
        return CONNECT_E_NOCONNECTION;
    *point = this;
    // The control is its own connection point, so the reference is one on the control itself.
    AddRef();
    return S_OK;
}

HRESULT AxSiteControl::GetConnectionInterface(IID* iid)
{
    *iid = eventsIid;
    return S_OK;
}

HRESULT AxSiteControl::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    *container = this;
    AddRef();
    return S_OK;
}

HRESULT AxSiteControl::Advise(IUnknown* given, DWORD* cookie)
{
    if (sink)
        return CONNECT_E_ADVISELIMIT;
    // The reference gained by this query is the one Unadvise or the destructor releases.
    if (FAILED(given->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&sink))))
        return E_NOINTERFACE;
    Note("Advise");
    *cookie = 1;
    return S_OK;
}

HRESULT AxSiteControl::Unadvise(DWORD cookie)
{
    // There is one sink at most, so 1 is the only cookie ever given out, and it is valid only
    // while a sink is connected.
    if (cookie != 1 || !sink)
        return CONNECT_E_NOCONNECTION;
    Note("Unadvise");
    sink->Release();
    sink = nullptr;
    return S_OK;
}

HRESULT AxSiteControl::FireClicked(int32_t x)
{
    if (!sink)
        return E_FAIL;
    VARIANT argument;
    VariantInit(&argument);
    argument.vt = VT_I4;
    argument.lVal = x;
    // One positional argument and no named ones. A VT_I4 owns no memory, so it needs no clearing
    // afterwards.
    DISPPARAMS params {&argument, nullptr, 1, 0};
    return sink->Invoke(kClickedId, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

void AxSiteControl::PaintWindow()
{
    RECT client {};
    // Zero or negative sizes stop here; a negative one cast to size_t below would ask for a huge
    // buffer.
    if (!window || !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return;
    // Opaque here, unlike in Draw, which leaves alpha at 0.
    const std::vector<uint32_t> pixels(size_t(client.right) * size_t(client.bottom), PixelOf(backColor, 0xFF));
    // The stride is in bytes, four to a pixel: a client area 100 wide passes 400.
    plat::PresentWindow(window, client, pixels.data(), client.right * 4, client.right, client.bottom, false);
}

}  // namespace ax_test
