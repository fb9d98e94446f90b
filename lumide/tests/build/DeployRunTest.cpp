// The deploy run: the generator's lines, the copy of the library into
// lumetra14lib/ with and without merging module lists, the compressor's
// batches and a run of the real compressor reporting on the report road.
#include "BuildTestHost.h"
#include "LiveReports.h"

#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/build/core/DeployRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumide::build::test {
namespace {

// Gives each test its own small library, install folder and deploy folder under one scratch
// folder. The install folder starts without a compressor, so a test that needs one copies it in.
// The manager and the run are locals of the tests, so they are gone before the host they refer to.
class DeployRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.installFolder = scratch.Path() + "/install";
        std::filesystem::create_directories(host.installFolder);
        // The project file is only named here; SetUp writes neither it nor its folder.
        host.projectFile = scratch.Path() + "/prj/prj.jprj";
        host.projectFolder = scratch.Path() + "/prj";
        // The trailing slash matters: the expected messages join names straight onto this string,
        // as in lib + "framework/".
        lib = scratch.Path() + "/lib/";
        deploy = scratch.Path() + "/d";
        std::filesystem::create_directories(deploy);
        host.libraryPath = lib;
        scratch.Write("lib/framework/Framework.js", "var framework = 1;\n");
        scratch.Write("lib/framework/Base.js", "var base = 2;");
        // The file starts with a UTF-8 byte order mark, which a plain copy must keep and a merge
        // must drop. The last hex escape ends at the v because v is no hex digit; text starting
        // with a to f would be swallowed by it.
        scratch.Write("lib/framework/Extra.js", "\xEF\xBB\xBFvar extra = 3;");
        scratch.Write("lib/framework/Empty.js", "");
        // The list names an empty and a missing script on purpose: neither may add a line to the
        // merged file or fail the deploy. Here the scripts are one comma-separated string, while
        // Grid.json below uses an array, so both forms are covered.
        scratch.Write("lib/framework/list.json", R"({"scripts": "Base.js,Extra.js,Empty.js,Missing.js"})");
        scratch.Write("lib/framework/nolist.json", R"({"name": "x"})");
        scratch.Write("lib/resources/img/a.png", "PNG");
        scratch.Write("lib/component/Grid.json", R"({"scripts": ["grid/a.js", "grid/b.js"]})");
        scratch.Write("lib/component/grid/a.js", "var a;");
        scratch.Write("lib/component/grid/b.js", "var b;");
        scratch.Write("lib/component/Button.JS", "var button;");
        // This script lies beside the library and the deploy folder, so tests can offer a path
        // that must be neither compressed nor copied.
        outside = scratch.Write("elsewhere/x.js", "var x;");
    }
    DeployRequest Request(DeployKind kind, bool merge, bool compress)
    {
        DeployRequest request;
        request.kind = kind;
        request.folder = deploy;
        request.merge = merge;
        request.compress = compress;
        return request;
    }
    std::string Target(const std::string& relative) const { return deploy + "/lumetra14lib/" + relative; }

    ScratchFolder scratch;
    // Adds the two answers the library copy needs to the scripted host. The module list stays
    // empty in these tests; the modules to deploy come from the request instead.
    struct Host : ScriptedHost {
        std::string libraryPath;
        std::vector<std::string> modules;
        std::string ProjectLibraryPath() override { return libraryPath; }
        std::vector<std::string> ModuleList() override { return modules; }
    } host;
    std::string lib, deploy, outside;
};

