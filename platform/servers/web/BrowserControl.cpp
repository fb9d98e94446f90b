// The browser control's COM faces, its window and its events.
#include "BrowserControl_p.h"

#include "WebServer.h"

#include "platform/com/TypeInfo.h"
#include "platform/inet/Inet.h"
#include "platform/window/Imm.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <glib.h>

#include <algorithm>

namespace plat::web {

namespace {

constexpr char16_t kWindowClass[] = u"LumWebBrowserControl";

// The window's extra bytes hold the control's address. They are zero while CreateWindowExW runs
// and again once DestroyOwnWindow has cleared them, and messages at those times get the default
// handling.
LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* control = reinterpret_cast<BrowserControl*>(GetWindowLongPtrW(hwnd, 0));
    return control ? control->HandleMessage(hwnd, message, wParam, lParam)
                   : DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterWindowClass()
{
    // Runs once per process, however many controls there are; a failed registration is remembered
    // too and is not tried again.
    static const bool registered = [] {
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &WindowProc;
        // Room for the one pointer that MakeWindow stores at offset 0 and WindowProc reads back.
        wc.cbWndExtra = sizeof(void*);
        wc.lpszClassName = kWindowClass;
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

std::u16string TextOf(BSTR text)
{
    // The length comes from the BSTR itself, so embedded zero characters survive. A null BSTR is a
    // valid empty string, and SysStringLen gives 0 for it.
    return std::u16string(text ? text : u"", SysStringLen(text));
}

const VARIANT* Deref(const VARIANT* value)
{
    // Script engines may wrap a variable in several layers of reference; this follows them all to
    // the value and passes null through.
    while (value && value->vt == (VT_BYREF | VT_VARIANT))
        value = value->pvarVal;
    return value;
}

// Automation marks an argument left out of a call as VT_ERROR with DISP_E_PARAMNOTFOUND, so that
// counts as missing just like null, empty and Null.
bool Missing(const VARIANT* value)
{
    value = Deref(value);
    return !value || value->vt == VT_EMPTY || value->vt == VT_NULL ||
           (value->vt == VT_ERROR && value->scode == DISP_E_PARAMNOTFOUND);
}

// The argument at script position i (DISPPARAMS keep them reversed).
VARIANT* ArgAt(DISPPARAMS* params, UINT i)
{
    // Named arguments come first in rgvarg and are not counted as positions. With three positional
    // arguments, position 0 is rgvarg[2], position 2 is rgvarg[0] and position 3 gives null.
    if (!params || i >= params->cArgs - params->cNamedArgs)
        return nullptr;
    return &params->rgvarg[params->cArgs - 1 - i];
}

// The bytes of a post-data value: a one-dimensional array of bytes.
// Anything else carries no body (false when it is an array of something
// else or larger than a post may be).
bool PostBytes(const VARIANT* value, std::vector<uint8_t>& bytes, bool& present)
{
    value = Deref(value);
    present = false;
    if (Missing(value))
        return true;
    SAFEARRAY* array = nullptr;
    // Masking off the element type leaves only the flags: an array of bytes, VT_ARRAY | VT_UI1,
    // compares as plain VT_ARRAY here.
    if ((value->vt & ~VT_TYPEMASK) == VT_ARRAY)
        array = value->parray;
    else if ((value->vt & ~VT_TYPEMASK) == (VT_BYREF | VT_ARRAY) && value->pparray)
        array = *value->pparray;
    else
        return value->vt == VT_BSTR && SysStringLen(value->bstrVal) == 0;
    if (!array)
        return true;
    // The array's own element type decides: a value tagged with the array
    // flag alone still carries bytes.
    VARTYPE element = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(array, &element)) || (element != VT_UI1 && element != VT_I1))
        return false;
    if (SafeArrayGetDim(array) != 1)
        return false;
    LONG low = 0, high = -1;
    if (FAILED(SafeArrayGetLBound(array, 1, &low)) || FAILED(SafeArrayGetUBound(array, 1, &high)))
        return false;
    // Both bounds are inclusive: 0 to 4 is five bytes. An empty array has its upper bound one
    // below the lower and counts as 0.
    const size_t count = high >= low ? size_t(high - low) + 1 : 0;
    if (count > kMaxPostBytes)
        return false;
    void* data = nullptr;
    if (count && SUCCEEDED(SafeArrayAccessData(array, &data))) {
        bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + count);
        SafeArrayUnaccessData(array);
    }
    // Set for an empty array as well, which makes the load a post with an empty body instead of a
    // plain fetch.
    present = true;
    return true;
}

// Reads strings only, direct or by reference. Numbers and other types are not converted but come
// back as empty text, just like a missing argument.
std::u16string TextValue(const VARIANT* value)
{
    value = Deref(value);
    if (value && value->vt == VT_BSTR)
        return TextOf(value->bstrVal);
    if (value && value->vt == (VT_BYREF | VT_BSTR) && value->pbstrVal)
        return TextOf(*value->pbstrVal);
    return {};
}

}  // namespace

