// The profile over the registry: one key per section below the
// application's key, values read with their type and size checked.
#include "lummfc/app/CAppProfile.h"

#include "platform/error/LastError.h"
#include "platform/registry/Registry.h"
#include "platform/registry/RegistryTree.h"

#include <cstring>

namespace app_profile {

enum class Open { Read, Change, Create };

// Opens (or creates) a key path below HKEY_CURRENT_USER.
plat::HKEY OpenPath(const std::u16string& path, Open how)
{
    plat::HKEY key = nullptr;
    const uint32_t error =
        how == Open::Create
            ? plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS,
                                    nullptr, &key, nullptr)
            : plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, path.c_str(), 0,
                                  how == Open::Read ? plat::KEY_READ : plat::KEY_ALL_ACCESS, &key);
    return error == 0 ? key : nullptr;
}

class KeyHolder {
public:
    explicit KeyHolder(plat::HKEY key) : m_key(key) {}
    ~KeyHolder()
    {
        if (m_key)
            plat::RegCloseKey(m_key);
    }
    KeyHolder(const KeyHolder&) = delete;
    KeyHolder& operator=(const KeyHolder&) = delete;
    plat::HKEY get() const { return m_key; }

private:
    plat::HKEY m_key;
};

bool Empty(const char16_t* text)
{
    return !text || !*text;
}

}  // namespace app_profile

void CAppProfile::SetRegistryKey(const char16_t* registryKey)
{
    m_pszRegistryKey = registryKey ? registryKey : u"";
}

CString CAppProfile::GetAppRegistryPath() const
{
    if (m_pszRegistryKey.IsEmpty() || m_pszProfileName.IsEmpty())
        return CString();
    return CString(u"Software\\" + m_pszRegistryKey.str() + u"\\" + m_pszProfileName.str());
}

bool CAppProfile::ReadStoredValue(const char16_t* section, const char16_t* entry, uint32_t type, uint32_t limit,
                                  std::vector<BYTE>& out) const
{
    const CString app = GetAppRegistryPath();
    if (app.IsEmpty() || app_profile::Empty(section) || app_profile::Empty(entry))
        return false;
    app_profile::KeyHolder key(app_profile::OpenPath(app.str() + u"\\" + section, app_profile::Open::Read));
    if (!key.get())
        return false;
    uint32_t storedType = 0, size = 0;
    if (plat::RegQueryValueExW(key.get(), entry, nullptr, &storedType, nullptr, &size) != 0 ||
        storedType != type || size > limit)
        return false;
    out.resize(size);
    // The value may change between the two calls: the second size counts.
    if (plat::RegQueryValueExW(key.get(), entry, nullptr, &storedType, out.data(), &size) != 0 ||
        storedType != type || size > out.size())
        return false;
    out.resize(size);
    return true;
}

BOOL CAppProfile::WriteValue(const char16_t* section, const char16_t* entry, uint32_t type, const BYTE* data,
                             uint32_t size)
{
    const CString app = GetAppRegistryPath();
    if (app.IsEmpty() || app_profile::Empty(section) || app_profile::Empty(entry))
        return FALSE;
    app_profile::KeyHolder key(app_profile::OpenPath(app.str() + u"\\" + section, app_profile::Open::Create));
    return key.get() && plat::RegSetValueExW(key.get(), entry, 0, type, data, size) == 0;
}

UINT CAppProfile::GetProfileInt(const char16_t* section, const char16_t* entry, int defaultValue) const
{
    std::vector<BYTE> bytes;
    if (!ReadStoredValue(section, entry, plat::REG_DWORD, 4, bytes) || bytes.size() != 4)
        return static_cast<UINT>(defaultValue);
    return UINT(bytes[0]) | UINT(bytes[1]) << 8 | UINT(bytes[2]) << 16 | UINT(bytes[3]) << 24;
}

BOOL CAppProfile::WriteProfileInt(const char16_t* section, const char16_t* entry, int value)
{
    const UINT word = static_cast<UINT>(value);
    const BYTE bytes[4] = {BYTE(word), BYTE(word >> 8), BYTE(word >> 16), BYTE(word >> 24)};
    return WriteValue(section, entry, plat::REG_DWORD, bytes, 4);
}

CString CAppProfile::GetProfileString(const char16_t* section, const char16_t* entry,
                                      const char16_t* defaultValue) const
{
    std::vector<BYTE> bytes;
    // The text and its terminator.
    if (!ReadStoredValue(section, entry, plat::REG_SZ, (kMaxStringUnits + 1) * 2, bytes) || bytes.size() % 2 != 0)
        return CString(defaultValue);
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // A text ends at its first terminator, as the system reads it.
    const size_t end = text.find(u'\0');
    if (end != std::u16string::npos)
        text.resize(end);
    if (text.size() > kMaxStringUnits)
        return CString(defaultValue);
    return CString(std::move(text));
}

BOOL CAppProfile::WriteProfileString(const char16_t* section, const char16_t* entry, const char16_t* value)
{
    const CString app = GetAppRegistryPath();
    if (app.IsEmpty() || app_profile::Empty(section))
        return FALSE;
    if (!entry) {
        // The section key goes whole, with anything below it.
        return plat::RegDeleteKeyTree(plat::HKEY_CURRENT_USER, app.str() + u"\\" + section) == 0;
    }
    if (!value) {
        app_profile::KeyHolder key(app_profile::OpenPath(app.str() + u"\\" + section, app_profile::Open::Change));
        if (!key.get())
            return TRUE;
        const uint32_t error = plat::RegDeleteValueW(key.get(), entry);
        return error == 0 || error == plat::ERROR_FILE_NOT_FOUND;
    }
    const std::u16string_view text(value);
    if (text.size() > kMaxStringUnits)
        return FALSE;
    std::vector<BYTE> bytes;
    bytes.reserve((text.size() + 1) * 2);
    for (char16_t unit : text) {
        bytes.push_back(BYTE(unit & 0xFF));
        bytes.push_back(BYTE(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return WriteValue(section, entry, plat::REG_SZ, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

BOOL CAppProfile::GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data) const
{
    data.clear();
    if (ReadStoredValue(section, entry, plat::REG_BINARY, kMaxBinaryBytes, data) && data.size() <= kMaxBinaryBytes)
        return TRUE;
    data.clear();
    return FALSE;
}

BOOL CAppProfile::GetProfileBinary(const char16_t* section, const char16_t* entry, BYTE** data, UINT* bytes) const
{
    if (!data || !bytes)
        return FALSE;
    *data = nullptr;
    *bytes = 0;
    std::vector<BYTE> value;
    if (!GetProfileBinary(section, entry, value))
        return FALSE;
    *data = new BYTE[value.size() ? value.size() : 1];
    if (!value.empty())
        std::memcpy(*data, value.data(), value.size());
    *bytes = static_cast<UINT>(value.size());
    return TRUE;
}

BOOL CAppProfile::WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data, UINT bytes)
{
    if (bytes > kMaxBinaryBytes || (!data && bytes))
        return FALSE;
    return WriteValue(section, entry, plat::REG_BINARY, data, bytes);
}
