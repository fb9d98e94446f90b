// The menu bar's loading with the external tools (ids from 45001 in file
// order, under "&External Tools" after a separator in "&Tools", nothing
// without tools) and the IDE's customise sheet: its pages, a reset of the
// menu bar keeping the tools, Cancel to the reset question, and the
// toolbars it lists.
#include "tests/app/StudioScene.h"

#include "lumide/menus/CQDCustomizeSheet.h"
#include "lumide/menus/MainMenu.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/docview/CDocTemplate.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

namespace MainMenuTest_ns {

using namespace studio_scene;

// Drives the menu bar through a running main frame and compares its Tools drop-down as one line of
// text. Tools are put into the configuration first and reach the bar when LoadMainMenu runs, so
// the tests reload the menu after adding them. The customise sheet is modal, so its test queues a
// script that works the page while DoModal blocks, and checks the bars afterwards. The last test
// follows the visibility of the Design popup and the panes that a double click on a tab hides and
// shows.
constexpr int kToolbarList = 100;
constexpr int kResetButton = 104;

// The Tools drop-down as the menu bar shows it: "caption" or "caption id",
// a popup's items in brackets, "|" before an item that begins a group.
std::string Describe(CXTPCommandBar* bar)
{
    // The separator mark is written just between items, so a first item that begins a group shows
    // no bar. A popup is described by calling Describe again and shows no id: a group-starting
    // popup "A" with item "B" of id 7, after "X" of id 5, gives "X 5 | A [B 7]".
    std::string text;
    for (int i = 0; i < bar->GetControlCount(); ++i) {
        CXTPControl* control = bar->GetControl(i);
        if (!text.empty())
            text += control->GetBeginGroup() ? " | " : ", ";
        text += control->GetCaption().ToUtf8();
        if (CXTPCommandBar* sub = control->GetCommandBar())
            text += " [" + Describe(sub) + "]";
        else
            text += " " + std::to_string(control->GetID());
    }
    return text;
}

// Finds the popup by its caption, ampersand included, and gives null when the bar has none. The
// tests call it afresh for each check, so they read the bar as it stands after a reload and hold
// no pointer across it.
CXTPCommandBar* ToolsDropDown(CMainFrame* frame)
{
    CXTPMenuBar* menuBar = frame->GetCommandBars()->GetMenuBar();
    for (int i = 0; i < menuBar->GetControlCount(); ++i)
        if (menuBar->GetControl(i)->GetCaption() == CString(u"&Tools"))
            return menuBar->GetControl(i)->GetCommandBar();
    return nullptr;
}

class MainMenu : public StudioScene {};

TEST_F(MainMenu, TheToolsPopupTakesTheExternalToolsInFileOrder)
{
    EXPECT_EQ(nullptr, lumide::BuildExternalToolsMenu(nullptr));
    ASSERT_TRUE(Start());
    ASSERT_NE(nullptr, ToolsDropDown(Frame()));
    EXPECT_EQ("&Options... 32874, &Customize... 35001, External &Tools... 45000", Describe(ToolsDropDown(Frame())))
        << "no tools: no separator, no submenu";
    (void)GetExternalToolsNode(GetConfigureFileItem(), true);
    // The element now exists but holds no tool; that must count as no tools, or the menu would
    // gain an empty submenu.
    EXPECT_EQ(nullptr, app->BuildExternalToolsMenu()) << "an empty element";

    AddExternalTool("Lint", "/usr/bin/lint", "");
    AddExternalTool("Diff \xc3\xa9", "/usr/bin/diff", "-u");
    AddExternalTool("Zip", "/usr/bin/zip", "");
    ASSERT_TRUE(app->LoadMainMenu(lumide::IDR_MAIN_MENU));
    // The bar sign stands before the submenu alone: the separator comes ahead of the tools, and
    // Customize follows them in the same group.
    EXPECT_EQ("&Options... 32874 | &External Tools [Lint 45001, Diff \xc3\xa9 45002, Zip 45003], &Customize... 35001, "
              "External &Tools... 45000",
              Describe(ToolsDropDown(Frame())));
    // A failed load must leave the current bar in place, which the count of three tools after it
    // confirms.
    EXPECT_FALSE(app->LoadMainMenu(4999)) << "no such menu";
    EXPECT_EQ(3, ToolsDropDown(Frame())->GetControl(1)->GetCommandBar()->GetControlCount()) << "nothing changed";
}

TEST(MainMenuTools, AMenuWithoutToolsKeepsThePopupOut)
{
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    file.AppendMenu(MF_STRING, 57601, u"&Open");
    // Detach hands the popup's handle over to the menu bar; without it the destructor of file
    // would destroy a menu that the bar still uses.
    menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), u"&File");
    auto popup = std::make_unique<CMenu>();
    ASSERT_TRUE(popup->CreatePopupMenu());
    popup->AppendMenu(MF_STRING, 45001, u"Lint");
    // The bar has just a File popup, so there is no place for the tools. The call takes ownership
    // of the popup even when it returns false, and File keeps its single item.
    EXPECT_FALSE(lumide::InsertExternalToolsMenu(menu, std::move(popup)));
    EXPECT_EQ(1, menu.GetSubMenu(0)->GetMenuItemCount());
}

