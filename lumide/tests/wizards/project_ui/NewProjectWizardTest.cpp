// The new project wizard's windows over its values: where it opens, the
// page walk of each mode and the checks Next makes, the Return key, the
// first page's tabs, views and colours, the second page's choice, and the
// picture of the first page.
#include "lumide/wizards/ui/project/DlgNewWizardTempL2.h"

#include "tests/wizards/base/WizardHarness.h"
#include "tests/wizards/screen/RecordedMessages.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/ProjectWizardResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace NewProjectWizardTest {

using namespace lumide;
using namespace lumide::wizards;
namespace fs = std::filesystem;

// The IDE as the wizard's pages see it before Finish: an open project's
// folder (or none), the projects folders and the template folders.
class FoldersHost : public NewProjectHost {
public:
    // An empty folder means that no project is open. The wizard chooses between create and add
    // mode by this answer.
    Cy_XString ProjectFolder() override { return projectFolder; }
    Cy_XString TypeDefinitionPath() override { return {}; }
    Cy_XString GlobalVariablesPath() override { return {}; }
    // The calls that Finish would make do nothing here, because these tests stay with the pages
    // and don't run Finish.
    int OpenProject(const char*) override { return 0; }
    int AddApplication(const char*, const char*) override { return 0; }
    _xmlNode* ProjectRoot() override { return nullptr; }
    _xmlNode* ActiveApplication() override { return nullptr; }
    void RefreshLaunchToolbar() override {}
    void GenerateApplication(const char*) override {}
    int AddPlatformGlobal(const char*) override { return 0; }
    void LoadApplication(const char*) override {}
    void ReloadViewsOfScreen(const char*) override {}
    std::vector<Cy_XString> TemplateFolders() override { return templateFolders; }
    // With no options folder the wizard falls back on the default projects folder, which is the
    // one the expected Locations are built from.
    Cy_XString OptionsProjectsFolder() override { return {}; }
    Cy_XString DefaultProjectsFolder() override { return defaultFolder; }

    // The fields behind the folder queries. A test sets them before it opens a wizard, since the
    // first page is filled when it opens.
    Cy_XString projectFolder;
    Cy_XString defaultFolder;
    std::vector<Cy_XString> templateFolders;
};

std::string Text(HWND window)
{
    // The buffer starts as zeros, so a window without text gives an empty string. GetWindowTextW
    // cuts a longer text to 511 characters and the terminator, which leaves room for the paths
    // used here.
    char16_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return CString(text).ToUtf8();
}

class NewProjectWizardSuite : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The process id keeps test processes running at the same time apart. The folder is
        // removed first in case an earlier process with the same id left one behind.
        m_root = fs::temp_directory_path() / ("lum_newproject_ui_" + std::to_string(getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "projects");
        fs::create_directories(m_root / "open");
        host.defaultFolder = (m_root / "projects").string().c_str();
    }
    void TearDown() override
    {
        // The windows go first, while the folders and the base fixture they were opened under
        // still exist.
        wizardharness::DestroyAllWindows();
        fs::remove_all(m_root);
        WizardTest::TearDown();
    }
    // The slash at the end matches the way the wizard writes a folder, so a name can be appended
    // directly.
    std::string Folder(const char* name) const { return (m_root / name).string() + "/"; }

    // The wizard made modeless, as its modal loop would have it on start.
    void Open(CDlgNewWizardTempL2& wizard)
    {
        // A failed assertion here ends only Open, not the test that called it.
        ASSERT_TRUE(wizard.Create(kIdNewProjectWizardDialog, nullptr));
        wizard.ShowWindow(SW_SHOW);
        Offer(wizard);
    }
    // One message as the modal loop hands it on: pre-translated first.
    static void Offer(CDlgNewWizardTempL2& wizard)
    {
        // WM_NULL asks for nothing itself, so whatever changes comes from PreTranslateMessage. The
        // helpers end with this step so that the buttons are up to date before they are checked.
        MSG msg{wizard.GetSafeHwnd(), WM_NULL, 0, 0, 0, {0, 0}};
        wizard.PreTranslateMessage(&msg);
    }
    static void TypeName(CDlgNewWizardTempL2& wizard, const char16_t* name)
    {
        // Replaces the whole name in one step, and the first page then updates the Location from
        // it.
        SetWindowTextW(GetDlgItem(wizard.GetStep1().GetSafeHwnd(), kIdProjectName), name);
        Offer(wizard);
    }
    static void Press(CDlgNewWizardTempL2& wizard, int id)
    {
        // The command goes straight to the wizard. Unlike a real click it moves no focus and also
        // reaches a handler whose button is disabled, so tests check the enabled state and set the
        // focus separately.
        SendMessageW(wizard.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     LPARAM(GetDlgItem(wizard.GetSafeHwnd(), id)));
        Offer(wizard);
    }
    static bool Enabled(CDlgNewWizardTempL2& wizard, int id)
    {
        return IsWindowEnabled(GetDlgItem(wizard.GetSafeHwnd(), id)) != FALSE;
    }

    fs::path m_root;
    FoldersHost host;
    wizard_test_support::RecordedMessages messages;
};

