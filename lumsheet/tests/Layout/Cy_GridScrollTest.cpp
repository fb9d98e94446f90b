// The grid's scroll arithmetic on hand-laid grids: strips and spans in both
// layout modes, page ends, the furthest position and positions turned into
// records.
#include "GridLayoutFixture.h"

#include <gtest/gtest.h>

using namespace grid_layout_test;

namespace {

std::pair<int32_t, int32_t> Rows(const Cy_Rect& r) { return {r.top, r.bottom}; }

}  // namespace

// 20 records of 20 px under a head of 24, region 24 to 200.
TEST(CyGridScroll, WorkedExample)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {kHeadAndRow, kOneColumn, 20});
    EXPECT_EQ(Rows(g->m_layout.m_rcHeadStrip), std::make_pair(24, 24));
    EXPECT_EQ(Rows(g->m_layout.m_rcScrollRows), std::make_pair(24, 200));
    EXPECT_EQ(g->m_layout.m_nDataEnd, 204);
    EXPECT_EQ(g->m_scroll.m_nBottomRow, 8);
    EXPECT_EQ(g->m_scroll.m_nPageRowCount, 9);

    EXPECT_EQ(g->CalcVScrollMax(1), 0);
    EXPECT_EQ(g->m_viewRows.m_nMaxTopRow, 12);
    EXPECT_EQ(g->m_scroll.m_nVEndRemainder, 4);
    EXPECT_EQ(g->m_scroll.m_nCutRow, -1);
    EXPECT_EQ(g->m_scroll.m_bExactFit, 0);
    EXPECT_EQ(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kVLimit, 0);

    // Only 5 records: the span still fills the region, the data ends early
    // and nothing scrolls.
    Cy_ObjectPtrT<Cy_Grid> few(new Cy_Grid);
    Build(*few, {kHeadAndRow, kOneColumn, 5});
    EXPECT_EQ(Rows(few->m_layout.m_rcScrollRows), std::make_pair(24, 200));
    EXPECT_EQ(few->m_layout.m_nDataEnd, 124);
    // The page counts virtual records of the declared height past the data.
    EXPECT_EQ(few->m_scroll.m_nBottomRow, 8);
    few->m_viewRows.m_nMaxTopRow = 7;
    EXPECT_EQ(few->CalcVScrollMax(1), 0);
    EXPECT_EQ(few->m_viewRows.m_nMaxTopRow, 0);
    EXPECT_EQ(few->m_scroll.m_nMaxTopSubRow, 0);

    // Request 0 changes nothing.
    few->m_viewRows.m_nMaxTopRow = 7;
    EXPECT_EQ(few->CalcVScrollMax(0), 0);
    EXPECT_EQ(few->m_viewRows.m_nMaxTopRow, 7);
}

TEST(CyGridScroll, MaximumWithoutScrollFit)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    g->m_nScrollFit = 0;
    Build(*g, {kHeadAndRow, kOneColumn, 20});
    EXPECT_EQ(g->CalcVScrollMax(1), 0);
    EXPECT_EQ(g->m_viewRows.m_nMaxTopRow, 19);
    EXPECT_EQ(g->m_scroll.m_nMaxTopSubRow, 0);
    EXPECT_NE(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kVLimit, 0);
    EXPECT_EQ(g->CalcHScrollMax(1), 0);
    EXPECT_EQ(g->m_scroll.m_nMaxLeftPivot, 0);
    EXPECT_EQ(g->m_viewRows.m_nMaxLeftCol, 0);
}

// Anchored at the bottom, whole records end at the region's bottom and the
// first of them starts above it. When the records do not fill the region
// the body is laid out from the top record as usual.
TEST(CyGridScroll, AnchoredAtTheEnd)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {kHeadAndRow, kOneColumn, 20});
    g->m_scroll.m_nTopRow = 11;
    g->m_viewRows.m_nHiddenFlags |= Cy_Grid::kVEnd;
    EXPECT_EQ(g->LayoutRowStrips(1, 1, 1), 0);
    EXPECT_EQ(Rows(g->m_layout.m_rcScrollRows), std::make_pair(20, 200));
    EXPECT_EQ(Rows(g->m_layout.m_rcHeadStrip), std::make_pair(20, 20));
    EXPECT_EQ(g->m_layout.m_nDataEnd, 200);

    Cy_ObjectPtrT<Cy_Grid> few(new Cy_Grid);
    Build(*few, {kHeadAndRow, kOneColumn, 5});
    few->m_viewRows.m_nHiddenFlags |= Cy_Grid::kVEnd;
    few->m_layout.m_rcScrollRows = Cy_Rect();
    EXPECT_EQ(few->LayoutRowStrips(1, 1, 1), 0);
    EXPECT_EQ(Rows(few->m_layout.m_rcScrollRows), std::make_pair(24, 200));
    EXPECT_EQ(few->m_layout.m_nDataEnd, 124);

    // The columns alike: one 100 px column in a 300 px region.
    few->m_viewRows.m_nHiddenFlags |= Cy_Grid::kHEnd;
    few->m_layout.m_rcScrollCols = Cy_Rect();
    EXPECT_EQ(few->LayoutColStrips(1, 1, 1), 0);
    EXPECT_EQ(few->m_layout.m_rcScrollCols.left, 0);
    EXPECT_EQ(few->m_layout.m_rcScrollCols.right, 300);
}

