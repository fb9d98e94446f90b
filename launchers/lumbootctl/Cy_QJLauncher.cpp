// The launcher control's COM surface: its interfaces and counts, the
// properties and methods of ILumetraLauncher, the page access through the
// client site, persistence from the object tag's parameters, scripting
// safety and the download callbacks.
#include "Cy_QJLauncher.h"

#include "Cy_QJLauncherEvents_p.h"
#include "Cy_QJLauncherModule_p.h"
#include "Cy_QJLauncherText_p.h"
#include "Cy_UrlDownLoadAX.h"

#include <algorithm>
#include <new>
#include <strings.h>

using cy_ax::CopyOut;
using cy_ax::ToUtf8;
using cy_ax::Trim;

Cy_QJLauncher* Cy_QJLauncher::Create()
{
    return new (std::nothrow) Cy_QJLauncher();
}

Cy_QJLauncher::Cy_QJLauncher()
{
    m_events = new Cy_QJLauncherEventPoint(*static_cast<IConnectionPointContainer*>(this));
    cy_ax::ModuleLock();
}

Cy_QJLauncher::~Cy_QJLauncher()
{
    delete m_events;
    if (m_binding)
        m_binding->Release();
    if (m_clientSite)
        m_clientSite->Release();
    if (m_site)
        m_site->Release();
    cy_ax::ModuleUnlock();
}

// --- IUnknown ------------------------------------------------------------------

HRESULT Cy_QJLauncher::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ILumetraLauncher)
        *object = static_cast<ILumetraLauncher*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IPersist || iid == IID_IPersistPropertyBag)
        *object = static_cast<IPersistPropertyBag*>(this);
    else if (iid == IID_IObjectWithSite)
        *object = static_cast<IObjectWithSite*>(this);
    else if (iid == IID_IObjectSafety)
        *object = static_cast<IObjectSafety*>(this);
    else if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
        *object = static_cast<IProvideClassInfo2*>(this);
    else if (iid == IID_IBindStatusCallback)
        *object = static_cast<IBindStatusCallback*>(this);
    else if (iid == IID_IHttpNegotiate)
        *object = static_cast<IHttpNegotiate*>(this);
    else if (iid == IID_IAuthenticate)
        *object = static_cast<IAuthenticate*>(this);
    else if (iid == IID_IHttpSecurity || iid == IID_IWindowForBindingUI)
        *object = static_cast<IHttpSecurity*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Cy_QJLauncher::AddRef()
{
    return m_count.Add();
}

ULONG Cy_QJLauncher::Release()
{
    bool last = false;
    const ULONG count = m_count.Drop(last);
    if (last)
        delete this;
    return count;
}

// --- ILumetraLauncher: properties ----------------------------------------------

