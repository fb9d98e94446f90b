// The registry calls: the table of open handles, access checks, and each
// call as a read (or a read, change and rewrite) of one key file.
//
// One process-wide mutex serialises the calls, and a change also holds the
// root's lock file, so that a change made by two threads or two processes
// at once is never lost: each reads the key after the other has written it.
#include "platform/registry/Registry.h"

#include "platform/error/LastError.h"
#include "registry/RegistryStore_p.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

using namespace registry;

namespace {

// The rights that change a key or its values (with DELETE, WRITE_DAC and
// WRITE_OWNER), refused on a read-only root.
constexpr uint32_t kWriteRights = KEY_SET_VALUE | KEY_CREATE_SUB_KEY | KEY_CREATE_LINK | 0x00010000u |
                                  0x00040000u | 0x00080000u;

struct OpenKey {
    const Root* root = nullptr;
    std::vector<std::u16string> path;
    uint32_t access = 0;
};

std::mutex g_mutex;
uintptr_t g_nextHandle = 0x100;

std::unordered_map<uintptr_t, OpenKey>& Handles()
{
    static std::unordered_map<uintptr_t, OpenKey> handles;
    return handles;
}

uint32_t Report(uint32_t code)
{
    if (code != ERROR_SUCCESS)
        SetLastError(code);
    return code;
}

std::u16string_view Text(const char16_t* text)
{
    return text ? std::u16string_view(text) : std::u16string_view();
}

// A predefined key has every right its root allows; an open one the rights
// it was opened with.
uint32_t Resolve(HKEY key, OpenKey& out)
{
    const uintptr_t value = reinterpret_cast<uintptr_t>(key);
    if (const Root* root = FindRoot(value)) {
        out = OpenKey{root, {}, root->writable ? KEY_ALL_ACCESS : KEY_READ};
        return ERROR_SUCCESS;
    }
    auto found = Handles().find(value);
    if (found == Handles().end())
        return ERROR_INVALID_HANDLE;
    out = found->second;
    return ERROR_SUCCESS;
}

// The parent's path with a sub-key path added.
uint32_t Extend(OpenKey& key, const char16_t* subKey)
{
    std::vector<std::u16string> names;
    if (!SplitKeyPath(Text(subKey), names) || key.path.size() + names.size() > kMaxKeyDepth)
        return ERROR_BAD_PATHNAME;
    key.path.insert(key.path.end(), names.begin(), names.end());
    return ERROR_SUCCESS;
}

// The folder that gives a key: the first of its root's folders that holds
// it. The root key itself is always there, in the first folder.
uint32_t Locate(const OpenKey& key, std::string& folder)
{
    std::vector<std::string> roots;
    if (uint32_t error = RootFolders(*key.root, roots))
        return error;
    for (const std::string& root : roots) {
        if (!KeyFolder(root, key.path, folder))
            return ERROR_BAD_PATHNAME;
        if (key.path.empty() || KeyExists(folder))
            return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

HKEY AddHandle(OpenKey key)
{
    key.access &= ~(KEY_WOW64_64KEY | KEY_WOW64_32KEY);
    uintptr_t value;
    do {
        value = g_nextHandle;
        g_nextHandle += 4;
        if (g_nextHandle >= 0x80000000u)
            g_nextHandle = 0x100;
    } while (Handles().count(value));
    Handles().emplace(value, std::move(key));
    return reinterpret_cast<HKEY>(value);
}

// The open key and its values, for a call that needs the given right.
uint32_t Load(HKEY handle, uint32_t right, OpenKey& key, std::string& folder, KeyData& data)
{
    if (uint32_t error = Resolve(handle, key))
        return error;
    if (!(key.access & right))
        return ERROR_ACCESS_DENIED;
    if (uint32_t error = Locate(key, folder))
        return error == ERROR_FILE_NOT_FOUND ? ERROR_KEY_DELETED : error;
    return ReadKey(folder, key.path.empty(), data);
}

Value* FindValue(KeyData& data, std::u16string_view name)
{
    for (Value& value : data.values) {
        if (SameName(value.name, name))
            return &value;
    }
    return nullptr;
}

// Copies bytes into a caller's buffer by the registry's rules on sizes.
uint32_t GiveData(const std::vector<uint8_t>& bytes, uint8_t* data, uint32_t* size)
{
    const uint32_t length = uint32_t(bytes.size());
    if (data) {
        if (!size)
            return ERROR_INVALID_PARAMETER;
        if (*size < length) {
            *size = length;
            return ERROR_MORE_DATA;
        }
        if (length)
            std::memcpy(data, bytes.data(), length);
    }
    if (size)
        *size = length;
    return ERROR_SUCCESS;
}

// A name into a caller's buffer; capacity counts the terminator.
uint32_t GiveName(std::u16string_view text, char16_t* name, uint32_t* capacity)
{
    if (!name || !capacity)
        return ERROR_INVALID_PARAMETER;
    if (text.size() + 1 > *capacity)
        return ERROR_MORE_DATA;
    std::copy(text.begin(), text.end(), name);
    name[text.size()] = 0;
    *capacity = uint32_t(text.size());
    return ERROR_SUCCESS;
}

// The sub-keys of a key in every folder of its root, each name once (the
// first folder's), ordered by folder name, which is the name case folded.
uint32_t SubKeys(const OpenKey& key, std::vector<std::u16string>& names)
{
    std::vector<std::string> roots;
    if (uint32_t error = RootFolders(*key.root, roots))
        return error;
    std::vector<std::pair<std::string, std::u16string>> found;
    for (const std::string& root : roots) {
        std::string folder;
        if (!KeyFolder(root, key.path, folder))
            return ERROR_BAD_PATHNAME;
        for (std::string& child : ChildFolders(folder)) {
            std::string leaf = child.substr(child.rfind('/') + 1);
            KeyData data;
            if (std::any_of(found.begin(), found.end(), [&](const auto& f) { return f.first == leaf; }) ||
                ReadKey(child, false, data) != ERROR_SUCCESS)
                continue;
            found.emplace_back(std::move(leaf), std::move(data.name));
        }
    }
    std::sort(found.begin(), found.end());
    names.clear();
    for (auto& entry : found)
        names.push_back(std::move(entry.second));
    return ERROR_SUCCESS;
}

// Changes the values of the key behind handle under the store's lock and
// writes the key back when change answers ERROR_SUCCESS; a read-only root
// or a handle opened without KEY_SET_VALUE is refused first.
template <class Change>
uint32_t ChangeValues(HKEY handle, Change change)
{
    OpenKey key;
    if (uint32_t error = Resolve(handle, key))
        return error;
    if (!key.root->writable || !(key.access & KEY_SET_VALUE))
        return ERROR_ACCESS_DENIED;
    std::vector<std::string> roots;
    if (uint32_t error = RootFolders(*key.root, roots))
        return error;
    StoreLock lock(roots.front());
    std::string folder;
    KeyData stored;
    if (uint32_t error = Load(handle, KEY_SET_VALUE, key, folder, stored))
        return error;
    const KeyData before = stored;
    if (uint32_t error = change(stored))
        return error;
    // A change that leaves the key as it was (a value set to what it
    // holds) has nothing to write: the file already says it.
    if (stored == before)
        return ERROR_SUCCESS;
    return WriteKey(folder, stored);
}

template <class Call>
uint32_t Guarded(Call call)
{
    try {
        std::lock_guard<std::mutex> hold(g_mutex);
        return Report(call());
    } catch (const std::bad_alloc&) {
        return Report(ERROR_NOT_ENOUGH_MEMORY);
    }
}

}  // namespace

bool RegIsValidKeyPath(std::u16string_view path)
{
    try {
        std::vector<std::u16string> names;
        return SplitKeyPath(path, names);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

uint32_t RegOpenKeyExW(HKEY parent, const char16_t* subKey, uint32_t, uint32_t access, HKEY* result)
{
    return Guarded([&]() -> uint32_t {
        if (!result)
            return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        OpenKey key;
        if (uint32_t error = Resolve(parent, key))
            return error;
        if (uint32_t error = Extend(key, subKey))
            return error;
        if (!key.root->writable && (access & kWriteRights))
            return ERROR_ACCESS_DENIED;
        std::string folder;
        if (uint32_t error = Locate(key, folder))
            return error;
        key.access = access;
        *result = AddHandle(std::move(key));
        return ERROR_SUCCESS;
    });
}

uint32_t RegCreateKeyExW(HKEY parent, const char16_t* subKey, uint32_t, const char16_t*, uint32_t,
                         uint32_t access, const void*, HKEY* result, uint32_t* disposition)
{
    return Guarded([&]() -> uint32_t {
        if (!result)
            return ERROR_INVALID_PARAMETER;
        *result = nullptr;
        OpenKey key;
        if (uint32_t error = Resolve(parent, key))
            return error;
        const size_t parentDepth = key.path.size();
        if (uint32_t error = Extend(key, subKey))
            return error;
        key.access = access;
        std::string folder;
        uint32_t located = Locate(key, folder);
        if (located != ERROR_SUCCESS && located != ERROR_FILE_NOT_FOUND)
            return located;
        if (!key.root->writable) {
            // Keys there can be opened for reading, never made.
            if ((access & kWriteRights) || located != ERROR_SUCCESS)
                return ERROR_ACCESS_DENIED;
        } else if (located == ERROR_FILE_NOT_FOUND) {
            std::vector<std::string> roots;
            if (uint32_t error = RootFolders(*key.root, roots))
                return error;
            StoreLock lock(roots.front());
            std::string step;
            for (size_t depth = 1; depth <= key.path.size(); ++depth) {
                std::vector<std::u16string> prefix(key.path.begin(), key.path.begin() + ptrdiff_t(depth));
                if (!KeyFolder(roots.front(), prefix, step))
                    return ERROR_BAD_PATHNAME;
                if (KeyExists(step))
                    continue;
                // A parent key deleted under its open handle is not made
                // again by a create beneath it.
                if (depth <= parentDepth)
                    return ERROR_KEY_DELETED;
                KeyData data;
                data.name = key.path[depth - 1];
                if (uint32_t error = WriteKey(step, data))
                    return error;
            }
        }
        if (disposition)
            *disposition = located == ERROR_SUCCESS ? REG_OPENED_EXISTING_KEY : REG_CREATED_NEW_KEY;
        *result = AddHandle(std::move(key));
        return ERROR_SUCCESS;
    });
}

uint32_t RegDeleteKeyW(HKEY parent, const char16_t* subKey)
{
    return Guarded([&]() -> uint32_t {
        OpenKey key;
        if (uint32_t error = Resolve(parent, key))
            return error;
        if (Text(subKey).empty())
            return ERROR_ACCESS_DENIED;
        if (uint32_t error = Extend(key, subKey))
            return error;
        if (!key.root->writable)
            return ERROR_ACCESS_DENIED;
        std::vector<std::string> roots;
        if (uint32_t error = RootFolders(*key.root, roots))
            return error;
        StoreLock lock(roots.front());
        std::string folder;
        if (uint32_t error = Locate(key, folder))
            return error;
        if (!ChildFolders(folder).empty())
            return ERROR_ACCESS_DENIED;
        return RemoveKey(folder);
    });
}

uint32_t RegCloseKey(HKEY key)
{
    return Guarded([&]() -> uint32_t {
        const uintptr_t value = reinterpret_cast<uintptr_t>(key);
        if (FindRoot(value))
            return ERROR_SUCCESS;
        return Handles().erase(value) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
    });
}

size_t RegOpenKeyCount()
{
    std::lock_guard<std::mutex> hold(g_mutex);
    return Handles().size();
}

uint32_t RegFlushKey(HKEY key)
{
    return Guarded([&]() -> uint32_t {
        OpenKey open;
        return Resolve(key, open);
    });
}

uint32_t RegQueryValueExW(HKEY handle, const char16_t* name, uint32_t*, uint32_t* type, uint8_t* data,
                          uint32_t* size)
{
    return Guarded([&]() -> uint32_t {
        OpenKey key;
        std::string folder;
        KeyData stored;
        if (uint32_t error = Load(handle, KEY_QUERY_VALUE, key, folder, stored))
            return error;
        const Value* value = FindValue(stored, Text(name));
        if (!value)
            return ERROR_FILE_NOT_FOUND;
        if (type)
            *type = value->type;
        return GiveData(value->data, data, size);
    });
}

uint32_t RegSetValueExW(HKEY handle, const char16_t* name, uint32_t, uint32_t type, const uint8_t* data,
                        uint32_t size)
{
    return Guarded([&]() -> uint32_t {
        if (size && !data)
            return ERROR_INVALID_PARAMETER;
        if (Text(name).size() > kRegMaxValueNameLength)
            return ERROR_INVALID_PARAMETER;
        return ChangeValues(handle, [&](KeyData& stored) -> uint32_t {
            Value* value = FindValue(stored, Text(name));
            if (!value) {
                stored.values.emplace_back();
                value = &stored.values.back();
                value->name = Text(name);
            }
            value->type = type;
            value->data.assign(data, data + size);
            return ERROR_SUCCESS;
        });
    });
}

uint32_t RegDeleteValueW(HKEY handle, const char16_t* name)
{
    return Guarded([&]() -> uint32_t {
        return ChangeValues(handle, [&](KeyData& stored) -> uint32_t {
            const Value* value = FindValue(stored, Text(name));
            if (!value)
                return ERROR_FILE_NOT_FOUND;
            stored.values.erase(stored.values.begin() + (value - stored.values.data()));
            return ERROR_SUCCESS;
        });
    });
}

uint32_t RegEnumValueW(HKEY handle, uint32_t index, char16_t* name, uint32_t* nameLength, uint32_t*,
                       uint32_t* type, uint8_t* data, uint32_t* size)
{
    return Guarded([&]() -> uint32_t {
        OpenKey key;
        std::string folder;
        KeyData stored;
        if (uint32_t error = Load(handle, KEY_QUERY_VALUE, key, folder, stored))
            return error;
        if (index >= stored.values.size())
            return ERROR_NO_MORE_ITEMS;
        const Value& value = stored.values[index];
        uint32_t named = GiveName(value.name, name, nameLength);
        if (named == ERROR_INVALID_PARAMETER)
            return named;
        if (type)
            *type = value.type;
        uint32_t given = GiveData(value.data, data, size);
        return named != ERROR_SUCCESS ? named : given;
    });
}

uint32_t RegEnumKeyExW(HKEY handle, uint32_t index, char16_t* name, uint32_t* nameLength, uint32_t*,
                       char16_t* keyClass, uint32_t* classLength, void* lastWrite)
{
    return Guarded([&]() -> uint32_t {
        OpenKey key;
        std::string folder;
        KeyData stored;
        if (uint32_t error = Load(handle, KEY_ENUMERATE_SUB_KEYS, key, folder, stored))
            return error;
        std::vector<std::u16string> names;
        if (uint32_t error = SubKeys(key, names))
            return error;
        if (index >= names.size())
            return ERROR_NO_MORE_ITEMS;
        if (keyClass && classLength && *classLength)
            keyClass[0] = 0;
        if (classLength)
            *classLength = 0;
        if (lastWrite)
            std::memset(lastWrite, 0, 8);
        return GiveName(names[index], name, nameLength);
    });
}

uint32_t RegQueryInfoKeyW(HKEY handle, char16_t* keyClass, uint32_t* classLength, uint32_t*,
                          uint32_t* subKeys, uint32_t* maxSubKeyLength, uint32_t* maxClassLength,
                          uint32_t* values, uint32_t* maxValueNameLength, uint32_t* maxValueLength,
                          uint32_t* securityDescriptor, void* lastWrite)
{
    return Guarded([&]() -> uint32_t {
        OpenKey key;
        std::string folder;
        KeyData stored;
        if (uint32_t error = Load(handle, KEY_QUERY_VALUE, key, folder, stored))
            return error;
        std::vector<std::u16string> names;
        if (uint32_t error = SubKeys(key, names))
            return error;
        uint32_t longestKey = 0, longestName = 0, longestData = 0;
        for (const std::u16string& sub : names)
            longestKey = std::max(longestKey, uint32_t(sub.size()));
        for (const Value& value : stored.values) {
            longestName = std::max(longestName, uint32_t(value.name.size()));
            longestData = std::max(longestData, uint32_t(value.data.size()));
        }
        if (keyClass && classLength && *classLength)
            keyClass[0] = 0;
        for (uint32_t* empty : {classLength, maxClassLength, securityDescriptor}) {
            if (empty)
                *empty = 0;
        }
        if (lastWrite)
            std::memset(lastWrite, 0, 8);
        if (subKeys)
            *subKeys = uint32_t(names.size());
        if (maxSubKeyLength)
            *maxSubKeyLength = longestKey;
        if (values)
            *values = uint32_t(stored.values.size());
        if (maxValueNameLength)
            *maxValueNameLength = longestName;
        if (maxValueLength)
            *maxValueLength = longestData;
        return ERROR_SUCCESS;
    });
}

}  // namespace plat
