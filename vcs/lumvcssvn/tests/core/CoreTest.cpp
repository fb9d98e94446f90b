// The adaptor object against real repositories: opening a project,
// status words single and bulk, file events, the diff, options and the
// enabling of commands.
#include "core/CSvnProc.h"

#include "CoreFixture.h"

#include "lummfc/object/CCmdUI.h"

#include <filesystem>
#include <set>

namespace {

using namespace lumvcssvn;
using svntest::CoreTest;

// The ids a status word enables.
std::set<UINT> Enabled(const CSvnProc& proc, int word, int known, int renamable, int project)
{
    std::set<UINT> ids;
    for (UINT id = 39001; id <= 39015; ++id)
        if (proc.IsCommandEnabled(id, word, known, renamable, project))
            ids.insert(id);
    return ids;
}

// The ids the service-item rule enables.
std::set<UINT> ServiceEnabled(CSvnProc& proc)
{
    struct RecordingUi : CCmdUI {
        void Enable(BOOL on) override { enabled = on != FALSE; }
        bool enabled = false;
    };
    std::set<UINT> ids;
    for (UINT id = 39001; id <= 39020; ++id) {
        RecordingUi ui;
        ui.m_nID = id;
        proc.UpdateServiceCommandUI(&ui);
        if (ui.enabled)
            ids.insert(id);
    }
    return ids;
}

int Word(int s, int k)
{
    return int((unsigned(s & 0xFFFF) << 16) | unsigned(k & 0xFFFF));
}

TEST_F(CoreTest, OpeningAWorkingCopyAndAPlainFolder)
{
    CSvnProc& proc = MakeProc();
    EXPECT_EQ(proc.Session().svnPath, u"/usr/bin/svn");
    EXPECT_EQ(proc.IsUnderSourceControl(Wc()), 1);
    EXPECT_EQ(proc.IsUnderSourceControl(CString::FromUtf8(m_scratch.Path())), 0);
    OpenProject(m_wc, m_repository->Url());
    EXPECT_EQ(m_script.calls.front(), "auth " + m_repository->Url());
    EXPECT_EQ(m_proc->RepositoryRoot(), CString::FromUtf8(m_repository->Url()));
    EXPECT_EQ(m_proc->ProjectClose(), 1);
    EXPECT_FALSE(m_proc->IsActive());
    EXPECT_TRUE(m_proc->Session().userName.IsEmpty());
}

TEST_F(CoreTest, NotAWorkingCopyAnsweredNoStaysInactive)
{
    const std::string plain = m_scratch / "plain";
    std::filesystem::create_directories(plain);
    CSvnProc& proc = MakeProc();
    m_script.auth.push_back({CString::FromUtf8(m_repository->Url()), u"tester", u"pw", false});
    m_script.messages.push_back(IDNO);
    proc.SetProjectInfo(u"/opt/lumetra", u"app", CString::FromUtf8(plain));
    EXPECT_EQ(proc.ProjectOpen(), 0);
    EXPECT_FALSE(proc.IsActive());
    EXPECT_EQ(m_script.calls.back(), "message This project does not exist in the SVN repository.\n"
                                     "Do you want to import this project to SVN repository?");
    for (int word : {0, Word(3, 1), int(0xFFFFFFFF)})
        EXPECT_EQ(Enabled(proc, word, 1, 1, 1), std::set<UINT>{39012});
    EXPECT_EQ(ServiceEnabled(proc), std::set<UINT>{39012});
    int word = 7;
    EXPECT_EQ(proc.RefreshStatus(Wc("a.js"), &word, 0), 0);
    EXPECT_EQ(word, 7);
    EXPECT_EQ(proc.FileEdit(Wc("a.js"), 0), 0);
    EXPECT_EQ(proc.FileNew(Wc("a.js")), 0);
    EXPECT_EQ(proc.RefreshStatusAll(), 0);
}

TEST_F(CoreTest, ImportThenCheckoutOverTheProjectFolder)
{
    const std::string plain = m_scratch / "project";
    svntest::WriteFile(plain + "/start.jadl", "x\n");
    CSvnProc& proc = MakeProc();
    const std::string url = m_repository->Url() + "/project";
    m_script.auth.push_back({CString::FromUtf8(m_repository->Url()), u"tester", u"pw", false});
    m_script.messages.push_back(IDYES);
    m_script.import.push_back({CString::FromUtf8(url), u"first", false});
    proc.SetProjectInfo(u"/opt/lumetra", u"app", CString::FromUtf8(plain));
    EXPECT_EQ(proc.ProjectOpen(), 1);
    EXPECT_TRUE(proc.IsActive());
    const std::vector<std::string> tail(m_script.calls.end() - 4, m_script.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        "import " + m_repository->Url(),
                        "progress import " + plain + " url=" + url,
                        "message Checkout command will be started in order to replace the current.\n"
                        "The project to resisted project in SVN repository.\n\"app\"",
                        "progress checkout " + plain + " url=" + url + " force=1 depth=-1",
                    }));
    EXPECT_EQ(proc.IsUnderSourceControl(CString::FromUtf8(plain)), 1);
    EXPECT_EQ(Svn("status " + svntest::Quote(plain)), "");
}

