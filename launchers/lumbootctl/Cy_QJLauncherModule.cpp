// The launcher control's library as a COM server: the class factory of
// LumetraLauncher, the count DllCanUnloadNow answers from, and the
// exported entries DllGetClassObject, DllCanUnloadNow, DllRegisterServer,
// DllUnregisterServer and DllInstall.
#include "Cy_QJLauncher.h"
#include "Cy_QJLauncherModule_p.h"
#include "Cy_QJLauncherRegistration_p.h"

#include "platform/com/ServerClassFactory.h"

#include <dlfcn.h>

#define LUM_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constinit plat::ServerLocks g_locks;

// The factory's references count as locks, as a server's class object's
// do; the control's instances hold one lock each besides.
constinit plat::ServerClassFactory g_factory(CLSID_LumetraLauncher, plat::MakeAndQuery<Cy_QJLauncher>, g_locks,
                                             plat::ServerClassFactory::References::AsLocks);

}  // namespace

namespace cy_ax {

void ModuleLock()
{
    g_locks.Lock();
}

void ModuleUnlock()
{
    g_locks.Unlock();
}

long ModuleLockCount()
{
    return g_locks.Count();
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
    return g_factory.GetClassObject(clsid, iid, object);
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
