// The execution dialog's output rows and its jobs, run against the
// scratch repository through a recording sink.
#include "CvsScratch.h"
#include "CvsTestSupport.h"
#include "RowSink.h"

#include "execute/CvsJob.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lumcvs;

namespace {

// Rows are cut at 100 characters: 250 give 100, 100 and 50, while exactly 100 give one row and no
// empty one after it. A line end closes a row and does not open another, so a final one adds
// nothing, yet empty lines in between are kept. Blanks and the carriage return around a row are
// trimmed, and empty text gives no rows.
TEST(CvsOutputRows, SplitTrimAndCut)
{
    const std::string longLine = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
    struct Row {
        std::string text;
        std::vector<std::string> rows;
    } rows[] = {
        {longLine, {std::string(100, 'a'), std::string(100, 'b'), std::string(50, 'c')}},
        {"one\n\ntwo", {"one", "", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"  padded \r\n", {"padded"}},
        {"\n/w/p:\ncmd\n\n", {"", "/w/p:", "cmd", ""}},
        {std::string(100, 'x'), {std::string(100, 'x')}},
        {"", {}},
    };
    for (const Row& row : rows) {
        std::vector<std::string> got;
        for (const CString& one : OutputRows(CString::FromUtf8(row.text)))
            got.push_back(one.ToUtf8());
        EXPECT_EQ(got, row.rows) << row.text;
    }
}

// Both update kinds share one title. The kind without a job leaves the verb empty, hence the two
// blanks.
TEST(CvsJobTitles, VerbsInCapitals)
{
    EXPECT_EQ(JobTitle(kJobUpdate), CString(u"CVS UPDATE - lumetra studio"));
    EXPECT_EQ(JobTitle(kJobUpdateRevision), CString(u"CVS UPDATE - lumetra studio"));
    EXPECT_EQ(JobTitle(kJobCommit), CString(u"CVS COMMIT - lumetra studio"));
    EXPECT_EQ(JobTitle(kJobNone), CString(u"CVS  - lumetra studio"));
    EXPECT_EQ(JobVerb(0), CString(u"cvsabout"));
    EXPECT_EQ(JobVerb(40), CString(u"cvsweblog"));
}

// Runs jobs without the dialog. RowSink records the folders, commands and coloured rows, and Run
// returns when the job is done, so the tests can check the sink right after it.
class CvsJobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.Init());
        ASSERT_TRUE(scratch.Import("mod", {{"a.js", "one\n"}, {"sub/b.js", "two\n"}}));
    }
    // File names are relative to the scratch folder, not to work. Tests set the message, revision
    // or module on the returned job before they run it.
    CvsJob Job(int kind, std::initializer_list<std::string> files)
    {
        CvsJob job;
        job.m_strCvsPath = u"cvs";
        job.m_strCvsRoot = CString::FromUtf8(scratch.Root());
        job.m_strFolder = scratch.Wide("work");
        job.m_nKind = kind;
        for (const std::string& file : files)
            job.m_arrFiles.Add(scratch.Wide(file));
        return job;
    }
    // Asks the repository itself, so a check on this text proves what was stored and not just what
    // the job reported.
    std::string Log(const std::string& file)
    {
        return scratch.Shell("cvs -Q -d '" + scratch.Root() + "' log " + file, "work");
    }

    CvsScratch scratch;
    ScratchRuntime runtime{scratch};
};

TEST_F(CvsJobs, AStepShowsItsHeaderAndVerdict)
{
    scratch.Write("work/a.js", "changed\n");
    CvsJob job = Job(kJobCommit, {"work/a.js"});
    // The quotes must be escaped in the command line yet reach the repository as typed. The
    // command and the log below check the two sides.
    job.m_strMessage = u"say \"hi\"";
    RowSink sink;
    job.Run(sink);
    EXPECT_EQ(job.m_nResult, 1);
    const std::string root = scratch.Root();
    EXPECT_EQ(sink.folders, (std::vector<std::string>{scratch.Path("work")}));
    EXPECT_EQ(sink.commands, (std::vector<std::string>{"\"cvs\" -d " + root + " commit -m \"say \\\"hi\\\"\" a.js "}));
    ASSERT_GE(sink.rows.size(), 6u);
    // Grey marks the rows that frame a step, black the tool's own output and red a failed verdict.
    EXPECT_EQ(sink.rows[0], (ShownRow{"", kGrey}));
    EXPECT_EQ(sink.rows[1], (ShownRow{scratch.Path("work") + ":", kGrey}));
    EXPECT_EQ(sink.rows.back(), (ShownRow{"Completed... Success!", kGrey}));
    EXPECT_FALSE(sink.In(kBlack).empty());
    EXPECT_NE(Log("a.js").find("say \"hi\""), std::string::npos);

    // A tool that ran but says "failed:" fails the step.
    scratch.Write("failing", "#!/bin/sh\necho 'cvs commit: failed: to tell'\n");
    ::chmod(scratch.Path("failing").c_str(), 0755);
    // This script ends with a successful echo and so exits with 0, which leaves the word "failed:"
    // in its output as the only sign of failure.
    CvsJob failing = Job(kJobCommit, {"work/a.js"});
    failing.m_strCvsPath = scratch.Wide("failing");
    RowSink failed;
    failing.Run(failed);
    EXPECT_EQ(failing.m_nResult, 0);
    EXPECT_EQ(failed.rows.back(), (ShownRow{"Completed... Fail!", kRed}));
    EXPECT_EQ(failed.In(kBlack), (std::vector<std::string>{"cvs commit: failed: to tell"}));
}