TEST_F(CoreTest, BulkAndSingleStatusWords)
{
    svntest::WriteFile(m_wc + "/a.js", "changed\n");
    svntest::WriteFile(m_wc + "/new.js", "new\n");
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    EXPECT_EQ(proc.RefreshStatusAll(), 0);
    struct Row {
        const char* file;
        unsigned bulk;
    };
    const Row rows[] = {
        {"a.js", 0x0003FFFF},
        {"b.js", 0x0000FFFF},
        {"sub/c.js", 0x0000FFFF},
        {"sub", 0x0000FFFF},
        {"new.js", 0x0008FFFF},
        {"gone.js", 0xFFFFFFFF},
        {"A.JS", 0xFFFFFFFF},  // the case counts
        {"c.js", 0xFFFFFFFF},  // the whole field only
    };
    for (const Row& row : rows) {
        int word = 0;
        EXPECT_EQ(proc.RefreshStatus(Wc(row.file), &word, 1), 1);
        EXPECT_EQ(unsigned(word), row.bulk) << row.file;
    }
    int modified = 0;
    proc.RefreshStatus(Wc("a.js"), &modified, 1);
    EXPECT_TRUE(proc.IsCommandEnabled(kIdRevert, modified, 1, 0, 0));
    EXPECT_FALSE(proc.IsCommandEnabled(kIdCommit, modified, 1, 0, 0));
    proc.RefreshStatus(Wc("a.js"), &modified, 0);
    EXPECT_EQ(unsigned(modified), 0x00030000u);
    EXPECT_TRUE(proc.IsCommandEnabled(kIdCommit, modified, 1, 0, 0));
    // A file missing from the cache still shows its log.
    EXPECT_TRUE(proc.IsCommandEnabled(kIdShowLog, int(0xFFFFFFFF), 1, 0, 0));
    int unversioned = 0;
    proc.RefreshStatus(Wc("new.js"), &unversioned, 0);
    EXPECT_EQ(unsigned(unversioned), 0x0008FFFFu);  // svn info fails: lock not known
}

// The cache's index answers what a plain scan of its lines answers, for
// the first line of a path, and leaves out lines outside the project.
TEST_F(CoreTest, CacheIndexAgreesWithAScan)
{
    CSvnProc& proc = MakeProc();
    const CString p = u"/p";
    proc.SetProjectInfo(u"", u"app", p);
    proc.SetStatusCache({
        u"M            1        1 tester       /p/a.js",
        u"?                                    /p/a.js",
        u"             1        1 tester       /p/a/p/z.js  ",
        u"A            -       ?   ?           /p/my file.js",
        u"D            1        1 tester       /p/../etc/passwd",
        u"             1        1 tester       /p",
        u"!            1        1 tester       /q/z.js",
    });
    for (const char16_t* path : {u"/p/a.js", u"/p/z.js", u"/p/a/p/z.js", u"/p/my file.js", u"file.js", u"/p",
                                 u"/p/A.js", u"/q/z.js", u""}) {
        EXPECT_EQ(proc.BulkStatus(path), proc.BulkStatusByScan(path)) << CString(path).ToUtf8();
    }
    EXPECT_EQ(unsigned(proc.BulkStatus(u"/p/a.js")), 0x0003FFFFu);
    EXPECT_EQ(unsigned(proc.BulkStatus(u"/p/z.js")), 0xFFFFFFFFu);
    EXPECT_EQ(unsigned(proc.BulkStatus(u"/p/../etc/passwd")), 0xFFFFFFFFu);
    EXPECT_EQ(unsigned(proc.BulkStatus(u"/q/z.js")), 0xFFFFFFFFu);
}