TEST_F(NewProjectWizardSuite, OpensOnTheNamePageAndFinishFollowsTheName)
{
    CDlgNewWizardTempL2 wizard(host, messages);
    Open(wizard);
    const HWND hwnd = wizard.GetSafeHwnd();
    EXPECT_EQ(wizard.GetPageNumber(), 1);
    EXPECT_TRUE(wizard.GetStep1().IsWindowVisible());
    EXPECT_FALSE(wizard.GetStep2().IsWindowVisible());
    EXPECT_FALSE(wizard.GetScreenPage().IsWindowVisible());
    EXPECT_EQ(GetFocus(), GetDlgItem(wizard.GetStep1().GetSafeHwnd(), kIdProjectName));
    EXPECT_EQ(Text(hwnd), "New Project");

    // Cancel keeps its place; Finish, Next and Previous line up leftwards.
    std::vector<CRect> rects;
    // The buttons are listed from right to left, so an entry's left neighbour on screen comes
    // after it in the list.
    for (int id : {int(IDCANCEL), int(IDOK), kIdWizardNext, kIdWizardPrevious})
        rects.push_back(wizardharness::ChildRect(hwnd, id));
    // With i = 1 the right edge of Finish plus one has to be the left edge of Cancel; Next and
    // Previous follow in the same way.
    for (size_t i = 1; i < rects.size(); ++i)
        EXPECT_EQ(rects[i].right + 1, rects[i - 1].left) << i;
    // The pages lie on the hidden place 1312.
    EXPECT_EQ(wizardharness::RectInParent(wizard.GetStep1().GetSafeHwnd()),
              wizardharness::ChildRect(hwnd, kIdWizardPageArea));

    // Finish depends on the name alone: off at the start, on with App1, and off again once the
    // name is cleared.
    EXPECT_FALSE(Enabled(wizard, IDOK));
    TypeName(wizard, u"App1");
    EXPECT_TRUE(Enabled(wizard, IDOK));
    EXPECT_EQ(Text(GetDlgItem(wizard.GetStep1().GetSafeHwnd(), kIdProjectLocation)), Folder("projects") + "App1");
    TypeName(wizard, u"");
    EXPECT_FALSE(Enabled(wizard, IDOK));
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(NewProjectWizardSuite, NextAndPreviousWalkThePagesOfEachMode)
{
    // Creating walks 1, 2, 3 and back over 2 to 1. Adding goes from 1 directly to 3 and back,
    // because the open project already has its type definition and page 2 has nothing to ask.
    struct Row {
        bool projectOpen;
        std::vector<int> pagesByNext;      // from page 1
        std::vector<int> pagesByPrevious;  // back from the last
    } rows[] = {
        {false, {2, 3}, {2, 1}},
        {true, {3}, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.projectOpen ? "add" : "create");
        // Set before the wizard is made, since the mode is decided when it opens.
        host.projectFolder = row.projectOpen ? Cy_XString(Folder("open").c_str()) : Cy_XString();
        CDlgNewWizardTempL2 wizard(host, messages);
        Open(wizard);
        EXPECT_EQ(Text(wizard.GetSafeHwnd()), row.projectOpen ? "Add Project" : "New Project");
        TypeName(wizard, u"App1");
        for (int page : row.pagesByNext) {
            Press(wizard, kIdWizardNext);
            EXPECT_EQ(wizard.GetPageNumber(), page);
        }
        // The last page has no Next, whichever way it was reached.
        EXPECT_FALSE(Enabled(wizard, kIdWizardNext));
        for (int page : row.pagesByPrevious) {
            Press(wizard, kIdWizardPrevious);
            EXPECT_EQ(wizard.GetPageNumber(), page);
        }
        // The pages share one place, so leaving a page has to hide it as well as show the next
        // one.
        EXPECT_TRUE(wizard.GetStep1().IsWindowVisible());
        EXPECT_FALSE(wizard.GetStep2().IsWindowVisible());
        EXPECT_FALSE(wizard.GetScreenPage().IsWindowVisible());
        EXPECT_TRUE(messages.Take().empty());
        // Closes this row's window before its wizard object ends and the next row opens another.
        wizard.DestroyWindow();
    }
}

TEST_F(NewProjectWizardSuite, TheSecondPageShowsTheDefaultPathAndItsChoice)
{
    CDlgNewWizardTempL2 wizard(host, messages);
    Open(wizard);
    TypeName(wizard, u"App1");
    Press(wizard, kIdWizardNext);
    const HWND page = wizard.GetStep2().GetSafeHwnd();
    EXPECT_EQ(Text(wizard.GetSafeHwnd()), "New Project Wizard - Step2");
    // Showing the second page moves the focus to Finish, since the defaults are enough to go on.
    EXPECT_EQ(GetFocus(), GetDlgItem(wizard.GetSafeHwnd(), IDOK));
    for (int id : {kIdTypeDefinitionGroup, kIdTypeDefinitionBrowse, kIdTypeDefinitionChoice, kIdTypeDefinitionPath})
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(page, id))) << id;
    // These controls belong to the page but stay hidden. The language list is filled all the same,
    // which the next check relies on.
    for (int id : {kIdCharacterSet, kIdLanguage, kIdLanguageGroup})
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, id))) << id;
    // The language list shows the values' language, the nearest to the
    // user's locale, not merely its first entry.
    const HWND language = GetDlgItem(page, kIdLanguage);
    char16_t chosen[128] = {};
    // The inner message gives the selected index for the outer one. With no selection the buffer
    // would stay empty and the comparison would fail.
    SendMessageW(language, CB_GETLBTEXT, WPARAM(SendMessageW(language, CB_GETCURSEL, 0, 0)), LPARAM(chosen));
    EXPECT_EQ(CString(chosen), wizard.GetModel().language);
    const HWND path = GetDlgItem(page, kIdTypeDefinitionPath);
    const std::string typedefPath = Folder("projects") + "App1/default_typedef.xml";
    EXPECT_EQ(Text(path), typedefPath);
    // The browse button sits just right of the path.
    EXPECT_EQ(wizardharness::ChildRect(page, kIdTypeDefinitionBrowse).left,
              wizardharness::ChildRect(page, kIdTypeDefinitionPath).right + 4);

    const HWND choice = GetDlgItem(page, kIdTypeDefinitionChoice);
    // The existing choice comes first and empties the path; going back to the default choice has
    // to fill in the same path again.
    for (int index : {1, 0}) {
        SendMessageW(choice, CB_SETCURSEL, WPARAM(index), 0);
        // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so the notice a user's choice would
        // cause is sent by hand.
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(kIdTypeDefinitionChoice, CBN_SELCHANGE), LPARAM(choice));
        EXPECT_EQ(Text(path), index == 1 ? "" : typedefPath);
    }

    // Back to the name page, a new location: the default path follows it.
    Press(wizard, kIdWizardPrevious);
    // Only the Location changes and the name stays, so the new path below can't come from the
    // name. The handle of the path field still works there because the page was hidden and not
    // destroyed.
    SetWindowTextW(GetDlgItem(wizard.GetStep1().GetSafeHwnd(), kIdProjectLocation),
                   CString((Folder("open") + "App1").c_str()).GetString());
    Press(wizard, kIdWizardNext);
    EXPECT_EQ(Text(path), Folder("open") + "App1/default_typedef.xml");
}