// GLib returns null for malformed UTF-8, so the result is then empty, not partial. g_free accepts
// that null.
std::u16string Utf16Of(const std::string& utf8)
{
    std::u16string out;
    glong written = 0;
    gunichar2* units = g_utf8_to_utf16(utf8.data(), glong(utf8.size()), nullptr, &written, nullptr);
    if (units)
        out.assign(reinterpret_cast<const char16_t*>(units), size_t(written));
    g_free(units);
    return out;
}

// A lone surrogate fails the whole conversion and gives an empty string. StartLoad relies on this
// and refuses such an address as invalid.
std::string Utf8Of(const std::u16string& text)
{
    std::string out;
    glong written = 0;
    gchar* bytes = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()), glong(text.size()), nullptr,
                                   &written, nullptr);
    if (bytes)
        out.assign(bytes, size_t(written));
    g_free(bytes);
    return out;
}

// The view calls back into the control for each address it asks about. The lambda holds a bare
// this, so the view must not outlive the control; the destructor resets it explicitly.
BrowserControl::BrowserControl()
    : m_view(std::make_unique<BrowserView>([this](const std::string& uri) { return AllowsUrl(uri); }))
{
}

// The order matters. The post was given the window and goes before it, and DestroyOwnWindow still
// calls into the view, so the view must exist until after it. m_alive, which get_Document hands
// out beside a bare view pointer, is dropped before the view that pointer names.
BrowserControl::~BrowserControl()
{
    m_post.reset();
    DestroyOwnWindow();
    m_alive.reset();
    m_view.reset();
    // These are the references Advise took; sinks that never called Unadvise are let go here.
    for (auto& [cookie, sink] : m_sinks)
        sink->Release();
    if (m_site)
        m_site->Release();
    if (m_policy)
        m_policy->Release();
}

HRESULT BrowserControl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Each cast picks the base whose vtable the caller expects. IUnknown is answered with the same
    // face each time, as COM requires for comparing identities.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IWebBrowser || iid == IID_IWebBrowser2 ||
        iid == IID_IWebBrowserApp)
        *object = static_cast<IWebBrowser2*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
        *object = static_cast<IOleInPlaceObject*>(this);
    else if (iid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else if (iid == IID_IViewObject || iid == IID_IViewObject2)
        *object = static_cast<IViewObject2*>(this);
    else if (iid == IID_IPersistStreamInit)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IUrlPolicyClient)
        *object = static_cast<IUrlPolicyClient*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG BrowserControl::Release()
{
    // The count is kept in a local because the object may be gone by the time it is returned.
    const ULONG count = --m_count;
    if (count == 0)
        delete this;
    return count;
}

// --- IDispatch ------------------------------------------------------------------------

HRESULT BrowserControl::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

// The reference that LoadBrowserTypeInfo returns passes to the caller. There is one type
// description, so any index but 0 is refused.
HRESULT BrowserControl::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = index == 0 ? LoadBrowserTypeInfo(false) : nullptr;
    return *info ? S_OK : DISP_E_BADINDEX;
}

HRESULT BrowserControl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    ITypeInfo* info = LoadBrowserTypeInfo(false);
    if (!info)
        return E_UNEXPECTED;
    const HRESULT hr = info->GetIDsOfNames(names, count, ids);
    info->Release();
    return hr;
}