TEST_F(CvsJobs, AddOfANewFolderAddsTheFolderFirst)
{
    scratch.Write("work/fresh/deep/c.js", "three\n");
    scratch.Write("work/d.js", "four\n");
    CvsJob job = Job(kJobAdd, {"work/fresh/deep/c.js", "work/d.js"});
    RowSink sink;
    job.Run(sink);
    EXPECT_EQ(job.m_nResult, 1);
    const std::string cvs = "\"cvs\" -d " + scratch.Root();
    EXPECT_EQ(sink.commands, (std::vector<std::string>{cvs + " add fresh", cvs + " add deep", cvs + " add c.js ",
                                                       cvs + " add d.js "}));
    // Entry i is the folder in which command i ran, so both lists must have the same length and
    // order.
    EXPECT_EQ(sink.folders, (std::vector<std::string>{scratch.Path("work"), scratch.Path("work/fresh"),
                                                      scratch.Path("work/fresh/deep"), scratch.Path("work")}));
    // An add only schedules the file and nothing was committed, so the working folder's status is
    // checked here and not the log.
    const std::string status = scratch.Shell("cvs -Q status fresh/deep/c.js d.js", "work");
    EXPECT_EQ(status.find("Status: Unknown"), std::string::npos) << status;
}

// A removal takes up to three commands, with the remove second and the commit third. For a file
// the repository never knew the job stops after the second, while a known file gets all three.
TEST_F(CvsJobs, RemoveOfUnknownFilesCommitsNothing)
{
    // A file the repository never knew, already gone from the folder.
    CvsJob job = Job(kJobRemove, {"work/stray.js"});
    RowSink sink;
    job.Run(sink);
    ASSERT_EQ(sink.commands.size(), 2u);
    EXPECT_NE(sink.commands[1].find(" remove stray.js "), std::string::npos);
    for (const std::string& command : sink.commands)
        EXPECT_EQ(command.find("Removed by lumetra studio"), std::string::npos);

    // A known file, gone from the folder: removed and committed.
    std::filesystem::remove(scratch.Path("work/a.js"));
    CvsJob known = Job(kJobRemove, {"work/a.js"});
    RowSink done;
    known.Run(done);
    EXPECT_EQ(known.m_nResult, 1);
    ASSERT_EQ(done.commands.size(), 3u);
    EXPECT_NE(done.commands[2].find("commit -m \"Removed by lumetra studio\" a.js "), std::string::npos);
    // The tool keeps the history of a removed file and marks its last revision dead.
    EXPECT_NE(Log("a.js").find("state: dead"), std::string::npos);
}

TEST_F(CvsJobs, RenameRemovesAddsAndCommitsBothNames)
{
    // The file is renamed on disk before the job runs: remove expects the old name to be gone, and
    // add needs the new one to exist.
    std::filesystem::rename(scratch.Path("work/a.js"), scratch.Path("work/z.js"));
    // The order matters: the old name comes first and the new name second.
    CvsJob job = Job(kJobRename, {"work/a.js", "work/z.js"});
    RowSink sink;
    job.Run(sink);
    EXPECT_EQ(job.m_nResult, 1);
    const std::string cvs = "\"cvs\" -d " + scratch.Root();
    EXPECT_EQ(sink.commands, (std::vector<std::string>{cvs + " remove a.js", cvs + " add z.js",
                                                       cvs + " commit -m \"Renamed by lumetra studio\" a.js z.js"}));
    EXPECT_NE(Log("z.js").find("Renamed by lumetra studio"), std::string::npos);

    // With a single name there is no pair to rename, so the job fails before it shows even a
    // heading.
    CvsJob one = Job(kJobRename, {"work/z.js"});
    RowSink none;
    one.Run(none);
    EXPECT_EQ(one.m_nResult, 0);
    EXPECT_TRUE(none.rows.empty());
}

