// The bands' and cells' answers to a screen reader: the arithmetic child
// ids, roles, states and names.
#include "../Core/GridFixture_p.h"
#include "../Layout/GridLayoutFixture.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include <gtest/gtest.h>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

constexpr const char* kRows = "<Rows><Row size=\"20\" band=\"head\"/><Row size=\"24\"/></Rows>";
constexpr const char* kCols = "<Columns><Column size=\"40\"/><Column size=\"50\"/><Column size=\"60\"/></Columns>";

Cy_ObjectPtrT<Cy_Grid> Grid(int records, const char* bodyCells = R"(<Cell/><Cell col="1"/><Cell col="2"/>)")
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(std::string(R"(<Grid><Formats><Format id="default">)") + kCols + kRows +
                                           R"(<Band id="head"><Cell/><Cell col="1"/><Cell col="2"/></Band><Band id="body">)" +
                                           bodyCells + "</Band></Format></Formats></Grid>");
    grid_layout_test::Build(*grid, {kRows, kCols, records});
    return grid;
}

}  // namespace

TEST(CyCellBandAccess, ChildIdsAreArithmetic)
{
    Cy_ObjectPtrT<Cy_Grid> grid = Grid(10);
    Cy_CellBand& body = *grid->GetBodyBand();
    Cy_CellBand& head = *grid->GetHeadBand();
    EXPECT_EQ(body.GetAccessibleChildCount(), 30);
    EXPECT_EQ(head.GetAccessibleChildCount(), 3);
    const struct {
        Cy_CellBand* band;
        int child, cell;
        int32_t row;
    } cases[] = {
        {&body, 1, 0, 0}, {&body, 5, 1, 1}, {&body, 30, 2, 9}, {&head, 1, 0, -1}, {&head, 3, 2, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        int cell = -1;
        int32_t row = -9;
        ASSERT_TRUE(c.band->ChildCell(c.child, cell, row));
        EXPECT_EQ(cell, c.cell);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(c.band->ConvertCellToChildID(c.cell, c.row), c.child);
    }
    EXPECT_EQ(body.ConvertCellToChildID(1, -9), 0);
    int cell = 0;
    int32_t row = 0;
    EXPECT_FALSE(body.ChildCell(0, cell, row));
    // A band without cells has no children and answers nothing for them.
    EXPECT_EQ(grid->GetSummBand()->GetAccessibleChildCount(), 0);
    EXPECT_FALSE(grid->GetSummBand()->ChildCell(4, cell, row));
    EXPECT_EQ(grid->GetSummBand()->ConvertCellToChildID(0, -2), 0);
    EXPECT_EQ(grid->GetSummBand()->GetAccessibleRole(4), 41);
    EXPECT_EQ(grid->GetAccessibleChildCount(), 2);
}

TEST(CyCellBandAccess, RolesNamesAndDescriptions)
{
    Cy_ObjectPtrT<Cy_Grid> grid = Grid(4);
    Cy_CellBand& body = *grid->GetBodyBand();
    EXPECT_EQ(body.GetAccessibleRole(0), 28);
    EXPECT_EQ(body.GetAccessibleRole(2), 41);
    EXPECT_EQ(Str(grid->GetHeadBand()->Get(2)->GetAccessibleName(3)), "head cell 3");
    EXPECT_EQ(Str(body.Get(0)->GetAccessibleName(0)), "body cell 0");
    Cy_ObjectPtrT<Cy_Cell> loose(new Cy_Cell);
    EXPECT_EQ(Str(loose->GetAccessibleName(1)), "");
    EXPECT_EQ(loose->GetAccessibleRole(0), 41);
    Cy_Rect rect(1, 2, 3, 4);
    EXPECT_EQ(loose->AccessibleLocation(1, rect), 0);
    EXPECT_EQ(rect, Cy_Rect());
    EXPECT_EQ(Str(body.GetAccessibleDescription(5)), "");
    grid->m_bTreeGrid = 1;
    EXPECT_EQ(body.GetAccessibleRole(0), 36);
    EXPECT_EQ(body.GetAccessibleRole(5), 36);
}

TEST(CyCellBandAccess, StatesOfCheckBoxesCurrentAndHiddenCells)
{
    Cy_ObjectPtrT<Cy_Grid> grid =
        Grid(40, R"(<Cell displaytype="checkbox" text="true"/><Cell col="1" text="x"/><Cell col="2"/>)");
    Cy_CellBand& body = *grid->GetBodyBand();
    EXPECT_EQ(body.GetAccessibleState(1) & 0x10, 0x10);
    EXPECT_EQ(body.GetAccessibleState(2) & 0x10, 0);
    EXPECT_EQ(body.GetAccessibleState(2) & 0x18000, 0);
    // Row 30 lies below the 200-pixel area.
    EXPECT_EQ(body.GetAccessibleState(30 * 3 + 2) & 0x18000, 0x18000);
    grid->m_current.m_nRow = 1;
    grid->m_current.m_nCell = 1;
    EXPECT_EQ(body.GetAccessibleState(5) & 0x2, 0);  // row selection, no row selected
    grid->m_nSelectType = 0;                         // neither rows nor areas: the current cell
    EXPECT_EQ(body.GetAccessibleState(5) & 0x2, 0x2);
    EXPECT_EQ(body.GetAccessibleState(4) & 0x2, 0);
    Cy_XString action("kept");
    EXPECT_EQ(body.GetAccessibleDefaultAction(5, action), 0);
    EXPECT_EQ(Str(action), "kept");
}

namespace {

// A left fixed column showing A, a head cell B over the scrolling column,
// and the body cell C at row 4.
Cy_ObjectPtrT<Cy_Grid> HeaderGrid()
{
    constexpr const char* rows = "<Rows><Row size=\"20\" band=\"head\"/><Row size=\"24\"/></Rows>";
    constexpr const char* cols = "<Columns><Column size=\"40\" band=\"left\"/><Column size=\"50\"/></Columns>";
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(std::string(R"(<Grid><Formats><Format id="default">)") + cols + rows +
                                           R"(<Band id="head"><Cell/><Cell col="1" text="B"/></Band>
        <Band id="body"><Cell text="A"/><Cell col="1" text="C"/></Band></Format></Formats></Grid>)");
    grid_layout_test::Build(*grid, {rows, cols, 6});
    return grid;
}

}  // namespace

TEST(CyCellBandAccess, NamesWithRowAndColumnHeaders)
{
    Cy_ObjectPtrT<Cy_Grid> grid = HeaderGrid();
    Cy_CellBand& body = *grid->GetBodyBand();
    const int child = body.ConvertCellToChildID(1, 4);
    EXPECT_EQ(Str(body.GetAccessibleName(child)), " C A B");
    EXPECT_EQ(Str(body.GetAccessibleName(body.ConvertCellToChildID(0, 4))), " A");  // a fixed cell alone
    EXPECT_EQ(Str(body.GetAccessibleName(0)), "body");
}

namespace {

// The grid of HeaderGrid in an application whose screen-reader mode the
// test picks.
struct ReaderMode {
    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal()};
    Cy_ObjectPtrT<Cy_Grid> grid = HeaderGrid();

    explicit ReaderMode(const char* mode)
    {
        grid->SetPlatformGlobal(global.Get());
        EXPECT_EQ(global->GetApplication()->SetProperty(Cy_XString("accessibilitytype"), Cy_Variant(Cy_XString(mode))), 0);
    }
    ~ReaderMode()
    {
        grid->SetPlatformGlobal(nullptr);
        global->Close();
    }
    std::string Name(int cell, int32_t row)
    {
        Cy_CellBand& body = *grid->GetBodyBand();
        return Str(body.GetAccessibleName(body.ConvertCellToChildID(cell, row)));
    }
    // The last selection area from (row, col) to (row, col), one band row,
    // as a left-button drag leaves it.
    void Drag(int32_t r0, int32_t c0, int32_t r1, int32_t c1, int pressOnSelected = 0)
    {
        grid->m_realAreas.back() = Cy_Grid::Area{r0, c0, 0, 0, r1, c1, 0, 0};
        grid->m_wMousePushStatus.Change(Cy_Grid::kMousePushed);
        grid->m_bPressOnSelected = pressOnSelected;
    }
};

}  // namespace

