// The current cell and the checks around it, on a laid-out grid of 20 rows:
// the anchor kept under Shift, valid positions, the first and last cells,
// the end of a column or row resize, columns and rows of no size, the
// check-box hit and the select marks in the two datasets.
#include "GridCursorFixture_p.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace grid_cursor_test;

namespace {

using Position = std::tuple<int32_t, int32_t, int32_t>;  // row, pivot, cell
Position CurrentOf(const Cy_Grid& g) { return {g.m_current.m_nRow, g.m_current.m_nPivot, g.m_current.m_nCell}; }
Position AnchorOf(const Cy_Grid& g) { return {g.m_nSelectAnchorRow, g.m_nSelectAnchorPivot, g.m_nSelectAnchorCell}; }

int32_t Read(Cy_Object& info, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(info.GetProperty(Cy_XString(name), value), 0) << name;
    return value.ToInt32();
}

}  // namespace

TEST(CyGridCurrent, ChangeCurrentMovesTheAnchorUnlessShiftIsHeld)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    EXPECT_EQ(g->ChangeCurrent(4, 2, 0), 1);
    EXPECT_EQ(AnchorOf(*g), Position(2, 0, 4));
    EXPECT_EQ(g->m_current.m_nSubRow, 1);
    EXPECT_EQ(g->m_current.m_nCol, 3);

    g->shift = 1;
    EXPECT_EQ(g->ChangeCurrent(3, 7, 0), 1);
    EXPECT_EQ(CurrentOf(*g), Position(7, 0, 3));
    EXPECT_EQ(AnchorOf(*g), Position(2, 0, 4));
    EXPECT_EQ(g->m_current.m_nPrevRow, 2);
    EXPECT_EQ(g->m_current.m_nPrevSubRow, 1);
    EXPECT_EQ(g->m_current.m_nPrevCol, 3);
    EXPECT_EQ(g->m_current.m_nCol, 1);
    EXPECT_EQ(g->IsSelectChanged(), 1);

    // No cell there: the new position stays, without sub-row and column.
    g->shift = 0;
    EXPECT_EQ(g->ChangeCurrent(9, 7, 0), 1);
    EXPECT_EQ(CurrentOf(*g), Position(7, 0, 9));
    EXPECT_EQ(g->m_current.m_nSubRow, -1);
    EXPECT_EQ(g->m_current.m_nCol, -1);
    EXPECT_EQ(g->ChangeCurrent(9, 7, 0), 1);
    EXPECT_EQ(g->IsSelectChanged(), 0);

    // Clearing keeps the previous sub-row and column.
    g->m_subSelect[3] = 4;
    EXPECT_EQ(g->ClearCurrent(), 1);
    EXPECT_EQ(CurrentOf(*g), Position(-9, -9, -1));
    EXPECT_EQ(g->m_current.m_nPrevRow, -9);
    EXPECT_EQ(g->m_current.m_nPrevCell, -1);
    EXPECT_EQ(g->m_current.m_nPrevCol, -1);
    EXPECT_EQ(g->m_subSelect[3], -1);
}

TEST(CyGridCurrent, ValidCells)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    struct Case {
        int32_t cell, row, pivot;
        int check;
        int32_t valid;
    } cases[] = {
        {5, -1, 0, 1, 1},   // past the head's 3 cells, but a head row
        {4, 19, 0, 1, 1},  {5, 19, 0, 1, 0}, {-1, 0, 0, 1, 0}, {-1, 0, 0, 0, 1},
        {0, 20, 0, 0, 0},  {0, -3, 0, 0, 0}, {0, 0, 1, 0, 0},  {0, 0, -2, 1, 1}, {0, 0, -3, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g->CheckValidCell(c.cell, c.row, c.pivot, c.check), c.valid)
            << c.cell << " " << c.row << " " << c.pivot << " " << c.check;

    Cy_ObjectPtrT<Cy_NormalDataset> none = Rows(0);
    Cy_ObjectPtrT<CursorGrid> empty = LaidOut(none.Get());
    for (const Case& c : cases)
        EXPECT_EQ(empty->CheckValidCell(c.cell, c.row, c.pivot, c.check), 0);
}

