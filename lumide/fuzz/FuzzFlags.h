// The libFuzzer flag every IDE target gives by default (a flag named on
// the command line wins): an input of these targets reaches tens of
// thousands of coverage features, and weighing them after every run (the
// entropic schedule) took more time than the input itself.
#pragma once

#include "../../lumwidgets/fuzz/FuzzSceneFlags.h"

namespace lumide_fuzz {

inline void AddIdeFuzzFlags(int* argc, char*** argv)
{
    lum_fuzz_scene::AddFuzzFlags(argc, argv, {"-entropic=0"});
}

// The same for a target that keeps its view and form from one input to
// the next and puts them back by Undo: a component Undo makes again is a
// new object whose blocks (its element's copied attributes, style caches
// grown by earlier edits) need not number what the one it replaces held,
// so an input may end with more blocks than it began with while nothing
// leaks, and the leak hunt after every mutation ran such an input twice
// and scanned the heap for nothing. LeakSanitizer still looks for
// unreachable blocks when the process ends.
inline void AddIdeSceneFuzzFlags(int* argc, char*** argv)
{
    lum_fuzz_scene::AddFuzzFlags(argc, argv, {"-entropic=0", "-detect_leaks=0"});
}

}  // namespace lumide_fuzz

// Each target's LLVMFuzzerInitialize, where it has nothing else to do.
#define LUMIDE_FUZZ_DEFAULT_FLAGS                                 \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) \
    {                                                            \
        lumide_fuzz::AddIdeFuzzFlags(argc, argv);                \
        return 0;                                                \
    }
