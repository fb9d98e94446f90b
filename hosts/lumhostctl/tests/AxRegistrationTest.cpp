// The library's entry points as an installer and a page host call them:
// the registration script's keys byte for byte, their removal leaving the
// store as it was, the per-user install, the class object and the unload
// check. The library is loaded by its path, as a process that did not link
// it would load it.
#include "hosts/lumhostctl/Cy_AxIdentity.h"
#include "platform/com/ComBase.h"
#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/TempRegistryStore.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace lumrt;

struct Library {
    Library()
    {
        handle = dlopen(LUMHOSTCTL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        registerServer = reinterpret_cast<HRESULT (*)()>(dlsym(handle, "DllRegisterServer"));
        unregisterServer = reinterpret_cast<HRESULT (*)()>(dlsym(handle, "DllUnregisterServer"));
        install = reinterpret_cast<HRESULT (*)(BOOL, const char16_t*)>(dlsym(handle, "DllInstall"));
        getClassObject = reinterpret_cast<HRESULT (*)(REFCLSID, REFIID, void**)>(dlsym(handle, "DllGetClassObject"));
        canUnloadNow = reinterpret_cast<HRESULT (*)()>(dlsym(handle, "DllCanUnloadNow"));
    }
    // The library stays loaded, as a browser keeps a control's library
    // until it exits.
    std::u16string Path() const
    {
        char buffer[PATH_MAX];
        const std::string real = realpath(LUMHOSTCTL_LIBRARY, buffer) ? buffer : LUMHOSTCTL_LIBRARY;
        return std::u16string(real.begin(), real.end());
    }
    void* handle = nullptr;
    HRESULT (*registerServer)() = nullptr;
    HRESULT (*unregisterServer)() = nullptr;
    HRESULT (*install)(BOOL, const char16_t*) = nullptr;
    HRESULT (*getClassObject)(REFCLSID, REFIID, void**) = nullptr;
    HRESULT (*canUnloadNow)() = nullptr;
};

std::u16string Text(plat::HKEY root, const std::u16string& path, const char16_t* name)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != plat::ERROR_SUCCESS)
        return u"<no key>";
    uint8_t data[2048];
    uint32_t size = sizeof data, type = 0;
    const uint32_t read = plat::RegQueryValueExW(key, name, nullptr, &type, data, &size);
    plat::RegCloseKey(key);
    if (read != plat::ERROR_SUCCESS)
        return u"<no value>";
    if (type != plat::REG_SZ || size % 2 || size < 2)
        return u"<not text>";
    const char16_t* units = reinterpret_cast<const char16_t*>(data);
    // The value is stored with its terminator, as the system stores text.
    EXPECT_EQ(units[size / 2 - 1], u'\0');
    return std::u16string(units, size / 2 - 1);
}

bool KeyExists(plat::HKEY root, const std::u16string& path)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != plat::ERROR_SUCCESS)
        return false;
    plat::RegCloseKey(key);
    return true;
}

void SetText(plat::HKEY root, const std::u16string& path, const char16_t* name, const std::u16string& value)
{
    plat::HKEY key = nullptr;
    ASSERT_EQ(plat::RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr, &key, nullptr),
              plat::ERROR_SUCCESS);
    plat::RegSetValueExW(key, name, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                         uint32_t((value.size() + 1) * 2));
    plat::RegCloseKey(key);
}

// Every file of the store with its bytes: two stores with the same
// snapshot hold the same keys and values.
std::map<std::string, std::string> Snapshot(const std::string& root)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string relative = std::filesystem::relative(it->path(), root).string();
        if (it->is_directory()) {
            files[relative + "/"] = "";
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[relative] = bytes.str();
    }
    return files;
}

class AxRegistration : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.Ready());
        ASSERT_NE(library.handle, nullptr) << dlerror();
        ASSERT_TRUE(library.registerServer && library.unregisterServer && library.install &&
                    library.getClassObject && library.canUnloadNow);
    }
    plat_test::TempRegistryStore store;
    Library library;
    const std::u16string clsid = u"{6DB5422D-536F-4B80-B32C-16BEA0971512}";
    const std::u16string classKey = u"CLSID\\" + clsid;
};

