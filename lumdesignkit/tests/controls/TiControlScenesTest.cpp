// The IDE's controls against their reference pictures (tests/scenes/,
// bundled font set): the project tree with its glyphs and bold project
// beside a check tree in its three states; both split bars between their
// panes; every button theme in every state; the caption, the group boxes
// and the status bar; a check list with its check-all box in each state.
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/button/CTiButtonThemes.h"
#include "lumdesignkit/controls/caption/CTiCaption.h"
#include "lumdesignkit/controls/caption/CTiStatusBar.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignkit/controls/splitbar/CTiSplitBarMulti.h"
#include "lumdesignkit/controls/tree/CTiCheckTreeCtrl.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TiControlScenesTest {

// A window that paints itself by a function: a pane of one colour, or a
// picture drawn before.
class Pane : public CWnd {
public:
    // The colour is captured by value, so the pane needs nothing from its creator later.
    explicit Pane(COLORREF colour) : m_paint([colour](CDC& dc, const CRect& client) { dc.FillSolidRect(&client, colour); }) {}
    // Whatever the function captures by reference must live as long as the pane can be painted.
    explicit Pane(std::function<void(CDC&, const CRect&)> paint) : m_paint(std::move(paint)) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Handles the paint completely and returns 0 without the base class, so nothing else draws
        // over the picture.
        if (message == WM_PAINT) {
            // Its constructor begins the paint and marks the area as valid; without that the
            // system would keep sending WM_PAINT.
            CPaintDC dc(this);
            CRect client;
            GetClientRect(&client);
            m_paint(dc, client);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::function<void(CDC&, const CRect&)> m_paint;
};

class TiControlScenes : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override
    {
        // Controls are locals of the tests and are gone by now. The check covers a test whose host
        // was not created.
        if (host.GetSafeHwnd())
            host.DestroyWindow();
        plat::headless::Reset();
    }
    void MakeHost(int width, int height)
    {
        // A popup without border or caption, so its client area, and with it the picture, is
        // exactly the size asked for.
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0));
    }
    void Expect(const std::string& name)
    {
        // Handles messages still waiting from the set-up before the forced repaint of the host and
        // all its children, then those the repaint caused, so the picture is compared in a settled
        // state.
        TiPumpMessages();
        ::RedrawWindow(host.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TiPumpMessages();
        TiScenes::ExpectScene(host.GetSafeHwnd(), name);
    }

    // The ground of a dialog.
    Pane host{::GetSysColor(COLOR_BTNFACE)};
};

TEST_F(TiControlScenes, ProjectTreeAndCheckTree)
{
    MakeHost(420, 170);
    CTiTreeCtrl tree;
    ASSERT_TRUE(tree.Create(DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER) | TVS_HASBUTTONS | TVS_LINESATROOT |
                                TVS_SHOWSELALWAYS,
                            CRect(0, 0, 200, 170), &host, 1));
    // Type 0 is the project, drawn bold; the other numbers choose each item's glyph.
    const HTREEITEM prj = tree.InsertItem(u"project", 0, nullptr, 0, TVI_ROOT);
    const HTREEITEM forms = tree.InsertItem(u"Forms", 4, nullptr, 0, prj);
    tree.InsertItem(u"main.jfdl", 38, nullptr, 0, forms);
    tree.InsertItem(u"detail.jfdl", 38, nullptr, 0, forms);
    const HTREEITEM services = tree.InsertItem(u"Services", 2, nullptr, 0, prj);
    tree.InsertItem(u"orders", 13, nullptr, 0, services);
    tree.InsertItem(u"images", 18, nullptr, 0, prj);
    // Without expansion the picture would show a single row; Services stays closed so that a
    // collapsed folder appears as well.
    tree.Expand(prj, TVE_EXPAND);
    tree.Expand(forms, TVE_EXPAND);

    CTiCheckTreeCtrl checks;
    ASSERT_TRUE(checks.Create(DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER) | TVS_HASBUTTONS | TVS_LINESATROOT,
                              CRect(210, 0, 420, 170), &host, 2));
    checks.InitControl();
    std::vector<HTREEITEM> items;
    const auto add = [&](const char16_t* text, HTREEITEM parent) {
        const HTREEITEM item = checks.InsertItem(text, parent);
        // The state image index sits in bits 12 to 15, so index 1 becomes 0x1000; the mask keeps
        // the item's other state bits untouched. All items start out the same, and the toggles
        // below make the difference.
        checks.SetItemState(item, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
        items.push_back(item);
        return item;
    };
    const HTREEITEM some = add(u"some", TVI_ROOT);
    const HTREEITEM ticked = add(u"ticked", some);
    add(u"unticked", some);
    const HTREEITEM all = add(u"all", TVI_ROOT);
    add(u"one", all);
    add(u"two", all);
    add(u"none", TVI_ROOT);
    for (HTREEITEM item : {some, all})
        checks.Expand(item, TVE_EXPAND);
    // Ticks one of the two children of some, which leaves the parent in between.
    checks.ToggleItem(ticked);
    // Toggling a parent brings the second state into the picture; the item none keeps the third,
    // unticked.
    checks.ToggleItem(all);
    // State 3 is the mixed one, reached by the parent through its child and not set directly.
    EXPECT_EQ(3, checks.GetCheckState(some));
    Expect("controls-tree");
}

