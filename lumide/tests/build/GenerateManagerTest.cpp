// The generate manager: both command lines as the generator receives them
// (the argument recorder installed as the generator), the save queue
// through the two ports, and the package run's start-file check.
#include "BuildTestHost.h"

#include "lumide/build/core/CQDGenerateManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace lumide::build::test {
namespace {

using Args = std::vector<std::string>;

// The tests start a CQDGenerateManager on the scripted host, with a recorder installed where the
// manager looks for the generator, and compare the arguments that process received with an
// expected list. A started run stays the manager's current one until EndGeneration,
// WaitForGenerator, OnEndRecord or the stop command sets the process id back to -1, so a test
// finishes one run before it looks at the next. The manager reads the host at each run, which lets
// a test change settings or answers after building it.
class GenerateManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The install folder has to be set before Program() is used: the recorder is written to
        // the path built from it, and the manager starts the same path.
        host.installFolder = scratch.Path() + "/install";
        InstallRecorder(Program());
        host.projectFile = "/w/prj/prj.jprj";
        host.projectFolder = "/w/prj/";
        // This is the application behind -A whenever a call names none, as Generate and
        // GenerateApplication do with an empty first argument.
        host.activeApplication = "/w/prj/app.jadl";
        // The value ends in a separator while the expected lists say -O /out, so the runs that use
        // this setting also check that the separator is dropped.
        host.settings["outputpath"] = "/out/";
    }
    std::string Program() const { return host.installFolder + "/lumemit"; }
    // The arguments of the run the manager just started (waited for here).
    Args Recorded(CQDGenerateManager& manager)
    {
        // The id is taken first because EndGeneration resets it to -1. The wait goes to the
        // process directly, so the manager still counts the run as current until it is told
        // otherwise.
        const plat::ProcessId id = manager.GetGeneratorProcessId();
        EXPECT_NE(id, -1);
        int32_t code = 0;
        EXPECT_TRUE(plat::WaitProcess(id, code));
        manager.EndGeneration();
        EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
        Args args = RecordedArguments(Program());
        // Without this removal, a later run that wrote nothing would be answered with the
        // arguments of this one.
        std::filesystem::remove(Program() + ".argv");
        return args;
    }
    // The arguments that open each expected command line. The name prj comes from prj.jprj without
    // its extension, and the folder /w/prj/ is passed on without its last separator.
    Args Head(const std::string& application = "/w/prj/app.jadl")
    {
        return {"-P", "prj", "-R", "/w/prj", "-A", application};
    }
    // Appends to its own copy of the first list, so nested calls put the parts in order from the
    // inside out: head, then selection, then tail, then switches.
    static Args Join(Args a, const Args& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    ScratchFolder scratch;
    ScriptedHost host;
};

