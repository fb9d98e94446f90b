// The adaptor object over real repositories: options, enabling, statuses
// from cvs's own output, the bulk index, revert, diff, rename, closing
// and the conflict flag, and the status icons' pixels.
#include "CvsScratch.h"
#include "CvsTestSupport.h"
#include "ScriptedPrompter.h"

#include "core/CCvsProc.h"
#include "execute/CDlgExecute.h"
#include "resources/CvsResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>

using namespace lumcvs;
namespace headless = plat::headless;

namespace {

// A command item without a menu or a button behind it. Enable just records the answer, and the
// start value -1 lets a test tell a command that was left undecided from one that was disabled.
class RecordingCmdUI : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    int enabled = -1;  // untouched
};

TEST(CvsStatusLines, Classification)
{
    struct Row {
        const char16_t* line;
        const char16_t* name;
        int number;
    } rows[] = {
        {u"a.js             \tStatus: Up-to-date", u"a.js", 1},
        {u"a.js             \tStatus: Locally Modified", u"a.js", 2},
        {u"a.js \tStatus: Locally Added", u"a.js", 3},
        {u"a.js \tStatus: Locally Removed", u"a.js", 4},
        {u"a.js \tStatus: Needs Checkout", u"a.js", 5},
        {u"a.js \tStatus: Needs Patch", u"a.js", 6},
        {u"a.js \tStatus: Needs Merge", u"a.js", 7},
        {u"a.js \tStatus: File had conflicts on merge", u"a.js", 8},
        {u"a.js \tStatus: Unresolved Conflict", u"a.js", 8},
        {u"a.js \tStatus: Unknown", u"a.js", 9},
        {u"a.js", u"a.js", 9},
        // A keyword at the line's start does not count.
        {u"Unknown a.js", u"a.js", 0},
        {u"Up-to-date", u"a.js", 0},
        {u"", u"a.js", 0},
    };
    // The number comes from the wording after the file's name: "Needs Patch" gives 6, and both
    // conflict wordings give 8. A line with the name and no known wording counts as 9, while an
    // empty line, or one that begins with the wording, gives 0.
    for (const Row& row : rows)
        EXPECT_EQ(ClassifyStatusLine(row.line, row.name), row.number) << CString(row.line).ToUtf8();
    // A status word holds the status number in its upper 16 bits and the read-only flag in bit 0.
    // So (1 << 16) | 1 is an up-to-date file that is read-only, with icon 5 instead of 4. Numbers
    // 0 and 10 have no icon and give -1.
    EXPECT_EQ(StatusIconIndex(0), -1);
    EXPECT_EQ(StatusIconIndex(1 << 16), 4);
    EXPECT_EQ(StatusIconIndex((1 << 16) | 1), 5);
    EXPECT_EQ(StatusIconIndex(9 << 16), 6);
    EXPECT_EQ(StatusIconIndex(10 << 16), -1);
}

class CvsCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
        // The adaptor's temporary files go below this folder, so the tests can check that none are
        // left behind.
        setenv("XDG_CACHE_HOME", scratch.Path("cache").c_str(), 1);
        ASSERT_TRUE(scratch.Init());
        // The files are named after the state MakeEveryStatus later gives them. There are two
        // called a.js, one at the top and one in sub, to show whether statuses are told apart by
        // path or by name alone.
        ASSERT_TRUE(scratch.Import("mod", {{"up.js", "u\n"},
                                           {"mod.js", "m\n"},
                                           {"rem.js", "r\n"},
                                           {"patch.js", "p\n"},
                                           {"conf.js", "c\n"},
                                           {"a.js", "top\n"},
                                           {"sub/a.js", "below\n"},
                                           {"Makefile", "all:\n"}}));
        // The adaptor is created here and not with the fixture, so that the cache folder is set
        // and the repository exists before its constructor runs.
        proc.emplace();
        proc->SetProjectInfo(scratch.Wide("install"), u"orders", scratch.Wide("work"));
        ASSERT_EQ(proc->ProjectOpen(), 1);
    }
    void TearDown() override
    {
        // The adaptor is destroyed while XDG_CACHE_HOME still points at the scratch folder, so
        // whatever it does on its way out stays there.
        proc.reset();
        unsetenv("XDG_CACHE_HOME");
    }
    // Runs a command that has to succeed. A failed ASSERT leaves this helper and not its caller,
    // so the test goes on, with the failure recorded.
    void Shell(const std::string& line, const std::string& in)
    {
        const std::string out = scratch.Shell(line, in);
        ASSERT_TRUE(scratch.LastSucceeded()) << line << ": " << out;
    }
    // Every case of the status table, made with cvs itself.
    void MakeEveryStatus()
    {
        // The second working folder commits newer revisions of two files. patch.js is untouched in
        // work and so needs a patch, while conf.js is then edited in work as well and conflicts.
        // The commit has to come before the update of conf.js below.
        ASSERT_TRUE(scratch.Checkout("mod", "second"));
        scratch.Write("second/patch.js", "p\nnewer\n");
        scratch.Write("second/conf.js", "c\nfrom second\n");
        Shell("cvs -Q commit -m newer patch.js conf.js", "second");
        scratch.Write("work/mod.js", "m\nchanged\n");
        scratch.Write("work/add.js", "new\n");
        Shell("cvs -Q add add.js", "work");
        // The file is deleted first, because cvs remove refuses a file that is still in the
        // working folder.
        std::filesystem::remove(scratch.Path("work/rem.js"));
        Shell("cvs -Q remove rem.js", "work");
        scratch.Write("work/conf.js", "c\nfrom work\n");
        // Called on scratch directly, so the exit status is not checked: the conflict is the
        // result wanted here.
        scratch.Shell("cvs -Q update conf.js", "work");  // conflicts
        scratch.Write("work/stray.js", "?\n");
        scratch.Write("work/sub/a.js", "below\nchanged\n");
    }
    // Gives the whole status word, not just the number. With bulk set the answer comes from what
    // RefreshStatusAll last collected, so that has to run first; without it the file is asked
    // about by itself. A result of -1 means that RefreshStatus wrote nothing.
    int Status(const std::string& file, bool bulk)
    {
        int word = -1;
        proc->RefreshStatus(scratch.Wide(file), &word, bulk ? TRUE : FALSE);
        return word;
    }

    CvsScratch scratch;
    // Members are destroyed in reverse order, so the runtime, which is built on the scratch
    // folder, goes before it.
    ScratchRuntime runtime{scratch};
    std::optional<CCvsProc> proc;
};

TEST_F(CvsCore, OptionsAndProjectInfo)
{
    // SetUp passes two folders and a project name, no root and no module, so the adaptor has
    // worked these out from the working folder.
    EXPECT_EQ(proc->m_strCvsRoot.ToUtf8(), scratch.Root());
    EXPECT_EQ(proc->m_strModule, CString(u"mod"));
    EXPECT_EQ(proc->m_strWorkFolder, scratch.Wide("work"));
    EXPECT_FALSE(proc->m_strCvsPath.IsEmpty());
    CStringArray names;
    CStringArray types;
    ASSERT_EQ(proc->GetOptions(&names, &types), 1);
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[2], CString(u"Prompt to add file when inserted"));
    EXPECT_EQ(types[3], CString(u"FILENAME"));
    // Option names are matched without regard to case. For a yes-or-no option, "TRUE" switches it
    // on and a text such as "yes" switches it off; it is not refused, and the call still gives 1.
    EXPECT_EQ(proc->SetOption(u"prompt to add file when inserted", u"TRUE"), 1);
    EXPECT_TRUE(proc->m_bPromptAddOnNew);
    EXPECT_EQ(proc->SetOption(u"Prompt to add file when inserted", u"yes"), 1);
    EXPECT_FALSE(proc->m_bPromptAddOnNew);
    EXPECT_EQ(proc->SetOption(u"Program used for diff", u"meld %s %s"), 1);
    EXPECT_EQ(proc->m_strDiffProgram, CString(u"meld %s %s"));
    // An option name the adaptor does not know gives 0.
    EXPECT_EQ(proc->SetOption(u"Edit", u"TRUE"), 0);
}

