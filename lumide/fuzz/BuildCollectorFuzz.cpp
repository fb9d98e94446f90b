// Hunts for crashes, unbounded recursion and bad results in the project
// file collector: the input is the XML of an application definition in the
// collector's fixture folder, so its references reach the fixture's type
// definition, global images, forms and services. Whatever it collects must
// be an existing file, listed once. No file is written per input.
#include "lumide/build/core/CQdProjectFileCollector.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = std::string(LUM_BUILD_FIXTURES) + "/collect/fuzz.jadl";
    lumide::build::CQdProjectFileCollector collector;
    std::vector<std::string> result;
    collector.CollectText(std::string(reinterpret_cast<const char*>(data), size), path, result);
    std::vector<std::string> sorted = result;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        __builtin_trap();
    std::error_code error;
    for (const std::string& file : result)
        if (!std::filesystem::is_regular_file(file, error))
            __builtin_trap();
    return 0;
}
