// A 5 MB script loaded, lexed whole, scrolled to its end and given one
// keystroke at line 50,000, each step until its frame is drawn: our
// control on the GTK back end beside GtkSourceView 4 (through python3-gi,
// gtksource_peer.py, started once a round) doing the same the way its users
// would. Our side takes its users' road too: SetTextUtf8, SetLexer with the
// keyword list and a style query at the last byte, ScrollToLine, a WM_CHAR
// with the caret already on the line. Both sides are checked after each
// round (lengths, the typed byte, the last byte styled). Rounds interleave
// the sides, alternating which goes first; medians and ratios are reported.
// The script is BenchScript.h's, the one every side of the editor's
// benchmarks loads. Run it on a display (xvfb-run).
#include "BenchScript.h"
#include "Cy_BenchKit.h"
#include "Cy_GtkBenchKit.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/window/WinUser.h"

#include <gtk/gtk.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kKeyLine = codeedit_bench::kBenchEditLine;
constexpr char kKeywords[] = "var function if else return this new for while true false null";

struct Steps {
    double load = 0;
    double lex = 0;
    double scroll = 0;
    double key = 0;
    double Total() const { return load + lex + scroll + key; }
};

// Characters of UTF-8 text (what the peer counts).
long CountChars(const std::string& text)
{
    long chars = 0;
    for (unsigned char c : text)
        chars += (c & 0xC0) != 0x80;
    return chars;
}

Steps RunOurs(const std::string& text)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!GetClassInfoExW(nullptr, u"LumEditBenchFrame", &wc)) {
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &cy_bench::gtk::PaintNothingFrameProc;
        wc.lpszClassName = u"LumEditBenchFrame";
        RegisterClassExW(&wc);
    }
    HWND frame = CreateWindowExW(0, u"LumEditBenchFrame", u"ours", WS_OVERLAPPED | WS_VISIBLE, 0, 0, kWidth, kHeight,
                                 nullptr, nullptr, nullptr, nullptr);
    auto edit = std::make_unique<CLumcodeedit>();
    if (!frame || !edit->Create(u"", WS_VISIBLE, CRect(0, 0, kWidth, kHeight), CWnd::FromHandle(frame), 1))
        cy_bench::Fail("our windows");
    cy_bench::gtk::PumpOurs();
    if (plat::GetNativeWindowId(frame, nullptr) == 0)
        cy_bench::Fail("our windows are not on the GTK back end");
    auto drawn = [&] {
        edit->UpdateWindow();
        cy_bench::gtk::PumpOurs();
    };
    Steps steps;
    steps.load = cy_bench::Millis([&] {
        edit->SetTextUtf8(text);
        drawn();
    });
    steps.lex = cy_bench::Millis([&] {
        edit->SetKeyWords(0, kKeywords);
        edit->SetLexer(codeedit::kLexerScript);
        edit->SendMessage(codeedit::kMsgGetStyleAt, static_cast<WPARAM>(text.size() - 1));
        drawn();
    });
    steps.scroll = cy_bench::Millis([&] {
        edit->ScrollToLine(edit->GetLineCount());
        drawn();
    });
    edit->GotoLine(kKeyLine);
    drawn();
    steps.key = cy_bench::Millis([&] {
        edit->SendMessage(WM_CHAR, 'x', 1);
        drawn();
    });
    if (edit->GetLength() != static_cast<int>(text.size()) + 1)
        cy_bench::Fail("our length after the keystroke");
    if (edit->SendMessage(codeedit::kMsgGetCharAt, static_cast<WPARAM>(edit->GetPositionFromLine(kKeyLine))) != 'x')
        cy_bench::Fail("our typed byte");
    // The last brace lies past the typed byte: one more than in the text.
    if (edit->GetStyleAt(static_cast<int>(text.rfind('}')) + 1) != codeedit::kScriptOperator)
        cy_bench::Fail("our last line is not lexed");
    edit.reset();
    DestroyWindow(frame);
    cy_bench::gtk::PumpOurs();
    return steps;
}