TEST_F(CvsCore, EnablingOverEveryCommand)
{
    // A folder that cvs knows nothing about, for the rows that are not under cvs.
    scratch.Write("plain/x.js", "x");
    // UpdateCommandUI takes whole status words, so the numbers are shifted into the upper half as
    // RefreshStatus returns them.
    const int modified = kStatusModified << 16;
    const int unknown = kStatusUnknown << 16;
    const int merge = kStatusNeedsMerge << 16;
    struct Row {
        UINT id;
        bool underCvs;
        int status;
        int removable;
        int renamable;
        int expected;
    } rows[] = {
        {39001, true, 0, 0, 0, 1},         {39001, false, 0, 0, 0, 0},       {39002, true, 0, 0, 0, 1},
        {39003, true, 0, 0, 0, 1},         {39005, true, 0, 0, 0, 1},        {39009, true, 0, 0, 0, 1},
        {39014, true, 0, 0, 0, 1},         {39015, false, 0, 0, 0, 0},       {39004, true, modified, 0, 0, 1},
        {39004, true, unknown, 0, 0, 0},   {39006, true, 0, 0, 0, 0},        {39007, true, modified, 0, 0, 1},
        {39010, true, modified, 0, 1, 1},  {39010, true, modified, 1, 0, 0}, {39011, true, modified, 1, 0, 1},
        {39011, true, unknown, 1, 0, 0},   {39013, true, 0, 0, 0, 0},        {39013, false, 0, 0, 0, 1},
        {39016, true, modified, 1, 0, 1},  {39016, true, merge, 1, 0, 1},    {39016, true, modified, 0, 0, 0},
        {39016, true, 1 << 16, 1, 0, 0},   {39017, true, 0, 0, 0, 1},        {39008, true, modified, 1, 1, 0},
        {39012, true, modified, 1, 1, 0},  {39020, true, modified, 1, 1, 0},
    };
    // Each row changes the project folder on the same adaptor, so the answer must follow the
    // folder at the time of the call. Command 39013, for example, is enabled in plain and disabled
    // in work, while 39016 needs a removable item whose status is modified or needs a merge.
    for (const Row& row : rows) {
        proc->m_strProjectFolder = scratch.Wide(row.underCvs ? "work" : "plain");
        RecordingCmdUI ui(row.id);
        // The return value 1 means that the command was decided, whichever way. Whether it is
        // enabled is read from the recorder.
        EXPECT_EQ(proc->UpdateCommandUI(&ui, row.status, row.removable, row.renamable), 1) << row.id;
        EXPECT_EQ(ui.enabled, row.expected) << row.id << " under cvs " << row.underCvs;
    }
    // With no project name only Checkout is decided.
    proc->m_strProjectName.Empty();
    RecordingCmdUI update(39001);
    // Here the return value is 0 and Enable was not called, so the recorder still holds -1.
    EXPECT_EQ(proc->UpdateCommandUI(&update, 0, 1, 1), 0);
    EXPECT_EQ(update.enabled, -1);
    RecordingCmdUI checkout(39017);
    EXPECT_EQ(proc->UpdateCommandUI(&checkout, 0, 0, 0), 1);
    EXPECT_EQ(checkout.enabled, 1);
}

TEST_F(CvsCore, StatusesFromCvsOutput)
{
    MakeEveryStatus();
    // The bulk answers come from this one run over the tree, so it has to follow the changes. A
    // file altered afterwards would still show its old status in bulk.
    ASSERT_EQ(proc->RefreshStatusAll(), 1);
    struct Row {
        const char* file;
        int single;
        int bulk;
    } rows[] = {
        {"work/up.js", 1, 1},      {"work/mod.js", 2, 2},    {"work/add.js", 3, 3},   {"work/rem.js", 4, 4},
        {"work/patch.js", 6, 6},   {"work/conf.js", 8, 8},   {"work/stray.js", 9, 0}, {"work/sub/a.js", 2, 2},
        {"work/a.js", 1, 1},       {"work/Makefile", 1, 1},
    };
    // Both ways must agree except for stray.js. Asked about by itself, cvs calls it unknown, which
    // is 9, but a run over the whole tree does not list it, so the bulk answer is 0. The two a.js
    // files differ, 1 at the top and 2 in sub.
    for (const Row& row : rows) {
        EXPECT_EQ(Status(row.file, false), row.single << 16) << row.file;
        EXPECT_EQ(Status(row.file, true), row.bulk << 16) << row.file;
    }
    // A folder asked alone has no status.
    EXPECT_EQ(Status("work/sub", false), 0);
}

