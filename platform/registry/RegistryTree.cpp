// The removal of a key tree.
#include "platform/registry/RegistryTree.h"

#include "platform/error/LastError.h"

#include <vector>

namespace plat {

uint32_t RegDeleteKeyTree(HKEY parent, const std::u16string& path)
{
    HKEY key = nullptr;
    uint32_t error = RegOpenKeyExW(parent, path.c_str(), 0, KEY_ALL_ACCESS, &key);
    if (error == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (error != ERROR_SUCCESS)
        return error;
    // The names are read before any is removed: each removal would shift
    // the indexes of the rest.
    std::vector<std::u16string> children;
    for (uint32_t index = 0;; ++index) {
        char16_t name[kRegMaxKeyNameLength + 1];
        uint32_t length = kRegMaxKeyNameLength + 1;
        if (RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        children.emplace_back(name, length);
    }
    RegCloseKey(key);
    for (const std::u16string& child : children)
        if ((error = RegDeleteKeyTree(parent, path + u"\\" + child)) != ERROR_SUCCESS)
            return error;
    error = RegDeleteKeyW(parent, path.c_str());
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

}  // namespace plat
