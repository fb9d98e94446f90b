// The files behind the registry calls: where each root's keys lie, the
// folder of a key, and the key file that holds its name and values.
//
// The key file (".values" in the key's folder), little-endian:
//   "LREG"  u32 version (1)
//   u32 name length, the key's name in UTF-16 units
//   u32 value count, then per value:
//     u32 name length, the name in UTF-16 units, u32 type, u32 size, bytes
// Every length is checked against what the file holds before it is used;
// a file that does not read whole is ERROR_BADDB.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::registry {

struct Value {
    std::u16string name;
    uint32_t type = 0;
    std::vector<uint8_t> data;

    bool operator==(const Value&) const = default;
};

struct KeyData {
    std::u16string name;
    std::vector<Value> values;

    bool operator==(const KeyData&) const = default;
};

// Largest key file read or written; more is ERROR_BADDB on reading and
// ERROR_NOT_ENOUGH_MEMORY on writing.
inline constexpr uint64_t kMaxKeyFileBytes = 64u << 20;
// Deepest key path, in names.
inline constexpr size_t kMaxKeyDepth = 512;

// The roots with a store behind them.
struct Root {
    uint32_t handle;
    const char* folder;
    bool writable;
};
// The root for a predefined handle value, or null.
const Root* FindRoot(uintptr_t handle);

// The store folders that may hold a root's keys, the one that gives a key
// first. A writable root has exactly one; a read-only root one for each
// absolute folder of $XDG_CONFIG_DIRS. Empty (with the error) when no
// folder can be named.
uint32_t RootFolders(const Root& root, std::vector<std::string>& out);

// Splits a valid sub-key path into its names (RegIsValidKeyPath's rules);
// false for an invalid one.
bool SplitKeyPath(std::u16string_view path, std::vector<std::u16string>& names);

// Two names the same without regard to ASCII case.
bool SameName(std::u16string_view a, std::u16string_view b);

// The folder of a key under a root folder, or false (ERROR_BAD_PATHNAME)
// when a name does not fit in a file name.
bool KeyFolder(const std::string& rootFolder, const std::vector<std::u16string>& path, std::string& out);

// A key file's bytes to the key (ERROR_BADDB when they do not read whole)
// and back; SerializeKey refuses (ERROR_NOT_ENOUGH_MEMORY) a file larger
// than kMaxKeyFileBytes.
uint32_t ParseKey(std::string_view bytes, KeyData& out);
uint32_t SerializeKey(const KeyData& key, std::string& out);
// Reads a key's file. A folder without one is ERROR_FILE_NOT_FOUND, except
// for the root key (allowRoot), which always exists and then has no
// values.
uint32_t ReadKey(const std::string& folder, bool allowRoot, KeyData& out);
// Whether a key's file is there.
bool KeyExists(const std::string& folder);
// Replaces a key's file through a temporary file and a rename, making the
// folder (mode 0700) and its parents when missing.
uint32_t WriteKey(const std::string& folder, const KeyData& key);
// Removes a key's file and folder.
uint32_t RemoveKey(const std::string& folder);
// The folders of the keys directly under a key's folder.
std::vector<std::string> ChildFolders(const std::string& folder);

// Holds the store's lock file (under the root folder) for the life of the
// object, so that two processes changing one root take turns.
class StoreLock {
public:
    explicit StoreLock(const std::string& rootFolder);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace plat::registry
