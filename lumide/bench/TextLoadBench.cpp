// A 5 MB script file loaded as the text view loads it beside iconv turning
// the same file from UTF-8 into UTF-16. Ours reads the file, finds its code
// page (no mark, so the whole UTF-8 byte test runs), decodes it and sets
// the text into a code editor; the peer is `iconv -f utf-8 -t utf-16` of the
// file, the conversion a user would reach for. Rounds interleave the sides,
// alternating which goes first. Reported: the medians and ours/iconv (goal:
// within 3x).
#include "lumide/views/text/TextEncoding.h"

#include "lumcodeedit/view/CLumcodeedit.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;

constexpr size_t kBytes = 5u << 20;
constexpr int kRounds = 11;

// Script lines with a non-ASCII letter in every tenth, to 5 MB.
std::string ScriptText()
{
    std::string text;
    for (int line = 0; text.size() < kBytes; ++line) {
        text += "function f" + std::to_string(line) + "(obj, e) { var s = \"";
        text += line % 10 == 0 ? "caf\xC3\xA9" : "cafe";
        text += "\"; return obj.value + " + std::to_string(line) + "; }\n";
    }
    return text;
}

double RunIconv(const std::string& file)
{
    return cy_bench::Millis([&] {
        std::vector<std::string> argv = {"iconv", "-f", "utf-8", "-t", "utf-16", file};
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        if (::posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ) != 0)
            cy_bench::Fail("iconv");
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            cy_bench::Fail("iconv");
    });
}

// One load; the editor's length in bytes.
int Load(const std::string& file, CLumcodeedit& editor)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const lumide::views::DecodedText decoded =
        lumide::views::DecodeTextBytes(bytes, lumide::views::kDefaultAnsiCodePage);
    if (decoded.codePage != 65001)
        cy_bench::Fail("read as UTF-8", int(decoded.codePage));
    editor.SetTextUtf8(decoded.text);
    return editor.GetLength();
}

} // namespace

int main()
{
    const fs::path folder = fs::temp_directory_path() / ("lumidetextload-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string file = (folder / "big.js").string();
    const std::string text = ScriptText();
    std::ofstream(file, std::ios::binary) << text;

    CLumcodeedit editor;
    if (Load(file, editor) != int(text.size()))
        cy_bench::Fail("the whole text set");
    (void)RunIconv(file);

    Samples oursMs, iconvMs;
    for (int round = 0; round < kRounds; ++round) {
        const auto mine = [&] { oursMs.values.push_back(cy_bench::Millis([&] { (void)Load(file, editor); })); };
        const auto peer = [&] { iconvMs.values.push_back(RunIconv(file)); };
        if (round % 2 == 0) {
            mine();
            peer();
        } else {
            peer();
            mine();
        }
    }
    std::printf("text view load, a %.1f MB script; %d rounds\n", double(text.size()) / (1 << 20), kRounds);
    std::printf("  ours %.1f ms (min %.1f); iconv -f utf-8 -t utf-16 %.1f ms (min %.1f); ours/iconv %.2fx (goal 3x)\n",
                oursMs.Median(), oursMs.Min(), iconvMs.Median(), iconvMs.Min(), oursMs.Median() / iconvMs.Median());
    fs::remove_all(folder);
    return 0;
}
