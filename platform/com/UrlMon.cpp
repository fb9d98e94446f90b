// The bind context, the URL moniker and the download entry, none of which
// ever downloads.
#include "platform/com/UrlMon.h"

#include "platform/com/ClassRegistry.h"

#include <new>
#include <string>

namespace {

class BindContext final : public IBindCtx {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IBindCtx)
            return E_NOINTERFACE;
        *object = static_cast<IBindCtx*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refCount; }
    ULONG Release() override
    {
        const ULONG count = --m_refCount;
        if (count == 0) {
            SetBindStatusCallback(nullptr);
            delete this;
        }
        return count;
    }
    IBindStatusCallback* GetBindStatusCallback() override { return m_callback; }
    void SetBindStatusCallback(IBindStatusCallback* callback) override
    {
        if (callback != nullptr)
            callback->AddRef();
        if (m_callback != nullptr)
            m_callback->Release();
        m_callback = callback;
    }

private:
    ~BindContext() = default;

    ULONG m_refCount = 1;
    IBindStatusCallback* m_callback = nullptr;
};

// Tells the context's callback of a binding that failed, as every binding
// here does.
void ReportFailedBinding(IBindCtx* context)
{
    IBindStatusCallback* callback = context != nullptr ? context->GetBindStatusCallback() : nullptr;
    if (callback == nullptr)
        return;
    callback->AddRef();
    callback->OnStartBinding(0, nullptr);
    callback->OnStopBinding(INET_E_DOWNLOAD_FAILURE, nullptr);
    callback->Release();
}

class UrlMoniker final : public IMoniker {
public:
    explicit UrlMoniker(std::u16string url) : m_url(std::move(url)) {}

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != IID_IMoniker)
            return E_NOINTERFACE;
        *object = static_cast<IMoniker*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_refCount; }
    ULONG Release() override
    {
        const ULONG count = --m_refCount;
        if (count == 0)
            delete this;
        return count;
    }
    HRESULT BindToStorage(IBindCtx* context, IMoniker* /*left*/, REFIID /*iid*/, void** object) override
    {
        if (object == nullptr)
            return E_INVALIDARG;
        *object = nullptr;
        ReportFailedBinding(context);
        return INET_E_DOWNLOAD_FAILURE;
    }
    HRESULT GetDisplayName(IBindCtx* /*context*/, IMoniker* /*left*/, BSTR* name) override
    {
        if (name == nullptr)
            return E_POINTER;
        *name = SysAllocStringLen(m_url.data(), UINT(m_url.size()));
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }

private:
    ~UrlMoniker() = default;
    ULONG m_refCount = 1;
    std::u16string m_url;
};

} // namespace

HRESULT CreateURLMoniker(IMoniker* /*base*/, LPCWSTR url, IMoniker** moniker)
{
    if (moniker == nullptr)
        return E_INVALIDARG;
    *moniker = nullptr;
    if (url == nullptr || *url == 0)
        return E_INVALIDARG;
    *moniker = new (std::nothrow) UrlMoniker(url);
    return *moniker == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT CreateBindCtx(DWORD reserved, IBindCtx** context)
{
    if (context == nullptr)
        return E_INVALIDARG;
    *context = nullptr;
    if (reserved != 0)
        return E_INVALIDARG;
    *context = new (std::nothrow) BindContext;
    return *context == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT RegisterBindStatusCallback(IBindCtx* context, IBindStatusCallback* callback,
                                   IBindStatusCallback** previous, DWORD reserved)
{
    if (context == nullptr || callback == nullptr || reserved != 0)
        return E_INVALIDARG;
    if (previous != nullptr) {
        *previous = context->GetBindStatusCallback();
        if (*previous != nullptr)
            (*previous)->AddRef();
    }
    context->SetBindStatusCallback(callback);
    return S_OK;
}

HRESULT RevokeBindStatusCallback(IBindCtx* context, IBindStatusCallback* callback)
{
    if (context == nullptr || callback == nullptr)
        return E_INVALIDARG;
    if (context->GetBindStatusCallback() != callback)
        return E_FAIL;
    context->SetBindStatusCallback(nullptr);
    return S_OK;
}

HRESULT CoGetClassObjectFromURL(REFCLSID clsid, LPCWSTR /*codeBase*/, DWORD /*versionMajor*/, DWORD /*versionMinor*/,
                                LPCWSTR /*mimeType*/, IBindCtx* context, DWORD classContext, void* reserved,
                                REFIID iid, void** object)
{
    if (object == nullptr)
        return E_INVALIDARG;
    *object = nullptr;
    const HRESULT installed = CoGetClassObject(clsid, classContext, reserved, iid, object);
    if (installed != REGDB_E_CLASSNOTREG)
        return installed;
    // The class is not here: a download would be the only way on, and code
    // is never fetched. The callback learns of it as of a failed binding.
    ReportFailedBinding(context);
    return INET_E_DOWNLOAD_FAILURE;
}
