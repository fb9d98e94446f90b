// Cy_Registry over the platform's registry calls. A key opens in one view
// only, so a failed open is final: there is no second attempt elsewhere.
#include "lumcore/PlatformLib/Util/Cy_Registry.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "lummempool/CyMemPool.h"
#include "platform/error/LastError.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace plat;

namespace {

bool IsKnownType(uint32_t type)
{
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
    case REG_BINARY:
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN:
    case REG_MULTI_SZ: return true;
    default: return false;
    }
}

bool IsStringType(uint32_t type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

bool IsNumberType(uint32_t type)
{
    return type == REG_DWORD || type == REG_DWORD_BIG_ENDIAN;
}

bool IsBinaryType(uint32_t type)
{
    return type == REG_BINARY;
}

bool IsPredefinedRoot(uint32_t root)
{
    return root >= Cy_Registry::ClassesRoot && root <= Cy_Registry::Users;
}

uint32_t SwapBytes(uint32_t value)
{
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

// UTF-16 up to its first zero unit (or its end) as engine text.
void SetUtf16String(Cy_Variant& out, const char16_t* text, size_t count)
{
    size_t length = 0;
    while (length < count && text[length])
        ++length;
    std::string engine(length * 3 + 1, '\0');
    int written = length ? CyToXChars(engine.data(), text, int(length)) : 0;
    out.SetStr(engine.data(), written);
}

// The value's bytes as UTF-16 units; an odd last byte is dropped.
std::u16string Utf16Of(const std::vector<uint8_t>& bytes, uint32_t size)
{
    std::u16string text(size / 2, u'\0');
    if (!text.empty())
        std::memcpy(text.data(), bytes.data(), text.size() * 2);
    size_t zero = text.find(u'\0');
    if (zero != std::u16string::npos)
        text.resize(zero);
    return text;
}

}  // namespace

Cy_Registry::~Cy_Registry()
{
    CloseKey();
}

int Cy_Registry::Succeeded(uint32_t result)
{
    if (result == ERROR_SUCCESS)
        return 1;
    plat::SetLastError(result);
    return 0;
}

int Cy_Registry::OpenKey(ERootKey root, const char16_t* subKey, uint32_t access)
{
    // A value outside the four is a key handle already and goes through
    // unchanged.
    return OpenKey(PredefinedKey(root), subKey, access);
}

int Cy_Registry::OpenKey(HKEY parent, const char16_t* subKey, uint32_t access)
{
    if (!CloseKey())
        return 0;
    HKEY key = nullptr;
    if (!Succeeded(RegOpenKeyExW(parent, subKey, 0, access, &key)))
        return 0;
    m_key = key;
    return 1;
}

int Cy_Registry::OpenSubKey(HKEY parent, const char16_t* subKey, uint32_t access)
{
    return OpenKey(parent, subKey, access);
}

int Cy_Registry::CreateKey(ERootKey root, const char16_t* subKey, uint32_t access)
{
    if (!IsPredefinedRoot(root)) {
        plat::SetLastError(ERROR_FILE_NOT_FOUND);
        return 0;
    }
    return CreateKey(PredefinedKey(root), subKey, access);
}

int Cy_Registry::CreateKey(HKEY parent, const char16_t* subKey, uint32_t access)
{
    if (!CloseKey() || !parent)
        return 0;
    HKEY key = nullptr;
    if (!Succeeded(RegCreateKeyExW(parent, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                                   nullptr)))
        return 0;
    m_key = key;
    return 1;
}

int Cy_Registry::CloseKey()
{
    if (!m_key)
        return 1;
    RegFlushKey(m_key);
    HKEY key = m_key;
    m_key = nullptr;
    return Succeeded(RegCloseKey(key));
}

uint32_t Cy_Registry::GetLastError() const
{
    return plat::GetLastError();
}

int Cy_Registry::QueryValue(const char16_t* name, uint32_t& type, uint32_t& size, unsigned char** data)
{
    if (!m_key)
        return 0;
    type = REG_NONE;
    size = 0;
    uint32_t result = RegQueryValueExW(m_key, name, nullptr, &type, nullptr, &size);
    if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA)
        return Succeeded(result);
    if (!IsKnownType(type))
        return 0;
    if (!data)
        return 1;
    auto* block = static_cast<unsigned char*>(CyMemAlloc(size_t(size) + 2));
    if (!block) {
        plat::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        size = 0;
        return 0;
    }
    std::memset(block, 0, size_t(size) + 2);
    uint32_t read = size;
    // The value may have grown between the two calls; then it is read as
    // a failure rather than cut.
    if (!Succeeded(RegQueryValueExW(m_key, name, nullptr, &type, block, &read)) || !IsKnownType(type)) {
        CyMemFree(block);
        size = 0;
        *data = nullptr;
        return 0;
    }
    size = read;
    *data = block;
    return 1;
}