TEST_F(CvsCore, TheIndexAgreesWithTheScanAndTellsSameNamesApart)
{
    MakeEveryStatus();
    ASSERT_EQ(proc->RefreshStatusAll(), 1);
    CvsStatusIndex index;
    // Find is given the same text that filled the index. After another RefreshStatusAll the index
    // would have to be filled again.
    index.Fill(proc->m_strStatusCache);
    // a.js is left out because two files bear that name, and there the scan and the index are
    // meant to differ.
    for (const char16_t* name : {u"up.js", u"mod.js", u"add.js", u"rem.js", u"patch.js", u"conf.js", u"Makefile"}) {
        CString scanned;
        CString indexed;
        ASSERT_TRUE(ScanStatusLine(proc->m_strStatusCache, name, scanned));
        ASSERT_TRUE(index.Find(proc->m_strStatusCache, name, name, indexed));
        EXPECT_EQ(indexed, scanned) << CString(name).ToUtf8();
    }
    // Two "a.js": the scan gives both the first one's line.
    CString top;
    CString below;
    ASSERT_TRUE(index.Find(proc->m_strStatusCache, u"a.js", u"a.js", top));
    ASSERT_TRUE(index.Find(proc->m_strStatusCache, u"a.js", u"sub/a.js", below));
    EXPECT_EQ(ClassifyStatusLine(top, u"a.js"), kStatusUpToDate);
    EXPECT_EQ(ClassifyStatusLine(below, u"a.js"), kStatusModified);
}

TEST_F(CvsCore, AReadOnlyUpToDateFileGetsThePadlock)
{
    // Mode 0444 does not stop root from writing, so the read-only bit would not be set and the
    // checks below would fail.
    if (::getuid() == 0)
        GTEST_SKIP() << "root may write every file: no file is read-only for this user";
    ::chmod(scratch.Path("work/up.js").c_str(), 0444);
    ASSERT_EQ(proc->RefreshStatusAll(), 1);
    // The flag sits beside the status and does not replace it: the number is still 1, with bit 0
    // set. The single refresh below leads to the padlock as well.
    EXPECT_EQ(Status("work/up.js", true), (1 << 16) | 1);
    EXPECT_EQ(StatusIconIndex(Status("work/up.js", false)), 5);
}

TEST_F(CvsCore, RevertTakesTheFirstFileAndKeepsEditsWhenTheUpdateFails)
{
    scratch.Write("work/mod.js", "m\nlocal\n");
    scratch.Write("work/up.js", "u\nlocal\n");
    CStringArray both;
    both.Add(scratch.Wide("work/mod.js"));
    both.Add(scratch.Wide("work/up.js"));
    // Both files are edited and both are passed, but the first one alone is reverted; up.js keeps
    // its local line.
    EXPECT_EQ(proc->Execute(ID_CVS_REVERT, both), 1);
    EXPECT_EQ(scratch.Read("work/mod.js"), "m\n");
    EXPECT_EQ(scratch.Read("work/up.js"), "u\nlocal\n");

    // An update that fails leaves the edits where they were.
    scratch.Write("refusing", "#!/bin/sh\necho 'cvs [update aborted]: no route'\n");
    ::chmod(scratch.Path("refusing").c_str(), 0755);
    proc->m_strCvsPath = scratch.Wide("refusing");
    ScriptedPrompter prompter;
    CStringArray one;
    one.Add(scratch.Wide("work/up.js"));
    EXPECT_EQ(proc->Execute(ID_CVS_REVERT, one), 0);
    EXPECT_EQ(scratch.Read("work/up.js"), "u\nlocal\n");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "cvs [update aborted]: no route\n");
    EXPECT_EQ(prompter.shown[0].caption, "CVS - lumetra studio");
    EXPECT_EQ(prompter.shown[0].style, 16u);
    // The failed revert leaves no temporary file behind either.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path("cache/lumetra/CVSTempFiles")));
}

