// The grid's per-position questions over 10^4 and 10^6 bound rows, each at
// the first rows, the middle and the end of the data:
//
//   hittest     CheckBoundCell on the second cell of a row scrolled into
//               view (rows 2, n / 2 and n - 2)
//   down        one Down step of CheckNextCell from those rows
//   tooltip     a cell's tooltip type, text and screen rectangle at the row
//   supprun     the suppression records of one page of rows inside a run
//               of n equal values, as the row painter asks for them (the
//               page scrolled to the middle, "middle,over" alignment): a
//               repaint with runs that stop at the visible rows, the first
//               paint of runs that reach over every row (the runs dropped
//               before each) and a repaint of those
//   accessloc   the body band's accessible location of child ids 1 and
//               2 n (the last)
//
// Each result is checked before it is timed. Every cost but the first
// paint of a full-view run should stay flat from 10^4 to 10^6 rows:
// positions are found through the size tables' prefix sums and the cells of
// one record, and child ids are arithmetic. A run is counted once and kept
// in its cell, so a repaint answers the whole page from the cached run; a
// run over every row is counted over its whole length at the first paint's
// first row, so that case alone grows.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr int32_t kDown = 0x28;

class SizedGrid : public Cy_Grid {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, 300, 800);
        return 0;
    }
};

// Column a holds the same value in every row; b is suppressed over it.
constexpr const char* kFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="100"/><Column size="180"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/></Rows>
    <Band id="head"><Cell text="a" tooltiptext="head"/><Cell col="1" text="b"/></Band>
    <Band id="body"><Cell text="bind:a" suppress="1" suppressalign="middle,over"/>
    <Cell col="1" text="bind:b" tooltiptype="right,bottom" tooltiptext="bind:b"/></Band>
    </Format></Formats></Grid>)";

// One dataset per row count, made once: making rows is not what is timed.
Cy_NormalDataset* DatasetOf(int rows)
{
    static std::map<int, Cy_ObjectPtrT<Cy_NormalDataset>> made;
    Cy_ObjectPtrT<Cy_NormalDataset>& dataset = made[rows];
    if (!dataset) {
        dataset = new Cy_NormalDataset;
        dataset->SetName("rows");
        (void)dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 8, 0);
        (void)dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 8, 0);
        for (int i = 0; i < rows; ++i) {
            const int row = dataset->AppendRow(0);
            (void)dataset->SetColumn(row, 0, Cy_Variant(Cy_XString("same")));
            (void)dataset->SetColumn(row, 1, Cy_Variant(Cy_XString("tip")));
        }
    }
    return dataset.Get();
}

// A grid bound to n rows, kept for every case of that size.
SizedGrid* GridOf(int rows)
{
    static std::map<int, Cy_ObjectPtrT<SizedGrid>> made;
    Cy_ObjectPtrT<SizedGrid>& grid = made[rows];
    if (!grid) {
        grid = new SizedGrid;
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
        const std::string xml = kFormat;
        (void)doc->LoadXML(xml.c_str(), static_cast<int>(xml.size()));
        Cy_XmlNode root(doc->GetRootNode());
        (void)grid->LoadContents(root);
        Cy_Variant value;
        value.SetObject(DatasetOf(rows), 0);
        (void)grid->set_binddataset(value);
        grid->statusFlags = CY_COMPONENT_CREATED;
        (void)grid->RequestStyledReset(Cy_Grid::kResetAll, 1);
    }
    return grid.Get();
}

// The row of case `at`: 0 near the start, 1 the middle, 2 near the end.
int32_t RowOf(int rows, int at) { return at == 0 ? 2 : at == 1 ? rows / 2 : rows - 2; }

SizedGrid* Ready(benchmark::State& state, int32_t& row)
{
    const int rows = static_cast<int>(state.range(0));
    SizedGrid* grid = GridOf(rows);
    if (grid->m_nRowCount != rows) {
        state.SkipWithError("the grid is not bound");
        return nullptr;
    }
    row = RowOf(rows, static_cast<int>(state.range(1)));
    // Rows near the end are shown on the last page.
    (void)grid->MoveVScrollCell(std::min(row, grid->m_viewRows.m_nMaxTopRow), 1);
    return grid;
}