// The late-bound entry used by script. It routes a few ids to the same methods that early-bound
// callers use. The methods ignore the flags; the two properties answer reads only.
HRESULT BrowserControl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO*, UINT*)
{
    const bool get = flags & DISPATCH_PROPERTYGET;
    switch (id) {
    case kGoBackId: return GoBack();
    case kGoForwardId: return GoForward();
    case kRefreshId: return Refresh();
    case kStopId: return Stop();
    case kNavigateId:
    case kNavigate2Id: {
        VARIANT* url = ArgAt(params, 0);
        if (!url)
            return DISP_E_BADPARAMCOUNT;
        // Arguments the script left out arrive as null pointers, which Missing and TextValue both
        // accept.
        return Navigate2(url, ArgAt(params, 1), ArgAt(params, 2), ArgAt(params, 3), ArgAt(params, 4));
    }
    case kDocumentId: {
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        IDispatch* document = nullptr;
        const HRESULT hr = get_Document(&document);
        // The document's reference moves into the result. If the caller wants no result, it is
        // released below instead of leaking. A null document with S_OK reaches the script as an
        // empty object reference.
        if (result && SUCCEEDED(hr)) {
            VariantInit(result);
            result->vt = VT_DISPATCH;
            result->pdispVal = document;
        } else if (document) {
            document->Release();
        }
        return hr;
    }
    case kLocationUrlId: {
        if (!get)
            return DISP_E_MEMBERNOTFOUND;
        BSTR url = nullptr;
        const HRESULT hr = get_LocationURL(&url);
        // The same hand-over for the string: the result owns it, or it is freed here.
        if (result && SUCCEEDED(hr)) {
            VariantInit(result);
            result->vt = VT_BSTR;
            result->bstrVal = url;
        } else {
            SysFreeString(url);
        }
        return hr;
    }
    default:
        return DISP_E_MEMBERNOTFOUND;
    }
}

// --- IWebBrowser2 -----------------------------------------------------------------

HRESULT BrowserControl::GoBack()
{
    // With nothing to go back to the call fails and the page stays as it is; GoForward does the
    // same.
    if (!m_view->CanGoBack())
        return E_FAIL;
    m_view->GoBack();
    return S_OK;
}

HRESULT BrowserControl::GoForward()
{
    if (!m_view->CanGoForward())
        return E_FAIL;
    m_view->GoForward();
    return S_OK;
}

HRESULT BrowserControl::Refresh()
{
    m_view->Reload();
    return S_OK;
}

HRESULT BrowserControl::Stop()
{
    // A post can be in two states, waiting for its cookies or already sent, and both must be
    // dropped. A message still on its way then finds nothing to act on, since StartPost and
    // PostAnswered each check.
    m_post.reset();
    m_pendingPost.reset();
    m_view->Stop();
    return S_OK;
}

HRESULT BrowserControl::Navigate(BSTR url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData, VARIANT* headers)
{
    (void)flags;
    // Names that mean this same control are let through, with _top and _parent treated as the
    // control itself.
    const std::u16string target = TextValue(targetFrame);
    if (!target.empty() && target != u"_self" && target != u"_top" && target != u"_parent")
        return E_ACCESSDENIED;  // another window or a named frame: no new windows here
    return StartLoad(TextOf(url), postData, headers);
}

HRESULT BrowserControl::Navigate2(VARIANT* url, VARIANT* flags, VARIANT* targetFrame, VARIANT* postData,
                                  VARIANT* headers)
{
    const VARIANT* address = Deref(url);
    // Only a string can be an address; a number or an object is refused here instead of turning
    // into empty text.
    if (!address || (address->vt != VT_BSTR && address->vt != (VT_BYREF | VT_BSTR)))
        return E_INVALIDARG;
    const std::u16string text = TextValue(address);
    // Navigate takes a BSTR, so the text is copied into one and freed after the call. Should the
    // allocation fail, the null reads as empty and StartLoad refuses it.
    BSTR copy = SysAllocStringLen(text.data(), UINT(text.size()));
    const HRESULT hr = Navigate(copy, flags, targetFrame, postData, headers);
    SysFreeString(copy);
    return hr;
}

