// The registry wrapper of Cy_Registry.h.
#include "Cy_Registry.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/LastError.h"

namespace {

bool IsTextType(uint32_t type)
{
    return type == plat::REG_SZ || type == plat::REG_EXPAND_SZ || type == plat::REG_MULTI_SZ;
}

const char16_t* NameOrNull(const std::u16string& name)
{
    return name.empty() ? nullptr : name.c_str();
}

}  // namespace

Cy_Registry::~Cy_Registry()
{
    (void)Close();
}

int Cy_Registry::Open(plat::HKEY root, const std::string& path, uint32_t access)
{
    if (!Close())
        return 0;
    const std::u16string wide = Cy_ToUtf16(path);
    return plat::RegOpenKeyExW(root, wide.c_str(), 0, access, &m_key) == plat::ERROR_SUCCESS ? 1
                                                                                            : (m_key = nullptr, 0);
}

int Cy_Registry::Create(plat::HKEY root, const std::string& path, uint32_t access)
{
    if (!Close())
        return 0;
    const std::u16string wide = Cy_ToUtf16(path);
    return plat::RegCreateKeyExW(root, wide.c_str(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE, access, nullptr,
                                 &m_key, nullptr) == plat::ERROR_SUCCESS
               ? 1
               : (m_key = nullptr, 0);
}

int Cy_Registry::Close()
{
    if (!m_key)
        return 1;
    (void)plat::RegFlushKey(m_key);
    const bool closed = plat::RegCloseKey(m_key) == plat::ERROR_SUCCESS;
    m_key = nullptr;
    return closed ? 1 : 0;
}

int Cy_Registry::Query(const std::string& name, uint32_t& type, std::vector<uint8_t>& data) const
{
    if (!m_key)
        return 0;
    const std::u16string wide = Cy_ToUtf16(name);
    uint32_t size = 0;
    if (plat::RegQueryValueExW(m_key, NameOrNull(wide), nullptr, &type, nullptr, &size) != plat::ERROR_SUCCESS)
        return 0;
    if (!IsTextType(type) && type != plat::REG_BINARY && type != plat::REG_DWORD &&
        type != plat::REG_DWORD_BIG_ENDIAN)
        return 0;
    data.assign(size_t(size) + 2, 0);
    if (plat::RegQueryValueExW(m_key, NameOrNull(wide), nullptr, &type, data.data(), &size) != plat::ERROR_SUCCESS)
        return 0;
    data.resize(size_t(size) + 2);
    return 1;
}

int Cy_Registry::GetText(const std::string& name, std::string& out) const
{
    uint32_t type = 0;
    std::vector<uint8_t> data;
    if (!Query(name, type, data) || !IsTextType(type))
        return 0;
    std::u16string text;
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        const char16_t unit = char16_t(data[i] | (data[i + 1] << 8));
        if (unit == 0)
            break;
        text += unit;
    }
    out = Cy_ToUtf8(text);
    return 1;
}

int Cy_Registry::GetNumber(const std::string& name, uint32_t& out) const
{
    uint32_t type = 0;
    std::vector<uint8_t> data;
    if (!Query(name, type, data) || data.size() < 6)
        return 0;
    if (type == plat::REG_DWORD)
        out = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
    else if (type == plat::REG_DWORD_BIG_ENDIAN)
        out = uint32_t(data[3]) | uint32_t(data[2]) << 8 | uint32_t(data[1]) << 16 | uint32_t(data[0]) << 24;
    else
        return 0;
    return 1;
}

int Cy_Registry::SetText(const std::string& name, const std::string& text)
{
    if (!m_key)
        return 0;
    const std::u16string wide = Cy_ToUtf16(name);
    uint32_t type = plat::REG_SZ;
    uint32_t existing = 0;
    if (plat::RegQueryValueExW(m_key, NameOrNull(wide), nullptr, &existing, nullptr, nullptr) ==
        plat::ERROR_SUCCESS) {
        if (!IsTextType(existing))
            return 0;
        if (existing != plat::REG_SZ)
            type = existing;
    }
    const std::u16string value = Cy_ToUtf16(text);
    std::vector<uint8_t> bytes;
    for (char16_t unit : value) {
        bytes.push_back(uint8_t(unit & 0xff));
        bytes.push_back(uint8_t(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return plat::RegSetValueExW(m_key, NameOrNull(wide), 0, type, bytes.data(), uint32_t(bytes.size())) ==
                   plat::ERROR_SUCCESS
               ? 1
               : 0;
}

int Cy_Registry::SetNumber(const std::string& name, uint32_t value)
{
    if (!m_key)
        return 0;
    const std::u16string wide = Cy_ToUtf16(name);
    uint32_t existing = plat::REG_DWORD;
    if (plat::RegQueryValueExW(m_key, NameOrNull(wide), nullptr, &existing, nullptr, nullptr) ==
            plat::ERROR_SUCCESS &&
        existing != plat::REG_DWORD && existing != plat::REG_DWORD_BIG_ENDIAN)
        return 0;
    uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    if (existing == plat::REG_DWORD_BIG_ENDIAN)
        bytes[0] = uint8_t(value >> 24), bytes[1] = uint8_t(value >> 16), bytes[2] = uint8_t(value >> 8),
        bytes[3] = uint8_t(value);
    return plat::RegSetValueExW(m_key, NameOrNull(wide), 0, existing == plat::REG_DWORD_BIG_ENDIAN
                                                               ? plat::REG_DWORD_BIG_ENDIAN
                                                               : plat::REG_DWORD,
                                bytes, 4) == plat::ERROR_SUCCESS
               ? 1
               : 0;
}

int Cy_Registry::DeleteValue(const std::string& name)
{
    const std::u16string wide = Cy_ToUtf16(name);
    return m_key && plat::RegDeleteValueW(m_key, NameOrNull(wide)) == plat::ERROR_SUCCESS ? 1 : 0;
}

int Cy_Registry::DeleteTree(plat::HKEY root, const std::string& path)
{
    const std::u16string wide = Cy_ToUtf16(path);
    plat::HKEY key = nullptr;
    const uint32_t opened = plat::RegOpenKeyExW(root, wide.c_str(), 0, plat::KEY_ALL_ACCESS, &key);
    if (opened != plat::ERROR_SUCCESS)
        return opened == plat::ERROR_FILE_NOT_FOUND ? 1 : 0;
    std::vector<std::string> children;
    for (uint32_t index = 0;; ++index) {
        char16_t name[plat::kRegMaxKeyNameLength + 1];
        uint32_t length = plat::kRegMaxKeyNameLength + 1;
        if (plat::RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != plat::ERROR_SUCCESS)
            break;
        children.push_back(Cy_ToUtf8(std::u16string(name, length)));
    }
    (void)plat::RegCloseKey(key);
    for (const std::string& child : children)
        if (!DeleteTree(root, path + "\\" + child))
            return 0;
    return plat::RegDeleteKeyW(root, wide.c_str()) == plat::ERROR_SUCCESS ? 1 : 0;
}
