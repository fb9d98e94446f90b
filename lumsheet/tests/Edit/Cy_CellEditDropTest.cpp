// An open editor whose rows or cells go away: binding another dataset or
// loading new formats drops the running edit without writing it (its row
// and cell belong to what is gone), so no editor stays over a row the grid
// does not show and no commit writes through a freed cell.
#include "CellEditScene_p.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from the edit that Edited leaves open, changes the grid under it, then calls
// CloseCellEdit as well, so a write that comes late is caught along with one made by the change
// itself.
class CellEditDrop : public cell_edit_test::CellEditScene {
protected:
    // Shared with the new-formats test, which loads these same columns and cells again: there the
    // edit has to end although the layout under it looks the same.
    static constexpr const char* kCols = R"(<Col size="80"/><Col size="80"/>)";
    static constexpr const char* kCells =
        R"(<Cell col="0" text="bind:s" edittype="text"/><Cell col="1" text="bind:t"/>)";

    // Returns the grid with "typed" pending over the stored "d" in cell 0, row 3, or null if no
    // grid was built.
    Cy_Grid* Edited()
    {
        Cy_Grid* grid = BuildGrid(kCols, kCells);
        if (!grid)
            return nullptr;
        first = Bind(*grid, {{"s", CY_COLTYPE_STRING}, {"t", CY_COLTYPE_STRING}},
                     {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
        // Open sets only the editor's own cell and row, so the grid's position is moved to the
        // same place first.
        EXPECT_EQ(grid->ChangeCellPos(0, 3, 0, 0, 0, Cy_Grid::kNoRow), 1);
        EXPECT_EQ(Open(*grid, 0, 3), 1);
        // The pending text must differ from "d", because a commit of an unchanged value writes
        // nothing and the tests would pass without a drop.
        EXPECT_EQ(grid->SetEditValue(Cy_Variant(Cy_XString("typed"))), 1);
        return grid;
    }
    // Reads column 0, "s", of the given dataset, since a test may need the one bound before.
    std::string Cell(Cy_Dataset* dataset, int row)
    {
        Cy_Variant value;
        dataset->GetColumn(row, 0, value);
        return cell_edit_test::Str(value.ToString());
    }
    Cy_NormalDataset* first = nullptr;
};

}  // namespace

TEST_F(CellEditDrop, AnotherDatasetDropsTheEditUnwritten)
{
    Cy_Grid* grid = Edited();
    ASSERT_NE(grid, nullptr);
    // The checks in Edited do not stop a test, and without an open edit the later expectations
    // would hold trivially.
    ASSERT_TRUE(grid->m_cellEdit.IsEditing());
    // One row only, so the edited row 3 has no counterpart here.
    Cy_NormalDataset* second = Bind(*grid, {{"s", CY_COLTYPE_STRING}, {"t", CY_COLTYPE_STRING}}, {{"x", "9"}});
    EXPECT_FALSE(grid->m_cellEdit.IsEditing());
    Cy_Variant result;
    EXPECT_EQ(grid->CallMethod(Cy_XString("showEditor"), nullptr, 0, result), 0);
    (void)grid->CloseCellEdit();
    EXPECT_EQ(Cell(first, 3), "d");
    EXPECT_EQ(Cell(second, 0), "x");
    // A write aimed at row 3 must not have added rows either.
    EXPECT_EQ(second->GetRowCount(), 1);
}

TEST_F(CellEditDrop, NewFormatsDropTheEditUnwritten)
{
    Cy_Grid* grid = Edited();
    ASSERT_NE(grid, nullptr);
    const std::string formats = std::string(R"(<Formats><Format id="default"><Columns>)") + kCols +
                                R"(</Columns><Rows><Row band="body" size="22"/></Rows><Band id="body">)" + kCells +
                                "</Band></Format></Formats>";
    EXPECT_EQ(grid->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(formats.c_str()))), 0);
    EXPECT_FALSE(grid->m_cellEdit.IsEditing());
    (void)grid->CloseCellEdit();
    EXPECT_EQ(Cell(first, 3), "d");
}

TEST_F(CellEditDrop, AMergeOverTheEditedCellDropsTheEditUnwritten)
{
    Cy_Grid* grid = Edited();
    ASSERT_NE(grid, nullptr);
    Cy_Variant result;
    const std::vector<Cy_Variant> args = {Cy_Variant(Cy_XString("body")), Cy_Variant(0), Cy_Variant(0), Cy_Variant(0),
                                          Cy_Variant(1), Cy_Variant(1), Cy_Variant(false)};
    // Stops here on failure, as an unmerged grid would say nothing about the edit.
    ASSERT_EQ(grid->CallMethod(Cy_XString("mergeContentsCell"), args.data(), int(args.size()), result), 0);
    EXPECT_FALSE(grid->m_cellEdit.IsEditing());
    (void)grid->CloseCellEdit();
    EXPECT_EQ(Cell(first, 3), "d");
}
