// The cost of a large selection: an 800 x 600 grid in "multirow" over
// 1,000,000 bound rows in a window of the headless window layer, beside
// the same select flags set on the dataset alone.
//
//   shift     the grid: from a plain move to the anchor, a Shift move
//             that spans 100,000 rows (the rows flagged in the view and
//             the bound dataset, the areas published), then the repaint
//             of the rows in view
//   flags     the dataset alone: the same 100,000 flags set by its own
//             range write (SetSelectRange), the call its users make for a
//             range: one pass over its index, one notification
//   move      the Shift move alone, without the repaint, and its parts:
//             the grid's range write of the same flags in both datasets,
//             and the rest (the grid's bookkeeping: the areas, the runs,
//             the dataset's row)
//   repaint   the grid repainted with the run on screen, no change
//   ctrl      a Ctrl click adding a one-row run, on average over the 999
//             clicks that make 1,000 runs
//   member    the selection test painting asks of every cell in view, with
//             one run of 100,000 rows, one of 10 rows and 1,000 runs
//
// Before any time counts: the Shift move flags exactly the rows from the
// anchor to the target in the dataset and publishes one area over them;
// after the timed moves: none of them read every row's flag.
// Printed: min and median per operation and the ratio to the dataset
// alone; then the goals: the Shift move and its repaint within 1.2 times
// the dataset's range write plus the repaint (the repaint alone costs many
// times the write), and the membership tests costing by areas, not rows
// (100,000 against 10 rows within 10 %); and, for the record, the move and
// the grid's flag writes (both datasets' flags) against the dataset's
// write of its own.
//
//   lumsheet_select_bench [rounds]
#include "GridBench.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using lum_bench::Fail;
using lum_bench::PerRun;
using lum_bench::Samples;

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kRows = 1000000, kSpan = 100000, kAnchor = 200000;

constexpr char kDefinition[] =
    R"(<FDL version="2.0"><Form id="main"><Layout><Grid id="grid" left="0" top="0" width="800" height="600")"
    R"( selecttype="multirow"><Formats><Format id="default"><Columns><Col size="80"/><Col size="160"/>)"
    R"(<Col size="160"/><Col size="160"/></Columns><Rows><Row band="head" size="24"/><Row band="body" size="20"/>)"
    R"(</Rows><Band id="head" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans"><Cell col="0")"
    R"( text="id"/><Cell col="1" text="name"/><Cell col="2" text="id"/><Cell col="3" text="name"/></Band>)"
    R"(<Band id="body" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans")"
    R"( selectbackground="#3d6fb4" selectcolor="#ffffff"><Cell col="0" text="bind:id"/><Cell col="1")"
    R"( text="bind:name"/><Cell col="2" text="bind:id"/><Cell col="3" text="bind:name"/></Band>)"
    R"(</Format></Formats></Grid></Layout></Form></FDL>)";

// The form in its window, the grid bound to the rows.
class SelectFrame : public lum_bench::GridFrame {
public:
    SelectFrame() : GridFrame(kDefinition, "http://host/app/select.xfdl", kWidth, kHeight)
    {
        rows = lum_bench::MakeDataset("rows", {{"id", CY_COLTYPE_INT, 4}, {"name", CY_COLTYPE_STRING, 16}});
        for (int i = 0; i < kRows; ++i) {
            const int row = rows->AppendRow(0);
            if (row < 0 || rows->SetColumn(row, 0, Cy_Variant(int32_t(i))) < 0 ||
                rows->SetColumn(row, 1, Cy_Variant(Cy_XString(("row " + std::to_string(i)).c_str()))) < 0)
                Fail("a row");
        }
        Bind(*rows, kRows);
    }

