// The script methods on one cell and on the current cell, on a bound grid:
// one table of argument forms with their result codes and results for the
// cell and sub-cell readers and setCellPos, then the pointer test over the
// selection and the Tab steps of moveToNextCell and moveToPrevCell.
#include "GridCursorFixture_p.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using grid_cursor_test::CursorGrid;
using grid_cursor_test::LaidOut;
using grid_test::Str;

namespace {

constexpr int32_t kTooFew = 0x8500012b;
constexpr int32_t kOutOfRange = 0x5000002;

// The cursor grid's layout; body cell 2 holds two sub-cells, cells 0, 1
// and 4 are editable (cell 4 sits in the record's second row).
constexpr const char* kFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="40" band="left"/><Column size="50"/><Column size="60"/><Column size="70"/>
      <Column size="30" band="right"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/><Row size="20"/><Row size="16" band="summ"/></Rows>
    <Band id="head"><Cell text="h0"/><Cell col="1" text="h1"/><Cell col="2" text="h2"/></Band>
    <Band id="body"><Cell col="1" text="bind:a" edittype="normal"/><Cell col="2" text="bind:b" edittype="normal"/>
      <Cell col="3"><Cell text="x0"/><Cell text="bind:b"/></Cell>
      <Cell row="1" col="1" colspan="2"/><Cell row="1" col="3" text="bind:a" edittype="normal"/></Band>
    <Band id="summary"><Cell text="s0"/><Cell col="1" text="s1"/></Band>
    </Format></Formats></Grid>)";

// Four records: a = 10 r, b = "r<r>".
Cy_ObjectPtrT<Cy_NormalDataset> Records()
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = grid_cursor_test::Rows(4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_GE(rows->SetColumn(r, 0, Cy_Variant(10 * r)), 0);
        EXPECT_GE(rows->SetColumn(r, 1, Cy_Variant(Cy_XString(("r" + std::to_string(r)).c_str()))), 0);
    }
    return rows;
}

int32_t Call(Cy_Grid& g, const char* name, const std::vector<Cy_Variant>& args, Cy_Variant& result)
{
    return g.CallMethod(Cy_XString(name), args.data(), static_cast<int>(args.size()), result);
}

std::string Shown(const Cy_Variant& value) { return value.IsEmpty() ? "<empty>" : Str(value.Deref().ToString()); }

struct Fixture {
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Records();
    Cy_ObjectPtrT<CursorGrid> grid = LaidOut(rows.Get(), kFormat);
    Cy_Grid& g = *grid;
};

}  // namespace

