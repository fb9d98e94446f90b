// The password, rename, add and commit dialogs, driven headless.
#include "CvsScratch.h"
#include "CvsTestSupport.h"

#include "core/CCvsProc.h"
#include "dialogs/CDlgAddFiles.h"
#include "dialogs/CDlgCommit.h"
#include "dialogs/CDlgPassword.h"
#include "resources/CvsResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

using namespace lumcvs;
namespace headless = plat::headless;

namespace {

// Each test queues its script with ScriptWhenBlocked before it calls DoModal, because DoModal does
// not return until the dialog ends. The script then plays the user from inside that call. It
// copies what the controls show into locals captured by reference, and the expectations read those
// locals once the window has closed.
class CvsDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
    }
};

TEST_F(CvsDialogs, PasswordNeedsAValueAndABlankIsOne)
{
    CDlgPassword dialog;
    bool stayed = false;
    CString caption;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        dialog.GetWindowText(caption);
        ::SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);  // empty: stays open
        // Sampled between the two clicks: the first OK, on an empty field, must leave the window
        // up, and the second one, after a blank was typed, ends it.
        stayed = ::IsWindow(h) && ::IsWindowVisible(h);
        ::SetDlgItemTextW(h, IDC_CVS_PASSWORD, u" ");
        ::SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(caption, CString(u"CVS - Password"));
    // The single blank comes back untrimmed, so a password may consist of blanks or contain them.
    EXPECT_EQ(dialog.m_strPassword, CString(u" "));

    // Cancel must not hand out what was typed: the member stays empty although the edit control
    // held text.
    CDlgPassword cancelled;
    headless::ScriptWhenBlocked([&] {
        ::SetDlgItemTextW(cancelled.GetSafeHwnd(), IDC_CVS_PASSWORD, u"typed");
        ::SendDlgItemMessageW(cancelled.GetSafeHwnd(), IDCANCEL, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.m_strPassword.IsEmpty());
}

TEST_F(CvsDialogs, RenameTakesTheNewName)
{
    CDlgRename dialog;
    CString caption;
    RECT ok{};
    RECT cancel{};
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        dialog.GetWindowText(caption);
        ::GetWindowRect(::GetDlgItem(h, IDOK), &ok);
        ::GetWindowRect(::GetDlgItem(h, IDCANCEL), &cancel);
        ::SetDlgItemTextW(h, IDC_CVS_NEW_NAME, u"renamed.js");
        ::SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(caption, CString(u"CVS - Rename"));
    EXPECT_EQ(dialog.m_strNewName, CString(u"renamed.js"));
    // OK sits directly left of Cancel.
    EXPECT_LT(ok.right, cancel.left);
    // Together with the check above this allows a gap of one or two pixels between the buttons.
    // Equal tops then put them on one line.
    EXPECT_LE(cancel.left - ok.right, 2);
    EXPECT_EQ(ok.top, cancel.top);
}

// One line of a file list, held as UTF-8 so that expected rows can be written as plain literals.
struct Row {
    std::string path;
    std::string extension;
    std::string status;
    bool checked;
    // Lets EXPECT_EQ compare whole vectors of rows, so a missing, extra or reordered row fails as
    // well as a wrong cell.
    bool operator==(const Row&) const = default;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failure would print the raw bytes of a row.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{" << row.path << ", " << row.extension << ", " << row.status << ", " << row.checked << "}";
}

// Reads the live list control, so call it from the script while the dialog is open.
std::vector<Row> Rows(CDlgFileChoice& dialog)
{
    std::vector<Row> rows;
    for (int i = 0; i < dialog.m_list.GetItemCount(); ++i)
        rows.push_back({dialog.m_list.GetItemText(i, 0).ToUtf8(), dialog.m_list.GetItemText(i, 1).ToUtf8(),
                        dialog.m_list.GetItemText(i, 2).ToUtf8(), dialog.m_list.GetCheck(i) != FALSE});
    return rows;
}

// Adds a scratch repository and an opened project. A failed ASSERT in SetUp skips the test body
// but still runs TearDown, where resetting an empty proc does nothing.
class CvsChoiceDialogs : public CvsDialogs {
protected:
    void SetUp() override
    {
        CvsDialogs::SetUp();
        ASSERT_TRUE(scratch.Init());
        // Makefile is there for its missing extension. The commit test changes b.js and d.js under
        // sub and leaves c.js alone, so c.js shows that unchanged files get no row.
        ASSERT_TRUE(scratch.Import("mod", {{"a.js", "a\n"}, {"Makefile", "all:\n"}, {"sub/b.js", "b\n"},
                                           {"sub/c.js", "c\n"}, {"sub/d.js", "d\n"}}));
        proc.emplace();
        proc->SetProjectInfo(scratch.Wide("install"), u"orders", scratch.Wide("work"));
        ASSERT_EQ(proc->ProjectOpen(), 1);
    }
    void TearDown() override { proc.reset(); }

    CvsScratch scratch;
    // Declared after scratch because it is built from it: members are constructed in this order
    // and destroyed in reverse. TearDown drops proc before either of them.
    ScratchRuntime runtime{scratch};
    std::optional<CCvsProc> proc;
};

// Four entries go in: a new file, a known file, an empty path and a file outside the folder. The
// empty path gets no row, which leaves three.
TEST_F(CvsChoiceDialogs, AddChecksOnlyNewFiles)
{
    scratch.Write("work/new.js", "n\n");
    scratch.Write("outside/o.js", "o\n");
    CDlgAddFiles dialog;
    dialog.m_arrFiles.Add(scratch.Wide("work/new.js"));
    dialog.m_arrFiles.Add(scratch.Wide("work/Makefile"));
    dialog.m_arrFiles.Add(u"");
    dialog.m_arrFiles.Add(scratch.Wide("outside/o.js"));
    dialog.m_strFolder = scratch.Wide("work");
    dialog.m_strCvsRoot = CString::FromUtf8(scratch.Root());
    std::vector<Row> rows;
    CString root;
    headless::ScriptWhenBlocked([&] {
        rows = Rows(dialog);
        dialog.GetDlgItemText(IDC_CVS_ADD_ROOT, root);
        // Index 2 counts rows, not entries of m_arrFiles: it is outside/o.js, since the empty path
        // was skipped. Row 0 is already checked, so OK should return two files.
        dialog.m_list.SetCheck(2, TRUE);
        ::SendDlgItemMessageW(dialog.GetSafeHwnd(), IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::string outside = scratch.Path("outside/o.js");
    // Paths are shown relative to m_strFolder, and a file outside it keeps its full path. For a
    // name without a dot the extension column holds the full path.
    EXPECT_EQ(rows, (std::vector<Row>{{"new.js", "js", "", true},
                                      {"Makefile", scratch.Path("work/Makefile"), "", false},
                                      {outside, "js", "", false}}));
    EXPECT_EQ(root.ToUtf8(), scratch.Root());
    // OK replaces the four entries with the checked rows, and as full paths even where the row
    // showed a relative one.
    ASSERT_EQ(dialog.m_arrFiles.GetSize(), 2);
    EXPECT_EQ(dialog.m_arrFiles[0], scratch.Wide("work/new.js"));
    EXPECT_EQ(dialog.m_arrFiles[1].ToUtf8(), outside);
}

TEST_F(CvsChoiceDialogs, CommitListsTheChangedFilesBelowAFolder)
{
    // Needs Merge: changed here while a newer revision went in elsewhere.
    ASSERT_TRUE(scratch.Checkout("mod", "second"));
    scratch.Write("second/sub/d.js", "d\nnewer\n");
    scratch.Shell("cvs -Q commit -m newer sub/d.js", "second");
    ASSERT_TRUE(scratch.LastSucceeded());
    // The second folder has already committed its own d.js, so this edit starts from an outdated
    // revision and the row reads Merge. b.js is only edited here and reads Modified.
    scratch.Write("work/sub/d.js", "d\nmine\n");
    scratch.Write("work/sub/b.js", "b\nchanged\n");
    scratch.Write("work/sub/.hidden.js", "h\n");
    scratch.Write("work/a.js", "a\nchanged, not below the folder\n");
    CDlgCommit dialog;
    // A folder is given instead of files, and the dialog has to find the changed files below it.
    // Neither the hidden file nor a.js, which lies above sub, may show up.
    dialog.m_arrFiles.Add(scratch.Wide("work/sub"));
    dialog.m_strFolder = scratch.Wide("work");
    dialog.m_strCvsRoot = CString::FromUtf8(scratch.Root());
    std::vector<Row> rows;
    std::vector<Row> cleared;
    CString count;
    CString clearedCount;
    int boxAfter = -1;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        rows = Rows(dialog);
        dialog.GetDlgItemText(IDC_CVS_COUNT, count);
        // The box is checked; a click clears it and every row.
        ::SendDlgItemMessageW(h, IDC_CVS_SELECT_ALL, BM_CLICK, 0, 0);
        cleared = Rows(dialog);
        boxAfter = int(::IsDlgButtonChecked(h, IDC_CVS_SELECT_ALL));
        dialog.GetDlgItemText(IDC_CVS_COUNT, clearedCount);
        // All rows are clear by now, so checking row 1 alone must make sub/d.js the only file
        // returned.
        dialog.m_list.SetCheck(1, TRUE);
        ::SetDlgItemTextW(h, IDC_CVS_COMMENT, u"entry: total");
        ::SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rows, (std::vector<Row>{{"sub/b.js", "js", "Modified", true}, {"sub/d.js", "js", "Merge", true}}));
    EXPECT_EQ(count, CString(u"2 files selected, 2 files total"));
    for (const Row& row : cleared)
        EXPECT_FALSE(row.checked);
    EXPECT_EQ(boxAfter, int(BST_UNCHECKED));
    EXPECT_EQ(clearedCount, CString(u"0 files selected, 2 files total"));
    ASSERT_EQ(dialog.m_arrFiles.GetSize(), 1);
    EXPECT_EQ(dialog.m_arrFiles[0], scratch.Wide("work/sub/d.js"));
    EXPECT_EQ(dialog.m_strMessage, CString(u"entry: total"));
    EXPECT_FALSE(dialog.m_bKeepLocks);
}

TEST_F(CvsChoiceDialogs, ACommitWithoutRowsOnlyCancels)
{
    CDlgCommit dialog;
    dialog.m_arrFiles.Add(scratch.Wide("work/a.js"));  // up to date: no row
    dialog.m_strFolder = scratch.Wide("work");
    // Both flags start as the opposite of what is expected, so the test cannot pass unless the
    // script ran.
    bool okEnabled = true;
    bool keepLocksShown = true;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        okEnabled = ::IsWindowEnabled(::GetDlgItem(h, IDOK));
        keepLocksShown = ::IsWindowVisible(::GetDlgItem(h, IDC_CVS_KEEP_LOCKS));
        ::SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(keepLocksShown);
}

}  // namespace