// Each row names a call on the manager and the exact argument vector the process must see. The
// last row holds quotes and a blank inside one path, which must still arrive as a single argument
// without added quoting.
TEST_F(GenerateManagerTest, CommandLinesReachTheGeneratorAsTheirVectors)
{
    // What is to be generated (-S, -T, -F) stands before this pair; switches such as -AO, -AT and
    // -B stand after it.
    const Args tail = {"-Q", "4242", "-O", "/out"};
    struct Row {
        const char* name;
        std::function<int(CQDGenerateManager&)> run;
        std::string baseLibrary;
        Args expected;
    };
    // Each field is filled so that one run fixes the position of every extended switch relative to
    // the others.
    GenerateExRequest all;
    all.applications = "a.jadl";
    all.themes = "t1";
    all.files = "b.jfdl,c.jjs";
    all.osList = "Windows,HTML5";
    all.deploy = all.merge = all.uf = all.archive = all.bo = all.bx = all.applicationOnly = all.at = true;
    // The place of -B differs by call: Generate puts it last, after -AO and -AT, while GenerateEx
    // puts it straight after the output folder. Its value keeps a trailing separator (/lib/ stays
    // /lib/), unlike the output folder.
    const Row rows[] = {
        {"service", [](auto& m) { return m.Generate("", "Base", "", ""); }, "",
         Join(Join(Head(), {"-S", "Base"}), tail)},
        {"themes", [](auto& m) { return m.GenerateThemes("t1,t2", ""); }, "",
         Join(Join(Head(), {"-T", "t1,t2"}), tail)},
        {"files", [](auto& m) { return m.GenerateFile("/w/prj/f.jfdl"); }, "",
         Join(Join(Head(), {"-F", "/w/prj/f.jfdl"}), tail)},
        {"explicit application", [](auto& m) { return m.GenerateApplication("/w/prj/x.jadl"); }, "",
         Join(Join(Head("/w/prj/x.jadl"), tail), {"-AO", "-AT"})},
        {"active application", [](auto& m) { return m.GenerateApplication(""); }, "", Join(Head(), tail)},
        {"base library last", [](auto& m) { return m.Generate("/w/prj/x.jadl", "", "", ""); }, "/lib/",
         Join(Join(Head("/w/prj/x.jadl"), tail), {"-AO", "-AT", "-B", "/lib/"})},
        {"extended order", [&all](auto& m) { return m.GenerateEx(all, ""); }, "/lib",
         Join(Join(Head(), tail), {"-B", "/lib", "-DA", "a.jadl", "-DT", "t1", "-DF", "b.jfdl,c.jjs", "-OS",
                                   "Windows,HTML5", "-deploy", "-M", "-UF", "-BO", "-BX", "-archive",
                                   "/w/prj/prj.jprj", "-AO", "-AT"})},
        {"quotes and blanks", [](auto& m) { return m.GenerateFile("/w/a \"b\" c.jfdl"); }, "",
         Join(Join(Head(), {"-F", "/w/a \"b\" c.jfdl"}), tail)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set on each pass, also when empty, so that the library of one row does not carry over
        // into the next. The manager is new for each row too.
        host.options["baselibpath"] = row.baseLibrary;
        CQDGenerateManager manager(host);
        // A failed start has to stop here, since Recorded would then wait on the process id -1.
        ASSERT_EQ(row.run(manager), 1);
        EXPECT_EQ(Recorded(manager), row.expected);
    }
}

// The logged text is for reading: it quotes the program and the values but not the switches. The
// process itself gets the same values unquoted, as the test above shows.
TEST_F(GenerateManagerTest, TheLoggedTextQuotesEveryValue)
{
    CQDGenerateManager manager(host);
    ASSERT_EQ(manager.Generate("", "Base", "", ""), 1);
    // Called to wait for the run and end it; the arguments are not needed. LastCommand still
    // answers afterwards, so the manager keeps it beyond the end of the run.
    Recorded(manager);
    EXPECT_EQ(manager.LastCommand().text,
              "\"" + Program() +
                  "\" -P \"prj\" -R \"/w/prj\" -A \"/w/prj/app.jadl\" -S \"Base\" -Q \"4242\" -O \"/out\"");
    EXPECT_EQ(manager.LastCommand().program, Program());
}

TEST_F(GenerateManagerTest, TheGeneratorRunsHeadlessWhateverBackEndTheIdeRunsOn)
{
    // A generator that writes down the back end its environment names.
    {
        // The inner block closes the stream before the manager starts the script, so its text is
        // complete on disk and the file is no longer open for writing.
        std::ofstream script(Program(), std::ios::trunc);
        // The expansion writes "unset" when the variable is absent, which keeps that case apart
        // from an empty value. printf adds no line end, so the file can be compared byte for byte.
        script << "#!/bin/sh\nprintf '%s' \"${LUM_WINDOW_BACKEND-unset}\" > \"$0.backend\"\n";
    }
    std::filesystem::permissions(Program(), std::filesystem::perms::owner_all);
    const char* before = std::getenv("LUM_WINDOW_BACKEND");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string kept = before != nullptr ? before : "";
    for (const char* ide : {"gtk", "headless"}) {
        SCOPED_TRACE(ide);
        setenv("LUM_WINDOW_BACKEND", ide, 1);
        CQDGenerateManager manager(host);
        ASSERT_EQ(manager.GenerateApplication(""), 1);
        const plat::ProcessId id = manager.GetGeneratorProcessId();
        // Starts at a value other than the expected 0, so the check below passes only if
        // WaitProcess stored the exit code.
        int32_t code = -1;
        ASSERT_TRUE(plat::WaitProcess(id, code));
        manager.EndGeneration();
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadFileBytes(Program() + ".backend"), "headless");
        // The IDE's own environment is left as it was.
        EXPECT_STREQ(std::getenv("LUM_WINDOW_BACKEND"), ide);
    }
    // An absent variable and an empty one are different states, so the variable is removed again
    // if it was not there before.
    if (before != nullptr)
        setenv("LUM_WINDOW_BACKEND", kept.c_str(), 1);
    else
        unsetenv("LUM_WINDOW_BACKEND");
}