    int32_t Select(int32_t row, int32_t mode)
    {
        const int32_t moved = grid->ChangeSelect(0, row, 0, mode, 0, Cy_Grid::kNoRow);
        Paint();
        return moved;
    }
    // The selection test of every body cell in view.
    int32_t Members()
    {
        int32_t selected = 0;
        Cy_CellBand* body = grid->GetBodyBand();
        for (int32_t row = grid->m_scroll.m_nTopRow; row <= grid->m_scroll.m_nBottomRow; ++row)
            for (int32_t cell = 0; cell < body->Count(); ++cell)
                selected += grid->CheckSelectedCell(body->Get(cell), row, 0);
        return selected;
    }

    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

// The flags of first..last, and the count set in the dataset.
bool OnlyFlagged(Cy_Dataset& rows, int32_t first, int32_t last)
{
    int32_t count = 0;
    for (int32_t i = 0; i < kRows; ++i)
        if (rows.GetSelect(i)) {
            if (i < first || i > last)
                return false;
            ++count;
        }
    return count == last - first + 1;
}

// The flags of first..last set to value on the dataset alone, by the
// dataset's own range write.
void SetFlags(Cy_Dataset& rows, int32_t first, int32_t last, int value)
{
    rows.SetSelectRange(first, last, value, 0, nullptr, 0);
}

const char* Verdict(bool met) { return met ? "met" : "NOT met"; }

}  // namespace