TEST_F(DeployRunTest, GeneratorLinesAreListedAndOnlyScriptsInsideAreCompressed)
{
    CQDGenerateManager manager(host);
    DeployRun run(host, manager, Request(DeployKind::Themes, true, true));
    ASSERT_TRUE(run.Begin());  // no theme, no generator run
    // The generator writes into the staging folder; the lines name the
    // files where they will stand.
    ASSERT_EQ(run.StagingFolder(), deploy + "/.deploying");
    // The deploy folder is the scratch folder's d, so a path written below d/.deploying is a
    // staged file of this run.
    const std::string app = scratch.Write("d/.deploying/app.jadl.js", "var app;");
    const std::string capital = scratch.Write("d/.deploying/x.JS", "var x;");
    // As text this path starts with the staging folder, but its two parent steps climb out of
    // .deploying and d to the same file as outside. A check of the prefix alone would accept it
    // for compression.
    const std::string escaping = run.StagingFolder() + "/../../elsewhere/x.js";
    for (const std::string& line : {app, capital, run.StagingFolder(), std::string(), app, escaping, outside})
        run.OnProcessMessage(line, kCodeGenerator);
    // Seven lines went in and two entries come out, both for app: a repeated line is kept twice.
    // The capital .JS, the bare folder, the empty line and both paths that lead outside are left
    // off.
    EXPECT_EQ(run.CompressList(), (std::vector<CompressFileInfo>{{app, app}, {app, app}}));
    // The staging part of a path is cut as text, so the escaping path keeps its parent steps and
    // the outside path is shown unchanged. The folder line and the empty line give no result,
    // which leaves five.
    EXPECT_EQ(run.ResultLines(), (std::vector<std::string>{
                                     "Generate completed : " + deploy + "/app.jadl.js",
                                     "Generate completed : " + deploy + "/x.JS",
                                     "Generate completed : " + deploy + "/app.jadl.js",
                                     "Generate completed : " + deploy + "/../../elsewhere/x.js",
                                     "Generate completed : " + outside}));
    EXPECT_EQ(run.Successes(), 5);
    // The compressor's lines: completed listed, fail listed and counted,
    // anything else dropped.
    run.OnProcessMessage("Compress completed : " + app, kCodeCompressor);
    run.OnProcessMessage("Compress fail : " + app, kCodeCompressor);
    run.OnProcessMessage("lumminify 1.0", kCodeCompressor);
    EXPECT_EQ(run.ResultLines().size(), 7u);
    // A completed compression adds nothing, as the file already counted when it was generated. A
    // failed one moves a file from one count to the other: 5 successes become 4, with 1 failure.
    EXPECT_EQ(run.Successes(), 4);
    EXPECT_EQ(run.Failures(), 1);
    // No compressor installed: the box, and the run stays open.
    run.Complete();
    // The compress list is not empty but the install folder holds no lumminify, so completing the
    // run asks for a program that cannot start.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Cannot run 'lumminify'");
    EXPECT_TRUE(run.IsRunning());
    EXPECT_FALSE(run.IsFinished());
    run.Cancel();
    EXPECT_EQ(host.boxes.back().text, "Deploy has been canceled.");
    EXPECT_FALSE(run.IsRunning());
    EXPECT_TRUE(run.CompressList().empty());
    // Cancelled: the staged files go, the folder has nothing new.
    EXPECT_FALSE(std::filesystem::exists(run.StagingFolder()));
    // Also proves that nothing staged had been moved over before the cancel.
    EXPECT_TRUE(std::filesystem::is_empty(deploy));
}

// The files are moved into the folder only once each can take its place:
// a file where a folder goes is named and the folder keeps what it had;
// staged files an earlier run left are taken away first.
TEST_F(DeployRunTest, TheFolderTakesTheFilesWholeOrNotAtAll)
{
    scratch.Write("d/.deploying/stale.js", "half");
    // A plain file now has the name the deploy needs for a folder, so the framework scripts have
    // nowhere to go.
    scratch.Write("d/lumetra14lib/framework", "in the way");
    scratch.Write("d/index.html", "kept");
    // Built in a lambda so that it can be const; both runs below use the same request, and only
    // the state of the folder differs between them.
    const DeployRequest request = [&] {
        DeployRequest modules = Request(DeployKind::Modules, false, false);
        modules.framework = true;
        return modules;
    }();
    {
        CQDGenerateManager manager(host);
        DeployRun run(host, manager, request);
        run.Run();
        ASSERT_TRUE(run.IsFinished());
        const std::vector<std::string>& lines = run.ResultLines();
        EXPECT_NE(std::find(lines.begin(), lines.end(),
                            "Cannot write file : \"" + deploy + "/lumetra14lib/framework\""), lines.end());
        // The blocked folder is the only failure, and the files that had been staged do not count
        // as successes, since none reached the deploy folder.
        EXPECT_EQ(lines.back(), "==== Deploy : Success 0, Fail 1 =====\n");
        EXPECT_EQ(ReadFileBytes(deploy + "/lumetra14lib/framework"), "in the way");
        EXPECT_EQ(ReadFileBytes(deploy + "/index.html"), "kept");
        EXPECT_FALSE(std::filesystem::exists(deploy + "/.deploying"));
        EXPECT_FALSE(std::filesystem::exists(deploy + "/stale.js"));
    }
    std::filesystem::remove(deploy + "/lumetra14lib/framework");
    // The first run cleared its staging folder, so the leftover is planted again to check the
    // message about it.
    scratch.Write("d/.deploying/stale.js", "half");
    CQDGenerateManager manager(host);
    DeployRun run(host, manager, request);
    run.Run();
    // The removal is the first line of the run, ahead of any line about a copied file.
    EXPECT_EQ(run.ResultLines().front(),
              "Removed the unfinished deploy of an earlier run : \"" + deploy + "/.deploying\"");
    EXPECT_EQ(run.Failures(), 0);
    EXPECT_EQ(ReadFileBytes(Target("framework/Base.js")), "var base = 2;");
    EXPECT_EQ(ReadFileBytes(deploy + "/index.html"), "kept");
    EXPECT_FALSE(std::filesystem::exists(deploy + "/.deploying"));
    EXPECT_FALSE(std::filesystem::exists(deploy + "/stale.js"));
}

