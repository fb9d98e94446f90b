// The control library as a COM server: its class object, its registration
// keys byte for byte and their removal, DllInstall and DllCanUnloadNow.
#include "LauncherFixture.h"
#include "TempRegistryStore.h"
#include "lumbootctl/Cy_QJLauncher.h"
#include "platform/file/VersionNote.h"
#include "platform/registry/Registry.h"

#include <dlfcn.h>

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
extern "C" HRESULT DllCanUnloadNow();
extern "C" HRESULT DllRegisterServer();
extern "C" HRESULT DllUnregisterServer();
extern "C" HRESULT DllInstall(BOOL install, LPCWSTR commandLine);

namespace {

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// The key's unnamed or named value as stored: its type and its bytes.
struct Stored {
    bool found = false;
    uint32_t type = 0;
    std::string bytes;
};

Stored Read(const std::string& path, const char16_t* name = nullptr)
{
    Stored out;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CLASSES_ROOT, Wide(path).c_str(), 0, plat::KEY_READ, &key) !=
        plat::ERROR_SUCCESS)
        return out;
    uint32_t size = 0;
    if (plat::RegQueryValueExW(key, name, nullptr, &out.type, nullptr, &size) == plat::ERROR_SUCCESS) {
        out.bytes.resize(size);
        plat::RegQueryValueExW(key, name, nullptr, &out.type, reinterpret_cast<uint8_t*>(out.bytes.data()), &size);
        out.found = true;
    }
    plat::RegCloseKey(key);
    return out;
}

bool KeyExists(const std::string& path)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(plat::HKEY_CLASSES_ROOT, Wide(path).c_str(), 0, plat::KEY_READ, &key) !=
        plat::ERROR_SUCCESS)
        return false;
    plat::RegCloseKey(key);
    return true;
}

uint32_t ValueCount(const std::string& path)
{
    plat::HKEY key = nullptr;
    uint32_t values = 0;
    if (plat::RegOpenKeyExW(plat::HKEY_CLASSES_ROOT, Wide(path).c_str(), 0, plat::KEY_READ, &key) ==
        plat::ERROR_SUCCESS) {
        plat::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                               nullptr, nullptr);
        plat::RegCloseKey(key);
    }
    return values;
}

// A REG_SZ's bytes: UTF-16 little-endian with its terminator.
std::string Sz(const std::string& text)
{
    std::string out;
    for (char c : text + '\0') {
        out += c;
        out += '\0';
    }
    return out;
}

std::string ModuleFile()
{
    Dl_info info {};
    EXPECT_NE(dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info), 0);
    return info.dli_fname ? info.dli_fname : "";
}

class Registration : public LauncherTree {
public:
    void SetUp() override
    {
        LauncherTree::SetUp();
        store = std::make_unique<plat_test::TempRegistryStore>();
        ASSERT_TRUE(store->Ready());
    }
    void TearDown() override
    {
        store.reset();
        LauncherTree::TearDown();
    }
    std::unique_ptr<plat_test::TempRegistryStore> store;
};

const std::string kClass = "CLSID\\{A7969122-0BB8-452A-93C9-72641B76CFB7}";

TEST_F(Registration, WritesTheClassKeysAndRemovesThemAgain)
{
    ASSERT_EQ(DllRegisterServer(), S_OK);
    const std::string module = ModuleFile();
    ASSERT_NE(module.find("liblumbootctl.so"), std::string::npos) << module;
    std::string version;
    ASSERT_EQ(plat::ReadVersionNote(module, version), 1);
    EXPECT_EQ(version, "2015,3,5,1");
    struct Row {
        std::string key;
        const char16_t* name;
        std::string value;
    };
    const Row rows[] = {
        {kClass, nullptr, "LumetraLauncherAX Class"},
        {kClass + "\\InprocServer32", nullptr, module},
        {kClass + "\\InprocServer32", u"ThreadingModel", "Apartment"},
        {kClass + "\\ToolboxBitmap32", nullptr, module + ", 106"},
        {kClass + "\\MiscStatus", nullptr, "0"},
        {kClass + "\\MiscStatus\\1", nullptr, "132497"},
        {kClass + "\\TypeLib", nullptr, "{B1E4B3CC-431E-4321-B24F-EE4B5F59B366}"},
        {kClass + "\\Version", nullptr, "1.0"},
    };
    for (const Row& row : rows) {
        const Stored stored = Read(row.key, row.name);
        EXPECT_TRUE(stored.found) << row.key;
        EXPECT_EQ(stored.type, plat::REG_SZ) << row.key;
        EXPECT_EQ(stored.bytes, Sz(row.value)) << row.key;
    }
    for (const char* empty : {"\\Programmable", "\\Control"}) {
        EXPECT_TRUE(KeyExists(kClass + empty)) << empty;
        EXPECT_EQ(ValueCount(kClass + empty), 0u) << empty;
    }
    EXPECT_FALSE(KeyExists(kClass + "\\ProgID")) << "no program identifier";
    EXPECT_TRUE(KeyExists("TypeLib\\{B1E4B3CC-431E-4321-B24F-EE4B5F59B366}\\1.0"));

    // A second registration writes the class anew, dropping what an older
    // one left in its keys.
    plat::HKEY stale = nullptr;
    ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, Wide(kClass + "\\Control\\Old").c_str(), 0, nullptr, 0,
                                    plat::KEY_ALL_ACCESS, nullptr, &stale, nullptr),
              plat::ERROR_SUCCESS);
    plat::RegCloseKey(stale);
    ASSERT_EQ(DllInstall(TRUE, u"user"), S_OK);
    EXPECT_FALSE(KeyExists(kClass + "\\Control\\Old"));
    EXPECT_TRUE(KeyExists(kClass + "\\Control"));

    ASSERT_EQ(DllUnregisterServer(), S_OK);
    EXPECT_FALSE(KeyExists(kClass));
    EXPECT_TRUE(KeyExists("CLSID")) << "the CLSID key stays";
    EXPECT_FALSE(KeyExists("TypeLib\\{B1E4B3CC-431E-4321-B24F-EE4B5F59B366}"));
    EXPECT_EQ(DllUnregisterServer(), S_OK) << "nothing left to remove";

    ASSERT_EQ(DllInstall(TRUE, nullptr), S_OK);
    ASSERT_EQ(DllInstall(FALSE, u"user"), S_OK);
    EXPECT_FALSE(KeyExists(kClass));
}

TEST_F(Registration, TheClassObjectMakesControlsAndHoldsTheModule)
{
    IClassFactory* factory = nullptr;
    EXPECT_EQ(DllGetClassObject(IID_IDispatch, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
              CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(DllGetClassObject(CLSID_LumetraLauncher, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "the class object is held";
    IDispatch* control = nullptr;
    IUnknown* outer = reinterpret_cast<IUnknown*>(factory);
    EXPECT_EQ(factory->CreateInstance(outer, IID_IUnknown, reinterpret_cast<void**>(&control)),
              CLASS_E_NOAGGREGATION);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&control)), S_OK);
    factory->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "a control lives";
    IConnectionPointContainer* points = nullptr;
    EXPECT_EQ(control->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points)), S_OK);
    IConnectionPoint* point = nullptr;
    EXPECT_EQ(points->FindConnectionPoint(IID_IDispatch, &point), CONNECT_E_NOCONNECTION);
    points->Release();
    control->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

}  // namespace