TEST_F(NewProjectWizardSuite, ARefusedNextStaysWithItsMessageAndFocus)
{
    fs::create_directories(m_root / "projects" / "Taken");
    // Typing the name Taken sets the Location to this folder, so Next finds a project file of that
    // name already there.
    std::ofstream(m_root / "projects" / "Taken" / "Taken.jprj") << "<Project/>";
    const std::string taken = Folder("projects") + "Taken/Taken.jprj";
    struct Row {
        const char16_t* name;
        bool clearLocation;
        std::string shown;  // within the one box, "" for none
        int focus;
    } rows[] = {
        {u"App 1", false, "space(' ') ) is an invalid character in Project and adl, fdl file names.", kIdProjectName},
        {u"1App", false, "Number cannot be used as a first character.|Error|16", kIdProjectName},
        {u"Taken", false, "Project is already exist.\n\"" + taken + "\"|Error|16", kIdProjectName},
        {u"App1", true, "", kIdProjectLocation},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.name).ToUtf8());
        CDlgNewWizardTempL2 wizard(host, messages);
        Open(wizard);
        TypeName(wizard, row.name);
        const HWND page = wizard.GetStep1().GetSafeHwnd();
        // Cleared after the name is typed, because typing the name writes the Location again.
        if (row.clearLocation)
            SetWindowTextW(GetDlgItem(page, kIdProjectLocation), u"");
        // Press moves no focus, so it is put on Next as a click would do. The check below then
        // shows that the refusal itself moved it to the field.
        SetFocus(GetDlgItem(wizard.GetSafeHwnd(), kIdWizardNext));
        Press(wizard, kIdWizardNext);
        EXPECT_EQ(wizard.GetPageNumber(), 1);
        EXPECT_TRUE(wizard.GetStep1().IsWindowVisible());
        const std::vector<std::string> shown = messages.Take();
        // The count is asserted first, which keeps shown[0] from being read when no box came.
        ASSERT_EQ(shown.size(), row.shown.empty() ? 0u : 1u);
        if (!shown.empty())
            EXPECT_NE(shown[0].find(row.shown), std::string::npos) << shown[0];
        EXPECT_EQ(GetFocus(), GetDlgItem(page, row.focus));
        wizard.DestroyWindow();
    }
}

