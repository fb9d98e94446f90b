// The grid's position arithmetic: band codes and names, format entries and
// band sub-rows, and the display rows' link to the bound dataset.
#include "GridFixture_p.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A grid whose row list holds 2 head, 3 body and 1 summary rows (head 0-1,
// body 2-4, summary 5).
Cy_ObjectPtrT<Cy_Grid> TwoThreeOne()
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    // The first three numbers are the head, body and summary counts, and the rows lie in the list
    // in that order. A band's sub-row is thus the format row less the rows before its band.
    grid->GetRowSizeList()->MakeSize(2, 3, 1, 24, 24, 24, 1);
    return grid;
}

}  // namespace

TEST(CyGridPositions, BandCodesNamesAndEmptyLists)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    // Reading through a const reference keeps the cases to the const members.
    const Cy_Grid& g = *grid;
    struct Case {
        const char* call;
        std::function<intptr_t()> got;
        intptr_t want;
    };
    // Pointers are turned into integers so that one table can hold both bands and numbers; a
    // missing band is then 0.
    const intptr_t body = reinterpret_cast<intptr_t>(g.GetBodyBand());
    // Body is 0, head -1, summary -2, left -4, and -99 means no band. Unknown numbers aren't
    // treated alike: GetBandType and GetBand fall back to the body, while GetBandFromType answers
    // null. "LEFT" has a type although the grid has no such band.
    const Case cases[] = {
        {"GetBandRow(3)", [&] { return g.GetBandRow(3); }, -9},
        {"GetBandType(3)", [&] { return g.GetBandType(3); }, 0},
        {"GetBand(\"LEFT\")", [&] { return reinterpret_cast<intptr_t>(g.GetBand(Cy_XString("LEFT"))); }, 0},
        {"GetBandType(\"LEFT\")", [&] { return g.GetBandType(Cy_XString("LEFT")); }, -4},
        {"GetBandType(\"Summary\")", [&] { return g.GetBandType(Cy_XString("Summary")); }, -2},
        {"GetBandType(\"upper\")", [&] { return g.GetBandType(Cy_XString("upper")); }, -99},
        {"GetBandFromType(5)", [&] { return reinterpret_cast<intptr_t>(g.GetBandFromType(5)); }, 0},
        {"GetBand(5)", [&] { return reinterpret_cast<intptr_t>(g.GetBand(5)); }, body},
        {"GetBand(\"Body\")", [&] { return reinterpret_cast<intptr_t>(g.GetBand(Cy_XString("Body"))); }, body},
        {"GetBandPvt(-8)", [&] { return g.GetBandPvt(-8); }, -2},
        {"GetBandTypePvt(-1)", [&] { return g.GetBandTypePvt(-1); }, -4},
        {"SubRow2FmtRow(0,0) without body rows", [&] { return g.SubRow2FmtRow(0, 0); }, -1},
        {"GetBandTypeFormatRow(0), empty row list", [&] { return g.GetBandTypeFormatRow(0); }, -99},
        {"GetBandRowCount(-5)", [&] { return g.GetBandRowCount(-5); }, -1},
        {"GetRealPvtCount() unbound", [&] { return g.GetRealPvtCount(); }, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.call;
}

TEST(CyGridPositions, FormatRowsAndBandRows)
{
    Cy_ObjectPtrT<Cy_Grid> grid = TwoThreeOne();
    struct Case {
        const char* call;
        int32_t got;
        int32_t want;
    };
    const Cy_Grid& g = *grid;
    // The values are taken while the table is built, as the grid doesn't change before the loop.
    // Format row 3 less the two head rows is sub-row 1. GetBandFmtRow gives a band's first row for
    // 0 and the row after its last for 1, so the body is 2 and 5.
    const Case cases[] = {
        {"FmtRow2SubRow(3)", g.FmtRow2SubRow(3), 1},
        {"FmtRow2SubRow(5)", g.FmtRow2SubRow(5), 0},
        {"FmtRow2SubRow(0)", g.FmtRow2SubRow(0), 0},
        {"FmtRow2SubRow(6)", g.FmtRow2SubRow(6), -1},
        {"SubRow2FmtRow(0,2)", g.SubRow2FmtRow(0, 2), 4},
        {"SubRow2FmtRow(-2,0)", g.SubRow2FmtRow(-2, 0), 5},
        {"SubRow2FmtRow(-1,1)", g.SubRow2FmtRow(-1, 1), 1},
        {"GetBandTypeFormatRow(1)", g.GetBandTypeFormatRow(1), -1},
        {"GetBandTypeFormatRow(2)", g.GetBandTypeFormatRow(2), 0},
        {"GetBandTypeFormatRow(5)", g.GetBandTypeFormatRow(5), -2},
        {"GetBandTypeFormatRow(6)", g.GetBandTypeFormatRow(6), -99},
        {"GetBandRowCount(0)", g.GetBandRowCount(0), 3},
        {"GetBandRowCount(-1)", g.GetBandRowCount(-1), 2},
        {"GetBandRowCount(-2)", g.GetBandRowCount(-2), 1},
        {"GetBandFmtRow(0,0)", g.GetBandFmtRow(0, 0), 2},
        {"GetBandFmtRow(0,1)", g.GetBandFmtRow(0, 1), 5},
        // Data row 7, sub-row 1 of the body lies on format row 3.
        {"SubRow2FmtRow(7,1)", g.SubRow2FmtRow(7, 1), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.call;

    // Its height is the body rows' real size at record 7, sub-row 1.
    Cy_CellLongArray& bodyRows = *grid->m_pBodyRowSizes;
    // The size array must be set up before a single size can be stored in it. It gets three
    // sub-rows, like the body band, and is large enough for record 7.
    ASSERT_GE(bodyRows.InitFixedShared(3, 10, 10, 24, 0), 0);
    ASSERT_EQ(bodyRows.InitFixedPerRecord(3, 10, 10, 24, 0), 10);
    ASSERT_GE(bodyRows.SetSize(7, 1, 31, true), 0);
    // There and back: sub-row 1 becomes format row 3, and 3 - 2 is sub-row 1 again, so the 31 just
    // stored is read and not the 24 of the others.
    EXPECT_EQ(bodyRows.GetSize(7, grid->FmtRow2SubRow(grid->SubRow2FmtRow(7, 1)), true), 31);

    // A summary at the top comes after the head and before the body.
    grid->m_layoutFlags.m_nSummaryType = 1;
    // Two head rows put the summary at 2 and its end at 3; the body moves down by that one row,
    // from 2 to 5 into 3 to 6.
    EXPECT_EQ(grid->GetBandFmtRow(-2, 0), 2);
    EXPECT_EQ(grid->GetBandFmtRow(-2, 1), 3);
    EXPECT_EQ(grid->GetBandFmtRow(0, 0), 3);
    EXPECT_EQ(grid->GetBandFmtRow(0, 1), 6);
}

TEST(CyGridPositions, DisplayRowsFollowTheBoundDataset)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("a"), 1, 10, 0), 0);
    // Only the pointer is set, without going through set_binddataset, so the answers below come
    // straight from the dataset.
    grid->m_pBindDataset = dataset.Get();
    // A dataset with a column but no rows still counts as no pivot, just like an unbound grid; the
    // first row makes it one.
    EXPECT_EQ(grid->GetRealPvtCount(), 0);
    ASSERT_GE(dataset->AppendRow(0), 0);
    EXPECT_EQ(grid->GetRealPvtCount(), 1);
    EXPECT_EQ(grid->GetRealRowCount(), 1);
    // Positions without a record answer -1 both ways: -1 itself, and row 5 where only row 0
    // exists.
    EXPECT_EQ(grid->GetRealRow(-1), -1);
    EXPECT_EQ(grid->GetDispRow(5), -1);
    // The dataset is declared after the grid and so its reference goes first; the grid must not
    // still point to it when it is destroyed.
    grid->m_pBindDataset = nullptr;
}