#ifdef LUM_ARGV_RECORDER
TEST_F(CvsCore, DiffOfAnUnchangedFileLeavesNoCopy)
{
    // The recorder is copied into the scratch folder because it writes the arguments it is started
    // with to a file beside itself, here differ.argv.
    const std::string recorder = scratch.Path("differ");
    std::filesystem::copy_file(LUM_ARGV_RECORDER, recorder);
    ScriptedPrompter prompter;
    CStringArray files;
    files.Add(scratch.Wide("work/up.js"));
    // No diff program is set yet, so the command stops with a message and gives 0.
    EXPECT_EQ(proc->Execute(ID_CVS_DIFF, files), 0);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "You have to select the program for diff!");

    // The first %s takes the working file and the second the repository's copy. The first one is
    // quoted here, to show that the quotes group an argument and do not reach the program.
    proc->SetOption(u"Program used for diff", CString::FromUtf8(recorder) + u" --left \"%s\" %s");
    // Identical files count as success, 1, although the program is not started; the missing
    // differ.argv below shows that.
    EXPECT_EQ(proc->Execute(ID_CVS_DIFF, files), 1);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[1].text, "The files are identical!");
    EXPECT_EQ(prompter.shown[1].style, 64u);
    EXPECT_FALSE(scratch.Exists("differ.argv"));
    EXPECT_TRUE(std::filesystem::is_empty(scratch.Path("cache/lumetra/CVSTempFiles")));

    // A changed file goes to the program beside the repository's copy.
    scratch.Write("work/up.js", "u\nchanged\n");
    EXPECT_EQ(proc->Execute(ID_CVS_DIFF, files), 1);
    const std::string argv = scratch.Read("differ.argv");
    const std::string copy = scratch.Path("cache/lumetra/CVSTempFiles/Diff_1.1.1.1_up.js");
    // Each recorded argument ends with a null character. The explicit length 7 keeps the one after
    // "--left", where a plain literal would end before it.
    EXPECT_EQ(argv, std::string("--left\0", 7) + scratch.Path("work/up.js") + '\0' + copy + '\0');
    // The copy is gone again by the time Execute returns, though its path was passed to the
    // program.
    EXPECT_FALSE(std::filesystem::exists(copy));
}
#endif

TEST_F(CvsCore, RenameIntoAnotherFolderRunsNothing)
{
    ScriptedPrompter prompter;
    // This path names no program, so a command started by mistake could not succeed quietly.
    proc->m_strCvsPath = scratch.Wide("no such cvs");
    EXPECT_EQ(proc->FileRename(scratch.Wide("work/a.js"), scratch.Wide("work/sub/z.js")), 0);
    EXPECT_TRUE(prompter.shown.empty());
    // An empty old name is refused as well, even though the new name is usable.
    EXPECT_EQ(proc->FileRename(u"", scratch.Wide("work/z.js")), 0);
    // In one folder it asks first; Cancel runs nothing.
    prompter.answers = {IDCANCEL};
    EXPECT_EQ(proc->FileRename(scratch.Wide("work/a.js"), scratch.Wide("work/z.js")), 0);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Are you sure you want to CVS Rename 'a.js' to 'z.js'?");
    EXPECT_EQ(prompter.shown[0].style, 33u);
}

TEST_F(CvsCore, ClosingWithoutCommitEmptiesTheProject)
{
    // The option to commit on closing is off by default, so no dialog appears and none is
    // scripted.
    EXPECT_EQ(proc->ProjectClose(), 1);
    EXPECT_TRUE(proc->m_strCvsRoot.IsEmpty());
    EXPECT_TRUE(proc->m_strWorkFolder.IsEmpty());
    EXPECT_TRUE(proc->m_strProjectName.IsEmpty());
    CStringArray files;
    files.Add(scratch.Wide("work/a.js"));
    // With the project emptied there is nothing to run the command on, and Execute gives 0.
    EXPECT_EQ(proc->Execute(ID_CVS_UPDATE, files), 0);
}

