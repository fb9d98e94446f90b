// The bind context and the download entry that never downloads.
#include "platform/com/UrlMon.h"

#include "platform/com/ClassRegistry.h"

#include <new>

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

} // namespace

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
    IBindStatusCallback* callback = context != nullptr ? context->GetBindStatusCallback() : nullptr;
    if (callback != nullptr) {
        callback->AddRef();
        callback->OnStartBinding(0, nullptr);
        callback->OnStopBinding(INET_E_DOWNLOAD_FAILURE, nullptr);
        callback->Release();
    }
    return INET_E_DOWNLOAD_FAILURE;
}
