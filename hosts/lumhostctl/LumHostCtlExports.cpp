// The library's C entry points: the class object of the control, the
// unload check, and self-registration of the class and its type library
// (for the machine's classes, or per user through DllInstall). Nothing
// thrown inside leaves through them.
#include "Cy_AxIdentity.h"
#include "Cy_AxRegistration.h"
#include "Cy_KestrelixAXCtrl.h"

#include "platform/com/ServerClassFactory.h"

#include <dlfcn.h>

#include <string>

#define LUMHOSTCTL_EXPORT extern "C" __attribute__((visibility("default")))

namespace lumrt {

namespace {

// The one class object: its references are not counted, only the server
// locks.
constinit plat::ServerClassFactory g_factory(CLSID_LumetraAXCtrl14, plat::MakeAndQuery<Cy_KestrelixAXCtrl>,
                                             Cy_KestrelixAXCtrl::s_locks,
                                             plat::ServerClassFactory::References::Free);

// The full path of this library as the loader mapped it.
std::u16string ModulePath()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&ModulePath), &info) || !info.dli_fname)
        return {};
    Cy_XString path;
    (void)path.SetUtf8(info.dli_fname);
    return std::u16string(path.GetString(), size_t(path.GetLength()));
}

HRESULT Register(const Cy_AxRegistryRoot& root)
{
    const std::u16string path = ModulePath();
    if (path.empty())
        return SELFREG_E_CLASS;
    HRESULT hr = CyAxRegisterClass(root, path);
    if (SUCCEEDED(hr)) {
        hr = CyAxRegisterTypeLib(root, path);
        if (FAILED(hr))
            (void)CyAxUnregisterClass(root);
    }
    return hr;
}

HRESULT Unregister(const Cy_AxRegistryRoot& root)
{
    (void)CyAxUnregisterTypeLib(root);
    return CyAxUnregisterClass(root);
}

bool IsUserCommand(const char16_t* text)
{
    if (!text)
        return false;
    const char16_t user[] = u"user";
    for (size_t i = 0; i < 4; ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != user[i])
            return false;
    }
    return true;
}

template <class Work>
HRESULT Guarded(Work work)
{
    try {
        return work();
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace

}  // namespace lumrt

using namespace lumrt;

LUMHOSTCTL_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object)
{
    return g_factory.GetClassObject(clsid, iid, object);
}

LUMHOSTCTL_EXPORT HRESULT DllCanUnloadNow()
{
    return Cy_KestrelixAXCtrl::s_objects == 0 && Cy_KestrelixAXCtrl::s_locks.Count() == 0 ? S_OK : S_FALSE;
}

LUMHOSTCTL_EXPORT HRESULT DllRegisterServer()
{
    return Guarded([] { return Register(Cy_AxRegistryRoot::Machine()); });
}

LUMHOSTCTL_EXPORT HRESULT DllUnregisterServer()
{
    return Guarded([] { return Unregister(Cy_AxRegistryRoot::Machine()); });
}

LUMHOSTCTL_EXPORT HRESULT DllInstall(BOOL install, const char16_t* commandLine)
{
    return Guarded([&] {
        const Cy_AxRegistryRoot root = IsUserCommand(commandLine) ? Cy_AxRegistryRoot::PerUser()
                                                                  : Cy_AxRegistryRoot::Machine();
        if (!install)
            return Unregister(root);
        const HRESULT hr = Register(root);
        if (FAILED(hr))
            (void)Unregister(root);
        return hr;
    });
}