// Three non-fixed head rows of 10, 11 and 12 below a fixed one of 24.
TEST(CyGridScroll, NonFixedHeadRows)
{
    const char* rows = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"10\" band=\"head\" fix=\"none\"/>"
                       "<Row size=\"11\" band=\"head\" fix=\"none\"/><Row size=\"12\" band=\"head\" fix=\"none\"/>"
                       "<Row size=\"20\"/></Rows>";
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {rows, kOneColumn, 20});
    EXPECT_EQ(g->m_viewRows.m_nRowScrollStart, -1);
    // At the top all three show.
    EXPECT_EQ(Rows(g->m_layout.m_rcHeadStrip), std::make_pair(24, 57));
    g->m_scroll.m_nTopSubRowPos = -2;
    EXPECT_EQ(g->LayoutRowStrips(1, 1, 1), 0);
    EXPECT_EQ(Rows(g->m_layout.m_rcHeadStrip), std::make_pair(24, 47));
    EXPECT_EQ(Rows(g->m_layout.m_rcScrollRows), std::make_pair(47, 200));

    // A page within the head strip ends at the record after the start.
    int32_t r = 7, s = 7;
    EXPECT_EQ(g->FindPageEndRow(20, -1, -2, r, s, 1), 0);
    EXPECT_EQ(r, 0);
    // Past the strip the search goes on in the records: 23 + 100 px.
    EXPECT_EQ(g->FindPageEndRow(123, -1, -2, r, s, 1), 4);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(s, 0);
}

// Positions in sub-rows while a scroll marker is set: floor(p / P), from 0
// to R; inside the head -1.
TEST(CyGridScroll, SubRowsToRecords)
{
    const char* rows = "<Rows><Row size=\"24\" band=\"head\" fix=\"none\"/><Row size=\"20\"/><Row size=\"20\"/></Rows>";
    const char* cols = "<Columns><Column size=\"50\"/><Column size=\"50\"/></Columns>";
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {rows, cols, 10});
    ASSERT_EQ(g->m_nBodySubRows, 2);
    ASSERT_EQ(g->m_viewRows.m_nRowScrollStart, -1);
    const std::pair<int32_t, int32_t> marked[] = {{-1, -1}, {0, 0}, {1, 0}, {5, 2}, {19, 9}, {20, 10}, {21, 10}};
    for (const auto& [p, record] : marked)
        EXPECT_EQ(g->SubRowToRecord(p), record) << p;
    // Without markers the position is divided; a position of Q columns is
    // the first pivot.
    ASSERT_EQ(g->m_viewRows.m_nColScrollStart, 0);
    const std::pair<int32_t, int32_t> plain[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}};
    for (const auto& [p, pivot] : plain)
        EXPECT_EQ(g->SubColToPivot(p), pivot) << p;
}

TEST(CyGridScroll, ColumnWidths)
{
    const char* cols = "<Columns><Column size=\"30\" band=\"left\"/><Column size=\"50\"/><Column size=\"60\"/>"
                       "<Column size=\"40\" band=\"right\"/></Columns>";
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {kHeadAndRow, cols, 3});
    struct Case {
        int32_t col, pivot, relative, width;
    } cases[] = {
        {1, 0, 0, 50}, {2, 0, 0, 60}, {1, 0, 1, 60}, {0, -1, 0, 30}, {3, -2, 0, 40}, {0, -2, 1, 40}, {0, 5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g->GetColWidthAt(c.col, c.pivot, c.relative), c.width) << c.col << "," << c.pivot;
}

// A million records: every position is reached through the size tables'
// searches, and pixel sums past 32 bits are clamped, never wrapped.
TEST(CyGridScroll, AMillionRecords)
{
    constexpr int32_t kRecords = 1'000'000;
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {kHeadAndRow, kOneColumn, kRecords});
    EXPECT_EQ(g->CalcVScrollMax(1), 0);
    EXPECT_EQ(g->m_viewRows.m_nMaxTopRow, kRecords - 8);
    g->m_scroll.m_nTopRow = kRecords - 100;
    EXPECT_EQ(g->LayoutRowStrips(1, 1, 1), 0);
    EXPECT_EQ(g->CalcPageRows(), 0);
    EXPECT_EQ(g->m_scroll.m_nBottomRow, kRecords - 92);
    EXPECT_EQ(g->m_layout.m_nDataEnd, 204);

    // 5,000 px records: 5 * 10^9 px in all.
    const char* tall = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"5000\"/></Rows>";
    Cy_ObjectPtrT<Cy_Grid> big(new Cy_Grid);
    Build(*big, {tall, kOneColumn, kRecords});
    EXPECT_EQ(big->m_pBodyRowSizes->GetVisibleTotal(), INT32_MAX);
    EXPECT_EQ(big->CalcVScrollMax(1), 0);
    EXPECT_EQ(big->m_viewRows.m_nMaxTopRow, kRecords);
    EXPECT_NE(big->m_viewRows.m_nHiddenFlags & Cy_Grid::kVLimit, 0);
    big->m_scroll.m_nTopRow = kRecords - 1;
    EXPECT_EQ(big->LayoutRowStrips(1, 1, 1), 0);
    EXPECT_EQ(big->m_layout.m_rcScrollRows.bottom, 200);
    EXPECT_EQ(big->m_layout.m_nDataEnd, 5024);
}