TEST_F(DeployRunTest, TheLibraryIsCopiedBelowLumetra14libWithOrWithoutMerging)
{
    // Each script is followed by CRLF, the byte order mark of Extra.js is gone, and Empty.js and
    // Missing.js leave no blank line behind.
    const std::string merged = "var base = 2;\r\nvar extra = 3;\r\n";
    struct Row {
        bool merge;
        std::vector<std::pair<std::string, std::string>> present;  // relative target, bytes
        std::vector<std::string> absent;
    };
    // With merging, a list's scripts appear only inside the merged file. Without it, the scripts
    // of Grid.json are copied one by one and no Grid.js is made, while the framework's list.js is
    // still written next to its separate scripts. The .json lists themselves are not deployed.
    const Row rows[] = {
        {true,
         {{"framework/Framework.js", "var framework = 1;\n"},
          {"framework/list.js", merged},
          {"framework/nolist.js", ""},
          {"component/Grid.js", "var a;\r\nvar b;\r\n"},
          {"component/Button.JS", "var button;"}},
         {"framework/Base.js", "framework/Extra.js", "framework/list.json", "component/grid/a.js"}},
        {false,
         {{"framework/Framework.js", "var framework = 1;\n"},
          {"framework/Base.js", "var base = 2;"},
          {"framework/Extra.js", "\xEF\xBB\xBFvar extra = 3;"},
          {"framework/list.js", merged},
          {"component/grid/a.js", "var a;"},
          {"component/grid/b.js", "var b;"},
          {"component/Button.JS", "var button;"}},
         {"component/Grid.js", "component/Grid.json", "framework/list.json"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.merge ? "merge" : "no merge");
        // Targets of the merging row, such as component/Grid.js, must be absent in the next one,
        // so each row starts from an empty library.
        std::filesystem::remove_all(deploy + "/lumetra14lib");
        CQDGenerateManager manager(host);
        DeployRequest request = Request(DeployKind::Modules, row.merge, false);
        request.framework = true;
        // The last entry is an absolute path outside the library. It must be skipped without a
        // failure, as the summary below still expects Fail 0.
        request.modules = "Grid.json,Button.JS," + outside;
        DeployRun run(host, manager, request);
        run.Run();
        EXPECT_TRUE(run.IsFinished());
        for (const auto& [relative, bytes] : row.present)
            EXPECT_EQ(ReadFileBytes(Target(relative)), bytes) << relative;
        for (const std::string& relative : row.absent)
            EXPECT_FALSE(std::filesystem::exists(Target(relative))) << relative;
        // Nothing outside the library's prefix is written.
        EXPECT_FALSE(std::filesystem::exists(Target("x.js")));
        EXPECT_EQ(run.ResultLines().back(), "==== Deploy : Success " + std::to_string(run.Successes()) +
                                                ", Fail 0 =====\n");
        // The five merged targets are the ones listed in the row. Without merging the count is 9,
        // two more than the seven listed, so a file added to the library in SetUp changes these
        // numbers too.
        EXPECT_EQ(run.Successes(), static_cast<int>(row.merge ? 5 : 9));
        // The run stores its choices as project options, in text form. The second row must replace
        // the "true" left by the first.
        EXPECT_EQ(host.options["deploymerge"], row.merge ? "true" : "false");
        EXPECT_EQ(host.options["deploypath"], deploy);
    }
}

TEST_F(DeployRunTest, AMissingLibraryFolderFailsTheDeploy)
{
    // The rest of the library stays, so the one failure counted below is the framework folder.
    std::filesystem::remove_all(lib + "/framework");
    CQDGenerateManager manager(host);
    DeployRequest request = Request(DeployKind::Modules, false, false);
    request.framework = true;
    DeployRun run(host, manager, request);
    run.Run();
    ASSERT_TRUE(run.IsFinished());
    const std::vector<std::string>& lines = run.ResultLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Cannot find folder : \"" + lib + "framework/\""), lines.end());
    EXPECT_EQ(lines.back(), "==== Deploy : Success 0, Fail 1 =====\n");
}

