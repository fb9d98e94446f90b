// The kit header over a list's own header: the sort state it keeps and
// shows (arrow up or down on one column), the bitmap margin message, and
// its faces in the light and dark themes (pixel probes).
#include "lumuikit/controls/CXTPHeaderCtrl.h"

#include "tests/controls/ListsTestSupport.h"

#include "lummfc/controls/CListCtrl.h"

namespace header_ctrl_test {

using lists_test_support::ListsTest;
using lists_test_support::NotifyParent;
using lists_test_support::PixelAt;

class KitHeader : public ListsTest {
protected:
    void MakeList(NotifyParent& parent, CListCtrl& list, CXTPHeaderCtrl& header)
    {
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &parent, 3007));
        list.InsertColumn(0, u"Control", LVCFMT_LEFT, 120);
        list.InsertColumn(1, u"Prog.ID", LVCFMT_LEFT, 120);
        HWND child = nullptr;
        list.GetDlgItem(0, &child);
        ASSERT_TRUE(header.SubclassWindow(child));
    }
};

TEST_F(KitHeader, KeepsAndDrawsTheSortArrow)
{
    NotifyParent parent;
    CListCtrl list;
    CXTPHeaderCtrl header;
    MakeList(parent, list, header);
    EXPECT_EQ(header.GetSortedCol(), -1);
    header.SetSortImage(1, FALSE);
    BOOL ascending = TRUE;
    EXPECT_EQ(header.GetSortedCol(&ascending), 1);
    EXPECT_FALSE(ascending);
    EXPECT_FALSE(header.GetAscending());
    // The list finds the kit header as its own.
    EXPECT_EQ(list.GetHeaderCtrl(), &header);

    lists_test_support::Paint(parent.GetSafeHwnd());
    const HWND hwnd = header.GetSafeHwnd();
    CRect first, second;
    header.GetItemRect(0, &first);
    header.GetItemRect(1, &second);
    const int middle = (second.top + second.bottom) / 2;
    // Pointing down: the widest row of the arrow is on top.
    EXPECT_EQ(PixelAt(hwnd, second.right - 12 - 3, middle - 2), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(hwnd, second.right - 12 - 3, middle + 1), RGB(231, 231, 231));
    EXPECT_EQ(PixelAt(hwnd, first.right - 12 - 3, middle - 2), RGB(231, 231, 231));
    EXPECT_EQ(PixelAt(hwnd, first.right - 1, middle), RGB(206, 206, 206));

    header.SetSortImage(1, TRUE);
    lists_test_support::Paint(parent.GetSafeHwnd());
    EXPECT_EQ(PixelAt(hwnd, second.right - 12 - 3, middle + 1), RGB(0, 0, 0));
    EXPECT_EQ(PixelAt(hwnd, second.right - 12 - 3, middle - 2), RGB(231, 231, 231));
    lists_test_support::WritePicture(parent.GetSafeHwnd(), "header-sorted");

    header.SetTheme(13);
    lists_test_support::Paint(parent.GetSafeHwnd());
    EXPECT_EQ(PixelAt(hwnd, first.left + 2, 2), RGB(88, 88, 91));
    EXPECT_EQ(PixelAt(hwnd, second.right - 12 - 3, middle + 1), RGB(231, 231, 231));
}

TEST_F(KitHeader, BitmapMarginMessageSetsAndAnswers)
{
    NotifyParent parent;
    CListCtrl list;
    CXTPHeaderCtrl header;
    MakeList(parent, list, header);
    EXPECT_EQ(::SendMessageW(header.GetSafeHwnd(), HDM_FIRST + 20, 4, 0), 3);
    EXPECT_EQ(header.GetBitmapMargin(), 4);
    EXPECT_EQ(::SendMessageW(header.GetSafeHwnd(), HDM_FIRST + 21, 0, 0), 4);
    EXPECT_EQ(header.SetBitmapMargin(-2), 4);
    EXPECT_EQ(header.GetBitmapMargin(), 0);
}

}  // namespace header_ctrl_test
