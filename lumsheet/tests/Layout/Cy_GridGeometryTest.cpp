// The grid's geometry on a hand-laid grid: a head row of 24, records of two
// 20 px rows, a left column of 40, body columns of 50 and 60 and a right
// column of 30 in a 300 × 200 client. The region between the fixed parts
// is (40, 24) to (270, 200).
#include "GridLayoutFixture.h"

#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace grid_layout_test;

namespace {

constexpr const char* kRows = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/><Row size=\"20\"/></Rows>";
constexpr const char* kCols = "<Columns><Column size=\"40\" band=\"left\"/><Column size=\"50\"/>"
                              "<Column size=\"60\"/><Column size=\"30\" band=\"right\"/></Columns>";

using Edges = std::tuple<int32_t, int32_t, int32_t, int32_t>;
Edges E(const Cy_Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

Cy_ObjectPtrT<Cy_Cell> MakeCell(int row, int col, int rowspan = 1, int colspan = 1)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(nullptr));
    cell->SetProperty(Cy_XString("row"), Cy_Variant(row));
    cell->SetProperty(Cy_XString("col"), Cy_Variant(col));
    cell->SetProperty(Cy_XString("rowspan"), Cy_Variant(rowspan));
    cell->SetProperty(Cy_XString("colspan"), Cy_Variant(colspan));
    return cell;
}

Cy_ObjectPtrT<Cy_Grid> MakeGrid(int32_t records = 20)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {kRows, kCols, records});
    return g;
}

Edges Rect(Cy_Grid& g, Cy_RawCell* cell, int32_t row, int32_t pivot, int clip = 0, int measure = 0,
           Cy_RawCell* sub = nullptr)
{
    Cy_Rect work(7, 7, 7, 7);
    const Cy_Rect r = g.GetCellRect(work, cell, sub, nullptr, row, pivot, clip, measure);
    EXPECT_EQ(E(work), E(r));
    return E(r);
}

}  // namespace

TEST(CyGridGeometry, AreaRectangles)
{
    Cy_ObjectPtrT<Cy_Grid> g = MakeGrid();
    EXPECT_EQ(E(g->GetHeadDrawRect(0)), Edges(0, 0, 300, 24));
    EXPECT_EQ(E(g->GetSummDrawRect(0)), Edges(0, 200, 300, 200));
    EXPECT_EQ(E(g->GetBodyDrawRect(0)), Edges(0, 24, 300, 200));
    EXPECT_EQ(E(g->GetLeftDrawRect(0)), Edges(0, 0, 40, 200));
    EXPECT_EQ(E(g->GetRightDrawRect(0)), Edges(270, 0, 300, 200));

    // A column list without a row list.
    g->m_pRows = nullptr;
    EXPECT_EQ(E(g->GetHeadDrawRect(0)), Edges(0, 0, 0, 0));
    EXPECT_EQ(E(g->GetSummDrawRect(0)), Edges(0, 0, 0, 0));
    EXPECT_EQ(E(g->GetBodyDrawRect(0)), Edges(0, 0, 300, 0));
    EXPECT_EQ(E(g->GetLeftDrawRect(0)), Edges(0, 0, 40, 200));
    EXPECT_EQ(E(g->GetRightDrawRect(0)), Edges(270, 0, 300, 200));

    // Summary rows of 16 at the top: inside the head with flag 0.
    Cy_ObjectPtrT<Cy_Grid> top(new Cy_Grid);
    top->m_nSummaryType = top->m_layoutFlags.m_nSummaryType = 1;
    Build(*top, {"<Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/><Row size=\"16\" band=\"summ\"/></Rows>",
                 kCols, 20});
    EXPECT_EQ(E(top->GetHeadDrawRect(0)), Edges(0, 0, 300, 40));
    EXPECT_EQ(E(top->GetHeadDrawRect(1)), Edges(0, 0, 300, 24));
    EXPECT_EQ(E(top->GetSummDrawRect(0)), Edges(0, 200, 300, 200));
    EXPECT_EQ(E(top->GetSummDrawRect(1)), Edges(0, 24, 300, 40));
    EXPECT_EQ(E(top->GetBodyDrawRect(0)), Edges(0, 40, 300, 200));
}

