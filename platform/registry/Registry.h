// The registry (the role of RegOpenKeyExW, RegCreateKeyExW, RegDeleteKeyW,
// RegQueryValueExW, RegSetValueExW, RegDeleteValueW, RegEnumValueW,
// RegEnumKeyExW, RegQueryInfoKeyW, RegFlushKey and RegCloseKey) over a
// file-backed store.
//
// Where the keys live:
//  - HKEY_CURRENT_USER and HKEY_CLASSES_ROOT are the user's own, writable,
//    in the folders CurrentUser/ and ClassesRoot/ under
//    $XDG_CONFIG_HOME/lumetra/registry/ ($HOME/.config when the variable is
//    unset or not absolute).
//  - HKEY_LOCAL_MACHINE, HKEY_USERS and HKEY_CURRENT_CONFIG are read-only,
//    from LocalMachine/, Users/ and CurrentConfig/ under each folder of
//    $XDG_CONFIG_DIRS (/etc/xdg when unset) followed by lumetra/registry/;
//    the first folder that holds a key gives it. Asking one of them for
//    write access, or creating a key under it, is ERROR_ACCESS_DENIED.
//  - Any other predefined handle is ERROR_INVALID_HANDLE.
// There is one view: KEY_WOW64_64KEY and KEY_WOW64_32KEY are accepted and
// change nothing.
//
// Each key is a folder named after its name (ASCII case folded, so names
// compare without regard to case as the system's do) holding one file,
// ".values", with the name as it was written and the key's values with
// their types and exact bytes, in the order they were first set. The file
// is replaced whole on every change: written to a temporary file beside it
// (mode 0600) and renamed over it, so a reader sees the old or the new key
// and never half of one.
//
// Key paths are names joined by "\"; a path that could leave the store
// (an empty or ".." or "." name, a leading "\" or "/", a drive, a NUL) is
// refused with ERROR_BAD_PATHNAME, as is a name longer than 255 characters
// or one the file system cannot hold.
//
// Every call returns its error number (ERROR_SUCCESS on success) and, on
// failure, also sets the thread's last error to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat {

// A key handle: an opaque number this layer hands out, never a pointer to
// memory, so a stale or made-up handle is ERROR_INVALID_HANDLE.
using HKEY = struct RegKeyHandle*;

inline HKEY PredefinedKey(uint32_t value)
{
    return reinterpret_cast<HKEY>(static_cast<uintptr_t>(value));
}
inline const HKEY HKEY_CLASSES_ROOT = PredefinedKey(0x80000000u);
inline const HKEY HKEY_CURRENT_USER = PredefinedKey(0x80000001u);
inline const HKEY HKEY_LOCAL_MACHINE = PredefinedKey(0x80000002u);
inline const HKEY HKEY_USERS = PredefinedKey(0x80000003u);
inline const HKEY HKEY_PERFORMANCE_DATA = PredefinedKey(0x80000004u);
inline const HKEY HKEY_CURRENT_CONFIG = PredefinedKey(0x80000005u);

// Error numbers of the registry calls beyond those in LastError.h.
inline constexpr uint32_t ERROR_BAD_PATHNAME = 161;
inline constexpr uint32_t ERROR_MORE_DATA = 234;
inline constexpr uint32_t ERROR_NO_MORE_ITEMS = 259;
inline constexpr uint32_t ERROR_BADDB = 1009;
inline constexpr uint32_t ERROR_KEY_DELETED = 1018;

// Access rights, with the system's values.
enum : uint32_t {
    KEY_QUERY_VALUE = 0x0001,
    KEY_SET_VALUE = 0x0002,
    KEY_CREATE_SUB_KEY = 0x0004,
    KEY_ENUMERATE_SUB_KEYS = 0x0008,
    KEY_NOTIFY = 0x0010,
    KEY_CREATE_LINK = 0x0020,
    KEY_WOW64_64KEY = 0x0100,
    KEY_WOW64_32KEY = 0x0200,
    KEY_READ = 0x20019,
    KEY_WRITE = 0x20006,
    KEY_ALL_ACCESS = 0xF003F,
};

