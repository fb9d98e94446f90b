// Arrow-key steps and the hit test on the laid-out grid of the cursor
// fixture (20 records of two rows; see GridCursorFixture_p.h for the cells).
#include "GridCursorFixture_p.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace grid_cursor_test;

namespace {

using Spot = std::pair<int32_t, int32_t>;  // row, cell

Spot Step(Cy_Grid& g, int32_t row, int32_t cell, int32_t key)
{
    (void)g.ChangeCurrent(cell, row, 0);
    Cy_RawCell* out = nullptr;
    int32_t r = 0, p = 0, c = 0;
    EXPECT_EQ(g.CheckNextCell(&out, nullptr, r, p, c, key, 1), 1);
    EXPECT_EQ(out, g.GetBodyBand()->Get(c));
    return {r, c};
}

using Hit = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // row, pivot, cell, band type

Hit HitAt(Cy_Grid& g, int x, int y, int drag = 0, int32_t* result = nullptr)
{
    Cy_RawCell* out = nullptr;
    int32_t row = 0, pivot = 0, cell = 0, band = 0;
    Cy_Rect rect;
    const int32_t r = g.CheckBoundCell(&out, &rect, row, pivot, cell, band, Cy_Point(x, y), 0, drag);
    if (result)
        *result = r;
    return {row, pivot, cell, band};
}

constexpr int32_t kLeft = 0x25, kUp = 0x26, kRight = 0x27, kDown = 0x28;

}  // namespace

TEST(CyGridNavigate, ArrowStepsInCellMode)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    g->m_nSelectType = 4;  // cell
    struct Case {
        Spot from;
        int32_t key;
        Spot to;
    } cases[] = {
        {{0, 0}, kLeft, {0, 0}},   {{19, 4}, kRight, {19, 4}}, {{0, 4}, kRight, {1, 0}},
        {{1, 0}, kLeft, {0, 4}},   {{2, 4}, kUp, {2, 2}},      // over the merged cell of the other columns
        {{2, 0}, kUp, {1, 3}},     {{0, 1}, kUp, {0, 1}},      // the first row of record 0
        {{0, 0}, kDown, {0, 3}},   {{0, 1}, kDown, {0, 3}},    // the merged cell, for each column it spans
        {{0, 2}, kDown, {0, 4}},   {{19, 3}, kDown, {19, 3}},  {{18, 3}, kDown, {19, 0}},
        {{5, 1}, 0x41, {5, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Step(*g, c.from.first, c.from.second, c.key), c.to)
            << c.from.first << "," << c.from.second << " key " << c.key;

    // A column of no width is stepped over.
    (void)g->m_pBodyColSizes->SetSize(0, 1, 0, true);
    EXPECT_EQ(Step(*g, 0, 0, kRight), Spot(0, 2));
    EXPECT_EQ(Step(*g, 0, 2, kLeft), Spot(0, 0));
}

TEST(CyGridNavigate, ArrowStepsInRowModeAndWithoutPosition)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    EXPECT_EQ(Step(*g, 5, 2, kUp), Spot(4, 2));
    EXPECT_EQ(Step(*g, 0, 2, kUp), Spot(0, 2));
    EXPECT_EQ(Step(*g, 19, 2, kDown), Spot(19, 2));
    EXPECT_EQ(Step(*g, 0, 0, kLeft), Spot(0, 0));
    // The design grid always wraps in row mode.
    g->statusFlags |= 1;
    EXPECT_EQ(Step(*g, 0, 0, kLeft), Spot(0, 4));
    EXPECT_EQ(Step(*g, 19, 4, kRight), Spot(19, 0));

    Cy_RawCell* out = nullptr;
    int32_t r = 0, p = 0, c = 0;
    (void)g->ChangeCurrent(0, -1, 0);
    EXPECT_EQ(g->CheckNextCell(&out, nullptr, r, p, c, kDown, 1), 0);
    (void)g->ChangeCurrent(9, 3, 0);
    EXPECT_EQ(g->CheckNextCell(&out, nullptr, r, p, c, kDown, 1), 0);
}