TEST_F(CvsCore, AConflictingUpdateHoldsReloadsUntilTheNextCommand)
{
    ASSERT_TRUE(scratch.Checkout("mod", "second"));
    scratch.Write("second/conf.js", "c\nfrom second\n");
    Shell("cvs -Q commit -m newer conf.js", "second");
    scratch.Write("work/conf.js", "c\nfrom work\n");
    // Closes the execution dialog once its OK is enabled, which is when the job is done. Until
    // then it waits 5 ms and queues itself again. It is a named function held by reference for
    // that reason, and it has to outlive the Execute call below.
    std::function<void()> closeWhenDone = [&] {
        HWND active = ::GetActiveWindow();
        const HWND ok = active ? ::GetDlgItem(active, IDOK) : nullptr;
        if (!ok || !::IsWindowEnabled(ok)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            headless::ScriptWhenBlocked(closeWhenDone);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::SendDlgItemMessageW(active, IDOK, BM_CLICK, 0, 0);
    };
    headless::ScriptWhenBlocked(closeWhenDone);
    CStringArray files;
    files.Add(scratch.Wide("work/conf.js"));
    proc->Execute(ID_CVS_UPDATE, files);
    EXPECT_TRUE(proc->m_bConflicts);
    // Created after the update has finished, so the two messages counted below come from the
    // IsNeedReloadCommand calls alone.
    ScriptedPrompter prompter;
    // While the conflict flag is set, each call shows the message and answers 0, so two calls give
    // two messages.
    EXPECT_EQ(proc->IsNeedReloadCommand(ID_CVS_UPDATE), 0);
    EXPECT_EQ(proc->IsNeedReloadCommand(ID_CVS_EDIT), 0);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text, "File had conflicts. You have to resolve it manually.");
    EXPECT_EQ(prompter.shown[0].style, 16u);
    // The next command clears the flag. An update then asks for a reload again, and a diff does
    // not, since it changes no file.
    EXPECT_EQ(proc->Execute(ID_CVS_STATUS, files), 1);
    EXPECT_EQ(proc->IsNeedReloadCommand(ID_CVS_UPDATE), 1);
    EXPECT_EQ(proc->IsNeedReloadCommand(ID_CVS_DIFF), 0);
}

// Answers the modal dialogs as they come: each step waits until the
// active window has its caption and its OK is enabled (an execution
// dialog's job is done), does its part and presses OK.
void AnswerDialogs(std::vector<std::pair<CString, std::function<void(HWND)>>> steps)
{
    if (steps.empty())
        return;
    // The steps are captured by value because the script runs after this call has returned, and
    // the lambda is mutable so that it can pass them on. Call this before whatever opens the
    // dialogs.
    headless::ScriptWhenBlocked([steps]() mutable {
        HWND active = ::GetActiveWindow();
        CString caption;
        if (active)
            CWnd::FromHandle(active)->GetWindowText(caption);
        const HWND ok = active ? ::GetDlgItem(active, IDOK) : nullptr;
        // A window that is not the expected one, or is not ready, leaves the list as it is and
        // tries again. There is no limit to this, so a caption that does not match its dialog
        // exactly would keep the test waiting.
        if (caption != steps.front().first || !ok || !::IsWindowEnabled(ok)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            AnswerDialogs(std::move(steps));
            return;
        }
        if (steps.front().second)
            steps.front().second(active);
        ::SendDlgItemMessageW(active, IDOK, BM_CLICK, 0, 0);
        // The finished step is dropped after its dialog was answered, and the rest are queued for
        // the next one. An empty list ends the chain.
        steps.erase(steps.begin());
        AnswerDialogs(std::move(steps));
    });
}

TEST_F(CvsCore, ANewFileIsAddedWhenTheOptionAsks)
{
    scratch.Write("work/new.js", "n\n");
    EXPECT_EQ(proc->FileNew(scratch.Wide("work/new.js")), 1);  // option off: nothing asked
    proc->SetOption(kOptionPromptAdd, u"True");
    // Two dialogs come in turn: the question about adding and then the execution dialog. A step
    // without a function just presses OK.
    AnswerDialogs({{u"CVS - Add", nullptr}, {u"CVS ADD - lumetra studio", nullptr}});
    EXPECT_EQ(proc->FileNew(scratch.Wide("work/new.js")), 1);
    // Asks cvs itself and not the adaptor, so the check does not depend on the code under test.
    EXPECT_NE(scratch.Shell("cvs -Q status new.js", "work").find("Status: Locally Added"), std::string::npos);
}

