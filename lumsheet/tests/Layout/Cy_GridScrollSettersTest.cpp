// The scroll-position setters and the page steps on hand-laid grids: 20
// records of 20 px under a head of 24 (region 24 to 200, furthest top
// record 12), and three 100 px columns in a 250 px client.
#include "GridLayoutFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace grid_layout_test;

namespace {

class CountingGrid : public Cy_Grid {
public:
    void Redraw(int kind) override
    {
        ++redraws;
        lastKind = kind;
    }
    int redraws = 0;
    int lastKind = 0;
};

Cy_ObjectPtrT<CountingGrid> MakeGrid(const char* rows = kHeadAndRow, const char* cols = kOneColumn,
                                     int32_t width = 300)
{
    Cy_ObjectPtrT<CountingGrid> g(new CountingGrid);
    Build(*g, {rows, cols, 20, width});
    (void)g->CalcVScrollMax(1);
    (void)g->CalcHScrollMax(1);
    return g;
}

bool AtVEnd(const Cy_Grid& g) { return (g.m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd) != 0; }

}  // namespace

TEST(CyGridScrollSetters, RecordSetter)
{
    Cy_ObjectPtrT<CountingGrid> g = MakeGrid();
    ASSERT_EQ(g->m_viewRows.m_nMaxTopRow, 12);
    // The record already at the top: nothing, not even a redraw.
    EXPECT_EQ(g->MoveVScrollCell(0, 0), 0);
    EXPECT_EQ(g->redraws, 0);

    EXPECT_EQ(g->MoveVScrollCell(5, 0), 1);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 5);
    EXPECT_EQ(g->m_scroll.m_nBottomRow, 13);
    EXPECT_EQ(g->redraws, 1);
    EXPECT_EQ(g->lastKind, 4);

    // To the furthest record: the end bit, record 11 sticking out above
    // the last whole records, which end at the region's bottom.
    EXPECT_EQ(g->MoveVScrollCell(12, 0), 1);
    EXPECT_TRUE(AtVEnd(*g));
    EXPECT_EQ(g->m_scroll.m_nTopRow, 11);
    EXPECT_EQ(g->m_layout.m_rcScrollRows.top, 20);
    EXPECT_EQ(g->m_layout.m_rcScrollRows.bottom, 200);

    // Before the first record without non-fixed head rows: record 0.
    EXPECT_EQ(g->MoveVScrollCell(-3, 0), 1);
    EXPECT_FALSE(AtVEnd(*g));
    EXPECT_EQ(g->m_scroll.m_nTopRow, 0);
    EXPECT_EQ(g->m_layout.m_rcScrollRows.top, 24);
}

// Without scrollfit the last record can be brought to the top.
TEST(CyGridScrollSetters, RecordSetterWithoutScrollFit)
{
    Cy_ObjectPtrT<CountingGrid> g(new CountingGrid);
    g->m_nScrollFit = 0;
    Build(*g, {kHeadAndRow, kOneColumn, 20});
    (void)g->CalcVScrollMax(1);
    ASSERT_EQ(g->m_viewRows.m_nMaxTopRow, 19);
    EXPECT_EQ(g->MoveVScrollCell(19, 0), 1);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 19);
    EXPECT_EQ(g->MoveVScrollCell(25, 0), 0);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 19);
}

TEST(CyGridScrollSetters, PixelSetter)
{
    Cy_ObjectPtrT<CountingGrid> g = MakeGrid();
    EXPECT_EQ(g->MoveVScrollPixel(85, 0), 1);
    EXPECT_EQ(g->m_scroll.m_nTopSubRowPos, 0);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 4);
    EXPECT_EQ(g->m_scroll.m_nVScrollPixel, 80);
    EXPECT_EQ(g->m_scroll.m_nTopRowOffset, 5);
    EXPECT_EQ(g->MoveVScrollPixel(85, 0), 0);

    // Within the last page the view is at its end, without a remainder.
    EXPECT_EQ(g->MoveVScrollPixel(230, 0), 1);
    EXPECT_TRUE(AtVEnd(*g));
    EXPECT_EQ(g->m_scroll.m_nTopRowOffset, 0);

    // Past the data while the furthest record is R and out of reach: the
    // last record, as the record setter gives.
    g->m_viewRows.m_nMaxTopRow = 20;
    g->m_viewRows.m_nHiddenFlags |= Cy_Grid::kVLimit;
    EXPECT_EQ(g->MoveVScrollPixel(400, 1), 1);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 19);
    EXPECT_EQ(g->m_scroll.m_nTopRowOffset, 0);
}

