// The history dialog's reading of a real "cvs log" with a tag, a branch
// and a commit on it, the symbolic-name table past 100 names, and the
// temporary copy's name.
#include "CvsScratch.h"

#include "dialogs/history/RevisionTreeModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumcvs;

namespace revision_tree_model_test {

TEST(CvsRevisionTree, ARealLogWithATagAndABranch)
{
    CvsScratch scratch;
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("hist", {{"f.txt", "a\n"}}));
    // Both tags are set while 1.2 is current, so the branch starts there and its first commit
    // becomes 1.2.2.1. The last update with -A returns the folder to the trunk.
    const std::string steps = "echo b >> f.txt && cvs -Q commit -m 'second\ntwo lines' f.txt && "
                              "cvs -Q tag REL_1 f.txt && cvs -Q tag -b BR f.txt && "
                              "echo c >> f.txt && cvs -Q commit -m third f.txt && "
                              "cvs -Q update -r BR f.txt && echo d >> f.txt && cvs -Q commit -m onbranch f.txt && "
                              "cvs -Q update -A f.txt";
    const std::string made = scratch.Shell(steps, "work");
    ASSERT_TRUE(scratch.LastSucceeded()) << made;
    const CString log = CString::FromUtf8(scratch.Shell("cvs -q log f.txt", "work"));

    RevisionTreeModel model;
    model.Parse(log);
    // The datum numbers the rows that carry a log entry, here 0 to 4, as many as the model has
    // comments. HEAD and the branch rows have no entry and hold -1.
    struct Expected {
        const char16_t* text;
        const char16_t* revision;
        int level;
        int datum;
        const char16_t* comment;
    };
    const Expected expected[] = {
        {u"HEAD", u"", 0, -1, u""},
        {u"1.3", u"1.3", 1, 0, u"third"},
        {u"REL_1", u"1.2", 1, 1, u"second\ntwo lines"},
        {u" 1.2.2", u"1.2.2", 2, -1, u""},
        {u"1.1", u"1.1", 1, 2, u"Initial revision"},
        {u" 1.1.1", u"1.1.1", 2, -1, u""},
        {u"start", u"1.1.1.1", 3, 3, u"start"},
        {u"1.2.2.1", u"1.2.2.1", 3, 4, u"onbranch"},
    };
    const std::vector<RevisionRow>& rows = model.Rows();
    // Stops the test on a wrong count, since the loop indexes the table by row and the checks
    // after it read rows 1 and 4. The log is printed to show what was parsed.
    ASSERT_EQ(rows.size(), std::size(expected)) << log.ToUtf8();
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text, CString(expected[i].text)) << i;
        EXPECT_EQ(rows[i].revision, CString(expected[i].revision)) << i;
        EXPECT_EQ(rows[i].level, expected[i].level) << i;
        EXPECT_EQ(rows[i].datum, expected[i].datum) << i;
        EXPECT_EQ(rows[i].comment, CString(expected[i].comment)) << i;
    }
    EXPECT_EQ(rows[1].author.IsEmpty(), false);
    EXPECT_EQ(rows[1].state, CString(u"Exp"));
    EXPECT_EQ(rows[1].changes, CString(u"+1 -0"));
    // The date is that of the test run, so only the century can be compared.
    EXPECT_EQ(rows[1].date.Left(2), CString(u"20"));
    // The initial revision changed no lines.
    EXPECT_EQ(rows[4].changes, CString());
    EXPECT_EQ(model.Comments().GetSize(), 5);
    EXPECT_EQ(RevisionTreeModel::TotalRevisions(log), CString(u"5"));
    ASSERT_EQ(model.Symbols().size(), 4u);
    // CVS stores a branch tag with a 0 before its last number, so branch 1.2.2 is listed as
    // 1.2.0.2. The table keeps that form as it is.
    EXPECT_EQ(model.Symbols()[0], std::make_pair(CString(u"BR"), CString(u"1.2.0.2")));
}

TEST(CvsRevisionTree, FieldsLabelsAndAHeaderOfManyNames)
{
    CString log = u"head: 1.1\nsymbolic names:\n";
    // Name Ti stands for revision 1.(i+1): T0 is 1.1 and T149 is 1.150, the one revision the log
    // goes on to describe.
    for (int i = 0; i < 150; ++i) {
        CString line;
        line.Format(u"\tT%d: 1.%d\n", i, i + 1);
        log += line;
    }
    log += u"keyword substitution: kv\ndescription:\n----------------------------\nrevision 1.150\n"
           u"date: d;  author: me;  state: Exp;\nlast\n"
           u"=============================================================================\n";
    RevisionTreeModel model;
    model.Parse(log);
    EXPECT_EQ(model.Symbols().size(), 150u);
    // HEAD and 1.150. The label of the second row can be found only if the last of the 150 names
    // was kept.
    ASSERT_EQ(model.Rows().size(), 2u);
    EXPECT_EQ(model.Rows()[1].text, CString(u"T149"));
    EXPECT_EQ(model.Rows()[1].comment, CString(u"last"));
    // Blanks after the number are ignored in the lookup. A revision without a name comes back as
    // its own number, with the blanks removed.
    EXPECT_EQ(model.RevisionLabel(u"1.1  "), CString(u"T0"));
    EXPECT_EQ(model.RevisionLabel(u"9.9 "), CString(u"9.9"));

    int pos = 0;
    EXPECT_EQ(RevisionTreeModel::LogField(u"x date: d1;  author: a;", u"author: ", pos), CString(u"a"));
    // "author: " begins at 13 and is 8 long, so the value starts at 21 and its semicolon is at 22,
    // where the position is left.
    EXPECT_EQ(pos, 22);
    EXPECT_EQ(RevisionTreeModel::LogField(u"x date: d1;  author: a;", u"state: ", pos), CString());
    // A field that is not found gives an empty text and leaves the position alone, so a search for
    // the next field can go on from there.
    EXPECT_EQ(pos, 22);
    pos = 0;
    EXPECT_EQ(RevisionTreeModel::LogField(u"x lines: +1", u"lines: ", pos), CString());
    // The field is there but no semicolon ends it: the value is empty and the position becomes -1,
    // unlike the case of a missing field.
    EXPECT_EQ(pos, -1);

    // No separator: only HEAD.
    model.Parse(u"description:\nnothing more");
    // The same model is parsed a second time, so this also shows that the rows of the earlier log
    // do not stay.
    EXPECT_EQ(model.Rows().size(), 1u);
}

TEST(CvsRevisionTree, TheCopyStaysInTheTemporaryFolder)
{
    EXPECT_EQ(RevisionCopyPath(u"/t/", u"1.2.2.1", u"f.txt"), CString(u"/t/Diff_1.2.2.1_f.txt"));
    // A revision must be numbers joined by single dots. A tag, an empty part or a slash gives an
    // empty path, which stands for a refusal.
    for (const char16_t* revision : {u"REL_1", u"../1.2", u"1..2", u".1", u"1.", u"", u"1.2/x"})
        EXPECT_EQ(RevisionCopyPath(u"/t/", revision, u"f.txt"), CString()) << CString(revision).ToUtf8();
    // These names are no plain file name: they are empty, mean a folder, or contain a separator
    // that would lead below the temporary folder.
    for (const char16_t* name : {u"..", u".", u"", u"a/b"})
        EXPECT_EQ(RevisionCopyPath(u"/t/", u"1.2", name), CString()) << CString(name).ToUtf8();
}

}  // namespace revision_tree_model_test
