// A row inserted into and deleted again from a format of 500 cells: the
// design grid's user-mode edit (the real format changed, the same change
// made on the design view in place and labelled, the real contents parsed
// again) beside the plain
// grid's own InsertContentsRow and DeleteContentsRow on the same format,
// the calls its users make. The contents editor updates its view after
// every edit on the window's thread, so the goal is at most 4 times the
// plain grid.
// The two take turns round by round. A size series follows: the same on
// formats of 100, 1,000 and 10,000 cells (20 columns, a head row and 4,
// 49 and 499 body rows), each size's time per cell beside the smallest's
// (linear in the cells: about 1).
//
// Before any time counts, an insert must give both a body row of 20 more
// cells and the delete must take it away again.
//
//   lumsheetdesign_edit_bench [rounds]
#include "BenchFormat_p.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace design_grid_bench;

int BodyCells(Cy_CellBand* body) { return body ? body->Count() : 0; }

void Expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

// Design row 1 of the body is real row 1 either way: the body has no label
// row.
void DesignInsert(Cy_DesignGrid& grid) { (void)grid.InsertContentsRow(0, 0, 1, 0, 0); }
void DesignDelete(Cy_DesignGrid& grid) { (void)grid.DeleteContentsRow(0, 0, 1, 0, 0); }
void PlainInsert(Cy_Grid& grid) { (void)grid.InsertContentsRow(0, 0, 1, 0, 0); }
void PlainDelete(Cy_Grid& grid) { (void)grid.DeleteContentsRow(0, 0, 1, 0, 0); }

struct Times {
    double design;
    double plain;
};

// Loads the format of bodyRows body rows into both grids, checks that an
// insert adds a row and a delete takes it away on both, then times them
// taking turns.
Times Measure(int bodyRows, int rounds, int runs)
{
    const std::string formats = FormatsText(bodyRows);
    Cy_ObjectPtrT<Cy_DesignGrid> design(new Cy_DesignGrid);
    Expect(design->LoadDesignContents(Cy_XString(formats.c_str()), Cy_XString("f")) == 0,
           "the design grid does not load the format");
    Cy_ObjectPtrT<Cy_Grid> plain = PlainGrid(formats);
    Expect(plain->LoadFormatByID(Cy_XString("f")) == 0, "the plain grid does not show the format");

    const int designCells = BodyCells(design->GetRealBodyBand()), plainCells = BodyCells(plain->GetBodyBand());
    DesignInsert(*design);
    PlainInsert(*plain);
    Expect(BodyCells(design->GetRealBodyBand()) == designCells + kColumns, "the design insert adds no row");
    Expect(BodyCells(plain->GetBodyBand()) == plainCells + kColumns, "the plain insert adds no row");
    DesignDelete(*design);
    PlainDelete(*plain);
    Expect(BodyCells(design->GetRealBodyBand()) == designCells, "the design delete leaves the row");
    Expect(BodyCells(plain->GetBodyBand()) == plainCells, "the plain delete leaves the row");

    Samples designTimes, plainTimes;
    for (int round = 0; round < rounds; ++round) {
        designTimes.seconds.push_back(PerRun(runs, [&] {
            DesignInsert(*design);
            DesignDelete(*design);
        }));
        plainTimes.seconds.push_back(PerRun(runs, [&] {
            PlainInsert(*plain);
            PlainDelete(*plain);
        }));
    }
    design->OnDestroy();
    return {designTimes.Median(), plainTimes.Median()};
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    constexpr int kRuns = 5;
    const Times times = Measure(kBodyRows, rounds, kRuns);
    const double ratio = times.design / times.plain;
    std::printf("\na row inserted and deleted in a format of 500 cells; %d rounds of %d runs\n", rounds, kRuns);
    std::printf("  %-56s %10s %8s\n", "operation", "median ms", "x peer");
    std::printf("  %-56s %10.3f %8.2f\n", "plain grid: InsertContentsRow, DeleteContentsRow", times.plain * 1e3, 1.0);
    std::printf("  %-56s %10.3f %8.2f\n", "design grid: the same in user mode, view edited in place",
                times.design * 1e3, ratio);

    std::printf("\nsize series (%d rounds of %d runs each)\n", rounds, kRuns);
    std::printf("  %8s %12s %12s %8s %14s %14s\n", "cells", "design ms", "plain ms", "x peer", "design/cell",
                "plain/cell");
    const int sizes[] = {100, 1000, 10000};
    double firstDesign = 0, firstPlain = 0;
    for (int cells : sizes) {
        const Times t = Measure(cells / kColumns - 1, rounds, kRuns);
        const double designPerCell = t.design / cells, plainPerCell = t.plain / cells;
        if (firstDesign == 0) {
            firstDesign = designPerCell;
            firstPlain = plainPerCell;
        }
        std::printf("  %8d %12.4f %12.4f %8.2f %14.2f %14.2f\n", cells, t.design * 1e3, t.plain * 1e3,
                    t.design / t.plain, designPerCell / firstDesign, plainPerCell / firstPlain);
    }
    std::printf("  (the per-cell columns: time per cell beside the smallest size's)\n");
    std::printf("\ngoal (medians): within 4 x the plain grid: %.2f x, %s\n", ratio, ratio <= 4.0 ? "met" : "NOT met");
    return 0;
}