TEST_F(CvsCore, ClosingWithCommitCommitsTheProject)
{
    scratch.Write("work/sub/a.js", "below\nchanged\n");
    proc->SetOption(kOptionCommitOnClose, u"TRUE");
    // The comment contains quotation marks to show that they survive the trip through the command
    // line. The log read below must hold them unchanged.
    AnswerDialogs({{u"CVS - Commit",
                    [](HWND dialog) { ::SetDlgItemTextW(dialog, IDC_CVS_COMMENT, u"closing \"time\""); }},
                   {u"CVS COMMIT - lumetra studio", nullptr}});
    EXPECT_EQ(proc->ProjectClose(), 1);
    EXPECT_TRUE(proc->m_strCvsRoot.IsEmpty());
    // The project is closed and its fields are empty by now, but the working folder is still there
    // for cvs to read the log from.
    const std::string log = scratch.Shell("cvs -Q log sub/a.js", "work");
    EXPECT_NE(log.find("closing \"time\""), std::string::npos) << log;
}

TEST_F(CvsCore, StatusIconCells)
{
    // The strip's pixels, read before drawing (a bitmap sits in one DC at a time).
    std::vector<COLORREF> strip(72 * 8);
    {
        CDC reader;
        ASSERT_TRUE(reader.CreateCompatibleDC(nullptr));
        CBitmap* previous = reader.SelectObject(&proc->m_bmpStatusIcons);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 72; ++x)
                strip[size_t(y * 72 + x)] = reader.GetPixel(x, y);
        // Releases the strip, so that DrawStatusIcon can select it into a DC of its own.
        reader.SelectObject(previous);
    }
    // The green must not occur in any icon, since a pixel is counted as drawn when it differs from
    // this colour.
    const COLORREF background = RGB(0, 200, 0);
    // The range goes one past the known statuses at either end: 0 and 10 have no icon and must
    // leave the canvas untouched.
    for (int number = 0; number <= 10; ++number) {
        for (int readOnly = 0; readOnly <= 1; ++readOnly) {
            const int word = (number << 16) | readOnly;
            CDC dc;
            ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
            CBitmap canvas;
            ASSERT_TRUE(canvas.CreateCompatibleBitmap(&dc, 12, 20));
            CBitmap* old = dc.SelectObject(&canvas);
            dc.FillSolidRect(0, 0, 12, 20, background);
            proc->DrawStatusIcon(word, &dc, 2, 1);
            const int index = StatusIconIndex(word);
            int drawn = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 12; ++x) {
                    // The icon is asked for at (2, 1) but is drawn 8 pixels lower, so its cell
                    // covers x from 2 to 9 and y from 9 to 16.
                    const bool inCell = x >= 2 && x < 10 && y >= 9 && y < 17;
                    COLORREF expected = background;
                    if (inCell && index >= 0) {
                        // Finds the matching pixel of the strip. For index 5, the cell's top left
                        // corner at x = 2, y = 9 is strip[40]: row 0, column 8 * 5.
                        const COLORREF source = strip[size_t((y - 9) * 72 + 8 * index + x - 2)];
                        // White is the transparent colour of the strip; the background shows
                        // through there.
                        if (source != RGB(255, 255, 255))
                            expected = source;
                    }
                    drawn += dc.GetPixel(x, y) != background;
                    ASSERT_EQ(dc.GetPixel(x, y), expected) << number << "/" << readOnly << " at " << x << "," << y;
                }
            // Also catches an icon that is entirely white, which would pass the pixel comparison
            // without showing anything.
            EXPECT_EQ(drawn > 0, index >= 0) << number << "/" << readOnly;
            // The canvas is declared after the DC and so is destroyed first. It has to be out of
            // the DC by then.
            dc.SelectObject(old);
        }
    }
    // Nothing is drawn while no project is open.
    proc->m_strProjectFolder.Empty();
    // The null DC shows that the call returns before it draws.
    EXPECT_EQ(proc->DrawStatusIcon(1 << 16, nullptr, 0, 0), 0);
}

}  // namespace