TEST_F(GenerateManagerTest, NothingStartsWithoutTheProgramOrAnOutputFolder)
{
    {
        // A copy of the host takes the missing program and its message box, which leaves the
        // fixture's host with no boxes for the counts further down.
        ScriptedHost empty = host;
        empty.installFolder = scratch.Path() + "/nowhere";
        CQDGenerateManager manager(empty);
        EXPECT_EQ(manager.Generate("", "Base", "", ""), 0);
        EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
        // The missing program is said, not left silent.
        ASSERT_EQ(empty.boxes.size(), 1u);
        EXPECT_EQ(empty.boxes[0].title, "Error");
        EXPECT_EQ(empty.boxes[0].text, "Cannot run 'lumemit'");
    }
    // From here on the program exists but no output folder is set, so the manager has to ask for
    // one. A refused question returns 0 and leaves one box recorded.
    host.settings["outputpath"] = "";
    CQDGenerateManager manager(host);
    EXPECT_EQ(manager.GenerateApplication("/w/prj/x.jadl"), 0);  // the question cancelled
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    ASSERT_EQ(host.boxes.size(), 1u);
    // Asked again on every run until a folder is chosen; the chosen one
    // loses its trailing separator.
    host.chooseOk = true;
    host.chosenFolder = "/picked/";
    ASSERT_EQ(manager.GenerateFile("/w/prj/f.jfdl"), 1);
    // The second question adds a second box: a cancelled answer is not remembered as a decision.
    EXPECT_EQ(host.boxes.size(), 2u);
    const Args args = Recorded(manager);
    ASSERT_GE(args.size(), 2u);
    // The last argument is the value of -O here, because a single-file run without a base library
    // has no switches after the output folder.
    EXPECT_EQ(args[args.size() - 1], "/picked");
}

TEST_F(GenerateManagerTest, ACancelledSaveStartsNothing)
{
    host.saveModifiedAnswer = 2;
    CQDGenerateManager manager(host);
    // The command counts as handled even though the answer 2 cancelled it, hence true with no
    // process started. The running mark must be cleared on this way out as well.
    EXPECT_EQ(manager.OnCommand(kCmdGenerateApplication), true);
    EXPECT_EQ(host.saveModifiedCalls, 1);
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    EXPECT_FALSE(manager.IsCommandRunning());
}

TEST_F(GenerateManagerTest, SavesDuringAGenerateCommandQueueNothing)
{
    CQDGenerateManager manager(host);
    // The hook runs inside OnCommand, at the moment the host is asked to save. Files saved there
    // belong to the command already under way, so generation on save reads as off and the added
    // target is dropped.
    host.onSaveModified = [&manager] {
        EXPECT_TRUE(manager.IsCommandRunning());
        EXPECT_FALSE(manager.IsGenerateOnSave());
        manager.AddPendingTarget("/w/prj/saved.jfdl", 0, 0);
    };
    EXPECT_TRUE(manager.OnCommand(kCmdGenerateApplication));
    EXPECT_FALSE(manager.IsCommandRunning());
    EXPECT_EQ(Recorded(manager), Join(Head(), {"-Q", "4242", "-O", "/out"}));
    // The hook's expectations hold only during a generate command, so it is taken out before the
    // calls below.
    host.onSaveModified = nullptr;
    manager.GeneratePendingTargets();
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    // While one runs, the generate commands wait and the stop command ends it.
    ASSERT_EQ(manager.GenerateFile("/w/prj/f.jfdl"), 1);
    EXPECT_FALSE(manager.IsCommandEnabled(kCmdGenerateApplication));
    // Stopping clears the process id within the command itself; no separate EndGeneration is
    // needed.
    EXPECT_TRUE(manager.OnCommand(kCmdStopGenerate));
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
}