TEST_F(CoreTest, FileEvents)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    proc.SetOption(u"get lock FILE(S) when edited", u"TRUE");
    const size_t before = m_script.calls.size();
    EXPECT_EQ(proc.FileEdit(Wc("a.js"), Word(0, 1)), 1);
    EXPECT_EQ(m_script.calls.size(), before);
    // Low half 0: the lock dialog; cancelled.
    EXPECT_EQ(proc.FileEdit(Wc("a.js"), Word(0, 0)), 0);
    EXPECT_EQ(m_script.calls.back(), "lock");

    // The delete of a path the working copy does not know fails: no add.
    svntest::WriteFile(m_wc + "/renamed.js", "r\n");
    EXPECT_EQ(proc.FileRename(Wc("none.js"), Wc("renamed.js")), 0);
    EXPECT_EQ(Svn("status " + svntest::Quote(m_wc)), "?       " + m_wc + "/renamed.js\n");
    std::filesystem::rename(m_wc + "/b.js", m_wc + "/b2.js");
    EXPECT_EQ(proc.FileRename(Wc("b.js"), Wc("b2.js")), 1);
    EXPECT_EQ(Svn("status " + svntest::Quote(m_wc + "/b.js") + " " + svntest::Quote(m_wc + "/b2.js")),
              "D       " + m_wc + "/b.js\nA       " + m_wc + "/b2.js\n");

    // Prompt to add: the add dialog's answer is added.
    proc.SetOption(u"Prompt to add file when inserted", u"true");
    m_script.paths.push_back({{Wc("renamed.js")}, u"", false, false});
    EXPECT_EQ(proc.FileNew(Wc("renamed.js")), 1);
    EXPECT_EQ(Svn("status " + svntest::Quote(m_wc + "/renamed.js")), "A       " + m_wc + "/renamed.js\n");
}

TEST_F(CoreTest, LockStatesAgainstTheServer)
{
    svntest::Server server(m_scratch);
    ASSERT_TRUE(server.Running());
    const std::string wc = m_scratch / "served";
    Svn("checkout -q --non-interactive --no-auth-cache --username tester --password " +
        svntest::Quote("s3cret word") + " " + server.Url() + " " + svntest::Quote(wc));
    CSvnProc& proc = OpenProject(wc, server.Url());
    Svn("lock -q --non-interactive --no-auth-cache --username tester --password " + svntest::Quote("s3cret word") +
        " " + svntest::Quote(wc + "/a.js"));
    Svn("lock -q --non-interactive --no-auth-cache --username other --password pw2 " + svntest::Quote(wc + "/b.js"));
    int word = 0;
    proc.RefreshStatus(CString::FromUtf8(wc + "/a.js"), &word, 0);
    EXPECT_EQ(unsigned(word), 0x00000001u);
    EXPECT_TRUE(proc.IsCommandEnabled(kIdReleaseLock, word, 1, 0, 0));
    proc.RefreshStatus(CString::FromUtf8(wc + "/b.js"), &word, 0);
    EXPECT_EQ(unsigned(word), 0x00000002u);
    EXPECT_FALSE(proc.IsCommandEnabled(kIdReleaseLock, word, 1, 0, 0));
    proc.RefreshStatus(CString::FromUtf8(wc + "/sub/c.js"), &word, 0);
    EXPECT_EQ(unsigned(word), 0x00000000u);
}