namespace {

HRESULT PutBool(VARIANT_BOOL value, int32_t& flag)
{
    if (value == VARIANT_TRUE)
        flag = 1;
    else if (value == VARIANT_FALSE)
        flag = 0;
    return S_OK;
}

HRESULT GetBool(int32_t flag, VARIANT_BOOL* value)
{
    if (!value)
        return E_POINTER;
    *value = flag == 1 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT GetLong(int32_t number, LONG* value)
{
    if (!value)
        return E_POINTER;
    *value = number;
    return S_OK;
}

}  // namespace

HRESULT Cy_QJLauncher::get_key(BSTR* value) { return CopyOut(m_key, value); }
HRESULT Cy_QJLauncher::put_key(BSTR value) { m_key = Trim(ToUtf8(value)); return S_OK; }
HRESULT Cy_QJLauncher::get_bjson(BSTR* value) { return CopyOut(m_bootstrap, value); }
HRESULT Cy_QJLauncher::put_bjson(BSTR value) { m_bootstrap = Trim(ToUtf8(value)); return S_OK; }

HRESULT Cy_QJLauncher::get_componentpath(BSTR* value)
{
    if (m_componentPath.empty())
        return CopyOut(ResolveAlias("%COMPONENT%", std::string(), 0), value);
    return CopyOut(m_componentPath, value);
}

HRESULT Cy_QJLauncher::put_componentpath(BSTR value) { m_componentPath = ToUtf8(value); return S_OK; }
HRESULT Cy_QJLauncher::get_commthreadcount(LONG* value) { return GetLong(m_commThreadCount, value); }
HRESULT Cy_QJLauncher::put_commthreadcount(LONG value) { m_commThreadCount = value; return S_OK; }
HRESULT Cy_QJLauncher::get_errorfile(BSTR* value) { return CopyOut(m_errorFile, value); }
HRESULT Cy_QJLauncher::put_errorfile(BSTR value) { m_errorFile = ToUtf8(value); return S_OK; }
HRESULT Cy_QJLauncher::get_onlyone(VARIANT_BOOL* value) { return GetBool(m_onlyOne, value); }
HRESULT Cy_QJLauncher::put_onlyone(VARIANT_BOOL value) { return PutBool(value, m_onlyOne); }
HRESULT Cy_QJLauncher::get_globalvalue(BSTR* value) { return CopyOut(m_globalValue, value); }
HRESULT Cy_QJLauncher::put_globalvalue(BSTR value) { m_globalValue = ToUtf8(value); return S_OK; }
HRESULT Cy_QJLauncher::get_splashimage(BSTR* value) { return CopyOut(m_splashImage, value); }
HRESULT Cy_QJLauncher::put_splashimage(BSTR value) { m_splashImage = ToUtf8(value); return S_OK; }
HRESULT Cy_QJLauncher::get_commthreadwaittime(LONG* value) { return GetLong(m_commThreadWaitTime, value); }
HRESULT Cy_QJLauncher::put_commthreadwaittime(LONG value) { m_commThreadWaitTime = value; return S_OK; }
HRESULT Cy_QJLauncher::get_version(BSTR* value) { return CopyOut(m_version, value); }
HRESULT Cy_QJLauncher::put_version(BSTR value) { m_version = ToUtf8(value); return S_OK; }
HRESULT Cy_QJLauncher::get_showiniterror(VARIANT_BOOL* value) { return GetBool(m_showInitError, value); }
HRESULT Cy_QJLauncher::put_showiniterror(VARIANT_BOOL value) { return PutBool(value, m_showInitError); }
HRESULT Cy_QJLauncher::get_usewininet(VARIANT_BOOL* value) { return GetBool(m_useWininet, value); }

HRESULT Cy_QJLauncher::put_usewininet(VARIANT_BOOL value)
{
    m_useWininet = value == VARIANT_TRUE ? 1 : 0;
    return S_OK;
}

HRESULT Cy_QJLauncher::get_enginesetupkey(BSTR* value) { return CopyOut(m_engineSetupKey, value); }
HRESULT Cy_QJLauncher::put_enginesetupkey(BSTR value) { m_engineSetupKey = ToUtf8(value); return S_OK; }
HRESULT Cy_QJLauncher::get_splashmessage(BSTR* value) { return CopyOut(m_splashMessage, value); }
HRESULT Cy_QJLauncher::put_splashmessage(BSTR value) { m_splashMessage = ToUtf8(value); return S_OK; }

// --- ILumetraLauncher: methods -------------------------------------------------

HRESULT Cy_QJLauncher::makeshortcut(BSTR name, BSTR iconPath, BSTR position, VARIANT_BOOL allUsers)
{
    (void)GetPageUrl();
    (void)MakeShortcut(ToUtf8(name), ToUtf8(iconPath), ToUtf8(position), allUsers == VARIANT_TRUE);
    return S_OK;
}

HRESULT Cy_QJLauncher::launch()
{
    (void)GetPageUrl();
    Launch();
    return S_OK;
}

HRESULT Cy_QJLauncher::download()
{
    Download();
    return S_OK;
}

HRESULT Cy_QJLauncher::addwebinfo()
{
    IHTMLDocument2* document = PageDocument();
    if (!document)
        return S_OK;
    BSTR cookie = nullptr;
    if (SUCCEEDED(document->get_cookie(&cookie)))
        m_cookie = ToUtf8(cookie);
    SysFreeString(cookie);
    document->Release();
    return S_OK;
}

HRESULT Cy_QJLauncher::isexistshortcut(BSTR name, BSTR position, VARIANT_BOOL allUsers, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    (void)GetPageUrl();
    const bool exists = IsExistShortcut(ToUtf8(name), ToUtf8(position), allUsers == VARIANT_TRUE) == 0;
    *result = exists ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT Cy_QJLauncher::getengineversion(BSTR key, BSTR* version)
{
    return CopyOut(GetDisplayVersion(ToUtf8(key)), version);
}

HRESULT Cy_QJLauncher::deleteshortcut(BSTR name, BSTR position, VARIANT_BOOL allUsers, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;
    const bool deleted = DeleteShortcut(ToUtf8(name), ToUtf8(position), allUsers != VARIANT_FALSE) == 0;
    *result = deleted ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// --- the launcher's kind -------------------------------------------------------

std::unique_ptr<Cy_UrlDownLoadBase> Cy_QJLauncher::CreateDownloader()
{
    return std::make_unique<Cy_UrlDownLoadAX>(*this);
}

IHTMLDocument2* Cy_QJLauncher::PageDocument() const
{
    if (!m_clientSite)
        return nullptr;
    IOleContainer* container = nullptr;
    if (FAILED(m_clientSite->GetContainer(&container)) || !container)
        return nullptr;
    void* document = nullptr;
    if (FAILED(container->QueryInterface(IID_IHTMLDocument2, &document)))
        document = nullptr;
    container->Release();
    return static_cast<IHTMLDocument2*>(document);
}

std::string Cy_QJLauncher::GetPageUrl()
{
    if (!m_pageUrl.empty())
        return m_pageUrl;
    IHTMLDocument2* document = PageDocument();
    if (!document)
        return m_pageUrl;
    BSTR url = nullptr;
    if (SUCCEEDED(document->get_URL(&url)))
        m_pageUrl = ToUtf8(url);
    SysFreeString(url);
    document->Release();
    return m_pageUrl;
}

void Cy_QJLauncher::ReportError(int32_t code, const std::string* message)
{
    const std::string text = ErrorToReport(code, message);
    FireError(code, text);
}

void Cy_QJLauncher::FireError(int32_t code, const std::string& message)
{
    // A sink may release the control while it hears the event.
    AddRef();
    m_events->FireError(code, cy_ax::ToUtf16(message));
    Release();
}

// --- IConnectionPointContainer -------------------------------------------------

HRESULT Cy_QJLauncher::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    if (iid != DIID__ILumetraLauncherEvents)
        return CONNECT_E_NOCONNECTION;
    *point = m_events;
    m_events->AddRef();
    return S_OK;
}

// --- IOleObject ----------------------------------------------------------------

HRESULT Cy_QJLauncher::SetClientSite(IOleClientSite* site)
{
    if (site)
        site->AddRef();
    if (m_clientSite)
        m_clientSite->Release();
    m_clientSite = site;
    return S_OK;
}

HRESULT Cy_QJLauncher::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = m_clientSite;
    if (m_clientSite)
        m_clientSite->AddRef();
    return S_OK;
}

HRESULT Cy_QJLauncher::Close(DWORD /*saveOption*/)
{
    // The control lets go of everything that may refer back to its host.
    m_events->UnadviseAll();
    if (m_binding) {
        m_binding->Release();
        m_binding = nullptr;
    }
    return SetClientSite(nullptr);
}

HRESULT Cy_QJLauncher::DoVerb(LONG /*verb*/, MSG* /*message*/, IOleClientSite* /*activeSite*/, LONG /*index*/,
                              HWND /*parent*/, LPCRECT /*position*/)
{
    // Invisible at run time: there is nothing to show.
    return S_OK;
}

HRESULT Cy_QJLauncher::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (verbs)
        *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT Cy_QJLauncher::SetExtent(DWORD aspect, SIZE* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return E_FAIL;
    m_extent = *size;
    return S_OK;
}

HRESULT Cy_QJLauncher::GetExtent(DWORD aspect, SIZE* size)
{
    if (!size)
        return E_POINTER;
    if (aspect != DVASPECT_CONTENT)
        return E_FAIL;
    *size = m_extent;
    return S_OK;
}

HRESULT Cy_QJLauncher::GetMiscStatus(DWORD /*aspect*/, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = kLauncherMiscStatus;
    return S_OK;
}

// --- IObjectWithSite -----------------------------------------------------------

HRESULT Cy_QJLauncher::SetSite(IUnknown* site)
{
    if (site)
        site->AddRef();
    if (m_site)
        m_site->Release();
    m_site = site;
    return S_OK;
}

HRESULT Cy_QJLauncher::GetSite(REFIID iid, void** site)
{
    if (!site)
        return E_POINTER;
    *site = nullptr;
    return m_site ? m_site->QueryInterface(iid, site) : E_FAIL;
}

// --- IObjectSafety -------------------------------------------------------------

HRESULT Cy_QJLauncher::GetInterfaceSafetyOptions(REFIID /*iid*/, DWORD* supported, DWORD* enabled)
{
    if (!supported || !enabled)
        return E_POINTER;
    *supported = INTERFACESAFE_FOR_UNTRUSTED_CALLER;
    *enabled = m_safety;
    return S_OK;
}

HRESULT Cy_QJLauncher::SetInterfaceSafetyOptions(REFIID /*iid*/, DWORD mask, DWORD enabled)
{
    // Only the caller's safety is offered; asking for more is refused.
    if (mask & ~INTERFACESAFE_FOR_UNTRUSTED_CALLER)
        return E_FAIL;
    m_safety = (m_safety & ~mask) | (enabled & mask);
    return S_OK;
}

// --- IProvideClassInfo2 -------------------------------------------------------

HRESULT Cy_QJLauncher::GetClassInfo(ITypeInfo** info)
{
    return cy_ax::LauncherTypeInfo(CLSID_LumetraLauncher, info);
}

HRESULT Cy_QJLauncher::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *guid = GUID {};
        return E_INVALIDARG;
    }
    *guid = DIID__ILumetraLauncherEvents;
    return S_OK;
}

