// The rename's scan of a closed project beside grep over the same files.
// A generated project of 2,000 forms of 200 lines each (a script element
// of 150 lines in each, a prefix occurrence every tenth line) is scanned
// for one prefix rename: ours reads each file and runs the prefix scan with
// the form's line and script-line counting; the peer is one
// `grep -c -F 'Base::'` over all the files, the plain line count a user
// would reach for. Rounds interleave the sides, alternating which goes
// first; both must count the same lines. Reported: the medians and
// ours/grep (goal: within 3x).
#include "lumide/rename/model/RenameFileScan.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;

constexpr int kFiles = 2000;
constexpr int kLines = 200;
constexpr int kRounds = 11;

// Lines 1-40 the form, 41-190 its script, 191-200 the form's end.
std::string FormText(int index)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.5\">\n";
    for (int line = 3; line <= kLines; ++line) {
        if (line == 41)
            text += "    <Script><![CDATA[\n";
        else if (line == 190)
            text += "]]></Script>\n";
        else if (line % 10 == 5)
            text += "      <Dataset id=\"ds" + std::to_string(index) + "_" + std::to_string(line) +
                    "\" url=\"Base::data/orders.xml\" keystring=\"G:+code\"/>\n";
        else if (line > 41 && line < 190)
            text += "this.fn" + std::to_string(line) + " = function(obj, e) { return obj.value + " +
                    std::to_string(line) + "; };\n";
        else
            text += "      <Edit id=\"edt" + std::to_string(line) + "\" left=\"10\" top=\"" +
                    std::to_string(line * 4) + "\" width=\"120\" height=\"26\"/>\n";
    }
    return text;
}

// Spawned with its output to out (a path), as a user's shell would run it.
double RunPeer(std::vector<std::string> argv, const char* out)
{
    return cy_bench::Millis([&] {
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t child = 0;
        if (::posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ) != 0)
            cy_bench::Fail(args[0]);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            cy_bench::Fail(args[0]);
    });
}

long OursRound(const std::vector<std::string>& files)
{
    long hits = 0;
    std::string bytes;
    const Cy_XString id("Base");
    for (const std::string& file : files) {
        if (!lumide::rename::ReadRenameFile(file.c_str(), bytes))
            cy_bench::Fail("read");
        lumide::rename::ScanPrefix(bytes, true, id, [&hits](const lumide::rename::RenameFileHit& hit) {
            hits += hit.line > 0;
        });
    }
    return hits;
}

} // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("lumiderenamebench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<std::string> files;
    for (int i = 0; i < kFiles; ++i) {
        files.push_back((folder / ("f" + std::to_string(i) + ".jfdl")).string());
        std::ofstream(files.back(), std::ios::binary) << FormText(i);
    }
    const std::string counts = (folder / "counts.txt").string();
    std::vector<std::string> grep = {"grep", "-c", "-F", "Base::"};
    grep.insert(grep.end(), files.begin(), files.end());

    // Both sides count the same lines.
    (void)RunPeer(grep, counts.c_str());
    long grepped = 0;
    std::ifstream in(counts);
    for (std::string line; std::getline(in, line);)
        grepped += std::atol(line.substr(line.rfind(':') + 1).c_str());
    const long ours = OursRound(files);
    if (ours != grepped || ours != long(kFiles) * 20)
        cy_bench::Fail("lines counted alike", int(ours));

    Samples oursMs, grepMs;
    for (int round = 0; round < kRounds; ++round) {
        const auto mine = [&] { oursMs.values.push_back(cy_bench::Millis([&] { (void)OursRound(files); })); };
        const auto peer = [&] { grepMs.values.push_back(RunPeer(grep, "/dev/null")); };
        if (round % 2 == 0) {
            mine();
            peer();
        } else {
            peer();
            mine();
        }
    }
    std::printf("rename prefix scan, %d files of %d lines, %ld lines found; %d rounds\n", kFiles, kLines, ours,
                kRounds);
    std::printf("  ours %.1f ms (min %.1f); grep -c -F %.1f ms (min %.1f); ours/grep %.2fx (goal 3x)\n",
                oursMs.Median(), oursMs.Min(), grepMs.Median(), grepMs.Min(), oursMs.Median() / grepMs.Median());
    fs::remove_all(folder);
    return 0;
}
