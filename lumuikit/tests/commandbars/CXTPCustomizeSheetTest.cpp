// The customise sheet as the IDE builds it: its two pages replaced by the
// IDE's toolbars page (its own reset, command 104) and the kit's commands
// page, with the menus and options pages added; the commands page's
// categories from a menu, all commands, the built-in menus and a new
// menu; the toolbars page's check marks, New, Delete and the reset
// question; customise mode while the sheet runs.
#include "BarsScene.h"

#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"
#include "lumuikit/commandbars/CXTPCustomizeOptionsPages.h"
#include "lumuikit/commandbars/CXTPCustomizeSheet.h"
#include "lumuikit/commandbars/CXTPCustomizeToolbarsPage.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lumuikit/resources/KitResources.h"
#include "lummfc/controls/CEdit.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

using namespace bars_scene;

namespace CXTPCustomizeSheetTest {

// Tests the customise sheet by running it modally against the scene's bars. DoModal does not
// return until the sheet closes, so each modal test first queues its steps with ScriptWhenBlocked,
// which run while the sheet waits for input. The steps store what they see in local variables, the
// last one posts IDCANCEL to close the sheet, and the expectations follow DoModal. Small page
// classes derived from the kit's expose their protected lists and count or record resets.
constexpr int kResetButton = 104;

// The IDE's toolbars page: its own reset; the list is reachable for tests.
class OwnToolbarsPage : public CXTPCustomizeToolbarsPage {
public:
    using CXTPCustomizeToolbarsPage::CXTPCustomizeToolbarsPage;
    CListCtrl& List() { return m_checkList; }
    int ownResets = 0;

protected:
    void OnOwnReset() { ++ownResets; }
    LUM_DECLARE_MESSAGE_MAP()
};

// The derived map is searched before the base's, so this entry takes the reset button over and the
// kit's handler, with its question, does not run.
LUM_BEGIN_MESSAGE_MAP(OwnToolbarsPage, CXTPCustomizeToolbarsPage)
    LUM_ON_BN_CLICKED(kResetButton, OnOwnReset)
LUM_END_MESSAGE_MAP()

// The kit's toolbars page, recording the resets it hands on.
class RecordingToolbarsPage : public CXTPCustomizeToolbarsPage {
public:
    using CXTPCustomizeToolbarsPage::CXTPCustomizeToolbarsPage;
    CListCtrl& List() { return m_checkList; }
    std::vector<CString> resets;
    void ResetToolbar(CXTPToolBar* pToolBar) override
    {
        // Records the title and then runs the real reset, so a test can check both that it was
        // asked for and what it did.
        resets.push_back(pToolBar->GetTitle());
        CXTPCustomizeToolbarsPage::ResetToolbar(pToolBar);
    }
};

// Gives each row as its title and check mark, such as "Standard [x]", so one comparison covers
// names, order and visibility.
std::vector<CString> Titles(CListCtrl& list)
{
    std::vector<CString> titles;
    for (int i = 0; i < list.GetItemCount(); ++i)
        titles.push_back(list.GetItemText(i, 0) + (list.GetCheck(i) ? u" [x]" : u" [ ]"));
    return titles;
}

// The first row whose title matches exactly, or -1. Callers pass the result straight on, so the
// title has to be in the list.
int ItemOf(CListCtrl& list, const char16_t* title)
{
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (list.GetItemText(i, 0) == title)
            return i;
    return -1;
}

void Select(CListCtrl& list, int item)
{
    list.SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// Sends the parent the notification a button would send, without pressing the button. So a check
// box keeps its state, a disabled button's handler is still reached, and the handler has finished
// when this returns. The page must have a control with this id.
void Click(CWnd& page, int id)
{
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->GetSafeHwnd()));
}

using CustomizeSheet = BarsScene;

