// Row and column edits of the real format through the script methods: the
// label row refused, the new entries' sizes and areas, a deleted row or
// column brought back through a lent record, and a handle nobody
// registered naming no record.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "../grid/DesignGridFixture_p.h"

#include "lumsheet/Format/Cy_CellSize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace design_grid_edit_test {

using namespace design_grid_test;

using Method = int32_t (Cy_DesignGrid::*)(const Cy_Variant*, int, Cy_Variant&);

int32_t Call(Cy_DesignGrid& grid, Method method, std::vector<Cy_Variant> args)
{
    Cy_Variant result(-100);
    EXPECT_EQ((grid.*method)(args.data(), static_cast<int>(args.size()), result), 0);
    return result.ToInt32();
}

Cy_Variant Name(const char* text) { return Cy_Variant(Cy_XString(text)); }

class DesignGridEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid = Loaded(Fixture("two_formats.xml"), "f1");
        record.Init(grid.Get());
    }
    void TearDown() override
    {
        record.Destroy();
        grid->OnDestroy();
    }
    Cy_ObjectPtrT<Cy_DesignGrid> grid;
    Cy_DesignCellInfo record;
};

TEST_F(DesignGridEdit, TheLabelRowIsRefusedInBothModes)
{
    const std::string before = Str(grid->getRealContents());
    EXPECT_EQ(grid->DeleteContentsRow(1, Cy_Grid::kRowHead, 0, 0, 0), -1);
    EXPECT_EQ(grid->DeleteContentsRow(0, Cy_Grid::kRowHead, 0, 0, 0), -1);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_deleteRow, {Name("head"), Cy_Variant(0)}), -1);
    EXPECT_EQ(Str(grid->getRealContents()), before);
}

TEST_F(DesignGridEdit, TheLowestIndexIsRefusedWithoutOverflow)
{
    const std::string before = Str(grid->getRealContents());
    const int32_t lowest = INT32_MIN;
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("head"), Cy_Variant(lowest)}), -1);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_deleteRow, {Name("head"), Cy_Variant(lowest)}), -1);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_insertCol, {Cy_Variant(lowest)}), -1);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_deleteCol, {Cy_Variant(lowest)}), -1);
    EXPECT_EQ(Str(grid->getRealContents()), before);
}

TEST_F(DesignGridEdit, UserModeEntriesTakeTheirPlacesAndSizes)
{
    // Real rows: head 1, body 2, summary 1. A body row at design index 1
    // goes to entry 1 + 1; a head row at design 1 to entry 0.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("body"), Cy_Variant(1)}), 2);
    EXPECT_EQ(grid->GetRealRows()->Count(), 5);
    EXPECT_EQ(grid->GetRealRow(2)->GetSize(), 24);
    EXPECT_EQ(grid->GetRealBodyBand()->GetMaxRow(), 3);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("head"), Cy_Variant(1)}), 0);
    EXPECT_EQ(grid->GetRealHeadBand()->GetMaxRow(), 2);
    // A band name the keywords do not hold is the head.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("nosuch"), Cy_Variant(1)}), 0);
    EXPECT_EQ(grid->GetRealHeadBand()->GetMaxRow(), 3);

    // A column at design 2 is real column 1, 40 wide, in the body area.
    EXPECT_EQ(grid->GetRealCols()->Count(), 3);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_insertCol, {Cy_Variant(2)}), 0);
    ASSERT_EQ(grid->GetRealCols()->Count(), 4);
    EXPECT_EQ(grid->GetRealCol(1)->GetSize(), 40);
    EXPECT_EQ(grid->GetRealCol(2)->GetSize(), 70);
    // The design view was built again: the label columns around four.
    EXPECT_EQ(grid->GetDesignCols()->Count(), 6);
    EXPECT_EQ(LabelAt(grid->GetDesignHeadBand(), 0, 4), "col3");
}

TEST_F(DesignGridEdit, ADeletedRowAndColumnComeBackThroughTheRecord)
{
    const int32_t handle = grid->RegisterCellInfo(&record);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(grid->RegisterCellInfo(&record), handle);
    const std::string before = Str(grid->getRealContents());

    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_deleteRow, {Name("body"), Cy_Variant(1), Cy_Variant(handle)}), 0);
    EXPECT_EQ(grid->GetRealBodyBand()->GetMaxRow(), 1);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("body"), Cy_Variant(1), Cy_Variant(handle)}), 0);
    EXPECT_EQ(Str(grid->getRealContents()), before);

    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_deleteCol, {Cy_Variant(2), Cy_Variant(handle)}), 0);
    EXPECT_EQ(grid->GetRealCols()->Count(), 2);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_insertCol, {Cy_Variant(2), Cy_Variant(handle)}), 0);
    EXPECT_EQ(Str(grid->getRealContents()), before);
    EXPECT_EQ(grid->UnregisterCellInfo(handle), 1);
    EXPECT_EQ(grid->CellInfoOf(handle), nullptr);
}

TEST_F(DesignGridEdit, ARecordThatHoldsNothingInsertsABlankRowAndColumn)
{
    // The dialog lends its record with every insert; before any delete the
    // record is empty and the insert is a plain one: the cells below (or
    // right of) the new row (column) move on.
    const int32_t handle = grid->RegisterCellInfo(&record);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("body"), Cy_Variant(1), Cy_Variant(handle)}), 0);
    EXPECT_EQ(grid->GetRealBodyBand()->GetMaxRow(), 3);
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 1, 0), "");
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 2, 0), "b10");
    EXPECT_EQ(grid->GetRealRow(2)->GetSize(), 24);

    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_insertCol, {Cy_Variant(2), Cy_Variant(handle)}), 0);
    ASSERT_EQ(grid->GetRealCols()->Count(), 4);
    EXPECT_EQ(grid->GetRealCol(1)->GetSize(), 40);
    EXPECT_EQ(LabelAt(grid->GetRealHeadBand(), 0, 1), "");
    EXPECT_EQ(LabelAt(grid->GetRealHeadBand(), 0, 2), "h01");
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 0, 3), "b02");
    EXPECT_EQ(grid->UnregisterCellInfo(handle), 1);
}

TEST_F(DesignGridEdit, AnUnknownHandleNamesNoRecord)
{
    // A number a script made up (an address, say) reaches no memory: the
    // edit runs as without a record.
    const int32_t made_up = 0x7ffd1234;
    EXPECT_EQ(grid->CellInfoOf(made_up), nullptr);
    EXPECT_EQ(grid->CellInfoOf(-3), nullptr);
    EXPECT_EQ(grid->UnregisterCellInfo(made_up), 0);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_deleteRow, {Name("body"), Cy_Variant(1), Cy_Variant(made_up)}), 0);
    EXPECT_EQ(grid->GetRealBodyBand()->GetMaxRow(), 1);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_insertRow, {Name("body"), Cy_Variant(1), Cy_Variant(made_up)}), 0);
    // A blank row: nothing came back from anywhere.
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 1, 0), "");
}

TEST(DesignGridEditEmpty, AnEmptyFormatGetsItsFirstColumnAndRow)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded("<Formats><Format id=\"e\"/></Formats>", "e");
    EXPECT_EQ(grid->IsEmptyFormat(), 1);
    EXPECT_GE(Call(*grid, &Cy_DesignGrid::method_appendRow, {Name("body")}), -100);
    EXPECT_EQ(grid->GetRealCols()->Count(), 1);
    EXPECT_EQ(grid->GetRealCol(0)->GetSize(), 40);
    grid->OnDestroy();
}

}  // namespace design_grid_edit_test