// --- the download callbacks ----------------------------------------------------

HRESULT Cy_QJLauncher::OnStartBinding(DWORD /*reserved*/, IBinding* binding)
{
    if (binding)
        binding->AddRef();
    if (m_binding)
        m_binding->Release();
    m_binding = binding;
    return S_OK;
}

HRESULT Cy_QJLauncher::OnStopBinding(HRESULT /*result*/, LPCWSTR /*error*/)
{
    if (m_binding) {
        m_binding->Release();
        m_binding = nullptr;
    }
    return S_OK;
}

HRESULT Cy_QJLauncher::GetPriority(LONG* /*priority*/) { return S_OK; }
HRESULT Cy_QJLauncher::OnLowResource(DWORD /*reserved*/) { return S_OK; }
HRESULT Cy_QJLauncher::OnProgress(ULONG, ULONG, ULONG, LPCWSTR) { return S_OK; }
HRESULT Cy_QJLauncher::GetBindInfo(DWORD* /*bindFlags*/, BINDINFO* /*bindInfo*/) { return S_OK; }
HRESULT Cy_QJLauncher::OnDataAvailable(DWORD, DWORD, FORMATETC*, STGMEDIUM*) { return S_OK; }
HRESULT Cy_QJLauncher::OnObjectAvailable(REFIID, IUnknown*) { return S_OK; }

