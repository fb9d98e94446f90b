// The grid's editing operations: the searches for the next, first and last
// editable cell (a laid-out grid without a window), and starting, ending
// and feeding an edit at the current cell (a grid in a window, since the
// editor's controls live on the grid's canvas).
#include "../Core/GridCursorFixture_p.h"
#include "CellEditScene_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using grid_test::Str;

// --- the searches ---------------------------------------------------------------------------------
//
// One record row: a left column (cell 0, text), body columns of 50 (cell 1,
// none), 0 (cell 2, text) and 60 (cell 3, normal), and a right column
// (cell 4, text). The rows x, x, y grouped by their text give display
// rows 0 x, 1 x, 2 the group row of x, 3 y, 4 the group row of y.
constexpr const char* kSearchFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="40" band="left"/><Column size="50"/><Column size="0"/><Column size="60"/>
      <Column size="30" band="right"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/></Rows>
    <Band id="body"><Cell col="0" text="bind:a" edittype="text"/><Cell col="1" text="bind:a" edittype="none"/>
      <Cell col="2" text="bind:a" edittype="text"/><Cell col="3" text="bind:a" edittype="normal"/>
      <Cell col="4" text="bind:a" edittype="text"/></Band>
    </Format></Formats></Grid>)";

class CyGridEditSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataset = new Cy_NormalDataset;
        dataset->SetName("rows");
        ASSERT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 8, 0), 0);
        for (const char* text : {"x", "x", "y"})
            ASSERT_GE(dataset->SetColumn(dataset->AppendRow(0), 0, Cy_Variant(Cy_XString(text))), 0);
        dataset->SetCurrentKeyStr(Cy_XString("G:a"));
        ASSERT_EQ(dataset->SortOrGroup(), 1);
        grid = grid_cursor_test::LaidOut(dataset.Get(), kSearchFormat);
        ASSERT_EQ(grid->m_nRowCount, 5);
        ASSERT_GT(grid->GetRowLevel(2), 0);
        ASSERT_GT(grid->GetRowLevel(4), 0);
        ASSERT_EQ(grid->GetRowLevel(3), 0);
    }
    void At(int32_t row, int32_t cell, int32_t pivot = 0)
    {
        grid->m_current.m_nRow = row;
        grid->m_current.m_nCell = cell;
        grid->m_current.m_nPivot = pivot;
    }

    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_ObjectPtrT<grid_cursor_test::CursorGrid> grid;
};

// From a start, forward or back, with or without the cell: the search
// passes "none" cells, wraps rows, leaves group rows out, skips the zero
// width column only when the cell is wanted, and takes the pivot of the
// found cell's column band.
TEST_F(CyGridEditSearch, NextEditableCell)
{
    struct Case {
        int32_t row, cell, direction, wantCell;
        int32_t found, foundRow, foundCell, foundPivot;
    } const cases[] = {
        {0, 0, 0, 0, 1, 0, 2, 0},   // cell 1 is "none"
        {0, 0, 0, 1, 1, 0, 3, 0},   // cell 2 has no width
        {0, 3, 0, 1, 1, 0, 4, -2},  // the right column
        {1, 4, 0, 1, 1, 3, 0, -1},  // the next row past the group row
        {2, 1, 0, 1, 1, 3, 0, -1},  // from inside a group row
        {3, 4, 0, 1, 0, -1, -1, -1}, // nothing past the last editable cell
        {3, 0, 2, 1, 1, 1, 4, -2},  // backwards over the group row
        {0, 3, 2, 0, 1, 0, 2, 0},
        {0, 3, 2, 1, 1, 0, 0, -1},
        {0, 0, 2, 1, 0, -1, -1, -1}, // nothing before the first
    };
    for (const Case& c : cases) {
        At(c.row, c.cell);
        Cy_RawCell* out = reinterpret_cast<Cy_RawCell*>(&out);
        int32_t row = -5, pivot = -5, cell = -5;
        const std::string at = std::to_string(c.row) + "/" + std::to_string(c.cell) + " dir " +
                               std::to_string(c.direction) + " want " + std::to_string(c.wantCell);
        EXPECT_EQ(grid->CheckNextEditCell(&out, nullptr, row, pivot, cell, c.direction, c.wantCell), c.found) << at;
        if (!c.found) {
            EXPECT_EQ(out, nullptr) << at;
            continue;
        }
        EXPECT_EQ(row, c.foundRow) << at;
        EXPECT_EQ(cell, c.foundCell) << at;
        EXPECT_EQ(pivot, c.foundPivot) << at;
        EXPECT_EQ(out, c.wantCell ? grid->GetBodyBand()->Get(c.foundCell) : nullptr) << at;
    }
}