// Head 0-24, records of 40 from 24, summary 184-200; left 0-40, body
// columns 40-90, 90-150, 150-220, right 270-300.
TEST(CyGridNavigate, HitTestOfEachBand)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    struct Case {
        int x, y;
        Hit hit;
    } cases[] = {
        {60, 30, {0, 0, 0, 0}},    {90, 30, {0, 0, 0, 0}},  // the shared edge: the first in the list
        {91, 30, {0, 0, 1, 0}},    {100, 50, {0, 0, 3, 0}}, {160, 110, {2, 0, 2, 0}},  {160, 130, {2, 0, 4, 0}},
        {20, 50, {0, -1, -1, 0}},  // the left area of a body row, no left cell there
        {60, 10, {-1, 0, 1, -1}},  {20, 10, {-1, -1, 0, -1}}, {10, 190, {-2, -1, 0, -2}},
        {240, 30, {0, -9, -1, 0}},  // right of the last body column
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitAt(*g, c.x, c.y), c.hit) << c.x << "," << c.y;
    int32_t result = 1;
    EXPECT_EQ(HitAt(*g, 60, 230, 0, &result), Hit(-9, -9, -1, -99));
    EXPECT_EQ(result, 0);
}

// Scrolled to record 3 with 7 px of it out of view, and one column in:
// every hit cell is drawn under the point.
TEST(CyGridNavigate, HitsMatchWhatIsDrawnWhileScrolled)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    g->m_scroll.m_nTopRow = 3;
    g->m_scroll.m_nTopSubRowPos = 6;
    g->m_scroll.m_nTopRowOffset = 7;
    g->m_scroll.m_nLeftColOffset = 12;
    int hits = 0;
    for (int y = 24; y < 184; y += 3) {
        for (int x = 40; x < 220; x += 7) {
            Cy_RawCell* out = nullptr;
            int32_t row = 0, pivot = 0, cell = 0, band = 0;
            ASSERT_EQ(g->CheckBoundCell(&out, nullptr, row, pivot, cell, band, Cy_Point(x, y), 0, 0), 1);
            if (!out)
                continue;
            ++hits;
            Cy_Rect work;
            const Cy_Rect r = g->GetCellRect(work, out, nullptr, nullptr, row, pivot, 1, 0);
            EXPECT_TRUE(x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) << x << "," << y;
        }
    }
    EXPECT_GT(hits, 300);
    EXPECT_EQ(std::get<0>(HitAt(*g, 60, 24)), 3);
    EXPECT_EQ(std::get<0>(HitAt(*g, 60, 24 + 33)), 4);
}

TEST(CyGridNavigate, DragClampsToTheRowsNextToTheView)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    g->m_nDragAnchorRow = 2;
    g->m_nDragAnchorPivot = 0;
    g->m_nDragAnchorBand = Cy_Grid::kBandBody;
    int32_t result = 0;
    EXPECT_EQ(std::get<0>(HitAt(*g, 60, -30, 1, &result)), 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(std::get<0>(HitAt(*g, 60, 10, 1)), 0);  // the head, above the body
    const int32_t below = std::get<0>(HitAt(*g, 60, 230, 1));
    EXPECT_EQ(below, g->m_scroll.m_nBottomRow + 1);

    g->m_scroll.m_nTopRow = 10;
    g->m_scroll.m_nTopSubRowPos = 20;
    EXPECT_EQ(std::get<0>(HitAt(*g, 60, -30, 1)), 9);
    g->m_scroll.m_nBottomRow = 19;
    EXPECT_EQ(std::get<0>(HitAt(*g, 60, 230, 1)), 19);
    // Outside the rows the cell under x is still taken.
    EXPECT_EQ(std::get<2>(HitAt(*g, 100, 230, 1)), 1);
}
