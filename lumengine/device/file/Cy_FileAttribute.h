// One folder entry's attributes as the file list writes them: times,
// size, kind and whether it is read-only, read with statx (the birth time
// where the file system keeps it, else the change time) and never through
// a symbolic link.
#pragma once

#include <cstdint>
#include <string>

namespace lumrt {

struct Cy_FileAttribute {
    int64_t accessTime = 0;  // seconds since 1970
    int64_t createTime = 0;
    int64_t modifyTime = 0;
    uint64_t size = 0;
    bool isDirectory = false;
    bool isReadOnly = false;

    // 0 with the entry's attributes, or -1.
    int GetStat(const std::string& path);
};

}  // namespace lumrt