TEST(CyGridScrollSetters, PageSteps)
{
    Cy_ObjectPtrT<CountingGrid> g = MakeGrid();
    EXPECT_EQ(g->CalcVPageStep(0), 8);
    ASSERT_EQ(g->MoveVScrollCell(11, 0), 1);
    EXPECT_EQ(g->CalcVPageStep(1), 8);

    // A record taller than the page: one record a page.
    Cy_ObjectPtrT<CountingGrid> tall =
        MakeGrid("<Rows><Row size=\"24\" band=\"head\"/><Row size=\"300\"/></Rows>", kOneColumn);
    EXPECT_EQ(tall->m_scroll.m_nBottomRow, tall->m_scroll.m_nTopRow);
    EXPECT_EQ(tall->CalcVPageStep(0), 1);
    EXPECT_EQ(tall->CalcVPageStep(1), 1);
}

TEST(CyGridScrollSetters, ColumnSetters)
{
    const char* cols = "<Columns><Column size=\"100\"/><Column size=\"100\"/><Column size=\"100\"/></Columns>";
    Cy_ObjectPtrT<CountingGrid> g = MakeGrid(kHeadAndRow, cols, 250);
    ASSERT_EQ(g->m_viewRows.m_nMaxLeftCol, 1);
    EXPECT_EQ(g->MoveHScrollCell(0, 0), 0);

    // A pixel inside the first column: its remainder.
    EXPECT_EQ(g->MoveHScrollPixel(30, 0), 1);
    EXPECT_EQ(g->m_scroll.m_nLeftCol, 0);
    EXPECT_EQ(g->m_scroll.m_nLeftColOffset, 30);

    // To the furthest sub-column: the columns end at the region's right and
    // the view starts at column 0, which sticks out 50 px at the left.
    EXPECT_EQ(g->MoveHScrollCell(1, 0), 1);
    EXPECT_NE(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kHEnd, 0);
    EXPECT_EQ(g->m_scroll.m_nLeftCol, 0);
    EXPECT_EQ(g->m_scroll.m_nLeftPivot, 0);
    EXPECT_EQ(g->m_layout.m_rcScrollCols.left, -50);
    EXPECT_EQ(g->m_layout.m_rcScrollCols.right, 250);
    EXPECT_EQ(g->GetHideWidth(), 50);
    EXPECT_EQ(g->CalcHPageStep(0), 2);
}

