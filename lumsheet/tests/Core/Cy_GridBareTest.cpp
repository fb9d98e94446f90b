// A grid with no format, no dataset and no layout: every position search,
// selection change and query answers "nothing" and touches nothing.
#include "lumsheet/Core/Cy_Grid.h"

#include <gtest/gtest.h>

// Calls the grid's searches, selection changes and sizing moves straight after construction and
// pins each return code. The codes are not uniform: several calls answer 1 although they found no
// cell, so the outputs are checked as well.
TEST(CyGridBare, SearchesAndChangesFindNothing)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    // Starts as a non-null dummy that is never dereferenced, so the null seen below proves the
    // search wrote it.
    Cy_RawCell* cell = reinterpret_cast<Cy_RawCell*>(1);
    int32_t row = 0, pivot = 0, index = 0, band = 0;
    EXPECT_EQ(g->CheckBoundCell(&cell, nullptr, row, pivot, index, band, Cy_Point(5, 5), 0, 0), 0);
    EXPECT_EQ(cell, nullptr);
    // Only the last argument differs from the call above, yet the answer turns from 0 to 1, with
    // index -1 for no cell.
    EXPECT_EQ(g->CheckBoundCell(&cell, nullptr, row, pivot, index, band, Cy_Point(5, 5), 0, 1), 1);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(g->CheckNextCell(&cell, nullptr, row, pivot, index, 0x28, 1), 0);
    EXPECT_EQ(g->CheckFirstCell(&cell, nullptr, row, pivot, index, 0, 1), 1);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(g->CheckValidCell(0, 0, 0, 1), 0);
    EXPECT_EQ(g->ChangeSelect(0, 0, 0, 0, 0, Cy_Grid::kNoRow), 0);
    EXPECT_EQ(g->ChangeCellPos(0, 0, 0, 0, 1, Cy_Grid::kNoRow), 0);
    EXPECT_EQ(g->SelectAll(), 0);
    EXPECT_EQ(g->GetSelectRowCount(), 1);
    EXPECT_EQ(g->SetClickPoint(Cy_Point(5, 5)), 0);
    EXPECT_EQ(g->GetClickItem().GetLength(), 0);
    EXPECT_EQ(g->SetSelectMark(0, 5, 1, 0), 0);
    EXPECT_EQ(g->SetSelectMarkBound(0, 5, 1, 0), 1);
    EXPECT_EQ(g->MoveColSizing(1), 1);
    EXPECT_EQ(g->MoveRowSizing(1), 1);
    int32_t col = 3;
    EXPECT_EQ(g->GetCompleteMergeColStart(col), 3);
    for (int type : {1, 4, 8, 17, 24}) {
        // Written straight to the field, so no property setter runs in between.
        g->m_nSelectType = type;
        EXPECT_EQ(g->ChangeSelect(0, -1, 0, 1, 1, Cy_Grid::kNoRow), 0) << type;
        EXPECT_EQ(g->UpdateRealSelect(1), 1);
    }
}