TEST_F(TiControlScenes, SplitBars)
{
    MakeHost(300, 200);
    Pane left(RGB(255, 255, 255)), right(RGB(220, 232, 245)), top(RGB(255, 250, 225)), bottom(RGB(225, 240, 225));
    // The side panes leave the strip from x 140 to 150 free, and the stacked ones below leave y
    // 140 to 150, each for its bar.
    ASSERT_TRUE(left.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 140, 90), &host, 1));
    ASSERT_TRUE(right.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(150, 10, 290, 90), &host, 2));
    CTiSplitBar bar;
    // The last argument is 0 for the bar between panes side by side, and 1 below for the bar
    // between panes one above the other.
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 0, 5, 5), &host, 3, 0));
    bar.SetPanes(&left, &right);
    ASSERT_TRUE(top.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 100, 290, 140), &host, 4));
    ASSERT_TRUE(bottom.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(10, 150, 290, 190), &host, 5));
    CTiSplitBarMulti multi;
    // One pixel is left on either side of this bar within its gap of 10.
    ASSERT_TRUE(multi.Create(WS_CHILD | WS_VISIBLE, CRect(10, 141, 290, 149), &host, 6, 1));
    multi.AddTopPanes(&top);
    multi.AddBottomPanes(&bottom);
    // Called after both sides have their panes, so the layout covers top and bottom together.
    multi.MovePanes();
    Expect("controls-splitbars");
}

// Every theme in every state, one row a theme: normal, hot, pressed,
// checked, disabled; each cell drawn by the theme into a back buffer and
// copied onto the host.
TEST_F(TiControlScenes, ButtonThemesInEachState)
{
    constexpr int kW = 72, kH = 24, kGap = 4;
    // Five columns for the states and five rows for the themes, three older and two newer: 5 * 76
    // + 4 = 384 wide and 5 * 28 + 4 = 144 high.
    MakeHost(5 * (kW + kGap) + kGap, 5 * (kH + kGap) + kGap);
    CClientDC screen(&host);
    CRect client;
    host.GetClientRect(&client);
    CDC board;
    board.CreateCompatibleDC(&screen);
    CBitmap boardBits;
    // Made compatible with the screen and not with the board, whose fresh memory DC holds a
    // monochrome bitmap and would yield one without colour.
    boardBits.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
    // Kept so that it can be selected back before boardBits is destroyed.
    CBitmap* previousBoard = board.SelectObject(&boardBits);
    board.FillSolidRect(&client, RGB(255, 255, 255));

    CRuntimeClass* const older[] = {LUM_RUNTIME_CLASS(CTiButtonTheme), LUM_RUNTIME_CLASS(CTiButtonTheme2),
                                    LUM_RUNTIME_CLASS(CTiButtonThemeDataset)};
    // The index is the column, so this order must match the flags set for the newer themes further
    // down.
    const UINT olderStates[] = {0, ODS_HOTLIGHT, ODS_SELECTED, ODS_CHECKED, ODS_DISABLED};
    int row = 0;
    for (CRuntimeClass* theme : older) {
        CTiButtonControl button(theme);
        // Created without WS_VISIBLE: the button gives the theme its text and font but does not
        // itself appear on the host.
        ASSERT_TRUE(button.Create(u"Apply", WS_CHILD, CRect(0, 0, kW, kH), &host, 10 + row));
        for (int column = 0; column < 5; ++column) {
            DRAWITEMSTRUCT dis{};
            dis.CtlType = ODT_BUTTON;
            dis.hDC = board.GetSafeHdc();
            // Column 2 of row 1, for example, starts at x = 4 + 2 * 76 = 156 and y = 4 + 28 = 32.
            const int x = kGap + column * (kW + kGap), y = kGap + row * (kH + kGap);
            dis.rcItem = RECT{x, y, x + kW, y + kH};
            dis.itemState = olderStates[column];
            dis.hwndItem = button.GetSafeHwnd();
            // Calls the theme directly with a hand-made draw request, so each state can be shown
            // without mouse or keyboard input.
            button.GetTheme()->DrawItem(&dis, &button);
        }
        button.DestroyWindow();
        ++row;
    }
    // Rows go on from where the older themes stopped: row is 3 for the style theme and 4 for the
    // path theme.
    for (bool path : {false, true}) {
        CXTPButton button;
        ASSERT_TRUE(button.Create(u"Apply", WS_CHILD, CRect(0, 0, kW, kH), &host, 20 + row));
        std::unique_ptr<CXTPButtonTheme> theme;
        if (path)
            theme = std::make_unique<CTiPathButtonTheme>();
        else
            theme = std::make_unique<CTiStyleButtonTheme>();
        // The metrics are fetched for this button before the first cell is drawn with them.
        theme->RefreshMetrics(&button);
        for (int column = 0; column < 5; ++column) {
            XTP_BUTTON_STATE state;
            state.rcButton = CRect(0, 0, kW, kH);
            state.strText = u"Apply";
            state.nStyle = BS_PUSHBUTTON;
            state.nTextAlign = BS_CENTER;
            // One column sets one flag: 0 is plain, 1 hot, 2 pressed, 3 checked, and 4 the only
            // one not enabled.
            state.bHot = column == 1;
            state.bPushed = column == 2;
            state.bChecked = column == 3;
            state.bEnabled = column != 4;
            CDC cell;
            // These themes draw into a bitmap of their own with the button at 0, 0, and the
            // finished cell is then copied to its place on the board.
            cell.CreateCompatibleDC(&screen);
            CBitmap cellBits;
            cellBits.CreateCompatibleBitmap(&screen, kW, kH);
            CBitmap* previous = cell.SelectObject(&cellBits);
            cell.FillSolidRect(0, 0, kW, kH, RGB(255, 255, 255));
            theme->DrawButton(&cell, &button, state);
            board.BitBlt(kGap + column * (kW + kGap), kGap + row * (kH + kGap), kW, kH, &cell, 0, 0, SRCCOPY);
            // The bitmap must be out of the DC before it is deleted, and cellBits, declared after
            // cell, is destroyed first at the end of the turn.
            cell.SelectObject(previous);
        }
        button.DestroyWindow();
        ++row;
    }
    // The host shows the board from its paint.
    Pane shown([&board](CDC& dc, const CRect& client) {
        dc.BitBlt(0, 0, client.Width(), client.Height(), &board, 0, 0, SRCCOPY);
    });
    // Covers the whole client area of the host, so the picture consists of the board alone.
    ASSERT_TRUE(shown.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, client, &host, 30));
    Expect("controls-buttons");
    // The pane paints from the board by reference, so its window goes before the board loses its
    // bitmap.
    shown.DestroyWindow();
    board.SelectObject(previousBoard);
}

