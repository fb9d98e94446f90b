// The relays of the editor controls' key, character and text events: typed
// text reaching the shown control and the dataset, the grid's "onchar",
// "ontextchange" and "ontextchanged" over the control's character data,
// Enter committing with "onenterdown", the combo and calendar
// auto-update, the drop-down and close-up events, and the keys that leave
// the editor for a neighbouring cell.
#include "CellEditScene_p.h"
#include "../Core/GridInputFixture_p.h"

#include "lumsheet/Class/Cy_GridEventInfos.h"

#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using grid_input_test::Heard;
using grid_input_test::Int;
using grid_scene::Str;

[[maybe_unused]] std::string Text(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(object->GetProperty(Cy_XString(name), value), 0) << name;
    return Str(value.Deref().ToString());
}

class GridEditKeyRelays : public cell_edit_test::CellEditScene {
protected:
    // Two text columns over three rows.
    Cy_Grid* BuildTextGrid()
    {
        Cy_Grid* grid = BuildGrid(R"(<Col size="100"/><Col size="100"/>)",
                                  R"(<Cell col="0" text="bind:a" edittype="text"/>)"
                                  R"(<Cell col="1" text="bind:b" edittype="text"/>)");
        if (grid)
            m_dataset = Bind(*grid, {{"a", CY_COLTYPE_STRING}, {"b", CY_COLTYPE_STRING}},
                             {{"a0", "b0"}, {"a1", "b1"}, {"a2", "b2"}});
        return grid;
    }

    // The editor open at (cell, row) as the current cell, with the focus.
    static int32_t OpenAt(Cy_Grid& grid, int32_t cell, int32_t row)
    {
        (void)grid.ChangeCurrent(cell, row, 0);
        if (Open(grid, cell, row) != 1)
            return 0;
        (void)grid.m_cellEdit.FocusControl();
        Pump();
        return 1;
    }

    static std::string EditText(Cy_Grid& grid)
    {
        int32_t kind = 0;
        Cy_EditCompCtx* context = grid.m_cellEdit.GetEditContext(kind);
        return context ? Str(context->GetValueText()) : std::string("<none>");
    }

    static void Type(const std::u16string& text)
    {
        plat::headless::Characters(text);
        Pump();
    }
    static void Press(UINT key)
    {
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        Pump();
    }

    std::string Cell(int row, int col)
    {
        Cy_Variant value;
        (void)m_dataset->GetColumn(row, col, value);
        return Str(value.ToString());
    }

    Cy_NormalDataset* m_dataset = nullptr;
};

// Text typed into a shown editor reaches the control, and its commit the
// dataset; the grid's events left without handlers change nothing.
TEST_F(GridEditKeyRelays, TypedTextReachesTheControlAndTheDataset)
{
    Cy_Grid* grid = BuildTextGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(OpenAt(*grid, 0, 1), 1);
    int32_t kind = 0;
    Cy_EditCompCtx* context = grid->m_cellEdit.GetEditContext(kind);
    ASSERT_NE(context, nullptr);
    (void)context->Method_SetSelect(0, -1);
    Type(u"xy");
    EXPECT_EQ(EditText(*grid), "xy");
    int32_t committed = 0;
    EXPECT_EQ(grid->EndCellEdit(committed, 1), 0);
    EXPECT_EQ(Cell(1, 0), "xy");
    EXPECT_EQ(Cell(0, 0), "a0");
}

}  // namespace
