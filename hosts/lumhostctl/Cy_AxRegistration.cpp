// The registration script as a table of keys, played forwards to register
// and backwards to unregister.
#include "Cy_AxRegistration.h"

#include "Cy_AxIdentity.h"

#include "platform/com/ComBase.h"
#include "platform/registry/RegistryTree.h"

#include <vector>

namespace lumrt {

namespace {

enum KeyFlags : int { kPlain = 0, kForceRemove = 1, kNoRemove = 2 };

struct KeyRow {
    std::u16string path;
    bool hasDefault = false;
    std::u16string defaultValue;
    std::u16string valueName;  // empty: no named value
    std::u16string value;
    int flags = kPlain;
};

KeyRow Key(std::u16string path, int flags = kPlain)
{
    KeyRow row;
    row.path = std::move(path);
    row.flags = flags;
    return row;
}

KeyRow KeyWithDefault(std::u16string path, std::u16string value, int flags = kPlain)
{
    KeyRow row = Key(std::move(path), flags);
    row.hasDefault = true;
    row.defaultValue = std::move(value);
    return row;
}

std::vector<KeyRow> ClassScript(const std::u16string& modulePath)
{
    const std::u16string clsid = GuidToString(CLSID_LumetraAXCtrl14);
    const std::u16string libid = GuidToString(LIBID_LumetraAXLib);
    const std::u16string progId = kAxProgId;
    const std::u16string independent = kAxVersionIndependentProgId;
    const std::u16string description = kAxClassDescription;
    const std::u16string classKey = u"CLSID\\" + clsid;
    std::u16string bitmap = modulePath + u", ";
    for (char c : std::to_string(kAxToolboxBitmap))
        bitmap += char16_t(c);
    std::u16string misc;
    for (char c : std::to_string(kAxMiscStatus))
        misc += char16_t(c);

    KeyRow server = KeyWithDefault(classKey + u"\\InprocServer32", modulePath);
    server.valueName = u"ThreadingModel";
    server.value = u"Apartment";
    return {
        KeyWithDefault(progId, description),
        KeyWithDefault(progId + u"\\CLSID", clsid),
        KeyWithDefault(independent, description),
        KeyWithDefault(independent + u"\\CurVer", progId),
        Key(u"CLSID", kNoRemove),
        KeyWithDefault(classKey, description, kForceRemove),
        KeyWithDefault(classKey + u"\\ProgID", progId),
        KeyWithDefault(classKey + u"\\VersionIndependentProgID", independent),
        Key(classKey + u"\\Programmable", kForceRemove),
        server,
        Key(classKey + u"\\Control", kForceRemove),
        KeyWithDefault(classKey + u"\\ToolboxBitmap32", bitmap, kForceRemove),
        KeyWithDefault(classKey + u"\\MiscStatus", u"0"),
        KeyWithDefault(classKey + u"\\MiscStatus\\1", misc),
        KeyWithDefault(classKey + u"\\TypeLib", libid),
        KeyWithDefault(classKey + u"\\Version", u"1.0"),
    };
}

std::u16string FolderOf(const std::u16string& path)
{
    const size_t slash = path.find_last_of(u"/\\");
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash);
}

std::vector<KeyRow> TypeLibScript(const std::u16string& modulePath)
{
    const std::u16string libid = GuidToString(LIBID_LumetraAXLib);
    const std::u16string version = u"1.0";
    const std::u16string library = u"TypeLib\\" + libid + u"\\" + version;
    std::vector<KeyRow> rows = {
        KeyWithDefault(library, kAxTypeLibName),
        KeyWithDefault(library + u"\\0\\win32", modulePath),
        KeyWithDefault(library + u"\\FLAGS", u"0"),
        KeyWithDefault(library + u"\\HELPDIR", FolderOf(modulePath)),
    };
    // The dual interface goes through the automation marshaller, the
    // event interface through the dispatch one.
    const std::pair<IID, std::pair<const char16_t*, const char16_t*>> interfaces[] = {
        {IID_ILumetraAXCtrl, {u"ILumetraAXCtrl", u"{00020424-0000-0000-C000-000000000046}"}},
        {DIID__ILumetraAXCtrlEvents, {u"_ILumetraAXCtrlEvents", u"{00020420-0000-0000-C000-000000000046}"}},
    };
    for (const auto& [iid, names] : interfaces) {
        const std::u16string key = u"Interface\\" + GuidToString(iid);
        rows.push_back(KeyWithDefault(key, names.first));
        rows.push_back(KeyWithDefault(key + u"\\ProxyStubClsid", names.second));
        rows.push_back(KeyWithDefault(key + u"\\ProxyStubClsid32", names.second));
        KeyRow typeLib = KeyWithDefault(key + u"\\TypeLib", libid);
        typeLib.valueName = u"Version";
        typeLib.value = version;
        rows.push_back(typeLib);
    }
    return rows;
}

uint32_t SetText(plat::HKEY key, const char16_t* name, const std::u16string& text)
{
    return plat::RegSetValueExW(key, name, 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(text.c_str()),
                                uint32_t((text.size() + 1) * sizeof(char16_t)));
}

bool WriteRow(const Cy_AxRegistryRoot& root, const KeyRow& row)
{
    const std::u16string path = root.prefix + row.path;
    if (row.flags & kForceRemove)
        (void)plat::RegDeleteKeyTree(root.key, path);
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(root.key, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        plat::ERROR_SUCCESS)
        return false;
    bool written = true;
    if (row.hasDefault)
        written = SetText(key, nullptr, row.defaultValue) == plat::ERROR_SUCCESS;
    if (written && !row.valueName.empty())
        written = SetText(key, row.valueName.c_str(), row.value) == plat::ERROR_SUCCESS;
    plat::RegCloseKey(key);
    return written;
}

void RemoveRows(const Cy_AxRegistryRoot& root, const std::vector<KeyRow>& rows)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (!(row->flags & kNoRemove))
            (void)plat::RegDeleteKeyTree(root.key, root.prefix + row->path);
}

