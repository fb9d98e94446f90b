// Fuzzes the global-value text made of a page's globalvalue and cookie
// (split at the first line feed), hunting for crashes, undefined behaviour
// and growth: each cookie entry gains at most ":s" and a ",", the setting
// at most one ",".
#include "lumlauncherbase/Cy_QJLauncherBase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t line = input.find('\n');
    const std::string globalValue = line == std::string::npos ? std::string() : input.substr(0, line);
    const std::string cookie = line == std::string::npos ? input : input.substr(line + 1);
    const std::string text = Cy_QJLauncherBase::ComposeGlobalValues(globalValue, cookie);
    const size_t entries = size_t(std::count(cookie.begin(), cookie.end(), ';')) + 1;
    if (text.size() > globalValue.size() + 1 + cookie.size() + 3 * entries)
        std::abort();
    if (cookie.empty() && text != globalValue)
        std::abort();
    return 0;
}
