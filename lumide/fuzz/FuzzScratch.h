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
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

namespace lumide_fuzz {

// The folder's name outlives every destructor: the exit handler reads it.
// It lies in memory where the machine has a shared-memory folder: the
// inputs write files and profile keys by the thousand a second, and on a
// disk each key written is a file made and synced.
inline char g_scratch[64] = "/tmp/lumidefuzz-XXXXXX";

inline void RemoveScratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_scratch, ignored);
}

inline const std::string& ScratchFolder()
{
    static const std::string folder = [] {
        if (::access("/dev/shm", W_OK | X_OK) == 0)
            std::snprintf(g_scratch, sizeof g_scratch, "/dev/shm/lumidefuzz-XXXXXX");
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

// One file of a small project: its path below the project's folder and
// its bytes.
struct ProjectFile {
    const char* name;
    const char* bytes;
};

// Writes the files into folder, emptied first (the sub-folders the names
// need are made), the one at `chosen` with the given bytes for its own.
inline void WriteProjectFiles(const std::string& folder, std::span<const ProjectFile> files, size_t chosen,
                              const uint8_t* bytes, size_t size)
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path path = std::filesystem::path(folder) / files[i].name;
        std::filesystem::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::binary);
        if (i == chosen)
            out.write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
        else
            out << files[i].bytes;
    }
}

} // namespace lumide_fuzz