void HitTest(benchmark::State& state)
{
    int32_t row = 0;
    SizedGrid* grid = Ready(state, row);
    if (!grid)
        return;
    Cy_Cell* cell = grid->GetBodyBand()->Get(1);
    Cy_Rect rect;
    (void)grid->GetCellRect(rect, cell, nullptr, grid->GetBodyBand(), row, 0, 0, 0);
    const Cy_Point point(rect.left + 5, rect.top + 5);
    Cy_RawCell* out = nullptr;
    int32_t r = 0, pivot = 0, index = 0, band = 0;
    if (grid->CheckBoundCell(&out, nullptr, r, pivot, index, band, point, 0, 0) != 1 || r != row || index != 1) {
        state.SkipWithError("the hit test missed the cell");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(grid->CheckBoundCell(&out, nullptr, r, pivot, index, band, point, 0, 0));
}

void Down(benchmark::State& state)
{
    int32_t row = 0;
    SizedGrid* grid = Ready(state, row);
    if (!grid)
        return;
    Cy_RawCell* out = nullptr;
    int32_t r = row, pivot = 0, index = 1;
    (void)grid->ChangeCurrent(1, row, 0);
    if (grid->CheckNextCell(&out, nullptr, r, pivot, index, kDown, 1) != 1 || r != row + 1 || index != 1) {
        state.SkipWithError("Down did not reach the next row");
        return;
    }
    for (auto _ : state) {
        r = row;
        index = 1;
        benchmark::DoNotOptimize(grid->CheckNextCell(&out, nullptr, r, pivot, index, kDown, 1));
    }
}

void Tooltip(benchmark::State& state)
{
    int32_t row = 0;
    SizedGrid* grid = Ready(state, row);
    if (!grid)
        return;
    Cy_Cell* cell = grid->GetBodyBand()->Get(1);
    // "right,bottom" completed; the text is the row's bound value.
    if (grid->GetCellTooltipType(cell, row, 0, 0) != 522 || grid->GetCellTooltipText(cell, row, 0, 0) != "tip") {
        state.SkipWithError("the tooltip is not the cell's");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(grid->GetCellTooltipType(cell, row, 0, 0));
        benchmark::DoNotOptimize(grid->GetCellTooltipText(cell, row, 0, 0));
        benchmark::DoNotOptimize(grid->GetCellTooltipRect(cell, row, 0));
    }
}

// One page of suppression records, the way the painter asks: the pass
// begun once per paint, the marks cleared per row, then the record of the
// cell. cold: the runs dropped first, as after a change of the data.
int32_t PaintRun(SizedGrid& grid, Cy_Cell* cell, bool cold)
{
    if (cold)
        grid.DropSuppressRuns();
    grid.m_wPaintStatus.Change(Cy_Grid::kPainting);
    grid.BeginSuppressPass();
    const Cy_XString text("same");
    int32_t length = 0;
    for (int32_t row = grid.m_scroll.m_nTopRow; row <= grid.m_scroll.m_nBottomRow; ++row) {
        grid.ResetSuppressRow(row, 1);
        Cy_Rect content;
        (void)grid.GetCellRect(content, cell, nullptr, grid.GetBodyBand(), row, 0, 0, 0);
        length = grid.BuildSuppInfo(cell, text, content, row, 0).vLength;
    }
    grid.m_wPaintStatus.Change(Cy_Grid::kPainted);
    return length;
}

void SuppRun(benchmark::State& state)
{
    int32_t row = 0;
    SizedGrid* grid = Ready(state, row);
    if (!grid)
        return;
    const int32_t view = static_cast<int32_t>(state.range(2));
    const bool cold = state.range(3) != 0;
    const int32_t saved = grid->m_nSuppressView;
    grid->m_nSuppressView = view;
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    const int32_t page = grid->m_scroll.m_nBottomRow - grid->m_scroll.m_nTopRow + 1;
    const int32_t expected = view == Cy_Grid::kSuppFullView ? grid->m_nRowCount : page;
    // The first paint counts; a repaint must give the same run.
    if (!grid->IsSuppress() || PaintRun(*grid, cell, true) != expected || PaintRun(*grid, cell, false) != expected) {
        state.SkipWithError("the run is not the page's or the data's");
        grid->m_nSuppressView = saved;
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(PaintRun(*grid, cell, cold));
    state.counters["rows"] = page;
    grid->m_nSuppressView = saved;
}

void AccessLocation(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    SizedGrid* grid = GridOf(rows);
    Cy_CellBand* body = grid->GetBodyBand();
    const int last = body->GetAccessibleChildCount();
    Cy_Rect first, rect;
    // Each cell is placed where it is drawn: the first at the top, the last
    // at the end, where the timed questions are asked.
    (void)grid->MoveVScrollCell(0, 1);
    const bool top = body->AccessibleLocation(1, first) == 0 && first.Width() == 100;
    (void)grid->MoveVScrollCell(grid->m_viewRows.m_nMaxTopRow, 1);
    const bool end = body->AccessibleLocation(last, rect) == 0 && rect.Width() == 180;
    if (last != 2 * rows || !top || !end) {
        state.SkipWithError("the child ids do not name the first and last cells");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(body->AccessibleLocation(1, first));
        benchmark::DoNotOptimize(body->AccessibleLocation(last, rect));
    }
}

void Positions(benchmark::internal::Benchmark* bench)
{
    for (int rows : {10'000, 1'000'000})
        for (int at : {0, 1, 2})
            bench->Args({rows, at});
}

// (rows, middle, view, cold): the page repainted with runs cut at it, the
// first paint and a repaint of runs over every row.
void RunViews(benchmark::internal::Benchmark* bench)
{
    for (int rows : {10'000, 1'000'000}) {
        bench->Args({rows, 1, Cy_Grid::kSuppScrollView, 0});
        bench->Args({rows, 1, Cy_Grid::kSuppFullView, 1});
        bench->Args({rows, 1, Cy_Grid::kSuppFullView, 0});
    }
}

}  // namespace

BENCHMARK(HitTest)->Apply(Positions)->Unit(benchmark::kNanosecond);
BENCHMARK(Down)->Apply(Positions)->Unit(benchmark::kNanosecond);
BENCHMARK(Tooltip)->Apply(Positions)->Unit(benchmark::kNanosecond);
BENCHMARK(SuppRun)->Apply(RunViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(AccessLocation)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kNanosecond);
