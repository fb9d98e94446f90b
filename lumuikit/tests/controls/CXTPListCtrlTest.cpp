// The kit list: sorting by a column (each sort type, both directions,
// equal texts keeping their order, rows keeping their data), the kit
// header taking over the list's header and still telling the parent of
// clicks, and per-row colours that follow their rows (pixel probes).
#include "lumuikit/controls/CXTPListCtrl.h"

#include "tests/controls/ListsTestSupport.h"

#include <vector>

namespace list_ctrl_test {

using lists_test_support::ClickAt;
using lists_test_support::ListsTest;
using lists_test_support::NotifyParent;
using lists_test_support::PixelAt;

// Runs each case on a real report list of two columns under a notifying parent. Fill gives each
// row a data value that records its place in the filling, so a row can still be recognised after a
// sort has moved it, and Column reads one column back from top to bottom. The tests sort, insert,
// delete and click, then compare texts, data, header state and colours, and the colour test also
// paints and probes pixels. The window is made anew for each test.
class KitList : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        parent = std::make_unique<NotifyParent>();
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, 380, 260),
                                parent.get(), 3007));
        list.InsertColumn(0, u"Control", LVCFMT_LEFT, 150);
        list.InsertColumn(1, u"Number", LVCFMT_LEFT, 100);
    }
    // The list's window goes while its parent still stands, and the base class cleans up last.
    void TearDown() override
    {
        list.DestroyWindow();
        parent.reset();
        ListsTest::TearDown();
    }
    // Inserts at 0, 1, 2 and so on, so the given order is the row order only when the list is
    // empty. The data runs from 100 in the same order: the third row given gets 102.
    void Fill(std::initializer_list<std::pair<const char16_t*, const char16_t*>> rows)
    {
        int index = 0;
        for (const auto& [name, number] : rows) {
            const int row = list.InsertItem(index, name);
            list.SetItemText(row, 1, number);
            list.SetItemData(row, static_cast<DWORD_PTR>(100 + index));
            ++index;
        }
    }
    std::vector<CString> Column(int column) const
    {
        std::vector<CString> texts;
        for (int row = 0; row < list.GetItemCount(); ++row)
            texts.push_back(list.GetItemText(row, column));
        return texts;
    }

    std::unique_ptr<NotifyParent> parent;
    CXTPListCtrl list;
};

std::vector<CString> Texts(std::initializer_list<const char16_t*> texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
}

