// The check list on the headless back end: ticks through its box (every
// selected row with it, each change told to the parent), the check-all
// state and box, Space, double clicks (also below the last row), the
// sort and the grid lines.
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"

#include "lummfc/controls/CHeaderCtrl.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include "tests/TiHostWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CTiCheckListCtrlTest {

using Host = TiHostWindow;

// Drives a check list with mouse and key input and checks its ticks, its check-all state, the
// messages its parent gets and the pixels it paints. SetUp builds a host that records
// WM_CHECKLIST_CHANGED and a one-column report list inside it; a test adds rows with Rows, then
// clicks through ClickAt, which pumps the queue so that the input has been handled before anything
// is checked. Picture repaints the list at once and keeps the result for the grid line test.
void Pump()
{
    TiPumpMessages();
}

class CTiCheckListSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 300, 200), &host,
                                1801));
        list.InitControl(TRUE);
        list.InsertColumn(0, u"Name", LVCFMT_LEFT, 150);
    }
    void TearDown() override
    {
        host.DestroyWindow();
        plat::headless::Reset();
    }
    void Rows(std::initializer_list<const char16_t*> texts)
    {
        int i = 0;
        for (const char16_t* text : texts) {
            list.InsertItem(i, text);
            list.SetItemData(i, 100 + i);
            // Filling the list must send nothing to the host: two tests look at host.received
            // without clearing it first.
            list.SetCheck(i, FALSE);
            ++i;
        }
    }
    // Screen point of a row's check box.
    CPoint BoxOf(int row)
    {
        // The check box sits at the left end of the row's full bounds, so ten pixels in and half
        // way down hits it.
        CRect r;
        list.GetItemRect(row, &r, LVIR_BOUNDS);
        CPoint at(r.left + 10, r.CenterPoint().y);
        list.ClientToScreen(&at);
        return at;
    }
    void ClickAt(CPoint at, int button = VK_LBUTTON)
    {
        // Without the pause two calls on the same spot would make a double click.
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(at.x, at.y, button);
        Pump();
    }

    Host host{WM_CHECKLIST_CHANGED};
    CTiCheckListCtrl list;
};

TEST_F(CTiCheckListSuite, AClickOnABoxTicksEverySelectedRow)
{
    Rows({u"a", u"b", u"c"});
    list.SelectItem(0, TRUE);
    // FALSE keeps row 0 selected, so the click on row 2 acts on both rows.
    list.SelectItem(2, FALSE);
    ClickAt(BoxOf(2));
    EXPECT_TRUE(list.GetCheck(0));
    EXPECT_FALSE(list.GetCheck(1));
    EXPECT_TRUE(list.GetCheck(2));
    // The old state of the clicked row, then each tick (the first selected row first).
    const std::vector<std::pair<WPARAM, LPARAM>> told{{0, 2}, {1, 0}, {1, 2}};
    // Pairs of wParam and row: {0, 2} says the clicked row 2 was unticked, {1, 0} and {1, 2} that
    // rows 0 and 2 are now ticked.
    EXPECT_EQ(told, host.received);
    EXPECT_EQ(CTiCheckListCtrl::kSomeTicked, list.GetCheckAllState());
    // A right click on a box toggles it too.
    host.received.clear();
    ClickAt(BoxOf(1), VK_RBUTTON);
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_EQ(CTiCheckListCtrl::kAllTicked, list.GetCheckAllState());
}

TEST_F(CTiCheckListSuite, CheckAllStates)
{
    EXPECT_TRUE(list.SetUseCheckAllButton());
    list.RefreshState();
    EXPECT_EQ(CTiCheckListCtrl::kAllTicked, list.GetCheckAllState()) << "an empty list";
    Rows({u"only"});
    list.SelectItem(0, TRUE);
    EXPECT_TRUE(list.ToggleCheck());
    EXPECT_EQ(CTiCheckListCtrl::kAllTicked, list.GetCheckAllState());
    EXPECT_FALSE(list.ToggleCheck());
    EXPECT_EQ(CTiCheckListCtrl::kNoneTicked, list.GetCheckAllState());
    HDITEMW item{};
    item.mask = HDI_IMAGE | HDI_FORMAT;
    ASSERT_TRUE(list.GetHeaderCtrl()->GetItem(0, &item));
    // The state number doubles as the image index of the first header item, so the box drawn there
    // follows it.
    EXPECT_EQ(CTiCheckListCtrl::kNoneTicked, item.iImage);
    EXPECT_TRUE(item.fmt & HDF_IMAGE);

    // The check-all box toggles 2 <-> 1 and tells each row it changes.
    list.InsertItem(1, u"second");
    list.SetItemData(1, 200);
    // Row 0 is unticked and row 1 ticked, a mixed list for the check-all box to start from.
    list.SetCheck(1, TRUE);
    list.RefreshState();
    host.received.clear();
    const CRect box = list.GetCheckAllBoxRect();
    ASSERT_EQ(CTiCheckListCtrl::kBoxSize, box.Width());
    CPoint at = box.CenterPoint();
    list.GetHeaderCtrl()->ClientToScreen(&at);
    ClickAt(at);
    EXPECT_EQ(CTiCheckListCtrl::kAllTicked, list.GetCheckAllState());
    // Row 1 was ticked already, so the first click tells only of row 0.
    EXPECT_EQ((std::vector<std::pair<WPARAM, LPARAM>>{{1, 0}}), host.received);
    ClickAt(at);
    EXPECT_EQ(CTiCheckListCtrl::kNoneTicked, list.GetCheckAllState());
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_FALSE(list.GetCheck(1));
}

