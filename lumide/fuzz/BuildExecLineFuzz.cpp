// Hunts for desktop-entry Exec lines that would start something other
// than the entry's own program, or lose the address: the input is the
// line. When the line gives a program, it is the line's first word as
// written (never the address) and the address is one of the arguments.
#include "lumide/build/core/BrowserLaunch.h"
#include "platform/process/Process.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string address = "http://127.0.0.1:1/QuickView.html";
    const std::string line(reinterpret_cast<const char*>(data), size);
    const auto args = lumide::build::ExpandExecLine(line, address);
    if (args.empty())
        return 0;
    const auto words = plat::SplitCommandLine(line);
    if (words.empty() || args[0] != words[0] || args[0].find('%') != std::string::npos)
        __builtin_trap();
    if (std::none_of(args.begin() + 1, args.end(),
                     [](const std::string& arg) { return arg.find(address) != std::string::npos; }))
        __builtin_trap();
    return 0;
}
