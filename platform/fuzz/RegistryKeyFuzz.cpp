// Fuzzes the registry's key-file reader over arbitrary bytes, hunting for
// reads past the file, allocations the file's size does not justify,
// crashes, undefined behaviour and leaks. It aborts when a law breaks:
//   - a file that reads whole writes back as exactly the same bytes (the
//     format has one spelling for each key);
//   - no name read holds a zero unit or is longer than its limit.
#include "platform/registry/Registry.h"
#include "registry/RegistryStore_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 20))
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    plat::registry::KeyData key;
    if (plat::registry::ParseKey(bytes, key) != 0)
        return 0;
    if (key.name.size() > plat::kRegMaxKeyNameLength || key.name.find(u'\0') != std::u16string::npos)
        std::abort();
    for (const plat::registry::Value& value : key.values) {
        if (value.name.size() > plat::kRegMaxValueNameLength || value.name.find(u'\0') != std::u16string::npos)
            std::abort();
    }
    std::string again;
    if (plat::registry::SerializeKey(key, again) != 0 || again != bytes)
        std::abort();
    return 0;
}
