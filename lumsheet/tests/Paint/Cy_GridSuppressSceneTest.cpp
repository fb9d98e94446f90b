// Suppressed runs as a form shows them: a fixed left column whose equal
// regions merge down the rows, and a body cell whose equal quarters merge
// across the pivots, both with their text drawn once across the run
// ("middle,over"), compared with the reference image.
#include "GridScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GridSuppressPaint : public grid_scene::GridScene {};

// The body's cell shows a row's code in its first four pivots and "end" in
// the others.
constexpr char kGrid[] = R"(<Grid id="grid" left="10" top="10" width="350" height="170" suppresslevel="allskip">
<Formats><Format id="default">
<Columns><Col size="70" band="left"/><Col size="45"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="region"/><Cell col="1" text="qtr"/></Band>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="bind:region" suppress="1" suppressalign="middle,over"/>
<Cell col="1" text="bind:code" expr="pivotidx &lt; 4 ? code : 'end'" suppress="-1" suppressalign="middle,over" align="center"/>
</Band></Format></Formats></Grid>)";

}  // namespace

TEST_F(GridSuppressPaint, RunsDownTheRowsAndAcrossThePivots)
{
    Build(370, 190, kGrid);
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"region", CY_COLTYPE_STRING}, {"code", CY_COLTYPE_STRING}},
         {{"East", "Q1"}, {"East", "Q2"}, {"East", "Q3"}, {"West", "Q4"}, {"West", "Q1"}, {"North", "Q2"}});
    // Six pivots stand in for a cross grid's: the column tables follow.
    grid->m_nPivotCount = grid->m_nRealColCount = 6;
    ASSERT_EQ(grid->ResetRowSizeArrays(1), 0);
    ASSERT_EQ(grid->RequestStyledReset(Cy_Grid::kResetLayout, 1), 0);
    grid->Redraw(4);
    PaintAll();
    ASSERT_EQ(grid->m_scroll.m_nRightPivot, 5);
    ASSERT_EQ(grid->m_nSuppressLevel, 2);

    // The region column: East over rows 0-2 with its text once in the
    // middle row's height, no lines between the run's rows.
    Cy_Cell* region = grid->GetBodyBand()->Get(0);
    grid->ResetSuppress();
    EXPECT_EQ(grid->GetVSuppCnt(region, Cy_XString(), 1, -1, Cy_Grid::kSuppScrollView), 3);
    // Across the pivots: pivot 0 stands alone, 1 to 3 merge, "end" in the
    // last two stays apart (the last pivot joins no run).
    Cy_Cell* quarter = grid->GetBodyBand()->Get(1);
    EXPECT_EQ(grid->GetHSuppCnt(quarter, Cy_XString(), 0, 2, Cy_Grid::kSuppScrollView), 3);
    EXPECT_EQ(grid->GetHSuppCnt(quarter, Cy_XString(), 0, 0, Cy_Grid::kSuppScrollView), 1);
    EXPECT_EQ(grid->GetHSuppCnt(quarter, Cy_XString(), 0, 4, Cy_Grid::kSuppScrollView), 1);
    CompareWith("suppressed-runs");
}

// Scrolled one row down, runs stop at the view's edges: the first visible
// row shows its region though the row above holds the same, and the last
// visible row draws its line though its run goes on below the view.
TEST_F(GridSuppressPaint, RunsStopAtTheEdgesOfTheView)
{
    Build(200, 110, R"(<Grid id="grid" left="10" top="10" width="180" height="90" suppresslevel="allskip">
<Formats><Format id="default">
<Columns><Col size="70"/><Col size="60"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="region"/><Cell col="1" text="qtr"/></Band>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="bind:region" suppress="1"/><Cell col="1" text="bind:code"/>
</Band></Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"region", CY_COLTYPE_STRING}, {"code", CY_COLTYPE_STRING}},
         {{"East", "Q1"}, {"East", "Q2"}, {"East", "Q3"}, {"West", "Q4"}, {"West", "Q1"}, {"North", "Q2"}});
    ColourBars(*grid);
    (void)grid->MoveVScrollCell(1, 1);
    grid->Redraw(4);
    PaintAll();
    ASSERT_EQ(grid->m_scroll.m_nTopRow, 1);
    CompareWith("suppressed-scrolled");
}
