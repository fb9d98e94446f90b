// The in-process class registry and the registry keys it writes.
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComObject.h"

#include "com/ClassRegistry_p.h"

#include "platform/module/Module.h"
#include "platform/registry/Registry.h"

#include <atomic>
#include <iterator>
#include <map>
#include <mutex>
#include <new>
#include <string>

namespace {

constexpr char16_t kInprocPrefix[] = u"inproc:";

struct Registration {
    std::u16string progId;
    ComClassFactoryFunc factory;
    std::u16string server;  // the InprocServer32 text
    std::optional<ComFileVersion> version;
    uint64_t serial = 0;    // later registrations count higher
};

std::mutex& RegistryMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::atomic<uint64_t>& Generation()
{
    static std::atomic<uint64_t> generation {1};
    return generation;
}

std::map<GUID, Registration>& Classes()
{
    static std::map<GUID, Registration> classes;
    return classes;
}

// The class object handed out by CoGetClassObject: one per request, over
// a copy of the factory, so revoking the class never leaves it dangling.
class ClassObject final : public plat::ComObjectT<ClassObject, IClassFactory> {
    // Deletes the object when its last reference goes.
    friend class plat::ComObjectT<ClassObject, IClassFactory>;

public:
    static bool Answers(REFIID iid) { return iid == IID_IClassFactory; }
    explicit ClassObject(ComClassFactoryFunc factory) : m_factory(std::move(factory)) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return m_factory(iid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    ~ClassObject() = default;

    ComClassFactoryFunc m_factory;
};

void SetDefaultValue(plat::HKEY root, const std::u16string& path, const std::u16string& value)
{
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, plat::KEY_WRITE, nullptr, &key, nullptr) != 0)
        return;
    plat::RegSetValueExW(key, nullptr, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                         uint32_t((value.size() + 1) * sizeof(char16_t)));
    plat::RegCloseKey(key);
}

// The default value of a key as text, or false.
bool ReadDefaultValue(plat::HKEY root, const std::u16string& path, std::u16string& value)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, plat::KEY_READ, &key) != 0)
        return false;
    char16_t buffer[128] = {};
    uint32_t size = sizeof buffer - sizeof(char16_t);
    uint32_t type = 0;
    const uint32_t error =
        plat::RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<uint8_t*>(buffer), &size);
    plat::RegCloseKey(key);
    if (error != 0 || type != plat::REG_SZ)
        return false;
    value.assign(buffer, size / sizeof(char16_t));
    while (!value.empty() && value.back() == 0)
        value.pop_back();
    return true;
}

// Servers that ship as plug-ins beside this library. Asked for by class id
// or ProgID before anything registered them, the plug-in is loaded from
// the module folder (never from a path a registry value names) and its
// entry registers the class; the plug-in then stays loaded.
struct BundledServer {
    CLSID clsid;
    const char16_t* progId;
    const char* module;
    const char* entry;
};
constexpr BundledServer kBundledServers[] = {
    // The spreadsheet application's automation server (servers/sheet).
    {{0x6C1D2E50, 0x5EE7, 0x4B1A, {0x9E, 0x37, 0x0D, 0x8A, 0x5C, 0x3F, 0x1A, 0x01}}, u"Excel.Application",
     "lumsheetserver", "LumSheetServerRegister"},
    // The media player control over GStreamer (servers/media).
    {{0x6BF52A52, 0x394A, 0x11D3, {0xB1, 0x53, 0x00, 0xC0, 0x4F, 0x79, 0xFA, 0xA6}}, u"WMPlayer.OCX",
     "lumplayerserver", "LumPlayerServerRegister"},
    // The web browser control (servers/web): registers itself only under
    // the GTK back end on a display.
    {{0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}}, u"Shell.Explorer.2",
     "lumwebserver", "LumWebServerRegister"},
};

bool SameProgId(const std::u16string& a, const char16_t* b)
{
    const std::u16string other(b);
    if (a.size() != other.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
        if (fold(a[i]) != fold(other[i]))
            return false;
    }
    return true;
}

// Runs the entry of the bundled server of the class, loading its plug-in
// the first time; false when the class is none of them or the plug-in or
// its entry is missing.
bool RegisterBundledServer(REFCLSID clsid)
{
    using Entry = HRESULT (*)();
    static std::mutex mutex;
    static Entry entries[std::size(kBundledServers)] = {};
    for (size_t i = 0; i < std::size(kBundledServers); ++i) {
        if (kBundledServers[i].clsid != clsid)
            continue;
        Entry entry = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!entries[i]) {
                plat::ModuleHandle module = plat::LoadModule(kBundledServers[i].module);
                if (module)
                    entries[i] = reinterpret_cast<Entry>(plat::GetProcAddress(module, kBundledServers[i].entry));
                if (module && !entries[i])
                    plat::FreeModule(module);
            }
            entry = entries[i];
        }
        return entry && SUCCEEDED(entry());
    }
    return false;
}

