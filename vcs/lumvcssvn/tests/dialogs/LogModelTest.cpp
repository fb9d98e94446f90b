// The log dialog's history: entries in the client's order and the status
// line, the changed-path rows, the context menu a selection offers, the
// compare's revisions, and stop-on-copy over a real history with a copy.
#include "dialogs/log/LogModel.h"

#include "SvnFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace lumvcssvn;
using svntest::Quote;
using svntest::Shell;

// Builds one block in the layout of svn log -v: header, changed paths, a blank line, the message.
// The revision is used twice, so Entry(10, ...) starts with "r10" and ends with "message 10". The
// paths argument brings its own three leading spaces, since the format puts none before it.
CString Entry(int revision, const char16_t* paths)
{
    CString text;
    text.Format(u"r%d | ann | 2027-01-02 10:00:00 +0000 (Sat, 02 Jan 2027) | 1 line\nChanged paths:\n%s\n\nmessage %d",
                revision, paths, revision);
    return text;
}

TEST(SvnLogModel, RowsStatusLineMenusAndCompare)
{
    LogModel model;
    // The key "a.js" decides which changed path gives an entry its action. Four blocks go in and
    // three entries come out: the text without a header is dropped and the rest keep their order.
    model.Read(u"a.js", {Entry(10, u"   M /trunk/a.js"), Entry(8, u"   X /trunk/a"), u"not an entry",
                         Entry(5, u"   A /trunk/a.js")});
    ASSERT_EQ(model.Entries().size(), 3u);
    EXPECT_EQ(model.Entries()[0].revision, u"10");
    EXPECT_EQ(model.Entries()[1].revision, u"8");
    EXPECT_EQ(model.Entries()[2].revision, u"5");
    EXPECT_EQ(model.Entries()[0].action, u"Modified");
    // The range runs from the lowest to the highest revision although the entries stand newest
    // first, and 3 counts entries, not the numbers between 5 and 10. The argument is only the
    // number of selected rows.
    EXPECT_EQ(model.StatusText(1), u"Showing 3 revision(s), from revision 5 to revision 10 - 1 revision(s) selected.");

    // The letter X has no action name, yet its row is kept and shown as "Unknown".
    const std::vector<ChangedPathRow> rows = ChangedPathRows(model.Entries()[1]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].action, u"Unknown");
    EXPECT_EQ(rows[0].path, u"/trunk/a");

    // Indexed by the number of selected rows: one row gives menu 0, two give menu 1, and none or
    // three give -1, no menu. With the second argument true, each of the four counts gives -1.
    const int menus[] = {-1, 0, 1, -1};
    for (int selected = 0; selected < 4; ++selected) {
        EXPECT_EQ(RevisionMenuFor(selected, false), menus[selected]) << selected;
        EXPECT_EQ(RevisionMenuFor(selected, true), -1) << selected;
    }
    CString first;
    CString second;
    CompareRevisions({u"10"}, first, second);
    EXPECT_EQ(first, u"10");
    EXPECT_EQ(second, u"");
    CompareRevisions({u"10", u"5"}, first, second);
    EXPECT_EQ(second, u"5");
}

