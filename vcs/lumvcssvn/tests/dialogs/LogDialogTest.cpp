// The log dialog over a real history with a copy: its rows and details,
// the status line, the reload without stop-on-copy through the timers,
// the revision list's context menus (Get Revision through the progress
// dialog, the compares through the adaptor's diff), none for three rows
// or in URL mode, and the entries let go at OK.
#include "dialogs/log/CDlgLog.h"

#include "CoreFixture.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumvcssvn;
namespace headless = plat::headless;

// Adds the log dialog's registration and a small history to the core fixture. Set-up runs the base
// first and tear-down runs it last, so the headless state is dropped while the base's objects
// still exist.
class SvnLogDialog : public svntest::CoreTest {
protected:
    // The headless answers and the dialogs shown stay with this test.
    void TearDown() override
    {
        headless::ResetServices();
        headless::Reset();
        svntest::CoreTest::TearDown();
    }
    void SetUp() override
    {
        svntest::CoreTest::SetUp();
        headless::Reset();
        // Under the application's module, where the menu is looked for.
        RegisterLogDialog(lummfc::GetApplicationModule());
    }

    // r2 edits a.js, r3 copies it to copy.js, r4 edits the copy.
    void MakeHistory()
    {
        // The history is built on the revision 1 that the repository starts with. Contents differ
        // on purpose: copy.js reads "two" at r3 and "four" at r4, so the file itself later shows
        // which revision was fetched.
        const std::string wc = svntest::Quote(m_wc);
        svntest::WriteFile(m_wc + "/a.js", "two\n");
        Svn("commit -q -m two " + wc);
        Svn("cp -q " + svntest::Quote(m_wc + "/a.js") + " " + svntest::Quote(m_wc + "/copy.js"));
        Svn("commit -q -m copied " + wc);
        svntest::WriteFile(m_wc + "/copy.js", "four\n");
        Svn("commit -q -m four " + wc);
    }
};

CListCtrl* List(HWND dialog, int id)
{
    // The cast is unchecked, so the id must belong to a list control of an open dialog.
    return static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, id)));
}

CString Text(HWND dialog, int id)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
    return text;
}

std::vector<CString> Column(CListCtrl* list, int column)
{
    std::vector<CString> texts;
    for (int row = 0; row < list->GetItemCount(); ++row)
        texts.push_back(list->GetItemText(row, column));
    return texts;
}

void Select(CListCtrl* list, std::vector<int> rows)
{
    // All rows are cleared first, so the selection ends up as exactly the rows given. They are
    // then selected in the order given, which matters for the details the dialog shows.
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, 0, LVIS_SELECTED);
    for (int row : rows)
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void AskForMenu(HWND dialog)
{
    // The message carries the list's handle and a screen position, as a right click would. The
    // point is fixed at 40, 30 from the list's corner; what the menu offers depends on the
    // selected rows.
    const HWND list = ::GetDlgItem(dialog, kLogRevisionListId);
    RECT bounds{};
    ::GetWindowRect(list, &bounds);
    ::SendMessageW(dialog, WM_CONTEXTMENU, WPARAM(list), MAKELPARAM(bounds.left + 40, bounds.top + 30));
}

// Whether asking for the menu returned without a popup: one that opened
// would block with no step to answer it, which ends the test.
bool NoMenu(HWND dialog)
{
    AskForMenu(dialog);
    return CXTPCommandBars::GetOpenPopup() == nullptr;
}