// As whole numbers the second column reads 10, 9, -3, 0, 2, which puts gamma first and beta last
// when ascending. Descending is not the ascending list reversed: Alpha still comes before alpha,
// because equal texts keep their filled order both ways.
TEST_F(KitList, SortsByColumnAsEachTypeInBothDirections)
{
    Fill({{u"beta", u"10"}, {u"Alpha", u"9"}, {u"gamma", u"-3"}, {u"alpha", u"x"}, {u"Delta", u"2.5"}});
    struct Row {
        int column;
        BOOL ascending;
        XTPSortType type;
        std::vector<CString> expected;  // of column 0
    } rows[] = {
        // Case is ignored and the two alphas keep their order.
        {0, TRUE, xtpSortString, Texts({u"Alpha", u"alpha", u"beta", u"Delta", u"gamma"})},
        {0, FALSE, xtpSortString, Texts({u"gamma", u"Delta", u"beta", u"Alpha", u"alpha"})},
        // "x" counts 0 and "2.5" 2 as whole numbers.
        {1, TRUE, xtpSortInt, Texts({u"gamma", u"alpha", u"Delta", u"Alpha", u"beta"})},
        {1, FALSE, xtpSortDecimal, Texts({u"beta", u"Alpha", u"Delta", u"alpha", u"gamma"})},
        // As plain text "10" comes before "9".
        {1, TRUE, xtpSortString, Texts({u"gamma", u"beta", u"Delta", u"Alpha", u"alpha"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        // Each case starts from the first order: alpha and Alpha as filled.
        ASSERT_TRUE(list.SortList(0, TRUE, xtpSortInt));
        ASSERT_TRUE(list.SortList(1, TRUE, xtpSortString));
        // Clearing and refilling is what restores the order; the two sorts above leave column 1
        // ascending as text behind. The last case asks for just that sort again, so it must really
        // run on the new rows and not be skipped as already done.
        list.DeleteAllItems();
        Fill({{u"beta", u"10"}, {u"Alpha", u"9"}, {u"gamma", u"-3"}, {u"alpha", u"x"}, {u"Delta", u"2.5"}});
        ASSERT_TRUE(list.SortList(row.column, row.ascending, row.type));
        EXPECT_EQ(Column(0), row.expected);
        // Starts as the opposite of the expected direction, so a call that leaves it untouched
        // fails the check.
        BOOL ascending = !row.ascending;
        EXPECT_EQ(list.GetSortedCol(&ascending), row.column);
        EXPECT_EQ(ascending, row.ascending);
    }
    // Every row kept its own data and second text.
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const CString name = list.GetItemText(row, 0);
        const DWORD_PTR data = list.GetItemData(row);
        // Data minus 100 is the place in the filling: gamma carries 102 wherever it stands, and
        // index 2 gives its name back.
        EXPECT_EQ(name, (std::vector<CString>{u"beta", u"Alpha", u"gamma", u"alpha", u"Delta"}[data - 100]));
    }
    // Only columns 0 and 1 exist, so a column on either side of them is refused, as is a sorter
    // with no list.
    EXPECT_FALSE(list.SortList(-1, TRUE));
    EXPECT_FALSE(list.SortList(5, TRUE));
    CXTPSortClass detached(nullptr, 0);
    EXPECT_FALSE(detached.Sort(TRUE, xtpSortString));
}

TEST_F(KitList, TheKitHeaderTakesOverAndTheParentStillHearsClicks)
{
    Fill({{u"b", u"1"}, {u"a", u"2"}});
    // The list's own wrapper met the header first.
    ASSERT_NE(list.GetHeaderCtrl(), nullptr);
    ASSERT_TRUE(list.SubclassHeader());
    // Asking again once the header is taken over succeeds too.
    EXPECT_TRUE(list.SubclassHeader());
    CXTPHeaderCtrl* header = list.GetKitHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(list.GetHeaderCtrl(), header);
    // Sorting through the list must also set the state the kit header keeps.
    list.SortList(1, FALSE);
    BOOL ascending = TRUE;
    EXPECT_EQ(header->GetSortedCol(&ascending), 1);
    EXPECT_FALSE(ascending);

    CRect second;
    header->GetItemRect(1, &second);
    // Drops what building and sorting sent, so the codes found below come from the click.
    parent->codes.clear();
    ClickAt(header->GetSafeHwnd(), second.CenterPoint().x, second.CenterPoint().y);
    // Both must reach the parent: the header's own item click and the list's column click made
    // from it.
    EXPECT_NE(std::find(parent->codes.begin(), parent->codes.end(), UINT(HDN_ITEMCLICKW)), parent->codes.end());
    EXPECT_NE(std::find(parent->codes.begin(), parent->codes.end(), UINT(LVN_COLUMNCLICK)), parent->codes.end());
}

TEST_F(KitList, RowColoursFollowTheirRows)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBack = RGB(255, 255, 200);
    list.EnableUserRowColor();
    Fill({{u"ok", u"1"}, {u"failed", u"2"}, {u"done", u"3"}});
    ASSERT_TRUE(list.SetRowColor(1, kRed, kBack));
    // Three rows are 0 to 2, so row 3 is refused.
    EXPECT_FALSE(list.SetRowColor(3, kRed, kBack));
    // An insert above and a delete above move the colour with its row.
    list.InsertItem(0, u"first");
    // "failed" was row 1 and the insert above it makes it row 2.
    EXPECT_EQ(list.GetRowTextColor(2), kRed);
    // The two deletes take "first" and then "ok", which leaves "failed" at 0 and "done" at 1.
    list.DeleteItem(0);
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemText(0, 0), CString(u"failed"));
    EXPECT_EQ(list.GetRowTextColor(0), kRed);
    EXPECT_EQ(list.GetRowBackColor(1), CLR_DEFAULT);
    // A sort moves it too: "failed" goes last.
    ASSERT_TRUE(list.SortList(0, TRUE));
    EXPECT_EQ(list.GetItemText(1, 0), CString(u"failed"));
    EXPECT_EQ(list.GetRowTextColor(1), kRed);
    EXPECT_EQ(list.GetRowTextColor(0), CLR_DEFAULT);

    lists_test_support::Paint(parent->GetSafeHwnd());
    CRect coloured, plain;
    list.GetItemRect(1, &coloured, LVIR_LABEL);
    list.GetItemRect(0, &plain, LVIR_LABEL);
    const HWND hwnd = list.GetSafeHwnd();
    // Near the label's top right corner, clear of these short texts, so the probe reads the
    // background.
    EXPECT_EQ(PixelAt(hwnd, coloured.right - 2, coloured.top + 1), kBack);
    EXPECT_EQ(PixelAt(hwnd, plain.right - 2, plain.top + 1), GetSysColor(COLOR_WINDOW));
    EXPECT_GT(lists_test_support::PixelsNot(hwnd, coloured, kBack), 0);
    // Counts exact matches only; a blended edge pixel of a letter does not count.
    int red = 0;
    for (int y = coloured.top; y < coloured.bottom; ++y)
        for (int x = coloured.left; x < coloured.right; ++x)
            red += PixelAt(hwnd, x, y) == kRed;
    EXPECT_GT(red, 5);
    lists_test_support::WritePicture(parent->GetSafeHwnd(), "list-row-colours");
    list.DeleteAllItems();
    // With the rows gone, the colour once held for a row must not answer for row 0.
    EXPECT_EQ(list.GetRowTextColor(0), CLR_DEFAULT);
}

}  // namespace list_ctrl_test
