// The launcher control's library as a COM server: the class factory of
// LumetraLauncher, the count DllCanUnloadNow answers from, and the
// exported entries DllGetClassObject, DllCanUnloadNow, DllRegisterServer,
// DllUnregisterServer and DllInstall.
#include "Cy_QJLauncher.h"
#include "Cy_QJLauncherModule_p.h"
#include "Cy_QJLauncherRegistration_p.h"

#include <atomic>
#include <dlfcn.h>

#define LUM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::atomic<long> g_locks {0};

class LauncherFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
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
    // The factory is the module's own and lives as long as it does; its
    // references count as locks, as a server's class object's do.
    ULONG AddRef() override
    {
        cy_ax::ModuleLock();
        return 2;
    }
    ULONG Release() override
    {
        cy_ax::ModuleUnlock();
        return 1;
    }
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // The control keeps one identity of its own: it is not offered to
        // an aggregating outer object.
        if (outer)
            return CLASS_E_NOAGGREGATION;
        Cy_QJLauncher* control = Cy_QJLauncher::Create();
        if (!control)
            return E_OUTOFMEMORY;
        const HRESULT hr = control->QueryInterface(iid, object);
        control->Release();
        return hr;
    }
    HRESULT LockServer(BOOL lock) override
    {
        if (lock)
            cy_ax::ModuleLock();
        else
            cy_ax::ModuleUnlock();
        return S_OK;
    }
};

LauncherFactory g_factory;

}  // namespace

namespace cy_ax {

void ModuleLock()
{
    ++g_locks;
}

void ModuleUnlock()
{
    long count = g_locks.load();
    while (count > 0 && !g_locks.compare_exchange_weak(count, count - 1)) {
    }
}

long ModuleLockCount()
{
    return g_locks.load();
}

std::string ModulePath()
{
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || !info.dli_fname)
        return std::string();
    return info.dli_fname;
}

}  // namespace cy_ax

LUM_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid != CLSID_LumetraLauncher)
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, object);
}

LUM_EXPORT HRESULT DllCanUnloadNow()
{
    return cy_ax::ModuleLockCount() == 0 ? S_OK : S_FALSE;
}

LUM_EXPORT HRESULT DllRegisterServer()
{
    return cy_ax::RegisterLauncher(cy_ax::ModulePath());
}

LUM_EXPORT HRESULT DllUnregisterServer()
{
    return cy_ax::UnregisterLauncher();
}

// The command text (a per-user "user" request) changes nothing: the class
// is registered where the user's classes are in either case.
LUM_EXPORT HRESULT DllInstall(BOOL install, LPCWSTR /*commandLine*/)
{
    if (!install)
        return DllUnregisterServer();
    const HRESULT hr = DllRegisterServer();
    if (FAILED(hr))
        (void)DllUnregisterServer();
    return hr;
}