TEST_F(CTiCheckListSuite, SpaceTogglesTheFirstSelectedRowAndIsConsumed)
{
    Rows({u"a", u"b"});
    list.SelectItem(1, TRUE);
    list.SetFocus();
    plat::headless::KeyDown(VK_SPACE);
    plat::headless::KeyUp(VK_SPACE);
    Pump();
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_TRUE(list.GetCheck(1));
    // One message for one row: unlike a click on a box, Space does not report the old state first.
    EXPECT_EQ(1u, host.received.size());
}

TEST_F(CTiCheckListSuite, DoubleClicksFlipOnlyWithTheFlagAndOnlyARow)
{
    Rows({u"a", u"b"});
    CRect label;
    list.GetItemRect(0, &label, LVIR_LABEL);
    // Must miss the check box, where a single click would already tick the row.
    CPoint onText(label.left + 20, label.CenterPoint().y);
    list.ClientToScreen(&onText);
    CPoint below(label.left + 20, 180);
    list.ClientToScreen(&below);
    auto doubleClick = [](CPoint at) {
        // The pause cuts this pair off from the one before; the two clicks that follow have none
        // between them and form a double click.
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(at.x, at.y);
        plat::headless::Click(at.x, at.y);
        Pump();
    };
    doubleClick(onText);
    EXPECT_FALSE(list.GetCheck(0)) << "no double-click flag";
    list.SetDblClkSelect(TRUE);
    doubleClick(onText);
    EXPECT_TRUE(list.GetCheck(0));
    doubleClick(below);
    EXPECT_TRUE(list.GetCheck(0)) << "a double click on no row flips nothing";
    EXPECT_FALSE(list.GetCheck(1));
}

TEST_F(CTiCheckListSuite, SortPutsEmptyTextsLastWithoutCase)
{
    Rows({u"beta", u"", u"Alpha", u"gamma"});
    // The empty text moves from row 1 to row 3, where a plain comparison would put it first.
    list.SortList();
    EXPECT_EQ(CString(u"Alpha"), list.GetItemText(0, 0));
    EXPECT_EQ(CString(u"beta"), list.GetItemText(1, 0));
    EXPECT_EQ(CString(u"gamma"), list.GetItemText(2, 0));
    EXPECT_EQ(CString(u""), list.GetItemText(3, 0));
}

// The list's own picture, painted now.
struct Picture {
    explicit Picture(CWnd& window)
    {
        ::RedrawWindow(window.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        plat::headless::GetWindowImage(window.GetSafeHwnd(), &image);
    }
    COLORREF At(int x, int y) const
    {
        // A point outside, or an empty image, gives CLR_INVALID, which equals no real colour.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return CLR_INVALID;
        const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
        return RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
    }
    plat::headless::Image image;
};

TEST_F(CTiCheckListSuite, GridLinesInTheButtonFaceColour)
{
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    CRect header;
    list.GetHeaderCtrl()->GetWindowRect(&header);
    // From here header.bottom is the first line below the header in the list's own coordinates.
    list.ScreenToClient(&header);
    // No rows: no lines.
    EXPECT_NE(face, Picture(list).At(150, header.bottom + 4));

    list.InsertColumn(1, u"Path", LVCFMT_LEFT, 80);
    Rows({u"a", u"b", u"c"});
    CRect first, last;
    list.GetItemRect(0, &first, LVIR_BOUNDS);
    list.GetItemRect(2, &last, LVIR_BOUNDS);
    const Picture picture(list);
    struct Row {
        int x, y;
        bool line;
    };
    const int middle = first.CenterPoint().y;
    // Columns of 150 and 80 end at 150 and 230, so x 225 lies on a row line and 231 is past it. A
    // rectangle's bottom is exclusive, hence bottom - 1 for the line under a row.
    const Row rows[] = {
        {0, middle, true},                   // the left edge
        {150, middle, true},                 // the first column's right edge
        {230, middle, true},                 // the second's
        {190, middle, false},                // inside a column
        {20, first.bottom - 1, true},        // under the first row
        {225, last.bottom - 1, true},        // up to the columns' width
        {231, last.bottom - 1, false},
        {150, header.bottom, true},          // from the header down
        {150, last.bottom + 4, false},       // to the last row only
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.line, picture.At(row.x, row.y) == face) << row.x << "," << row.y;

    // Not in another view.
    list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
    EXPECT_NE(face, Picture(list).At(150, middle));
}

}  // namespace CTiCheckListCtrlTest