TEST(CyGridCurrent, FirstAndLastCells)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    (void)g->ChangeCurrent(0, -2, 0);
    Cy_RawCell* cell = nullptr;
    int32_t row = 0, pivot = 0, index = 0;
    EXPECT_EQ(g->CheckFirstCell(&cell, nullptr, row, pivot, index, 36, 1), 1);
    EXPECT_EQ(Position(row, pivot, index), Position(-2, 0, 0));
    EXPECT_EQ(cell, g->GetSummBand()->Get(0));
    EXPECT_EQ(g->CheckLastCell(&cell, nullptr, row, pivot, index, 35, 0), 1);
    EXPECT_EQ(Position(row, pivot, index), Position(-2, 0, 1));
    EXPECT_EQ(cell, nullptr);

    (void)g->ChangeCurrent(1, 5, 0);
    EXPECT_EQ(g->CheckFirstCell(&cell, nullptr, row, pivot, index, 0x26, 1), 1);
    EXPECT_EQ(Position(row, pivot, index), Position(0, 0, 0));
    EXPECT_EQ(cell, g->GetBodyBand()->Get(0));
    EXPECT_EQ(g->CheckLastCell(&cell, nullptr, row, pivot, index, 0x28, 1), 1);
    EXPECT_EQ(Position(row, pivot, index), Position(19, 0, 4));

    // Without rows the last row is the head.
    Cy_ObjectPtrT<Cy_NormalDataset> none = Rows(0);
    Cy_ObjectPtrT<CursorGrid> empty = LaidOut(none.Get());
    EXPECT_EQ(empty->CheckLastCell(&cell, nullptr, row, pivot, index, 0x28, 1), 1);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(index, 2);
}

// A border dragged from x 90 (the end of the left column and the first
// body column) and let go elsewhere.
TEST(CyGridCurrent, ColumnAndRowResizeEnds)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    g->enableEvent = 1;
    Cy_ObjectPtrT<grid_test::InfoLog> cols(new grid_test::InfoLog), rowsLog(new grid_test::InfoLog);
    cols->Listen(*g, "oncolresized");
    rowsLog->Listen(*g, "onrowresized");
    g->m_sizing.m_nColBand = Cy_Grid::kPivotLeft;
    g->m_sizing.m_nFormatCol = 0;
    g->m_sizing.m_ptStart = Cy_Point(40, 10);
    g->m_ptMouse = Cy_Point(-70, 10);
    EXPECT_EQ(g->MoveColSizing(0), 1);
    EXPECT_EQ(g->m_nMouseAction, 1);
    EXPECT_EQ(g->m_pLeftColSizes->GetSize(0, 0, true), 40);

    EXPECT_EQ(g->MoveColSizing(1), 1);
    EXPECT_EQ(g->m_nMouseAction, 0);
    EXPECT_EQ(g->m_pLeftColSizes->GetSize(0, 0, true), 0);
    EXPECT_EQ(g->m_sizing.m_nNewSize, 0);
    ASSERT_EQ(cols->infos.size(), 1u);
    EXPECT_EQ(Read(*cols->infos[0], "reason"), 1);
    EXPECT_EQ(Read(*cols->infos[0], "index"), -1);
    EXPECT_EQ(Read(*cols->infos[0], "formatindex"), 0);
    EXPECT_EQ(Read(*cols->infos[0], "oldvalue"), 40);
    EXPECT_EQ(Read(*cols->infos[0], "newvalue"), 0);

    // The second body column of pivot 0, from its right edge at 150 out to
    // 175 (the left area now 0 wide).
    g->m_sizing.m_nColBand = 0;
    g->m_sizing.m_nFormatCol = 2;
    g->m_sizing.m_ptStart = Cy_Point(150, 10);
    g->m_ptMouse = Cy_Point(175, 10);
    EXPECT_EQ(g->MoveColSizing(1), 1);
    EXPECT_EQ(g->m_pBodyColSizes->GetSize(0, 1, true), 85);

    // A body row of record 3 pulled up past its top.
    g->m_sizing.m_nRowBand = 3;
    g->m_sizing.m_nSubRow = 1;
    g->m_sizing.m_ptStart = Cy_Point(0, 100);
    g->m_ptMouse = Cy_Point(0, 10);
    EXPECT_EQ(g->MoveRowSizing(1), 1);
    EXPECT_EQ(g->m_sizing.m_nNewSize, 0);
    ASSERT_EQ(rowsLog->infos.size(), 1u);
    EXPECT_EQ(Read(*rowsLog->infos[0], "reason"), 2);
    EXPECT_EQ(Read(*rowsLog->infos[0], "index"), 3);
    EXPECT_EQ(Read(*rowsLog->infos[0], "subindex"), 1);
    EXPECT_EQ(Read(*rowsLog->infos[0], "formatindex"), 2);  // the body's second row
    EXPECT_EQ(Read(*rowsLog->infos[0], "oldvalue"), 20);
}

