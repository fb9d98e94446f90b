// The screen list in the IDE: the project tree's ScreenInfo item opens the
// object list over the application's screens; a screen's name typed anew
// in its grid reaches the frame: the launch bar lists the new name with
// the chosen entry kept, and every open form view is told to show its
// screen again. The theme and icon cells choose from lists or files.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/ObjectListViewAssembly.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/dialogs/small/CDlgEnterID.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/views/objlist/view/CObjectListView.h"
#include "lumide/wizards/ui/screen/DlgScreenTemplateGet.h"
#include "lumuikit/report/CXTPReportRecord.h"
#include "platform/window/Headless.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportRow.h"
#include "lumuikit/report/XTPReportDefines.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "tests/toolbars/ComboEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace object_list_screens_test {

using toolbar_test_support::Entries;

// The form views' side, recording the screens it is asked to show again.
class RecordingFormViews : public lumide::FormViewsSite {
public:
    // Records only, so nothing is really shown again. Requests are kept in the order they came,
    // with repeats, so a test can see both how many there were and what they asked for.
    void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screen) override
    {
        reloads.emplace_back(key.GetString(), screen.GetString());
    }
    // First the key, second the screen's name. A rename is expected as an empty key with "tablet",
    // a changed theme as the new theme with an empty name.
    std::vector<std::pair<std::string, std::string>> reloads;
};

// The first item of that text at or below item, depth first.
HTREEITEM FindItem(CQDFilterTree& tree, HTREEITEM item, const char* text)
{
    // Takes the siblings of one level in turn and goes down into each one's children before the
    // next sibling. A null item, from an empty tree or below a leaf, skips the loop and gives
    // null, which ends the recursion.
    for (HTREEITEM at = item; at != nullptr; at = tree.GetNextSiblingItem(at)) {
        // The whole text must match, case included. An item is tested before its children, so a
        // parent wins over a descendant of the same text.
        if (std::string(tree.GetItemText(at).GetString()) == text)
            return at;
        if (HTREEITEM below = FindItem(tree, tree.GetChildItem(at), text))
            return below;
    }
    return nullptr;
}

