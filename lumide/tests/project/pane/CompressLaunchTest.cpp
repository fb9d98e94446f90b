// Compressing the generated scripts and launching the runtime: the
// batches' argument lists, the files collected, a compressor that ends
// without reporting, the refusals, the counted report lines and the
// runtime's arguments.
#include "tests/project/pane/PaneScene.h"

#include "lumide/base/IdeState.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/reports/ReportReceiver.h"
#include "tests/TiBoxAnswer.h"
#include "tests/controls/ControlsHarness.h"

#include "platform/window/WinUser.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace lumide::project;

namespace CompressLaunchTest {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class CompressLaunchSuite : public pane_scene::PaneScene {
protected:
    // A compressor of the program folder that exits at once with code 3.
    void InstallCompressor()
    {
        const std::string program = Path("program/lumminify");
        std::filesystem::create_directories(Path("program"));
        // The script ignores its arguments and sends no report, so a 3 in an expected message can
        // only come from its exit status. The mode set on the next line makes it executable.
        Write("program/lumminify", "#!/bin/sh\nexit 3\n");
        ::chmod(program.c_str(), 0755);
    }
    std::vector<std::string> Output() const
    {
        // Joining kind and text lets one vector comparison check both along with the order: a line
        // of kind 2 with the text "done" becomes "2 done".
        std::vector<std::string> out;
        for (const auto& line : m_output.lines)
            out.push_back(std::to_string(line.kind) + " " + line.text);
        return out;
    }
};

TEST_F(CompressLaunchSuite, BatchesOfAHundredFiles)
{
    Pairs list;
    // The index in each name shows where a batch begins and ends: with a hundred files a batch,
    // the third starts at index 200 and ends at 249.
    for (int i = 0; i < 250; ++i)
        list.emplace_back("s/" + std::to_string(i) + ".js", "t/" + std::to_string(i) + ".js");
    const auto batches = CBarProject::MakeCompressorBatches(list, true, true, 42);
    ASSERT_EQ(batches.size(), 3u);
    std::vector<size_t> sizes;
    std::string firstSources;
    for (const auto& args : batches) {
        // An assertion, because the checks below index up to args[7]. With both options on, the
        // eight arguments are -F, the sources, -Shrink, -IgnoreEval, -O, the targets, -Q and the
        // number.
        ASSERT_EQ(args.size(), 8u);
        EXPECT_EQ(args[0], "-F");
        // Sources are joined by semicolons with none at the end, so the file count is the
        // separators plus one: 99 semicolons mean 100 files.
        sizes.push_back(static_cast<size_t>(std::count(args[1].begin(), args[1].end(), ';')) + 1);
        EXPECT_EQ(std::vector<std::string>(args.begin() + 2, args.begin() + 5),
                  (std::vector<std::string>{"-Shrink", "-IgnoreEval", "-O"}));
        EXPECT_EQ(args[6], "-Q");
        EXPECT_EQ(args[7], "42");
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{100, 100, 50}));
    // Twelve characters cover "s/200.js", the separator and the start of the next name, which pins
    // the first file of the last batch.
    EXPECT_EQ(batches[2][1].substr(0, 12), "s/200.js;s/2");
    // The targets are cut at the same places as the sources, so the last target of the last batch
    // is that of index 249.
    EXPECT_EQ(batches[2][5].substr(batches[2][5].size() - 8), "t/249.js");
    // Options left out, -IgnoreEval never without -Shrink.
    const Pairs two = {{"a.js", "x/a.js"}, {"b.js", "x/b.js"}};
    EXPECT_EQ(CBarProject::MakeCompressorBatches(two, false, true, 7),
              (std::vector<std::vector<std::string>>{{"-F", "a.js;b.js", "-O", "x/a.js;x/b.js", "-Q", "7"}}));
    EXPECT_EQ(CBarProject::MakeCompressorBatches(two, true, false, 7)[0],
              (std::vector<std::string>{"-F", "a.js;b.js", "-Shrink", "-O", "x/a.js;x/b.js", "-Q", "7"}));
    // An empty list gives no batch, not one batch with an empty -F value, so a caller looping over
    // the batches starts nothing.
    EXPECT_TRUE(CBarProject::MakeCompressorBatches({}, true, true, 7).empty());
}