TEST_F(DeployRunTest, ACancelledSaveFinishesAtOnce)
{
    // The default answer is 1; 2 stands for a cancelled save. The run then ends with its summary
    // alone and zero counts, and no failure is reported.
    host.saveModifiedAnswer = 2;
    CQDGenerateManager manager(host);
    DeployRun run(host, manager, Request(DeployKind::Application, true, true));
    run.Run();
    EXPECT_TRUE(run.IsFinished());
    EXPECT_EQ(run.ResultLines(), (std::vector<std::string>{"==== Deploy : Success 0, Fail 0 =====\n"}));
}

TEST(CompressorBatchTest, AtMostOneHundredFilesAProcess)
{
    std::vector<CompressFileInfo> list;
    for (int i = 0; i < 250; ++i)
        list.emplace_back("/s/" + std::to_string(i) + ".js", "/t/" + std::to_string(i) + ".js");
    const auto batches = MakeCompressorBatches(list, true, true, 7);
    ASSERT_EQ(batches.size(), 3u);
    // 250 files at 100 a process give two full batches and a rest of 50.
    const size_t sizes[] = {100, 100, 50};
    for (size_t b = 0; b < 3; ++b) {
        ASSERT_EQ(batches[b].size(), 8u);
        // Argument 1 joins the sources with semicolons, so n files show n - 1 of them.
        EXPECT_EQ(std::count(batches[b][1].begin(), batches[b][1].end(), ';') + 1, static_cast<long>(sizes[b]));
    }
    // The two path lists are compared with themselves, so this line checks only the switches,
    // their order and the report number at the end.
    EXPECT_EQ(batches[2], (std::vector<std::string>{"-F", batches[2][1], "-Shrink", "-IgnoreEval", "-O",
                                                     batches[2][5], "-Q", "7"}));
    // The third batch starts at index 200, so the order of the list is kept across batches.
    EXPECT_EQ(batches[2][1].substr(0, 11), "/s/200.js;/");
    const struct {
        bool shrink, ignoreEval;
        std::vector<std::string> expected;
    } rows[] = {{false, true, {"-F", "/a", "-O", "/b", "-Q", "7"}},
                {true, false, {"-F", "/a", "-Shrink", "-O", "/b", "-Q", "7"}}};
    // A switch that is off is left out entirely, which moves -O and the targets forward; their
    // index is fixed only for a given pair of flags.
    for (const auto& row : rows)
        EXPECT_EQ(MakeCompressorBatches({{"/a", "/b"}}, row.shrink, row.ignoreEval, 7)[0], row.expected);
    // An empty list gives no batch at all, so no compressor would be started for nothing.
    EXPECT_TRUE(MakeCompressorBatches({}, true, true, 7).empty());
}