// The first and last editable cells: the ends of the grid in either
// direction, group rows left out, the pivot left as it was.
TEST_F(CyGridEditSearch, FirstAndLastEditableCell)
{
    At(1, 3, 0);
    struct Case {
        bool last;
        int32_t direction;
        int32_t row, cell;
    } const cases[] = {{false, 0, 0, 0}, {false, 2, 3, 4}, {true, 0, 3, 4}, {true, 2, 0, 0}};
    for (const Case& c : cases)
        for (int want : {0, 1}) {
            Cy_RawCell* out = nullptr;
            int32_t row = -5, pivot = -5, cell = -5;
            const int32_t found = c.last ? grid->CheckLastEditCell(&out, nullptr, row, pivot, cell, c.direction, want)
                                         : grid->CheckFirstEditCell(&out, nullptr, row, pivot, cell, c.direction, want);
            EXPECT_EQ(found, 1) << c.last << c.direction << want;
            EXPECT_EQ(row, c.row) << c.last << c.direction << want;
            EXPECT_EQ(cell, c.cell) << c.last << c.direction << want;
            EXPECT_EQ(pivot, 0) << c.last << c.direction << want;
            EXPECT_EQ(out, want ? grid->GetBodyBand()->Get(c.cell) : nullptr);
        }
}

// A zero-width cell is no first cell when the cell is wanted.
TEST_F(CyGridEditSearch, FirstSkipsAHiddenCellWhenTheCellIsWanted)
{
    ASSERT_EQ(grid->GetBodyBand()->Get(0)->SetProperty(Cy_XString("edittype"), Cy_Variant(Cy_XString("none"))), 0);
    At(0, 0);
    Cy_RawCell* out = nullptr;
    int32_t row = 0, pivot = 0, cell = 0;
    EXPECT_EQ(grid->CheckFirstEditCell(&out, nullptr, row, pivot, cell, 0, 0), 1);
    EXPECT_EQ(cell, 2);
    EXPECT_EQ(grid->CheckFirstEditCell(&out, nullptr, row, pivot, cell, 0, 1), 1);
    EXPECT_EQ(cell, 3);
    EXPECT_EQ(out, grid->GetBodyBand()->Get(3));
}

// The grid entered by key takes the first editable cell in the key's
// direction, in its column's band; a grid without one the first or last
// selectable cell.
TEST_F(CyGridEditSearch, TheFocusKeyTakesTheFirstEditableCell)
{
    At(1, 3);
    EXPECT_EQ(grid->ChangeSelectFocusKey(2, 0x09), 1);
    EXPECT_EQ(grid->m_current.m_nRow, 3);
    EXPECT_EQ(grid->m_current.m_nCell, 4);
    EXPECT_EQ(grid->m_current.m_nPivot, Cy_Grid::kPivotRight);
    EXPECT_EQ(grid->ChangeSelectFocusKey(0, 0x09), 1);
    EXPECT_EQ(grid->m_current.m_nRow, 0);
    EXPECT_EQ(grid->m_current.m_nCell, 0);
    EXPECT_EQ(grid->m_current.m_nPivot, Cy_Grid::kPivotLeft);

    grid->m_bReadOnly = 1;
    At(1, 3);
    EXPECT_EQ(grid->ChangeSelectFocusKey(2, 0x09), 1);
    EXPECT_EQ(grid->m_current.m_nRow, 4);
    EXPECT_EQ(grid->m_current.m_nCell, 4);
}

