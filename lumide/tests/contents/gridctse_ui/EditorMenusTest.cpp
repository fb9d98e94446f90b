// The editor's menus and keys: what a right click in the design grid
// shows (and where), the context menu, the format tabs' menu, the
// accelerators of table 247 and of the main frame, Ctrl+H and Ctrl+W, and
// OK waiting for a change.
#include "EditorScene.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/WinControls.h"

#include <map>

namespace gridctse_ui_test {

using namespace lumide;
using gridctse_test::Sized;

namespace {

// Items are copied out as plain values, so they can still be checked after the popup they came
// from has closed.
struct ShownItem {
    std::string caption;
    bool enabled;
};

// The popup open now, item by item; then closed with Escape.
std::vector<ShownItem> ReadOpenPopup(POINT* at = nullptr)
{
    std::vector<ShownItem> items;
    // Meant to run as a blocked step, while the call that opened the popup is still waiting inside
    // it. With no popup open the test is marked failed and the empty list returned, without
    // sending keys.
    CXTPPopupBar* open = CXTPCommandBars::GetOpenPopup();
    EXPECT_NE(open, nullptr);
    if (!open)
        return items;
    for (int i = 0; i < open->GetControls()->GetCount(); ++i) {
        CXTPControl* control = open->GetControl(i);
        // The kit keeps the shortcut apart from the caption.
        items.push_back({CString(control->GetCaption()).ToUtf8(), control->GetEnabled() != FALSE});
    }
    // The corner has to be read before Escape, while the popup still has its window.
    if (at) {
        CRect place;
        open->GetWindowRect(&place);
        *at = {place.left, place.top};
    }
    // Closing the popup is what lets the opening call return; without these keys the test would
    // stay inside the menu.
    plat::headless::KeyDown(VK_ESCAPE);
    plat::headless::KeyUp(VK_ESCAPE);
    return items;
}

// Keyed by caption, ampersand included. Order is lost and equal captions fall together, so the
// tests that count entries use the item list instead.
std::map<std::string, bool> Enabled(const std::vector<ShownItem>& items)
{
    std::map<std::string, bool> out;
    for (const ShownItem& item : items)
        out[item.caption] = item.enabled;
    return out;
}

// Sends the grid's right click event straight to the dialog, with the cell as a flat index, or -1
// for a place without a cell. SendMessage returns after the handler has run, so the raw pointer
// stays valid while info holds the object.
LRESULT RightClick(CDlgEditGridCtse& dialog, int cell)
{
    Cy_ObjectPtrT<Cy_GridMouseEventInfo> info(new Cy_GridMouseEventInfo());
    info->SetField(Cy_GridMouseEventInfo::kCell, Cy_Variant(cell));
    return dialog.SendMessage(2026, WPARAM(dialog.Core().DesignGrid()), LPARAM(info.Get()));
}

// Carries the key alone. Ctrl and Shift are held separately through plat::headless, since a key
// message does not contain them.
MSG KeyMessage(HWND target, UINT key) { return MSG{target, WM_KEYDOWN, WPARAM(key), 0, 0, {0, 0}}; }

}  // namespace

using EditorMenus = EditorScene;

TEST_F(EditorMenus, ARightClickOverACellShowsTheCellMenuAsTheSelectionAllows)
{
    OpenEditor(Sized(1, 2, 0, 3));
    // One body cell selected: cell items, Paste without a copy, Undo on
    // an empty list and Same Width for one column are off.
    SetArea(0, 0, 2, 0, 2);
    // The messages below take the cell's index in the body band, not its row and column, so it is
    // looked up by position; -1 means not found and makes the selection check fail.
    const int cell = [&] {
        Cy_CellBand* band = Editing().DesignGrid()->GetDesignBodyBand();
        for (int i = 0; i < band->Count(); ++i)
            if (band->Get(i)->GetRow() == 0 && band->Get(i)->GetCol() == 2)
                return i;
        return -1;
    }();
    ASSERT_EQ(Select(contents::kMsgCellSelected, 0, cell), 0);
    std::vector<ShownItem> items;
    POINT at{};
    // Registered before the click, because RightClick does not return until the popup has been
    // closed.
    plat::headless::ScriptWhenBlocked([&] { items = ReadOpenPopup(&at); });
    EXPECT_EQ(RightClick(*editor, cell), 0);
    const auto enabled = Enabled(items);
    const std::map<std::string, bool> expected = {
        {"Cu&t", false},         {"&Copy", false},       {"&Paste", false},       {"&Add", true},
        {"&Insert", true},       {"&Delete", true},      {"&Merge Cells", false}, {"&Split Cell", false},
        {"Same &Width", false}, {"&Undo", false},       {"&Redo", false},
    };
    // These eleven captions have to be there with the given state; the order of the items is left
    // open.
    for (const auto& [caption, on] : expected) {
        SCOPED_TRACE(caption);
        ASSERT_TRUE(enabled.count(caption));
        EXPECT_EQ(enabled.at(caption), on);
    }
    // At the view's screen corner + (x + 2, y + 2); the bare event has no
    // point (-1).
    CRect view;
    GetWindowRect(GetDlgItem(editor->GetSafeHwnd(), kIdGridCtseView), &view);
    // The missing point counts as -1, so the popup stands at -1 + 2 = 1 from the view's corner,
    // across and down.
    EXPECT_EQ(at.x, view.left + 1);
    EXPECT_EQ(at.y, view.top + 1);
}

TEST_F(EditorMenus, AnEmptyPlaceShowsTheAddMenuAndReadOnlyNoMenu)
{
    // One column and no rows, so the design grid has no cell to click on and the event carries -1.
    OpenEditor("<Formats><Format id=\"default\"><Columns><Col size=\"40\"/></Columns></Format></Formats>");
    std::vector<ShownItem> items;
    plat::headless::ScriptWhenBlocked([&] { items = ReadOpenPopup(); });
    EXPECT_EQ(RightClick(*editor, -1), 0);
    const auto enabled = Enabled(items);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(enabled.at("Add Column"));
    EXPECT_TRUE(enabled.at("Add Body Row"));
    // The fixture works on one editor at a time, so the first goes before a read-only one is
    // opened.
    editor->DestroyWindow();

    OpenEditor(Sized(1, 1, 0, 2), true);
    // No step is scripted here, since read-only shows no popup. The click still counts as handled
    // and answers 0, while the message without grid and event info below answers -1.
    EXPECT_EQ(RightClick(*editor, 0), 0);
    EXPECT_EQ(CXTPCommandBars::GetOpenPopup(), nullptr);
    EXPECT_EQ(editor->SendMessage(2026, 0, 0), -1);
}

TEST_F(EditorMenus, TheContextMenuComesOnlyOverTheDesignForm)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    const HWND form = Editing().DesignForm()->GetWindowHandle();
    std::vector<ShownItem> items;
    plat::headless::ScriptWhenBlocked([&] { items = ReadOpenPopup(); });
    // For WM_CONTEXTMENU wParam is the window clicked and lParam a screen point. The window
    // decides here: the same point gives eleven items over the form and none over the pane.
    SendMessageW(h, WM_CONTEXTMENU, WPARAM(form), MAKELPARAM(300, 200));
    EXPECT_EQ(items.size(), 11u);
    // Over the pane: nothing (a popup would wait for the step below).
    bool shown = false;
    plat::headless::ScriptWhenBlocked([&] { shown = true; });
    SendMessageW(h, WM_CONTEXTMENU, WPARAM(editor->PropertyGrid().GetSafeHwnd()), MAKELPARAM(300, 200));
    EXPECT_EQ(CXTPCommandBars::GetOpenPopup(), nullptr);
    wizardharness::Pump();
    (void)shown;
}

