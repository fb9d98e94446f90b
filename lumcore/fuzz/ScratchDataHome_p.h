// A private application data folder for the harnesses that read and write
// the profile and the cache: $XDG_DATA_HOME points at a fresh folder for the
// life of the process. The folder lives in memory (/dev/shm) where there is
// such a file system: the harnesses make and empty it on every input, and a
// disk's directory and inode work would cost more than the input itself.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/statfs.h>
#include <unistd.h>

inline std::filesystem::path ScratchParent()
{
    constexpr int64_t kTmpfsMagic = 0x01021994;
    struct statfs info {};
    if (::statfs("/dev/shm", &info) == 0 && int64_t(info.f_type) == kTmpfsMagic && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline const std::string& ScratchDataHome()
{
    static const std::string folder = [] {
        const std::filesystem::path path = ScratchParent() / ("lum-fuzz-data-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        std::filesystem::create_directories(path, ignored);
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        // Memory is given back when the process ends.
        static char kept[4096];
        path.string().copy(kept, sizeof kept - 1);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(kept, ignored);
        });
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
