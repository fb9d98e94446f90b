// The libFuzzer flags a target that keeps one scene (the engine window, a
// form and its components) for the whole process gives by default, through
// LLVMFuzzerInitialize, which runs before the flags are read; a flag named
// on the command line wins.
//
// Such a target pays for two of libFuzzer's defaults far more than for its
// inputs:
//   1. The entropic schedule: an input of a whole form reaches some 20,000
//      coverage features, and weighing them after every run took more than
//      half of the time.
//   2. The leak hunt after every mutation: libFuzzer runs an input again and
//      scans the whole heap whenever it allocated more blocks than it freed.
//      A kept scene holds on to what an input made (undo records, caches,
//      redraws posted by the caret's thread) until a later input lets it go,
//      so nearly every input did, and each scan found nothing. LeakSanitizer
//      still looks for unreachable blocks when the process ends.
#pragma once

#include <cstring>
#include <initializer_list>
#include <vector>

namespace lum_fuzz_scene {

// Adds each of the flags (e.g. "-entropic=0") that the command line does
// not name; to be called from LLVMFuzzerInitialize.
inline void AddFuzzFlags(int* argc, char*** argv, std::initializer_list<const char*> defaults)
{
    // The arguments live as long as the process, as libFuzzer expects.
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    for (const char* flag : defaults) {
        const size_t prefix = size_t(std::strchr(flag, '=') - flag) + 1;
        bool named = false;
        for (int i = 1; i < *argc && !named; ++i)
            named = std::strncmp((*argv)[i], flag, prefix) == 0;
        if (!named)
            arguments.push_back(const_cast<char*>(flag));
    }
    arguments.push_back(nullptr);
    *argc = int(arguments.size()) - 1;
    *argv = arguments.data();
}

inline void AddSceneFuzzFlags(int* argc, char*** argv)
{
    AddFuzzFlags(argc, argv, {"-entropic=0", "-detect_leaks=0"});
}

}  // namespace lum_fuzz_scene