// The factory of a registered class, or null.
ComClassFactoryFunc FindFactory(REFCLSID clsid)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto found = Classes().find(clsid);
    return found == Classes().end() ? ComClassFactoryFunc() : found->second.factory;
}

}  // namespace

HRESULT CoRegisterInprocClass(REFCLSID clsid, LPCOLESTR progId, ComClassFactoryFunc factory, LPCOLESTR typeLibName,
                              std::optional<ComFileVersion> version)
{
    if (!factory)
        return E_INVALIDARG;
    const std::u16string id = GuidToString(clsid);
    const std::u16string prog = progId ? progId : u"";
    const std::u16string server = kInprocPrefix + std::u16string(typeLibName ? typeLibName : u"");
    {
        static uint64_t serial = 0;
        std::lock_guard<std::mutex> lock(RegistryMutex());
        Classes()[clsid] = Registration {prog, std::move(factory), server, version, ++serial};
    }
    plat::com::BumpRegistrationGeneration();
    const std::u16string classKey = u"CLSID\\" + id;
    SetDefaultValue(plat::HKEY_CLASSES_ROOT, classKey + u"\\InprocServer32", server);
    if (!prog.empty()) {
        SetDefaultValue(plat::HKEY_CLASSES_ROOT, classKey + u"\\ProgID", prog);
        SetDefaultValue(plat::HKEY_CLASSES_ROOT, prog + u"\\CLSID", id);
    }
    return S_OK;
}

HRESULT CoGetInprocServerName(REFCLSID clsid, std::u16string* server)
{
    if (!server)
        return E_POINTER;
    server->clear();
    // A host reads a bundled server's class before it makes the control:
    // asking for its server loads it as a request to make it would.
    if (!FindFactory(clsid))
        (void)RegisterBundledServer(clsid);
    std::lock_guard<std::mutex> lock(RegistryMutex());
    auto found = Classes().find(clsid);
    if (found == Classes().end())
        return REGDB_E_CLASSNOTREG;
    *server = found->second.server;
    return S_OK;
}

std::optional<ComFileVersion> plat::com::InprocServerVersion(std::u16string_view server)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    const Registration* latest = nullptr;
    for (const auto& [id, registration] : Classes()) {
        if (registration.version && registration.server == server &&
            (!latest || registration.serial > latest->serial))
            latest = &registration;
    }
    return latest ? latest->version : std::nullopt;
}

HRESULT CoRevokeInprocClass(REFCLSID clsid)
{
    std::lock_guard<std::mutex> lock(RegistryMutex());
    if (!Classes().erase(clsid))
        return REGDB_E_CLASSNOTREG;
    plat::com::BumpRegistrationGeneration();
    return S_OK;
}

uint64_t CoInprocRegistrationGeneration()
{
    return Generation().load(std::memory_order_acquire);
}

void plat::com::BumpRegistrationGeneration()
{
    Generation().fetch_add(1, std::memory_order_acq_rel);
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    ComClassFactoryFunc factory = FindFactory(clsid);
    if (!factory && RegisterBundledServer(clsid))
        factory = FindFactory(clsid);
    if (!factory)
        return REGDB_E_CLASSNOTREG;
    auto* classObject = new (std::nothrow) ClassObject(std::move(factory));
    if (!classObject)
        return E_OUTOFMEMORY;
    const HRESULT hr = classObject->QueryInterface(iid, object);
    classObject->Release();
    return hr;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    ComClassFactoryFunc factory = FindFactory(clsid);
    if (!factory && RegisterBundledServer(clsid))
        factory = FindFactory(clsid);
    if (!factory)
        return REGDB_E_CLASSNOTREG;
    const HRESULT hr = factory(iid, object);
    if (FAILED(hr))
        *object = nullptr;
    return hr;
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid)
{
    if (!progId || !clsid)
        return E_INVALIDARG;
    *clsid = GUID {};
    const std::u16string prog(progId);
    if (prog.empty())
        return CO_E_CLASSSTRING;
    {
        std::lock_guard<std::mutex> lock(RegistryMutex());
        for (const auto& [id, registration] : Classes()) {
            if (registration.progId == prog) {
                *clsid = id;
                return S_OK;
            }
        }
    }
    for (const BundledServer& server : kBundledServers) {
        if (SameProgId(prog, server.progId)) {
            *clsid = server.clsid;
            return S_OK;
        }
    }
    // The path must stay a key name: a ProgID with a separator names no key.
    if (prog.find(u'\\') != std::u16string::npos)
        return CO_E_CLASSSTRING;
    std::u16string text;
    if (ReadDefaultValue(plat::HKEY_CLASSES_ROOT, prog + u"\\CLSID", text) ||
        ReadDefaultValue(plat::HKEY_CURRENT_USER, u"SoftWare\\Classes\\" + prog + u"\\CLSID", text)) {
        if (SUCCEEDED(CLSIDFromString(text.c_str(), clsid)))
            return S_OK;
    }
    return CO_E_CLASSSTRING;
}
