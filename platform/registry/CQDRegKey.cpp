// The registry key holder (CQDRegKey.h) over the platform's registry calls.
#include "platform/registry/CQDRegKey.h"

#include "platform/inet/InetText.h"
#include "platform/registry/RegistryTree.h"

#include <cstring>
#include <vector>

namespace {

// The UTF-16 form of a UTF-8 text, terminated; null stays null. Bytes that
// are no UTF-8 make the argument invalid: a key path must never fall back
// to the empty path, which names the parent itself.
struct Utf16Arg {
    explicit Utf16Arg(const char* text) : held(text != nullptr)
    {
        if (text != nullptr && !plat::DecodeUtf8(text, wide)) {
            wide.clear();
            valid = false;
        }
    }
    const char16_t* Get() const { return held ? wide.c_str() : nullptr; }
    bool held;
    bool valid = true;
    std::u16string wide;
};

}  // namespace

int CQDRegKey::Open(plat::HKEY root, const char* subKey, uint32_t access)
{
    Close();
    Utf16Arg key(subKey);
    if (!key.valid)
        return 0;
    if (plat::RegOpenKeyExW(root, key.Get(), 0, access, &m_key) != 0) {
        m_key = nullptr;
        return 0;
    }
    return 1;
}

int CQDRegKey::Create(plat::HKEY root, const char* subKey, uint32_t access)
{
    Close();
    Utf16Arg key(subKey);
    if (!key.valid)
        return 0;
    if (plat::RegCreateKeyExW(root, key.Get(), 0, nullptr, plat::REG_OPTION_NON_VOLATILE, access, nullptr, &m_key,
                              nullptr) != 0) {
        m_key = nullptr;
        return 0;
    }
    return 1;
}

int CQDRegKey::SetString(const char* name, const char* text, int flush)
{
    Utf16Arg value(text ? text : "");
    Utf16Arg valueName(name);
    const auto bytes = static_cast<uint32_t>((value.wide.size() + 1) * sizeof(char16_t));
    if (plat::RegSetValueExW(m_key, valueName.Get(), 0, plat::REG_SZ,
                             reinterpret_cast<const uint8_t*>(value.Get()), bytes) != 0)
        return 0;
    if (flush)
        return plat::RegFlushKey(m_key) == 0 ? 1 : 0;
    return 1;
}

int CQDRegKey::WriteString(const char* name, const char* text) { return SetString(name, text, 1); }

int CQDRegKey::WriteDWord(const char* name, uint32_t number)
{
    Utf16Arg valueName(name);
    if (plat::RegSetValueExW(m_key, valueName.Get(), 0, plat::REG_DWORD, reinterpret_cast<const uint8_t*>(&number),
                             sizeof number) != 0)
        return 0;
    return plat::RegFlushKey(m_key) == 0 ? 1 : 0;
}

int CQDRegKey::ReadDWord(const char* name, uint32_t& value)
{
    value = 0;
    Utf16Arg valueName(name);
    uint32_t size = sizeof value;
    return plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, nullptr, reinterpret_cast<uint8_t*>(&value),
                                  &size) == 0
               ? 1
               : 0;
}

int CQDRegKey::QueryRaw(const char* name, uint32_t& type, std::string& bytes)
{
    bytes.clear();
    Utf16Arg valueName(name);
    uint32_t size = 0;
    type = 0;
    // Grows while the store reports more data (a value may change between
    // the two calls).
    for (;;) {
        const uint32_t asked = plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, &type, nullptr, &size);
        if (asked != 0 && asked != plat::ERROR_MORE_DATA)
            return 0;
        bytes.assign(size, '\0');
        uint32_t room = size;
        const uint32_t read = plat::RegQueryValueExW(m_key, valueName.Get(), nullptr, &type,
                                                     reinterpret_cast<uint8_t*>(bytes.data()), &room);
        if (read == plat::ERROR_MORE_DATA)
            continue;
        if (read != 0) {
            bytes.clear();
            return 0;
        }
        bytes.resize(room);
        return 1;
    }
}

int CQDRegKey::QueryString(const char* name, std::string& text)
{
    text.clear();
    uint32_t type = 0;
    std::string bytes;
    if (!QueryRaw(name, type, bytes) || (type != plat::REG_SZ && type != plat::REG_EXPAND_SZ))
        return 0;
    std::u16string wide(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(char16_t));
    if (const size_t end = wide.find(u'\0'); end != std::u16string::npos)
        wide.resize(end);
    text = plat::Utf8FromUtf16(wide);
    return 1;
}

int CQDRegKey::EnumValueName(uint32_t index, char* name, uint32_t size)
{
    if (name == nullptr || size == 0)
        return 0;
    name[0] = '\0';
    std::vector<char16_t> wide(plat::kRegMaxValueNameLength + 1);
    uint32_t length = static_cast<uint32_t>(wide.size());
    uint32_t dataSize = 0;
    const uint32_t found = plat::RegEnumValueW(m_key, index, wide.data(), &length, nullptr, nullptr, nullptr, &dataSize);
    if (found != 0 && found != plat::ERROR_MORE_DATA)
        return 0;
    const std::string text = plat::Utf8FromUtf16(std::u16string_view(wide.data(), length));
    if (text.size() + 1 > size)
        return 0;
    std::memcpy(name, text.c_str(), text.size() + 1);
    return 1;
}

int CQDRegKey::DeleteKey(plat::HKEY root, const char* subKey)
{
    Utf16Arg key(subKey);
    if (!key.valid)
        return 0;
    return plat::RegDeleteKeyW(root, key.Get()) == 0 ? 1 : 0;
}

int CQDRegKey::DeleteSubKey(plat::HKEY root, const char* subKey)
{
    // Never the root's own contents: an empty path names the root.
    Utf16Arg key(subKey);
    if (!key.valid || key.wide.empty())
        return 0;
    // A key that is not there is no success here.
    plat::HKEY held = nullptr;
    if (plat::RegOpenKeyExW(root, key.Get(), 0, plat::KEY_READ, &held) != 0)
        return 0;
    plat::RegCloseKey(held);
    return plat::RegDeleteKeyTree(root, key.wide) == 0 ? 1 : 0;
}

int CQDRegKey::DeleteValue(const char* name)
{
    Utf16Arg valueName(name);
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