bool WriteRows(const Cy_AxRegistryRoot& root, const std::vector<KeyRow>& rows)
{
    for (const KeyRow& row : rows)
        if (!WriteRow(root, row)) {
            RemoveRows(root, rows);
            return false;
        }
    return true;
}

bool HasSubKeys(plat::HKEY parent, const std::u16string& path)
{
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(parent, path.c_str(), 0, plat::KEY_READ, &key) != plat::ERROR_SUCCESS)
        return false;
    uint32_t count = 0;
    (void)plat::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr);
    plat::RegCloseKey(key);
    return count != 0;
}

}  // namespace

int32_t CyAxRegisterClass(const Cy_AxRegistryRoot& root, const std::u16string& modulePath)
{
    return WriteRows(root, ClassScript(modulePath)) ? S_OK : SELFREG_E_CLASS;
}

int32_t CyAxUnregisterClass(const Cy_AxRegistryRoot& root)
{
    RemoveRows(root, ClassScript(std::u16string()));
    return S_OK;
}

int32_t CyAxRegisterTypeLib(const Cy_AxRegistryRoot& root, const std::u16string& modulePath)
{
    return WriteRows(root, TypeLibScript(modulePath)) ? S_OK : SELFREG_E_TYPELIB;
}

int32_t CyAxUnregisterTypeLib(const Cy_AxRegistryRoot& root)
{
    RemoveRows(root, TypeLibScript(std::u16string()));
    // The library's key goes with its last version.
    const std::u16string library = root.prefix + u"TypeLib\\" + GuidToString(LIBID_LumetraAXLib);
    if (!HasSubKeys(root.key, library))
        (void)plat::RegDeleteKeyTree(root.key, library);
    return S_OK;
}

}  // namespace lumrt
