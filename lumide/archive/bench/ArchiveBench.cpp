// The project archive builder's speed: one archive of every source below
// the application folder, its generated file taken from the compiled
// folder, the index at its top, written into the output folder as the
// wizard's Finish writes it. Prints the file count, the seconds and the
// archive's size in bytes. Run by archive_bench.sh beside zip -r -6 of
// the compiled folder.
//
//   lumide_archive_bench APPLICATION COMPILED OUTPUT
#include "lumide/archive/model/ArchiveBuild.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every question answered Yes; the messages on standard error.
class BenchReporter : public lumide::archive::ArchiveReporter {
public:
    int Box(lumide::archive::BoxIcon icon, const std::string&, const std::string& text) override
    {
        if (icon == lumide::archive::BoxIcon::Question)
            return lumide::archive::kAnswerYes;
        std::fprintf(stderr, "lumide_archive_bench: %s\n", text.c_str());
        return lumide::archive::kAnswerOk;
    }
    void OutputLine(int, const std::string&) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::puts("usage: lumide_archive_bench APPLICATION COMPILED OUTPUT");
        return 0;
    }
    if (argc != 4) {
        std::fputs("lumide_archive_bench: give the application, compiled and output folders\n", stderr);
        return 1;
    }
    std::error_code error;
    const auto absolute = [&](const char* path) {
        return std::filesystem::absolute(path, error).lexically_normal().string();
    };
    lumide::archive::ArchiveBuildInput input;
    input.applicationFolder = absolute(argv[1]);
    input.compiledFolder = absolute(argv[2]);
    input.outputFolder = absolute(argv[3]);
    input.serviceUrl = [](const std::string&) { return std::string(); };
    lumide::archive::ArchiveEntry entry{"bench", {}};
    for (const auto& file : std::filesystem::recursive_directory_iterator(input.applicationFolder, error))
        if (file.is_regular_file())
            entry.files.push_back(file.path().string());
    input.archives = {entry};
    BenchReporter reporter;
    const auto start = std::chrono::steady_clock::now();
    const int result = lumide::archive::MakeArchives(input, lumide::archive::kBuild, reporter);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (result != lumide::archive::kArchivesDone)
        return 1;
    const auto size = std::filesystem::file_size(std::filesystem::path(input.outputFolder) / "bench.jzip", error);
    std::printf("%zu %.3f %llu\n", entry.files.size(), seconds, static_cast<unsigned long long>(size));
    return 0;
}