TEST_F(CustomizeSheet, TheCommandsPageGathersItsCategoriesFromAMenu)
{
    CXTPCustomizeSheet sheet(bars);
    CXTPCustomizeCommandsPage* page = sheet.GetCommandsPage();
    ASSERT_TRUE(page->InsertCategories(kMenuId));
    // Each insertion adds its category at the end, which gives the order of the rows compared
    // below.
    EXPECT_TRUE(page->InsertAllCommandsCategory(XTP_IDS_ALLCOMMANDS));
    EXPECT_TRUE(page->InsertBuiltInMenus(kMenuId, XTP_IDS_BUILTINMENUS));
    EXPECT_TRUE(page->InsertNewMenuCategory(XTP_IDS_NEWMENU));
    EXPECT_FALSE(page->InsertCategories(4999)) << "no such menu";

    struct Row {
        const char16_t* category;
        std::vector<std::pair<UINT, std::u16string>> commands;
    };
    // Captions lose their ampersand and shortcut, so "&Open\tCtrl+O" becomes "Open", and the
    // separator is left out. All Commands is sorted by caption, not in menu order, and entries
    // that are menus have id 0.
    const Row rows[] = {
        {u"File", {{kOpen, u"Open"}, {kLocked, u"Locked"}, {kCounted, u"Counted"}}},
        {u"Edit", {{kFind, u"Find"}}},
        {u"All Commands", {{kCounted, u"Counted"}, {kFind, u"Find"}, {kLocked, u"Locked"}, {kOpen, u"Open"}}},
        {u"Built-in Menus", {{0, u"File"}, {0, u"Edit"}}},
        {u"New Menu", {{0, u"New Menu"}}},
    };
    // An ASSERT, because the loop below reads five categories and would go past the end if there
    // were fewer.
    ASSERT_EQ(page->GetCategoryCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const CXTPCustomizeCategory* category = page->GetCategory(i);
        EXPECT_EQ(category->strName, CString(rows[i].category));
        std::vector<std::pair<UINT, std::u16string>> commands;
        for (const auto& command : category->commands)
            commands.emplace_back(command.nID, command.strCaption.GetString());
        EXPECT_EQ(commands, rows[i].commands) << i;
    }
    // The same menu again adds no command twice.
    page->InsertCategories(kMenuId);
    // Still the three commands of the first insertion: Open, Locked and Counted.
    EXPECT_EQ(page->GetCategory(page->FindCategory(u"File"))->commands.size(), 3u);
    EXPECT_EQ(page->FindCategory(u"Window"), -1);
}

