// Suppressed runs as a form shows them: a fixed left column whose equal
// regions merge down the rows, and a body cell whose equal quarters merge
// across the pivots, both with their text drawn once across the run
// ("middle,over"), compared with the reference image; and runs kept from
// paint to paint, read again only after a change of the rows or the format.
#include "GridScene.h"

#include <gtest/gtest.h>

#include <functional>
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

namespace {

// A dataset that counts the reads of its first column.
class CountingDataset : public Cy_NormalDataset {
public:
    int GetRawColumn(int raw, int col, int pivot, Cy_Variant& out) const override
    {
        if (col == 0)
            ++reads;
        return Cy_NormalDataset::GetRawColumn(raw, col, pivot, out);
    }
    mutable int reads = 0;
};

// Runs that reach over every row, the text in the middle row of each: a
// page of eight rows under the head.
constexpr char kRunGrid[] = R"(<Grid id="grid" left="10" top="10" width="150" height="190" suppresslevel="allskip" suppressview="fullview">
<Formats><Format id="default">
<Columns><Col size="70"/><Col size="50"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="20"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="a"/><Cell col="1" text="b"/></Band>
<Band id="body" cellbackground="#ffffff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="bind:a" suppress="1" suppressalign="middle"/><Cell col="1" text="bind:b"/>
</Band></Format></Formats></Grid>)";

class GridSuppressRunPaint : public grid_scene::GridScene {
protected:
    Cy_Grid* Open()
    {
        Build(170, 210, kRunGrid);
        Cy_Grid* grid = Grid("grid");
        EXPECT_TRUE(grid && grid->m_nSuppressView == Cy_Grid::kSuppFullView);
        return grid;
    }
    // A fresh dataset of n rows bound: "zzz" in row 0, then one run of
    // "same" in a over every other row; b alternates in pairs. Painted
    // with the top row at top.
    void Fill(Cy_Grid& grid, int rows, int32_t top)
    {
        dataset = new CountingDataset;
        dataset->SetName("ds");
        EXPECT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 16, 0), 0);
        EXPECT_GE(dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 16, 0), 0);
        for (int row = 0; row < rows; ++row) {
            const int at = dataset->AppendRow(0);
            EXPECT_GE(dataset->SetColumn(at, 0, Cy_Variant(Cy_XString(row == 0 ? "zzz" : "same"))), 0);
            EXPECT_GE(dataset->SetColumn(at, 1, Cy_Variant(Cy_XString(row / 2 % 2 ? "q" : "p"))), 0);
        }
        Cy_Variant bind;
        bind.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid.set_binddataset(bind), 0);
        (void)grid.MoveVScrollCell(top, 1);
        grid.Redraw(4);
        PaintAll();
    }
    std::vector<uint8_t> Shown() { return Presented().bgra; }

    Cy_ObjectPtrT<CountingDataset> dataset;
};

}  // namespace

// The first paint counts the run over every row once; a repaint reads
// what the page's rows show, not the run.
TEST_F(GridSuppressRunPaint, ARepaintReadsThePageNotTheRun)
{
    constexpr int kRows = 2000;
    Cy_Grid* grid = Open();
    ASSERT_NE(grid, nullptr);
    dataset = nullptr;
    Fill(*grid, kRows, 0);
    const int page = grid->m_scroll.m_nBottomRow - grid->m_scroll.m_nTopRow + 1;
    ASSERT_GE(page, 8);
    grid->DropSuppressRuns();
    dataset->reads = 0;
    grid->Redraw(4);
    PaintAll();
    EXPECT_GE(dataset->reads, kRows);
    for (int repaint = 0; repaint < 2; ++repaint) {
        dataset->reads = 0;
        grid->Redraw(4);
        PaintAll();
        EXPECT_GT(dataset->reads, 0) << repaint;
        EXPECT_LE(dataset->reads, 12 * page) << repaint;
    }
    // The kept run is the column's long one.
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    EXPECT_EQ(cell->suppressWords[2], 1);
    EXPECT_EQ(cell->suppressWords[3], kRows - 1);

    // A page whose first run reaches far above it and whose last reaches
    // far below: both are kept, the short one between is counted again.
    (void)grid->MoveVScrollCell(996, 1);
    EXPECT_GE(dataset->SetColumn(1000, 0, Cy_Variant(Cy_XString("other"))), 0);
    grid->Redraw(4);
    PaintAll();
    for (int repaint = 0; repaint < 2; ++repaint) {
        dataset->reads = 0;
        grid->Redraw(4);
        PaintAll();
        EXPECT_LE(dataset->reads, 12 * page) << repaint;
    }
    EXPECT_EQ(cell->suppressEdgeRuns[0], 1);
    EXPECT_EQ(cell->suppressEdgeRuns[1], 999);
    EXPECT_EQ(cell->suppressEdgeRuns[2], 1001);
    EXPECT_EQ(cell->suppressEdgeRuns[3], kRows - 1001);
}