TEST_F(GenerateManagerTest, TheSaveQueueRunsOnceOnEverythingQueued)
{
    // The theme's name and its file name differ on purpose of the check: the target t.jtheme must
    // come out as t1, the name of the child with that path.
    host.themeChildren = {{"t0", "/w/prj/theme/t0.jtheme"}, {"t1", "/w/prj/theme/t.jtheme"}};
    CQDGenerateManager manager(host);
    // Both references are views of the same manager, so targets added through either port land in
    // one queue.
    project::GenerateQueue& queue = manager;
    ShellGeneratePort& frame = manager;
    ASSERT_TRUE(queue.IsGenerateOnSave());
    queue.AddPendingTarget("/w/prj/a.jadl", 0, 0);
    frame.AddPendingTarget(CString("/w/prj/b.jfdl"), 0, 0);
    queue.AddPendingTarget("/w/prj/b.jfdl", 0, 0);
    queue.AddPendingTarget("/w/prj/B.jfdl", 0, 0);  // other case: its own entry
    queue.AddPendingTarget("/w/prj/theme/t.jtheme", 0, 0);
    queue.AddPendingTarget("/elsewhere/u.jtheme", 0, 0);  // not under the theme folder: dropped
    frame.AddPendingTarget(CString("/w/prj/c.jjs"), 0, 0);
    queue.GeneratePendingTargets();
    // Seven additions give five targets: a.jadl goes to -DA, the theme t1 to -DT, and b, B and c
    // to -DF in the order they were queued. The second b.jfdl is a duplicate and the outside theme
    // is dropped. With all flags 0, neither -AO nor -AT appears.
    EXPECT_EQ(Recorded(manager), Join(Join(Head(), {"-Q", "4242", "-O", "/out"}),
                                      {"-DA", "/w/prj/a.jadl", "-DT", "t1", "-DF",
                                       "/w/prj/b.jfdl,/w/prj/B.jfdl,/w/prj/c.jjs"}));

    // The queue is empty again: nothing runs.
    queue.GeneratePendingTargets();
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);

    // Flags: application-only ANDed from 1, -AT ORed from 0, reset after a run.
    queue.AddPendingTarget("/w/prj/a.jadl", 1, 0);
    // The first flag gives 1 AND 1 AND 1 = 1, hence -AO; the second gives 0 OR 0 OR 1 = 1, hence
    // -AT.
    queue.AddPendingTarget("/w/prj/b.jfdl", 1, 1);
    queue.GeneratePendingTargets();
    Args args = Recorded(manager);
    EXPECT_EQ(Args(args.end() - 2, args.end()), (Args{"-AO", "-AT"}));
    queue.AddPendingTarget("/w/prj/a.jadl", 0, 0);
    queue.GeneratePendingTargets();
    args = Recorded(manager);
    // Had the ORed flag survived the previous run, -AT would be the last argument here instead of
    // the path.
    EXPECT_EQ(args.back(), "/w/prj/a.jadl");
}

TEST_F(GenerateManagerTest, NothingIsQueuedWhileGenerationOnSaveIsOff)
{
    host.generateOnSave = false;
    CQDGenerateManager manager(host);
    EXPECT_FALSE(manager.IsGenerateOnSave());
    manager.AddPendingTarget("/w/prj/a.jadl", 0, 0);
    // The setting counts when a target is added, not when the queue runs: turning it on afterwards
    // does not bring the earlier target back.
    host.generateOnSave = true;
    manager.GeneratePendingTargets();
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
}

