// Flags a harness gives libFuzzer by default, through LLVMFuzzerInitialize,
// which runs before the flags are read: a flag named on the command line
// wins. The harnesses that drive a whole form or canvas reach some 20,000
// coverage features an input; libFuzzer's entropic schedule then spends
// most of each run on its own bookkeeping, so they turn it off.
#pragma once

#include <cstring>
#include <vector>

// Appends flag ("-name=value") to the arguments unless "-name=" is there.
inline void AddDefaultFuzzFlag(int* argc, char*** argv, const char* flag)
{
    const char* equals = std::strchr(flag, '=');
    const size_t prefix = equals ? size_t(equals - flag) + 1 : std::strlen(flag);
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp((*argv)[i], flag, prefix) == 0)
            return;
    // The arguments live as long as the process, as libFuzzer expects.
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.push_back(const_cast<char*>(flag));
    arguments.push_back(nullptr);
    *argc = int(arguments.size()) - 1;
    *argv = arguments.data();
}