int Cy_Registry::StoredType(const char16_t* name, uint32_t& type)
{
    if (!m_key)
        return 0;
    type = REG_NONE;
    uint32_t size = 0;
    uint32_t result = RegQueryValueExW(m_key, name, nullptr, &type, nullptr, &size);
    if (result == ERROR_SUCCESS || result == ERROR_MORE_DATA)
        return 1;
    if (result == ERROR_FILE_NOT_FOUND)
        return 0;
    plat::SetLastError(result);
    return -1;
}

int Cy_Registry::Write(const char16_t* name, uint32_t type, const unsigned char* data, uint32_t size)
{
    return Succeeded(RegSetValueExW(m_key, name, 0, type, data, size));
}

int Cy_Registry::QueryValueOf(const char16_t* name, bool (*accepts)(uint32_t), uint32_t& type, uint32_t& size,
                              unsigned char** block)
{
    if (!QueryValue(name, type, size, block))
        return 0;
    if (accepts(type))
        return 1;
    CyMemFree(*block);
    *block = nullptr;
    return 0;
}

int Cy_Registry::GetValueString(const char16_t* name, char16_t** out, uint32_t& size)
{
    if (!out)
        return 0;
    *out = nullptr;
    uint32_t type = REG_NONE;
    unsigned char* block = nullptr;
    if (!QueryValueOf(name, IsStringType, type, size, &block))
        return 0;
    *out = reinterpret_cast<char16_t*>(block);
    return 1;
}

int Cy_Registry::GetValueString(const char16_t* name, char16_t* buffer, uint32_t& size)
{
    const uint32_t capacity = buffer ? size : 0;
    if (capacity)
        std::memset(buffer, 0, size_t(capacity) * sizeof(char16_t));
    uint32_t type = REG_NONE;
    unsigned char* block = nullptr;
    if (!QueryValueOf(name, IsStringType, type, size, &block))
        return 0;
    // One unit of the buffer stays for the terminator.
    const size_t units = std::min<size_t>(size / 2, capacity ? capacity - 1 : 0);
    if (units)
        std::memcpy(buffer, block, units * sizeof(char16_t));
    CyMemFree(block);
    return 1;
}

int Cy_Registry::GetValueDWORD(const char16_t* name, uint32_t& out)
{
    uint32_t type = REG_NONE, size = 0;
    unsigned char* block = nullptr;
    if (!QueryValueOf(name, IsNumberType, type, size, &block))
        return 0;
    // A short value reads as its bytes followed by zeros.
    uint32_t value = 0;
    std::memcpy(&value, block, std::min<uint32_t>(size, 4));
    CyMemFree(block);
    out = type == REG_DWORD_BIG_ENDIAN ? SwapBytes(value) : value;
    return 1;
}

int Cy_Registry::GetValueBinary(const char16_t* name, unsigned char** out, uint32_t& size)
{
    if (!out)
        return 0;
    *out = nullptr;
    uint32_t type = REG_NONE;
    unsigned char* block = nullptr;
    if (!QueryValueOf(name, IsBinaryType, type, size, &block))
        return 0;
    *out = block;
    return 1;
}

int Cy_Registry::GetValueBinary(const char16_t* name, unsigned char* buffer, uint32_t& size)
{
    const uint32_t capacity = buffer ? size : 0;
    uint32_t type = REG_NONE;
    unsigned char* block = nullptr;
    if (!QueryValue(name, type, size, &block))
        return 0;
    const int ok = type == REG_BINARY;
    if (ok && capacity)
        std::memcpy(buffer, block, std::min(size, capacity));
    CyMemFree(block);
    return ok;
}