TEST_F(EditorMenus, TheFormatMenuSelectsTheTabUnderTheCursorFirst)
{
    // Two formats make three tabs: index 0 and 1 for the formats and index 2 for "+".
    const HWND h = OpenEditor(
        "<Formats><Format id=\"default\"/><Format id=\"wide\"/></Formats>");
    auto* tabs = editor->FormatTabs();
    CRect second;
    tabs->GetItemRect(1, &second);
    std::vector<ShownItem> items;
    plat::headless::ScriptWhenBlocked([&] { items = ReadOpenPopup(); });
    // The message names the tab control's window, with the point in its client coordinates, as
    // GetItemRect gives them. It is handed to PreTranslateMessage directly, which returns once the
    // menu has closed.
    MSG up{tabs->GetSafeHwnd(), WM_RBUTTONUP, 0, MAKELPARAM(second.CenterPoint().x, second.CenterPoint().y), 0, {0, 0}};
    (void)editor->PreTranslateMessage(&up);
    EXPECT_EQ(tabs->GetCurSel(), 1);
    // The control and the core each keep a current tab; the menu's commands act on the core's, so
    // both have to have moved.
    EXPECT_EQ(Editing().FormatTabs().current, 1);
    auto enabled = Enabled(items);
    EXPECT_TRUE(enabled.at("&Rename"));
    EXPECT_TRUE(enabled.at("&Delete Format"));
    // On "+" nothing; with one format left Delete Format is off.
    CRect plus;
    tabs->GetItemRect(2, &plus);
    MSG onPlus = up;
    onPlus.lParam = MAKELPARAM(plus.CenterPoint().x, plus.CenterPoint().y);
    (void)editor->PreTranslateMessage(&onPlus);
    EXPECT_EQ(CXTPCommandBars::GetOpenPopup(), nullptr);
    // Still three tabs: a right click on "+" adds no format.
    EXPECT_EQ(tabs->GetItemCount(), 3);
    // Deletes the current format, the one the right click selected, which leaves one format and
    // "+".
    SendMessageW(h, WM_COMMAND, 33124, 0);
    ASSERT_EQ(tabs->GetItemCount(), 2);
    // The rectangle is used again, now for the first tab, the one format left.
    tabs->GetItemRect(0, &second);
    up.lParam = MAKELPARAM(second.CenterPoint().x, second.CenterPoint().y);
    plat::headless::ScriptWhenBlocked([&] { items = ReadOpenPopup(); });
    (void)editor->PreTranslateMessage(&up);
    enabled = Enabled(items);
    EXPECT_FALSE(enabled.at("&Delete Format"));
    EXPECT_TRUE(enabled.at("&Copy && Add Format"));
}

