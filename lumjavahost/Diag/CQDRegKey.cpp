// The registry key holder (CQDRegKey.h) over the platform's registry calls.
#include "lumjavahost/Diag/CQDRegKey.h"

#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <vector>

namespace {

// The UTF-16 form of a UTF-8 text, terminated; null stays null.
struct Cy_Utf16 {
    explicit Cy_Utf16(const char* text) : held(text != nullptr), wide(text ? text : "", -1) {}
    const char16_t* Get() const { return held ? wide.GetString() : nullptr; }
    int Length() const { return wide.GetLength(); }
    bool held;
    Cy_WString wide;
};

}  // namespace

int CQDRegKey::Open(plat::HKEY root, const char* subKey, uint32_t access)
{
    Close();
    Cy_Utf16 key(subKey);
    if (plat::RegOpenKeyExW(root, key.Get(), 0, access, &m_key) != 0) {
        m_key = nullptr;
        return 0;
    }
    return 1;
}

int CQDRegKey::Create(plat::HKEY root, const char* subKey, uint32_t access)
{
    Close();
    Cy_Utf16 key(subKey);
    if (plat::RegCreateKeyExW(root, key.Get(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE, access, nullptr, &m_key,
                              nullptr) != 0) {
        m_key = nullptr;
        return 0;
    }
    return 1;
}

int CQDRegKey::WriteString(const char* name, const char* text)
{
    Cy_Utf16 value(text ? text : "");
    Cy_Utf16 valueName(name);
    const auto bytes = static_cast<uint32_t>((value.Length() + 1) * sizeof(char16_t));
    if (plat::RegSetValueExW(m_key, valueName.Get(), 0, plat::REG_SZ,
                             reinterpret_cast<const uint8_t*>(value.Get()), bytes) != 0)
        return 0;
    return plat::RegFlushKey(m_key) == 0 ? 1 : 0;
}

int CQDRegKey::WriteDWord(const char* name, uint32_t number)
{
    Cy_Utf16 valueName(name);
    if (plat::RegSetValueExW(m_key, valueName.Get(), 0, plat::REG_DWORD, reinterpret_cast<const uint8_t*>(&number),
                             sizeof number) != 0)
        return 0;
    return plat::RegFlushKey(m_key) == 0 ? 1 : 0;
}

int CQDRegKey::ReadDWord(const char* name, uint32_t& value)
{
    value = 0;
    Cy_Utf16 valueName(name);
    uint32_t size = sizeof value;
    return plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, nullptr, reinterpret_cast<uint8_t*>(&value),
                                  &size) == 0
               ? 1
               : 0;
}

int CQDRegKey::ReadValue(const char* name, Cy_Variant& value)
{
    Cy_Utf16 valueName(name);
    uint32_t type = 0;
    uint32_t size = 0;
    const uint32_t asked = plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, &type, nullptr, &size);
    if (asked != 0 && asked != plat::ERROR_MORE_DATA)
        return 0;
    if (type == plat::REG_SZ || type == plat::REG_EXPAND_SZ) {
        // One character more than the value holds, zeroed, so a value
        // stored without its terminator still ends.
        std::vector<char16_t> text(size / sizeof(char16_t) + 1, u'\0');
        uint32_t room = static_cast<uint32_t>(text.size() * sizeof(char16_t));
        if (plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, nullptr, reinterpret_cast<uint8_t*>(text.data()),
                                   &room) != 0)
            return 0;
        text.back() = u'\0';
        value = Cy_XString(text.data(), -1);
        return 1;
    }
    if (type == plat::REG_DWORD) {
        uint32_t number = 0;
        if (ReadDWord(name, number) == 0)
            return 0;
        value = static_cast<int32_t>(number);
        return 1;
    }
    std::vector<uint8_t> bytes(size);
    uint32_t room = size;
    if (plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, nullptr, bytes.data(), &room) != 0)
        return 0;
    value.SetBinary(bytes.data(), static_cast<int>(room));
    return 1;
}

int CQDRegKey::DeleteKey(plat::HKEY root, const char* subKey)
{
    Cy_Utf16 key(subKey);
    return plat::RegDeleteKeyW(root, key.Get()) == 0 ? 1 : 0;
}

int CQDRegKey::DeleteValue(const char* name)
{
    Cy_Utf16 valueName(name);
    return plat::RegDeleteValueW(m_key, valueName.Get()) == 0 ? 1 : 0;
}

uint32_t CQDRegKey::Close()
{
    if (!m_key)
        return 0;
    const uint32_t result = plat::RegCloseKey(m_key);
    m_key = nullptr;
    return result;
}

int CQDRegKey::SaveKey(const char*) { return 0; }
int CQDRegKey::RestoreKey(const char*, uint32_t) { return 0; }
int CQDRegKey::LoadKey(plat::HKEY, const char*, const char*) { return 0; }
