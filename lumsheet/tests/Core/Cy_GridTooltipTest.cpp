// The tooltip types and texts of grid cells and their bands at a row, the
// completion of a type into a placement, and the rectangle of a grid
// without a canvas.
#include "GridFixture_p.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

// Body cells 0-7 carry the types of the completion table; cell 8 a bound
// type; cell 9 is a head cell on the body band; cell 10 has its own text.
constexpr const char* kGrid = R"(<Grid><Formats><Format id="default">
    <Band id="head" tooltiptype="bottom" tooltiptext="from head"><Cell text="h"/></Band>
    <Band id="body" tooltiptext="from body">
      <Cell tooltiptype="inplace"/><Cell col="1" tooltiptype="inplace,mouse"/><Cell col="2" tooltiptype="top"/>
      <Cell col="3" tooltiptype="top,left"/><Cell col="4" tooltiptype="right"/>
      <Cell col="5" tooltiptype="right,bottom"/><Cell col="6" tooltiptype="left,top"/>
      <Cell col="7" tooltiptype="bogus"/><Cell col="8"/><Cell col="9" celltype="head"/>
      <Cell col="10" tooltiptext="own text"/>
    </Band></Format></Formats></Grid>)";

Cy_ObjectPtrT<Cy_Grid> BoundGrid(Cy_ObjectPtrT<Cy_NormalDataset>& dataset)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kGrid);
    dataset = Cy_ObjectPtrT<Cy_NormalDataset>(new Cy_NormalDataset);
    dataset->SetName("ds");
    EXPECT_GE(dataset->AddColumn(Cy_XString("tt"), CY_COLTYPE_STRING, 32, 0), 0);
    EXPECT_GE(dataset->AppendRow(0), 0);
    EXPECT_GE(dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("bottom,center"))), 0);
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    EXPECT_EQ(grid->set_binddataset(bind), 0);
    Cy_Cell* bound = grid->GetBodyBand()->Get(8);
    EXPECT_EQ(bound->SetProperty(Cy_XString("tooltiptype"), Cy_Variant(Cy_XString("bind:tt"))), 0);
    return grid;
}

}  // namespace

TEST(CyGridTooltip, CellTypesAreCompletedIntoAPlacement)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_ObjectPtrT<Cy_Grid> grid = BoundGrid(dataset);
    Cy_Grid& g = *grid;
    struct Case {
        int cell;
        int32_t type;
        const char* what;
    };
    const Case cases[] = {
        {0, 389, "inplace alone opens down from the top left"},
        {1, 160, "inplace with mouse names no side"},
        {2, 289, "top: vert and mouse"},
        {3, 261, "top with left: vert, no mouse"},
        {4, 552, "right: horz and mouse"},
        {5, 522, "right with bottom: horz, no mouse"},
        {6, 517, "left written first decides horz"},
        {7, 0, "no keyword"},
        {8, 274, "bound text read with the tooltip keywords"},
        {10, 0, "no type"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(g.GetCellTooltipType(g.GetBodyBand()->Get(c.cell), 0, 0, 0), c.type) << c.what;
        EXPECT_EQ(g.GetCellTooltipType(g.GetBodyBand()->Get(c.cell), 0, 0, 1), c.type) << c.what << " (real)";
    }
    EXPECT_EQ(g.GetCellTooltipType(nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Cy_Grid::AdjustTooltipType(nullptr), 0);

    // The order written, not the bits, decides the direction.
    Cy_ObjectPtrT<Cy_EnumMulti> type(new Cy_EnumMulti(nullptr, &g_Enum_GridTooltipType));
    ASSERT_EQ(type->Load(Cy_XString("mouse,bottom,right"), Cy_XString(",")), 0);
    EXPECT_EQ(Cy_Grid::AdjustTooltipType(type.Get()), 2 | 8 | 32 | 256);
    ASSERT_EQ(type->Load(Cy_XString("horz,top"), Cy_XString(",")), 0);
    EXPECT_EQ(Cy_Grid::AdjustTooltipType(type.Get()), 1 | 512);
}

TEST(CyGridTooltip, TextsAndBandsFallBackByCellTypeThenRow)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_ObjectPtrT<Cy_Grid> grid = BoundGrid(dataset);
    Cy_Grid& g = *grid;
    Cy_Cell* plain = g.GetBodyBand()->Get(0);
    Cy_Cell* headType = g.GetBodyBand()->Get(9);
    Cy_Cell* own = g.GetBodyBand()->Get(10);
    Cy_Cell* head = g.GetHeadBand()->Get(0);

    EXPECT_EQ(Str(g.GetCellTooltipText(own, 0, 0, 0)), "own text");
    EXPECT_EQ(Str(g.GetCellTooltipText(plain, 0, 0, 0)), "");
    EXPECT_EQ(Str(g.GetCellTooltipText(nullptr, 0, 0, 0)), "");

    // A body cell takes the body band's; a head-type cell the head band's,
    // even on a body row.
    EXPECT_EQ(Str(g.GetBandTooltipText(plain, 0, 0, 0)), "from body");
    EXPECT_EQ(g.GetBandTooltipType(plain, 0, 0, 0), 0);
    EXPECT_EQ(Str(g.GetBandTooltipText(headType, 0, 0, 0)), "from head");
    EXPECT_EQ(g.GetBandTooltipType(headType, 0, 0, 0), 2 | 256 | 32);
    EXPECT_EQ(Str(g.GetBandTooltipText(head, -1, 0, 0)), "from head");
    // No band for a row outside the three, nor for no cell.
    EXPECT_EQ(Str(g.GetBandTooltipText(plain, -5, 0, 0)), "");
    EXPECT_EQ(g.GetBandTooltipType(nullptr, 0, 0, 0), 0);

    // Without a canvas there is nothing on the screen to place against.
    const Cy_Rect r = g.GetCellTooltipRect(plain, 0, 0);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 0);
    EXPECT_EQ(r.bottom, 0);
}
