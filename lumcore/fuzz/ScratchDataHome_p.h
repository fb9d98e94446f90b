// A private application data folder for the harnesses that read and write
// the profile and the cache: $XDG_DATA_HOME points at a fresh folder under
// the system's temporary folder for the life of the process.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

inline const std::string& ScratchDataHome()
{
    static const std::string folder = [] {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("lum-fuzz-data-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path, ignored);
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        return path.string();
    }();
    return folder;
}

// Empties the folder between runs, so that no run sees another's files.
inline void ResetScratchDataHome()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDataHome(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}