TEST_F(CustomizeSheet, TheIdeReplacesTheToolbarsPageAndAddsItsOwnPages)
{
    CXTPCustomizeSheet sheet(bars, 0, frame);
    // The pages are declared after the sheet, so they are destroyed before the sheet they point
    // to.
    OwnToolbarsPage toolbars(&sheet);
    CXTPCustomizeMenusPage menus(&sheet);
    CXTPCustomizeOptionsPage options(&sheet);
    // Both built-in pages come out because AddPage appends: the replacement can only be first if
    // the commands page is added again after it. The order becomes toolbars 0, commands 1, menus
    // 2, options 3.
    sheet.RemovePage(sheet.GetToolbarsPage());
    sheet.RemovePage(sheet.GetCommandsPage());
    sheet.AddPage(&toolbars);
    sheet.AddPage(sheet.GetCommandsPage());
    sheet.AddPage(&menus);
    sheet.AddPage(&options);
    ASSERT_EQ(sheet.GetPageCount(), 4);
    EXPECT_EQ(sheet.GetPage(1), sheet.GetCommandsPage());

    // Each result starts at the opposite of what is expected, so a script that never runs fails
    // the test.
    bool customizing = false;
    std::vector<CString> listed;
    bool standardShownAfterUntick = true;
    bool largeIconsAfterClick = false;
    // Captures by reference, which is sound because DoModal runs the script while these locals are
    // still alive.
    plat::headless::ScriptWhenBlocked([&] {
        customizing = bars->IsCustomizeMode() != FALSE;
        listed = Titles(toolbars.List());
        // The check mark acts at once, without an OK: the toolbar's visibility is read on the next
        // line.
        toolbars.List().SetCheck(ItemOf(toolbars.List(), u"Standard"), FALSE);
        standardShownAfterUntick = bars->GetToolBar(kToolbarId)->IsVisible() != FALSE;
        Select(toolbars.List(), ItemOf(toolbars.List(), u"Standard"));
        Click(toolbars, kResetButton);
        // Page 3 is the options page, made active before its check box is used.
        sheet.SetActivePage(3);
        options.CheckDlgButton(131, BST_CHECKED);  // large icons, as a click toggles it
        // The box was ticked by hand above because Click only notifies the page and does not
        // toggle it.
        Click(options, 131);
        largeIconsAfterClick = bars->GetCommandBarsOptions()->bLargeIcons != FALSE;
        // Posted, not sent, so the sheet closes only after this script has returned.
        sheet.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    sheet.DoModal();
    EXPECT_TRUE(customizing);
    // Customise mode lasts as long as the sheet: seen on inside the script, and off again here.
    EXPECT_FALSE(bars->IsCustomizeMode());
    EXPECT_EQ(listed, (std::vector<CString>{u"Menu Bar [x]", u"Standard [x]"}));
    EXPECT_FALSE(standardShownAfterUntick);
    EXPECT_EQ(toolbars.ownResets, 1) << "the IDE's page handled its reset";
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "the kit's question was not asked";
    EXPECT_TRUE(largeIconsAfterClick);
    EXPECT_EQ(bars->GetCommandBarsOptions()->szIcons, CSize(32, 32));
}

TEST_F(CustomizeSheet, TheKitsToolbarsPageAddsDeletesAndAsksBeforeAReset)
{
    CXTPCustomizeSheet sheet(bars);
    RecordingToolbarsPage toolbars(&sheet);
    sheet.RemovePage(sheet.GetToolbarsPage());
    sheet.AddPage(&toolbars);
    // Removing the toolbars page moves the commands page to 0, so the added page is 1.
    sheet.SetActivePage(1);
    const int barsBefore = bars->GetCount();
    CXTPToolBar* standard = bars->GetToolBar(kToolbarId);
    const int standardControls = standard->GetControlCount();
    // Makes a change for the reset to undo. The count above was taken before it, so the final
    // comparison fails unless the button comes back.
    standard->GetControls()->Remove(0);
    std::vector<CString> afterNew, afterRename, afterDelete;
    bool deleteEnabledOnCustom = false, deleteEnabledOnBuiltIn = true;
    plat::headless::ScriptWhenBlocked([&] {
        sheet.SetActivePage(&toolbars);
        Click(toolbars, 101);  // New
        afterNew = Titles(toolbars.List());
        deleteEnabledOnCustom = toolbars.GetDlgItem(103)->IsWindowEnabled() != FALSE;
        Click(toolbars, 102);  // Rename it in the list
        // The edit control exists only while a label is being edited, and Enter accepts the new
        // name. If editing did not start, the rename is skipped and the comparison of afterRename
        // fails.
        if (CEdit* edit = toolbars.List().GetEditControl()) {
            edit->SetWindowText(u"Mine");
            edit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
        }
        afterRename = Titles(toolbars.List());
        // Nothing has been selected by the test since New, so this relies on the new toolbar still
        // being the selected row.
        Click(toolbars, 103);  // Delete the new one
        afterDelete = Titles(toolbars.List());

        Select(toolbars.List(), ItemOf(toolbars.List(), u"Standard"));
        deleteEnabledOnBuiltIn = toolbars.GetDlgItem(103)->IsWindowEnabled() != FALSE;
        // Click reaches the handler even though the button is disabled, so this tests the
        // handler's own refusal; the bar count below confirms it.
        Click(toolbars, 103);  // a built-in bar is not deleted
        // The answer is queued before the click, because the message box opens inside Click and
        // would otherwise wait for one. Cancel comes first and OK second, so two questions must
        // lead to a single reset.
        plat::headless::AnswerMessageBox(IDCANCEL);
        Click(toolbars, kResetButton);
        plat::headless::AnswerMessageBox(IDOK);
        Click(toolbars, kResetButton);
        sheet.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    sheet.DoModal();
    EXPECT_EQ(afterNew, (std::vector<CString>{u"Menu Bar [x]", u"Standard [x]", u"Custom 1 [x]"}));
    EXPECT_TRUE(deleteEnabledOnCustom);
    EXPECT_EQ(afterRename, (std::vector<CString>{u"Menu Bar [x]", u"Standard [x]", u"Mine [x]"}));
    EXPECT_EQ(afterDelete, (std::vector<CString>{u"Menu Bar [x]", u"Standard [x]"}));
    EXPECT_FALSE(deleteEnabledOnBuiltIn);
    EXPECT_EQ(bars->GetCount(), barsBefore);
    const std::vector<plat::headless::MessageBoxShown> asked = plat::headless::MessageBoxesShown();
    // Two reset clicks account for both boxes, so deleting asked nothing. The ASSERT also guards
    // the access to asked[0].
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, u"Reset the changes made to the 'Standard' toolbar?");
    EXPECT_EQ(toolbars.resets, (std::vector<CString>{u"Standard"})) << "only the answer OK resets";
    EXPECT_EQ(standard->GetControlCount(), standardControls) << "the reset gave back the removed button";
    // The button returned to its old place at the front, not to the end.
    EXPECT_EQ(standard->GetControl(0)->GetID(), static_cast<int>(kOpen));
}

// The commands list of the commands page, for the drag test.
class DraggableCommandsPage : public CXTPCustomizeCommandsPage {
public:
    using CXTPCustomizeCommandsPage::CXTPCustomizeCommandsPage;
    CListBox& Commands() { return m_lstCommands; }
};

TEST_F(CustomizeSheet, ACommandDraggedOntoAToolbarBecomesItsButton)
{
    CXTPCustomizeSheet sheet(bars, 0, frame);
    DraggableCommandsPage commands(&sheet);
    // With both built-in pages removed, the draggable one is the only page and is showing when the
    // sheet opens.
    sheet.RemovePage(sheet.GetCommandsPage());
    sheet.RemovePage(sheet.GetToolbarsPage());
    sheet.AddPage(&commands);
    ASSERT_TRUE(commands.InsertCategories(kMenuId));
    CXTPToolBar* standard = bars->GetToolBar(kToolbarId);
    ASSERT_NE(standard, nullptr);
    const int before = standard->GetControlCount();
    // Let go over the toolbar's first control: the button goes before it.
    CRect first = standard->GetControl(0)->GetRect();
    // Two pixels inside the corner keeps the point in the control's leading part, which decides
    // that the drop goes before it.
    POINT drop{first.left + 2, first.top + 2};
    ::ClientToScreen(standard->GetSafeHwnd(), &drop);
    // Filled in by the first script and read by the later ones, so it must outlive them and be
    // captured by reference.
    POINT press{};
    plat::headless::ScriptWhenBlocked([&] {
        // "File" is selected: its second command, "Locked".
        RECT item{};
        // Index 1 is the second row, and the rectangle comes back in the list's client
        // coordinates: a row from 16 to 32 gives y = 24, which is then turned into a screen point.
        commands.Commands().SendMessage(LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
        press = POINT{item.left + 5, (item.top + item.bottom) / 2};
        ::ClientToScreen(commands.Commands().GetSafeHwnd(), &press);
        plat::headless::MouseDown(press.x, press.y);
    });
    // Each mouse step is a script of its own, so the press is handled before the pointer moves.
    // This first move of 30 pixels each way turns the press into a drag before the pointer reaches
    // the toolbar.
    plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseMove(press.x + 30, press.y - 30); });
    plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseMove(drop.x, drop.y); });
    plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseUp(drop.x, drop.y); });
    // A click that never left the list drops nothing.
    plat::headless::ScriptWhenBlocked([&] { plat::headless::Click(press.x, press.y); });
    // Queued last, so the sheet stays open until the drag and the plain click have both been
    // played.
    plat::headless::ScriptWhenBlocked([&] { sheet.PostMessage(WM_COMMAND, IDCANCEL, 0); });
    sheet.DoModal();
    // Exactly one more control: the drag added its button and the plain click added none.
    ASSERT_EQ(standard->GetControlCount(), before + 1);
    EXPECT_EQ(standard->GetControl(0)->GetID(), static_cast<int>(kLocked));
    // Calls the drop directly with a point near the bottom right corner of the 800 x 600 frame,
    // away from the bars at its top.
    EXPECT_FALSE(commands.DropCommand(kOpen, u"Open", CPoint(790, 590))) << "no bar there";
}

}  // namespace CXTPCustomizeSheetTest