TEST_F(CompressLaunchSuite, ScriptFilesCollectedWithTheirTargetFolders)
{
    Write("gen/a.js", "");
    // The upper-case extension shows that letter case does not matter when scripts are picked,
    // while note.txt is left out.
    Write("gen/B.JS", "");
    Write("gen/note.txt", "");
    Write("gen/sub/c.js", "");
    Pairs list;
    CBarProject::CollectScriptFiles(Path("gen"), Path("out"), list);
    // "B.JS" comes before "a.js" because an upper-case B sorts before a lower-case a by character
    // code. Each target keeps its path below the source folder, so gen/sub/c.js goes to
    // out/sub/c.js.
    EXPECT_EQ(list, (Pairs{{Path("gen/B.JS"), Path("out/B.JS")},
                           {Path("gen/a.js"), Path("out/a.js")},
                           {Path("gen/sub/c.js"), Path("out/sub/c.js")}}));
    // Nothing else in this test makes out/sub: collecting creates the target folders as it goes,
    // so they exist before a compressor writes into them.
    EXPECT_TRUE(std::filesystem::is_directory(Path("out/sub")));
}

TEST_F(CompressLaunchSuite, ACompressorThatEndsWithoutReportingEndsTheWait)
{
    InstallCompressor();
    const Pairs list = {{"a.js", "x/a.js"}};
    // The result is true although the program failed: it was started and waited for. Without the
    // wait noticing the exit, this call would not return, since no end record comes.
    EXPECT_TRUE(pane->RunCompressor(list, true, false));
    EXPECT_EQ(pane->GetCompressorProcessId(), -1);
    // The missing report is told as a line of kind 0 but is not counted as a failed file, so the
    // summary of kind 2 still says Fail 0.
    EXPECT_EQ(Output(),
              (std::vector<std::string>{"0 Compress fail : the compressor ended without its report (exit code 3)",
                                        "2 ==== Compress : Success 0, Fail 0 ====="}));
}

TEST_F(CompressLaunchSuite, ReportLinesAreCounted)
{
    for (const char* line : {"Compress completed : a.js", "Compress fail : b.js", "other", "Compress completed : c.js"})
        pane->OnCompressorLine(line);
    // Of the four lines, the two "completed" ones raise the first counter and the one "fail" line
    // the second. "other" raises neither but is still shown, hence four lines of output.
    EXPECT_EQ(pane->GetCompressSuccessCount(), 2);
    EXPECT_EQ(pane->GetCompressFailureCount(), 1);
    EXPECT_EQ(Output().size(), 4u);
    // An end record of another process leaves the stored one alone.
    pane->EndCompressor(1234);
    EXPECT_EQ(pane->GetCompressorProcessId(), -1);
}

TEST_F(CompressLaunchSuite, RefusalsAreTold)
{
    holder.ShowWindow(SW_HIDE);
    struct Row {
        const char* name;
        bool program;
        const char* generatePath;
        const char16_t* text;
    } rows[] = {
        {"no compressor", false, "/gen", u"Cannot run 'lumminify'"},
        {"no generate path", true, "", u"Generate Path is empty! Please set up in Options Menu."},
    };
    // The order of the rows matters: the compressor installed for the second row stays in place,
    // so the row without one has to run first. Each row leaves just one reason to refuse, as the
    // first has a generate path and the second has the program.
    for (const Row& row : rows) {
        TiBoxAnswer::ResetBoxes();
        if (row.program)
            InstallCompressor();
        host.generatePath = row.generatePath;
        // The answer is queued before the call because the box opens inside it. The reset above
        // makes the count of one hold for each row by itself.
        TiBoxAnswer::AnswerBox(u"OK");
        pane->CompressProjectScripts();
        ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u) << row.name;
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text, row.text) << row.name;
        EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Error") << row.name;
    }
}

TEST_F(CompressLaunchSuite, LaunchArguments)
{
    host.generatePath = "/gen/a";
    host.screen = "phone";
    pane->LaunchProject();
    host.screen.clear();
    host.popupSuppressed = true;
    pane->LaunchProject();
    EXPECT_EQ(host.calls, (std::vector<std::string>{
                              "quick view [-VQ] [true] [-S] [file:///gen/a/start.json] [-SCR] [phone]",
                              "quick view [-V] [true] [-S] [file:///gen/a/start.json]"}));
}

#ifdef LUM_MINIFY_PROGRAM
// The main frame's end of the report socket for the pane's compressor:
// the receiver counts the lines into the pane and ends its wait on the end
// record (the pane's own waiter reaps the process).
struct CompressorRoutes : lumide::IReportRoutes, lumide::IStartedProcess {
    explicit CompressorRoutes(CBarProject& pane) : pane(pane) {}
    // One object plays both parts, the routes and the started process, so the receiver's questions
    // about the process end at the same pane.
    IStartedProcess* ExplorerCompressor() override { return this; }
    void CountCompressed(bool completed) override { pane.CountCompressed(completed); }
    // Read from the pane at each call, never kept, so once the compressor has ended the receiver
    // sees the pane's -1.
    plat::ProcessId RunningProcessId() const override
    {
        return static_cast<plat::ProcessId>(pane.GetCompressorProcessId());
    }
    // EndCompressor ignores an id other than the stored one, so the pane's own id is handed back
    // to it to end the wait.
    void ProcessFinished() override { pane.EndCompressor(pane.GetCompressorProcessId()); }
    void EndProcess() override { ProcessFinished(); }
    CBarProject& pane;
};

