// Hunts for crashes, out-of-bounds reads and leaks in the relative and
// absolute path rules: the input is a base and a path separated by the
// first line feed, in both orders.
#include "lumdesignmodel/project/CTiFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    if (input.find('\0') != std::string::npos)
        return 0;
    size_t cut = input.find('\n');
    std::string base = input.substr(0, cut);
    std::string path = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    for (int round = 0; round < 2; ++round) {
        Cy_XString relative(path.c_str()), result;
        CTiFile::GetRelativePath(Cy_XString(base.c_str()), relative, result, round);
        Cy_XString absolute(path.c_str());
        CTiFile::GetAbsolutePath(absolute, Cy_XString(base.c_str()));
        base.swap(path);
    }
    return 0;
}