TEST(CyGridCurrent, ColumnsAndRowsOfNoSizeAreSteppedOver)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    (void)g->m_pLeftColSizes->SetSize(0, 0, 0, true);
    (void)g->m_pBodyColSizes->SetSize(0, 0, 0, true);
    int32_t pivot = -1, col = 0;
    EXPECT_EQ(g->CheckBoundZeroCellCol(pivot, col, 1), 1);
    EXPECT_EQ(std::make_pair(pivot, col), std::make_pair(0, 2));
    EXPECT_EQ(g->CheckBoundZeroCellCol(pivot, col, 1), 0);
    // Backward only right columns move.
    col = 1;
    EXPECT_EQ(g->CheckBoundZeroCellCol(pivot, col, 0), 0);

    (void)g->m_pHeadRowSizes->SetSize(0, 0, 0, true);
    int32_t row = -1, sub = 0;
    EXPECT_EQ(g->CheckBoundZeroCellRow(row, sub, 1), 1);
    EXPECT_EQ(std::make_pair(row, sub), std::make_pair(0, 0));
    // The body rows are shared by all records: a first row of no height is
    // stepped over to the second.
    (void)g->m_pBodyRowSizes->SetSize(0, 0, 0, true);
    row = 4;
    EXPECT_EQ(g->CheckBoundZeroCellRow(row, sub, 1), 1);
    EXPECT_EQ(std::make_pair(row, sub), std::make_pair(4, 1));
    // Backward only summary rows move.
    EXPECT_EQ(g->CheckBoundZeroCellRow(row, sub, 0), 0);
}

static Cy_GridCheckInfo Box(int32_t size, int32_t align, int32_t value)
{
    Cy_GridCheckInfo info;
    info.size = size;
    info.align = align;
    info.value = value;
    return info;
}

TEST(CyGridCurrent, CheckBoxHit)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    const Cy_GridCheckInfo centred = Box(12, 1 | 4, 1);
    struct Case {
        Cy_GridCheckInfo info;
        Cy_Point point;
        int32_t result;
        int32_t left, top;
    } cases[] = {
        {centred, {9, 4}, 1, 9, 4},      // the box's corner, inclusive
        {centred, {21, 16}, 1, 9, 4},    // the far corner too
        {centred, {8, 4}, -1, 9, 4},
        {Box(12, 8 | 2, 2), {29, 19}, 2, 18, 8},
        {Box(12, 0, 3), {0, 0}, 3, 0, 0},
    };
    for (const Case& c : cases) {
        Cy_Rect rect(0, 0, 30, 20);
        EXPECT_EQ(g->CheckCheckCell(nullptr, rect, &c.info, 0, 0, c.point), c.result) << c.point.x;
        EXPECT_EQ(std::make_pair(rect.left, rect.top), std::make_pair(c.left, c.top));
        EXPECT_EQ(rect.Width(), 12);
    }
    Cy_Rect rect(0, 0, 30, 20);
    EXPECT_EQ(g->CheckCheckCell(nullptr, rect, &centred, -1, 0, Cy_Point(10, 5)), -1);
    EXPECT_EQ(g->CheckCheckCell(nullptr, rect, nullptr, 0, 0, Cy_Point(10, 5)), -1);
    g->m_nCellClickBound = 2;
    EXPECT_EQ(g->CheckCheckCell(nullptr, rect, &centred, 0, 0, Cy_Point(500, 500)), 1);
    g->m_wMouseDragStatus.Change(1);
    EXPECT_EQ(g->CheckCheckCell(nullptr, rect, &centred, 0, 0, Cy_Point(10, 5)), -1);
}

// Under a filter, display row i is not dataset row i: the marks land on the
// raw rows, and no dataset event is raised unless asked.
TEST(CyGridCurrent, SelectMarksFollowTheView)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(6);
    for (int i = 0; i < 6; ++i)
        (void)rows->SetColumn(i, 0, Cy_Variant(i));
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    ASSERT_NE(g->GetViewDataset(), nullptr);
    for (int row : {0, 1, 2})  // leaves 1, 3 and 5
        ASSERT_EQ(rows->FilterRow(row, 1), 0);
    ASSERT_EQ(g->GetViewDataset()->GetRowCount(), 3);

    EXPECT_EQ(g->SetSelectMark(2, 1, 1, 0), 1);
    EXPECT_EQ(g->GetSelectMarkView(1), 1);
    EXPECT_EQ(g->GetSelectMarkView(0), 0);
    EXPECT_EQ(g->GetSelectMarkBound(1), 1);
    EXPECT_EQ(g->GetSelectMarkBound(2), 1);
    EXPECT_EQ(g->CheckMultiCell(0, 2, 0), 1);
    // The dataset's visible rows 1 and 2 are its stored rows 3 and 5.
    EXPECT_EQ(rows->GetSelect(1), 1);
    EXPECT_EQ(rows->GetSelect(2), 1);
    EXPECT_EQ(rows->GetSelect(0), 0);
    EXPECT_EQ(rows->IsEnableEvent(), 1);

    EXPECT_EQ(g->InvertSelectMarkBound(0, 1, 0), 1);
    EXPECT_EQ(rows->GetSelect(0), 1);
    EXPECT_EQ(rows->GetSelect(1), 0);
    EXPECT_EQ(g->SetSelectMark(-1, -5, 1, 0), 0);
}