TEST_F(CoreTest, OptionsInOrderAndByName)
{
    CSvnProc& proc = MakeProc();
    CStringArray names;
    CStringArray kinds;
    EXPECT_EQ(proc.GetOptions(&names, &kinds), 1);
    ASSERT_EQ(names.GetSize(), 5);
    const char16_t* expected[][2] = {{u"Update file(s) when opening the project", u"BOOL"},
                                     {u"Commit file(s) when closing the project", u"BOOL"},
                                     {u"Get lock file(s) when edited", u"BOOL"},
                                     {u"Prompt to add file when inserted", u"BOOL"},
                                     {u"Program used for diff", u"FILENAME"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(names.GetAt(i), expected[i][0]);
        EXPECT_EQ(kinds.GetAt(i), expected[i][1]);
    }
    EXPECT_EQ(proc.SetOption(u"PROGRAM USED FOR DIFF", u"meld %s %s"), 1);
    EXPECT_EQ(proc.SetOption(u"Check SVN status when opened project", u"True"), 0);
}

// The diff program records its arguments and the first file's text.
TEST_F(CoreTest, DiffWithARevision)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    EXPECT_EQ(proc.DiffFile(Wc("a.js"), CString(), CString()), 0);
    EXPECT_EQ(m_script.calls.back(), "message You have to select the application for diff!");

    const std::string tool = m_scratch / "difftool";
    svntest::WriteFile(tool, "#!/bin/sh\necho \"$#|$*\" > \"$0.args\"\n[ -n \"$2\" ] && cat \"$2\" >> \"$0.args\"\n"
                             "exit 0\n");
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    proc.SetOption(u"Program used for diff", CString::FromUtf8("\"" + tool + "\" -L \"%s\" %s"));
    EXPECT_EQ(proc.DiffFile(Wc("a.js"), CString(), CString()), 1);
    EXPECT_EQ(svntest::ReadFile(tool + ".args"),
              "3|-L " + m_wc + "/Diff_a.js " + m_wc + "/a.js\na\n");
    EXPECT_EQ(Svn("status " + svntest::Quote(m_wc)), "");
    EXPECT_FALSE(std::filesystem::exists(m_wc + "/Diff_a.js"));

    proc.SetOption(u"Program used for diff", CString::FromUtf8(tool));
    EXPECT_EQ(proc.DiffFile(Wc("a.js"), CString(), CString()), 1);
    EXPECT_EQ(svntest::ReadFile(tool + ".args"), "0|\n");

    // A revision the repository does not have: the client's message, no
    // copy to delete.
    m_script.calls.clear();
    EXPECT_EQ(proc.DiffFile(Wc("a.js"), u"99", CString()), 0);
    ASSERT_EQ(m_script.calls.size(), 1u);
    EXPECT_NE(m_script.calls[0].find("svn: "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_wc + "/R99_a.js"));

    // A program that cannot start leaves no copy behind.
    proc.SetOption(u"Program used for diff", CString::FromUtf8(m_scratch / "none %s %s"));
    EXPECT_EQ(proc.DiffFile(Wc("a.js"), CString(), CString()), 0);
    EXPECT_EQ(Svn("status " + svntest::Quote(m_wc)), "");
    EXPECT_FALSE(std::filesystem::exists(m_wc + "/Diff_a.js"));
}

TEST_F(CoreTest, EnablingOverStatusAndLock)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    // Ids a status code enables whatever the lock (project 0, not
    // renamable); 39004 follows k = 1 and 39002 needs k 0 or 1 as well.
    struct Row {
        int s;
        std::set<UINT> ids;
        bool commits;  // 39002 with k 0 or 1
    };
    const Row rows[] = {
        {-1, {39003, 39008, 39009, 39011, 39012}, false},  // 0xFFFF: a code of no meaning
        {0, {39001, 39003, 39006, 39008, 39009, 39011, 39012, 39015}, false},
        {1, {39003, 39008, 39009, 39011, 39012, 39013}, true},
        {2, {39003, 39008, 39009, 39011, 39012, 39013}, true},
        {3, {39001, 39003, 39006, 39008, 39009, 39011, 39012, 39013, 39015}, true},
        {5, {39003, 39008, 39009, 39011, 39012, 39014}, false},
        {8, {39003, 39005, 39011, 39012}, false},
    };
    for (const Row& row : rows) {
        for (int k : {0, 1, 2, -1}) {
            for (int project : {0, 1}) {
                for (int renamable : {0, 1}) {
                    std::set<UINT> expected = row.ids;
                    if (k == 1)
                        expected.insert(39004);
                    if (row.commits && (k == 0 || k == 1))
                        expected.insert(39002);
                    if (project)
                        expected.insert({39001, 39002, 39015});
                    if (renamable)
                        expected.insert(39007);
                    EXPECT_EQ(Enabled(proc, Word(row.s, k), 1, renamable, project), expected)
                        << row.s << " " << k << " " << project << " " << renamable;
                }
            }
        }
    }
    // Status not known: s = k = -1.
    EXPECT_EQ(Enabled(proc, Word(3, 1), 0, 1, 0), (std::set<UINT>{39003, 39011, 39012}));
    EXPECT_EQ(Enabled(proc, Word(3, 1), 0, 1, 1), (std::set<UINT>{39001, 39002, 39003, 39011, 39012, 39015}));

    EXPECT_EQ(ServiceEnabled(proc), (std::set<UINT>{39001, 39002, 39005, 39011, 39012, 39015}));
}

}  // namespace
