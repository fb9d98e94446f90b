// Hunts for zip entry names that leave their base folder: the input is a
// base folder and a path, split at the first NUL byte. A name the writer
// would store must be relative, free of "." and ".." parts and empty
// parts, and name the path below the base. No archive is written.
#include "lumide/build/core/CQdZipWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string base = input.substr(0, split);
    const std::string path = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::string name = lumide::build::ZipEntryName(path, base);
    if (name.empty())
        return 0;
    if (name[0] == '/' || name.find('\\') != std::string::npos || name.find("//") != std::string::npos)
        __builtin_trap();
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            __builtin_trap();
        start = end + 1;
    }
    return 0;
}