TEST_F(TiControlScenes, CaptionGroupBoxesAndStatusBar)
{
    MakeHost(320, 230);
    CTiCaption caption;
    ASSERT_TRUE(caption.Create(u"Project Explorer", WS_CHILD | WS_VISIBLE, CRect(0, 0, 320, 22), &host, 1));
    // Bold is set on the caption and on the resize box, while the other two boxes keep their
    // normal weight for comparison.
    caption.SetWeight(FW_BOLD);
    CTiGroupbox plain;
    ASSERT_TRUE(plain.Create(u"Options", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 30, 150, 110), &host, 2));
    CTiGroupboxAbout about;
    ASSERT_TRUE(about.Create(u"About", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(170, 30, 310, 110), &host, 3));
    CTiResizeGroupBox resize;
    ASSERT_TRUE(resize.Create(u"Layout", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, CRect(10, 120, 310, 190), &host, 4));
    resize.SetWeight(FW_BOLD);
    CTiStatusBar status;
    ASSERT_TRUE(status.Create(&host));
    const UINT panes[] = {0, 1167, 1168};
    // The panes must exist before their texts are set by position; the ids 0, 1167 and 1168 become
    // positions 0, 1 and 2.
    status.SetIndicators(panes, 3);
    status.SetPaneText(0, u"Ready");
    status.SetPaneText(1, u"Ln 12");
    status.SetPaneText(2, u"UTF-8");
    // Places the bar explicitly in the last 30 of the host's 230 pixels, just below the boxes,
    // which end at 190.
    status.MoveWindow(0, 200, 320, 30);
    Expect("controls-captions");
}

TEST_F(TiControlScenes, CheckListWithTheCheckAllBoxInEachState)
{
    // Three lists of width 180, each starting 190 after the one before, which leaves gaps of 10.
    MakeHost(3 * 190, 110);
    CTiCheckListCtrl lists[3];
    for (int i = 0; i < 3; ++i) {
        CTiCheckListCtrl& list = lists[i];
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS,
                                CRect(i * 190, 0, i * 190 + 180, 110), &host, 1 + i));
        list.InitControl(TRUE);
        list.InsertColumn(0, u"     File", LVCFMT_LEFT, 110);
        list.InsertColumn(1, u"Size", LVCFMT_RIGHT, 50);
        int row = 0;
        for (const char16_t* name : {u"main.jfdl", u"common.jsl", u"app.jadl"}) {
            list.InsertItem(row, name);
            list.SetItemText(row, 1, u"12");
            list.SetItemData(row, DWORD_PTR(row));
            // List 0 has no row ticked, list 1 has all three, and list 2 has just its middle row.
            list.SetCheck(row, i == 1 || (i == 2 && row == 1));
            ++row;
        }
        ASSERT_TRUE(list.SetUseCheckAllButton());
        // Expects 1 for none ticked, 2 for all and 3 for some, asked after the rows have their
        // ticks.
        EXPECT_EQ(i == 0 ? 1 : i == 1 ? 2 : 3, list.GetCheckAllState());
    }
    // Selects the ticked middle row of the mixed list, so the picture also shows a selected row.
    lists[2].SelectItem(1, TRUE);
    Expect("controls-checklist");
}

}  // namespace TiControlScenesTest