// The project scene with the object list views installed on top. Tests that need nothing special
// in sample.jadl open the list through OpenScreens; the others write their own application file
// and walk the same way from the tree item to the active view.
class ObjectListScreens : public ide_project_scene::IdeProjectScene {
protected:
    // The fixture's application given two screens, the project opened and
    // the ScreenInfo item's list of screens; the view, or null.
    CObjectListView* OpenScreens(const std::string& phoneTheme = std::string())
    {
        // The change runs after the fixture is copied and before the IDE starts, so the project is
        // opened from the file written here and not from the fixture's own sample.jadl.
        if (OpenFixtureProject(Folder("project"), [&](const std::string& at) {
                // The stream is a temporary: it replaces the copied file and is closed at the end
                // of the statement, so the text is on disk before the application is opened. With
                // phoneTheme empty the phone gets no themeid attribute at all, rather than an
                // empty one.
                std::ofstream(at + "/sample.jadl", std::ios::binary)
                    << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.2\">\n"
                       "  <TypeDefinition url=\"typedefinition.xml\"/>\n  <GlobalVariables url=\"globalvars.xml\"/>\n"
                       "  <Application id=\"sample\">\n    <ScreenInfo>\n      <Screen name=\"phone\""
                    << (phoneTheme.empty() ? std::string() : " themeid=\"" + phoneTheme + "\"")
                    << "/>\n      <Screen name=\"desktop\"/>\n    </ScreenInfo>\n  </Application>\n</ADL>\n";
            }) == nullptr)
            return nullptr;
        CBarProject* pane = lumide::FrameProjectPane(*Frame());
        // A missing pane is folded into a null item, so the test below covers no pane, no
        // ScreenInfo item and a refused opening alike.
        HTREEITEM screens = pane != nullptr ? FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "ScreenInfo") : nullptr;
        if (screens == nullptr || pane->OpenItem(screens, 1) != 1)
            return nullptr;
        Pump();
        // The view is looked for in the active MDI child, so this relies on the opened list being
        // in front. A child with a view of another class gives null through the cast.
        CMDIChildWnd* child = Frame()->MDIGetActive();
        return child != nullptr ? dynamic_cast<CObjectListView*>(child->GetActiveView()) : nullptr;
    }
    // The editor's column of that name, or -1.
    static int ColumnOf(CObjectListView& view, const char* name)
    {
        // The index counts the editor's columns, which is what the grid's cell calls take. The
        // report's own column collection has the fixed columns in front, so tests add
        // GetFixedColumnCount() before asking it for a column. They first assert that the index is
        // not -1.
        const auto& columns = view.Editor()->Columns();
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name)
                return int(i);
        return -1;
    }
    // The picker answered: the phone group's HD720_P checked, OK.
    static void PickPhoneTemplate()
    {
        // Must be called before the command that opens the picker: that SendMessage does not
        // return while the modal dialog is up, so the answer has to be waiting already. Each press
        // of Template needs its own call.
        plat::headless::ScriptWhenBlocked([] {
            // FromHandlePermanent gives only an object already attached to the window, never a
            // temporary wrapper, so the cast sees the dialog's real class. A failed ASSERT here
            // leaves just the lambda, not the test around it.
            auto* picker = dynamic_cast<CDlgScreenTemplateGet*>(CWnd::FromHandlePermanent(GetActiveWindow()));
            ASSERT_NE(picker, nullptr) << "Template opens the screen template picker";
            CTiReportControl& tree = picker->GetPage().GetTree();
            // The group and the template are found by position, counted from 0: the third group
            // and its sixth child. A change in the order of the templates must be followed here.
            CXTPReportRecord* phone = tree.GetRecords()->GetAt(2);
            ASSERT_NE(phone, nullptr);
            tree.SetCheckItem(phone->GetChilds()->GetAt(5), kTiCheckChecked);
            SendMessageW(picker->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    }
    void SetUp() override
    {
        // The base comes first, since it installs the view host, the project pane and the form
        // views that the object list views join.
        IdeProjectScene::SetUp();
        lumide::InstallObjectListViews();
    }
    void TearDown() override
    {
        // The lists must be closed while their installation still stands. The base closes all
        // views too, but only after RemoveObjectListViews has run. The frame is null when the IDE
        // was never started.
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemoveObjectListViews();
        IdeProjectScene::TearDown();
    }
};

TEST_F(ObjectListScreens, ARenamedScreenReachesTheLaunchBarAndTheFormViews)
{
    const std::string folder = Folder("project");
    ASSERT_NE(nullptr, OpenFixtureProject(folder, [](const std::string& at) {
                  std::ofstream(at + "/sample.jadl", std::ios::binary)
                      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.2\">\n"
                         "  <TypeDefinition url=\"typedefinition.xml\"/>\n  <GlobalVariables url=\"globalvars.xml\"/>\n"
                         "  <Application id=\"sample\">\n    <ScreenInfo>\n      <Screen name=\"phone\"/>\n"
                         "      <Screen name=\"desktop\"/>\n    </ScreenInfo>\n  </Application>\n</ADL>\n";
              }));
    CQDLaunchToolbar* launch = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, launch);
    Frame()->RefreshLaunchToolbar();
    // The combo has "(none)" at 0, so phone is 1 and desktop 2, while the grid has no such entry
    // and holds desktop in row 1. Choosing 2 here and renaming row 1 below therefore concern the
    // same screen.
    ASSERT_EQ((std::vector<std::string>{"(none)", "phone", "desktop"}), Entries(launch->GetScreenCombo()));
    launch->GetScreenCombo()->SetCurSel(2);

    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    HTREEITEM screens = FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "ScreenInfo");
    ASSERT_NE(nullptr, screens);
    TiBoxAnswer::ResetBoxes();
    ASSERT_EQ(1, pane->OpenItem(screens, 1));
    Pump();
    CMDIChildWnd* child = Frame()->MDIGetActive();
    auto* view = child != nullptr ? dynamic_cast<CObjectListView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(nullptr, view) << "the ScreenInfo item opens the list of screens";
    CTiReportControl& grid = view->Grid();
    ASSERT_EQ(2, grid.GetRowCount());

    // The frame holds a pointer to this local, so the kept site must be put back before the test
    // returns. No ASSERT stands between the two SetFormViewsSite calls, because a failing one
    // would return early and leave the frame with a dangling pointer.
    RecordingFormViews views;
    lumide::FormViewsSite* kept = Frame()->GetFormViewsSite();
    Frame()->SetFormViewsSite(&views);
    // The in-place edit's end as the grid tells its view.
    (void)grid.SetCellData(1, 0, u"tablet");
    // The new text is put in the cell first, as the notification carries the item and not the
    // text. The header comes first in the structure, so the view can read the code from it and
    // then take the whole as a record item notification.
    XTP_NM_REPORTRECORDITEM notify{};
    notify.hdr.hwndFrom = grid.GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    notify.hdr.code = XTP_NM_REPORT_VALUECHANGED;
    notify.pItem = grid.GetCellItem(1, 0);
    (void)view->SendMessage(WM_NOTIFY, notify.hdr.idFrom, LPARAM(&notify));
    // Pumped before the kept site returns, so a request that comes through the message queue is
    // still recorded.
    Pump();
    Frame()->SetFormViewsSite(kept);

    EXPECT_EQ((std::vector<std::string>{"(none)", "phone", "tablet"}), Entries(launch->GetScreenCombo()));
    EXPECT_EQ(2, launch->GetScreenCombo()->GetCurSel()) << "the renamed entry stays chosen";
    // Compared as a whole, so a second request, or one for the untouched phone, fails the test as
    // well. The desktop screen has no themeid, and its key is expected to be empty.
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"", "tablet"}}), views.reloads);
}

