// Cy_QJLauncher: the launcher as an ActiveX control of a page. The page
// sets the launch settings as properties (or as the object tag's
// parameters, read through the property bag), calls launch, download,
// makeshortcut and the other methods from script, and hears failures as
// the event error(code, message) of _ILumetraLauncherEvents; every method
// answers S_OK.
//
// The control reads the page's URL and cookie from the document its
// client site's container offers (IHTMLDocument2), and answers the URL
// moniker's callbacks for its own downloads (Cy_UrlDownLoadAX): the
// negotiation adds the page as the "Referer", authentication is answered
// by no one, and every security problem stops the transfer.
//
// One apartment: every call comes on the page's thread and runs to its end
// there, downloads and waits included.
#pragma once

#include "Cy_QJLauncherIds.h"
#include "lumlauncherbase/Cy_QJLauncherBase.h"
#include "platform/com/ComRefCount.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/HtmlDocument.h"
#include "platform/com/OleSite.h"

#include <cstdint>
#include <memory>
#include <string>

// The control's dual interface, in the order of its table after the
// dispatch entries: each property's get, then its put, then the methods.
class ILumetraLauncher : public IDispatch {
public:
    virtual HRESULT get_key(BSTR* value) = 0;
    virtual HRESULT put_key(BSTR value) = 0;
    virtual HRESULT get_bjson(BSTR* value) = 0;
    virtual HRESULT put_bjson(BSTR value) = 0;
    virtual HRESULT get_componentpath(BSTR* value) = 0;
    virtual HRESULT put_componentpath(BSTR value) = 0;
    virtual HRESULT get_commthreadcount(LONG* value) = 0;
    virtual HRESULT put_commthreadcount(LONG value) = 0;
    virtual HRESULT get_errorfile(BSTR* value) = 0;
    virtual HRESULT put_errorfile(BSTR value) = 0;
    virtual HRESULT get_onlyone(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_onlyone(VARIANT_BOOL value) = 0;
    virtual HRESULT get_globalvalue(BSTR* value) = 0;
    virtual HRESULT put_globalvalue(BSTR value) = 0;
    virtual HRESULT get_splashimage(BSTR* value) = 0;
    virtual HRESULT put_splashimage(BSTR value) = 0;
    virtual HRESULT get_commthreadwaittime(LONG* value) = 0;
    virtual HRESULT put_commthreadwaittime(LONG value) = 0;
    virtual HRESULT get_version(BSTR* value) = 0;
    virtual HRESULT put_version(BSTR value) = 0;
    virtual HRESULT get_showiniterror(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_showiniterror(VARIANT_BOOL value) = 0;
    virtual HRESULT get_usewininet(VARIANT_BOOL* value) = 0;
    virtual HRESULT put_usewininet(VARIANT_BOOL value) = 0;
    virtual HRESULT get_enginesetupkey(BSTR* value) = 0;
    virtual HRESULT put_enginesetupkey(BSTR value) = 0;
    virtual HRESULT get_splashmessage(BSTR* value) = 0;
    virtual HRESULT put_splashmessage(BSTR value) = 0;
    virtual HRESULT makeshortcut(BSTR name, BSTR iconPath, BSTR position, VARIANT_BOOL allUsers) = 0;
    virtual HRESULT launch() = 0;
    virtual HRESULT download() = 0;
    virtual HRESULT addwebinfo() = 0;
    virtual HRESULT isexistshortcut(BSTR name, BSTR position, VARIANT_BOOL allUsers, VARIANT_BOOL* result) = 0;
    virtual HRESULT getengineversion(BSTR key, BSTR* version) = 0;
    virtual HRESULT deleteshortcut(BSTR name, BSTR position, VARIANT_BOOL allUsers, VARIANT_BOOL* result) = 0;

protected:
    ~ILumetraLauncher() = default;
};

class Cy_QJLauncherEventPoint;

class Cy_QJLauncher final : public Cy_QJLauncherBase,
                            public ILumetraLauncher,
                            public IConnectionPointContainer,
                            public IOleObject,
                            public IPersistPropertyBag,
                            public IObjectWithSite,
                            public IObjectSafety,
                            public IProvideClassInfo2,
                            public IBindStatusCallback,
                            public IHttpNegotiate,
                            public IAuthenticate,
                            public IHttpSecurity {
public:
    // A new control with one reference; the module counts it while it
    // lives.
    static Cy_QJLauncher* Create();

    // --- IUnknown ------------------------------------------------------------
    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // --- IDispatch -----------------------------------------------------------
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // --- ILumetraLauncher ----------------------------------------------------
    HRESULT get_key(BSTR* value) override;
    HRESULT put_key(BSTR value) override;
    HRESULT get_bjson(BSTR* value) override;
    HRESULT put_bjson(BSTR value) override;
    HRESULT get_componentpath(BSTR* value) override;
    HRESULT put_componentpath(BSTR value) override;
    HRESULT get_commthreadcount(LONG* value) override;
    HRESULT put_commthreadcount(LONG value) override;
    HRESULT get_errorfile(BSTR* value) override;
    HRESULT put_errorfile(BSTR value) override;
    HRESULT get_onlyone(VARIANT_BOOL* value) override;
    HRESULT put_onlyone(VARIANT_BOOL value) override;
    HRESULT get_globalvalue(BSTR* value) override;
    HRESULT put_globalvalue(BSTR value) override;
    HRESULT get_splashimage(BSTR* value) override;
    HRESULT put_splashimage(BSTR value) override;
    HRESULT get_commthreadwaittime(LONG* value) override;
    HRESULT put_commthreadwaittime(LONG value) override;
    HRESULT get_version(BSTR* value) override;
    HRESULT put_version(BSTR value) override;
    HRESULT get_showiniterror(VARIANT_BOOL* value) override;
    HRESULT put_showiniterror(VARIANT_BOOL value) override;
    HRESULT get_usewininet(VARIANT_BOOL* value) override;
    HRESULT put_usewininet(VARIANT_BOOL value) override;
    HRESULT get_enginesetupkey(BSTR* value) override;
    HRESULT put_enginesetupkey(BSTR value) override;
    HRESULT get_splashmessage(BSTR* value) override;
    HRESULT put_splashmessage(BSTR value) override;
    HRESULT makeshortcut(BSTR name, BSTR iconPath, BSTR position, VARIANT_BOOL allUsers) override;
    HRESULT launch() override;
    HRESULT download() override;
    HRESULT addwebinfo() override;
    HRESULT isexistshortcut(BSTR name, BSTR position, VARIANT_BOOL allUsers, VARIANT_BOOL* result) override;
    HRESULT getengineversion(BSTR key, BSTR* version) override;
    HRESULT deleteshortcut(BSTR name, BSTR position, VARIANT_BOOL allUsers, VARIANT_BOOL* result) override;

    // --- IConnectionPointContainer -------------------------------------------
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

    // --- IOleObject ----------------------------------------------------------
    HRESULT SetClientSite(IOleClientSite* site) override;
    HRESULT GetClientSite(IOleClientSite** site) override;
    HRESULT Close(DWORD saveOption) override;
    HRESULT DoVerb(LONG verb, MSG* message, IOleClientSite* activeSite, LONG index, HWND parent,
                   LPCRECT position) override;
    HRESULT EnumVerbs(IEnumOLEVERB** verbs) override;
    HRESULT SetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetExtent(DWORD aspect, SIZE* size) override;
    HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;

    // --- IPersistPropertyBag -------------------------------------------------
    HRESULT GetClassID(CLSID* clsid) override;
    HRESULT InitNew() override;
    HRESULT Load(IPropertyBag* bag, IErrorLog* log) override;
    HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) override;

    // --- IObjectWithSite -----------------------------------------------------
    HRESULT SetSite(IUnknown* site) override;
    HRESULT GetSite(REFIID iid, void** site) override;

    // --- IObjectSafety -------------------------------------------------------
    HRESULT GetInterfaceSafetyOptions(REFIID iid, DWORD* supported, DWORD* enabled) override;
    HRESULT SetInterfaceSafetyOptions(REFIID iid, DWORD mask, DWORD enabled) override;

    // --- IProvideClassInfo2 --------------------------------------------------
    HRESULT GetClassInfo(ITypeInfo** info) override;
    HRESULT GetGUID(DWORD kind, GUID* guid) override;

    // --- the download callbacks ----------------------------------------------
    HRESULT OnStartBinding(DWORD reserved, IBinding* binding) override;
    HRESULT GetPriority(LONG* priority) override;
    HRESULT OnLowResource(DWORD reserved) override;
    HRESULT OnProgress(ULONG progress, ULONG progressMax, ULONG statusCode, LPCWSTR statusText) override;
    HRESULT OnStopBinding(HRESULT result, LPCWSTR error) override;
    HRESULT GetBindInfo(DWORD* bindFlags, BINDINFO* bindInfo) override;
    HRESULT OnDataAvailable(DWORD flags, DWORD size, FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT OnObjectAvailable(REFIID iid, IUnknown* object) override;
    HRESULT BeginningTransaction(LPCWSTR url, LPCWSTR headers, DWORD reserved, LPWSTR* additional) override;
    HRESULT OnResponse(DWORD code, LPCWSTR responseHeaders, LPCWSTR requestHeaders, LPWSTR* additional) override;
    HRESULT Authenticate(HWND* window, LPWSTR* user, LPWSTR* password) override;
    HRESULT GetWindow(REFGUID reason, HWND* window) override;
    HRESULT OnSecurityProblem(DWORD problem) override;

    // --- the launcher's kind -------------------------------------------------
    std::unique_ptr<Cy_UrlDownLoadBase> CreateDownloader() override;
    std::string GetPageUrl() override;
    void ReportError(int32_t code, const std::string* message) override;

    // Whether a binding object is kept (a download is under way).
    bool HasBinding() const { return m_binding != nullptr; }

private:
    Cy_QJLauncher();
    ~Cy_QJLauncher() override;

    // The page document of the client site's container, with a reference,
    // or null.
    IHTMLDocument2* PageDocument() const;
    // Puts a property from the bag's or Invoke's VARIANT; false when the
    // value does not convert.
    bool PutProperty(DISPID id, const VARIANT& value);
    HRESULT GetProperty(DISPID id, VARIANT* result);
    HRESULT CallMethod(DISPID id, DISPPARAMS& params, VARIANT* result, UINT* argError);
    void FireError(int32_t code, const std::string& message);

    plat::ComRefCount m_count;
    Cy_QJLauncherEventPoint* m_events = nullptr;
    IOleClientSite* m_clientSite = nullptr;
    IUnknown* m_site = nullptr;
    IBinding* m_binding = nullptr;
    SIZE m_extent {0, 0};
    DWORD m_safety = 0;
};
