// The adaptors' registry key holder (CAdaptorRegKey.h).
#include "vcs/common/registry/CAdaptorRegKey.h"

#include <cstring>
#include <vector>

namespace {

bool IsMachineRoot(plat::HKEY root)
{
    return root == plat::HKEY_LOCAL_MACHINE || root == plat::HKEY_USERS || root == plat::HKEY_CURRENT_CONFIG;
}

}  // namespace

bool CAdaptorRegKey::IsKeyNamePart(const CString& namePart)
{
    return !namePart.IsEmpty() && namePart.Find(u'\\') < 0;
}

int CAdaptorRegKey::Open(plat::HKEY root, const CString& subKey, int create)
{
    Close();
    const uint32_t access = IsMachineRoot(root) ? plat::KEY_READ : plat::KEY_ALL_ACCESS;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, subKey.GetString(), 0, access, &key) == 0) {
        m_key = key;
        return 1;
    }
    return create ? Create(root, subKey) : 0;
}

int CAdaptorRegKey::Open(plat::HKEY root, const CString& subKey, const CString& namePart, int create)
{
    Close();
    if (!IsKeyNamePart(namePart))
        return 0;
    return Open(root, subKey.IsEmpty() ? namePart : subKey + u"\\" + namePart, create);
}

int CAdaptorRegKey::Create(plat::HKEY root, const CString& subKey)
{
    Close();
    plat::HKEY key = nullptr;
    if (plat::RegCreateKeyExW(root, subKey.GetString(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE,
                              plat::KEY_ALL_ACCESS, nullptr, &key, nullptr) != 0)
        return 0;
    m_key = key;
    return 1;
}

int CAdaptorRegKey::ReadString(const CString& name, CString& value)
{
    if (!m_key)
        return 0;
    // 512 bytes: 255 characters and the terminating zero.
    std::vector<char16_t> buffer(256, u'\0');
    uint32_t size = uint32_t(buffer.size() * sizeof(char16_t));
    uint32_t type = 0;
    if (plat::RegQueryValueExW(m_key, name.GetString(), nullptr, &type, reinterpret_cast<uint8_t*>(buffer.data()),
                               &size) != 0)
        return 0;
    size_t units = size / sizeof(char16_t);
    size_t length = 0;
    while (length < units && buffer[length] != u'\0')
        ++length;
    value = CString(std::u16string(buffer.data(), length));
    return 1;
}

int CAdaptorRegKey::WriteString(const CString& name, const CString& text)
{
    if (!m_key)
        return 0;
    const uint32_t bytes = uint32_t((text.GetLength() + 1) * sizeof(char16_t));
    if (plat::RegSetValueExW(m_key, name.GetString(), 0, plat::REG_SZ,
                             reinterpret_cast<const uint8_t*>(text.GetString()), bytes) != 0)
        return 0;
    return plat::RegFlushKey(m_key) == 0 ? 1 : 0;
}

int CAdaptorRegKey::DeleteValue(const CString& name)
{
    if (!m_key || plat::RegDeleteValueW(m_key, name.GetString()) != 0)
        return 0;
    return plat::RegFlushKey(m_key) == 0 ? 1 : 0;
}

int CAdaptorRegKey::EnumSubKey(int index, CString& name)
{
    if (!m_key || index < 0)
        return 0;
    std::vector<char16_t> buffer(256, u'\0');
    uint32_t length = uint32_t(buffer.size());
    if (plat::RegEnumKeyExW(m_key, uint32_t(index), buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) != 0)
        return 0;
    name = CString(std::u16string(buffer.data(), length));
    return 1;
}

void CAdaptorRegKey::Close()
{
    if (m_key)
        plat::RegCloseKey(m_key);
    m_key = nullptr;
}
