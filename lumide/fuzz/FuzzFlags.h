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

}  // namespace lumide_fuzz

// Each target's LLVMFuzzerInitialize, where it has nothing else to do.
#define LUMIDE_FUZZ_DEFAULT_FLAGS                                 \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) \
    {                                                            \
        lumide_fuzz::AddIdeFuzzFlags(argc, argv);                \
        return 0;                                                \
    }
