// Removal of a key with everything below it, which RegDeleteKeyW refuses
// while the key has sub-keys: the unregistration of a class or a type
// library takes its keys away whole.
#pragma once

#include "platform/registry/Registry.h"

#include <string>

namespace plat {

// Removes the key at path under parent and every key below it, children
// first; ERROR_SUCCESS also when the key is not there (or goes while it is
// removed). The first failure stops the removal and is returned.
uint32_t RegDeleteKeyTree(HKEY parent, const std::u16string& path);

}  // namespace plat