// The common end of Navigate and Navigate2. A plain load goes straight to the view; a post is only
// queued here and carried on by window messages: cookies read, StartPost, answer received,
// PostAnswered. S_OK for a post therefore means it was accepted, and a later failure is reported
// as an event.
HRESULT BrowserControl::StartLoad(const std::u16string& url, const VARIANT* postData, const VARIANT* headers)
{
    const std::string uri = Utf8Of(url);
    if (uri.empty())
        return E_INVALIDARG;
    // Asked before the post data and headers are looked at, so a refused address starts nothing
    // and leaves the current page and any post alone.
    if (!AllowsUrl(uri))
        return E_ACCESSDENIED;
    std::vector<uint8_t> body;
    bool posting = false;
    if (!PostBytes(postData, body, posting))
        return E_INVALIDARG;
    const std::vector<std::string> lines = HeaderLines(Utf8Of(TextValue(headers)));
    const bool web = uri.rfind("http://", 0) == 0 || uri.rfind("https://", 0) == 0;
    // A body makes sense for http and https only; with any other scheme it is ignored, as are the
    // headers below.
    if (posting && web) {
        if (!m_window)
            return E_UNEXPECTED;  // the answer comes through the window
        // The earlier post and load are ended first, so that neither can deliver its page over the
        // new one.
        m_post.reset();
        m_view->Stop();
        // Sent once WebKit's store says which cookies go with it.
        m_pendingPost = PostOrder {uri, std::move(body), lines, {}, m_view->UserAgent()};
        // Comes after m_pendingPost is set, because StartPost does nothing when it finds no
        // pending post.
        m_view->RequestCookies(uri);
        return S_OK;
    }
    // A post still under way is dropped, or its late answer would replace the page loaded here.
    m_post.reset();
    m_pendingPost.reset();
    m_view->Load(uri, web ? lines : std::vector<std::string>());
    return S_OK;
}

HRESULT BrowserControl::get_Document(IDispatch** document)
{
    if (!document)
        return E_POINTER;
    *document = nullptr;
    // Waits for the page up to the script deadline. Running out of time is not an error: the
    // caller gets S_OK and a null document.
    if (!m_view->WaitForDocument(ScriptDeadline()))
        return S_OK;
    return NewDocument(m_view.get(), m_alive, document);
}

HRESULT BrowserControl::get_LocationURL(BSTR* url)
{
    if (!url)
        return E_POINTER;
    const std::u16string text = Utf16Of(m_view->Uri());
    *url = SysAllocStringLen(text.data(), UINT(text.size()));
    return S_OK;
}

// --- IOleObject ---------------------------------------------------------------------

HRESULT BrowserControl::SetClientSite(IOleClientSite* site)
{
    // The new site is referenced before the old one is released, so setting the same site again
    // cannot destroy it in between. Null clears the site.
    if (site)
        site->AddRef();
    if (m_site)
        m_site->Release();
    m_site = site;
    return S_OK;
}

HRESULT BrowserControl::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = m_site;
    if (m_site)
        m_site->AddRef();
    return S_OK;
}

// Ends all loading and removes the window but keeps the view, so the object stays usable until its
// last reference goes.
HRESULT BrowserControl::Close(DWORD)
{
    m_post.reset();
    m_pendingPost.reset();
    m_view->Stop();
    DestroyOwnWindow();
    return S_OK;
}

HRESULT BrowserControl::DoVerb(LONG verb, MSG*, IOleClientSite* activeSite, LONG, HWND parent, LPCRECT position)
{
    switch (verb) {
    case OLEIVERB_HIDE:
        if (m_window)
            ShowWindow(m_window, SW_HIDE);
        return S_OK;
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE: {
        // Parent and position matter only for the first activation. Once the window exists they
        // are ignored, and moving it is left to SetObjectRects.
        if (!m_window) {
            if (!parent || !position)
                return E_INVALIDARG;
            IOleClientSite* site = activeSite ? activeSite : m_site;
            IOleInPlaceSite* inPlace = nullptr;
            // The host is told before the window is made, and its answer is ignored; a site
            // without this interface does not stop the activation.
            if (site && SUCCEEDED(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlace)))) {
                (void)inPlace->OnInPlaceActivate();
                inPlace->Release();
            }
            MakeWindow(parent, *position);
            if (!m_window)
                return E_FAIL;
        }
        // Plain in-place activation leaves visibility as it is: a new window is created visible,
        // while one hidden earlier stays hidden.
        if (verb != OLEIVERB_INPLACEACTIVATE)
            ShowWindow(m_window, SW_SHOW);
        if (verb == OLEIVERB_UIACTIVATE)
            SetFocus(m_window);
        return S_OK;
    }
    default:
        return E_NOTIMPL;
    }
}

