// Hunts for index lines and archive members that escape their rules: the
// input is an application folder and a source path, split at the first NUL
// byte (blanks, non-ASCII, "..", "prefix::" texts all come from the bytes).
// A source the archive takes must give a member name that is relative and
// stays below the compiled folder, and an index line that is one line.
// Nothing is written to disk.
#include "lumide/archive/model/ArchivePaths.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumide::archive;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string folder = input.substr(0, split);
    const std::string source = split == std::string::npos ? std::string() : input.substr(split + 1);
    const std::string relative = PathBelow(source, folder);
    if (relative.empty())
        return 0;
    const std::string generated = GeneratedPathFor(relative);
    if (generated.empty())
        return 0;
    if (generated[0] == '/' || generated == ".." || generated.compare(0, 3, "../") == 0 ||
        generated.find("/../") != std::string::npos)
        __builtin_trap();
    // The service owns every folder: the prefix is the folder's first byte
    // run, as a type definition could spell anything there.
    const ServiceUrlOf service = [&](const std::string& path) {
        return path.size() % 2 ? folder.substr(0, 8) + "::" + FileNameOf(path) : std::string();
    };
    const std::string address = IndexAddress(source, generated, service, folder + "/app.jadl");
    if (address.empty())
        __builtin_trap();
    if (!FitsIndexLine(address, generated))
        return 0;
    const std::string text = IndexFileText({address, address}, {generated, generated});
    if (text.compare(0, 3, "\xEF\xBB\xBF") != 0 || text.back() == '\n')
        __builtin_trap();
    size_t breaks = 0;
    for (char c : text)
        breaks += c == '\n' || c == '\r';
    if (breaks != 1)
        __builtin_trap();
    return 0;
}
