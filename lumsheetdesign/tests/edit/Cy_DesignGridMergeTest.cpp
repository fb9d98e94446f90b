// Merging and splitting in the design grid: which areas may merge, the
// merge of both copies with the selection collapsed onto the merged cell,
// and the split of a band code that names no band.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "../grid/DesignGridFixture_p.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace design_grid_merge_test {

using namespace design_grid_test;

// Design coordinates: body rows as they are, columns shifted by the left
// label column.
TEST(DesignGridMergeArea, ValidAreas)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(Fixture("merge_body.xml"), "m");
    const struct {
        int32_t band, r0, c0, r1, c1, valid;
        const char* why;
    } cases[] = {
        {0, 0, 1, 1, 2, 1, "the 2x1 cell and two single cells"},
        {0, 0, 1, 0, 2, 0, "cuts the tall cell"},
        {0, 1, 2, 1, 2, 1, "one position"},
        {0, 0, 0, 1, 1, 0, "the label column"},
        {0, 0, 1, 5, 1, 0, "past the band's last row"},
        {Cy_Grid::kRowSumm, 0, 1, 0, 1, 0, "an empty band"},
        {Cy_Grid::kRowHead, 1, 1, 1, 3, 1, "the head's wide cell"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid->IsValidMergeArea(c.band, c.r0, c.c0, c.r1, c.c1), c.valid) << c.why;
    grid->OnDestroy();
}

TEST(DesignGridMergeArea, AreasAtTheIntLimitsChangeNothing)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(Fixture("merge_body.xml"), "m");
    const std::string before = Str(grid->getRealContents());
    const int32_t low = INT32_MIN, high = INT32_MAX;
    for (int32_t band : {int32_t{Cy_Grid::kRowHead}, int32_t{0}}) {
        EXPECT_EQ(grid->IsValidMergeArea(band, low, low, high, high), 0);
        EXPECT_EQ(grid->MergeContentsCell(0, 2, band, low, low, high, high, 0), -1);
        (void)grid->SplitContentsCell(0, 2, band, high, high, low, low);
    }
    EXPECT_EQ(Str(grid->getRealContents()), before);
    // An area over everything splits every merged cell of the band.
    (void)grid->SplitContentsCell(0, 2, 0, low, low, high, high);
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 1, 0), "tall");
    grid->OnDestroy();
}

TEST(DesignGridMergeArea, ACellRunningOutOfTheAreaDoesNotFillAGap)
{
    // The tall cell covers rows 0-2 of column 0, row 1 of column 1 holds a
    // cell, row 0 of column 1 none: the spans add up to the 2x2 area, but
    // the tall cell runs out of it and (0,1) stays a gap.
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(
        "<Formats><Format id=\"g\"><Columns><Col size=\"40\"/><Col size=\"40\"/></Columns>"
        "<Band id=\"body\"><Cell row=\"0\" col=\"0\" rowspan=\"3\" text=\"t\"/>"
        "<Cell row=\"1\" col=\"1\" text=\"x\"/><Cell row=\"2\" col=\"1\" text=\"y\"/></Band></Format></Formats>",
        "g");
    EXPECT_EQ(grid->IsValidMergeArea(0, 0, 1, 1, 2), 0);
    grid->OnDestroy();
}

TEST(DesignGridMerge, BothCopiesMergeAndTheSelectionCollapses)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(Fixture("merge_body.xml"), "m");
    int fired = 0;
    struct Counter : Cy_Object {
        int* count = nullptr;
        int32_t Handle(const Cy_Object*, Cy_Object*) { return ++*count, 0; }
    };
    Cy_ObjectPtrT<Counter> counter(new Counter);
    counter->count = &fired;
    for (const char* name : {"onbodyselect", "oncellselect", "onrowselect", "oncolselect"})
        grid->GetEventObject(Cy_XString(name))->AddHandler(counter.Get(), CyEventHandler(&Counter::Handle));
    grid->m_current.m_nRow = 0;
    (void)grid->SetMultiSelectCount(2);
    grid->m_areas.back() = {0, 1, 0, 0, 0, 2, 1, 0};

    const std::string before = Str(grid->getRealContents());
    EXPECT_EQ(grid->MergeContentsCell(0, 2, 0, 0, 1, 0, 2, 0), -1);
    EXPECT_EQ(Str(grid->getRealContents()), before);

    const int merged = grid->MergeContentsCell(0, 2, 0, 0, 1, 1, 2, 0);
    ASSERT_GE(merged, 0);
    const Cy_Cell* cell = grid->GetDesignBodyBand()->Get(merged);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetRow(), 0);
    EXPECT_EQ(cell->GetCol(), 1);
    EXPECT_EQ(cell->GetRowSpan(), 2);
    EXPECT_EQ(cell->GetColSpan(), 2);
    EXPECT_EQ(grid->m_nMultiSelectCount, 1);
    EXPECT_EQ(grid->m_areas.back().endCol, grid->m_areas.back().startCol);
    EXPECT_EQ(grid->AccessCurrentCell(), merged);
    EXPECT_GT(fired, 0);
    const std::string after = Str(grid->getRealContents());
    EXPECT_NE(after.find("rowspan=\"2\" colspan=\"2\""), std::string::npos) << after;
    grid->OnDestroy();
}

TEST(DesignGridMerge, SplitOfAnotherBandCodeAndTheChecks)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(Fixture("merge_body.xml"), "m");
    // The tall cell comes apart in both copies.
    EXPECT_GE(grid->SplitContentsCell(0, 2, 0, 0, 1, 1, 1), 1);
    EXPECT_EQ(Str(grid->getRealContents()).find("rowspan=\"2\""), std::string::npos);
    for (int32_t other : {5, -4, -8, -99})
        EXPECT_EQ(grid->SplitContentsCell(0, 2, other, 0, 1, 0, 1), -1) << other;
    // The checks are the real record's: the head's wide cell covers
    // columns 0-2.
    EXPECT_EQ(grid->IsInvalidMergeBand(0), 0);
    EXPECT_EQ(grid->IsInvalidMergeIdx(0), 1);
    EXPECT_EQ(grid->IsInvalidMergeBand(0, 1), 1);
    EXPECT_EQ(grid->IsInvalidMergeBand(0, 2), 0);
    grid->OnDestroy();
}

}  // namespace design_grid_merge_test