// A group row's cell with "subsumtext" shows that text, not the bound
// value; a data row the bound value.
TEST_F(CyGridEditSearch, AGroupRowShowsTheSubSumText)
{
    ASSERT_EQ(grid->GetBodyBand()->Get(3)->SetProperty(Cy_XString("subsumtext"), Cy_Variant(Cy_XString("Sum"))), 0);
    Cy_RawCell* cell = grid->GetDispCell(grid->GetBodyBand()->Get(3), 2, 0, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Str(cell->CurrentValue().ToString()), "Sum");
    EXPECT_EQ(cell->preparedFrom, 4);
    cell = grid->GetDispCell(grid->GetBodyBand()->Get(3), 3, 0, 1);
    EXPECT_EQ(Str(cell->CurrentValue().ToString()), "y");
    EXPECT_EQ(cell->preparedFrom, 1);
}

// Nothing is searched in a read-only grid, without a current body row, from
// a row past the data, or without rows.
TEST_F(CyGridEditSearch, NothingToSearch)
{
    const auto none = [&](const char* why) {
        Cy_RawCell* out = nullptr;
        int32_t row = 0, pivot = 0, cell = 0;
        EXPECT_EQ(grid->CheckNextEditCell(&out, nullptr, row, pivot, cell, 0, 1), 0) << why;
        EXPECT_EQ(grid->CheckFirstEditCell(&out, nullptr, row, pivot, cell, 0, 1), 0) << why;
        EXPECT_EQ(grid->CheckLastEditCell(&out, nullptr, row, pivot, cell, 0, 1), 0) << why;
        EXPECT_EQ(out, nullptr) << why;
    };
    At(0, 0);
    grid->m_bReadOnly = 1;
    none("read-only");
    grid->m_bReadOnly = 0;
    At(Cy_Grid::kNoRow, -1);
    none("no current row");
    At(5, 0);
    none("past the data");
    At(0, 0);
    grid->m_nRowCount = 0;
    none("no rows");
    grid->m_nRowCount = 5;
}

// --- starting and ending an edit --------------------------------------------------------------------

// Answers the dataset's column changes with `answer` (0 refuses).
class ColumnGuard : public Cy_Object {
public:
    int32_t Ask(const Cy_Object*, Cy_Object*) { return answer; }
    int32_t answer = 1;
};

// A text cell, a "none" cell, a text cell over a column whose equal values
// are suppressed down the rows, and a combo.
class GridEditOpsPaint : public cell_edit_test::CellEditScene {
protected:
    Cy_Grid* BuildEdit(const char* suppressAlign = "first", const char* extra = "")
    {
        Cy_Grid* grid = BuildGrid(R"(<Col size="60"/><Col size="60"/><Col size="80"/>)",
                                  std::string(R"(<Cell col="0" text="bind:s" edittype="text" )") + extra +
                                      R"(/><Cell col="1" text="bind:s" edittype="none"/>)"
                                      R"(<Cell col="2" text="bind:g" edittype="text" suppress="1" suppressalign=")" +
                                      suppressAlign + R"("/>)");
        if (!grid)
            return nullptr;
        dataset = Bind(*grid, {{"s", CY_COLTYPE_STRING}, {"g", CY_COLTYPE_STRING}},
                       {{"alpha", "same"}, {"beta", "same"}, {"gamma", "same"}, {"delta", "other"}});
        if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 1))
            event->AddHandler(guard.Get(), CyEventHandler(&ColumnGuard::Ask));
        log.Listen(*grid, "onenteredit");
        return grid;
    }
    void TearDown() override
    {
        if (dataset)
            if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_CANCOLUMNCHANGE, 0))
                event->RemoveHandler(guard.Get());
        CellEditScene::TearDown();
    }
    // The current position moved the way a click or a key moves it.
    static void Select(Cy_Grid& grid, int32_t cell, int32_t row)
    {
        ASSERT_EQ(grid.ChangeSelect(cell, row, 0, 0, 0, Cy_Grid::kNoRow), 1);
    }
    std::string Cell(int row, const char* column)
    {
        Cy_Variant value;
        dataset->GetColumn(row, dataset->GetColIndex(Cy_XString(column)), value);
        return Str(value.ToString());
    }
    static Cy_Variant Call(Cy_Grid& grid, std::initializer_list<Cy_Variant> args)
    {
        const std::vector<Cy_Variant> list(args);
        Cy_Variant result;
        EXPECT_EQ(grid.CallMethod(Cy_XString("showEditor"), list.data(), int(list.size()), result), 0);
        return result;
    }
    // The script's view of an info's field.
    static std::string Field(Cy_Object* info, const char* name)
    {
        Cy_Variant value;
        EXPECT_EQ(info->GetProperty(Cy_XString(name), value), 0) << name;
        return Str(value.ToString());
    }

    Cy_NormalDataset* dataset = nullptr;
    Cy_ObjectPtrT<ColumnGuard> guard = new ColumnGuard;
    grid_test::InfoLog log;
};