// Each change inside a run over 199 of 200 rows, with the run's middle row
// in view and its run kept from the paint before: the next paint shows
// what a paint that counts every run afresh shows, and the change shows.
TEST_F(GridSuppressRunPaint, AChangeInsideTheRunShowsTheNewRuns)
{
    Cy_Grid* grid = Open();
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a value", [&] { EXPECT_GE(dataset->SetColumn(50, 0, Cy_Variant(Cy_XString("other"))), 0); }},
        {"an inserted row", [&] { EXPECT_EQ(dataset->InsertRow(50, 0), 50); }},
        {"a deleted row", [&] { EXPECT_GE(dataset->DeleteRow(50, 1), 0); }},
        {"a sort",
         [&] {
             EXPECT_EQ(dataset->set_keystring(Cy_Variant(Cy_XString("S:a"))), 0);
             (void)dataset->SortOrGroup();
         }},
        {"a filter", [&] { EXPECT_EQ(dataset->FilterRow(50, 1), 0); }},
        {"the cell's text", [&] { EXPECT_EQ(cell->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("bind:b"))), 0); }},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cell->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("bind:a"))), 0);
        Fill(*grid, 200, 96);
        ASSERT_EQ(grid->m_scroll.m_nTopRow, 96);
        // The run of rows 1 to 199 is kept, its text in row 100.
        ASSERT_EQ(cell->suppressWords[2], 1) << c.what;
        ASSERT_EQ(cell->suppressWords[3], 199) << c.what;
        const std::vector<uint8_t> before = Shown();
        c.change();
        grid->Redraw(4);
        PaintAll();
        const std::vector<uint8_t> kept = Shown();
        grid->GetBodyBand()->DropSuppressRuns();
        grid->Redraw(4);
        PaintAll();
        EXPECT_TRUE(kept == Shown()) << c.what;
        EXPECT_FALSE(kept == before) << c.what;
    }
}

// Runs over every row show in the view what rows out of it hold: a change
// out of view repaints them, while runs cut at the view leave it be.
TEST_F(GridSuppressRunPaint, AChangeOutOfViewRepaintsRunsOverEveryRow)
{
    Cy_Grid* grid = Open();
    ASSERT_NE(grid, nullptr);
    Fill(*grid, 200, 96);
    const auto dirty = [&] {
        RECT rect{};
        return GetUpdateRect(grid->canvas->GetRootWindow()->GetWindowHandle(), &rect, FALSE) != 0;
    };
    ASSERT_FALSE(dirty());
    EXPECT_GE(dataset->SetColumn(50, 0, Cy_Variant(Cy_XString("other"))), 0);
    EXPECT_TRUE(dirty());
    PaintAll();
    grid->m_nSuppressView = Cy_Grid::kSuppScrollView;
    grid->Redraw(4);
    PaintAll();
    ASSERT_FALSE(dirty());
    EXPECT_GE(dataset->SetColumn(60, 0, Cy_Variant(Cy_XString("other"))), 0);
    EXPECT_FALSE(dirty());
}
