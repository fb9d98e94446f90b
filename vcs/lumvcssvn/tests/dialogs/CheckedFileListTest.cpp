// The checked file lists over a real working copy on a file://
// repository: which rows each dialog's source gives, the select-all box,
// and the paths OK hands back.
#include "dialogs/workingcopy/CheckedFileList.h"

#include "SvnFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

using namespace lumvcssvn;
using svntest::Quote;
using svntest::Shell;

// Each row as "text|column|column…".
std::vector<std::string> Rows(const CheckedFileList& list)
{
    std::vector<std::string> rows;
    for (const FileRow& row : list.Rows()) {
        std::string text = row.text.ToUtf8();
        for (const CString& column : row.columns)
            text += "|" + column.ToUtf8();
        rows.push_back(text + (row.checked ? "" : " (unchecked)"));
    }
    return rows;
}

class SvnCheckedFileList : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wc = m_repository.Checkout("wc");
        const std::string svn = std::string(svntest::kSvn) + " ";
        svntest::WriteFile(m_wc + "/a.js", "changed\n");
        svntest::WriteFile(m_wc + "/Makefile", "all:\n");
        svntest::WriteFile(m_wc + "/new.txt", "unversioned\n");
        svntest::WriteFile(m_wc + "/sub/c.js", "changed too\n");
        std::filesystem::create_directories(m_scratch / "outside");
        std::filesystem::create_symlink(m_scratch / "outside", m_wc + "/escape");
        bool ok = false;
        Shell(svn + "add -q " + Quote(m_wc + "/Makefile"), &ok);
        ASSERT_TRUE(ok);
        Shell(svn + "rm -q " + Quote(m_wc + "/b.js"), &ok);
        ASSERT_TRUE(ok);
        Shell(svn + "lock -q --username tester " + Quote(m_wc + "/sub/c.js"), &ok);
        ASSERT_TRUE(ok);
    }
    CString Wc(const std::string& name = "") const { return CString::FromUtf8(name.empty() ? m_wc : m_wc + "/" + name); }

    svntest::ScratchFolder m_scratch;
    svntest::Repository m_repository{m_scratch};
    std::string m_wc;
    SvnSession m_session = svntest::Session("tester");
};

TEST_F(SvnCheckedFileList, EachDialogsSourceGivesItsRows)
{
    {
        // Add: the file given, then every line the folder's plain status
        // prints, in its order, whatever the letter; the link leading out
        // of the project gives no row.
        CheckedFileList list(Wc());
        FillAddRows(list, m_session, {Wc("Makefile"), Wc()});
        std::vector<std::string> expected{"Makefile|"};
        std::istringstream status(Shell(std::string(svntest::kSvn) + " status " + Quote(m_wc)));
        for (std::string line; std::getline(status, line);) {
            const std::string path = line.substr(8);
            if (path == m_wc + "/escape")
                continue;
            const std::string relative = path.substr(m_wc.size() + 1);
            const std::string extension = std::filesystem::path(relative).extension().string();
            expected.push_back(relative + "|" + extension);
        }
        EXPECT_EQ(expected.size(), 6u);  // Makefile, then a.js, b.js, Makefile, new.txt, sub/c.js
        EXPECT_EQ(Rows(list), expected);
    }
    {
        CheckedFileList list(Wc());
        FillCommitRows(list, m_session, {Wc()});
        std::vector<std::string> rows = Rows(list);
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, (std::vector<std::string>{"Makefile||Addition|", "a.js|js|Modified|", "b.js|js|Deletion|",
                                                  "sub/c.js|js|Modified|tester"}));
        EXPECT_EQ(list.Counter(), u"4 files selected, 4 files total");
    }
    {
        CheckedFileList list(Wc());
        FillLockRows(list, m_session, {Wc("a.js"), Wc("new.txt"), Wc("sub/c.js")});
        EXPECT_EQ(Rows(list), (std::vector<std::string>{"a.js|js|", "sub/c.js|js|tester"}));
    }
    {
        CheckedFileList list(Wc());
        FillRevertRows(list, m_session, {Wc("a.js"), Wc("b.js"), Wc("Makefile"), Wc("new.txt"), Wc("sub")});
        EXPECT_EQ(Rows(list), (std::vector<std::string>{"a.js|Modified", "b.js|Deletion", "Makefile|Addition"}));
    }
    {
        // Unlock lists what it is given, but nothing outside the project.
        CheckedFileList list(Wc());
        FillUnlockRows(list, {Wc("sub/c.js"), Wc("../elsewhere.txt"), Wc("escape/x.txt"), CString(u"/etc/passwd")});
        EXPECT_EQ(Rows(list), std::vector<std::string>{"sub/c.js"});
    }
}

TEST(SvnCheckedFileListRows, SelectAllFollowsTheRowsAndOkHandsBackTheChecked)
{
    CheckedFileList list(u"/p/Shop");
    for (const char16_t* path : {u"/p/Shop/a.js", u"/p/Shop/sub/b.js", u"/p/Shop/c"})
        ASSERT_TRUE(list.Add(path, {}));
    EXPECT_EQ(list.Summary(), kAllChecked);
    list.SetChecked(1, false);
    EXPECT_EQ(list.Summary(), kSomeChecked);
    EXPECT_EQ(list.Counter(), u"2 files selected, 3 files total");
    EXPECT_EQ(list.CheckedPaths(), (std::vector<CString>{u"/p/Shop/a.js", u"/p/Shop/c"}));
    // A click on the box in its third state: the box moves on to checked
    // or clear, and every row follows.
    EXPECT_EQ(list.ClickSelectAll(kAllChecked), kAllChecked);
    EXPECT_EQ(list.CheckedCount(), 3);
    EXPECT_EQ(list.ClickSelectAll(kSomeChecked), kNoneChecked);
    EXPECT_EQ(list.Summary(), kNoneChecked);
    EXPECT_TRUE(list.CheckedPaths().empty());

    for (int x : {5, 12, 20})
        EXPECT_TRUE(CheckedFileList::IsCheckColumn(x)) << x;
    for (int x : {4, 21, 100})
        EXPECT_FALSE(CheckedFileList::IsCheckColumn(x)) << x;

    // Status lines: the path from the eighth column on, only when absolute.
    EXPECT_EQ(StatusLinePath(u"M       /p/Shop/a.js"), u"/p/Shop/a.js");
    EXPECT_EQ(StatusLinePath(u"     K  /p/Shop/a b.js"), u"/p/Shop/a b.js");
    EXPECT_EQ(StatusLinePath(u"Performing status on external item at '/p/Shop/x':"), u"");
    EXPECT_EQ(StatusLinePath(u"      >   local file edit, incoming file delete"), u"");
    EXPECT_EQ(ExtensionWithDot(u"/p/Makefile"), u"");
    EXPECT_EQ(ExtensionWithDot(u"/p/a.tar.gz"), u".gz");
    EXPECT_EQ(ExtensionWithoutDot(u"/p/x.y/Makefile"), u"");
    EXPECT_EQ(ExtensionWithoutDot(u"/p/a.js"), u"js");
}

}  // namespace