HRESULT BrowserControl::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs)
        *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT BrowserControl::SetExtent(DWORD, SIZE* size)
{
    if (!size)
        return E_POINTER;
    // Only remembered for GetExtent to return; it resizes neither the window nor the page.
    m_extent = *size;
    return S_OK;
}

HRESULT BrowserControl::GetExtent(DWORD, SIZE* size)
{
    if (!size)
        return E_POINTER;
    *size = m_extent;
    return S_OK;
}

HRESULT BrowserControl::GetMiscStatus(DWORD, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = OLEMISC_ACTIVATEWHENVISIBLE;
    return S_OK;
}

// --- in place -------------------------------------------------------------------------

HRESULT BrowserControl::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_window;
    // Null and E_FAIL until DoVerb has created the window, and again after it is destroyed.
    return m_window ? S_OK : E_FAIL;
}

HRESULT BrowserControl::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

// Takes the window away but leaves the view and its page, so a later DoVerb can put the same page
// in a new window.
HRESULT BrowserControl::InPlaceDeactivate()
{
    DestroyOwnWindow();
    return S_OK;
}

HRESULT BrowserControl::UIDeactivate()
{
    return S_OK;
}

HRESULT BrowserControl::SetObjectRects(LPCRECT position, LPCRECT)
{
    if (!position)
        return E_POINTER;
    m_rect = *position;
    // Both sides are at least 1, so a host that collapses the control to an empty rectangle still
    // gives the window and the view a valid size.
    const int width = std::max<int>(m_rect.right - m_rect.left, 1), height = std::max<int>(m_rect.bottom - m_rect.top, 1);
    if (m_window)
        MoveWindow(m_window, m_rect.left, m_rect.top, width, height, TRUE);
    // Done without a window as well, since Draw can show the page to a host that never activated
    // the control.
    m_view->Resize(width, height);
    return S_OK;
}

HRESULT BrowserControl::ReactivateAndUndo()
{
    return E_NOTIMPL;
}

HRESULT BrowserControl::TranslateAccelerator(MSG*)
{
    // No key is claimed here; S_FALSE tells the host to dispatch it normally, and it then arrives
    // as WM_KEYDOWN.
    return S_FALSE;
}

HRESULT BrowserControl::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT BrowserControl::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT BrowserControl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

HRESULT BrowserControl::EnableModeless(BOOL)
{
    return S_OK;
}

// --- drawing --------------------------------------------------------------------------

HRESULT BrowserControl::Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC drawDc, const RECT* bounds, const RECT*,
                             BOOL (*)(ULONG_PTR), ULONG_PTR)
{
    DibView view;
    // Drawing works by writing pixels into the bitmap selected in the device context. Without such
    // a bitmap nothing is drawn, yet the host still gets S_OK.
    if (!bounds || !GetDibView(GetSelectedBitmap(drawDc), &view))
        return S_OK;
    // The page as it is now: a host draws the control right after a load
    // completed, before the view's next damage note is taken.
    PageFrame current;
    if (m_view->CopyFrame(current, true))
        ShowFrame();
    const PageFrame& frame = m_view->LastFrame();
    // The smallest limit wins, and the page is clipped, not scaled. With left 10, right 500, a 400
    // wide bitmap and a 300 wide page, drawing stops at 310.
    const int right = std::min<int>({bounds->right, view.width, int(bounds->left) + frame.width});
    const int bottom = std::min<int>({bounds->bottom, view.height, int(bounds->top) + frame.height});
    // Negative bounds start at 0 in the bitmap, while subtracting bounds->top still picks the
    // matching page row. In a bottom-up bitmap 100 rows high, row 0 is stored as row 99.
    for (int y = std::max<int>(bounds->top, 0); y < bottom; ++y)
        for (int x = std::max<int>(bounds->left, 0); x < right; ++x)
            view.pixels[size_t(view.topDown ? y : view.height - 1 - y) * size_t(view.width) + size_t(x)] =
                frame.pixels[size_t(y - bounds->top) * size_t(frame.width) + size_t(x - bounds->left)];
    return S_OK;
}