class CustomizeSheet : public StudioScene {
protected:
    static CListCtrl* List(CWnd* page) { return dynamic_cast<CListCtrl*>(page->GetDlgItem(kToolbarList)); }
    static std::vector<std::u16string> Titles(CWnd* page)
    {
        std::vector<std::u16string> titles;
        for (int i = 0; i < List(page)->GetItemCount(); ++i)
            titles.push_back(List(page)->GetItemText(i, 0).str());
        return titles;
    }
    // Selects the row with the given title, queues the answer to the question and then clicks the
    // button. The answer has to be queued first because SendMessage returns only after the click
    // is handled, message box included.
    static void Reset(CWnd* page, const char16_t* title, int answer)
    {
        CListCtrl* list = List(page);
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemText(i, 0) == CString(title))
                list->SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        plat::headless::AnswerMessageBox(answer);
        // The message has the form of a real button click: id and notification code in WPARAM, the
        // button's window in LPARAM.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(kResetButton, BN_CLICKED),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(kResetButton)->GetSafeHwnd()));
    }
};

TEST_F(CustomizeSheet, ResetKeepsTheToolsAndCancelKeepsTheBar)
{
    ASSERT_TRUE(Start());
    AddExternalTool("Lint", "/usr/bin/lint", "");
    ASSERT_TRUE(app->LoadMainMenu(lumide::IDR_MAIN_MENU));
    CXTPCommandBars* bars = Frame()->GetCommandBars();
    CXTPToolBar* debug = Frame()->GetToolBar(u"Debug");
    debug->SetCloseable(FALSE);  // hidden and not closable: not listed
    CXTPToolBar* standard = Frame()->GetToolBar(u"Standard");
    // Counted before a control is removed, so the two outcomes differ: a reset would bring the
    // count back to this number, while Cancel leaves it one lower.
    const int standardControls = standard->GetControlCount();
    standard->GetControls()->Remove(0);

    CQDCustomizeSheet sheet(bars);
    ASSERT_EQ(2, sheet.GetPageCount());
    EXPECT_EQ(sheet.GetStudioToolbarsPage(), sheet.GetPage(0));
    EXPECT_EQ(sheet.GetCommandsPage(), sheet.GetPage(1));
    CQDCustomizeToolbarsPage* page = sheet.GetStudioToolbarsPage();
    std::vector<std::u16string> listed;
    // Has to be registered before DoModal, which does not return until the sheet closes. The
    // titles are copied out because the page's list is read while the sheet is up.
    plat::headless::ScriptWhenBlocked([&] {
        listed = Titles(page);
        Reset(page, u"Menu Bar", IDOK);
        Reset(page, u"Standard", IDCANCEL);
        // Posted and not sent, so the script finishes before the sheet handles its own closing.
        sheet.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    sheet.DoModal();
    // Debug is absent from the list, being hidden and not closable; the other bars are there.
    EXPECT_EQ((std::vector<std::u16string>{u"Menu Bar", u"Standard", u"Build", u"Align", u"TextStyle", u"Objects",
                                           u"Bookmark", u"CSS Selector"}),
              listed);
    EXPECT_EQ("&Options... 32874 | &External Tools [Lint 45001], &Customize... 35001, External &Tools... 45000",
              Describe(ToolsDropDown(Frame())))
        << "the menu bar's reset loads menu 142 with the tools again";
    EXPECT_EQ(standardControls - 1, standard->GetControlCount()) << "Cancel: the bar unchanged";
    // One question for each reset, whichever way it was answered.
    EXPECT_EQ(2u, plat::headless::MessageBoxesShown().size());
}

TEST_F(MainMenu, DesignShowsForAFormAndATabDoubleClickHidesThePanes)
{
    ASSERT_TRUE(Start());
    // Searches by caption on each call, since visibility changes as documents open. A missing
    // popup counts as not shown, so the Window check also proves that the search finds something.
    auto shown = [this](const char16_t* caption) {
        CXTPMenuBar* menuBar = Frame()->GetCommandBars()->GetMenuBar();
        for (int i = 0; i < menuBar->GetControlCount(); ++i)
            if (menuBar->GetControl(i)->GetCaption() == CString(caption))
                return menuBar->GetControl(i)->IsVisible() != FALSE;
        return false;
    };
    EXPECT_FALSE(shown(u"&Design")) << "no document";
    EXPECT_TRUE(shown(u"&Window"));
    // A document of the form design template (129), as the project
    // explorer's form items open them; the file dispatcher opens a form
    // outside a project as text.
    CDocTemplate* formTemplate = nullptr;
    for (POSITION at = AfxGetApp()->GetFirstDocTemplatePosition(); at != nullptr;) {
        // This call also moves the position on to the next template, so the loop ends when the
        // position becomes null.
        CDocTemplate* candidate = AfxGetApp()->GetNextDocTemplate(at);
        if (candidate->GetResourceId() == 129)
            formTemplate = candidate;
    }
    ASSERT_NE(nullptr, formTemplate);
    const std::u16string form = CString::FromUtf8(WriteFile("a.jfdl").c_str()).str();
    ASSERT_NE(nullptr, formTemplate->OpenDocumentFile(form.c_str()));
    Pump();
    // Called directly so that the popups match the active document before the check, without
    // waiting for the frame to do it.
    Frame()->UpdateDocTemplatePopups();
    EXPECT_TRUE(shown(u"&Design")) << "a form design";

    CWnd* strip = Frame()->m_wndTabClient.GetStripWnd();
    ASSERT_NE(nullptr, strip);
    CRect tabs;
    strip->GetWindowRect(&tabs);
    // Screen coordinates, 8 pixels into the first tab and halfway down the strip: with a top of
    // 100 and a bottom of 124, y is 112. The other point lies 40 pixels under the strip.
    const LPARAM onTab = MAKELPARAM(tabs.left + 8, tabs.top + tabs.Height() / 2);
    const LPARAM below = MAKELPARAM(tabs.left + 8, tabs.bottom + 40);
    // The result tells whether the frame took the double click: 0 off the tabs, 1 on one. A second
    // one on a tab brings the panes back.
    EXPECT_EQ(0, Frame()->SendMessage(XTPWM_TABCLIENT_MOUSEMSG, WM_LBUTTONDBLCLK, below)) << "not on a tab";
    EXPECT_EQ(1, Frame()->SendMessage(XTPWM_TABCLIENT_MOUSEMSG, WM_LBUTTONDBLCLK, onTab));
    EXPECT_TRUE(Frame()->m_paneManager.IsAllHidden());
    strip->GetWindowRect(&tabs);  // the tabs widen without the panes
    EXPECT_EQ(1, Frame()->SendMessage(XTPWM_TABCLIENT_MOUSEMSG, WM_LBUTTONDBLCLK,
                                      MAKELPARAM(tabs.left + 8, tabs.top + tabs.Height() / 2)));
    EXPECT_FALSE(Frame()->m_paneManager.IsAllHidden());
}

}  // namespace MainMenuTest_ns
