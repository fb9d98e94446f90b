// The class object an in-process server hands out through
// DllGetClassObject, and the count of server locks that DllCanUnloadNow
// reads. The class object is the module's own: it lives as long as the
// module, so its references never free it; a server may count them as
// locks, as a class object held by a client keeps the module loaded.
#pragma once

#include "platform/com/ComBase.h"

#include <atomic>

namespace plat {

// LockServer's count: a lock too many released leaves it at zero.
class ServerLocks {
public:
    constexpr ServerLocks() = default;
    void Lock() { ++m_count; }
    void Unlock();
    long Count() const { return m_count.load(); }

private:
    std::atomic<long> m_count {0};
};

class ServerClassFactory final : public IClassFactory {
public:
    // Makes one object and queries it for iid, leaving *object null on
    // failure; object is never null. See MakeAndQuery.
    using Maker = HRESULT (*)(REFIID iid, void** object);
    enum class References { Free, AsLocks };

    constexpr ServerClassFactory(const CLSID& clsid, Maker make, ServerLocks& locks, References references)
        : m_clsid(clsid), m_make(make), m_locks(locks), m_references(references)
    {
    }

    // DllGetClassObject's answer: this object for its own class only.
    HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    // An aggregating outer object is refused: the object keeps one
    // identity of its own.
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

private:
    CLSID m_clsid;
    Maker m_make;
    ServerLocks& m_locks;
    References m_references;
};

// The usual Maker: Object::Create() gives a new object with one reference
// (or null when memory runs out), which the query's reference replaces.
template <class Object>
HRESULT MakeAndQuery(REFIID iid, void** object)
{
    Object* made = Object::Create();
    if (!made)
        return E_OUTOFMEMORY;
    const HRESULT hr = made->QueryInterface(iid, object);
    made->Release();
    return hr;
}

}  // namespace plat