TEST(CyGridCellMethods, ArgumentFormsCodesAndResults)
{
    Fixture f;
    ASSERT_EQ(f.g.m_nRowCount, 4);
    ASSERT_EQ(f.g.ChangeCellPos(0, 1, 0, 0, 0, Cy_Grid::kNoRow), 1);
    using V = Cy_Variant;
    const struct {
        const char* name;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* shown;  // the result as text; "<empty>" untouched
    } cases[] = {
        {"getCellText", {}, kTooFew, "<empty>"},
        {"getCellText", {V(0)}, kTooFew, "<empty>"},
        {"getCellText", {V(-3), V(0)}, kOutOfRange, "<empty>"},
        {"getCellText", {V(-1), V(99)}, kOutOfRange, "<empty>"},  // the head has three cells
        {"getCellText", {V(0), V(99)}, kOutOfRange, "<empty>"},
        {"getCellText", {V(0), V(-1)}, kOutOfRange, "<empty>"},
        {"getCellText", {V(-1), V(1)}, 0, "h1"},
        {"getCellText", {V(-2), V(0)}, 0, "s0"},
        {"getCellText", {V(2), V(1)}, 0, "r2"},
        {"getCellText", {V(2), V(0), V(0)}, 0, "20"},
        {"getCellText", {V(2), V(1), V(5), V(9)}, 0, "r2"},  // four arguments: pivot 0
        {"getCellText", {V(9), V(1)}, 0, ""},                // past the rows: nothing read
        {"getCellValue", {V(1)}, kTooFew, "<empty>"},
        {"getCellValue", {V(-4), V(0)}, kOutOfRange, "<empty>"},
        {"getCellValue", {V(3), V(0)}, 0, "30"},
        {"getCellValue", {V(-1), V(2)}, 0, "h2"},
        {"getCellValue", {V(9), V(1)}, 0, "<empty>"},
        {"getSubCellText", {V(0), V(2)}, kTooFew, "<empty>"},
        {"getSubCellText", {V(0), V(2), V(2)}, kOutOfRange, "<empty>"},
        {"getSubCellText", {V(0), V(0), V(0)}, kOutOfRange, "<empty>"},  // a cell without sub-cells
        {"getSubCellText", {V(-3), V(2), V(0)}, kOutOfRange, "<empty>"},
        {"getSubCellText", {V(0), V(2), V(0)}, 0, "x0"},
        {"getSubCellText", {V(1), V(2), V(1), V(0)}, 0, "r1"},
        {"getSubCellValue", {V(3), V(2), V(1)}, 0, "r3"},
        {"getSubCellValue", {V(3), V(2), V(7)}, kOutOfRange, "<empty>"},
        {"setCellPos", {}, kTooFew, "<empty>"},
        {"setCellPos", {V(99)}, 0, "false"},
        {"setCellPos", {V(-1)}, 0, "false"},
        {"setCellPos", {V(0)}, 0, "false"},  // already current
        {"setCellPos", {V(4)}, 0, "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.args.size()));
        Cy_Variant r;
        EXPECT_EQ(Call(f.g, c.name, c.args, r), c.code);
        EXPECT_EQ(Shown(r), c.shown);
    }
    // The refusals left the current cell alone; the last call moved it
    // within the row.
    EXPECT_EQ(f.g.m_current.m_nCell, 4);
    EXPECT_EQ(f.g.m_current.m_nRow, 1);
    EXPECT_EQ(f.g.m_current.m_nPivot, 0);
}

TEST(CyGridCellMethods, SetCellPosNeedsACurrentRow)
{
    Fixture f;
    f.g.m_current.m_nRow = Cy_Grid::kNoRow;
    Cy_Variant r;
    EXPECT_EQ(Call(f.g, "setCellPos", {Cy_Variant(1)}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(f.g.m_current.m_nRow, Cy_Grid::kNoRow);
}

// Under "cell" selection only the current cell counts; under "row" every
// cell of the current row does (its area names no columns).
TEST(CyGridCellMethods, AboveSelectedWhileThePointerRestsOnASelectedCell)
{
    // Record r's first row starts at y 24 + 40 r; body columns 1 and 2 at
    // x 40 and 90.
    const struct {
        int over;
        Cy_Point point;
        bool aboveCell, aboveRow;
    } cases[] = {
        {Cy_Grid::kMouseOver, Cy_Point(60, 24 + 40 + 5), true, true},       // the current row's cell
        {Cy_Grid::kMouseOver, Cy_Point(100, 24 + 40 + 5), false, true},     // the next cell of the row
        {Cy_Grid::kMouseOver, Cy_Point(60, 24 + 80 + 5), false, false},     // another row
        {Cy_Grid::kMouseOver, Cy_Point(60, 5), false, false},               // the head
        {Cy_Grid::kMouseOutside, Cy_Point(60, 24 + 40 + 5), false, false},  // the pointer left
    };
    for (const char* type : {"cell", "row"}) {
        Fixture f;
        ASSERT_EQ(f.g.set_selecttype(Cy_Variant(Cy_XString(type))), 0);
        ASSERT_EQ(f.g.ChangeCellPos(0, 1, 0, 0, 0, Cy_Grid::kNoRow), 1);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(type) + " " + std::to_string(c.over) + " at " + std::to_string(c.point.x) +
                         "," + std::to_string(c.point.y));
            f.g.m_wMouseOverStatus.Change(static_cast<uint16_t>(c.over));
            f.g.m_ptMouse = c.point;
            Cy_Variant r;
            EXPECT_EQ(Call(f.g, "isAboveSelected", {}, r), 0);
            EXPECT_EQ(r.ToBoolean(), type[0] == 'r' ? c.aboveRow : c.aboveCell);
        }
    }
}

TEST(CyGridCellMethods, NextAndPreviousCellStepAsTabDoes)
{
    Fixture f;
    ASSERT_EQ(f.g.ChangeCellPos(0, 0, 0, 0, 0, Cy_Grid::kNoRow), 1);
    // Forward over the editable cells 0, 1 and 4, wrapping into the next
    // record; backwards the same way; nothing before the first.
    const struct {
        const char* name;
        bool moved;
        int32_t cell, row;
    } steps[] = {
        {"moveToPrevCell", false, 0, 0}, {"moveToNextCell", true, 1, 0}, {"moveToNextCell", true, 4, 0},
        {"moveToNextCell", true, 0, 1},  {"moveToPrevCell", true, 4, 0}, {"moveToPrevCell", true, 1, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.name) + " to " + std::to_string(s.cell) + "," + std::to_string(s.row));
        Cy_Variant r;
        EXPECT_EQ(Call(f.g, s.name, {}, r), 0);
        EXPECT_EQ(r.ToBoolean(), s.moved);
        EXPECT_EQ(f.g.m_current.m_nCell, s.cell);
        EXPECT_EQ(f.g.m_current.m_nRow, s.row);
    }
    // Past the last editable cell of the last row there is nowhere to go;
    // a read-only grid does not step at all.
    ASSERT_EQ(f.g.ChangeCellPos(4, 3, 0, 0, 0, Cy_Grid::kNoRow), 1);
    Cy_Variant r;
    EXPECT_EQ(Call(f.g, "moveToNextCell", {}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(f.g.m_current.m_nCell, 4);
    ASSERT_EQ(f.g.SetProperty(Cy_XString("readonly"), Cy_Variant(Cy_XString("true"))), 0);
    EXPECT_EQ(Call(f.g, "moveToPrevCell", {}, r), 0);
    EXPECT_FALSE(r.ToBoolean());
    EXPECT_EQ(f.g.m_current.m_nCell, 4);
    EXPECT_EQ(f.g.m_current.m_nRow, 3);
}
