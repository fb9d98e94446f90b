// Fuzzes the folder aliases over arbitrary text (the first byte picks the
// kind, the first line after it is the component path, the rest the text),
// hunting for crashes, undefined behaviour, leaks and growth: each alias is
// expanded once to its folder and folder text is never read again, so the
// result is never longer than the text, the component path and one folder.
// The user's folders are a fixed temporary tree, made once.
#include "lumlauncherbase/Cy_QJLauncherUtil.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/lumalias-fuzz.XXXXXX";
    if (!mkdtemp(pattern))
        std::abort();
    const std::string root = pattern;
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 3;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t line = input.find('\n');
    const std::string component = line == std::string::npos ? std::string() : input.substr(0, line);
    const std::string text = line == std::string::npos ? input : input.substr(line + 1);

    static const Cy_QJLauncherUtil util;
    static const size_t longestFolder = 4096 + util.GetModuleFolder().size();
    const std::string expanded = util.ResolveAlias(text, component, kind);
    if (expanded.size() > text.size() + component.size() + longestFolder)
        std::abort();
    return 0;
}
