// Find in Files over a generated tree of script files (by default 20,000
// files of about 6 KB, 120 MB, in 100 folders; the first argument names
// another count) beside the tools a user would reach for: `grep -rnF
// --include='*.jjs'` and, when installed, `rg -j1 -nF` on the same files.
// Ours lists the files as the pane does (extension "jjs", sub-folders)
// and searches them case-sensitively for a fixed word, counting the script
// lines as it goes. Each round checks that all three report the same
// number of hit lines. Reported: the median ms of each and ours/grep (goal:
// within 2x), ours/rg beside it.
#include "lumide/find/FindSearch.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;

constexpr int kFolders = 100;
constexpr int kRounds = 5;
constexpr const char* kWord = "dsCategory";

class CountingOutput : public lumide::find::FindOutput {
public:
    void AddLine(std::string_view line) override { lines += line.rfind("Find ", 0) == 0; }
    int lines = 0;
};

// A script of about 6 KB: functions of a dozen lines, the word on one line
// in 150.
std::string ScriptText(int file)
{
    std::string text = "<![CDATA[\n";
    int line = 0;
    for (int f = 0; text.size() < 6000; ++f) {
        text += "function f" + std::to_string(file) + "_" + std::to_string(f) + "(obj, e)\n{\n";
        for (int i = 0; i < 10; ++i, ++line)
            text += (line + file) % 150 == 0 ? "    this." + std::string(kWord) + ".rowposition = e.row; // move\n"
                                             : "    var v" + std::to_string(i) + " = obj.value + " + std::to_string(i) +
                                                   "; // keep the value\n";
        text += "}\n";
    }
    return text + "]]>\n";
}

void WriteTree(const fs::path& base, int files)
{
    for (int i = 0; i < files; ++i) {
        const fs::path folder = base / ("svc" + std::to_string(i % kFolders));
        if (i < kFolders)
            fs::create_directories(folder);
        std::ofstream(folder / ("s" + std::to_string(i) + ".jjs"), std::ios::binary) << ScriptText(i);
        if (i % 10 == 0)
            std::ofstream(folder / ("f" + std::to_string(i) + ".jfdl"), std::ios::binary) << ScriptText(i);
    }
}

// The peer's hit lines, read from its output as its users would see them.
int RunPeer(const std::string& command)
{
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        cy_bench::Fail(command.c_str());
    int lines = 0;
    char buffer[1 << 16];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        for (size_t i = 0; i < got; ++i)
            lines += buffer[i] == '\n';
    if (::pclose(pipe) != 0)
        cy_bench::Fail(command.c_str());
    return lines;
}

int Ours(const fs::path& base)
{
    const std::vector<std::string> files = lumide::find::ListFilesToSearch(base.string(), "jjs", true);
    CountingOutput output;
    FindSearch search(output, nullptr);
    const int hits = search.FindInFiles(files, CString::FromUtf8(kWord), true, false);
    if (hits != output.lines)
        cy_bench::Fail("hit lines", hits);
    return hits;
}

}  // namespace

int main(int argc, char** argv)
{
    const int files = argc > 1 ? std::atoi(argv[1]) : 20000;
    if (files <= 0)
        cy_bench::Fail("a file count", 1);
    const fs::path base = fs::temp_directory_path() / ("lumidefindbench-" + std::to_string(::getpid()));
    WriteTree(base, files);
    const bool haveRg = std::system("rg --version >/dev/null 2>&1") == 0;
    const std::string grep = "grep -rnF --include='*.jjs' " + std::string(kWord) + " " + base.string();
    const std::string rg = "rg -j1 -nF -g '*.jjs' " + std::string(kWord) + " " + base.string();
    Samples ours, grepTimes, rgTimes;
    int expected = -1;
    auto check = [&expected](int hits, const char* who) {
        if (expected < 0)
            expected = hits;
        else if (hits != expected)
cy_bench::Fail(who, hits);
    };
    for (int round = 0; round < kRounds; ++round) {
        int hits = 0;
        ours.values.push_back(cy_bench::Millis([&] { hits = Ours(base); }));
        check(hits, "ours");
        grepTimes.values.push_back(cy_bench::Millis([&] { hits = RunPeer(grep); }));
        check(hits, "grep");
        if (haveRg) {
            rgTimes.values.push_back(cy_bench::Millis([&] { hits = RunPeer(rg); }));
            check(hits, "rg");
        }
    }
    std::printf("find in files, %d script files in %d folders, %d hit lines; %d rounds\n", files, kFolders, expected,
                kRounds);
    std::printf("  ours %.1f ms (min %.1f); grep -rnF %.1f ms; ours/grep %.2fx", ours.Median(), ours.Min(),
                grepTimes.Median(), ours.Median() / grepTimes.Median());
    if (haveRg)
        std::printf("; rg -j1 %.1f ms; ours/rg %.2fx", rgTimes.Median(), ours.Median() / rgTimes.Median());
    std::printf("\n");
    fs::remove_all(base);
    return 0;
}
