// The model fuzz targets' scratch data folder, made once per process and
// removed at its exit; each input is written into one file of it and read
// back by the real loaders.
#pragma once

#include "lumide/base/IdeState.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace lumide_fuzz {

// The folder's name outlives every destructor: the exit handler reads it.
inline char g_scratch[64] = "/tmp/lumidefuzz-XXXXXX";

inline void RemoveScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_scratch, ignored);
}

inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        if (!::mkdtemp(g_scratch))
            return std::string("/tmp");
        std::atexit(RemoveScratch);
        lumide::IdeState& state = lumide::IdeState::Get();
        state.dataFolder = g_scratch;
        state.programFolder = "";
        state.output = nullptr;
        return std::string(g_scratch);
    }();
    return folder;
}

inline std::string WriteInput(const std::string& name, const uint8_t* data, size_t size)
{
    std::string path = ScratchFolder() + "/" + name;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        if (size)
            std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    return path;
}

} // namespace lumide_fuzz