TEST(CyCellBandAccess, NamesByScreenReaderMode)
{
    // Each part keeps its own leading blank; one blank joins the parts.
    EXPECT_EQ(ReaderMode("standard").Name(1, 4), " C A B");
    EXPECT_EQ(ReaderMode("jaws").Name(1, 4), " C A B");
    EXPECT_EQ(ReaderMode("sensereader").Name(1, 4), " A  B  C");
    EXPECT_EQ(ReaderMode("sensereader").Name(0, 4), " A");  // a fixed cell has no headers
}

TEST(CyCellBandAccess, SelectedAreasAreReadOut)
{
    const struct {
        const char* what;
        const char* mode;
        int32_t selectType, r0, c0, r1, c1;
        int pushed, pressOnSelected;
        const char* name;  // of cell C at row 4
    } cases[] = {
        // "sensereader" reads every cell inside the area, row by row.
        {"dragged column", "sensereader", 8, 2, 1, 4, 1, 1, 0, " C C C"},
        {"dragged block", "sensereader", 8, 3, 0, 4, 1, 1, 0, " A C A C"},
        {"press on a selected cell", "sensereader", 8, 2, 1, 4, 1, 1, 1, " A  B  C"},
        {"one position", "sensereader", 8, 4, 1, 4, 1, 1, 0, " A  B  C"},
        {"button up", "sensereader", 8, 2, 1, 4, 1, 0, 0, " A  B  C"},
        // Under row selection the body reads its selected rows whole.
        {"selected row", "sensereader", 1, 3, 1, 3, 1, 0, 0, " A C"},
        {"area not set", "sensereader", 1, -9, -1, -9, -1, 0, 0, " A  B  C"},
        // "standard" reads the area's first and last cells with headers,
        // and stops after a first cell in the fixed columns.
        {"standard column", "standard", 8, 2, 1, 4, 1, 1, 0, " C A B C A B"},
        {"standard from the fixed column", "standard", 8, 2, 0, 4, 1, 1, 0, " A"},
        {"standard selected row", "standard", 1, 3, 1, 3, 1, 0, 0, " C A B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReaderMode reader(c.mode);
        reader.grid->m_nSelectType = c.selectType;
        reader.Drag(c.r0, c.c0, c.r1, c.c1, c.pressOnSelected);
        if (!c.pushed)
            reader.grid->m_wMousePushStatus.Change(Cy_Grid::kMouseReleased);
        EXPECT_EQ(reader.Name(1, 4), c.name);
    }
}

TEST(CyCellBandAccess, AnAreaReadsTheBandRowsBetweenItsEnds)
{
    // Records of two band rows: C over D in the scrolling column.
    constexpr const char* rows = "<Rows><Row size=\"20\" band=\"head\"/><Row size=\"24\"/><Row size=\"24\"/></Rows>";
    constexpr const char* cols = "<Columns><Column size=\"40\" band=\"left\"/><Column size=\"50\"/></Columns>";
    ReaderMode reader("sensereader");
    reader.grid = GridFrom(std::string(R"(<Grid><Formats><Format id="default">)") + cols + rows +
                           R"(<Band id="head"><Cell/><Cell col="1" text="B"/></Band>
        <Band id="body"><Cell rowspan="2" text="A"/><Cell col="1" text="C"/><Cell row="1" col="1" text="D"/></Band>
        </Format></Formats></Grid>)");
    grid_layout_test::Build(*reader.grid, {rows, cols, 6});
    reader.grid->SetPlatformGlobal(reader.global.Get());
    reader.grid->m_nSelectType = 8;
    const struct {
        int32_t r0, s0, r1, s1;
        const char* name;
    } cases[] = {
        {2, 1, 3, 0, " D C"},  // from the second band row of 2 to the first of 3
        {2, 0, 3, 0, " C D C"},
        {2, 0, 4, 1, " C D C D C D"},
        {2, 0, 2, 1, " A  B  C"},  // one record and column: the cell alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reader.Drag(c.r0, 1, c.r1, 1);
        reader.grid->m_realAreas.back().startSubRow = c.s0;
        reader.grid->m_realAreas.back().endSubRow = c.s1;
        EXPECT_EQ(reader.Name(1, 2), c.name);
    }
}

TEST(CyCellBandAccess, TheValueIsATreeCellsLevel)
{
    Cy_ObjectPtrT<Cy_Grid> grid = Grid(4, R"(<Cell displaytype="tree" treelevel="2"/><Cell col="1" treelevel="1"/><Cell col="2"/>)");
    Cy_CellBand& body = *grid->GetBodyBand();
    EXPECT_EQ(Str(body.GetAccessibleValue(4)), "");  // not a tree grid
    grid->m_bTreeGrid = 1;
    EXPECT_EQ(Str(body.GetAccessibleValue(4)), "2");
    EXPECT_EQ(Str(body.GetAccessibleValue(5)), "");  // not a tree cell
    EXPECT_EQ(Str(grid->GetHeadBand()->GetAccessibleValue(1)), "");
}

TEST(CyCellBandAccess, TheHitTestAnswersTheSameIds)
{
    Cy_ObjectPtrT<Cy_Grid> grid = Grid(10);
    // Head row 0..20, body rows of 24 below; columns 0..40, 40..90, 90..150.
    EXPECT_EQ(grid->GetHeadBand()->AccessibleHitTest(100, 10), 3);
    EXPECT_EQ(grid->GetBodyBand()->AccessibleHitTest(60, 20 + 24 + 5), 5);
    EXPECT_EQ(grid->GetBodyBand()->AccessibleHitTest(290, 190), 0);  // past the last column
}