// showEditor() opens the editor at the current cell and fires
// "onenteredit" with the position and the cell's value; showEditor(false)
// commits, closes and answers that the editor is gone.
TEST_F(GridEditOpsPaint, ShowEditorOpensAndCloses)
{
    Cy_Grid* grid = BuildEdit();
    ASSERT_NE(grid, nullptr);
    Select(*grid, 0, 1);
    EXPECT_TRUE(Call(*grid, {}).ToBoolean());
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_TRUE(editor.IsEditing());
    EXPECT_EQ(editor.m_nRow, 1);
    EXPECT_EQ(editor.m_nCellIdx, 0);
    ASSERT_EQ(log.infos.size(), 1u);
    auto* info = dynamic_cast<Cy_GridEditEventInfo*>(log.infos[0].Get());
    ASSERT_NE(info, nullptr);
    for (const auto& [name, want] : {std::pair<const char*, const char*>{"row", "1"},
                                     {"cell", "0"},
                                     {"col", "0"},
                                     {"pivotindex", "0"},
                                     {"subrow", "0"},
                                     {"value", "beta"}})
        EXPECT_EQ(Field(info, name), want) << name;
    EXPECT_EQ(info->GetGrid(), grid);

    Cy_Edit* edit = editor.m_pEdit.Get();
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->SetValue(Cy_XString("betas"), 0), 1);
    EXPECT_FALSE(Call(*grid, {Cy_Variant(false)}).ToBoolean());
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(Cell(1, "s"), "betas");
    EXPECT_EQ(log.infos.size(), 1u);
}

// A refused commit: showEditor(false) answers that the editor stays, and
// no new edit starts over it, neither on its cell nor on another, so what
// the editor holds is not replaced.
TEST_F(GridEditOpsPaint, ARefusedCommitKeepsTheEdit)
{
    Cy_Grid* grid = BuildEdit();
    ASSERT_NE(grid, nullptr);
    Select(*grid, 0, 1);
    ASSERT_EQ(grid->StartCellEdit(nullptr), 1);
    Cy_CellEdit& editor = grid->m_cellEdit;
    ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("betas"), 0), 1);
    guard->answer = 0;
    EXPECT_TRUE(Call(*grid, {Cy_Variant(false)}).ToBoolean());
    EXPECT_TRUE(editor.IsEditing());

    // The user types again; a start elsewhere (as a move that did not ask
    // the editor would leave it) keeps the editor and what it holds.
    const auto retype = [&] { ASSERT_EQ(editor.m_pEdit->SetValue(Cy_XString("betas"), 0), 1); };
    retype();
    grid->m_current.m_nRow = 2;
    EXPECT_EQ(grid->StartCellEdit(nullptr), 0);
    retype();
    EXPECT_FALSE(Call(*grid, {}).ToBoolean());
    EXPECT_TRUE(editor.IsEditing());
    EXPECT_EQ(editor.m_nRow, 1);
    EXPECT_EQ(log.infos.size(), 1u);
    EXPECT_EQ(Cell(1, "s"), "beta");
    EXPECT_EQ(Cell(2, "s"), "gamma");

    // Moving the current cell asks the editor first, and stays.
    grid->m_current.m_nRow = 1;
    retype();
    EXPECT_EQ(grid->ChangeCellPos(0, 3, 0, 0, 0, Cy_Grid::kNoRow), 0);
    EXPECT_EQ(grid->m_current.m_nRow, 1);

    guard->answer = 1;
    retype();
    EXPECT_EQ(grid->ChangeCellPos(0, 3, 0, 0, 0, Cy_Grid::kNoRow), 1);
    EXPECT_EQ(Cell(1, "s"), "betas");
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(grid->m_current.m_nRow, 3);
}