// The sink is not kept, so a host gets no view change notices through it.
HRESULT BrowserControl::SetAdvise(DWORD, DWORD, IAdviseSink*)
{
    return S_OK;
}

// IViewObject2 and IOleObject each declare a GetExtent; both answer with the same stored size.
HRESULT BrowserControl::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZE* size)
{
    return GetExtent(aspect, size);
}

// --- persistence ------------------------------------------------------------------------

HRESULT BrowserControl::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = CLSID_WebBrowser;
    return S_OK;
}

HRESULT BrowserControl::IsDirty()
{
    // The control has no state to save, so it reports itself clean, and Load and Save leave the
    // stream untouched.
    return S_FALSE;
}

HRESULT BrowserControl::Load(IStream*)
{
    return S_OK;
}

HRESULT BrowserControl::Save(IStream*, BOOL)
{
    return S_OK;
}

HRESULT BrowserControl::InitNew()
{
    return S_OK;
}

// --- events ---------------------------------------------------------------------------

HRESULT BrowserControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    // There is a single outgoing interface, and the control is its own connection point for it, so
    // the reference taken here counts on the control itself.
    if (iid != DIID_DWebBrowserEvents2)
        return CONNECT_E_NOCONNECTION;
    *point = this;
    AddRef();
    return S_OK;
}

HRESULT BrowserControl::GetConnectionInterface(IID* iid)
{
    if (!iid)
        return E_POINTER;
    *iid = DIID_DWebBrowserEvents2;
    return S_OK;
}

HRESULT BrowserControl::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    if (!container)
        return E_POINTER;
    *container = this;
    AddRef();
    return S_OK;
}