// The revision list's context menu: the captions of the popup it tracks,
// the one named chosen with a click.
std::vector<CString> ContextMenu(HWND dialog, const CString& choose)
{
    std::vector<CString> captions;
    // The step must be set before the menu is asked for, because the popup runs its own loop and
    // AskForMenu does not return until that ends.
    headless::ScriptWhenBlocked([&] {
        CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
        if (!popup)
            return;
        // If no caption matches, the click goes to -1, -1 and chooses nothing; the captions are
        // still collected for the caller to compare.
        POINT at{-1, -1};
        for (int i = 0; i < popup->GetControlCount(); ++i) {
            CXTPControl* control = popup->GetControl(i);
            captions.push_back(control->GetCaption());
            if (control->GetCaption() == choose) {
                // The control's rectangle is relative to the popup, while the click takes screen
                // coordinates.
                const CPoint centre = control->GetRect().CenterPoint();
                at = {centre.x, centre.y};
                ::ClientToScreen(popup->GetSafeHwnd(), &at);
            }
        }
        headless::Click(at.x, at.y);
    });
    AskForMenu(dialog);
    return captions;
}

TEST_F(SvnLogDialog, ShowsReloadsAndRunsItsMenus)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    MakeHistory();
    const std::string tool = m_scratch / "difftool";
    svntest::WriteFile(tool, "#!/bin/sh\necho \"$*\" >> \"$0.args\"\n");
    // The script is started as a program, so it needs the execute permission.
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    // The quotes keep a tool path with blanks in one piece; the two %s take the files to compare.
    proc.SetOption(u"Program used for diff", CString::FromUtf8("\"" + tool + "\" %s %s"));

    CDlgLog dialog(proc);
    // copy.js began as a copy at r3, so stopping on copies gives r4 and r3, and going past the
    // copy adds r2 and r1 of a.js.
    dialog.m_path = Wc("copy.js");
    std::vector<CString> revisions, actions, changed, reloaded, menu1, menu2;
    bool threeHaveNoMenu = false;
    CString status, message, path, reloadedStatus, twoSelected, detailMessage;
    UINT stopBox = 0;
    UINT mergedBox = 0;
    int rowsAfterGet = 0;
    // Declared first because the opening step refers to it; it is assigned before DoModal runs the
    // steps.
    std::function<void()> afterReload;
    headless::ScriptWhenBlocked([&] {
        const HWND window = dialog.GetSafeHwnd();
        CListCtrl* list = List(window, kLogRevisionListId);
        revisions = Column(list, 0);
        actions = Column(list, 1);
        status = Text(window, kLogStatusId);
        message = Text(window, kLogMessageId);
        changed = Column(List(window, kLogPathListId), 0);
        path = List(window, kLogPathListId)->GetItemText(0, 1);
        stopBox = ::IsDlgButtonChecked(window, kLogStopOnCopyId);
        mergedBox = ::IsDlgButtonChecked(window, kLogMergedId);
        if (const char* picture = std::getenv("LUMVCSSVN_LOG_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, picture);
        }
        ::CheckDlgButton(window, kLogStopOnCopyId, BST_UNCHECKED);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(kLogStopOnCopyId, BN_CLICKED),
                       LPARAM(::GetDlgItem(window, kLogStopOnCopyId)));
        // The reload hangs on timers, so moving the headless clock on by 100 lets them fall due
        // without real waiting. The new rows are read in the next step.
        headless::AdvanceClock(100);
        headless::ScriptWhenBlocked(afterReload);
    });
    afterReload = [&] {
        const HWND window = dialog.GetSafeHwnd();
        CListCtrl* list = List(window, kLogRevisionListId);
        reloaded = Column(list, 0);
        reloadedStatus = Text(window, kLogStatusId);
        // Row 1 is selected last, and the details then show its message, "copied" from r3.
        Select(list, {0, 1});
        twoSelected = Text(window, kLogStatusId);
        detailMessage = Text(window, kLogMessageId);
        // The order of the menu calls counts: the two compares write their lines in this order,
        // and Get Revision comes last because it replaces copy.js, the file that the second
        // compare uses.
        menu2 = ContextMenu(window, u"Compare revisions");
        Select(list, {0});
        menu1 = ContextMenu(window, u"Compare with working copy");
        Select(list, {1});
        ContextMenu(window, u"Get Revision");
        rowsAfterGet = list->GetItemCount();
        Select(list, {0, 1, 2});
        threeHaveNoMenu = NoMenu(window);
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(revisions, (std::vector<CString>{u"4", u"3"}));
    EXPECT_EQ(actions, (std::vector<CString>{u"Modified", u"Added"}));
    // The dialog opens with the top row already selected, which is why one revision is counted and
    // the message and paths are those of r4.
    EXPECT_EQ(status, u"Showing 2 revision(s), from revision 3 to revision 4 - 1 revision(s) selected.");
    EXPECT_EQ(message, u"four");
    EXPECT_EQ(changed, (std::vector<CString>{u"Modified"}));
    EXPECT_EQ(path, u"/copy.js");
    EXPECT_EQ(stopBox, UINT(BST_CHECKED));
    EXPECT_EQ(mergedBox, UINT(BST_UNCHECKED));

    EXPECT_EQ(reloaded, (std::vector<CString>{u"4", u"3", u"2", u"1"}));
    EXPECT_EQ(reloadedStatus, u"Showing 4 revision(s), from revision 1 to revision 4 - 1 revision(s) selected.");
    EXPECT_EQ(twoSelected, u"Showing 4 revision(s), from revision 1 to revision 4 - 2 revision(s) selected.");
    EXPECT_EQ(detailMessage, u"copied");

    EXPECT_EQ(menu2, (std::vector<CString>{u"Compare revisions"}));
    EXPECT_EQ(menu1, (std::vector<CString>{u"Get Revision", u"Compare with working copy"}));
    EXPECT_TRUE(threeHaveNoMenu);
    // Two rows: both revisions; one row: that revision and the working file.
    EXPECT_EQ(svntest::ReadFile(tool + ".args"), m_wc + "/R4_copy.js " + m_wc + "/R3_copy.js\n" + m_wc +
                                                     "/R4_copy.js " + m_wc + "/copy.js\n");

    // A fatal check, because back() on an empty vector is undefined.
    ASSERT_FALSE(m_script.progress.empty());
    const ProgressInputs& get = m_script.progress.back();
    // Get Revision runs as a forced update of the one file to the selected revision. Row 1 is r3,
    // where copy.js still had the text of a.js from r2, so the file reads "two" afterwards.
    EXPECT_EQ(get.operation, kOpUpdate);
    EXPECT_EQ(get.paths, std::vector<CString>{Wc("copy.js")});
    EXPECT_EQ(get.revision, u"3");
    EXPECT_TRUE(get.force);
    EXPECT_EQ(svntest::ReadFile(m_wc + "/copy.js"), "two\n");
    EXPECT_EQ(rowsAfterGet, 4);
    EXPECT_TRUE(dialog.Model().Entries().empty());
}