TEST(CyGridGeometry, CellsOfEachBand)
{
    Cy_ObjectPtrT<Cy_Grid> g = MakeGrid();
    Cy_ObjectPtrT<Cy_Cell> body = MakeCell(1, 2);
    Cy_ObjectPtrT<Cy_Cell> head = MakeCell(0, 1);
    Cy_ObjectPtrT<Cy_Cell> left = MakeCell(0, 0);
    Cy_ObjectPtrT<Cy_Cell> right = MakeCell(0, 3);
    struct Case {
        Cy_Cell* cell;
        int32_t row, pivot;
        Edges rect;
    } cases[] = {
        {body.Get(), 0, 0, {90, 44, 150, 64}},
        {body.Get(), 3, 0, {90, 164, 150, 184}},
        {head.Get(), -1, 0, {40, 0, 90, 24}},
        {left.Get(), -1, -1, {0, 0, 40, 24}},
        {right.Get(), 2, -2, {270, 104, 300, 124}},
        {body.Get(), 0, -1, {-1, 44, -1, 64}},  // not a left column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.pivot);
        EXPECT_EQ(Rect(*g, c.cell, c.row, c.pivot), c.rect);
    }
    // A row past the count is placed after the data end at the format's
    // heights, whatever the pixel remainder.
    Cy_ObjectPtrT<Cy_Grid> few = MakeGrid(3);
    ASSERT_EQ(few->m_layout.m_nDataEnd, 144);
    few->m_scroll.m_nTopRowOffset = 5;
    EXPECT_EQ(Rect(*few, body.Get(), 4, 0), Edges(90, 204, 150, 224));
}

// Scrolled to record 4 with 5 px of it out of view, and in sub-rows to the
// second row of record 4.
TEST(CyGridGeometry, CellsBeforeTheView)
{
    Cy_ObjectPtrT<Cy_Grid> g = MakeGrid();
    Cy_ObjectPtrT<Cy_Cell> first = MakeCell(0, 1);
    g->m_scroll.m_nTopRow = 4;
    g->m_scroll.m_nTopRowOffset = 5;
    EXPECT_EQ(Rect(*g, first.Get(), 4, 0), Edges(40, 19, 90, 39));
    EXPECT_EQ(Rect(*g, first.Get(), 4, 0, 1), Edges(40, 24, 90, 39));
    EXPECT_EQ(Rect(*g, first.Get(), 3, 0), Edges(-5, -5, -5, -5));
    EXPECT_EQ(Rect(*g, first.Get(), 3, 0, 0, 1), Edges(40, -21, 90, -1));

    g->m_scroll.m_nTopRowOffset = 0;
    g->m_scroll.m_nTopSubRowPos = 4 * 2 + 1;
    EXPECT_EQ(Rect(*g, first.Get(), 4, 0), Edges(-4, -4, -4, -4));
    EXPECT_EQ(Rect(*g, first.Get(), 4, 0, 0, 1), Edges(40, 4, 90, 24));
    EXPECT_EQ(Rect(*g, first.Get(), 3, 0, 0, 1), Edges(40, -36, 90, -16));
    // On the early exits the measure flag keeps the work rectangle.
    g->m_layout.m_rcScrollRows.bottom = g->m_layout.m_rcScrollRows.top;
    EXPECT_EQ(Rect(*g, first.Get(), 4, 0), Edges(3, 3, 3, 3));
    EXPECT_EQ(Rect(*g, first.Get(), 4, 0, 0, 1), Edges(7, 7, 7, 7));
}

// Scrolled one column in: the view starts at the 60 px body column.
TEST(CyGridGeometry, MergedCellsAndSubCells)
{
    Cy_ObjectPtrT<Cy_Grid> g = MakeGrid();
    g->m_scroll.m_nLeftCol = 1;
    Cy_ObjectPtrT<Cy_Cell> merged = MakeCell(0, 1, 1, 2);
    g->m_nMergeView = 1;
    EXPECT_EQ(Rect(*g, merged.Get(), 0, 0), Edges(-10, 24, 100, 44));
    g->m_nMergeView = 2;
    EXPECT_EQ(Rect(*g, merged.Get(), 0, 0), Edges(40, 24, 100, 44));
    EXPECT_EQ(Rect(*g, merged.Get(), 0, 0, 1), Edges(40, 24, 100, 44));
    Cy_ObjectPtrT<Cy_Cell> plain = MakeCell(0, 1);
    EXPECT_EQ(Rect(*g, plain.Get(), 0, 0), Edges(-4, -4, -4, -4));

    // A sub-cell is a pixel narrower and lower than its range.
    g->m_scroll.m_nLeftCol = 0;
    Cy_ObjectPtrT<Cy_Cell> sub = MakeCell(0, 1);
    EXPECT_EQ(Rect(*g, merged.Get(), 0, 0, 0, 0, sub.Get()), Edges(90, 24, 149, 43));
    EXPECT_EQ(Rect(*g, plain.Get(), 0, 0), Edges(40, 24, 90, 44));
}

