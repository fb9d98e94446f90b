// Auto-size as a form shows it: rows that grow to their wrapped texts and
// a column that widens to its longest text, compared with the reference
// image.
#include "GridScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GridAutoSizePaint : public grid_scene::GridScene {};

constexpr char kGrid[] = R"(<Grid id="grid" left="10" top="10" width="330" height="200" extendsizetype="row" autosizingtype="row">
<Formats><Format id="default">
<Columns><Col size="90"/><Col size="40"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="20"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="note"/><Cell col="1" text="owner"/></Band>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="bind:note" wordwrap="english" padding="2 4 2 4"/><Cell col="1" text="bind:owner" padding="0 4 0 4"/>
</Band></Format></Formats></Grid>)";

}  // namespace

TEST_F(GridAutoSizePaint, RowsAndColumnFitWrappedTexts)
{
    Build(350, 220, kGrid);
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"note", CY_COLTYPE_STRING}, {"owner", CY_COLTYPE_STRING}},
         {{"short", "Ann"},
          {"a note long enough to wrap over three lines", "Bartholomew"},
          {"two lines of text", "Cy"},
          {"ok", "Dominique Lee"}});
    (void)grid->RequestStyledReset(Cy_Grid::kResetAll, 1);
    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("col")), Cy_Variant(0), Cy_Variant(1)};
    ASSERT_EQ(grid->method_autoSizeCol(args, 3, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    grid->Redraw(4);
    PaintAll();

    // The one-line row keeps one line; the wrapped ones grow by lines.
    const int32_t one = grid->m_pBodyRowSizes->GetSize(0, 0, true);
    EXPECT_GT(grid->m_pBodyRowSizes->GetSize(1, 0, true), 2 * (one - 5));
    EXPECT_GT(grid->m_pBodyRowSizes->GetSize(2, 0, true), one);
    EXPECT_EQ(grid->m_pBodyRowSizes->GetSize(3, 0, true), one);
    // The column widened past its 40 pixels to the longest owner.
    EXPECT_GT(grid->m_pBodyColSizes->GetSize(0, 1, true), 80);
    CompareWith("autosize-wrapped");
}
