// Fuzzes the command-line splitter over arbitrary text, hunting for
// crashes, undefined behaviour, leaks and work out of proportion to the
// text. It aborts when a law breaks:
//   - the arguments together hold no more bytes than the text;
//   - arguments written back as a Windows program expects them quoted
//     (below) split into exactly the same arguments again.
#include "platform/process/Process.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One argument in the form the splitter reads back unchanged: bare when it
// holds nothing that separates or quotes, else in double quotes with the
// backslashes before a quote, and at the end, doubled.
std::string Quoted(const std::string& arg)
{
    if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos)
        return arg;
    std::string out = "\"";
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    return out + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 16))
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> args = plat::SplitCommandLine(text);
    size_t bytes = 0;
    std::string again;
    for (const std::string& arg : args) {
        bytes += arg.size();
        again += (again.empty() ? "" : " ") + Quoted(arg);
    }
    if (bytes > size || plat::SplitCommandLine(again) != args)
        std::abort();
    return 0;
}