TEST_F(EditorMenus, EachAcceleratorReachesItsCommand)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    const HWND target = Editing().DesignForm()->GetWindowHandle();
    // The digits come twice, for the main keys and the number pad. M stands for two commands,
    // 33288 with Shift and 33133 without.
    const struct {
        UINT key;
        bool shift;
        UINT command;
    } rows[] = {
        {'0', false, 33186}, {VK_NUMPAD0, false, 33186}, {'1', false, 33189}, {VK_NUMPAD1, false, 33189},
        {'2', false, 33188}, {VK_NUMPAD2, false, 33188}, {'3', false, 33190}, {VK_NUMPAD3, false, 33190},
        {'N', false, 33130}, {'C', false, 33128},        {'X', false, 33127}, {'D', false, 33132},
        {'M', true, 33288},  {'I', false, 33131},        {'M', false, 33133}, {'V', false, 33129},
        {'Y', false, 33137}, {'Z', false, 33136},        {'W', false, 33135},
    };
    plat::headless::KeyDown(VK_CONTROL);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        if (row.shift)
            plat::headless::KeyDown(VK_SHIFT);
        // Lets the pressed keys take effect before the message is translated, as the accelerator
        // is matched against the key state of that moment.
        wizardharness::Pump();
        // Emptied for each row, so that front() is the first command this key sent and not one
        // left from the row before.
        editor->commands.clear();
        MSG key = KeyMessage(target, row.key);
        // Commands that ask (Add, Cut with a cell) are answered Cancel.
        plat::headless::ScriptWhenBlocked([] {
            plat::headless::KeyDown(VK_ESCAPE);
            plat::headless::KeyUp(VK_ESCAPE);
        });
        EXPECT_TRUE(editor->PreTranslateMessage(&key));
        // Stops here when nothing was sent, as front() on an empty list is undefined.
        ASSERT_FALSE(editor->commands.empty());
        EXPECT_EQ(editor->commands.front(), row.command);
        if (row.shift)
            plat::headless::KeyUp(VK_SHIFT);
        wizardharness::Pump();
    }
    plat::headless::KeyUp(VK_CONTROL);
    // A minimise goes on to the framework untouched.
    MSG minimise{h, WM_SYSCOMMAND, SC_MINIMIZE, 0, 0, {0, 0}};
    // False means not consumed, so the message goes on to be dispatched as usual.
    EXPECT_FALSE(editor->PreTranslateMessage(&minimise));
}

TEST_F(EditorMenus, TheSourceViewTranslatesWithTheMainFramesKeys)
{
    OpenEditor(Sized(1, 1, 0, 2));
    (void)editor->ViewTabs()->SelectTab(1);
    CLumcodeedit& source = editor->SourceEditor();
    const std::string before = source.GetTextUtf8();
    // Gives the source view a change of its own to take back; the text from before it is what
    // Ctrl+Z has to restore.
    source.InsertText(0, u"ab");
    plat::headless::KeyDown(VK_CONTROL);
    wizardharness::Pump();
    MSG key = KeyMessage(source.GetSafeHwnd(), 'Z');
    EXPECT_TRUE(editor->PreTranslateMessage(&key));
    plat::headless::KeyUp(VK_CONTROL);
    EXPECT_EQ(source.GetTextUtf8(), before);
    // The grid's list stays empty: with the source view in front, the key undoes typing and not a
    // grid command.
    EXPECT_EQ(Editing().UndoList().Count(), 0);
}

