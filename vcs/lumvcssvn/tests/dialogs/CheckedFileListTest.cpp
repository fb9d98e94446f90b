// The checked file lists over a real working copy on a file://
// repository: which rows each dialog's source gives, the select-all box,
// and the paths OK hands back.
#include "dialogs/workingcopy/CheckedFileList.h"
#include "dialogs/workingcopy/FileListDialogs.h"

#include "SvnFixture.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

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
    // A column is appended even when empty, so "Makefile|" is a row with one empty column. Only
    // cleared rows get the suffix, so an expected string without it also states that the row is
    // checked.
    std::vector<std::string> rows;
    for (const FileRow& row : list.Rows()) {
        std::string text = row.text.ToUtf8();
        for (const CString& column : row.columns)
            text += "|" + column.ToUtf8();
        rows.push_back(text + (row.checked ? "" : " (unchecked)"));
    }
    return rows;
}

// One working copy holding each state the sources must tell apart: a.js modified, b.js deleted,
// Makefile added, new.txt unversioned, sub/c.js modified and locked, and a link whose target lies
// outside the project. The tests count on exactly this set, so a file added here changes their
// expected rows.
class SvnCheckedFileList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Everything below, and Wc() in the tests, builds on m_wc, so the checkout has to come
        // first.
        m_wc = m_repository.Checkout("wc");
        const std::string svn = std::string(svntest::kSvn) + " ";
        svntest::WriteFile(m_wc + "/a.js", "changed\n");
        svntest::WriteFile(m_wc + "/Makefile", "all:\n");
        svntest::WriteFile(m_wc + "/new.txt", "unversioned\n");
        svntest::WriteFile(m_wc + "/sub/c.js", "changed too\n");
        std::filesystem::create_directories(m_scratch / "outside");
        std::filesystem::create_symlink(m_scratch / "outside", m_wc + "/escape");
        // Each command is asserted before the next one runs. A fatal failure in SetUp makes gtest
        // skip the test body, so no test compares rows from a half-built working copy.
        bool ok = false;
        Shell(svn + "add -q " + Quote(m_wc + "/Makefile"), &ok);
        ASSERT_TRUE(ok);
        Shell(svn + "rm -q " + Quote(m_wc + "/b.js"), &ok);
        ASSERT_TRUE(ok);
        // The lock is taken under the same name as m_session, and "tester" is what the commit and
        // lock rows later show in their last column.
        Shell(svn + "lock -q --username tester " + Quote(m_wc + "/sub/c.js"), &ok);
        ASSERT_TRUE(ok);
    }
    // The name is joined as plain text and not normalized, which lets a test pass
    // "../elsewhere.txt" and have the ".." reach the code under test.
    CString Wc(const std::string& name = "") const { return CString::FromUtf8(name.empty() ? m_wc : m_wc + "/" + name); }

    // Members are built in declaration order and m_repository is constructed from m_scratch, so
    // the scratch folder must stay declared before it. Destruction runs the other way round, the
    // repository going first.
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
        // Makefile is named directly and also turns up in the folder's status, and both rows are
        // expected: the add source does not merge duplicates.
        FillAddRows(list, m_session, {Wc("Makefile"), Wc()});
        std::vector<std::string> expected{"Makefile|"};
        std::istringstream status(Shell(std::string(svntest::kSvn) + " status " + Quote(m_wc)));
        for (std::string line; std::getline(status, line);) {
            // The client prints seven state columns and a blank before the path, so the path
            // starts at index 8: "M       /wc/a.js" gives "/wc/a.js".
            const std::string path = line.substr(8);
            if (path == m_wc + "/escape")
                continue;
            // The extra one drops the slash after the root, leaving the project-relative name that
            // the rows show.
            const std::string relative = path.substr(m_wc.size() + 1);
            // The standard library keeps the dot, as the add rows do (".js"); the commit, lock and
            // revert cases below use other columns, and where an extension appears there it has no
            // dot.
            const std::string extension = std::filesystem::path(relative).extension().string();
            expected.push_back(relative + "|" + extension);
        }
        // The expected rows come from the client's own output, so this fixed count keeps the
        // comparison from passing on a status that printed too little.
        EXPECT_EQ(expected.size(), 6u);  // Makefile, then a.js, b.js, Makefile, new.txt, sub/c.js
        EXPECT_EQ(Rows(list), expected);
    }
    {
        CheckedFileList list(Wc());
        FillCommitRows(list, m_session, {Wc()});
        // The order of commit rows is not part of this check, hence the sort. It compares bytes,
        // which puts the capital M of Makefile before a.js.
        std::vector<std::string> rows = Rows(list);
        std::sort(rows.begin(), rows.end());
        // The columns are extension, kind of change and lock owner. The unversioned new.txt and
        // the link give no row, and Makefile has neither extension nor owner, hence
        // "Makefile||Addition|".
        EXPECT_EQ(rows, (std::vector<std::string>{"Makefile||Addition|", "a.js|js|Modified|", "b.js|js|Deletion|",
                                                  "sub/c.js|js|Modified|tester"}));
        EXPECT_EQ(list.Counter(), u"4 files selected, 4 files total");
    }
    {
        CheckedFileList list(Wc());
        // The unversioned new.txt is dropped, while sub/c.js stays in the list although it is
        // already locked, with its owner shown.
        FillLockRows(list, m_session, {Wc("a.js"), Wc("new.txt"), Wc("sub/c.js")});
        EXPECT_EQ(Rows(list), (std::vector<std::string>{"a.js|js|", "sub/c.js|js|tester"}));
    }
    {
        CheckedFileList list(Wc());
        // The folder sub gives no row although sub/c.js inside it is modified: the revert source
        // looks at the items given and does not descend into them.
        FillRevertRows(list, m_session, {Wc("a.js"), Wc("b.js"), Wc("Makefile"), Wc("new.txt"), Wc("sub")});
        EXPECT_EQ(Rows(list), (std::vector<std::string>{"a.js|Modified", "b.js|Deletion", "Makefile|Addition"}));
    }
    {
        // Unlock lists what it is given, but nothing outside the project.
        CheckedFileList list(Wc());
        // Three ways out of the project are tried: a ".." step, a path through the link, and an
        // absolute path elsewhere. Only the first item survives, as a bare name because this list
        // has no further columns.
        FillUnlockRows(list, {Wc("sub/c.js"), Wc("../elsewhere.txt"), Wc("escape/x.txt"), CString(u"/etc/passwd")});
        EXPECT_EQ(Rows(list), std::vector<std::string>{"sub/c.js"});
    }
}