TEST_F(SvnLogDialog, InUrlModeTheHistoryOfTheUrlHasNoMenu)
{
    CSvnProc& proc = OpenProject(m_wc, m_repository->Url());
    MakeHistory();
    CDlgLog dialog(proc);
    dialog.m_path = CString::FromUtf8(m_repository->Url() + "/copy.js");
    dialog.m_urlMode = 1;
    std::vector<CString> revisions, actions;
    bool noMenu = false;
    headless::ScriptWhenBlocked([&] {
        const HWND window = dialog.GetSafeHwnd();
        revisions = Column(List(window, kLogRevisionListId), 0);
        actions = Column(List(window, kLogRevisionListId), 1);
        // A single selected row would bring up a menu for a working copy path, so its absence here
        // is due to URL mode and not to an empty selection.
        Select(List(window, kLogRevisionListId), {0});
        noMenu = NoMenu(window);
        ::SendMessageW(window, WM_CLOSE, 0, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(revisions, (std::vector<CString>{u"4", u"3"}));
    EXPECT_EQ(actions, (std::vector<CString>{u"Modified", u"Added"}));
    EXPECT_TRUE(noMenu);
    // Closing by WM_CLOSE lets the entries go just as OK does.
    EXPECT_TRUE(dialog.Model().Entries().empty());
}

}  // namespace