TEST(CyGridScrollSetters, AMillionRecords)
{
    constexpr int32_t kRecords = 1'000'000;
    Cy_ObjectPtrT<CountingGrid> g(new CountingGrid);
    Build(*g, {kHeadAndRow, kOneColumn, kRecords});
    (void)g->CalcVScrollMax(1);
    EXPECT_EQ(g->MoveVScrollCell(kRecords - 1, 0), 1);
    EXPECT_TRUE(AtVEnd(*g));
    // The last record asked for: the view shows the last page, whose top
    // record sticks out 4 px above the region.
    EXPECT_EQ(g->m_scroll.m_nTopRow, kRecords - 9);
    EXPECT_EQ(g->m_scroll.m_nBottomRow, kRecords - 1);
    EXPECT_EQ(g->m_layout.m_rcScrollRows.top, 20);
    EXPECT_EQ(g->MoveVScrollPixel(20 * 500'000 + 7, 0), 1);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 500'000);
    EXPECT_EQ(g->m_scroll.m_nTopRowOffset, 7);
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(nullptr));
    cell->SetProperty(Cy_XString("col"), Cy_Variant(0));
    Cy_Rect work;
    const Cy_Rect rect = g->GetCellRect(work, cell.Get(), nullptr, nullptr, 500'003, 0, 0, 0);
    EXPECT_EQ(rect.top, 24 + 3 * 20 - 7);

    // 5,000 px records: the pixel positions stop at the 32-bit range.
    const char* tall = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"5000\"/></Rows>";
    Cy_ObjectPtrT<CountingGrid> big(new CountingGrid);
    Build(*big, {tall, kOneColumn, kRecords});
    (void)big->CalcVScrollMax(1);
    EXPECT_EQ(big->MoveVScrollPixel(INT32_MAX, 1), 1);
    EXPECT_GE(big->m_scroll.m_nTopRow, 429'000);
    EXPECT_GE(big->m_scroll.m_nVScrollPixel, 0);
    const Cy_Rect filler = big->GetCellRect(work, cell.Get(), nullptr, nullptr, INT32_MAX, 0, 0, 0);
    EXPECT_EQ(filler.top, INT32_MAX);
    EXPECT_EQ(filler.bottom, INT32_MAX);
}

namespace {

// Points down the body of g, 3 px apart: each one that hits a record lies in
// that record's rectangle. Gives the number of such points.
int ExpectHitsOnDrawnRows(Cy_Grid& g, int32_t records, int32_t height)
{
    Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell(nullptr));
    cell->SetProperty(Cy_XString("col"), Cy_Variant(0));
    const Cy_Grid::Layout& l = g.m_layout;
    const int32_t bottom = std::min(l.m_rcScrollRows.bottom, height);
    int hits = 0;
    for (int32_t y = std::max(l.m_rcScrollRows.top, l.m_rcHeadArea.bottom); y < bottom; y += 3) {
        Cy_RawCell* out = nullptr;
        int32_t row = 0, pivot = 0, index = 0, band = 0;
        EXPECT_EQ(g.CheckBoundCell(&out, nullptr, row, pivot, index, band, Cy_Point(50, y), 0, 0), 1) << y;
        if (row < 0 || row >= records)
            continue;  // below the last record
        ++hits;
        Cy_Rect work;
        const Cy_Rect r = g.GetCellRect(work, cell.Get(), nullptr, nullptr, row, 0, 0, 0);
        EXPECT_TRUE(y >= r.top && y < r.bottom)
            << "y " << y << " hits row " << row << " drawn at " << r.top << ".." << r.bottom;
    }
    return hits;
}

}  // namespace

// Wherever a setter leaves the view, a point down the body hits the record
// whose rectangle holds it: at the end the hit test counts up from the
// bottom and the rectangles count down from the top record, so both must
// start from the same record. Heights 64 and 30 fill the view exactly with
// the last records or with part of one, which sets the limit bit.
TEST(CyGridScrollSetters, HitRowIsTheRowDrawnThere)
{
    struct Case {
        int32_t records;
        int32_t height;
        int32_t top;
        int force;
        int fit;
    } cases[] = {
        {10'000, 800, 9'998, 1, 1}, {10'000, 800, 9'998, 0, 1}, {10'000, 800, 9'961, 1, 1},
        {10'000, 800, 9'962, 1, 1}, {10'000, 800, 10'000, 1, 1}, {10'000, 800, 12'000, 1, 1},
        {10'000, 800, 9'998, 1, 0}, {10'000, 800, 500, 1, 1},    {20, 200, 12, 0, 1},
        {20, 200, 15, 1, 1},        {20, 200, 19, 0, 1},         {20, 200, 25, 1, 1},
        {20, 200, 18, 1, 0},        {20, 204, 16, 1, 1},         {20, 204, 19, 1, 1},
        {9, 204, 8, 1, 1},          {3, 200, 2, 1, 1},           {1, 60, 0, 1, 1},
        {20, 64, 19, 0, 1},         {20, 64, 25, 1, 1},          {20, 54, 19, 1, 1},
        {20, 30, 19, 1, 1},         {20, 30, 25, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " records, height " << c.height << ", top " << c.top
                                        << ", force " << c.force << ", fit " << c.fit);
        Cy_ObjectPtrT<CountingGrid> g(new CountingGrid);
        g->m_nScrollFit = c.fit;
        Build(*g, {kHeadAndRow, kOneColumn, c.records, 300, c.height});
        (void)g->CalcVScrollMax(1);
        (void)g->MoveVScrollCell(c.top, c.force);
        EXPECT_GT(ExpectHitsOnDrawnRows(*g, c.records, c.height), 0);
    }
}

// The pixel setter likewise, for pixels short of the last page, inside it,
// at the data's end and past it.
TEST(CyGridScrollSetters, HitRowIsTheRowDrawnThereByPixel)
{
    struct Case {
        int32_t records;
        int32_t height;
        int32_t pixel;
    } cases[] = {
        {20, 200, 100}, {20, 200, 230}, {20, 200, 300}, {20, 200, 390}, {20, 200, 400},
        {20, 200, 500}, {20, 64, 390},  {20, 30, 395},  {10'000, 800, 199'990},
    };
    for (const Case& c : cases) {
        for (int force : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.records << " records, height " << c.height << ", pixel " << c.pixel
                                            << ", force " << force);
            Cy_ObjectPtrT<CountingGrid> g(new CountingGrid);
            Build(*g, {kHeadAndRow, kOneColumn, c.records, 300, c.height});
            (void)g->CalcVScrollMax(1);
            (void)g->MoveVScrollPixel(c.pixel, force);
            EXPECT_GT(ExpectHitsOnDrawnRows(*g, c.records, c.height), 0);
        }
    }
}

namespace {

// A body band of one cell per column of the format.
void OneCellPerColumn(Cy_Grid& g, int32_t columns)
{
    std::string band = "<Band id=\"body\">";
    for (int32_t c = 0; c < columns; ++c)
        band += "<Cell col=\"" + std::to_string(c) + "\"/>";
    band += "</Band>";
    ASSERT_EQ(g.GetBodyBand()->Load(Cy_XString(band.c_str())), 0);
}

// Points across the first body row of g, 3 px apart: each one that the hit
// test places in a body column has a column drawn under it, and hits that
// column's cell. Gives the number of such points.
int ExpectHitsOnDrawnCols(Cy_Grid& g, int32_t columns, int32_t width)
{
    const Cy_Grid::Layout& l = g.m_layout;
    const int32_t y = l.m_rcScrollRows.top + 5;
    const int32_t right = std::min(l.m_rcScrollCols.right, width);
    int hits = 0;
    for (int32_t x = std::max(l.m_rcScrollCols.left, 0) + 1; x < right; x += 3) {
        Cy_RawCell* out = nullptr;
        int32_t row = 0, pivot = 0, index = 0, band = 0;
        EXPECT_EQ(g.CheckBoundCell(&out, nullptr, row, pivot, index, band, Cy_Point(x, y), 0, 0), 1) << x;
        if (pivot < 0)
            continue;  // right of the last column
        int32_t drawn = -1;
        // A point on the edge of two columns belongs to the first.
        for (int32_t c = 0; c < columns && drawn < 0; ++c) {
            Cy_Rect work;
            const Cy_Rect r = g.GetCellRect(work, g.GetBodyBand()->Get(c), nullptr, nullptr, 0, 0, 0, 0);
            if (x >= r.left && x <= r.right)
                drawn = c;
        }
        ++hits;
        EXPECT_GE(drawn, 0) << "x " << x << " lies in the body columns, but none is drawn there";
        EXPECT_EQ(index, drawn) << "x " << x;
    }
    return hits;
}

}  // namespace

// The horizontal twin: at the end the hit test counts from the right and
// the rectangles from the left position, so wherever a setter leaves the
// view the two must meet on the column sticking out at the left.
TEST(CyGridScrollSetters, HitColumnIsTheColumnDrawnThere)
{
    struct Case {
        const char* widths;  // column sizes
        int32_t width;       // client width
        int32_t position;    // sub-column, or pixel for the pixel setter
        bool pixel;
        int force;
        int fit;
    } cases[] = {
        {"100 100 100", 250, 1, false, 0, 1},  {"100 100 100", 250, 1, false, 1, 1},
        {"100 100 100", 250, 2, false, 1, 1},  {"100 100 100", 250, 5, false, 1, 1},
        {"100 100 100", 250, 0, false, 1, 1},  {"100 100 100", 250, 2, false, 1, 0},
        {"100 100 100", 250, 120, true, 0, 1}, {"100 100 100", 250, 200, true, 0, 1},
        {"100 100 100", 250, 60, true, 1, 1},  {"100 100 100", 250, 400, true, 1, 1},
        {"100 100 100", 250, 30, true, 0, 1},  {"100 100 100", 250, 120, true, 1, 0},
        {"60 80 100 70 90", 230, 2, false, 0, 1}, {"60 80 100 70 90", 230, 4, false, 1, 1},
        {"60 80 100 70 90", 230, 250, true, 0, 1}, {"60 80 100 70 90", 300, 3, false, 1, 1},
        {"400", 250, 1, false, 1, 1},          {"400", 250, 300, true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "columns " << c.widths << ", width " << c.width << ", "
                                        << (c.pixel ? "pixel " : "sub-column ") << c.position << ", force "
                                        << c.force << ", fit " << c.fit);
        std::string cols = "<Columns>";
        int32_t count = 0;
        for (const char* w = c.widths; *w;) {
            const char* end = std::strchr(w, ' ');
            const std::string size = end ? std::string(w, end) : std::string(w);
            cols += "<Column size=\"" + size + "\"/>";
            ++count;
            w = end ? end + 1 : w + size.size();
        }
        cols += "</Columns>";
        Cy_ObjectPtrT<CountingGrid> g(new CountingGrid);
        g->m_nScrollFit = c.fit;
        Build(*g, {kHeadAndRow, cols.c_str(), 20, c.width});
        OneCellPerColumn(*g, count);
        (void)g->CalcHScrollMax(1);
        (void)(c.pixel ? g->MoveHScrollPixel(c.position, c.force) : g->MoveHScrollCell(c.position, c.force));
        EXPECT_GT(ExpectHitsOnDrawnCols(*g, count, c.width), 0);
    }
}
