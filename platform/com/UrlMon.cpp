// The bind context, the URL moniker and the download entry, none of which
// ever downloads.
#include "platform/com/UrlMon.h"

#include "platform/com/ClassRegistry.h"

#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

// Gives callers bind contexts and URL monikers whose bindings never fetch anything. A callback is
// put on a context first; CoGetClassObjectFromURL then asks the process's own class registry and
// turns to that context only when the class is not registered. From there ReportFailedBinding
// plays start and stop within the call, or, while a test hook is set, StartTestBinding parks the
// callback in a list shared under one mutex. Parked callbacks leave that list through TakePending,
// when the bindings are completed or the hook is cleared. A moniker's BindToStorage goes straight
// to the failure report.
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
        // The count is copied first because no member may be read after delete this.
        const ULONG count = --m_refCount;
        if (count == 0) {
            // The destructor is defaulted and releases nothing, so the callback's reference has to
            // be given up here.
            SetBindStatusCallback(nullptr);
            delete this;
        }
        return count;
    }
    // The pointer is borrowed: no reference is added, so a caller that keeps it or calls out
    // through it takes its own.
    IBindStatusCallback* GetBindStatusCallback() override { return m_callback; }
    void SetBindStatusCallback(IBindStatusCallback* callback) override
    {
        // The new callback is referenced before the old one is released. Setting the same callback
        // again while the context holds its last reference would otherwise destroy it in between.
        if (callback != nullptr)
            callback->AddRef();
        if (m_callback != nullptr)
            m_callback->Release();
        m_callback = callback;
    }

private:
    ~BindContext() = default;

    // Starts at 1, the reference CreateBindCtx hands to its caller without a further AddRef.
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
    // The callback may revoke itself from the context inside OnStartBinding, which drops the
    // context's reference; this one keeps it alive until OnStopBinding has returned.
    callback->AddRef();
    callback->OnStartBinding(0, nullptr);
    callback->OnStopBinding(INET_E_DOWNLOAD_FAILURE, nullptr);
    callback->Release();
}

// The test bindings: the hook and the callbacks of the pending bindings,
// each holding a reference.
struct TestBindings {
    // Guards both the hook and the list; it is not recursive, so no callback or hook may be called
    // while it is held.
    std::mutex mutex;
    plat::TestBindingHook hook;
    std::vector<IBindStatusCallback*> pending;
};

TestBindings& Bindings()
{
    static TestBindings* bindings = new TestBindings;  // outlives callers' static destructors
    return *bindings;
}

// Starts a test binding when a hook is set and there is a callback to end
// it on; false otherwise.
bool StartTestBinding(IBindCtx* context, REFCLSID clsid, LPCWSTR codeBase)
{
    // A null context counts as one without a callback: nothing is started and the caller falls
    // back to the ordinary failure.
    IBindStatusCallback* callback = context != nullptr ? context->GetBindStatusCallback() : nullptr;
    TestBindings& bindings = Bindings();
    plat::TestBindingHook hook;
    {
        std::lock_guard<std::mutex> lock(bindings.mutex);
        if (!bindings.hook || callback == nullptr)
            return false;
        // The hook is copied so that it can run after the lock is gone; it may itself call
        // SetTestBindingHook or CompleteTestBindings, which take the same mutex.
        hook = bindings.hook;
        // This reference belongs to the list entry and is released by whoever empties the list.
        callback->AddRef();
        bindings.pending.push_back(callback);
    }
    callback->OnStartBinding(0, nullptr);
    // A null code base becomes an empty string, since a std::u16string may not be built from a
    // null pointer.
    hook(clsid, codeBase != nullptr ? std::u16string(codeBase) : std::u16string());
    return true;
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
        // The out pointer is already null when the callback runs, so nothing it does can leave the
        // caller with a stale object.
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
    // The previous callback is referenced before it is replaced: SetBindStatusCallback releases
    // the context's reference, which may be the last.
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
    // Compares plain pointers, so the caller passes the very pointer it registered. On a mismatch
    // the context keeps its callback.
    if (context->GetBindStatusCallback() != callback)
        return E_FAIL;
    context->SetBindStatusCallback(nullptr);
    return S_OK;
}

HRESULT CoGetClassObjectFromURL(REFCLSID clsid, LPCWSTR codeBase, DWORD /*versionMajor*/, DWORD /*versionMinor*/,
                                LPCWSTR /*mimeType*/, IBindCtx* context, DWORD classContext, void* reserved,
                                REFIID iid, void** object)
{
    if (object == nullptr)
        return E_INVALIDARG;
    *object = nullptr;
    const HRESULT installed = CoGetClassObject(clsid, classContext, reserved, iid, object);
    // Only "not registered" goes on to a binding. Success and every other error, such as a refused
    // interface, are returned as they are and the callback hears nothing.
    if (installed != REGDB_E_CLASSNOTREG)
        return installed;
    // The class is not here: a download would be the only way on, and code
    // is never fetched. The callback learns of it as of a failed binding.
    if (StartTestBinding(context, clsid, codeBase))
        return MK_S_ASYNCHRONOUS;
    ReportFailedBinding(context);
    return INET_E_DOWNLOAD_FAILURE;
}

namespace {

// Empties the list in one swap under the lock. The references move with it, so the caller must
// release each callback returned.
std::vector<IBindStatusCallback*> TakePending()
{
    TestBindings& bindings = Bindings();
    std::lock_guard<std::mutex> lock(bindings.mutex);
    std::vector<IBindStatusCallback*> taken;
    taken.swap(bindings.pending);
    return taken;
}

}  // namespace

void plat::SetTestBindingHook(TestBindingHook hook)
{
    // Read before the move below, after which the parameter's state is unspecified.
    const bool clearing = !hook;
    {
        TestBindings& bindings = Bindings();
        std::lock_guard<std::mutex> lock(bindings.mutex);
        bindings.hook = std::move(hook);
    }
    // TakePending locks the mutex itself, so the block above must have ended before this runs.
    if (clearing) {
        for (IBindStatusCallback* callback : TakePending())
            callback->Release();
    }
}

void plat::CompleteTestBindings(HRESULT result)
{
    // Called outside the lock: a callback may well start a binding again.
    for (IBindStatusCallback* callback : TakePending()) {
        callback->OnStopBinding(result, nullptr);
        // Gives up the reference StartTestBinding took for the list.
        callback->Release();
    }
}

std::size_t plat::PendingTestBindings()
{
    TestBindings& bindings = Bindings();
    std::lock_guard<std::mutex> lock(bindings.mutex);
    return bindings.pending.size();
}