namespace headless = plat::headless;

// The control is used without a check, so the dialog must be open and the id must be one of its
// controls.
CString ControlText(HWND dialog, int id)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

// The commit dialog headless over the working copy: its rows and
// counter, "Keep locks", the select-all box, and OK with nothing checked.
TEST_F(SvnCheckedFileList, CommitDialogListsTheChangesAndHandsBackTheChecked)
{
    headless::Reset();
    RegisterWorkingCopyDialogs(nullptr);
    CDlgCommit dialog(m_session, Wc(), u"file:///repo");
    // m_paths works in both directions: what to look at before DoModal, and the checked rows'
    // paths after OK.
    dialog.m_paths = {Wc()};
    int rows = 0;
    CString counter;
    CString url;
    // The start values here and below differ from the expected ones, so a step that did not run
    // cannot pass for a right answer.
    bool keepEnabled = true;
    UINT selectAll = 0;
    UINT afterRowClick = 0;
    UINT afterBoxClick = 0;
    CString counterAfter;
    UINT afterOutsideClick = 0;
    int selectedAfterOutside = -1;
    // Declared empty because afterClick refers to it before its body is written. It is assigned
    // before DoModal starts, so it is filled by the time afterClick hands it on.
    std::function<void()> afterOutside;
    // One of four rows is clear when this runs, so the box shows its third state. CheckDlgButton
    // then sets the box without sending BN_CLICKED, leaving it checked over a cleared row. A click
    // that wrongly recomputed the box would turn it back to the third state and be noticed.
    const std::function<void()> afterClick = [&] {
        const HWND window = dialog.GetSafeHwnd();
        afterRowClick = ::IsDlgButtonChecked(window, kSelectAllId);
        counterAfter = ControlText(window, kCommitCounterId);
        // Select-all checked again, then a click on the second row's
        // name: the selection moves, the boxes stay.
        ::CheckDlgButton(window, kSelectAllId, BST_CHECKED);
        const HWND list = ::GetDlgItem(window, kCommitListId);
        CListCtrl* control = static_cast<CListCtrl*>(CWnd::FromHandle(list));
        RECT item{};
        control->GetItemRect(1, &item, LVIR_BOUNDS);
        // x = 60 lies right of the check column, which spans 5 to 20, so the click selects the row
        // without toggling it.
        POINT at{60, (item.top + item.bottom) / 2};
        ::ClientToScreen(list, &at);
        headless::Click(at.x, at.y);
        // The click's effect is read in a further step, once the dialog is waiting for input
        // again.
        headless::ScriptWhenBlocked(afterOutside);
    };
    afterOutside = [&] {
        const HWND window = dialog.GetSafeHwnd();
        const HWND list = ::GetDlgItem(window, kCommitListId);
        // Searching from -1 starts at the top and gives the first selected row, or -1 when there
        // is none.
        selectedAfterOutside = static_cast<CListCtrl*>(CWnd::FromHandle(list))->GetNextItem(-1, LVNI_SELECTED);
        afterOutsideClick = ::IsDlgButtonChecked(window, kSelectAllId);
        // The box clicked on into its third state: the rows are cleared
        // and the box follows them.
        ::CheckDlgButton(window, kSelectAllId, BST_INDETERMINATE);
        // CheckDlgButton only changes the picture, so the notification a real click would send is
        // sent by hand, with the button's handle as lParam.
        const LPARAM box = LPARAM(::GetDlgItem(window, kSelectAllId));
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kSelectAllId, BN_CLICKED), box);
        afterBoxClick = ::IsDlgButtonChecked(window, kSelectAllId);
        if (afterBoxClick == BST_CHECKED)
            ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kSelectAllId, BN_CLICKED), box);
        ::SetDlgItemTextW(window, kCommitMessageId, u"orders: entry");
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    };
    headless::ScriptWhenBlocked([&] {
        const HWND window = dialog.GetSafeHwnd();
        const HWND list = ::GetDlgItem(window, kCommitListId);
        CListCtrl* control = static_cast<CListCtrl*>(CWnd::FromHandle(list));
        rows = control->GetItemCount();
        counter = ControlText(window, kCommitCounterId);
        url = ControlText(window, kCommitUrlId);
        keepEnabled = ::IsWindowEnabled(::GetDlgItem(window, kKeepLocksId)) != FALSE;
        selectAll = ::IsDlgButtonChecked(window, kSelectAllId);
        // The picture is written only when the environment variable is set, so an ordinary run
        // leaves no file behind.
        if (const char* picture = std::getenv("LUMVCSSVN_COMMIT_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, picture);
        }
        // A click on the first row's check box: the rows differ.
        RECT item{};
        control->GetItemRect(0, &item, LVIR_BOUNDS);
        // x = 12 falls inside the check column, so this click clears the first row and leaves 3 of
        // 4 checked.
        POINT at{12, (item.top + item.bottom) / 2};
        ::ClientToScreen(list, &at);
        headless::Click(at.x, at.y);
        headless::ScriptWhenBlocked(afterClick);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(counter, u"4 files selected, 4 files total");
    EXPECT_EQ(url, u"file:///repo");
    EXPECT_FALSE(keepEnabled);
    EXPECT_EQ(selectAll, UINT(BST_CHECKED));
    EXPECT_EQ(afterRowClick, UINT(BST_INDETERMINATE));
    EXPECT_EQ(counterAfter, u"3 files selected, 4 files total");
    EXPECT_EQ(selectedAfterOutside, 1);
    EXPECT_EQ(afterOutsideClick, UINT(BST_CHECKED));
    EXPECT_NE(afterBoxClick, UINT(BST_INDETERMINATE));
    // OK with every row cleared is accepted: it returns an empty list, not the folder that was put
    // in, and the message still comes back.
    EXPECT_TRUE(dialog.m_paths.empty());
    EXPECT_EQ(dialog.m_message, u"orders: entry");
    EXPECT_EQ(dialog.m_keepLocks, 0);
}

TEST_F(SvnCheckedFileList, CommitDialogWithNothingToCommitClosesByItself)
{
    headless::Reset();
    RegisterWorkingCopyDialogs(nullptr);
    // A second checkout is needed because the fixture's own always has changes to commit.
    const std::string clean = m_repository.Checkout("clean");
    CDlgCommit dialog(m_session, CString::FromUtf8(clean), u"");
    dialog.m_paths = {CString::FromUtf8(clean)};
    dialog.m_autoClose = 1;
    bool shown = false;
    // This step runs only if the dialog stops to wait for input, so `shown` staying false proves
    // that it closed by itself. If it does wait, the cancel ends it and the test fails rather than
    // hangs.
    headless::ScriptWhenBlocked([&] {
        shown = true;
        ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(dialog.m_paths.empty());
}

TEST(SvnCheckedFileListRows, SelectAllFollowsTheRowsAndOkHandsBackTheChecked)
{
    CheckedFileList list(u"/p/Shop");
    // Rows start checked, so three additions alone must give the all-checked summary.
    for (const char16_t* path : {u"/p/Shop/a.js", u"/p/Shop/sub/b.js", u"/p/Shop/c"})
        ASSERT_TRUE(list.Add(path, {}));
    EXPECT_EQ(list.Summary(), kAllChecked);
    // Row 1 is sub/b.js. The paths handed back keep the row order and are full paths, not the
    // relative names on display.
    list.SetChecked(1, false);
    EXPECT_EQ(list.Summary(), kSomeChecked);
    EXPECT_EQ(list.Counter(), u"2 files selected, 3 files total");
    EXPECT_EQ(list.CheckedPaths(), (std::vector<CString>{u"/p/Shop/a.js", u"/p/Shop/c"}));
    // A click on the box in its third state: the box moves on to checked
    // or clear, and every row follows.
    EXPECT_EQ(list.ClickSelectAll(kAllChecked), kAllChecked);
    // The argument is the state the box has moved to, the result the state it must take. Checked
    // sets all three rows; the third state clears them, so that click does not leave the box half
    // set.
    EXPECT_EQ(list.CheckedCount(), 3);
    EXPECT_EQ(list.ClickSelectAll(kSomeChecked), kNoneChecked);
    EXPECT_EQ(list.Summary(), kNoneChecked);
    EXPECT_TRUE(list.CheckedPaths().empty());

    // Both edges are tested: 5 and 20 belong to the column, 4 and 21 do not.
    for (int x : {5, 12, 20})
        EXPECT_TRUE(CheckedFileList::IsCheckColumn(x)) << x;
    for (int x : {4, 21, 100})
        EXPECT_FALSE(CheckedFileList::IsCheckColumn(x)) << x;

    // Status lines: the path from the eighth column on, only when absolute.
    EXPECT_EQ(StatusLinePath(u"M       /p/Shop/a.js"), u"/p/Shop/a.js");
    // The K sits in the sixth column and the path still begins at index 8; the blank in the name
    // is kept.
    EXPECT_EQ(StatusLinePath(u"     K  /p/Shop/a b.js"), u"/p/Shop/a b.js");
    // From index 8 this heading reads "ng status on...", which does not begin with a slash, so no
    // path is given. In the next line that position holds a blank.
    EXPECT_EQ(StatusLinePath(u"Performing status on external item at '/p/Shop/x':"), u"");
    EXPECT_EQ(StatusLinePath(u"      >   local file edit, incoming file delete"), u"");
    EXPECT_EQ(ExtensionWithDot(u"/p/Makefile"), u"");
    // Only the last dot counts, and only within the file name: the dot in the folder x.y gives
    // Makefile no extension.
    EXPECT_EQ(ExtensionWithDot(u"/p/a.tar.gz"), u".gz");
    EXPECT_EQ(ExtensionWithoutDot(u"/p/x.y/Makefile"), u"");
    EXPECT_EQ(ExtensionWithoutDot(u"/p/a.js"), u"js");
}

}  // namespace

namespace {

// An external folder of another repository inside the project: its own
// line and the client's heading of its status give no row.
TEST_F(SvnCheckedFileList, AnExternalsLinesGiveNoRow)
{
    // The name keeps this repository apart from the fixture's, which lives in the same scratch
    // folder.
    svntest::Repository other(m_scratch, "other");
    const std::string svn = std::string(svntest::kSvn) + " ";
    bool ok = false;
    // The property value is a URL followed by the local folder name. Joining with && lets a failed
    // propset show in ok, and the update is what brings extlib into the working copy.
    Shell(svn + "propset -q svn:externals " + Quote(other.Url() + "/sub extlib") + " " + Quote(m_wc) + " && " + svn +
              "update -q " + Quote(m_wc), &ok);
    ASSERT_TRUE(ok);
    svntest::WriteFile(m_wc + "/extlib/e.js", "external\n");
    // Once added, the file has a status that would suit both the add and the commit source, so its
    // absence from the rows comes from being in the external.
    Shell(svn + "add -q " + Quote(m_wc + "/extlib/e.js"), &ok);
    ASSERT_TRUE(ok);
    // Without this the loop below could pass merely because the client printed no heading to skip.
    ASSERT_NE(Shell(svn + "status " + Quote(m_wc)).find("Performing status on external item"), std::string::npos);

    for (int source = 0; source < 2; ++source) {
        CheckedFileList list(Wc());
        if (source == 0)
            FillAddRows(list, m_session, {Wc()});
        else
            FillCommitRows(list, m_session, {Wc()});
        for (const std::string& row : Rows(list)) {
            // The folder name catches the external's own line and the files in it; the apostrophe
            // catches the heading, which quotes its path.
            EXPECT_EQ(row.find("extlib"), std::string::npos) << source << " " << row;
            EXPECT_EQ(row.find('\''), std::string::npos) << source << " " << row;
        }
    }
}

}  // namespace

namespace {

// The add, lock, unlock and revert windows: each shows its source's rows
// checked under its caption, and OK hands back the project paths.
TEST_F(SvnCheckedFileList, TheListWindowsShowTheirRowsAndHandThemBack)
{
    headless::Reset();
    RegisterWorkingCopyDialogs(nullptr);
    struct Row {
        // A factory lets one loop handle four dialog classes through their base, each built only
        // when its turn comes.
        std::function<std::unique_ptr<CFileListDialog>()> make;
        std::vector<CString> given;
        int list;
        const char16_t* caption;
        std::vector<CString> back;
    };
    const CString root = Wc();
    const Row rows[] = {
        {[&] { return std::make_unique<CDlgAdd>(m_session, root); }, {Wc("new.txt")}, kAddListId, u"Add",
         {Wc("new.txt")}},
        {[&] { return std::make_unique<CDlgLock>(m_session, root); }, {Wc("a.js"), Wc("new.txt")}, kLockListId,
         u"Lock Files", {Wc("a.js")}},
        {[&] { return std::make_unique<CDlgUnlock>(m_session, root); }, {Wc("sub/c.js")}, kUnlockListId, u"Unlock",
         {Wc("sub/c.js")}},
        {[&] { return std::make_unique<CDlgRevert>(m_session, root); }, {Wc("a.js"), Wc("new.txt")}, kRevertListId,
         u"Dialog", {Wc("a.js")}},
    };
    for (const Row& row : rows) {
        std::unique_ptr<CFileListDialog> dialog = row.make();
        dialog->m_paths = row.given;
        int shown = -1;
        CString caption;
        // An empty list would leave this true, so it means something only together with the row
        // count checked below.
        bool allChecked = true;
        headless::ScriptWhenBlocked([&] {
            const HWND window = dialog->GetSafeHwnd();
            CListCtrl* list = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(window, row.list)));
            shown = list->GetItemCount();
            for (int i = 0; i < shown; ++i)
                allChecked = allChecked && list->GetCheck(i);
            CWnd::FromHandle(window)->GetWindowText(caption);
            ::SendMessageW(window, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(dialog->DoModal(), IDOK) << CString(row.caption).ToUtf8();
        EXPECT_EQ(shown, int(row.back.size())) << CString(row.caption).ToUtf8();
        EXPECT_TRUE(allChecked) << CString(row.caption).ToUtf8();
        EXPECT_EQ(caption, row.caption);
        // The unversioned new.txt comes back from the add window but not from lock or revert,
        // whose sources dropped it before it was shown.
        EXPECT_EQ(dialog->m_paths, row.back) << CString(row.caption).ToUtf8();
    }
}

}  // namespace
