// Registry reads over the landed store.
#include "lumengine/platform/Cy_Registry.h"

#include "lummem/CyMem.h"
#include "platform/error/LastError.h"

#include <cstring>

namespace lumrt {
namespace {

// Wraps one registry handle and reads values through it. OpenKey closes the key held before and
// keeps the new one in m_key; the reads return 0 until that has succeeded. QueryValue does the
// registry reading, GetValue puts a text-type filter before it, and GetValueString copies
// GetValue's block into the caller's buffer and frees it.
bool IsRoot(plat::HKEY root)
{
    return root == plat::HKEY_CLASSES_ROOT || root == plat::HKEY_CURRENT_USER ||
           root == plat::HKEY_LOCAL_MACHINE || root == plat::HKEY_USERS;
}

bool IsQueryType(uint32_t type)
{
    return (type >= plat::REG_SZ && type <= plat::REG_DWORD_BIG_ENDIAN) || type == plat::REG_MULTI_SZ;
}

bool IsTextType(uint32_t type)
{
    return type == plat::REG_SZ || type == plat::REG_EXPAND_SZ || type == plat::REG_MULTI_SZ;
}

}  // namespace

Cy_Registry::~Cy_Registry()
{
    CloseKey();
}

int Cy_Registry::OpenKey(plat::HKEY root, const char16_t* sub, uint32_t access)
{
    // Closing comes before the root check, so a refused root also leaves the object with no key.
    if (!CloseKey())
        return 0;
    if (!IsRoot(root))
        return 0;
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, sub, 0, access, &key) != plat::ERROR_SUCCESS) {
        // Where the first open fails, the key is read from the 64-bit
        // view (the store's only view).
        key = nullptr;
        if (plat::RegOpenKeyExW(root, sub, 0, plat::KEY_READ | plat::KEY_WOW64_64KEY, &key) != plat::ERROR_SUCCESS)
            return 0;
    }
    m_key = key;
    return 1;
}

int Cy_Registry::CloseKey()
{
    if (!m_key)
        return 1;
    plat::RegFlushKey(m_key);
    const bool closed = plat::RegCloseKey(m_key) == plat::ERROR_SUCCESS;
    // Cleared even when the close failed, so the destructor or a later OpenKey does not close the
    // same handle twice.
    m_key = nullptr;
    return closed ? 1 : 0;
}

int Cy_Registry::QueryValue(const char16_t* name, uint32_t* type, uint8_t** out, uint32_t* size)
{
    if (!m_key || !type || !size)
        return 0;
    uint32_t found = 0, bytes = 0;
    // Without a data pointer this call only asks for type and size; both reach the caller even
    // when the type is then refused.
    const uint32_t status = plat::RegQueryValueExW(m_key, name, nullptr, &found, nullptr, &bytes);
    *type = found;
    *size = bytes;
    if (status != plat::ERROR_SUCCESS && status != plat::ERROR_MORE_DATA)
        return 0;
    if (!IsQueryType(found))
        return 0;
    if (!out)
        return 1;
    auto* block = static_cast<uint8_t*>(CyMemAlloc(size_t(bytes) + 2));
    if (!block) {
        *size = 0;
        return 0;
    }
    std::memset(block, 0, size_t(bytes) + 2);
    // Goes in as the room for data and comes back as the bytes read; a value that grew since the
    // first call fails here instead of overrunning the block.
    uint32_t read = bytes;
    if (plat::RegQueryValueExW(m_key, name, nullptr, &found, block, &read) != plat::ERROR_SUCCESS) {
        CyMemFree(block);
        *size = 0;
        return 0;
    }
    *size = read;
    *out = block;
    return 1;
}

int Cy_Registry::GetValue(const char16_t* name, uint8_t** out, uint32_t* size)
{
    uint32_t type = 0;
    if (!QueryValue(name, &type, nullptr, size) || !IsTextType(type))
        return 0;
    return QueryValue(name, &type, out, size);
}

int Cy_Registry::GetValueString(const char16_t* name, char16_t* buffer, uint32_t* length)
{
    if (!buffer || !length)
        return 0;
    std::memset(buffer, 0, size_t(*length) * sizeof(char16_t));
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!GetValue(name, &data, &size))
        return 0;
    // Room for the caller's units less the end mark, never past the value.
    const uint32_t units = size / sizeof(char16_t);
    // With a buffer of 4 units and a 10-byte value, units is 5 and copy is 3, so buffer[3] stays
    // zero as the end mark and length comes back as 10.
    uint32_t copy = *length ? *length - 1 : 0;
    if (copy > units)
        copy = units;
    std::memcpy(buffer, data, size_t(copy) * sizeof(char16_t));
    CyMemFree(data);
    *length = size;
    return 1;
}

}  // namespace lumrt