HRESULT BrowserControl::Advise(IUnknown* sink, DWORD* cookie)
{
    if (!sink || !cookie)
        return E_POINTER;
    IDispatch* dispatch = nullptr;
    // Fire reaches sinks through Invoke, so a sink needs only IDispatch. The reference gained here
    // is kept in m_sinks until Unadvise or the destructor releases it.
    if (FAILED(sink->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
        return E_NOINTERFACE;
    *cookie = m_nextCookie++;
    m_sinks.emplace_back(*cookie, dispatch);
    return S_OK;
}

HRESULT BrowserControl::Unadvise(DWORD cookie)
{
    auto it = std::find_if(m_sinks.begin(), m_sinks.end(), [cookie](const auto& entry) { return entry.first == cookie; });
    if (it == m_sinks.end())
        return CONNECT_E_NOCONNECTION;
    IDispatch* sink = it->second;
    // The entry is removed before the release, because releasing may run the sink's own code,
    // which could call back into this list.
    m_sinks.erase(it);
    sink->Release();
    return S_OK;
}

HRESULT BrowserControl::SetUrlPolicy(IHostUrlPolicy* policy)
{
    // Takes the new reference before dropping the old one, as SetClientSite does; null removes the
    // policy.
    if (policy)
        policy->AddRef();
    if (m_policy)
        m_policy->Release();
    m_policy = policy;
    return S_OK;
}

void BrowserControl::Fire(const PageEvent& event)
{
    std::vector<VARIANT> args;  // in script order
    // The returned reference is good only until the next push, which may move the vector, so each
    // value is filled in at once.
    const auto push = [&args](VARTYPE type) -> VARIANT& {
        VARIANT value;
        VariantInit(&value);
        value.vt = type;
        args.push_back(value);
        return args.back();
    };
    const auto text = [&push](const std::u16string& value) {
        push(VT_BSTR).bstrVal = SysAllocStringLen(value.data(), UINT(value.size()));
    };
    DISPID id = 0;
    if (event.kind == PageEvent::TitleChange) {
        id = DISPID_TITLECHANGE;
        // For a title change the event's url field carries the title text, and it is the only
        // argument.
        text(event.url);
    } else {
        // Lent without a reference, which is why the clean-up at the end clears strings only;
        // clearing this one would release the control once too often.
        push(VT_DISPATCH).pdispVal = static_cast<IWebBrowser2*>(this);
        text(event.url);
        id = event.kind == PageEvent::NavigateComplete   ? DISPID_NAVIGATECOMPLETE2
           : event.kind == PageEvent::DocumentComplete ? DISPID_DOCUMENTCOMPLETE
                                                        : DISPID_NAVIGATEERROR;
        if (event.kind == PageEvent::NavigateError) {
            text(u"");
            push(VT_I4).lVal = event.status;
            push(VT_BOOL).boolVal = VARIANT_FALSE;
        }
    }
    // COM wants the last argument first. This is a plain copy sharing the strings with args, so
    // only args is cleared afterwards.
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPPARAMS params {reversed.data(), nullptr, UINT(reversed.size()), 0};
    // A sink may unadvise (or release the control) while it is told.
    std::vector<IDispatch*> sinks;
    // Sinks are copied and referenced before the first call, so changes to m_sinks cannot upset
    // the loop. One that is unadvised during the round is still told of this event.
    for (auto& [cookie, sink] : m_sinks) {
        sink->AddRef();
        sinks.push_back(sink);
    }
    for (IDispatch* sink : sinks) {
        (void)sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
        sink->Release();
    }
    for (VARIANT& value : args)
        if (value.vt == VT_BSTR)
            VariantClear(&value);
}

// --- the window -------------------------------------------------------------------------

void BrowserControl::MakeWindow(HWND parent, const RECT& at)
{
    // A second call does nothing. The caller learns of a failure by finding m_window still null,
    // which DoVerb turns into E_FAIL.
    if (m_window || !RegisterWindowClass())
        return;
    m_rect = at;
    const int width = std::max<int>(at.right - at.left, 1), height = std::max<int>(at.bottom - at.top, 1);
    m_window = CreateWindowExW(0, kWindowClass, nullptr, WS_CHILD | WS_VISIBLE, at.left, at.top, width, height, parent,
                               nullptr, nullptr, nullptr);
    if (!m_window)
        return;
    // Messages sent during creation found no control and got the default handling; from here on
    // they reach HandleMessage.
    SetWindowLongPtrW(m_window, 0, reinterpret_cast<LONG_PTR>(this));
    m_view->Resize(width, height);
    m_view->SetWindow(m_window);
}

void BrowserControl::DestroyOwnWindow()
{
    if (!m_window)
        return;
    // The view lets go of the window first, and the slot is cleared before destruction, so
    // messages sent while the window dies, such as a loss of focus, no longer enter the control.
    // Calling this without a window is harmless.
    m_view->SetWindow(nullptr);
    SetWindowLongPtrW(m_window, 0, 0);
    DestroyWindow(m_window);
    m_window = nullptr;
}

void BrowserControl::ShowFrame()
{
    const PageFrame& frame = m_view->LastFrame();
    // Before the first page is rendered there is nothing to show, and the window is left as it is.
    if (!m_window || frame.pixels.empty())
        return;
    (void)PresentWindow(m_window, RECT {0, 0, frame.width, frame.height}, frame.pixels.data(), frame.width * 4,
                        frame.width, frame.height, false);
}

void BrowserControl::FireNotes()
{
    PageFrame frame;
    // New pixels go to the window before the events are fired, so a sink told that a page is
    // complete finds it already on screen.
    if (m_view->CopyFrame(frame))
        ShowFrame();
    for (const PageEvent& event : m_view->TakeEvents())
        Fire(event);
}

void BrowserControl::StartPost()
{
    // Nothing read yet and no cookies for this address are different: the first ends here, while
    // an empty header still sends the post.
    std::optional<std::string> cookies = m_view->TakeCookieHeader();
    if (!m_pendingPost || !cookies || !m_window)
        return;
    m_pendingPost->cookie = std::move(*cookies);
    // The request is given the window because its answer comes back as kPostAnsweredMessage. The
    // pending order is moved from here and cleared next, so a repeated cookie message cannot send
    // the form twice.
    m_post = std::make_unique<PostRequest>(std::move(*m_pendingPost), m_window);
    m_pendingPost.reset();
}

void BrowserControl::PostAnswered()
{
    // Stop, Close or a newer load may have dropped the post while this message was queued.
    if (!m_post)
        return;
    PostAnswer answer = m_post->Take();
    // Cleared before any event fires, because a sink may start another post, and clearing
    // afterwards would throw that one away.
    m_post.reset();
    const std::u16string url = Utf16Of(answer.url);
    if (!answer.ok) {
        Fire(PageEvent {PageEvent::NavigateError, url, int32_t(0x800C0005u)});
        return;
    }
    // A redirect without a location falls through and its own body is shown.
    if (answer.status >= 300 && answer.status < 400 && !answer.location.empty()) {
        // The answer sends the form on: fetched (with GET) only where the
        // rule lets the control go.
        if (AllowsUrl(answer.location))
            m_view->Load(answer.location, {});
        else
            Fire(PageEvent {PageEvent::NavigateError, Utf16Of(answer.location), int32_t(0x80070005u)});
        return;
    }
    // The error is reported, but the body is still loaded below, so a 404 shows the page the
    // server sent with it.
    if (answer.status >= 400)
        Fire(PageEvent {PageEvent::NavigateError, url, int32_t(answer.status)});
    std::string mime = answer.contentType, charset;
    // For "text/html; charset=utf-8" the semicolon is at 9 and "charset=" at 11, so the charset is
    // taken from 19 to the next semicolon or the end, and the type is cut to "text/html". Without
    // a charset an empty one is passed on.
    if (const size_t semicolon = mime.find(';'); semicolon != std::string::npos) {
        const size_t at = mime.find("charset=", semicolon);
        if (at != std::string::npos)
            charset = mime.substr(at + 8, mime.find(';', at) - (at + 8));
        mime.resize(semicolon);
    }
    m_view->LoadAnswer(std::move(answer.body), mime, charset, answer.url);
}

namespace {

// A string of the window's IME as UTF-8 (empty when there is none).
std::string CompositionText(HIMC context, DWORD index)
{
    // Called with no buffer, the function returns the size in bytes, not characters: 6 bytes make
    // 3 units. Zero is an empty string and a negative value an error, and both give empty text.
    const LONG bytes = ImmGetCompositionStringW(context, index, nullptr, 0);
    if (bytes <= 0)
        return {};
    std::u16string units(size_t(bytes) / sizeof(char16_t), u'\0');
    (void)ImmGetCompositionStringW(context, index, units.data(), DWORD(units.size() * sizeof(char16_t)));
    return Utf8Of(units);
}

}  // namespace

void BrowserControl::ShowComposition(HWND window, LPARAM parts)
{
    HIMC context = ImmGetContext(window);
    if (!context)
        return;
    // One message can carry both a finished text and the start of the next composition. The
    // finished part is committed first so that it lands before the new one.
    if (parts & GCS_RESULTSTR)
        m_view->CommitText(CompositionText(context, GCS_RESULTSTR));
    if (parts & GCS_COMPSTR) {
        const std::string text = CompositionText(context, GCS_COMPSTR);
        const LONG cursor = ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0);
        m_view->Compose(text, cursor > 0 ? unsigned(cursor) : unsigned(g_utf8_strlen(text.c_str(), -1)));
    }
    // Every context obtained from ImmGetContext has to be given back.
    ImmReleaseContext(window, context);
}

LRESULT BrowserControl::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kPageNoteMessage: {
        // Sinks run inside this call and may release the last outside reference. The extra one
        // keeps the control alive until the work is done; Release may then delete it, so nothing
        // after it touches a member.
        AddRef();
        FireNotes();
        Release();
        return 0;
    }
    case kCookiesReadMessage:
        // Needs no extra reference, since StartPost fires no events.
        StartPost();
        return 0;
    case kPostAnsweredMessage: {
        AddRef();
        PostAnswered();
        Release();
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint {};
        // The Begin and End pair marks the window as painted; without it WM_PAINT would keep
        // coming. The whole frame is drawn, not just the damaged part.
        BeginPaint(window, &paint);
        ShowFrame();
        EndPaint(window, &paint);
        return 0;
    }
    case WM_IME_STARTCOMPOSITION:
        return 0;  // the page shows the composition itself
    case WM_IME_COMPOSITION:
        ShowComposition(window, lParam);
        return 0;  // the result is committed here, not typed again
    case WM_IME_ENDCOMPOSITION:
        // Clears whatever composition is still shown, which also covers one the user cancelled.
        m_view->Compose("", 0);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        // Windows does not move the focus to a clicked child window by itself, and without the
        // focus no keys would arrive for the page.
        SetFocus(window);
        m_view->ForwardInput(message, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // Handled here completely: because the default procedure is not called, a wheel turn, for
        // example, is not passed on to the parent window.
        m_view->ForwardInput(message, wParam, lParam);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace plat::web