TEST_F(GenerateManagerTest, AGeneratorEndingWithoutItsRecordEndsTheWaitWithOneLine)
{
    CQDGenerateManager manager(host);
    ASSERT_EQ(manager.GenerateFile("/w/prj/f.jfdl"), 1);
    EXPECT_TRUE(manager.IsCommandEnabled(kCmdStopGenerate));
    EXPECT_FALSE(manager.IsCommandEnabled(kCmdGenerateFile));
    // The recorder exits without sending an end record, so the wait has to finish on the end of
    // the process and leave one error line in the host.
    manager.WaitForGenerator();
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0].first, kLineError);
    EXPECT_NE(host.lines[0].second.find("ended without its report"), std::string::npos);
    EXPECT_FALSE(manager.IsCommandEnabled(kCmdStopGenerate));
}

TEST_F(GenerateManagerTest, TheEndRecordOfTheRunningGeneratorEndsIt)
{
    CQDGenerateManager manager(host);
    ASSERT_EQ(manager.GenerateFile("/w/prj/f.jfdl"), 1);
    const plat::ProcessId id = manager.GetGeneratorProcessId();
    // An end record counts only if its process id matches the current run; the neighbouring id
    // must leave the run untouched.
    manager.OnEndRecord(id + 1);  // another process's record
    EXPECT_EQ(manager.GetGeneratorProcessId(), id);
    manager.OnEndRecord(id);
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
}

TEST_F(GenerateManagerTest, APackageRunChecksAndMarksItsStartFiles)
{
    const std::string out = scratch.Path() + "/out";
    struct Row {
        const char* os;
        bool archive;
        Args files;  // relative to the output folder
    };
    // The expected files depend on the kind of run. A plain run looks below the project's folder,
    // and an empty system list behaves like the first row; the archive run looks for one start
    // file per system directly in the output folder.
    const Row rows[] = {
        {"Windows,HTML5", false, {"prj/start.json", "prj/index.html", "prj/QuickView.html"}},
        {"Android,iOS", true, {"start_android.json", "start_ios.json"}},
        {"", false, {"prj/start.json", "prj/index.html", "prj/QuickView.html"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.os);
        // Removes the files of the previous row, which could otherwise satisfy this row's check.
        std::filesystem::remove_all(out);
        for (const std::string& file : row.files)
            scratch.Write("out/" + file, file == "prj/index.html" ? "\xEF\xBB\xBF<html/>" : "{}");
        host.boxes.clear();
        CQDGenerateManager manager(host);
        EXPECT_EQ(manager.GeneratePackageAndWait("app.jadl", out, row.os, false, false, row.archive), 1);
        EXPECT_TRUE(host.boxes.empty());
        // Each file must end up with exactly one byte order mark. index.html already starts with
        // one and must not get a second; the others start without it and must gain it.
        for (const std::string& file : row.files) {
            const std::string bytes = ReadFileBytes(out + "/" + file);
            EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << file;
            EXPECT_EQ(bytes.substr(3), file == "prj/index.html" ? "<html/>" : "{}") << file;
        }
        const Args args = RecordedArguments(Program());
        // Index 9 follows from the fixed order: -P, -R, -A, -Q and -O each take two places, so the
        // value of -O is the tenth argument.
        EXPECT_EQ(args[9], out);  // -O without the separator the run added
    }

    // The last row left the three files of a plain run in place, so this removes one of them and
    // the message must name exactly that path.
    std::filesystem::remove(out + "/prj/QuickView.html");
    host.boxes.clear();
    CQDGenerateManager manager(host);
    EXPECT_EQ(manager.GeneratePackageAndWait("app.jadl", out, "HTML5", false, false, false), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error");
    EXPECT_EQ(host.boxes[0].text, "File is not exist.\n\"" + out + "/prj/QuickView.html\"");
    // Deploy and archive runs need a folder of their own.
    EXPECT_EQ(manager.GeneratePackageAndWait("app.jadl", "", "", true, false, false), 0);
}

}  // namespace
}  // namespace lumide::build::test
