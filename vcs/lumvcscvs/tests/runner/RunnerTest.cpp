// The command lines' texts and arguments, the pipe runner, and the login
// retry against the scratch repository served by pserver.
#include "CvsPserver.h"
#include "CvsScratch.h"
#include "CvsTestSupport.h"
#include "RowSink.h"

#include "runner/CvsCommands.h"
#include "runner/CvsRunner.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lumcvs;
namespace headless = plat::headless;

namespace {

// Lets a table row or a call write its file list in place, in the order in which the files should
// appear on the command line.
CStringArray Array(std::initializer_list<const char16_t*> items)
{
    CStringArray out;
    for (const char16_t* item : items)
        out.Add(item);
    return out;
}

// Compares only the text form of each command; nothing is started. What a tool really receives is
// checked in EachValueReachesTheToolAsOneArgument.
TEST(CvsCommands, TextsOfEveryFormat)
{
    const CString cvs = u"/usr/bin/cvs";
    const CString root = u":local:/r";
    // The formats differ in quoting: those for one file often quote it in any case, those for a
    // list only where a blank requires it, as in "my b.js". In the commit, files below /w/p become
    // relative to it, while /other/c.js keeps its full path.
    struct Row {
        CommandLine line;
        const char16_t* text;
    } rows[] = {
        {StatusLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -Q -d :local:/r status \"a.js\" "},
        {AddFilesLine(cvs, root, Array({u"a.js", u"my b.js"})),
         u"\"/usr/bin/cvs\" -d :local:/r add a.js \"my b.js\" "},
        {AddNameLine(cvs, root, u"sub"), u"\"/usr/bin/cvs\" -d :local:/r add sub"},
        {CheckoutLine(cvs, root, u"mod", u""), u"\"/usr/bin/cvs\" -d :local:/r checkout mod"},
        {CheckoutLine(cvs, root, u"mod", u"here"), u"\"/usr/bin/cvs\" -d :local:/r checkout -d \"here\" mod"},
        {CommitLine(cvs, root, u"say \"hi\"", Array({u"/w/p/a.js", u"/w/p/sub/b.js", u"/other/c.js"}), u"/w/p"),
         u"\"/usr/bin/cvs\" -d :local:/r commit -m \"say \\\"hi\\\"\" a.js sub/b.js /other/c.js "},
        {CommitLine(cvs, root, u"", Array({}), u"/w/p"), u"\"/usr/bin/cvs\" -d :local:/r commit -m \"\" "},
        {EditLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r edit -z \"a.js\" "},
        {UneditLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r unedit \"a.js\" "},
        {UpdateLine(cvs, root, u"p"), u"\"/usr/bin/cvs\" -d :local:/r update -P -d \"p\" "},
        {UpdateRevisionLine(cvs, root, u"1.2", u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r -q update -r 1.2 \"a.js\" "},
        {ImportLine(cvs, root, u"mod"),
         u"\"/usr/bin/cvs\" -d :local:/r import -m \"Create project by lumetra studio - mod\" mod mod start"},
        {ImportCheckoutLine(cvs, root, u"p", u"mod"), u"\"/usr/bin/cvs\" -d :local:/r checkout -d p mod "},
        {RemoveLine(cvs, root, Array({u"a.js", u"b.js"})), u"\"/usr/bin/cvs\" -d :local:/r remove a.js b.js "},
        {RemoveNameLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r remove a.js"},
        {RemovedCommitLine(cvs, root, Array({u"a.js"})),
         u"\"/usr/bin/cvs\" -d :local:/r commit -m \"Removed by lumetra studio\" a.js "},
        {RenamedCommitLine(cvs, root, u"a.js", u"b.js"),
         u"\"/usr/bin/cvs\" -d :local:/r commit -m \"Renamed by lumetra studio\" a.js b.js"},
        {EditorsLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r -q editors a.js"},
        // An empty value adds nothing.
        {EditorsLine(cvs, root, u""), u"\"/usr/bin/cvs\" -d :local:/r -q editors"},
        {LogLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r -q log a.js"},
        {AnnotateLine(cvs, root, u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r annotate a.js"},
        {FetchRevisionLine(cvs, root, u"1.3", u"a.js"),
         u"\"/usr/bin/cvs\" -d :local:/r -q update -p -r 1.3 \"a.js\" "},
        {DiffLine(cvs, root, u"1.3", u"a.js"), u"\"/usr/bin/cvs\" -d :local:/r -q diff -r 1.3 \"a.js\" "},
        {LoginLine(cvs, u":pserver:me@host:/r"), u"\"/usr/bin/cvs\" -d :pserver:me@host:/r login"},
    };
    // The whole text is compared, so the blank that some formats leave at the end is part of what
    // is checked.
    for (const Row& row : rows)
        EXPECT_EQ(row.line.Text().ToUtf8(), CString(row.text).ToUtf8());
}

#ifdef LUM_ARGV_RECORDER
// The recorder, copied into the scratch so its record is the test's own.
std::string Recorder(const CvsScratch& scratch)
{
    const std::string copy = scratch.Path("tool");
    // copy_file fails if the target exists, so this can be called once for each scratch.
    std::filesystem::copy_file(LUM_ARGV_RECORDER, copy);
    return copy;
}

// Splits a record whose items each end with NUL. For "a\0b\0" the start moves from 0 to 2 to 4,
// the size, so the last NUL adds no empty item, while an empty argument between two NULs is kept.
std::vector<std::string> Recorded(const CvsScratch& scratch, const char* suffix)
{
    const std::string bytes = scratch.Read(std::string("tool.") + suffix);
    std::vector<std::string> out;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\0', start);
        // If the last item has no NUL, the length is larger than what is left and substr stops at
        // the end of the bytes.
        out.push_back(bytes.substr(start, end - start));
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    return out;
}

TEST(CvsRunner, EachValueReachesTheToolAsOneArgument)
{
    CvsScratch scratch;
    ScratchRuntime runtime(scratch);
    const CString tool = CString::FromUtf8(Recorder(scratch));
    // Tells the recorder which variable to write to "tool.env". It is set in this process because
    // the tool inherits its environment.
    setenv("ARGV_RECORD_ENV", "CVS_PASSFILE", 1);
    // The recorder prints nothing, so the old text must be gone after the run.
    CString output(u"before");
    const CommandLine line = CommitLine(tool, u":local:/r", u"a \"quoted\" message",
                                        Array({u"/w/p/sub/b c.js", u"/w/p/a.js"}), u"/w/p");
    ASSERT_EQ(RunCommandLine(line, FALSE, output, CString::FromUtf8(scratch.Folder()), nullptr, u""), 1);
    unsetenv("ARGV_RECORD_ENV");
    // The quotes in the message arrive without backslashes, and "sub/b c.js" stays one argument in
    // spite of its blank.
    EXPECT_EQ(Recorded(scratch, "argv"), (std::vector<std::string>{"-d", ":local:/r", "commit", "-m",
                                                                   "a \"quoted\" message", "sub/b c.js", "a.js"}));
    EXPECT_EQ(scratch.Read("tool.cwd"), scratch.Folder());
    // Every run names the password file in the runtime folder.
    EXPECT_EQ(Recorded(scratch, "env"),
              (std::vector<std::string>{"CVS_PASSFILE=" + scratch.Path("run/lumetra/cvspass")}));
    EXPECT_EQ(output, CString(u""));
}
#endif

TEST(CvsRunner, OutputLogFileAndAFailedStart)
{
    CvsScratch scratch;
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("mod", {{"a.js", "one\n"}}));
    ScratchRuntime runtime(scratch);
    RowSink sink;
    CString output;
    const CString log = scratch.Wide("status.log");
    ASSERT_EQ(RunCvsCommand(u"cvs", scratch.Wide("cvsroot"), scratch.Wide("work"),
                            StatusLine(u"cvs", scratch.Wide("cvsroot"), u"a.js"), output, &sink, log),
              1);
    EXPECT_GE(output.Find(u"Status: Up-to-date"), 0);
    // The sink, the output argument and the log file must all hold the same text of one run.
    EXPECT_EQ(sink.shown, output);
    EXPECT_EQ(scratch.Read("status.log"), output.ToUtf8());
    EXPECT_EQ(sink.asked, 0);

    CString kept(u"kept");
    // If the program cannot be started, the result is 0, the output keeps its old text and no log
    // file is created.
    EXPECT_EQ(RunCommandLine(CommandLine(scratch.Wide("no such tool")), FALSE, kept, scratch.Wide("work"), nullptr,
                             scratch.Wide("none.log")),
              0);
    EXPECT_EQ(kept, CString(u"kept"));
    EXPECT_FALSE(scratch.Exists("none.log"));
}

TEST(CvsRunner, ThePasswordGoesToThePromptOnly)
{
    CvsScratch scratch;
    ScratchRuntime runtime(scratch);
    // A tool that refuses until it was given a password at its prompt, and
    // keeps what it was started with.
    scratch.Write("tool", "#!/bin/sh\n"
                          "printf '%s\\n' \"$@\" >> \"$0.args\"; env >> \"$0.env\"\n"
                          "case \"$*\" in *login*) printf 'CVS password: '; read pw; echo \"$pw\" > \"$0.pw\"; exit 0;; esac\n"
                          "if [ -f \"$0.pw\" ]; then echo 'Status: Up-to-date'; else echo 'authorization failed'; fi\n");
    ::chmod(scratch.Path("tool").c_str(), 0755);
    const CString tool = scratch.Wide("tool");
    // The root names an account, which the login needs. The host is never contacted, because the
    // script takes the place of cvs.
    const CString root = u":pserver:tester@host:/r";
    RowSink sink;
    sink.answers = {u"pw 1"};
    CString output;
    // One call leads to three runs of the tool: the status is refused, the login reads the answer
    // at its prompt, and the repeated status finds the password file and succeeds.
    ASSERT_EQ(RunCvsCommand(tool, root, CString::FromUtf8(scratch.Folder()), StatusLine(tool, root, u"a.js"), output,
                            &sink, CString()),
              1);
    // Only the repeated run is left in the output; the text of the refused one has been replaced.
    EXPECT_EQ(output, CString(u"Status: Up-to-date\n"));
    EXPECT_EQ(scratch.Read("tool.pw"), "pw 1\n");
    // The script appends the arguments of each run to one file, so this covers the login and both
    // status runs.
    EXPECT_EQ(scratch.Read("tool.args").find("pw 1"), std::string::npos);
    // Shows that the login was recorded at all; otherwise the search for the password would prove
    // nothing.
    EXPECT_NE(scratch.Read("tool.args").find("login"), std::string::npos);
    EXPECT_EQ(scratch.Read("tool.env").find("pw 1"), std::string::npos);
}

// Serves a scratch repository through a real pserver, so that the login is answered by cvs itself
// and not by a script.
class CvsLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
        ASSERT_TRUE(scratch.Init());
        ASSERT_TRUE(scratch.Import("mod", {{"a.js", "one\n"}}));
        // Started only after the import, so the repository exists when it is served. A skip in
        // SetUp also keeps the test body from running.
        pserver.emplace(scratch);
        if (!pserver->Ready())
            GTEST_SKIP() << "pserver road skipped: " << pserver->Why();
        root = CString::FromUtf8(pserver->Root());
    }

    // Runs the same status command for each test, so they differ only in who answers for the
    // password: a sink or, with null, the dialog.
    int Status(CvsOutputSink* sink, CString& output, const CString& log = CString())
    {
        return RunCvsCommand(u"cvs", root, scratch.Wide("work"), StatusLine(u"cvs", root, u"a.js"), output, sink,
                             log);
    }

    CvsScratch scratch;
    ScratchRuntime runtime{scratch};
    std::optional<CvsPserver> pserver;
    CString root;
};

TEST_F(CvsLogin, RefusedRunLogsInAndRepeats)
{
    RowSink sink;
    // The first answer is refused by the server, the second is the right one, so one call goes
    // through two logins.
    sink.answers = {u"wrong", u"pw 1"};
    CString output;
    ASSERT_EQ(Status(&sink, output, scratch.Wide("repeat.log")), 1);
    EXPECT_EQ(sink.asked, 2);  // a wrong password asks again
    EXPECT_GE(output.Find(u"Status: Up-to-date"), 0);
    // The sink saw the refused run, then the repeated one; the login's own
    // output never.
    const int refused = sink.shown.Find(u"authorization failed");
    // A text that is not found gives -1, and any position would be greater than that, so the order
    // check below needs this one first.
    ASSERT_GE(refused, 0);
    EXPECT_GT(sink.shown.Find(u"Status: Up-to-date"), refused);
    EXPECT_LT(sink.shown.Find(u"Logging in"), 0);
    EXPECT_EQ(scratch.Read("repeat.log"), output.ToUtf8());
    // The login went to the runtime folder's file, 0600, never ~/.cvspass.
    struct stat info{};
    ASSERT_EQ(::stat(scratch.Path("run/lumetra/cvspass").c_str(), &info), 0);
    // The mask removes the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(scratch.Exists("home/.cvspass"));
    const std::string kept = scratch.Read("run/lumetra/cvspass");
    // cvs scrambles the password before it stores it, so the plain text must not appear in the
    // file.
    EXPECT_EQ(kept.find("pw 1"), std::string::npos);

    // Logged in now: the next run asks nothing.
    RowSink again;
    EXPECT_EQ(Status(&again, output), 1);
    EXPECT_EQ(again.asked, 0);
    RemovePasswordFile();
    EXPECT_FALSE(scratch.Exists("run/lumetra/cvspass"));
}

TEST_F(CvsLogin, CancelFailsAndARootWithoutAccountAsksNothing)
{
    // A sink without answers stands for Cancel: it is asked once, then the call returns 0 without
    // another try.
    RowSink cancel;
    CString output;
    EXPECT_EQ(Status(&cancel, output), 0);
    EXPECT_EQ(cancel.asked, 1);

    // A refusal for a CVSROOT that names no account: nobody is asked.
    scratch.Write("refusing", "#!/bin/sh\necho 'cvs status: authorization failed: server x rejected access'\n");
    ::chmod(scratch.Path("refusing").c_str(), 0755);
    const CString tool = scratch.Wide("refusing");
    // There is no "user@" in this root, so there is no account to log in with and the refusal is
    // final.
    const CString bare = u":pserver:127.0.0.1:/r";
    RowSink none;
    // An answer is ready, so the count of 0 below shows that the question was never put, not that
    // it was cancelled.
    none.answers = {u"pw 1"};
    EXPECT_EQ(RunCvsCommand(tool, bare, scratch.Wide("work"), StatusLine(tool, bare, u"a.js"), output, &none,
                            CString()),
              0);
    EXPECT_EQ(none.asked, 0);
}

TEST_F(CvsLogin, WithoutSinkThePasswordDialogAsks)
{
    std::vector<CString> captions;
    // Queues one reply to the next dialog: it notes the caption, fills in the password and presses
    // OK. The captions are held by reference, so the reply has to run before the test ends.
    auto answer = [&](const char16_t* text) {
        headless::ScriptWhenBlocked([&captions, text] {
            HWND dialog = ::GetActiveWindow();
            CString caption;
            CWnd::FromHandle(dialog)->GetWindowText(caption);
            captions.push_back(caption);
            ::SetDlgItemTextW(dialog, IDC_CVS_PASSWORD, text);
            ::SendDlgItemMessageW(dialog, IDOK, BM_CLICK, 0, 0);
        });
    };
    // Queued before the run, because the dialog opens inside Status and holds it until it is
    // closed.
    answer(u"pw 1");
    CString output;
    EXPECT_EQ(Status(nullptr, output), 1);
    // Exactly one caption: the dialog came up once, and the right password was not asked for
    // again.
    EXPECT_EQ(captions, (std::vector<CString>{u"CVS - Password"}));
    EXPECT_GE(output.Find(u"Status: Up-to-date"), 0);
}

}  // namespace
