// The web browser's own accessors and script methods over the control's
// IWebBrowser2 (and IWebBrowser for "cangoback").
//
// Each first asks for the interface (QueryBrowser): -1 while the control
// does not exist, 0x8500012b when the control will not give it, 0 with
// nothing done when the canvas gives none. A call the control fails stops
// the operation and its code is the result, unless the tables give an
// answer of their own for that failure (0x8500012b for a failed GoBack);
// no failure is thrown past the component.
#include "lumolewidgets/Web/Cy_WebBrowser.h"

#include "lumolewidgets/Web/Cy_WebCookieSync.h"
#include "lumolewidgets/Web/Cy_WebKeywords.h"

#include "lumwidgets/ActiveX/Cy_AxCanvas.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"
#include "platform/com/WebBrowser.h"
#include "platform/inet/Inet.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kNoControl = -1;
constexpr int32_t kNoInterface = int32_t(0x8500012bu);
constexpr int32_t kArgCount = int32_t(0x8500012bu);

// Releases the interface when the accessor returns.
struct BrowserRef {
    IWebBrowser2* browser = nullptr;
    ~BrowserRef()
    {
        if (browser)
            browser->Release();
    }
    IWebBrowser2* operator->() const { return browser; }
    explicit operator bool() const { return browser != nullptr; }
};

// A VARIANT this file fills, cleared when it goes.
struct OwnedVariant {
    OwnedVariant() { VariantInit(&value); }
    ~OwnedVariant() { VariantClear(&value); }
    VARIANT value;
};

std::u16string Utf16Of(const Cy_XString& text)
{
    const Cy_WString wide(text.GetString(), text.GetLength());
    return std::u16string(wide.GetString() ? wide.GetString() : u"", size_t(wide.GetLength()));
}

// The URL in canonical form, in a buffer as large as the canonicaliser
// says it needs (a long URL is never cut); false when it cannot be made.
bool Canonicalise(const std::u16string& url, std::u16string& canonical)
{
    std::vector<char16_t> buffer(url.size() + 1);
    uint32_t length = uint32_t(buffer.size());
    if (!InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE)) {
        // One more try at the size it asked for, and a unit to spare.
        buffer.assign(size_t(length) + 1, u'\0');
        length = uint32_t(buffer.size());
        if (!InternetCanonicalizeUrlW(url.c_str(), buffer.data(), &length, ICU_BROWSER_MODE))
            return false;
    }
    canonical.assign(buffer.data(), std::min<size_t>(length, buffer.size()));
    canonical.resize(std::char_traits<char16_t>::length(canonical.c_str()));
    return true;
}

BSTR NewBstr(const std::u16string& text)
{
    return SysAllocStringLen(text.data(), UINT(text.size()));
}

}  // namespace

int32_t Cy_WebBrowser::QueryBrowser(IWebBrowser2*& browser) const
{
    browser = nullptr;
    if (!m_bCreated)
        return kNoControl;
    Cy_AxCanvas* canvas = AxCanvas();
    if (!canvas)
        return 0;
    if (FAILED(canvas->QueryObject(IID_IWebBrowser2, reinterpret_cast<void**>(&browser)))) {
        browser = nullptr;
        return kNoInterface;
    }
    return 0;
}

bool Cy_WebBrowser::CanReach(const IID& iid) const
{
    Cy_AxCanvas* canvas = AxCanvas();
    if (!canvas)
        return false;
    IUnknown* face = nullptr;
    if (FAILED(canvas->QueryObject(iid, reinterpret_cast<void**>(&face))))
        return true;
    if (!face)
        return false;
    face->Release();
    return true;
}

void Cy_WebBrowser::SyncCookies(const Cy_XString& url)
{
    if (m_nCookieSyncType == 1)
        (void)CyWebSyncCookies(*this, url);
}

// --- url ----------------------------------------------------------------------------------

int32_t Cy_WebBrowser::get_url(Cy_Variant& out) const
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    out.Set(m_strUrl);
    return 0;
}

int32_t Cy_WebBrowser::set_url(const Cy_Variant& value)
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    m_strUrl = value.Deref().ToString();
    std::u16string canonical;
    if (!Canonicalise(Utf16Of(m_strUrl), canonical) || canonical.empty())
        return 0;
    SyncCookies(Cy_XString(canonical.c_str(), int(canonical.size())));
    BSTR url = NewBstr(canonical);
    OwnedVariant missing[4];
    const HRESULT hr =
        browser->Navigate(url, &missing[0].value, &missing[1].value, &missing[2].value, &missing[3].value);
    SysFreeString(url);
    return FAILED(hr) ? hr : 0;
}

// --- document -------------------------------------------------------------------------

int32_t Cy_WebBrowser::get_document(Cy_Variant& out) const
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser))
        return code;
    if (!browser)
        return kNoControl;
    IDispatch* document = nullptr;
    const HRESULT hr = browser->get_Document(&document);
    if (FAILED(hr))
        return hr;
    if (document) {
        Cy_ObjectPtrT<Cy_AxDispatchWrap> wrap(new Cy_AxDispatchWrap(nullptr, document, nullptr));
        if (wrap)
            out.SetObjectValue(wrap.Get(), 0);
        document->Release();
    }
    return 0;
}