// No edit starts in a read-only grid, on a group row, on a cell that has
// no editor, or without a current row; nothing is fired.
TEST_F(GridEditOpsPaint, WhereNoEditStarts)
{
    Cy_Grid* grid = BuildEdit();
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    Select(*grid, 0, 0);
    ASSERT_EQ(grid->SetProperty(Cy_XString("readonly"), Cy_Variant(true)), 0);
    EXPECT_FALSE(Call(*grid, {}).ToBoolean());
    EXPECT_FALSE(Call(*grid, {Cy_Variant(false)}).ToBoolean());
    EXPECT_EQ(grid->StartCellEdit(nullptr), 0);
    ASSERT_EQ(grid->SetProperty(Cy_XString("readonly"), Cy_Variant(false)), 0);

    Select(*grid, 1, 0);
    EXPECT_EQ(grid->StartCellEdit(nullptr), 0) << "edittype none";
    grid->m_current.m_nRow = Cy_Grid::kNoRow;
    EXPECT_EQ(grid->StartCellEdit(nullptr), 0) << "no current row";

    dataset->SetCurrentKeyStr(Cy_XString("G:g"));
    ASSERT_EQ(dataset->SortOrGroup(), 1);
    PaintAll();
    int32_t group = -1;
    for (int32_t row = 0; row < grid->m_nRowCount && group < 0; ++row)
        if (grid->GetRowLevel(row) > 0)
            group = row;
    ASSERT_GE(group, 0);
    Select(*grid, 0, group);
    EXPECT_EQ(grid->StartCellEdit(nullptr), 0) << "group row";
    EXPECT_EQ(grid->StartCellEditInGroup(nullptr), 0) << "group row";
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_TRUE(log.infos.empty());
}

// A run of equal values down the rows opens its editor where the run's
// text is drawn: the first, middle or last row of the run by the cell's
// "suppressalign", the run's first row when the text is drawn over the
// run; "onenteredit" still reports the current row. A cell outside a run
// opens where it is.
TEST_F(GridEditOpsPaint, ASuppressedRunOpensWhereItsTextIs)
{
    struct Case {
        const char* align;
        int32_t current, cell, opened;
    } const cases[] = {
        {"first", 2, 2, 0}, {"middle", 2, 2, 1}, {"last", 0, 2, 2}, {"first,over", 2, 2, 0},
        {"last,over", 1, 2, 0}, {"first", 3, 2, 3}, {"first", 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.align) + " at " + std::to_string(c.current) + "/" + std::to_string(c.cell));
        Cy_Grid* grid = BuildEdit(c.align);
        ASSERT_NE(grid, nullptr);
        Select(*grid, c.cell, c.current);
        ASSERT_EQ(grid->StartCellEditInGroup(nullptr), 1);
        EXPECT_EQ(grid->m_cellEdit.m_nRow, c.opened);
        EXPECT_EQ(grid->m_cellEdit.m_nCellIdx, c.cell);
        ASSERT_EQ(log.infos.size(), 1u);
        EXPECT_EQ(Field(log.infos[0].Get(), "row"), std::to_string(c.current));
        EXPECT_EQ(Field(log.infos[0].Get(), "value"), Cell(c.opened, c.cell == 2 ? "g" : "s"));
        int32_t committed = 0;
        (void)grid->EndCellEdit(committed, 1);
        log.infos.clear();
        TearDown();
        dataset = nullptr;
        SetUp();
    }
}

// A value put into a running edit shows in the control and in the cell,
// and reaches the dataset only with the commit.
TEST_F(GridEditOpsPaint, SetEditValueFeedsTheRunningEdit)
{
    Cy_Grid* grid = BuildEdit();
    ASSERT_NE(grid, nullptr);
    Select(*grid, 0, 2);
    ASSERT_EQ(grid->StartCellEdit(nullptr), 1);
    EXPECT_EQ(grid->SetEditValue(Cy_Variant(Cy_XString("gammas"))), 1);
    EXPECT_EQ(Str(grid->m_cellEdit.m_pEdit->GetText()), "gammas");
    EXPECT_EQ(Str(grid->GetBodyBand()->Get(0)->CurrentValue().ToString()), "gammas");
    EXPECT_EQ(Cell(2, "s"), "gamma");
    EXPECT_EQ(grid->CloseCellEdit(), 0);
    EXPECT_EQ(Cell(2, "s"), "gammas");

    grid->m_current.m_nRow = Cy_Grid::kNoRow;
    EXPECT_EQ(grid->SetEditValue(Cy_Variant(Cy_XString("x"))), 0);
}

