// The sortable list and the tooltip list on the headless back end: the
// sort's directions and its empty texts, the header's arrows (also after a
// real header click), the row tips' limits and the tooltip list's hit test.
#include "lumdesignkit/controls/lists/CTiSortListCtrl.h"
#include "lumdesignkit/controls/lists/CTiTooltipListCtrl.h"

#include "lummfc/controls/CHeaderCtrl.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace CTiSortListCtrlTest {

// Exercises two list controls under a host that records notification codes. The shared base suite
// supplies the headless reset and the host; the sorting suite adds a report list with two columns
// and four rows, with one empty text in each column. Its tests sort by call and by a real header
// click, then read back the row order through Column and the arrow through Header. The tooltip
// test creates its own list, because it needs another control but the same host.
void Repaint(CWnd& window)
{
    TiPumpMessages();
    ::RedrawWindow(window.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    TiPumpMessages();
}

// Keeps the codes of the notifications it is sent.
class CodeHost : public CWnd {
public:
    std::vector<UINT> codes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // For WM_NOTIFY lParam points to an NMHDR that is valid only during the call, so the code
        // is copied out at once.
        if (message == WM_NOTIFY)
            codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        // The message still goes to the base class, so recording it does not replace the normal
        // handling.
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CTiListsSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        plat::headless::Reset();
    }
    CodeHost host;
};

class CTiSortListSuite : public CTiListsSuite {
protected:
    void SetUp() override
    {
        // The host must exist first, as the list is created as its child.
        CTiListsSuite::SetUp();
        ASSERT_TRUE(list.Create(DWORD(WS_CHILD | WS_VISIBLE | WS_BORDER) | LVS_REPORT, CRect(0, 0, 300, 200), &host, 1903));
        list.InsertColumn(0, u"Name", LVCFMT_LEFT, 120);
        list.InsertColumn(1, u"Kind", LVCFMT_LEFT, 120);
        // The rows are in neither sorted order for either column, so a sort that does nothing
        // cannot pass.
        const char16_t* rows[][2] = {{u"beta", u"x"}, {u"", u"z"}, {u"Alpha", u""}, {u"gamma", u"y"}};
        for (int i = 0; i < 4; ++i) {
            list.InsertItem(i, rows[i][0]);
            list.SetItemText(i, 1, rows[i][1]);
            list.SetItemData(i, 10 + i);
        }
        // Called once the columns and rows are in place, before any test sorts.
        list.InitControl();
    }
    std::vector<std::u16string> Column(int c)
    {
        std::vector<std::u16string> texts;
        for (int r = 0; r < list.GetItemCount(); ++r)
            texts.push_back(list.GetItemText(r, c).str());
        return texts;
    }
    HDITEMW Header(int c)
    {
        HDITEMW item{};
        // GetItem fills only the fields named in the mask; without both flags the format or the
        // image would stay 0.
        item.mask = HDI_FORMAT | HDI_IMAGE;
        list.GetHeaderCtrl()->GetItem(c, &item);
        return item;
    }
    CTiSortListCtrl list;
};

TEST_F(CTiSortListSuite, SortsBothWaysWithEmptyTextsLast)
{
    EXPECT_EQ(-1, list.GetOrderCol());
    EXPECT_TRUE(list.IsAscendingOrder());
    // No column has index -1, so the rows must keep the order in which they were inserted.
    list.SortColumn(-1);
    EXPECT_EQ((std::vector<std::u16string>{u"beta", u"", u"Alpha", u"gamma"}), Column(0));

    // The first sort runs in the initial ascending direction, and the header gets image 0 to the
    // right of its text.
    list.SortColumn(0);
    EXPECT_EQ((std::vector<std::u16string>{u"Alpha", u"beta", u"gamma", u""}), Column(0));
    EXPECT_EQ(HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT, Header(0).fmt);
    EXPECT_EQ(0, Header(0).iImage);

    // Sorting the same column again flips the direction. This is not a plain reversal of the rows:
    // the empty text stays last both ways.
    list.SortColumn(0);
    EXPECT_FALSE(list.IsAscendingOrder());
    EXPECT_EQ((std::vector<std::u16string>{u"gamma", u"beta", u"Alpha", u""}), Column(0));
    EXPECT_EQ(1, Header(0).iImage);

    // Another column keeps the direction; the old one goes back to text.
    list.SortColumn(1);
    EXPECT_FALSE(list.IsAscendingOrder());
    EXPECT_EQ(1, list.GetOrderCol());
    // Still descending, so z, y, x, and the row with the empty kind at the end.
    EXPECT_EQ((std::vector<std::u16string>{u"z", u"y", u"x", u""}), Column(1));
    EXPECT_EQ(HDF_LEFT | HDF_STRING, Header(0).fmt);
    EXPECT_EQ(HDF_STRING | HDF_IMAGE | HDF_BITMAP_ON_RIGHT, Header(1).fmt);
    EXPECT_EQ(1, Header(1).iImage);
}