// --- cookie sync type and accessibility --------------------------------------------------

int32_t Cy_WebBrowser::get_cookiesynctype(Cy_Variant& out) const
{
    const char* name = g_Enum_CookieSyncType.ConvToName(m_nCookieSyncType);
    out.Set(Cy_XString(name ? name : ""));
    return 0;
}

int32_t Cy_WebBrowser::set_cookiesynctype(const Cy_Variant& value)
{
    const Cy_XString keyword = value.Deref().ToString();
    m_nCookieSyncType = g_Enum_CookieSyncType.ConvToValue(keyword.GetString() ? keyword.GetString() : "", 0);
    return 0;
}

int32_t Cy_WebBrowser::get_accessibilityrow(Cy_Variant& out) const
{
    return const_cast<Cy_WebBrowser*>(this)->Cy_VisualObject::get_accessibility(out);
}

int32_t Cy_WebBrowser::set_accessibilityrow(const Cy_Variant& value)
{
    return Cy_VisualObject::set_accessibility(value);
}

// --- navigation methods -------------------------------------------------------------------

int32_t Cy_WebBrowser::method_cangoback(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!m_bCreated)
        return 0;
    result.SetBoolean(CanReach(IID_IWebBrowser) ? 1 : 0);
    return 0;
}

int32_t Cy_WebBrowser::method_cangoforward(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!m_bCreated)
        return 0;
    result.SetBoolean(CanReach(IID_IWebBrowser2) ? 1 : 0);
    return 0;
}

int32_t Cy_WebBrowser::method_goback(const Cy_Variant*, int, Cy_Variant&)
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    if (CanReach(IID_IWebBrowser) && FAILED(browser->GoBack()))
        return kNoInterface;
    return 0;
}

int32_t Cy_WebBrowser::method_goforward(const Cy_Variant*, int, Cy_Variant&)
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    if (CanReach(IID_IWebBrowser2) && FAILED(browser->GoForward()))
        return kNoInterface;
    return 0;
}

int32_t Cy_WebBrowser::method_reload(const Cy_Variant*, int, Cy_Variant&)
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    const HRESULT hr = browser->Refresh();
    return FAILED(hr) ? hr : 0;
}

int32_t Cy_WebBrowser::method_stoploading(const Cy_Variant*, int, Cy_Variant&)
{
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    const HRESULT hr = browser->Stop();
    return FAILED(hr) ? hr : 0;
}

// go(url, postdata, header): the post data as a safe array of the text's
// bytes tagged VT_ARRAY | VT_UI1 (the array flag alone tells the control
// nothing of its elements), the headers as text.
int32_t Cy_WebBrowser::method_go(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!m_bCreated) {
        result.SetObjectValue(nullptr, 0);
        return kNoControl;
    }
    if (argc != 3 || !args)
        return kArgCount;
    BrowserRef browser;
    if (const int32_t code = QueryBrowser(browser.browser); code || !browser)
        return code;
    const Cy_XString url = args[0].Deref().ToString();
    SyncCookies(url);
    const Cy_XString post = args[1].Deref().ToString();
    OwnedVariant target, flags, frame, postData, headers;
    target.value.vt = VT_BSTR;
    target.value.bstrVal = NewBstr(Utf16Of(url));
    SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, ULONG(post.GetLength()));
    if (!bytes)
        return int32_t(E_OUTOFMEMORY);
    void* data = nullptr;
    if (post.GetLength() > 0 && SUCCEEDED(SafeArrayAccessData(bytes, &data))) {
        std::memcpy(data, post.GetString(), size_t(post.GetLength()));
        (void)SafeArrayUnaccessData(bytes);
    }
    postData.value.vt = VT_ARRAY | VT_UI1;
    postData.value.parray = bytes;
    headers.value.vt = VT_BSTR;
    headers.value.bstrVal = NewBstr(Utf16Of(args[2].Deref().ToString()));
    const HRESULT hr = browser->Navigate2(&target.value, &flags.value, &frame.value, &postData.value, &headers.value);
    if (FAILED(hr))
        return hr;
    result.SetObjectValue(nullptr, 0);
    return 0;
}

// --- the browser's own handlers of common rows ------------------------------------------

int32_t Cy_WebBrowser::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    previousStatusFlags = statusFlags;
    statusFlags |= CY_COMPONENT_LOADED;
    (void)ApplyCSSObject(nullptr);
    if (!m_bCreated)
        (void)OnCreated();
    // Hidden and shown again, so that the control is shown afresh.
    Cy_Variant hidden, shown;
    hidden.SetBoolean(0);
    shown.SetBoolean(1);
    (void)set_visible(hidden);
    (void)set_visible(shown);
    return 0;
}

int32_t Cy_WebBrowser::method_nothing(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}