// Under "autoenter" "key" a move of the current cell readies the cell's
// control and its input mode before any key is typed; without it, or on a
// cell without an editor, nothing is made.
TEST_F(GridEditOpsPaint, AMoveReadiesTheImeUnderAutoEnterKey)
{
    Cy_Grid* grid = BuildEdit("first", R"(editimemode="hangul")");
    ASSERT_NE(grid, nullptr);
    Cy_CellEdit& editor = grid->m_cellEdit;
    Select(*grid, 0, 1);
    EXPECT_EQ(editor.m_pEdit.Get(), nullptr);

    ASSERT_EQ(grid->SetProperty(Cy_XString("autoenter"), Cy_Variant(Cy_XString("key"))), 0);
    Select(*grid, 1, 2);
    EXPECT_EQ(editor.m_pEdit.Get(), nullptr) << "a cell without an editor";
    Select(*grid, 0, 2);
    ASSERT_NE(editor.m_pEdit.Get(), nullptr);
    EXPECT_FALSE(editor.IsEditing());
    EXPECT_EQ(editor.m_nRow, 2);
    EXPECT_EQ(editor.m_nCellIdx, 0);
    Cy_Variant mode;
    ASSERT_EQ(editor.m_pEdit->GetProperty(Cy_XString("imemode"), mode), 0);
    EXPECT_EQ(Str(mode.ToString()), "hangul");
}

// The editor of an "expand" cell is its expand button; beside a button
// that "expandshow" shows, the editor ends one pixel left of it. Both
// include their right and bottom edge.
TEST_F(GridEditOpsPaint, TheEditRectangleBesideTheExpandButton)
{
    Cy_Grid* grid = BuildGrid(R"(<Col size="80"/><Col size="80"/><Col size="80"/>)",
                              R"(<Cell col="0" text="a" edittype="expand" expandsize="14"/>)"
                              R"(<Cell col="1" text="a" edittype="text" expandshow="show" expandsize="14"/>)"
                              R"(<Cell col="2" text="a" edittype="text"/>)");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"s", CY_COLTYPE_STRING}}, {{"x"}});
    Cy_RawCell* cells[3];
    Cy_Rect full[3], edit[3], expand[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = grid->GetDispCell(grid->GetBodyBand()->Get(i), 0, 0, 1);
        Cy_Rect work;
        full[i] = grid->GetCellRect(work, cells[i], nullptr, grid->GetBodyBand(), 0, 0, 0, 0);
        (void)grid->GetCellRectEdit(edit[i], cells[i], nullptr, 0, 0, 0);
        (void)grid->GetCellRectExpand(expand[i], cells[i], nullptr, 0, 0, 0);
    }
    ASSERT_FALSE(expand[0].IsEmpty());
    EXPECT_EQ(edit[0], Cy_Rect(expand[0].left, expand[0].top, expand[0].right + 1, expand[0].bottom + 1));
    EXPECT_EQ(edit[1], Cy_Rect(full[1].left, full[1].top, expand[1].left, full[1].bottom + 1));
    EXPECT_LT(expand[1].left, full[1].right);
    EXPECT_EQ(edit[2], Cy_Rect(full[2].left, full[2].top, full[2].right + 1, full[2].bottom + 1));
    Cy_Rect none;
    EXPECT_TRUE(grid->GetCellRectEdit(none, nullptr, nullptr, 0, 0, 1).IsEmpty());
}

// Under "autoenter" "select" a move from outside opens the editor at the
// new current cell while the grid holds the focus.
TEST_F(GridEditOpsPaint, AutoEnterSelectOpensOnAMove)
{
    Cy_Grid* grid = BuildEdit();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->SetProperty(Cy_XString("autoenter"), Cy_Variant(Cy_XString("select"))), 0);
    (void)grid->SetFocus();
    ASSERT_EQ(grid->ChangeCellPos(0, 2, 0, 0, 0, Cy_Grid::kNoRow), 1);
    EXPECT_TRUE(grid->m_cellEdit.IsEditing());
    EXPECT_EQ(grid->m_cellEdit.m_nRow, 2);
    EXPECT_EQ(log.infos.size(), 1u);
}

}  // namespace