TEST_F(DeployRunTest, TheRealCompressorReportsEachFileOnTheReportRoad)
{
    LiveReports reports(scratch.Path() + "/runtime");
    ASSERT_TRUE(reports.Started());
    // The run hands this number on to the compressor, so it has to be set before the run begins or
    // the reports would not reach this listener.
    host.reportNumber = reports.Number();
    std::filesystem::copy_file(LUM_MINIFY_PROGRAM, host.installFolder + "/lumminify");
    CQDGenerateManager manager(host);
    reports.manager = &manager;
    DeployRequest request = Request(DeployKind::Modules, false, true);
    request.modules = "Button.JS";
    const std::string source = "function  f ( a ) {\n  // a comment\n  return a  +  1;\n}\n";
    // Replaces the short script from SetUp with one that has a comment and spare blanks, so that
    // compression has something to remove.
    scratch.Write("lib/component/Button.JS", source);
    const std::string generated = deploy + "/app.jadl.js";
    DeployRun run(host, manager, request);
    reports.deploy = &run;
    ASSERT_TRUE(run.Begin());
    // As the generator writes it, into the staging folder.
    run.OnProcessMessage(scratch.Write("d/.deploying/app.jadl.js", source), kCodeGenerator);
    run.Complete();
    // The run is declared after the reports and is destroyed first, so the pointer to it is taken
    // back as soon as it is done.
    reports.deploy = nullptr;
    EXPECT_TRUE(run.IsFinished());
    // The message after << is evaluated only when the check fails, so the first line is never read
    // from an empty list.
    EXPECT_TRUE(host.lines.empty()) << host.lines[0].second;
    EXPECT_EQ(run.GetCompressorProcessId(), -1);
    const std::string target = Target("component/Button.JS");
    // Both the copied module and the generated script must shrink at their final place. The
    // module's capital .JS does not keep it from being compressed, unlike such a name among the
    // generator's lines.
    for (const std::string& path : {target, generated}) {
        const std::string bytes = ReadFileBytes(path);
        EXPECT_FALSE(bytes.empty()) << path;
        EXPECT_LT(bytes.size(), source.size()) << path;
        EXPECT_EQ(bytes.find("a comment"), std::string::npos) << path;
    }
    const std::vector<std::string>& lines = run.ResultLines();
    // Two files generated, two compressed and the summary make five lines. The generator's file
    // comes before the library copy, but which compression is reported first is left open.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Generate completed : " + generated);
    EXPECT_EQ(lines[1], "Generate completed : " + target);
    EXPECT_NE(lines[2].find("Compress completed : "), std::string::npos);
    EXPECT_NE(lines[3].find("Compress completed : "), std::string::npos);
    EXPECT_EQ(lines[4], "==== Deploy : Success 2, Fail 0 =====\n");
}

TEST_F(DeployRunTest, TwoHundredFiftyScriptsRunThreeCompressors)
{
    LiveReports reports(scratch.Path() + "/runtime");
    ASSERT_TRUE(reports.Started());
    host.reportNumber = reports.Number();
    std::filesystem::copy_file(LUM_MINIFY_PROGRAM, host.installFolder + "/lumminify");
    std::string modules;
    for (int i = 0; i < 250; ++i) {
        const std::string name = "many/m" + std::to_string(i) + ".js";
        scratch.Write("lib/component/" + name, "var  v" + std::to_string(i) + "  =  1 ;\n");
        // The comma goes in front of every name but the first, so the request has no empty module
        // at either end.
        modules += (modules.empty() ? "" : ",") + name;
    }
    CQDGenerateManager manager(host);
    DeployRequest request = Request(DeployKind::Modules, false, true);
    request.modules = modules;
    DeployRun run(host, manager, request);
    reports.deploy = &run;
    run.Run();
    reports.deploy = nullptr;
    EXPECT_TRUE(run.IsFinished());
    EXPECT_TRUE(host.lines.empty()) << host.lines[0].second;
    // A batch holds at most 100 files, so every file compressed means all
    // three processes ran, one after another, each wait ended by its end
    // record (no line of a compressor that ended without it).
    int completed = 0;
    for (const std::string& line : reports.wizardLines)
        if (line.find("Compress completed : ") != std::string::npos)
            ++completed;
    EXPECT_EQ(completed, 250);
    // Each file counts once although it is both copied and compressed; counting both steps would
    // give 500.
    EXPECT_EQ(run.Successes(), 250);
    EXPECT_EQ(run.ResultLines().back(), "==== Deploy : Success 250, Fail 0 =====\n");
    // m249 is the last module of the request, and its source has double blanks that must be gone
    // after compression.
    EXPECT_EQ(ReadFileBytes(Target("component/many/m249.js")).find("  "), std::string::npos);
}

}  // namespace
}  // namespace lumide::build::test