// Value types.
enum : uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_QWORD = 11,
};

// Create options and dispositions.
enum : uint32_t {
    REG_OPTION_NON_VOLATILE = 0,
    REG_CREATED_NEW_KEY = 1,
    REG_OPENED_EXISTING_KEY = 2,
};

// Longest key name (one part of a path) and value name, in characters.
inline constexpr size_t kRegMaxKeyNameLength = 255;
inline constexpr size_t kRegMaxValueNameLength = 16383;

// Whether a sub-key path stays inside the store (the rules above); an
// empty path (the parent key itself) is valid.
bool RegIsValidKeyPath(std::u16string_view path);

// A null or empty sub-key opens the parent itself again.
uint32_t RegOpenKeyExW(HKEY parent, const char16_t* subKey, uint32_t options, uint32_t access, HKEY* result);
// Creates every missing key on the path; disposition (may be null) tells
// REG_CREATED_NEW_KEY from REG_OPENED_EXISTING_KEY. keyClass and security
// are accepted and ignored.
uint32_t RegCreateKeyExW(HKEY parent, const char16_t* subKey, uint32_t reserved, const char16_t* keyClass,
                         uint32_t options, uint32_t access, const void* security, HKEY* result,
                         uint32_t* disposition);
// A key with sub-keys is not deleted (ERROR_ACCESS_DENIED); nor is the
// parent itself (an empty sub-key).
uint32_t RegDeleteKeyW(HKEY parent, const char16_t* subKey);
uint32_t RegCloseKey(HKEY key);
// The keys this process holds open now (predefined keys not counted): what
// a holder's tests read to see that no key stays open.
size_t RegOpenKeyCount();
// Writes are complete when RegSetValueExW returns; this checks the handle.
uint32_t RegFlushKey(HKEY key);

// A null name is the key's unnamed value. type and size may be null. With a
// null data only the type and size are told; with a buffer too small for
// the value, size receives the value's size and ERROR_MORE_DATA comes back.
uint32_t RegQueryValueExW(HKEY key, const char16_t* name, uint32_t* reserved, uint32_t* type, uint8_t* data,
                          uint32_t* size);
// Stores the bytes as given, whatever the type.
uint32_t RegSetValueExW(HKEY key, const char16_t* name, uint32_t reserved, uint32_t type, const uint8_t* data,
                        uint32_t size);
uint32_t RegDeleteValueW(HKEY key, const char16_t* name);

// The value at index, in the key's order. nameLength: in, the capacity of
// name in characters with the terminator; out, the name's length without
// it. ERROR_MORE_DATA when the name or the data does not fit (with size
// told), ERROR_NO_MORE_ITEMS past the last value.
uint32_t RegEnumValueW(HKEY key, uint32_t index, char16_t* name, uint32_t* nameLength, uint32_t* reserved,
                       uint32_t* type, uint8_t* data, uint32_t* size);
// The sub-key at index, in the order of their names without regard to
// case; the lengths as for RegEnumValueW. keyClass and lastWrite are
// cleared when given.
uint32_t RegEnumKeyExW(HKEY key, uint32_t index, char16_t* name, uint32_t* nameLength, uint32_t* reserved,
                       char16_t* keyClass, uint32_t* classLength, void* lastWrite);
// Counts and longest lengths (names in characters without the terminator,
// data in bytes); every out-parameter may be null. The class, the security
// descriptor size and the last write time are given as empty.
uint32_t RegQueryInfoKeyW(HKEY key, char16_t* keyClass, uint32_t* classLength, uint32_t* reserved,
                          uint32_t* subKeys, uint32_t* maxSubKeyLength, uint32_t* maxClassLength,
                          uint32_t* values, uint32_t* maxValueNameLength, uint32_t* maxValueLength,
                          uint32_t* securityDescriptor, void* lastWrite);

}  // namespace plat