// The receiver sees a message first, and what it does not handle gets the default treatment. The
// pointer is still null for messages sent while the window is being created, before the test
// stores it, so those go to the default as well.
LRESULT CompressorFrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* receiver = reinterpret_cast<lumide::ReportReceiver*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    LRESULT result = 0;
    if (receiver && receiver->HandleFrameMessage(message, wParam, lParam, &result))
        return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// 250 generated scripts, one of them not a script, through the real
// compressor of the program folder reporting to this process's socket:
// three batches, every line counted, the summary told.
TEST_F(CompressLaunchSuite, TheRealCompressorReportsEachFile)
{
    // A short private folder: a socket's path has little room.
    const std::string runtime = "/tmp/lumcr-" + std::to_string(::getpid());
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    // The socket's folder for this test only, whatever fails.
    struct RuntimeFolder {
        explicit RuntimeFolder(const std::string& path) : path(path)
        {
            // The old value is copied into a string because the pointer from getenv may not
            // survive the setenv that follows.
            if (const char* old = std::getenv("XDG_RUNTIME_DIR"))
                keep = old, had = true;
            ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
        }
        ~RuntimeFolder()
        {
            // The flag tells a variable that was unset from one that was set but empty, so the
            // environment gets back exactly the state it had.
            if (had)
                ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
            else
                ::unsetenv("XDG_RUNTIME_DIR");
            std::filesystem::remove_all(path);
        }
        std::string path, keep;
        bool had = false;
    } folderScope(runtime);
    // These objects are declared after the folder guard and therefore destroyed before it, so the
    // listener is gone when the guard removes the socket's folder.
    CompressorRoutes routes(*pane);
    lumide::ReportReceiver receiver(routes);
    const HWND frame = controlsharness::MakeTestWindow(u"CompressorFrame", CompressorFrameProc, 100, 100);
    // Has to happen before the listener starts, since the frame procedure finds the receiver only
    // through this pointer.
    SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&receiver));
    lumide::ReportListener listener;
    ASSERT_TRUE(listener.Start(frame));
    host.reportNumber = static_cast<int>(lumide::ReportListener::ReportNumber());

    // Counting from 1000 gives all names the same length, s1000.js to s1249.js. Index 137,
    // s1137.js, holds an unfinished expression and is the one file that cannot be parsed.
    for (int i = 0; i < 250; ++i)
        Write("gen/s" + std::to_string(1000 + i) + ".js",
              i == 137 ? std::string("x = (\n") : "var v" + std::to_string(i) + " = " + std::to_string(i) + ";\n");
    Pairs list;
    CBarProject::CollectScriptFiles(Path("gen"), Path("out"), list);
    ASSERT_EQ(list.size(), 250u);
    // The program folder is state shared by the whole process. The run below is checked with
    // EXPECT, not ASSERT, so that a failure still reaches the line that puts the folder back.
    const Cy_XString folder = lumide::IdeState::Get().programFolder;
    lumide::IdeState::Get().programFolder = Cy_XString(
        std::filesystem::path(LUM_MINIFY_PROGRAM).parent_path().string().c_str());
    EXPECT_TRUE(pane->RunCompressor(list, true, false));
    lumide::IdeState::Get().programFolder = folder;
    // Stopped while the frame window still exists, because reports are delivered to that window.
    listener.Stop();
    DestroyWindow(frame);

    EXPECT_EQ(pane->GetCompressSuccessCount(), 249);
    EXPECT_EQ(pane->GetCompressFailureCount(), 1);
    // Only the summary appears: these counts arrive through CountCompressed, which adds to the
    // counters without printing a line, unlike OnCompressorLine.
    EXPECT_EQ(Output(), std::vector<std::string>{"2 ==== Compress : Success 249, Fail 1 ====="});
    // A script that failed leaves no target file, so 249 files exist and s1137.js does not.
    for (int i = 0; i < 250; ++i)
        EXPECT_EQ(std::filesystem::exists(Path("out/s" + std::to_string(1000 + i) + ".js")), i != 137) << i;
}
#endif

}  // namespace CompressLaunchTest