// Template opens the screen template picker; the picked template becomes
// a screen row of its name. Picked again, its name is taken: the enter-ID
// dialog asks for another, and Cancel adds nothing.
TEST_F(ObjectListScreens, TemplateAddsAPickedScreenAndCancellingATakenNameAddsNothing)
{
    CObjectListView* view = OpenScreens();
    ASSERT_NE(nullptr, view);
    CTiReportControl& grid = view->Grid();
    ASSERT_EQ(2, grid.GetRowCount());
    CWnd* button = view->GetDlgItem(CObjectListView::kTemplateId);
    ASSERT_NE(nullptr, button);
    EXPECT_TRUE(button->IsWindowVisible()) << "the screens list shows Template";

    // Queued ahead of the button's command, which blocks until the picker is closed.
    PickPhoneTemplate();
    (void)view->SendMessage(WM_COMMAND, MAKEWPARAM(CObjectListView::kTemplateId, BN_CLICKED), 0);
    Pump();
    // Rows 0 and 1 are phone and desktop, so the picked template is expected at row 2.
    ASSERT_EQ(3, grid.GetRowCount());
    CString name;
    (void)grid.GetCellData(2, ColumnOf(*view, "name"), name);
    EXPECT_FALSE(name.IsEmpty());

    // The same template again, so its name is already in the list. Two dialogs follow one press,
    // and their scripts are queued in the order the dialogs appear: the picker's here, then the
    // enter-ID dialog's.
    PickPhoneTemplate();
    // Shows that the dialog really came up. Without it, a second pick that was silently dropped
    // would also leave three rows and pass.
    bool asked = false;
    plat::headless::ScriptWhenBlocked([&] {
        auto* enter = dynamic_cast<CDlgEnterID*>(CWnd::FromHandlePermanent(GetActiveWindow()));
        ASSERT_NE(enter, nullptr) << "a taken name asks for another";
        asked = true;
        SendMessageW(enter->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    (void)view->SendMessage(WM_COMMAND, MAKEWPARAM(CObjectListView::kTemplateId, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(asked);
    EXPECT_EQ(3, grid.GetRowCount()) << "Cancel adds nothing";
    // The grid and the editor keep their rows separately, so both are counted: a row added to just
    // one of them would show here.
    EXPECT_EQ(3u, view->Editor()->Rows().size());
}

// A theme chosen by the themeid cell's button reaches the screen's engine:
// the engine goes by the new theme and the form views of that screen are
// shown again.
TEST_F(ObjectListScreens, AThemeChosenForAScreenRenamesItsEngineAndReloadsItsViews)
{
    CObjectListView* view = OpenScreens("light.jtheme");
    ASSERT_NE(nullptr, view);
    CQDMultiPlatformGlobalTools& tools = Frame()->GetPlatformGlobalTools();
    // Configured only when there is no engine yet; the check below then makes sure that the old
    // theme is a known key before it is changed.
    if (tools.GetScreenCount() == 0)
        (void)tools.ConfigureScreens();
    ASSERT_GE(tools.IndexOfScreen(Cy_XString("light.jtheme")), 0) << "the phone screen's engine, keyed by its theme";
    CTiReportControl& grid = view->Grid();
    const int column = ColumnOf(*view, "themeid");
    ASSERT_GE(column, 0);
    const std::string theme = Folder("project") + "/theme/dark.jtheme";
    std::ofstream(theme, std::ios::binary) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Theme/>\n";

    RecordingFormViews views;
    lumide::FormViewsSite* kept = Frame()->GetFormViewsSite();
    Frame()->SetFormViewsSite(&views);
    // The chooser opens inside the SendMessage below, so its answer must be queued first.
    plat::headless::AnswerFileDialog({CString::FromUtf8(theme).str()});
    // No cell is being edited in this test: the button is a bare object handed over by pointer in
    // the notification, beside the item of the phone's themeid cell.
    CXTPReportInplaceButton browse(100);
    XTP_NM_REPORTINPLACEBUTTON press{};
    press.hdr.hwndFrom = grid.GetSafeHwnd();
    press.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    press.hdr.code = XTP_NM_REPORT_INPLACEBUTTONDOWN;
    press.pItem = grid.GetCellItem(0, column);
    press.pButton = &browse;
    // The reply is kept and asserted only after the kept site is back, since a failing ASSERT
    // returns at once. A reply of 1 is expected when the theme was stored.
    const LRESULT stored = view->SendMessage(WM_NOTIFY, press.hdr.idFrom, LPARAM(&press));
    Pump();
    Frame()->SetFormViewsSite(kept);
    ASSERT_EQ(1, stored);
    // The stored text is read back and used as the key in the checks that follow, so the test does
    // not fix how the theme is written, only that cell, engine and form views agree on it.
    CString written;
    (void)grid.GetCellData(0, column, written);
    ASSERT_FALSE(written.IsEmpty());
    EXPECT_GE(tools.IndexOfScreen(Cy_XString(written.ToUtf8().c_str())), 0) << written.ToUtf8();
    EXPECT_LT(tools.IndexOfScreen(Cy_XString("light.jtheme")), 0) << "the engine goes by the new theme";
    // Searched for rather than compared as a whole, so further requests made by the same change
    // are allowed.
    EXPECT_NE(views.reloads.end(), std::find(views.reloads.begin(), views.reloads.end(),
                                             std::make_pair(written.ToUtf8(), std::string())));
}

// The themeid cell's drop-down lists the project's themes as they are when
// it opens: a theme linked to the application after the list was made is
// offered at the next press, and choosing it stores it. The cell's "..."
// chooses a theme file, stored relative to the application file when no
// service holds it.
TEST_F(ObjectListScreens, TheThemeDropDownOffersTheThemesOfTheMomentAndTheBrowseButtonStillChooses)
{
    CObjectListView* view = OpenScreens();
    ASSERT_NE(nullptr, view);
    lumide::themes::PaneThemeManager* themes = lumide::ProjectPaneThemes(*Frame());
    ASSERT_NE(nullptr, themes);
    CTiReportControl& grid = view->Grid();
    const int column = ColumnOf(*view, "themeid");
    ASSERT_GE(column, 0);
    // With one fixed column, for example, editor column 3 would be report column 4; without the
    // shift the test would edit a neighbouring cell.
    CXTPReportColumn* kitColumn = grid.GetColumns()->GetAt(column + grid.GetFixedColumnCount());
    ASSERT_NE(nullptr, kitColumn);
    // Each column's own list: the boolean offers its two words.
    const int autozoom = ColumnOf(*view, "autozoom");
    ASSERT_GE(autozoom, 0);
    CXTPReportRecordItemConstraints* words =
        grid.GetColumns()->GetAt(autozoom + grid.GetFixedColumnCount())->GetEditOptions()->GetConstraints();
    ASSERT_EQ(2, words->GetCount());
    EXPECT_EQ(CString(u"true"), words->GetAt(0)->m_strConstraint);
    EXPECT_EQ(CString(u"false"), words->GetAt(1)->m_strConstraint);
    // The phone's cell edited and one of its buttons pressed as the mouse
    // presses it.
    const auto press = [&](UINT id) {
        // Editing the cell creates its buttons, so the edit must start before the search. The
        // lambda returns a bool, which rules out ASSERT inside it; callers assert the result
        // instead.
        XTP_REPORTRECORDITEM_ARGS args(&grid, grid.GetRows()->GetAt(0), kitColumn);
        grid.EditItem(&args);
        Pump();
        CXTPReportInplaceButton* button = nullptr;
        // A button with no window is not on the screen and cannot be clicked, so the id alone is
        // not enough.
        for (CXTPReportInplaceButton* shown : grid.GetInplaceButtons())
            if (shown->GetID() == id && shown->GetSafeHwnd() != nullptr)
                button = shown;
        if (button == nullptr)
            return false;
        CRect rect;
        button->GetWindowRect(&rect);
        plat::headless::MouseMove(rect.CenterPoint().x, rect.CenterPoint().y);
        plat::headless::Click(rect.CenterPoint().x, rect.CenterPoint().y);
        Pump();
        return true;
    };
    // An in-place list without a window counts as closed and gives no entries, so a drop-down that
    // did not open compares as empty.
    const auto entries = [&] {
        std::vector<std::string> shown;
        CXTPReportInplaceList* list = grid.GetInplaceList();
        for (int i = 0; list->GetSafeHwnd() != nullptr && i < list->GetCount(); ++i) {
            CString text;
            list->GetText(i, text);
            shown.push_back(text.ToUtf8());
        }
        return shown;
    };

    const std::string project = Folder("project");
    // Both files are on disk before the first press, but neither is linked to the application. The
    // first list must therefore lack blue, which shows that a file in the project folder is not
    // offered just for being there. Green is never linked and is left for the browse button.
    std::filesystem::create_directories(project + "/looks");
    std::filesystem::create_directories(project + "/other");
    std::ofstream(project + "/looks/blue.jtheme", std::ios::binary) << "<?xml version=\"1.0\"?>\n<Theme/>\n";
    std::ofstream(project + "/other/green.jtheme", std::ios::binary) << "<?xml version=\"1.0\"?>\n<Theme/>\n";
    ASSERT_TRUE(press(XTP_ID_REPORT_COMBOBUTTON)) << "a theme cell has a drop-down";
    const std::vector<std::string> before = entries();
    EXPECT_EQ(before.end(), std::find(before.begin(), before.end(), "looks/blue.jtheme"));
    // The list and the edit are both ended, so the second press starts a new edit and cannot meet
    // the list opened before the link was made.
    if (grid.GetInplaceList()->GetSafeHwnd() != nullptr)
        grid.GetInplaceList()->Cancel();
    grid.EditItem(nullptr);
    Pump();

    ASSERT_TRUE(themes->Manager().AddLinkedTheme(project + "/sample.jadl", project + "/looks/blue.jtheme"));
    ASSERT_TRUE(press(XTP_ID_REPORT_COMBOBUTTON));
    // The new theme is expected last and the rest unchanged and in the same order. If the first
    // list had two entries, the second has three and blue is at index 2, which is the entry chosen
    // below.
    std::vector<std::string> expected = before;
    expected.push_back("looks/blue.jtheme");
    const std::vector<std::string> after = entries();
    ASSERT_EQ(expected, after) << "the list is made again at the press";
    CXTPReportInplaceList* list = grid.GetInplaceList();
    list->SetCurSel(int(after.size()) - 1);
    list->Apply();
    Pump();
    // The object behind the first row, the phone screen. Each choice is checked on it, and the
    // drop-down's also in the cell, so a value shown but never stored would be caught.
    CTiObject* phone = view->Editor()->Rows()[0].object;
    ASSERT_NE(nullptr, phone);
    EXPECT_STREQ("looks/blue.jtheme", phone->GetAttrStr("themeid").GetString());
    CString cell;
    (void)grid.GetCellData(0, column, cell);
    EXPECT_EQ("looks/blue.jtheme", cell.ToUtf8());
    // The list was made twice by now; making it again must not add the buttons a second time.
    EXPECT_EQ(2U, kitColumn->GetEditOptions()->arrInplaceButtons.size()) << "the column keeps its two buttons";

    // The browse button beside the drop-down.
    plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/other/green.jtheme").str()});
    ASSERT_TRUE(press(XTP_ID_REPORT_EXPANDBUTTON));
    // Without the application file's folder, project/other/green.jtheme becomes
    // other/green.jtheme. The value replaces the blue theme chosen before.
    EXPECT_STREQ("other/green.jtheme", phone->GetAttrStr("themeid").GetString()) << "relative to sample.jadl";
    grid.EditItem(nullptr);
    Pump();
}

// The Delete key empties the chosen cells (an identifier cannot be
// emptied) and removes rows only when they were chosen by their numbers.
TEST_F(ObjectListScreens, DeleteEmptiesChosenCellsAndRemovesChosenRows)
{
    // The phone gets a zoommax so that there is an ordinary cell with something to empty, next to
    // the name, which must stay.
    ASSERT_NE(nullptr, OpenFixtureProject(Folder("project"), [](const std::string& at) {
                  std::ofstream(at + "/sample.jadl", std::ios::binary)
                      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.2\">\n"
                         "  <TypeDefinition url=\"typedefinition.xml\"/>\n  <GlobalVariables url=\"globalvars.xml\"/>\n"
                         "  <Application id=\"sample\">\n    <ScreenInfo>\n      <Screen name=\"phone\" zoommax=\"200%\"/>\n"
                         "      <Screen name=\"desktop\"/>\n    </ScreenInfo>\n  </Application>\n</ADL>\n";
              }));
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    HTREEITEM screens = FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "ScreenInfo");
    ASSERT_NE(nullptr, screens);
    ASSERT_EQ(1, pane->OpenItem(screens, 1));
    Pump();
    CMDIChildWnd* child = Frame()->MDIGetActive();
    auto* view = child != nullptr ? dynamic_cast<CObjectListView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(nullptr, view);
    CTiReportControl& grid = view->Grid();
    ASSERT_EQ(2, grid.GetRowCount());
    // The key is handed straight to PreTranslateMessage, where the view is expected to take it; a
    // true result means the grid would not get the key as well. The message names the grid as its
    // window, as a real key press in it would.
    const auto pressDelete = [&] {
        MSG msg{};
        msg.hwnd = grid.GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_DELETE;
        EXPECT_TRUE(view->PreTranslateMessage(&msg));
        Pump();
    };
    // Held through the whole test. It stays valid because the row removed at the end is the other
    // one, and comparing it there tells which row is left.
    CTiObject* phone = view->Editor()->Rows()[0].object;
    ASSERT_NE(nullptr, phone);

    grid.SetCurCell(0, ColumnOf(*view, "zoommax"));
    pressDelete();
    // The row count comes first: Delete on a chosen cell must empty that cell and leave its row.
    ASSERT_EQ(2, grid.GetRowCount());
    EXPECT_STREQ("", phone->GetAttrStr("zoommax").GetString());
    grid.SetCurCell(0, ColumnOf(*view, "name"));
    pressDelete();
    ASSERT_EQ(2, grid.GetRowCount());
    EXPECT_STREQ("phone", phone->GetAttrStr("name").GetString()) << "a name is not emptied";
    // The grid's text is checked as well as the object's attribute, so a name blanked on the
    // screen but kept in the object would fail.
    CString name;
    (void)grid.GetCellData(0, ColumnOf(*view, "name"), name);
    EXPECT_EQ("phone", name.ToUtf8());

    // Drops the cell selection left by SetCurCell, then chooses the whole of row 1, as a click on
    // its number does. With a lone cell still chosen, Delete would go by cells again.
    grid.RemoveSelectedItemAll();
    grid.SetSelectedRowItems(1, FALSE);
    pressDelete();
    ASSERT_EQ(1, grid.GetRowCount());
    ASSERT_EQ(1u, view->Editor()->Rows().size());
    // The same object in row 0 means that desktop was removed and phone stayed; the count alone
    // could not tell the two apart.
    EXPECT_EQ(phone, view->Editor()->Rows()[0].object) << "the chosen row went";
}

// A tray's icon cell offers the icon keywords and, beside them, chooses an
// icon file, stored relative to the application file.
TEST_F(ObjectListScreens, ATraysIconCellOffersItsKeywordsAndChoosesAFile)
{
    const std::string project = Folder("project");
    ASSERT_NE(nullptr, OpenFixtureProject(project, [](const std::string& at) {
                  std::ofstream(at + "/sample.jadl", std::ios::binary)
                      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.2\">\n"
                         "  <TypeDefinition url=\"typedefinition.xml\"/>\n  <GlobalVariables url=\"globalvars.xml\"/>\n"
                         "  <Application id=\"sample\">\n    <Layout>\n      <Tray id=\"tray0\"/>\n    </Layout>\n"
                         "  </Application>\n</ADL>\n";
              }));
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    // The tray is written under Layout in the application file, but the project tree lists it
    // below an item of its own, Trays.
    HTREEITEM trays = FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "Trays");
    ASSERT_NE(nullptr, trays);
    ASSERT_EQ(1, pane->OpenItem(trays, 1));
    Pump();
    CMDIChildWnd* child = Frame()->MDIGetActive();
    auto* view = child != nullptr ? dynamic_cast<CObjectListView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(nullptr, view) << "the Trays item opens the list of trays";
    CTiReportControl& grid = view->Grid();
    ASSERT_EQ(1, grid.GetRowCount());
    const int column = ColumnOf(*view, "icon");
    ASSERT_GE(column, 0);
    CXTPReportColumn* kitColumn = grid.GetColumns()->GetAt(column + grid.GetFixedColumnCount());
    CXTPReportRecordItemEditOptions* options = kitColumn->GetEditOptions();
    EXPECT_GT(options->GetConstraints()->GetCount(), 0) << "the icon keywords";
    ASSERT_EQ(2, options->GetButtonCount());

    std::filesystem::create_directories(project + "/icons");
    // The content is no real icon; the checks are about the path that gets stored.
    std::ofstream(project + "/icons/app.ico", std::ios::binary) << "ico";
    // Queued before the click, which is what opens the chooser.
    plat::headless::AnswerFileDialog({CString::FromUtf8(project + "/icons/app.ico").str()});
    XTP_REPORTRECORDITEM_ARGS args(&grid, grid.GetRows()->GetAt(0), kitColumn);
    grid.EditItem(&args);
    Pump();
    CXTPReportInplaceButton* browse = nullptr;
    // The cell has two buttons, so the one for the file is picked by its id, and it must have a
    // window to be clicked.
    for (CXTPReportInplaceButton* shown : grid.GetInplaceButtons())
        if (shown->GetID() == XTP_ID_REPORT_EXPANDBUTTON && shown->GetSafeHwnd() != nullptr)
            browse = shown;
    ASSERT_NE(nullptr, browse);
    CRect rect;
    browse->GetWindowRect(&rect);
    plat::headless::MouseMove(rect.CenterPoint().x, rect.CenterPoint().y);
    plat::headless::Click(rect.CenterPoint().x, rect.CenterPoint().y);
    Pump();
    CString cell;
    (void)grid.GetCellData(0, column, cell);
    // Written relative to the folder of sample.jadl: project/icons/app.ico becomes icons/app.ico.
    // The tray object is checked for the same text below.
    EXPECT_EQ("icons/app.ico", cell.ToUtf8());
    CTiObject* tray = view->Editor()->Rows()[0].object;
    ASSERT_NE(nullptr, tray);
    EXPECT_STREQ("icons/app.ico", tray->GetAttrStr("icon").GetString());
    // Ends the edit, so no in-place window is left open when TearDown closes the views.
    grid.EditItem(nullptr);
    Pump();
}

}  // namespace object_list_screens_test
