// The launcher control's keys in the registry store. The class key is
// written anew each time: it and the sub-keys an older registration may
// have left (Programmable, Control, ToolboxBitmap32) are removed first.
// No ProgID is registered, and the application id's script is empty.
#include "Cy_QJLauncherRegistration_p.h"

#include "Cy_QJLauncherIds.h"
#include "Cy_QJLauncherModule_p.h"
#include "Cy_QJLauncherText_p.h"
#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTree.h"

#include <vector>

namespace {

using plat::HKEY;
using plat::RegDeleteKeyTree;

HRESULT FromStore(uint32_t error)
{
    return error == plat::ERROR_SUCCESS ? S_OK : HRESULT(0x80070000u | (error & 0xFFFFu));
}

// Makes the key (and its parents) and sets its values: the unnamed one
// first when given, then the named ones, all REG_SZ.
struct KeyRow {
    std::u16string path;
    const std::u16string* value;
    std::vector<std::pair<std::u16string, std::u16string>> named;
};

uint32_t WriteKey(const KeyRow& row)
{
    HKEY key = nullptr;
    uint32_t error = plat::RegCreateKeyExW(plat::HKEY_CLASSES_ROOT, row.path.c_str(), 0, nullptr, 0,
                                           plat::KEY_ALL_ACCESS, nullptr, &key, nullptr);
    if (error != plat::ERROR_SUCCESS)
        return error;
    const auto set = [key](const char16_t* name, const std::u16string& text) {
        return plat::RegSetValueExW(key, name, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(text.c_str()),
                                    uint32_t((text.size() + 1) * sizeof(char16_t)));
    };
    if (row.value)
        error = set(nullptr, *row.value);
    for (const auto& [name, text] : row.named)
        if (error == plat::ERROR_SUCCESS)
            error = set(name.c_str(), text);
    plat::RegCloseKey(key);
    return error;
}

std::u16string ClassKey()
{
    return u"CLSID\\" + GuidToString(CLSID_LumetraLauncher);
}

std::u16string TypeLibKey()
{
    return u"TypeLib\\" + GuidToString(LIBID_LumetraLauncherAXLib);
}

std::vector<std::u16string> InterfaceKeys()
{
    return {u"Interface\\" + GuidToString(IID_ILumetraLauncher),
            u"Interface\\" + GuidToString(DIID__ILumetraLauncherEvents)};
}

uint32_t WriteClass(const std::u16string& path)
{
    const std::u16string base = ClassKey();
    for (const char16_t* sub : {u"\\Programmable", u"\\Control", u"\\ToolboxBitmap32", u""})
        if (const uint32_t error = RegDeleteKeyTree(plat::HKEY_CLASSES_ROOT, base + sub); error != plat::ERROR_SUCCESS)
            return error;
    const std::u16string name = u"LumetraLauncherAX Class";
    const std::u16string bitmap = path + u", 106";
    const std::u16string zero = u"0";
    const std::u16string status = cy_ax::ToUtf16(std::to_string(kLauncherMiscStatus));
    const std::u16string typeLib = GuidToString(LIBID_LumetraLauncherAXLib);
    const std::u16string version = u"1.0";
    const KeyRow rows[] = {
        {base, &name, {}},
        {base + u"\\Programmable", nullptr, {}},
        {base + u"\\InprocServer32", &path, {{u"ThreadingModel", u"Apartment"}}},
        {base + u"\\Control", nullptr, {}},
        {base + u"\\ToolboxBitmap32", &bitmap, {}},
        {base + u"\\MiscStatus", &zero, {}},
        {base + u"\\MiscStatus\\1", &status, {}},
        {base + u"\\TypeLib", &typeLib, {}},
        {base + u"\\Version", &version, {}},
    };
    for (const KeyRow& row : rows)
        if (const uint32_t error = WriteKey(row); error != plat::ERROR_SUCCESS)
            return error;
    return plat::ERROR_SUCCESS;
}

// The type library as the system registers one: its name and folder by
// version, and each interface pointing back at it.
uint32_t WriteTypeLib(const std::u16string& path)
{
    const std::u16string base = TypeLibKey() + u"\\1.0";
    const std::u16string name = kLauncherTypeLibName;
    const std::u16string flags = u"0";
    const std::u16string folder = path.substr(0, path.rfind(u'/') == std::u16string::npos ? 0 : path.rfind(u'/'));
    const std::u16string libid = GuidToString(LIBID_LumetraLauncherAXLib);
    const std::u16string dispatchProxy = u"{00020420-0000-0000-C000-000000000046}";
    const std::u16string dualProxy = u"{00020424-0000-0000-C000-000000000046}";
    const std::u16string interfaceName = u"ILumetraLauncher";
    const std::u16string eventsName = u"_ILumetraLauncherEvents";
    const std::vector<std::u16string> interfaces = InterfaceKeys();
    const KeyRow rows[] = {
        {base, &name, {}},
        {base + u"\\FLAGS", &flags, {}},
        {base + u"\\0\\linux64", &path, {}},
        {base + u"\\HELPDIR", &folder, {}},
        {interfaces[0], &interfaceName, {}},
        {interfaces[0] + u"\\ProxyStubClsid32", &dualProxy, {}},
        {interfaces[0] + u"\\TypeLib", &libid, {{u"Version", u"1.0"}}},
        {interfaces[1], &eventsName, {}},
        {interfaces[1] + u"\\ProxyStubClsid32", &dispatchProxy, {}},
        {interfaces[1] + u"\\TypeLib", &libid, {{u"Version", u"1.0"}}},
    };
    for (const KeyRow& row : rows)
        if (const uint32_t error = WriteKey(row); error != plat::ERROR_SUCCESS)
            return error;
    return plat::ERROR_SUCCESS;
}

}  // namespace

namespace cy_ax {

HRESULT RegisterLauncher(const std::string& modulePath)
{
    const std::u16string path = ToUtf16(modulePath);
    (void)RegisterInprocTypeLib(LauncherTypeLibTable());
    if (const uint32_t error = WriteTypeLib(path); error != plat::ERROR_SUCCESS)
        return FromStore(error);
    return FromStore(WriteClass(path));
}

HRESULT UnregisterLauncher()
{
    uint32_t error = RegDeleteKeyTree(plat::HKEY_CLASSES_ROOT, ClassKey());
    for (const std::u16string& key : InterfaceKeys())
        if (const uint32_t next = RegDeleteKeyTree(plat::HKEY_CLASSES_ROOT, key); error == plat::ERROR_SUCCESS)
            error = next;
    if (const uint32_t next = RegDeleteKeyTree(plat::HKEY_CLASSES_ROOT, TypeLibKey()); error == plat::ERROR_SUCCESS)
        error = next;
    (void)RevokeInprocTypeLib(kLauncherTypeLibName);
    return FromStore(error);
}

}  // namespace cy_ax
