// Hunts for crashes, leaks and undefined behaviour when the user object
// script scan meets script text from outside, as an open view hands it
// (no file is written per input). Every name the scan gives is a piece of
// the text.
#include "lumide/wizards/core/userobject/UserObjectScan.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (text.find('\0') != std::string::npos)
        return 0;
    const Cy_XString script(text.c_str());
    lumide::wizards::UserObjectScan scan;
    lumide::wizards::ScanUserObjectScript("fuzz.jjs", &script, scan);
    const auto inText = [&](const Cy_XString& name) {
        if (!name.IsEmpty() && text.find(name.GetString()) == std::string::npos)
            std::abort();
    };
    inText(scan.className);
    inText(scan.baseClass);
    for (const Cy_XString& name : scan.functions)
        inText(name);
    for (const Cy_XString& name : scan.properties)
        inText(name);
    return 0;
}
