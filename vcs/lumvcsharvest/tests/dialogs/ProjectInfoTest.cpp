// The project dialog against the peer's database, headless: the
// selections it starts with, the lists each choice fills, the tests of
// OK and the settings it stores.
#include "HarvestFixture.h"

#include "dialogs/CDlgProjectInfo.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <functional>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// Each test opens the dialog over the rows stored in SetUp and drives it from a script, because
// choosing a project refills the states, and a state in turn decides the views, packages and
// processes on offer.
class ProjectInfoTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        HarvestFixture::SetUp();
        headless::Reset();
        RegisterProjectDialog(nullptr);
        // The rows cover the cases the tests need. 'Gone' carries 'N' and is not listed. Zeta's
        // one state uses a baseline view, so it offers no state. Development has two check-out
        // processes and two packages; Archive has one process and no package. The last rows put
        // user 'u' into group 1, the group named in the access rows.
        Store("INSERT INTO HARENVIRONMENT VALUES (20, 'Orders', 30, 'Y'), (21, 'Orders Archive', 31, 'Y'),"
              " (22, 'Zeta', 32, 'Y'), (23, 'Gone', 33, 'N');"
              "INSERT INTO HARVIEW VALUES (40, 20, 'Dev View', 'Working', 30), (41, 20, 'Base', 'Baseline', 30),"
              " (42, 22, 'Zeta Base', 'Baseline', 32), (43, 21, 'Arch View', 'Working', 31);"
              "INSERT INTO HARSTATE VALUES (50, 20, 'Development', 40), (51, 20, 'Release', 41),"
              " (52, 22, 'Frozen', 42), (53, 21, 'Archive', 43);"
              "INSERT INTO HARPACKAGE VALUES (60, 20, 50, 'PKG 2', 40), (61, 20, 50, 'PKG 1', 40);"
              "INSERT INTO harstateprocess VALUES (70, 50, 'Check Out for Update', 'CheckOutProcess', 2, 0, 0),"
              " (71, 50, 'Check Out for Browse', 'CheckOutProcess', 6, 0, 0),"
              " (72, 50, 'Check In Items', 'CheckInProcess', 3, 0, 0), (73, 53, 'Only Out', 'CheckOutProcess', 6, 0, 0);"
              "INSERT INTO harstateprocessaccess VALUES (70, 50, 1, 'Y'), (71, 50, 1, 'Y'), (72, 50, 1, 'Y'),"
              " (73, 53, 1, 'Y');"
              "INSERT INTO haruser VALUES (1, 'u');"
              "INSERT INTO harusersingroup VALUES (1, 1);");
    }
    void TearDown() override
    {
        HarvestFixture::TearDown();
        headless::Reset();
    }
};

// Copies the entries in list order, so they can be compared after the dialog has closed.
std::vector<std::string> Entries(HWND window, int id)
{
    CComboBox* list = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(window, id)));
    std::vector<std::string> out;
    for (int i = 0; i < list->GetCount(); ++i)
        out.push_back(list->GetLBText(i).ToUtf8());
    return out;
}

// GetCurSel gives -1 when nothing is selected, which comes back as an empty string.
std::string Selected(HWND window, int id)
{
    CComboBox* list = static_cast<CComboBox*>(CWnd::FromHandle(::GetDlgItem(window, id)));
    const int at = list->GetCurSel();
    return at < 0 ? "" : list->GetLBText(at).ToUtf8();
}

// Selects the entry of that text as the user does.
void Choose(HWND window, int id, const char16_t* text)
{
    const HWND list = ::GetDlgItem(window, id);
    // The exact search is what keeps "Orders" from landing on "Orders Archive"; -1 makes it cover
    // the whole list. Setting the selection by message does not notify the parent, so CBN_SELENDOK
    // is sent by hand; without it the dependent lists would not be refilled. A text not found
    // gives CB_ERR, -1, which clears the selection.
    const LRESULT at = ::SendMessageW(list, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(text));
    ::SendMessageW(list, CB_SETCURSEL, WPARAM(at), 0);
    ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), LPARAM(list));
}