TEST(CyGridGeometry, BorderPaddingAndExpandButton)
{
    Cy_ObjectPtrT<Cy_Grid> g = MakeGrid();
    Cy_ObjectPtrT<Cy_Cell> cell = MakeCell(0, 1);
    Cy_ObjectPtrT<Cy_Border> thin(new Cy_Border);
    ASSERT_EQ(thin->Load(Cy_XString("1px solid red")), 0);
    Cy_ObjectPtrT<Cy_Border> thick(new Cy_Border);
    ASSERT_EQ(thick->Load(Cy_XString("30px solid red")), 0);
    Cy_Rect r(40, 24, 90, 44);
    EXPECT_EQ(E(g->GetCellRectBorder(r, cell.Get(), nullptr, 0, 0, thin.Get(), nullptr)), Edges(41, 25, 89, 43));
    // Wider than the cell: a line at the middle.
    r = Cy_Rect(40, 24, 90, 44);
    EXPECT_EQ(E(g->GetCellRectBorder(r, cell.Get(), nullptr, 0, 0, thick.Get(), nullptr)), Edges(41, 19, 60, 19));
    r = Cy_Rect(40, 24, 90, 44);
    EXPECT_EQ(E(g->GetCellRectBorder(r, cell.Get(), nullptr, 0, 0, nullptr, nullptr)), Edges(40, 24, 90, 44));

    Cy_ObjectPtrT<Cy_Padding> padding(new Cy_Padding);
    ASSERT_EQ(padding->Load(Cy_XString("2 30 4 30")), 0);
    r = Cy_Rect(40, 24, 90, 44);
    EXPECT_EQ(E(g->GetCellRectPadding(r, cell.Get(), nullptr, 0, 0, padding.Get())), Edges(65, 26, 65, 40));
    // Any width a style gives collapses the rectangle without wrapping.
    ASSERT_EQ(padding->Load(Cy_XString("2147483647 0 0 0")), 0);
    r = Cy_Rect(40, 24, 90, 44);
    EXPECT_EQ(E(g->GetCellRectPadding(r, cell.Get(), nullptr, 0, 0, padding.Get())),
              Edges(40, 44 + (INT32_MAX - 44) / 2, 90, 44 + (INT32_MAX - 44) / 2));

    // The expand button: expandsize 13 at the right end, clipped to the
    // shown part.
    Cy_Rect out, whole(40, 24, 90, 44);
    EXPECT_EQ(E(g->GetCellRectExpand(out, whole, cell.Get(), nullptr, 0, 0, 0)), Edges(77, 24, 90, 44));
    g->m_scroll.m_nTopRowOffset = 10;
    whole = Cy_Rect(40, 14, 90, 34);
    EXPECT_EQ(E(g->GetCellRectExpand(out, whole, cell.Get(), nullptr, 0, 0, 1)), Edges(77, 24, 90, 34));
}

TEST(CyGridGeometry, FormatRangesAndRows)
{
    Cy_ObjectPtrT<Cy_Grid> g = MakeGrid();
    Cy_Rect r(1, 1, 1, 1);
    EXPECT_EQ(E(g->GetCellRectFmt(r, 1, 1, 2, 2)), Edges(40, 24, 150, 64));
    EXPECT_EQ(E(g->GetCellRectFmt(r, 2, 3, 2, 1)), Edges(0, 0, 0, 0));

    // A body band of a left cell and two body cells ends at the last pivot.
    Cy_CellBand& body = *g->GetBodyBand();
    for (int col = 0; col < 3; ++col) {
        Cy_Cell* cell = body.Append(nullptr);
        ASSERT_NE(cell, nullptr);
        cell->SetProperty(Cy_XString("col"), Cy_Variant(col));
    }
    EXPECT_EQ(E(g->GetRowRect(r, 2, 0)), Edges(0, 104, 150, 124));
    EXPECT_EQ(E(g->GetRowRect(r, 2, 1)), Edges(0, 104, 150, 124));
    g->m_scroll.m_nTopRow = 3;
    EXPECT_EQ(E(g->GetRowRect(r, 2, 0)), Edges(0, -16, 150, 4));
    EXPECT_EQ(E(g->GetRowRect(r, -2, 0)), Edges(0, 0, 0, 0));
}