int main(int argc, char** argv)
{
    lum_bench::UseBundledFonts();
    const int rounds = lum_bench::Rounds(argc, argv);
    constexpr int kRuns = 4;
    SelectFrame frame;
    Cy_Grid& grid = *frame.grid;

    // The anchor, then Shift to 100,000 rows below it: exactly those rows
    // flagged, one area, the target in view.
    if (frame.Select(kAnchor, 0) != 1 || frame.Select(kAnchor + kSpan - 1, 1) != 1)
        Fail("the moves are made");
    if (!OnlyFlagged(*frame.rows, kAnchor, kAnchor + kSpan - 1) || grid.m_nSelectCount != 1 ||
        grid.m_realAreas[0].startRow != kAnchor || grid.m_realAreas[0].endRow != kAnchor + kSpan - 1)
        Fail("a Shift move flags the rows from the anchor and publishes one area");
    if (grid.m_scroll.m_nBottomRow < kAnchor + kSpan - 1 || frame.Members() == 0)
        Fail("the target row is in view and painted selected");

    // Each timed Shift move starts from the plain move to the anchor (one
    // row flagged, made before the clock runs) and flags 100,000 rows;
    // the dataset alone sets the same flags on cleared rows.
    Samples shift, move, marks, books, flags, repaint, wide, narrow, many;
    const int32_t last = kAnchor + kSpan - 1;
    const int32_t readings = grid.m_nSelectRunsReadings;
    for (int round = 0; round < rounds; ++round) {
        double seconds = 0, moving = 0, marking = 0;
        for (int run = 0; run < kRuns; ++run) {
            (void)frame.Select(kAnchor, 0);
            const double moved = lum_bench::Time([&] {
                (void)grid.ChangeSelect(0, last, 0, 1, 0, Cy_Grid::kNoRow);
            });
            moving += moved;
            seconds += moved + lum_bench::Time([&] { frame.Paint(); });
            // The same rows written again through the grid's range write
            // (both datasets), from cleared: the state the move left.
            (void)grid.SetSelectMark(kAnchor, last, 0, 0);
            marking += lum_bench::Time([&] { (void)grid.SetSelectMark(kAnchor, last, 1, 0); });
        }
        shift.seconds.push_back(seconds / kRuns);
        move.seconds.push_back(moving / kRuns);
        marks.seconds.push_back(marking / kRuns);
        books.seconds.push_back(std::max(moving - marking, 0.0) / kRuns);
        repaint.seconds.push_back(PerRun(kRuns, [&] { frame.Repaint(); }));
        wide.seconds.push_back(PerRun(kRuns * 50, [&] { (void)frame.Members(); }));
    }
    if (!OnlyFlagged(*frame.rows, kAnchor, last))
        Fail("the Shift moves leave the rows from the anchor flagged");
    if (grid.m_nSelectRunsReadings != readings)
        Fail("the grid's own moves publish without reading every row's flag");
    (void)frame.Select(kAnchor, 0);
    (void)frame.Select(kAnchor + 9, 1);
    for (int round = 0; round < rounds; ++round)
        narrow.seconds.push_back(PerRun(kRuns * 50, [&] { (void)frame.Members(); }));
    // 1,000 runs of one row, every tenth row from the anchor, by Ctrl.
    // Each click publishes all the areas it has so far: the cost of a
    // click grows with the areas, never with the rows.
    (void)frame.Select(kAnchor, 0);
    Samples ctrl;
    ctrl.seconds.push_back(lum_bench::Time([&] {
        for (int i = 1; i < 1000; ++i)
            (void)grid.ChangeSelect(0, kAnchor + i * 10, 0, 2, 0, Cy_Grid::kNoRow);
    }) / 999);
    frame.Paint();
    if (grid.m_nSelectCount != 1000)
        Fail("Ctrl adds a run a row");
    for (int round = 0; round < rounds; ++round)
        many.seconds.push_back(PerRun(kRuns * 50, [&] { (void)frame.Members(); }));

    // The dataset alone: the grid lets go of it first, so that no view
    // and no grid hear of its flags.
    (void)grid.SetProperty(Cy_XString("selecttype"), Cy_Variant(Cy_XString("row")));
    (void)grid.set_binddataset(Cy_Variant());
    for (int round = 0; round < rounds; ++round) {
        double seconds = 0;
        for (int run = 0; run < kRuns; ++run) {
            SetFlags(*frame.rows, kAnchor, last, 0);
            seconds += lum_bench::Time([&] { SetFlags(*frame.rows, kAnchor, last, 1); });
        }
        flags.seconds.push_back(seconds / kRuns);
    }
    if (!OnlyFlagged(*frame.rows, kAnchor, last))
        Fail("the dataset alone flags the same rows");

    std::printf("\n%d rows, a %d x %d grid in multirow, Shift over %d rows; %d rounds\n", kRows, kWidth, kHeight,
                kSpan, rounds);
    lum_bench::PrintHeader(44, "x flags");
    lum_bench::PrintRow(44, "flags: the dataset alone", flags, flags);
    lum_bench::PrintRow(44, "grid Shift move and repaint", shift, flags);
    lum_bench::PrintRow(44, "grid Shift move alone, no repaint", move, flags);
    lum_bench::PrintRow(44, "  its flags: the grid's write of both sets", marks, flags);
    lum_bench::PrintRow(44, "  the rest: the grid's own bookkeeping", books, flags);
    lum_bench::PrintRow(44, "grid repaint, nothing changed", repaint, flags);
    lum_bench::PrintRow(44, "a Ctrl click adding a run, up to 1,000 runs", ctrl, flags);
    lum_bench::PrintRow(44, "member tests in view, a 100,000-row run", wide, flags);
    lum_bench::PrintRow(44, "member tests in view, a 10-row run", narrow, flags);
    lum_bench::PrintRow(44, "member tests in view, 1,000 runs", many, flags);

    const double ratio = shift.Median() / flags.Median();
    const double markRatio = marks.Median() / flags.Median();
    const double withPaint = shift.Median() / (flags.Median() + repaint.Median());
    const double rowsRatio = wide.Min() / narrow.Min();
    std::printf("\ngoals (medians; the member tests by their fastest runs):\n");
    std::printf("  Shift move and repaint within 1.2 x the dataset's write plus the repaint: %.2f x, %s\n",
                withPaint, Verdict(withPaint <= 1.2));
    std::printf("  member tests by areas, not rows (100,000 against 10 rows within 10 %%): %.2f, %s\n", rowsRatio,
                Verdict(rowsRatio <= 1.10 && rowsRatio >= 0.90));
    std::printf("for the record:\n");
    std::printf("  Shift move and repaint against the dataset's write alone: %.2f x\n", ratio);
    std::printf("  the Shift move alone against the dataset's write: %.2f x\n", move.Median() / flags.Median());
    std::printf("  the grid's flag writes (two sets) against the dataset's write of one: %.2f x\n", markRatio);
    std::printf("  the grid's bookkeeping: %.1f us over %d rows\n", books.Median() * 1e6, kSpan);
    return 0;
}
