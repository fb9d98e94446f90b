// The clicked cell and the current cell under a point, on the laid-out
// grid of the cursor fixture.
#include "../Core/GridCursorFixture_p.h"

#include <gtest/gtest.h>

#include <vector>

using namespace grid_cursor_test;

TEST(CyGridHitTest, ClickedAndCurrentCells)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    EXPECT_EQ(g->SetClickPoint(Cy_Point(100, 50)), 1);
    EXPECT_EQ(std::vector<int32_t>(g->m_clicked, g->m_clicked + 5), (std::vector<int32_t>{0, 0, 3, 1, 1}));
    EXPECT_EQ(g->SetClickPoint(Cy_Point(240, 30)), 0);
    EXPECT_EQ(std::vector<int32_t>(g->m_clicked, g->m_clicked + 10),
              (std::vector<int32_t>{0, -9, -1, -1, -1, 0, 0, 3, 1, 1}));

    (void)g->ChangeCurrent(3, 0, 0);
    EXPECT_EQ(g->IsInCurrentCell(Cy_Point(60, 50)), 1);  // the merged cell spans 40-150
    EXPECT_EQ(g->IsInCurrentCell(Cy_Point(60, 30)), 0);
    EXPECT_EQ(g->IsInClickedCell(Cy_Point(240, 35)), 1);
    (void)g->SetMousePoint(Cy_Point(60, 30));
    EXPECT_EQ(g->IsInCurrentCell(), 0);
    EXPECT_EQ(g->IsInClickedCell(), 0);

    // A cell without sub-cells answers 1 and names none.
    Cy_RawCell* sub = g->GetBodyBand()->Get(0);
    int32_t subRow = 0, subCol = 0, subIndex = 0;
    EXPECT_EQ(g->CheckBoundSubCell(g->GetBodyBand()->Get(0), &sub, nullptr, 0, 0, subRow, subCol, subIndex,
                                   Cy_Point(60, 30), 0),
              1);
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(subIndex, -1);
    EXPECT_EQ(g->CheckBoundSubCell(nullptr, &sub, nullptr, 0, 0, subRow, subCol, subIndex, Cy_Point(60, 30), 0), 0);
}