TEST(CyGridGeometry, AreaTests)
{
    const char* rows = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"10\" band=\"head\" fix=\"none\"/>"
                       "<Row size=\"20\"/><Row size=\"8\" band=\"summ\" fix=\"none\"/><Row size=\"16\" band=\"summ\"/>"
                       "</Rows>";
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {rows, kCols, 5});
    struct Case {
        uint32_t mask;
        int32_t index;
        int result;
    } rowCases[] = {
        {0x00, 0, 1}, {0x00, 1, 0}, {0x10, 0, 1}, {0x10, 1, 0}, {0x12, 1, 1}, {0x12, 0, 0},
        {0x22, 0, 1}, {0x22, 1, 0}, {0x20, 1, 1}, {0x20, 0, 0}, {0x10, -1, 0}, {0x01, 0, 1},
    };
    for (const Case& c : rowCases)
        EXPECT_EQ(g->IsRowInDrawArea(c.mask, c.index), c.result) << std::hex << c.mask << " " << c.index;
    const Case colCases[] = {
        {0x00, 1, 1}, {0x00, 2, 1}, {0x00, 0, 0}, {0x40, 0, 1}, {0x40, 1, 0},
        {0x80, 3, 1}, {0x80, 2, 0}, {0x41, 0, 0}, {0x81, 3, 0}, {0x80, 4, 0},
    };
    for (const Case& c : colCases)
        EXPECT_EQ(g->IsColInDrawArea(c.mask, c.index), c.result) << std::hex << c.mask << " " << c.index;
}

// Three records with a non-fixed summary row of 8 over a fixed one of 16,
// and a non-fixed right column of 30 beside a fixed one of 40: the
// non-fixed ones follow the data, the fixed ones keep the edges.
TEST(CyGridGeometry, NonFixedSummaryRowsAndRightColumns)
{
    const char* rows = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/>"
                       "<Row size=\"8\" band=\"summ\" fix=\"none\"/><Row size=\"16\" band=\"summ\"/></Rows>";
    const char* cols = "<Columns><Column size=\"100\"/><Column size=\"30\" band=\"right\" fix=\"none\"/>"
                       "<Column size=\"40\" band=\"right\"/></Columns>";
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {rows, cols, 3});
    EXPECT_EQ(E(g->m_layout.m_rcBodyArea), Edges(0, 24, 260, 184));
    EXPECT_EQ(g->m_layout.m_rcSummStrip.top, 84);
    EXPECT_EQ(g->m_layout.m_rcSummStrip.bottom, 92);
    EXPECT_EQ(g->m_layout.m_rcRightStrip.left, 100);
    EXPECT_EQ(g->m_layout.m_rcRightStrip.right, 130);

    Cy_ObjectPtrT<Cy_Cell> unfixedSumm = MakeCell(0, 0);
    Cy_ObjectPtrT<Cy_Cell> fixedSumm = MakeCell(1, 0);
    Cy_ObjectPtrT<Cy_Cell> unfixedRight = MakeCell(0, 1);
    Cy_ObjectPtrT<Cy_Cell> fixedRight = MakeCell(0, 2);
    for (int clip : {0, 1}) {
        SCOPED_TRACE(clip);
        EXPECT_EQ(Rect(*g, unfixedSumm.Get(), -2, 0, clip), Edges(0, 84, 100, 92));
        EXPECT_EQ(Rect(*g, fixedSumm.Get(), -2, 0, clip), Edges(0, 184, 100, 200));
        EXPECT_EQ(Rect(*g, unfixedRight.Get(), 0, -2, clip), Edges(100, 24, 130, 44));
        EXPECT_EQ(Rect(*g, fixedRight.Get(), 0, -2, clip), Edges(260, 24, 300, 44));
    }
}
