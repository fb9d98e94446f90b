// The grid's format editing: rows and columns of the bands with their size
// entries, merging and splitting, and the refusals.
#include "GridFixture_p.h"

#include <gtest/gtest.h>

using grid_test::GridFrom;

namespace {

Cy_ObjectPtrT<Cy_Grid> ThreeBandGrid()
{
    return GridFrom(R"(<Grid><Formats><Format id="default">
        <Columns><Column size="40"/><Column size="50"/><Column size="60"/></Columns>
        <Rows><Row size="20" band="head"/><Row size="24"/><Row size="24"/><Row size="22" band="summ"/></Rows>
        <Band id="head"><Cell/><Cell col="1"/><Cell col="2"/></Band>
        <Band id="body"><Cell/><Cell col="1"/><Cell col="2"/><Cell row="1"/><Cell row="1" col="1" colspan="2"/></Band>
        <Band id="summary"><Cell/><Cell col="1"/><Cell col="2"/></Band>
        </Format></Formats></Grid>)");
}

}  // namespace

TEST(CyGridFormatMethods, RowsAndColumnsMoveWithTheirSizeEntries)
{
    Cy_ObjectPtrT<Cy_Grid> grid = ThreeBandGrid();
    Cy_Grid& g = *grid;
    Cy_CellSizeList& rows = *g.GetRowSizeList();
    Cy_CellSizeList& cols = *g.GetColSizeList();
    ASSERT_EQ(rows.Count(), 4);

    EXPECT_EQ(g.DeleteContentsRow(0, 0, 2, 0, 0), -1);   // the body has rows 0 and 1
    EXPECT_EQ(g.DeleteContentsRow(0, 7, 0, 0, 0), -1);   // no such band
    EXPECT_EQ(g.DeleteContentsRow(0, 0, -1, 0, 0), -1);
    EXPECT_EQ(g.DeleteContentsRow(0, 0, 1, 0, 0), 2);    // after the head row
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_EQ(g.GetBodyBand()->GetMaxRow(), 1);
    EXPECT_EQ(g.DeleteContentsRow(0, -2, 0, 0, 0), 2);   // the summary row is the last
    EXPECT_EQ(rows.Count(), 2);
    EXPECT_EQ(g.GetSummBand()->Count(), 0);

    EXPECT_EQ(g.InsertContentsRow(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(rows.Count(), 3);
    EXPECT_EQ(rows.Get(1)->GetSize(), 24);
    EXPECT_EQ(g.GetBodyBand()->GetMaxRow(), 2);
    EXPECT_EQ(g.AppendContentsRow(0, -1, 0, 0), 1);
    EXPECT_EQ(rows.CountHead(), 2);

    EXPECT_EQ(g.DeleteContentsCol(0, -4, 0, 0, 0), -1);  // no left columns
    EXPECT_EQ(g.DeleteContentsCol(0, 0, 1, 0, 0), 1);
    EXPECT_EQ(cols.Count(), 2);
    EXPECT_EQ(g.GetHeadBand()->GetMaxCol(), 2);
    EXPECT_EQ(g.AppendContentsCol(0, 0, 0, 0), 2);
    EXPECT_EQ(cols.Count(), 3);
    EXPECT_EQ(cols.Get(2)->GetSize(), 40);
    EXPECT_EQ(g.GetBodyBand()->GetMaxCol(), 3);
}

TEST(CyGridFormatMethods, MergeSplitAndTheEmptiedFormat)
{
    Cy_ObjectPtrT<Cy_Grid> grid = ThreeBandGrid();
    Cy_Grid& g = *grid;
    EXPECT_EQ(g.MergeContentsCell(0, 1, 0, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(g.GetBodyBand()->Get(0)->GetColSpan(), 2);
    EXPECT_EQ(g.GetBodyBand()->Get(0)->SubCount(), 2);
    EXPECT_EQ(g.MergeContentsCell(0, 1, 0, 5, 5, 6, 6, 0), -1);  // nothing there
    EXPECT_EQ(g.SplitContentsCell(0, 2, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(g.GetBodyBand()->Get(1)->GetCol(), 1);
    EXPECT_EQ(g.SplitContentsCell(0, 2, 0, 3, 3, 3, 3), -1);

    // Deleting every column of every band leaves no column and no row.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.DeleteContentsCol(0, 0, 0, 0, 0), 0) << i;
    EXPECT_EQ(g.GetColSizeList()->Count(), 0);
    EXPECT_EQ(g.GetRowSizeList()->Count(), 0);
}

TEST(CyGridFormatMethods, ScriptFormsPickBandAndIndex)
{
    Cy_ObjectPtrT<Cy_Grid> grid = ThreeBandGrid();
    Cy_Grid& g = *grid;
    Cy_Variant result;
    // appendContentsRow(0, false) on a format with summary rows appends to
    // the summary band.
    const Cy_Variant zeroFalse[] = {Cy_Variant(0), Cy_Variant(false)};
    ASSERT_EQ(g.method_appendContentsRow(zeroFalse, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 4);
    EXPECT_EQ(g.GetRowSizeList()->CountSumm(), 2);

    const Cy_Variant summRow[] = {Cy_Variant(Cy_XString("summary")), Cy_Variant(1)};
    ASSERT_EQ(g.method_deleteContentsRow(summRow, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 4);
    ASSERT_EQ(g.method_insertContentsRow(nullptr, 0, result), static_cast<int32_t>(0x8500012b));
    EXPECT_EQ(result.ToInt32(), -1);

    // insertContentsCol(1): before the format column of body column 1.
    const Cy_Variant one[] = {Cy_Variant(1)};
    ASSERT_EQ(g.method_insertContentsCol(one, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(g.GetColSizeList()->Count(), 4);
    ASSERT_EQ(g.method_deleteContentsCol(one, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);

    const Cy_Variant merge[] = {Cy_Variant(Cy_XString("head")), Cy_Variant(0), Cy_Variant(0), Cy_Variant(0),
                                Cy_Variant(1), Cy_Variant(0), Cy_Variant(false)};
    ASSERT_EQ(g.method_mergeContentsCell(merge, 6, result), static_cast<int32_t>(0x8500012b));
    ASSERT_EQ(g.method_mergeContentsCell(merge, 7, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
    EXPECT_EQ(g.GetHeadBand()->Get(0)->GetColSpan(), 2);
    const Cy_Variant split[] = {Cy_Variant(Cy_XString("head")), Cy_Variant(0), Cy_Variant(0), Cy_Variant(0),
                                Cy_Variant(0), Cy_Variant(true)};
    ASSERT_EQ(g.method_splitContentsCell(split, 6, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(g.GetHeadBand()->Count(), 3);
}
