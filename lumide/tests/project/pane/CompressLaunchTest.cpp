// Compressing the generated scripts and launching the runtime: the
// batches' argument lists, the files collected, a compressor that ends
// without reporting, the refusals, the counted report lines and the
// runtime's arguments.
#include "tests/project/pane/PaneScene.h"

#include "lumide/base/IdeState.h"
#include "tests/TiBoxAnswer.h"

#include <sys/stat.h>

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
        Write("program/lumminify", "#!/bin/sh\nexit 3\n");
        ::chmod(program.c_str(), 0755);
    }
    std::vector<std::string> Output() const
    {
        std::vector<std::string> out;
        for (const auto& line : m_output.lines)
            out.push_back(std::to_string(line.kind) + " " + line.text);
        return out;
    }
};

TEST_F(CompressLaunchSuite, BatchesOfAHundredFiles)
{
    Pairs list;
    for (int i = 0; i < 250; ++i)
        list.emplace_back("s/" + std::to_string(i) + ".js", "t/" + std::to_string(i) + ".js");
    const auto batches = CBarProject::MakeCompressorBatches(list, true, true, 42);
    ASSERT_EQ(batches.size(), 3u);
    std::vector<size_t> sizes;
    std::string firstSources;
    for (const auto& args : batches) {
        ASSERT_EQ(args.size(), 8u);
        EXPECT_EQ(args[0], "-F");
        sizes.push_back(static_cast<size_t>(std::count(args[1].begin(), args[1].end(), ';')) + 1);
        EXPECT_EQ(std::vector<std::string>(args.begin() + 2, args.begin() + 5),
                  (std::vector<std::string>{"-Shrink", "-IgnoreEval", "-O"}));
        EXPECT_EQ(args[6], "-Q");
        EXPECT_EQ(args[7], "42");
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{100, 100, 50}));
    EXPECT_EQ(batches[2][1].substr(0, 12), "s/200.js;s/2");
    EXPECT_EQ(batches[2][5].substr(batches[2][5].size() - 8), "t/249.js");
    // Options left out, -IgnoreEval never without -Shrink.
    const Pairs two = {{"a.js", "x/a.js"}, {"b.js", "x/b.js"}};
    EXPECT_EQ(CBarProject::MakeCompressorBatches(two, false, true, 7),
              (std::vector<std::vector<std::string>>{{"-F", "a.js;b.js", "-O", "x/a.js;x/b.js", "-Q", "7"}}));
    EXPECT_EQ(CBarProject::MakeCompressorBatches(two, true, false, 7)[0],
              (std::vector<std::string>{"-F", "a.js;b.js", "-Shrink", "-O", "x/a.js;x/b.js", "-Q", "7"}));
    EXPECT_TRUE(CBarProject::MakeCompressorBatches({}, true, true, 7).empty());
}

TEST_F(CompressLaunchSuite, ScriptFilesCollectedWithTheirTargetFolders)
{
    Write("gen/a.js", "");
    Write("gen/B.JS", "");
    Write("gen/note.txt", "");
    Write("gen/sub/c.js", "");
    Pairs list;
    CBarProject::CollectScriptFiles(Path("gen"), Path("out"), list);
    EXPECT_EQ(list, (Pairs{{Path("gen/B.JS"), Path("out/B.JS")},
                           {Path("gen/a.js"), Path("out/a.js")},
                           {Path("gen/sub/c.js"), Path("out/sub/c.js")}}));
    EXPECT_TRUE(std::filesystem::is_directory(Path("out/sub")));
}

TEST_F(CompressLaunchSuite, ACompressorThatEndsWithoutReportingEndsTheWait)
{
    InstallCompressor();
    const Pairs list = {{"a.js", "x/a.js"}};
    EXPECT_TRUE(pane->RunCompressor(list, true, false));
    EXPECT_EQ(pane->GetCompressorProcessId(), -1);
    EXPECT_EQ(Output(),
              (std::vector<std::string>{"0 Compress fail : the compressor ended without its report (exit code 3)",
                                        "2 ==== Compress : Success 0, Fail 0 ====="}));
}

TEST_F(CompressLaunchSuite, ReportLinesAreCounted)
{
    for (const char* line : {"Compress completed : a.js", "Compress fail : b.js", "other", "Compress completed : c.js"})
        pane->OnCompressorLine(line);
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
    for (const Row& row : rows) {
        TiBoxAnswer::ResetBoxes();
        if (row.program)
            InstallCompressor();
        host.generatePath = row.generatePath;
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

}  // namespace CompressLaunchTest
