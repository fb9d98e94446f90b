// The rectangle a cell's tooltip is placed against, on a grid a form shows:
// the cell's visible rectangle moved by where the grid's client lies. It
// sits with the painting scenes: loading the libraries by name is what
// they share, and it comes after the tests of the bare classes.
#include "GridScene.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include <gtest/gtest.h>

namespace {

class GridTooltipScene : public grid_scene::GridScene {};

}  // namespace

TEST_F(GridTooltipScene, CellRectangleMovedOntoTheScreen)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="90"/></Columns><Rows><Row band="head" size="24"/><Row size="22"/></Rows>
<Band id="head"><Cell text="id"/><Cell col="1" text="name"/></Band>
<Band id="body"><Cell text="bind:id"/><Cell col="1" text="bind:name"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, {{"1", "Anna"}, {"2", "Bert"}});
    Cy_Cell* name = grid->GetBodyBand()->Get(1);

    // Where the grid's client lies on the screen, as the canvas converts it.
    Cy_Rect client, origin;
    (void)grid->GetClientRect(client, CY_COORD_ROOTWINDOW);
    (void)grid->canvas->ConvertRootWindowRect(client, &origin, CY_CONVERT_TO_SCREEN);
    const Cy_Rect r = grid->GetCellTooltipRect(name, 1, 0);
    EXPECT_EQ(r.left - origin.left, 40);
    EXPECT_EQ(r.top - origin.top, 24 + 22);
    EXPECT_EQ(r.Width(), 90);
    EXPECT_EQ(r.Height(), 22);
    const Cy_Rect head = grid->GetCellTooltipRect(grid->GetHeadBand()->Get(0), -1, 0);
    EXPECT_EQ(head.left - origin.left, 0);
    EXPECT_EQ(head.top - origin.top, 0);
    EXPECT_EQ(head.Height(), 24);
}