TEST_F(NewProjectWizardSuite, ReturnRunsTheFocusedButtonAndElseFinish)
{
    CDlgNewWizardTempL2 wizard(host, messages);
    // Return is sent as a key press and release to the focused control, so it takes the way
    // through the modal loop that Press leaves out.
    auto focusAndReturn = [&](int id) {
        SetFocus(GetDlgItem(wizard.GetSafeHwnd(), id));
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
    };
    // Both lists are filled by steps that run inside DoModal, so they are declared outside the
    // steps and compared after it returns.
    std::vector<int> pages;
    std::vector<bool> focusKept;
    // The steps run in order, one whenever the modal loop has nothing left to do. The keys sent at
    // the end of a step are handled before the next begins, so the page reached is read there.
    plat::headless::ScriptWhenBlocked([&] {
        TypeName(wizard, u"App1");
        focusAndReturn(kIdWizardNext);
    });
    plat::headless::ScriptWhenBlocked([&] {
        pages.push_back(wizard.GetPageNumber());
        // The focus stays on the button that Return ran, so pressing Return again would repeat it.
        focusKept.push_back(GetFocus() == GetDlgItem(wizard.GetSafeHwnd(), kIdWizardNext));
        focusAndReturn(kIdWizardPrevious);
    });
    plat::headless::ScriptWhenBlocked([&] {
        pages.push_back(wizard.GetPageNumber());
        focusKept.push_back(GetFocus() == GetDlgItem(wizard.GetSafeHwnd(), kIdWizardPrevious));
        // Return in an empty Name does nothing: Finish is off.
        TypeName(wizard, u"");
        SetFocus(GetDlgItem(wizard.GetStep1().GetSafeHwnd(), kIdProjectName));
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The window is still there, so the Return in the empty Name neither finished nor closed
        // the wizard. Return on Cancel then ends DoModal.
        EXPECT_TRUE(IsWindow(wizard.GetSafeHwnd()));
        focusAndReturn(IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), IDCANCEL);
    EXPECT_EQ(pages, (std::vector<int>{2, 1}));
    EXPECT_EQ(focusKept, (std::vector<bool>{true, true}));
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(NewProjectWizardSuite, TheTemplateTabsSwitchTheModeAndTheDescription)
{
    fs::create_directories(m_root / "templates");
    // The second file has an extension and no name, so the list is expected to show a single
    // entry.
    for (const char* file : {"x.jprjtmpl", ".jprjtmpl"})
        std::ofstream(m_root / "templates" / file) << "";
    host.templateFolders = {Cy_XString(Folder("templates").c_str())};
    // An open project makes add the starting mode, so the tab with project templates has a mode to
    // switch away from.
    host.projectFolder = Folder("open").c_str();
    wizardharness::ImageListsForTest icons;
    CDlgNewWizardTempL2 wizard(host, messages);
    Open(wizard);
    CDlgNewProjectStep1& step1 = wizard.GetStep1();
    const HWND page = step1.GetSafeHwnd();
    const HWND mode = GetDlgItem(page, kIdProjectMode);
    const HWND description = GetDlgItem(page, kIdTemplateDescription);
    ASSERT_EQ(step1.GetProjectList().GetItemCount(), 1);
    EXPECT_EQ(step1.GetProjectList().GetItemText(0, 0).ToUtf8(), "x");
    EXPECT_EQ(step1.GetTabs().GetCurSel(), 0);
    EXPECT_TRUE(step1.GetFrameList().IsWindowVisible());
    EXPECT_FALSE(step1.GetProjectList().IsWindowVisible());
    EXPECT_EQ(Text(description), "FrameSet type : Default Frame");

    auto chooseTab = [&](int tab) {
        // SetCurSel sends no TCN_SELCHANGE, so the page gets the notification by hand, as it would
        // after a click on the tab.
        step1.GetTabs().SetCurSel(tab);
        NMHDR header{step1.GetTabs().GetSafeHwnd(), UINT_PTR(kIdProjectTemplateTabs), UINT(TCN_SELCHANGE)};
        SendMessageW(page, WM_NOTIFY, WPARAM(kIdProjectTemplateTabs), LPARAM(&header));
        Offer(wizard);
    };
    // A project template can only create, so tab 1 forces that mode, locks the list and turns Next
    // off. Tab 0 has to bring back add mode, its caption and the free list.
    struct Row {
        int tab;
        int mode;
        bool modeEnabled;
        const char* caption;
        const char* description;
        bool next;
        int templateKind;
    } rows[] = {
        {1, kModeCreateProject, false, "New Project", "Project Template : x", false, 1},
        {0, kModeAddToProject, true, "Add Project", "FrameSet type : Default Frame", true, 0},
    };
    // The name is typed before the tabs change, so Finish can be on in both rows.
    TypeName(wizard, u"App1");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab);
        chooseTab(row.tab);
        EXPECT_EQ(int(SendMessageW(mode, CB_GETCURSEL, 0, 0)), row.mode);
        EXPECT_EQ(IsWindowEnabled(mode) != FALSE, row.modeEnabled);
        EXPECT_EQ(Text(wizard.GetSafeHwnd()), row.caption);
        EXPECT_EQ(Text(description), row.description);
        EXPECT_EQ(Enabled(wizard, kIdWizardNext), row.next);
        EXPECT_TRUE(Enabled(wizard, IDOK));
        EXPECT_EQ(wizard.GetModel().templateKind, row.templateKind);
    }
    // Back on the open project, the location is its folder again.
    EXPECT_EQ(Text(GetDlgItem(page, kIdProjectLocation)), Folder("open"));

    // Choosing the second frame template names it.
    LVITEMW state{};
    // The mask names the bits that may change, and a state set without it would have no effect.
    // The list sends its own change notice, so none is sent by hand here.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    step1.GetFrameList().SetItemState(1, &state);
    EXPECT_EQ(Text(description), "FrameSet type : Horizontal Simple");
    EXPECT_STREQ(wizard.GetModel().frameTemplateId.GetString(), "hframeset_simple");

    // The view buttons switch both lists.
    for (auto [button, view] : {std::pair{kIdShowSmallIcon, LVS_SMALLICON}, std::pair{kIdShowBigIcon, LVS_ICON}}) {
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(GetDlgItem(page, button)));
        // The view is held in a few style bits, and the mask cuts the others off before the
        // comparison. Both lists are checked, the hidden one included.
        for (CListCtrl* list : {&step1.GetFrameList(), &step1.GetProjectList()})
            EXPECT_EQ(list->GetStyle() & LVS_TYPEMASK, DWORD(view)) << button;
    }
}