TEST_F(AxRegistration, WritesTheScriptsKeys)
{
    ASSERT_EQ(library.registerServer(), S_OK);
    const std::u16string module = library.Path();
    const plat::HKEY root = plat::HKEY_CLASSES_ROOT;
    const struct {
        std::u16string key;
        const char16_t* name;
        std::u16string value;
    } rows[] = {
        {u"LumetraAX.LumetraAXCtrl14.1.1", nullptr, u"LumetraAXCtrl14 Class"},
        {u"LumetraAX.LumetraAXCtrl14.1.1\\CLSID", nullptr, clsid},
        {u"LumetraAX.LumetraAXCtrl14.1", nullptr, u"LumetraAXCtrl14 Class"},
        {u"LumetraAX.LumetraAXCtrl14.1\\CurVer", nullptr, u"LumetraAX.LumetraAXCtrl14.1.1"},
        {classKey, nullptr, u"LumetraAXCtrl14 Class"},
        {classKey + u"\\ProgID", nullptr, u"LumetraAX.LumetraAXCtrl14.1.1"},
        {classKey + u"\\VersionIndependentProgID", nullptr, u"LumetraAX.LumetraAXCtrl14.1"},
        {classKey + u"\\InprocServer32", nullptr, module},
        {classKey + u"\\InprocServer32", u"ThreadingModel", u"Apartment"},
        {classKey + u"\\ToolboxBitmap32", nullptr, module + u", 106"},
        {classKey + u"\\MiscStatus", nullptr, u"0"},
        {classKey + u"\\MiscStatus\\1", nullptr, u"131473"},
        {classKey + u"\\TypeLib", nullptr, u"{F5F7A585-4A42-488D-ACC3-CA99B896DCA4}"},
        {classKey + u"\\Version", nullptr, u"1.0"},
        {u"TypeLib\\{F5F7A585-4A42-488D-ACC3-CA99B896DCA4}\\1.0", nullptr, u"LumetraAXLib"},
        {u"TypeLib\\{F5F7A585-4A42-488D-ACC3-CA99B896DCA4}\\1.0\\0\\win32", nullptr, module},
        {u"Interface\\{6E2B8F04-E938-467D-BAEA-891CAA248F3A}", nullptr, u"ILumetraAXCtrl"},
        {u"Interface\\{4D05FCFA-92FF-41C0-B645-24AFA1D1B74B}", nullptr, u"_ILumetraAXCtrlEvents"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Text(root, row.key, row.name), row.value)
            << std::string(row.key.begin(), row.key.end()) << " " << (row.name ? "named" : "(default)");
    EXPECT_TRUE(KeyExists(root, classKey + u"\\Programmable"));
    EXPECT_TRUE(KeyExists(root, classKey + u"\\Control"));
    // Registering again changes nothing.
    const auto first = Snapshot(store.Root());
    ASSERT_EQ(library.registerServer(), S_OK);
    EXPECT_EQ(Snapshot(store.Root()), first);
}

TEST_F(AxRegistration, ForceRemoveDropsWhatAnOlderRegistrationLeft)
{
    SetText(plat::HKEY_CLASSES_ROOT, classKey + u"\\Implemented Categories", nullptr, u"stale");
    SetText(plat::HKEY_CLASSES_ROOT, classKey + u"\\Control\\Old", nullptr, u"stale");
    ASSERT_EQ(library.registerServer(), S_OK);
    EXPECT_FALSE(KeyExists(plat::HKEY_CLASSES_ROOT, classKey + u"\\Implemented Categories"));
    EXPECT_FALSE(KeyExists(plat::HKEY_CLASSES_ROOT, classKey + u"\\Control\\Old"));
    EXPECT_TRUE(KeyExists(plat::HKEY_CLASSES_ROOT, classKey + u"\\Control"));
}

// A store as a machine has it: other classes, libraries and interfaces
// under the shared keys, which the script marks as not to be removed.
TEST_F(AxRegistration, UnregisterLeavesTheStoreAsItWas)
{
    SetText(plat::HKEY_CLASSES_ROOT, u"CLSID\\{00000000-1111-2222-3333-444444444444}", nullptr, u"Other Class");
    SetText(plat::HKEY_CLASSES_ROOT, u"TypeLib\\{00000000-1111-2222-3333-555555555555}\\1.0", nullptr, u"OtherLib");
    SetText(plat::HKEY_CLASSES_ROOT, u"Interface\\{00000000-1111-2222-3333-666666666666}", nullptr, u"IOther");
    SetText(plat::HKEY_CLASSES_ROOT, u"Other.ProgID", nullptr, u"Other Class");
    const auto before = Snapshot(store.Root());
    ASSERT_EQ(library.registerServer(), S_OK);
    ASSERT_NE(Snapshot(store.Root()), before);
    ASSERT_EQ(library.unregisterServer(), S_OK);
    EXPECT_EQ(Snapshot(store.Root()), before);
    // Unregistering what is not there is no failure.
    EXPECT_EQ(library.unregisterServer(), S_OK);
}

TEST_F(AxRegistration, InstallForTheUserWritesTheUsersClasses)
{
    ASSERT_EQ(library.install(TRUE, u"user"), S_OK);
    EXPECT_EQ(Text(plat::HKEY_CURRENT_USER, u"Software\\Classes\\" + classKey + u"\\InprocServer32", nullptr),
              library.Path());
    EXPECT_FALSE(KeyExists(plat::HKEY_CLASSES_ROOT, classKey));
    ASSERT_EQ(library.install(FALSE, u"user"), S_OK);
    EXPECT_FALSE(KeyExists(plat::HKEY_CURRENT_USER, u"Software\\Classes\\" + classKey));
    // Any other command text is the machine's registration.
    ASSERT_EQ(library.install(TRUE, nullptr), S_OK);
    EXPECT_TRUE(KeyExists(plat::HKEY_CLASSES_ROOT, classKey + u"\\InprocServer32"));
    ASSERT_EQ(library.install(FALSE, u""), S_OK);
    EXPECT_FALSE(KeyExists(plat::HKEY_CLASSES_ROOT, classKey));
}

TEST_F(AxRegistration, ClassObjectAndUnloadCheck)
{
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(library.getClassObject(IID_IClassFactory, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    IClassFactory* factory = nullptr;
    ASSERT_EQ(library.getClassObject(CLSID_LumetraAXCtrl14, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              S_OK);
    EXPECT_EQ(library.canUnloadNow(), S_OK);
    IUnknown* outer = factory;
    IUnknown* control = nullptr;
    EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(&control)), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&control)), S_OK);
    EXPECT_EQ(library.canUnloadNow(), S_FALSE);
    control->Release();
    EXPECT_EQ(library.canUnloadNow(), S_OK);
    factory->LockServer(TRUE);
    EXPECT_EQ(library.canUnloadNow(), S_FALSE);
    factory->LockServer(FALSE);
    EXPECT_EQ(library.canUnloadNow(), S_OK);
    factory->Release();
}

}  // namespace