HRESULT Cy_QJLauncher::BeginningTransaction(LPCWSTR /*url*/, LPCWSTR /*headers*/, DWORD /*reserved*/,
                                            LPWSTR* additional)
{
    if (!additional)
        return E_POINTER;
    *additional = nullptr;
    if (m_pageUrl.empty())
        return S_OK;
    std::string referer = m_pageUrl;
    if (referer.size() >= 7 && strncasecmp(referer.c_str(), "file://", 7) == 0)
        referer.erase(0, 7);
    const std::u16string line = cy_ax::ToUtf16("Referer: " + referer + "\r\n");
    auto* memory = static_cast<char16_t*>(CoTaskMemAlloc((line.size() + 1) * sizeof(char16_t)));
    if (!memory)
        return E_OUTOFMEMORY;
    std::copy(line.begin(), line.end(), memory);
    memory[line.size()] = u'\0';
    *additional = memory;
    return S_OK;
}

HRESULT Cy_QJLauncher::OnResponse(DWORD /*code*/, LPCWSTR, LPCWSTR, LPWSTR* additional)
{
    if (additional)
        *additional = nullptr;
    return S_OK;
}

HRESULT Cy_QJLauncher::Authenticate(HWND* window, LPWSTR* user, LPWSTR* password)
{
    // Answered by no one: no credentials ever leave for a server.
    if (window)
        *window = nullptr;
    if (user)
        *user = nullptr;
    if (password)
        *password = nullptr;
    return S_OK;
}

HRESULT Cy_QJLauncher::GetWindow(REFGUID /*reason*/, HWND* window)
{
    if (window)
        *window = nullptr;
    return S_OK;
}

HRESULT Cy_QJLauncher::OnSecurityProblem(DWORD /*problem*/)
{
    return S_FALSE;
}