// The second working folder plays another user, so that the repository moves on while work stays
// behind.
TEST_F(CvsJobs, UpdateToARevisionAndUpdateReportsConflicts)
{
    // 1.2 committed from a second working folder.
    ASSERT_TRUE(scratch.Checkout("mod", "second"));
    scratch.Write("second/a.js", "one\nfrom second\n");
    scratch.Shell("cvs -Q commit -m second a.js", "second");
    ASSERT_TRUE(scratch.LastSucceeded());

    // Goes back from the checked-out state to 1.1, whose single line is checked in the file below.
    // Afterwards the job adds a blue notice.
    CvsJob back = Job(kJobUpdateRevision, {"work/a.js"});
    back.m_strRevision = u"1.1";
    RowSink sink;
    back.Run(sink);
    EXPECT_EQ(back.m_nResult, 1);
    EXPECT_EQ(sink.commands, (std::vector<std::string>{"\"cvs\" -d " + scratch.Root() + " -q update -r 1.1 \"a.js\" "}));
    EXPECT_EQ(sink.folders, (std::vector<std::string>{scratch.Path("work")}));
    EXPECT_EQ(sink.In(kBlue), (std::vector<std::string>{
                                         "", "Notice : If this file have been opended, \t\t\t\t\t\t you have to "
                                             "refresh this file manually."}));
    EXPECT_EQ(scratch.Read("work/a.js"), "one\n");

    // Back to the head with a local change that clashes.
    scratch.Shell("cvs -Q update -A a.js", "work");
    scratch.Shell("cvs -Q update -r 1.1 a.js", "work");
    // Edits the old revision, so that taking the sticky tag off merges this line with the one from
    // 1.2 and clashes.
    scratch.Write("work/a.js", "one\nfrom work\n");
    scratch.Shell("cvs -Q update -A a.js", "work");  // sticky tag off, conflict on the way
    // Overwrites the conflict markers of that merge, which leaves an ordinary local change. The
    // second folder then commits a different text for the same line, so the job's own update has
    // to clash.
    scratch.Write("work/a.js", "one\nfrom work again\n");
    scratch.Write("second/a.js", "one\nfrom second twice\n");
    scratch.Shell("cvs -Q commit -m again a.js", "second");
    CvsJob update = Job(kJobUpdate, {"work/a.js"});
    RowSink updated;
    update.Run(updated);
    EXPECT_TRUE(update.m_bConflicts);
    EXPECT_EQ(updated.commands, (std::vector<std::string>{"\"cvs\" -d " + scratch.Root() + " update -P -d \"a.js\" "}));
}

// The temporary folder takes the first free number: CVSTempFiles0 exists, so CVSTempFiles1 is used
// and is gone at the end. The taken folder and its contents must survive.
TEST_F(CvsJobs, ImportSkipsATakenTemporaryFolderThenChecksOut)
{
    scratch.Write("project/main.js", "m\n");
    std::filesystem::create_directories(scratch.Path("project/CVSTempFiles0/keep"));
    CvsJob job = Job(kJobImport, {});
    // The closing slash is deliberate: the job still has to find the name project for the checkout
    // and its parent folder to run it in.
    job.m_strFolder = scratch.Wide("project/");
    job.m_strModule = u"proj";
    RowSink sink;
    job.Run(sink);
    EXPECT_EQ(job.m_nResult, 1);
    // Two steps: the import runs inside the temporary folder, and the checkout runs one level
    // above the project, so that it fills the existing folder.
    ASSERT_EQ(sink.folders.size(), 2u);
    EXPECT_EQ(sink.folders[0], scratch.Path("project/CVSTempFiles1/proj"));
    EXPECT_EQ(sink.folders[1], scratch.Folder());
    EXPECT_EQ(sink.commands[1], "\"cvs\" -d " + scratch.Root() + " checkout -d project proj ");
    EXPECT_TRUE(scratch.Exists("project/CVSTempFiles0/keep"));
    EXPECT_FALSE(scratch.Exists("project/CVSTempFiles1"));
    EXPECT_TRUE(scratch.Exists("project/CVS/Repository"));
    // Shows that the project folder is now a working folder of the module proj, although its own
    // name differs.
    EXPECT_EQ(scratch.Read("project/CVS/Repository"), "proj\n");
    EXPECT_EQ(sink.In(kBlue), (std::vector<std::string>{
                                  "", "Notice : The top-level folder of project has now been created in CVS",
                                  "To add files and subfolders, invoke the CVS Add command."}));
}

// Each of these kinds must end with result 0 and without a single row, not even a heading, when it
// gets no files. Import is not among them, as it works from its folder and module alone.
TEST_F(CvsJobs, JobsWithoutTheirFilesRunNothing)
{
    for (int kind : {int(kJobUpdate), int(kJobEdit), int(kJobUnedit), int(kJobRemove), int(kJobUpdateRevision),
                     int(kJobNone), 5, 17}) {
        CvsJob job = Job(kind, {});
        RowSink sink;
        job.Run(sink);
        EXPECT_EQ(job.m_nResult, 0) << kind;
        EXPECT_TRUE(sink.rows.empty()) << kind;
    }
}

}  // namespace