TEST_F(CTiSortListSuite, AHeaderClickSortsAsSortColumnAndTheParentHearsIt)
{
    CHeaderCtrl* header = list.GetHeaderCtrl();
    CRect item;
    header->GetItemRect(0, &item);
    // The item's rectangle is in header coordinates while the simulated click takes screen
    // coordinates, hence the conversion.
    CPoint at = item.CenterPoint();
    header->ClientToScreen(&at);
    plat::headless::Click(at.x, at.y);
    Repaint(host);
    EXPECT_EQ(0, list.GetOrderCol());
    EXPECT_EQ((std::vector<std::u16string>{u"Alpha", u"beta", u"gamma", u""}), Column(0));
    // The list sorts itself on the click, yet the notification must still reach the parent.
    EXPECT_NE(host.codes.end(), std::find(host.codes.begin(), host.codes.end(), UINT(LVN_COLUMNCLICK)));
    TiScenes::ExpectScene(list.GetSafeHwnd(), "lists/sorted_list");
}

TEST_F(CTiListsSuite, TooltipListRowsTipsAndHitTest)
{
    CTiTooltipListCtrl list;
    ASSERT_TRUE(list.CreateEx(DWORD(WS_VISIBLE) | LVS_REPORT, CRect(0, 0, 300, 200), &host, 1904));
    EXPECT_TRUE(list.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    list.InsertColumn(0, u"Name", LVCFMT_LEFT, 200);
    for (const char16_t* text : {u"one", u"two", u"three"})
        list.InsertItem(list.GetItemCount(), text);
    const std::u16string longTip(100, u'x');
    // A stored tip returns its row; rows outside 0 to 2 return -1 and store nothing.
    EXPECT_EQ(1, list.SetItemTip(1, CString(longTip.c_str())));
    EXPECT_EQ(-1, list.SetItemTip(3, CString(u"past")));
    EXPECT_EQ(-1, list.SetItemTip(-1, CString(u"before")));
    EXPECT_TRUE(list.GetItemTip(3).IsEmpty());

    CRect row;
    list.GetItemRect(1, &row, LVIR_BOUNDS);
    TTTOOLINFOW info{};
    // Tool ids are the row plus one, so row 1 gives 2 and id 0 stands for no row. Below the three
    // rows the result is 3 + 1 = 4.
    EXPECT_EQ(2, list.OnToolHitTest(row.CenterPoint(), &info));
    EXPECT_EQ(2u, info.uId);
    EXPECT_EQ(4, list.OnToolHitTest(CPoint(5, 190), &info)) << "below the rows: a tool without a tip";

    // The text requests: tool id 2 (row 1) cut to 79; tool id 0 unanswered.
    for (UINT_PTR id : {UINT_PTR(2), UINT_PTR(0)}) {
        NMTTDISPINFOW request{};
        request.hdr.code = TTN_NEEDTEXTW;
        request.hdr.idFrom = id;
        // The marker shows whether the handler wrote to the buffer; lpszText starts null for the
        // same reason.
        request.szText[0] = u'?';
        const LRESULT answered =
            ::SendMessageW(list.GetSafeHwnd(), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&request));
        // The result is 0 whether or not a tip was supplied, so only the structure tells the two
        // cases apart.
        EXPECT_EQ(0, answered);
        if (id == 2) {
            EXPECT_EQ(request.szText, request.lpszText);
            // szText holds 80 characters, so the tip of 100 is cut to 79 plus the terminator.
            EXPECT_EQ(std::u16string(79, u'x'), std::u16string(request.szText));
        } else {
            EXPECT_EQ(nullptr, request.lpszText);
            EXPECT_EQ(u'?', request.szText[0]);
        }
    }
    // The list is local to the test, so its window is closed here, before TearDown destroys the
    // host.
    list.DestroyWindow();
}

}  // namespace CTiSortListCtrlTest