Steps RunPeer(const std::string& script, const std::string& textFile, long chars)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        cy_bench::Fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    const std::string line = std::to_string(kKeyLine);
    std::vector<char*> argv = {const_cast<char*>("/usr/bin/python3"), const_cast<char*>(script.c_str()),
                               const_cast<char*>(textFile.c_str()), const_cast<char*>(line.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        cy_bench::Fail("starting the GtkSourceView peer");
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof(buffer))) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Steps steps;
    long answered = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(output.c_str(), "ms %lf %lf %lf %lf %ld", &steps.load, &steps.lex, &steps.scroll, &steps.key,
                    &answered) != 5)
        cy_bench::Fail("the GtkSourceView peer's answer");
    if (answered != chars + 1)
        cy_bench::Fail("the peer's length after the keystroke");
    return steps;
}

void Report(const char* name, const std::vector<Steps>& runs)
{
    auto median = [&](double Steps::*field) {
        cy_bench::Samples samples;
        for (const Steps& s : runs)
            samples.values.push_back(s.*field);
        return samples.Median();
    };
    cy_bench::Samples total;
    for (const Steps& s : runs)
        total.values.push_back(s.Total());
    std::printf("  %-28s load %8.1f  lex %8.1f  scroll %7.1f  key %6.2f  total %8.1f ms (medians)\n", name,
                median(&Steps::load), median(&Steps::lex), median(&Steps::scroll), median(&Steps::key),
                total.Median());
}

// The build's paths are relative to the build folder of this library, a
// sibling of the programs' folder: resolved from the program's own place.
std::string BuildPath(const char* relative)
{
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (n <= 0)
        return relative;
    std::string folder(self, static_cast<size_t>(n));
    folder.resize(folder.rfind('/') + 1);
    char resolved[PATH_MAX];
    return realpath((folder + relative).c_str(), resolved) != nullptr ? std::string(resolved) : std::string(relative);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string fontConfig = BuildPath(LUMCODEEDIT_FONT_CONFIG);
    if (!cy_bench::gtk::StartOnGtk(argc, argv, fontConfig.c_str(), "editor bench"))
        return 2;
    const std::string text = codeedit_bench::MakeBenchScript();
    const long chars = CountChars(text);
    char folder[] = "/tmp/lumcodeedit-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr)
        cy_bench::Fail("a folder for the script");
    const std::string textFile = std::string(folder) + "/script.js";
    std::ofstream(textFile, std::ios::binary) << text;
    const std::string peerScript = BuildPath(LUMCODEEDIT_PEER_SCRIPT);
    std::vector<Steps> ours;
    std::vector<Steps> peer;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours.push_back(RunOurs(text));
            peer.push_back(RunPeer(peerScript, textFile, chars));
        } else {
            peer.push_back(RunPeer(peerScript, textFile, chars));
            ours.push_back(RunOurs(text));
        }
    }
    unlink(textFile.c_str());
    rmdir(folder);
    std::printf("a %.1f MB script loaded, lexed, scrolled to the end, one keystroke at line %d (%d rounds)\n",
                static_cast<double>(text.size()) / 1e6, kKeyLine, rounds);
    Report("ours (GTK back end)", ours);
    Report("GtkSourceView 4", peer);
    cy_bench::Samples oursTotal;
    cy_bench::Samples peerTotal;
    cy_bench::Samples oursKey;
    cy_bench::Samples peerKey;
    for (const Steps& s : ours) {
        oursTotal.values.push_back(s.Total());
        oursKey.values.push_back(s.key);
    }
    for (const Steps& s : peer) {
        peerTotal.values.push_back(s.Total());
        peerKey.values.push_back(s.key);
    }
    std::printf("  ratio ours / GtkSourceView, whole (medians): %.2f (goal at most 1.50)\n",
                oursTotal.Median() / peerTotal.Median());
    std::printf("  ratio ours / GtkSourceView, keystroke (medians): %.2f\n", oursKey.Median() / peerKey.Median());
    return 0;
}
