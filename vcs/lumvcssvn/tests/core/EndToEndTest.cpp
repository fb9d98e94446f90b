// One working day on a project checked out from file://: edit, commit
// with a quoted message, bulk refresh, get and release a lock, revert.
// After each step the status words equal those an independent reading of
// `svn status --xml` gives (reference/status_oracle.py).
#include "core/CSvnProc.h"

#include "CoreFixture.h"

#include <map>

namespace {

using namespace lumvcssvn;
using svntest::CoreTest;

class SvnEndToEnd : public CoreTest {
protected:
    // Every file the oracle lists, refreshed one by one, then in bulk.
    void ExpectOracle(const std::string& step)
    {
        const std::map<std::string, unsigned> expected = svntest::OracleWords(m_wc);
        ASSERT_GE(expected.size(), 4u) << step;
        m_proc->RefreshStatusAll();
        for (const auto& [path, word] : expected) {
            int single = 0;
            EXPECT_EQ(m_proc->RefreshStatus(CString::FromUtf8(path), &single, 0), 1);
            EXPECT_EQ(unsigned(single), word) << step << " " << path;
            int bulk = 0;
            m_proc->RefreshStatus(CString::FromUtf8(path), &bulk, 1);
            EXPECT_EQ(unsigned(bulk), (word & 0xFFFF0000u) | 0xFFFFu) << step << " bulk " << path;
        }
    }
};

TEST_F(SvnEndToEnd, EditCommitLockUnlockRevert)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    ExpectOracle("opened");

    svntest::WriteFile(m_wc + "/a.js", "edited\n");
    int word = 0;
    proc.RefreshStatus(Wc("a.js"), &word, 0);
    EXPECT_EQ(proc.FileEdit(Wc("a.js"), word), 1);
    ExpectOracle("edited");

    m_script.paths.push_back({{Wc("a.js")}, u"fix \"quoted\"", false, false});
    EXPECT_EQ(proc.Execute(kIdCommit, {Wc("a.js")}), 1);
    EXPECT_EQ(m_script.calls.back().substr(0, 8), "progress");
    ExpectOracle("committed");
    EXPECT_EQ(Svn("log -r HEAD --xml " + svntest::Quote(m_repository->Url())).find("<msg>fix \"quoted\"</msg>") !=
                  std::string::npos,
              true);
    EXPECT_EQ(Svn("propget --revprop -r HEAD svn:log " + svntest::Quote(m_repository->Url())),
              "fix \"quoted\"\n");

    m_script.paths.push_back({{Wc("b.js")}, u"mine", false, false});
    EXPECT_EQ(proc.Execute(kIdGetLock, {Wc("b.js")}), 1);
    ExpectOracle("locked");
    proc.RefreshStatus(Wc("b.js"), &word, 0);
    EXPECT_EQ(unsigned(word), 0x00000001u);
    // Commit starts with keep-locks set for a file of one's own lock.
    m_script.calls.clear();
    EXPECT_EQ(proc.Execute(kIdCommit, {Wc("b.js")}), 0);
    EXPECT_EQ(m_script.calls.back(), "commit keep=1 closing=0");

    m_script.paths.push_back({{Wc("b.js")}, u"", false, false});
    EXPECT_EQ(proc.Execute(kIdReleaseLock, {Wc("b.js")}), 1);
    ExpectOracle("unlocked");

    svntest::WriteFile(m_wc + "/sub/c.js", "lost\n");
    ExpectOracle("changed");
    m_script.paths.push_back({{Wc("sub/c.js")}, u"", false, false});
    EXPECT_EQ(proc.Execute(kIdRevert, {Wc("sub/c.js")}), 1);
    ExpectOracle("reverted");
    EXPECT_EQ(svntest::ReadFile(m_wc + "/sub/c.js"), "c\n");

    // A command with no paths does nothing.
    EXPECT_EQ(proc.Execute(kIdRevert, {}), 0);
    EXPECT_EQ(proc.Execute(kIdRefresh, {}), 1);
    EXPECT_EQ(proc.Execute(kIdCleanUp, {Wc("a.js")}), 0);
}

}  // namespace
