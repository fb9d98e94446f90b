// The zip writer's speed on a whole tree: every file below the folder
// archived under its relative path, as the archive makers call it. Prints
// the entry count and the seconds the archive took. Run by zip_bench.sh
// beside zip -r -6 on the same tree.
//
//   lumide_zip_bench FOLDER ARCHIVE
#include "lumide/build/core/CQdZipWriter.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::puts("usage: lumide_zip_bench FOLDER ARCHIVE");
        return 0;
    }
    if (argc != 3) {
        std::fputs("lumide_zip_bench: give a folder and an archive path\n", stderr);
        return 1;
    }
    std::error_code error;
    const std::string folder = std::filesystem::absolute(argv[1], error).lexically_normal().string();
    const std::string archive = std::filesystem::absolute(argv[2], error).string();
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    std::filesystem::remove(archive, error);
    const auto start = std::chrono::steady_clock::now();
    lumide::build::CQdZipWriter writer;
    if (!writer.AddFiles(files, folder, archive, 1) || !writer.Close()) {
        std::fprintf(stderr, "lumide_zip_bench: cannot write %s\n", archive.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%zu %.3f\n", files.size(), seconds);
    return 0;
}