int Cy_Registry::SetValueString(const char16_t* name, const char16_t* text, uint32_t length)
{
    uint32_t type = REG_SZ;
    const int stored = StoredType(name, type);
    if (stored < 0 || (stored == 1 && !IsStringType(type)) || !m_key)
        return 0;
    if (!stored)
        type = REG_SZ;
    if (!text)
        length = 0;
    else if (length == kWholeText)
        length = uint32_t(std::char_traits<char16_t>::length(text));
    if (length > 0x7FFFFFFFu) {
        plat::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Write(name, type, reinterpret_cast<const unsigned char*>(text), length * 2);
}

int Cy_Registry::SetValueDWORD(const char16_t* name, uint32_t value)
{
    uint32_t type = REG_DWORD;
    const int stored = StoredType(name, type);
    if (stored < 0 || (stored == 1 && type != REG_DWORD && type != REG_DWORD_BIG_ENDIAN) || !m_key)
        return 0;
    if (!stored)
        type = REG_DWORD;
    const uint32_t bytes = type == REG_DWORD_BIG_ENDIAN ? SwapBytes(value) : value;
    return Write(name, type, reinterpret_cast<const unsigned char*>(&bytes), 4);
}

int Cy_Registry::SetValueBinary(const char16_t* name, const unsigned char* data, uint32_t size)
{
    uint32_t type = REG_BINARY;
    const int stored = StoredType(name, type);
    if (stored < 0 || (stored == 1 && type != REG_BINARY) || !m_key)
        return 0;
    return Write(name, REG_BINARY, data, data ? size : 0);
}

int Cy_Registry::GetValue(const char16_t* name, Cy_Variant& out)
{
    if (!m_key)
        return 0;
    uint32_t type = REG_NONE, size = 0;
    uint32_t result = RegQueryValueExW(m_key, name, nullptr, &type, nullptr, &size);
    if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA)
        return Succeeded(result);
    std::vector<uint8_t> bytes(size_t(size) + 2, 0);
    uint32_t read = size;
    if (!Succeeded(RegQueryValueExW(m_key, name, nullptr, &type, bytes.data(), &read)))
        return 0;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        const std::u16string text = Utf16Of(bytes, read);
        SetUtf16String(out, text.data(), text.size());
    } else if (type == REG_DWORD) {
        uint32_t value = 0;
        std::memcpy(&value, bytes.data(), std::min<uint32_t>(read, 4));
        out.Set(int32_t(value));
    } else {
        out.SetBinary(bytes.data(), int(read));
    }
    return 1;
}

int Cy_Registry::GetAllValue(Cy_Variant& out)
{
    if (!m_key)
        return 0;
    uint32_t count = 0, longestName = 0, longestData = 0;
    if (RegQueryInfoKeyW(m_key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                         &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        count = 0;
    // The buffers take the key's longest name and data, so no value is cut
    // or skipped; a value that grew meanwhile widens them and is read again.
    std::vector<char16_t> name(size_t(longestName) + 1);
    std::vector<uint8_t> data(size_t(longestData) + 2);
    std::u16string joined;
    for (uint32_t index = 0; index < count; ++index) {
        uint32_t nameLength = 0, size = 0, type = REG_NONE, result = ERROR_MORE_DATA;
        for (int attempt = 0; attempt < 4 && result == ERROR_MORE_DATA; ++attempt) {
            nameLength = uint32_t(name.size());
            size = uint32_t(data.size());
            result = RegEnumValueW(m_key, index, name.data(), &nameLength, nullptr, &type, data.data(), &size);
            if (result == ERROR_MORE_DATA) {
                name.resize(plat::kRegMaxValueNameLength + 1);
                data.resize(std::max<size_t>(data.size(), size_t(size) + 2));
            }
        }
        if (result != ERROR_SUCCESS || type != REG_SZ)
            continue;
        const bool last = index + 1 == count;
        const std::u16string_view entryName(name.data(), nameLength);
        joined += entryName;
        if (entryName.find(u'=') != std::u16string_view::npos) {
            if (!last)
                joined += u' ';
            continue;
        }
        joined += u'=';
        joined += Utf16Of(data, size);
        if (!last)
            joined += u"; ";
    }
    SetUtf16String(out, joined.data(), joined.size());
    return 1;
}
