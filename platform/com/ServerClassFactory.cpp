// The server's class object and its lock count.
#include "platform/com/ServerClassFactory.h"

namespace plat {

// Hands out one class object for a single class id and makes instances through a function pointer.
// The shared lock count moves with LockServer and, in AsLocks mode, with each reference taken or
// dropped on the class object.
void ServerLocks::Unlock()
{
    long count = m_count.load();
    // A plain decrement could take the count below zero. A failed exchange reloads count, so the
    // zero test runs again on the current value.
    while (count > 0 && !m_count.compare_exchange_weak(count, count - 1)) {
    }
}

HRESULT ServerClassFactory::GetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid != m_clsid)
        return CLASS_E_CLASSNOTAVAILABLE;
    return QueryInterface(iid, object);
}

HRESULT ServerClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && iid != IID_IClassFactory)
        return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG ServerClassFactory::AddRef()
{
    if (m_references == References::AsLocks)
        m_locks.Lock();
    // A fixed answer, like the 1 from Release: no reference count is kept, so callers can't read
    // one from it.
    return 2;
}

ULONG ServerClassFactory::Release()
{
    if (m_references == References::AsLocks)
        m_locks.Unlock();
    return 1;
}

HRESULT ServerClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    return m_make(iid, object);
}

HRESULT ServerClassFactory::LockServer(BOOL lock)
{
    if (lock)
        m_locks.Lock();
    else
        m_locks.Unlock();
    return S_OK;
}

}  // namespace plat