TEST_F(EditorMenus, CtrlHAndCtrlWFollowTheSelection)
{
    OpenEditor(Sized(1, 3, 0, 3));
    const HWND target = Editing().DesignForm()->GetWindowHandle();
    // 0x48 is H and 0x57 is W. H asks for a size with rows selected and W with columns; with the
    // other kind selected no dialog comes, yet the key is consumed all the same.
    const struct {
        UINT key;
        int kind;
        bool asks;
    } rows[] = {
        {0x48, contents::kSelColumn, false},
        {0x48, contents::kSelRow, true},
        {0x57, contents::kSelRow, false},
        {0x57, contents::kSelColumn, true},
    };
    plat::headless::KeyDown(VK_CONTROL);
    wizardharness::Pump();
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.key) + " " + std::to_string(row.kind));
        // Two rows or two columns selected.
        if (row.kind == contents::kSelRow)
            SetArea(0, 0, 0, 1, 0);
        else
            SetArea(-1, 0, 1, 0, 2);
        // The area marks the two rows or columns, and this sets the kind the keys look at: rows in
        // body band 0, columns with band -1.
        Editing().SetSelection(row.kind, row.kind == contents::kSelRow ? 0 : -1, 1);
        bool asked = false;
        if (row.asks)
            plat::headless::ScriptWhenBlocked([&] {
                // The dialog is found by its title, and Cancel ends its wait without choosing a
                // size. The step is scripted just for the rows that ask, because the others open
                // nothing to answer.
                const HWND box = ::FindWindowW(nullptr, u"Same Size");
                asked = box != nullptr;
                ::SendMessageW(box, WM_COMMAND, IDCANCEL, 0);
            });
        MSG key = KeyMessage(target, row.key);
        EXPECT_TRUE(editor->PreTranslateMessage(&key));
        EXPECT_EQ(asked, row.asks);
    }
    plat::headless::KeyUp(VK_CONTROL);
}

TEST_F(EditorMenus, OkWaitsForAChangeAndStaysOnAfterItIsUndone)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    const HWND ok = GetDlgItem(h, IDOK);
    // WM_NULL does nothing by itself. It gives PreTranslateMessage a pass in which the state of OK
    // is brought up to date, so it is sent again after each command.
    MSG idle{h, WM_NULL, 0, 0, 0, {0, 0}};
    (void)editor->PreTranslateMessage(&idle);
    EXPECT_FALSE(IsWindowEnabled(ok));
    const std::string start = Editing().RealContents();
    SendMessageW(h, WM_COMMAND, 33186, 0);
    (void)editor->PreTranslateMessage(&idle);
    EXPECT_TRUE(IsWindowEnabled(ok));
    // Undone again, the group stays in the list: OK stays on and hands
    // back the contents the editor started with.
    SendMessageW(h, WM_COMMAND, 33136, 0);
    (void)editor->PreTranslateMessage(&idle);
    EXPECT_TRUE(IsWindowEnabled(ok));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(h, IDCANCEL)));
    // The same message a real click on OK sends to its dialog: the id with BN_CLICKED and the
    // button's window.
    SendMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(ok));
    EXPECT_EQ(editor->GetContents(), start);
}

TEST_F(EditorMenus, EnterInThePaneEndsTheEditNotTheDialog)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    const HWND view = editor->PropertyGrid().GetGridView().GetSafeHwnd();
    // The keys must go to a window inside the pane for this test to mean anything, so that is made
    // sure of first.
    ASSERT_TRUE(IsChild(editor->PropertyGrid().GetSafeHwnd(), view));
    for (const UINT key : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
        MSG press = KeyMessage(view, key);
        // Not consumed, so the key reaches the pane's view. Taken as dialog keys, Enter would
        // stand for OK and Escape for Cancel, and the editor would close.
        EXPECT_FALSE(editor->PreTranslateMessage(&press)) << key;
        EXPECT_TRUE(IsWindowVisible(h));
    }
}

TEST_F(EditorMenus, RenameTakesAnyTextTheFormatsStayWellFormed)
{
    const HWND h = OpenEditor(Sized(1, 1, 0, 2));
    // Rename opens a modal dialog, so the step that fills it in is scripted before the command is
    // sent.
    plat::headless::ScriptWhenBlocked([] {
        const HWND rename = ::FindWindowW(nullptr, u"Rename Format");
        ASSERT_NE(rename, nullptr);
        SetWindowTextW(GetDlgItem(rename, kIdRenameEdit), u"a<b");
        SendMessageW(rename, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(GetDlgItem(rename, IDOK)));
    });
    SendMessageW(h, WM_COMMAND, 33126, 0);
    // The tab shows the text as typed, while the contents hold it escaped as a&lt;b. A bare "<" in
    // an attribute value would keep the text from parsing.
    EXPECT_EQ(editor->FormatTabs()->GetTabText(0), u"a<b");
    const std::string real = Editing().RealContents();
    EXPECT_NE(real.find("id=\"a&lt;b\""), std::string::npos) << real;
    xmlDoc* parsed = CyXmlReadMemory(real.data(), int(real.size()), "noname.xml");
    ASSERT_NE(parsed, nullptr);
    xmlFreeDoc(parsed);
}

}  // namespace gridctse_ui_test