TEST(SvnLogModel, StopOnCopyEndsTheHistoryAtTheCopy)
{
    svntest::ScratchFolder scratch;
    svntest::Repository repository(scratch);
    // The fixture's own commit is r1, so the commits below become r2 (a.js edited), r3 (a.js
    // copied to copy.js) and r4 (the copy edited).
    const std::string wc = repository.Checkout("wc");
    const std::string svn = std::string(svntest::kSvn) + " ";
    bool ok = false;
    svntest::WriteFile(wc + "/a.js", "two\n");
    Shell(svn + "commit -q -m two " + Quote(wc), &ok);
    ASSERT_TRUE(ok);
    Shell(svn + "cp -q " + Quote(wc + "/a.js") + " " + Quote(wc + "/copy.js"), &ok);
    Shell(svn + "commit -q -m copied " + Quote(wc), &ok);
    ASSERT_TRUE(ok);
    svntest::WriteFile(wc + "/copy.js", "four\n");
    Shell(svn + "commit -q -m four " + Quote(wc), &ok);
    ASSERT_TRUE(ok);

    const SvnSession session = svntest::Session();
    const CString path = CString::FromUtf8(wc + "/copy.js");
    LogModel model;
    ASSERT_TRUE(model.Load(session, path, true, false));
    // Find gives an index or -1, so 0 or more means that the option was passed.
    EXPECT_GE(model.CommandLine().Find(u"--stop-on-copy"), 0);
    ASSERT_EQ(model.Entries().size(), 2u);
    EXPECT_EQ(model.Entries()[0].revision, u"4");
    EXPECT_EQ(model.Entries()[1].revision, u"3");
    EXPECT_EQ(model.Entries()[1].action, u"Added");

    ASSERT_TRUE(model.Load(session, path, false, false));
    EXPECT_LT(model.CommandLine().Find(u"--stop-on-copy"), 0);
    // Without the option the history runs on through the copy: r4 and r3 are copy.js's own, r2 and
    // r1 come from a.js.
    ASSERT_EQ(model.Entries().size(), 4u);
    EXPECT_EQ(model.Entries()[3].revision, u"1");
    EXPECT_EQ(model.StatusText(2), u"Showing 4 revision(s), from revision 1 to revision 4 - 2 revision(s) selected.");
    // Before the copy the history is a.js's, which is not the key copy.js.
    EXPECT_EQ(model.Entries()[2].action, u"");

    // A failed load also clears the four entries of the load before it, so no stale history stays
    // in the model.
    EXPECT_FALSE(model.Load(session, CString::FromUtf8(wc + "/missing.js"), true, false));
    EXPECT_TRUE(model.Entries().empty());
}

}  // namespace

namespace {

// A branch merged back: with merged revisions included, the branch's
// revisions follow the merge, and the client's "Merged via" note is no
// changed path.
TEST(SvnLogModel, MergedRevisionsFollowTheMergeWithoutTheirNote)
{
    svntest::ScratchFolder scratch;
    svntest::Repository repository(scratch);
    const std::string wc = repository.Checkout("wc");
    const std::string svn = std::string(svntest::kSvn) + " ";
    const std::string trunk = wc + "/trunk";
    bool ok = false;
    Shell(svn + "mkdir -q " + Quote(trunk), &ok);
    svntest::WriteFile(trunk + "/t.js", "t\n");
    Shell(svn + "add -q " + Quote(trunk + "/t.js") + " && " + svn + "commit -q -m trunk " + Quote(wc), &ok);
    ASSERT_TRUE(ok);
    Shell(svn + "cp -q " + Quote(trunk) + " " + Quote(wc + "/branch") + " && " + svn + "commit -q -m branch " +
              Quote(wc), &ok);
    ASSERT_TRUE(ok);
    svntest::WriteFile(wc + "/branch/t.js", "t\nb\n");
    Shell(svn + "commit -q -m onbranch " + Quote(wc), &ok);
    ASSERT_TRUE(ok);
    // The update comes first because commits leave the working copy at mixed revisions, and svn
    // merge refuses such a target. This commit becomes r5.
    Shell(svn + "update -q " + Quote(wc) + " && " + svn + "merge -q " + Quote(repository.Url() + "/branch") + " " +
              Quote(trunk) + " && " + svn + "commit -q -m merged " + Quote(wc), &ok);
    ASSERT_TRUE(ok);

    LogModel model;
    ASSERT_TRUE(model.Load(svntest::Session(), CString::FromUtf8(trunk), false, true));
    EXPECT_GE(model.CommandLine().Find(u"--use-merge-history"), 0);
    std::vector<CString> revisions;
    for (const LogEntry& entry : model.Entries())
        revisions.push_back(entry.revision);
    // r4 and r3 are the branch's revisions brought in by the merge r5, and r2 is the commit that
    // created trunk, so r1 is not listed.
    EXPECT_EQ(revisions, (std::vector<CString>{u"5", u"4", u"3", u"2"}));
    // The merge records svn:mergeinfo on trunk itself, which makes the folder a modified path of
    // r5.
    EXPECT_EQ(model.Entries()[0].action, u"Modified");
    const std::vector<ChangedPathRow> rows = ChangedPathRows(model.Entries()[1]);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].action, u"Modified");
    EXPECT_EQ(rows[0].path, u"/branch/t.js");
    EXPECT_EQ(model.Entries()[1].message, u"onbranch");
}

}  // namespace
