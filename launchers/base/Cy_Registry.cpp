// The registry reader of Cy_Registry_p.h.
#include "Cy_Registry_p.h"

#include "Cy_QJText_p.h"
#include "platform/error/LastError.h"

#include <vector>

int Cy_Registry::OpenKey(plat::HKEY root, const std::string& subKey, uint32_t access)
{
    if (!CloseKey())
        return 0;
    const std::u16string path = cy_qj::ToUtf16(subKey);
    if (plat::RegOpenKeyExW(root, path.c_str(), 0, access, &m_key) != plat::ERROR_SUCCESS) {
        m_key = nullptr;
        return 0;
    }
    return 1;
}

int Cy_Registry::GetValueString(const std::string& name, std::string& out) const
{
    out.clear();
    if (!m_key)
        return 0;
    const std::u16string wide = cy_qj::ToUtf16(name);
    const char16_t* valueName = wide.empty() ? nullptr : wide.c_str();
    uint32_t type = 0;
    uint32_t size = 0;
    if (plat::RegQueryValueExW(m_key, valueName, nullptr, &type, nullptr, &size) != plat::ERROR_SUCCESS ||
        (type != plat::REG_SZ && type != plat::REG_EXPAND_SZ && type != plat::REG_MULTI_SZ))
        return 0;
    std::vector<char16_t> units(size / sizeof(char16_t) + 1, u'\0');
    uint32_t got = uint32_t(units.size() * sizeof(char16_t));
    if (plat::RegQueryValueExW(m_key, valueName, nullptr, &type, reinterpret_cast<uint8_t*>(units.data()), &got) !=
        plat::ERROR_SUCCESS)
        return 0;
    size_t length = 0;
    while (length < got / sizeof(char16_t) && units[length] != u'\0')
        ++length;
    out = cy_qj::ToUtf8(std::u16string(units.data(), length));
    return 1;
}

bool Cy_Registry::CloseKey()
{
    if (!m_key)
        return true;
    (void)plat::RegFlushKey(m_key);
    const bool closed = plat::RegCloseKey(m_key) == plat::ERROR_SUCCESS;
    m_key = nullptr;
    return closed;
}