TEST_F(ProjectInfoTest, StartsFromTheSavedChoices)
{
    // "Orders" also begins "Orders Archive": the search starts after the
    // first entry, so the second is taken.
    m_proc->Settings().project = "Orders";
    // Only the beginning of a state's name: it still finds "Archive".
    m_proc->Settings().state = "Arch";
    CDlgProjectInfo dialog(*m_proc);
    std::vector<std::string> projects, states, views, checkOut;
    std::string project, state, folder;
    // Starts true, so the check at the end also fails if the script never ran.
    bool waiting = true;
    std::function<void()> look = [&] {
        const HWND window = dialog.GetSafeHwnd();
        waiting = WaitCursorShows();
        projects = Entries(window, kProjectListId);
        project = Selected(window, kProjectListId);
        states = Entries(window, kStateListId);
        state = Selected(window, kStateListId);
        views = Entries(window, kViewListId);
        checkOut = Entries(window, kCheckOutListId);
        CString text;
        CWnd::FromHandle(::GetDlgItem(window, kClientFolderId))->GetWindowText(text);
        folder = text.ToUtf8();
        if (const char* picture = std::getenv("LUMVCSHARVEST_PROJECT_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, picture);
        }
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    };
    headless::ScriptWhenBlocked(look);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // 'Gone' is left out, and the rest stand in alphabetical order.
    EXPECT_EQ(projects, (std::vector<std::string>{"Orders", "Orders Archive", "Zeta"}));
    EXPECT_EQ(project, "Orders Archive");
    // Only the state of project 21 appears, so the lists follow the project selected and not the
    // saved name "Orders".
    EXPECT_EQ(states, (std::vector<std::string>{"Archive"}));
    EXPECT_EQ(state, "Archive");
    EXPECT_EQ(views, (std::vector<std::string>{"Arch View"}));
    EXPECT_EQ(checkOut, (std::vector<std::string>{"Only Out"}));
    EXPECT_EQ(folder, m_work);
    EXPECT_EQ(m_proc->Settings().project, "Orders");  // Cancel keeps every setting
    EXPECT_FALSE(waiting);  // the lists are loaded before the user chooses
}

TEST_F(ProjectInfoTest, TheListsLoadUnderTheWaitCursor)
{
    // Makes each database query end with code 5. The dialog must still open, so that the script
    // can cancel it.
    PeerConfig("{\"exit\": {\"hsql\": 5}}");
    CDlgProjectInfo dialog(*m_proc);
    headless::ScriptWhenBlocked([&dialog] { ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Fatal, since front() on an empty vector is undefined.
    ASSERT_FALSE(m_ui.shown.empty());
    EXPECT_NE(m_ui.shown.front().text.find("return [5]"), std::string::npos) << m_ui.shown.front().text;
    // The flag belongs to the moment the message was shown: the failure is reported while the
    // lists are still loading.
    EXPECT_TRUE(m_ui.shown.front().waiting);
    // The wait cursor must not outlive the dialog, even when loading failed.
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(ProjectInfoTest, OkTestsAndStores)
{
    // Zeta has no usable state, and the saved state and package are cleared, so the first OK has
    // nothing to fall back on.
    m_proc->Settings().project = "Zeta";
    m_proc->Settings().state.clear();
    m_proc->Settings().package.clear();
    CDlgProjectInfo dialog(*m_proc);
    std::vector<std::string> zetaStates, archivePackages, views;
    bool stoppedAtState = false, stoppedAtPackage = false;
    // Three presses of OK in one run. Each SendMessageW returns after the press is handled, so the
    // focus can be checked at once. Nothing touches the window after the third press, which ends
    // the dialog.
    std::function<void()> drive = [&] {
        const HWND window = dialog.GetSafeHwnd();
        // A project of baseline states only: no state, OK stops there.
        zetaStates = Entries(window, kStateListId);
        ::SendMessageW(window, WM_COMMAND, kProjectOkId, 0);
        // Both parts count: the dialog is still open, and the focus has moved to the list that
        // lacks a choice.
        stoppedAtState = ::IsWindow(window) && ::GetFocus() == ::GetDlgItem(window, kStateListId);
        // A state without packages: OK stops at the package.
        Choose(window, kProjectListId, u"Orders Archive");
        Choose(window, kStateListId, u"Archive");
        archivePackages = Entries(window, kPackageListId);
        ::SendMessageW(window, WM_COMMAND, kProjectOkId, 0);
        stoppedAtPackage = ::IsWindow(window) && ::GetFocus() == ::GetDlgItem(window, kPackageListId);
        // A full choice.
        Choose(window, kProjectListId, u"Orders");
        Choose(window, kStateListId, u"Development");
        // Project 20 also has the view 'Base', but Development points to view 40, so only "Dev
        // View" is offered.
        views = Entries(window, kViewListId);
        Choose(window, kPackageListId, u"PKG 1");
        Choose(window, kCheckOutListId, u"Check Out for Update");
        Choose(window, kCheckInListId, u"Check In Items");
        ::SendMessageW(window, WM_COMMAND, kProjectOkId, 0);
    };
    headless::ScriptWhenBlocked(drive);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(zetaStates.empty());
    EXPECT_TRUE(stoppedAtState);
    EXPECT_TRUE(archivePackages.empty());
    EXPECT_TRUE(stoppedAtPackage);
    EXPECT_EQ(views, (std::vector<std::string>{"Dev View"}));
    // Traced through the rows: project 20 carries 30 and the view chosen is 40, which gives " 30 ,
    // 40 " with a space around each number.
    EXPECT_EQ(dialog.m_strViewIds, " 30 , 40 ");
    const HarvestSettings& s = m_proc->Settings();
    EXPECT_EQ(s.project, "Orders");
    EXPECT_EQ(s.state, "Development");
    EXPECT_EQ(s.package, "PKG 1");
    EXPECT_EQ(s.view, "Dev View");
    EXPECT_EQ(s.workingDir, m_work);
    EXPECT_EQ(s.checkoutProc, "Check Out for Update");
    EXPECT_EQ(s.checkinProc, "Check In Items");
    // The script never chooses this one. The dialog fills it in itself from the state's other
    // check-out process.
    EXPECT_EQ(s.checkoutProc4Browse, "Check Out for Browse");
}

TEST_F(ProjectInfoTest, OneCheckOutProcessLeavesBrowseEmpty)
{
    // Archive has no package of its own, and without one OK would stop at the package list.
    Store("INSERT INTO HARPACKAGE VALUES (62, 21, 53, 'Old', 43);");
    m_proc->Settings().project = "Orders Archive";
    m_proc->Settings().state = "Archive";
    m_proc->Settings().package = "Old";
    // Lower case and incomplete, yet it selects "Only Out", so the saved name is matched by its
    // beginning and without regard to case.
    m_proc->Settings().checkoutProc = "only";
    CDlgProjectInfo dialog(*m_proc);
    // Nothing is chosen by hand: the selections made from the saved settings must be enough for
    // OK.
    std::function<void()> ok = [&] { ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, kProjectOkId, 0); };
    headless::ScriptWhenBlocked(ok);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(m_proc->Settings().checkoutProc, "Only Out");
    // The state's single process is taken for update, which leaves none for browsing.
    EXPECT_EQ(m_proc->Settings().checkoutProc4Browse, "");
    EXPECT_EQ(dialog.m_strViewIds, " 31 , 43 ");
}

}  // namespace
}  // namespace lumvcsharvest::test