TEST_F(NewProjectWizardSuite, TheDescriptionAndTheSeparatorDrawInTheirColours)
{
    CDlgNewWizardTempL2 wizard(host, messages);
    Open(wizard);
    struct Row {
        HWND holder;
        int id;
        // The two greys differ by one in the blue part, 162 against 161, so one shared colour
        // would fail a row.
        COLORREF back;
    } rows[] = {
        {wizard.GetStep1().GetSafeHwnd(), kIdTemplateDescription, RGB(157, 159, 162)},
        {wizard.GetSafeHwnd(), kIdWizardSeparator, RGB(157, 159, 161)},
    };
    for (const Row& row : rows) {
        const HWND control = GetDlgItem(row.holder, row.id);
        HDC dc = GetDC(control);
        // The parent sets the colours in the device context it is given and returns a brush, so a
        // zero result would mean that nobody answered. The colours are read from the same context
        // before it is released.
        EXPECT_NE(SendMessageW(row.holder, WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(control)), 0);
        EXPECT_EQ(CDC::FromHandle(dc)->GetBkColor(), row.back) << row.id;
        if (row.id == kIdTemplateDescription)
            EXPECT_EQ(CDC::FromHandle(dc)->GetTextColor(), RGB(57, 57, 60));
        ReleaseDC(control, dc);
    }
}

TEST_F(NewProjectWizardSuite, TheFirstPageLooksAsItsReference)
{
    wizardharness::ImageListsForTest icons;
    CDlgNewWizardTempL2 wizard(host, messages);
    Open(wizard);
    TypeName(wizard, u"App1");
    // The real Location contains the process id and would change the picture with each run. The
    // fixed text is set after the name, because typing the name writes the Location again.
    SetWindowTextW(GetDlgItem(wizard.GetStep1().GetSafeHwnd(), kIdProjectLocation), u"/home/user/projects/App1");
    // Lets the waiting messages, the repaints among them, be handled before the picture is
    // compared.
    wizardharness::Pump();
    wizardharness::ExpectReferencePicture(wizard.GetSafeHwnd(), "wizards/new_project_first_page");
}

}  // namespace NewProjectWizardTest
