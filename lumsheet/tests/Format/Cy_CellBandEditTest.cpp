// Band row and column editing: the edge cases one table at a time, and a
// recorded delete replayed back to the very same format text.
#include "../Core/GridFixture_p.h"

#include "lumsheet/Format/Cy_CellBand.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

// Builds a "body" band straight from cell markup, so a case can state its cells in one line. An
// empty string gives a band without cells. With the default null owner the band belongs to no
// grid, and an edit has to manage without a grid's column list. A failed load is reported but does
// not stop the test, and the band is returned all the same.
Cy_ObjectPtrT<Cy_CellBand> BandOf(const std::string& cells, Cy_Component* owner = nullptr)
{
    Cy_ObjectPtrT<Cy_CellBand> band(new Cy_CellBand());
    band->Init(owner, "body", "Band", "Cell");
    EXPECT_EQ(band->Load(Cy_XString(("<Band id=\"body\">" + cells + "</Band>").c_str())), 0);
    return band;
}

// "row,col,rowspan x colspan" of every cell, in index order; sub-cells in
// brackets.
std::string Layout(const Cy_Cell& cell)
{
    // The span part is left out when both spans are one. A cell at row 0 covering two rows and one
    // column prints as "0,0,2x1", with rows before columns.
    std::string text = std::to_string(cell.GetRow()) + "," + std::to_string(cell.GetCol());
    if (cell.GetRowSpan() != 1 || cell.GetColSpan() != 1)
        text += "," + std::to_string(cell.GetRowSpan()) + "x" + std::to_string(cell.GetColSpan());
    if (cell.SubCount()) {
        text += "[";
        // Sub-cells print by the same rule as band cells, but their places count from the top left
        // of the cell that holds them. A sub-cell printed as 1,0 inside a cell at 1,1 therefore
        // lies on band row 2, column 1. An empty slot prints as "-" instead of being followed as a
        // pointer.
        for (int j = 0; j < cell.SubCount(); ++j)
            text += (j ? " " : "") + (cell.SubGet(j) ? Layout(*cell.SubGet(j)) : std::string("-"));
        text += "]";
    }
    return text;
}

// Keeps the band's own index order and does not sort, so comparing two of these texts checks the
// order of the cells as well as their places.
std::string Layout(const Cy_CellBand& band)
{
    std::string text;
    for (int i = 0; i < band.Count(); ++i)
        text += (i ? " " : "") + (band.Get(i) ? Layout(*band.Get(i)) : std::string("-"));
    return text;
}

// A missing cell gives -100, which is neither of the marker values 0 and 1 the tests expect, so
// the comparison fails without a null pointer being read.
int Marker(Cy_Cell* cell)
{
    return cell ? cell->EditMarker().ToInt32() : -100;
}

}  // namespace

// The meaning of the result depends on the edit. A delete counts the cells that go whole, so
// cutting one row out of a taller cell gives 0. A merge counts the cells it joined, a split the
// cells it took on, and a sort the cells that remain. A move gives the target row, or -1 when
// refused.
TEST(CyCellBandEdit, EdgeCasesTable)
{
    struct Case {
        const char* what;
        std::string cells;
        std::function<int(Cy_CellBand&)> edit;
        int result;
        std::string layout;
    };
    // In the second case the merged cell loses its top row: sub-cell 0,0 goes and those at rows 1
    // and 2 move to 0 and 1. Beside it the cell at 0,1 is removed whole, which is the counted 1,
    // and the cell at 1,1 takes its place.
    const Case cases[] = {
        {"delete row 1 through a cell spanning rows 0 to 2", R"(<Cell rowspan="3"/>)",
         [](Cy_CellBand& b) { return b.DeleteRow(1, nullptr, 0); }, 0, "0,0,2x1"},
        {"delete the first row of a rowspan-3 cell: its lower sub-cells move up",
         R"(<Cell rowspan="3"><Cell/><Cell row="1"/><Cell row="2"/></Cell><Cell col="1"/><Cell row="1" col="1"/>)",
         [](Cy_CellBand& b) { return b.DeleteRow(0, nullptr, 0); }, 1, "0,0,2x1[0,0 1,0] 0,1"},
        {"insert at the row count appends, flag or not", R"(<Cell/><Cell col="1"/>)",
         [](Cy_CellBand& b) { return b.InsertRow(1, nullptr, 1); }, 2, "0,0 0,1 1,0 1,1"},
        {"insert inside a merged cell grows it, new cells beside it",
         R"(<Cell rowspan="2"/><Cell col="1"/><Cell row="1" col="1"/>)",
         [](Cy_CellBand& b) { return b.InsertRow(1, nullptr, 0); }, 3, "0,0,3x1[1,0] 0,1 1,1 2,1"},
        {"append into an empty band without a grid: one column", "",
         [](Cy_CellBand& b) { return b.AppendRow(nullptr, 0); }, 1, "0,0"},
        {"merge mode 1: the cells become sub-cells", R"(<Cell/><Cell col="1"/><Cell row="1"/>)",
         [](Cy_CellBand& b) { return b.MergeCell(1, 0, 0, 0, 1, 0, nullptr); }, 2, "0,0,1x2[0,0 0,1] 1,0"},
        {"merge mode 2: a copy of the base cell", R"(<Cell/><Cell col="1"/>)",
         [](Cy_CellBand& b) { return b.MergeCell(2, 0, 0, 0, 1, 1, nullptr); }, 2, "0,0,1x2"},
        {"split mode 2 of a 2x3 cell: six copies in row order", R"(<Cell rowspan="2" colspan="3"/>)",
         [](Cy_CellBand& b) { return b.SplitCell(2, 0, 0, 0, 0); }, 1, "0,0 0,1 0,2 1,0 1,1 1,2"},
        {"split mode 0 without sub-cells: unchanged but counted", R"(<Cell rowspan="2" colspan="3"/>)",
         [](Cy_CellBand& b) { return b.SplitCell(0, 0, 0, 0, 0); }, 1, "0,0,2x3"},
        {"sort drops a second cell at one place", "",
         [](Cy_CellBand& b) {
             // The places are appended out of order, with 0,1 given twice. Sorting puts them by
             // row and then by column and keeps one cell at 0,1, so four cells become three.
             for (auto [r, c] : {std::pair{1, 0}, {0, 1}, {0, 0}, {0, 1}}) {
                 Cy_ObjectPtrT<Cy_Cell> cell(new Cy_Cell());
                 // The arguments are row, column, row span and column span. This sets the place
                 // directly, without going through the script properties.
                 cell->SetPlace(r, c, 1, 1);
                 (void)b.AppendEx(cell.Get());
             }
             return b.Sort(1);
         },
         3, "0,0 0,1 1,0"},
        {"move row 0 to 2", R"(<Cell/><Cell row="1"/><Cell row="2"/>)",
         [](Cy_CellBand& b) { return b.MoveToRow(0, 2); }, 2, "0,0 1,0 2,0"},
        {"a refused move changes nothing", R"(<Cell/><Cell row="1"/>)",
         [](Cy_CellBand& b) { return b.MoveToRow(0, 3); }, -1, "0,0 1,0"},
    };
    for (const Case& c : cases) {
        // Every case edits a band of its own, so one case cannot disturb the places the next one
        // starts from.
        Cy_ObjectPtrT<Cy_CellBand> band = BandOf(c.cells);
        EXPECT_EQ(c.edit(*band), c.result) << c.what;
        EXPECT_EQ(Layout(*band), c.layout) << c.what;
    }
}

// Layout shows places and not contents, so a move of equal rows looks the same before and after
// it. The texts tell which cell went where.
TEST(CyCellBandEdit, MoveKeepsTheCellsAndMergeModeZeroKeepsTheLook)
{
    Cy_ObjectPtrT<Cy_CellBand> moved = BandOf(R"(<Cell text="a"/><Cell row="1" text="b"/><Cell row="2" text="c"/>)");
    ASSERT_EQ(moved->MoveToRow(0, 2), 2);
    std::string texts;
    for (int i = 0; i < moved->Count(); ++i)
        texts += Str(moved->Get(i)->GetHolder(kText)->GetSetValue());
    // Row 0 goes to the end and the two rows below it close up, so a, b, c reads b, c, a.
    EXPECT_EQ(texts, "bca");

    Cy_ObjectPtrT<Cy_CellBand> band = BandOf(R"(<Cell text="keep"/><Cell col="1"/>)");
    // The background is set on the first cell before the merge, so that the merged cell has a look
    // to keep alongside a text it must lose.
    ASSERT_EQ(band->Get(0)->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("red"))), 0);
    int index = -1;
    // Mode 0 joins columns 0 and 1 of row 0 into one cell. The result 2 counts the joined cells,
    // while the out parameter receives the index of the merged cell.
    ASSERT_EQ(band->MergeCell(0, 0, 0, 0, 1, 0, &index), 2);
    EXPECT_EQ(index, 0);
    Cy_Cell* merged = band->Get(0);
    EXPECT_TRUE(merged->GetHolder(kText)->GetSetValue().IsEmpty());
    Cy_Variant background;
    ASSERT_EQ(merged->GetProperty(Cy_XString("background"), background), 0);
    ASSERT_NE(background.ToObject(), nullptr);
    // Unlike mode 1, mode 0 does not keep the joined cells as sub-cells.
    EXPECT_EQ(merged->SubCount(), 0);

    // Another column count: nothing is appended.
    Cy_ObjectPtrT<Cy_CellBand> wide = BandOf(R"(<Cell/><Cell col="1"/><Cell col="2"/>)");
    // The merged cell still spans both columns, so this band counts two columns against three in
    // the other one. The cell count below is what shows that no row was taken over.
    EXPECT_EQ(band->AppendRow(wide.Get(), 0), 1);
    EXPECT_EQ(band->Count(), 1);
}

TEST(CyCellBandEdit, RecordingDeleteMarksTheSlices)
{
    // Row 1 runs through the tall cell in column 0 and holds a whole cell in column 1, so one
    // delete yields both kinds of record entry.
    Cy_ObjectPtrT<Cy_CellBand> band =
        BandOf(R"(<Cell rowspan="2"/><Cell col="1"><Cell/><Cell col="1"/></Cell><Cell row="1" col="1"/>)");
    Cy_ObjectPtrT<Cy_CellBand> record(new Cy_CellBand());
    record->Init(nullptr, "body", "Band", "Cell");
    // The last argument asks for recording. Without a band to record into, the delete is given up
    // before it touches a cell, as the unchanged layout shows.
    EXPECT_EQ(band->DeleteRow(1, nullptr, 1), 0);  // nowhere to record: nothing
    EXPECT_EQ(Layout(*band), "0,0,2x1 0,1[0,0 0,1] 1,1");
    // The tall cell shrinks to one row and is not counted; the cell at 1,1 is removed and gives
    // the 1.
    EXPECT_EQ(band->DeleteRow(1, record.Get(), 1), 1);
    EXPECT_EQ(Layout(*band), "0,0 0,1[0,0 0,1]");
    // The record keeps the places the cells had before the delete, so a replay can find the line
    // again.
    EXPECT_EQ(Layout(*record), "1,0 1,1");
    // Marker 1 stands on the slice cut from a cell that lives on in the band, marker 0 on a cell
    // that was removed whole. Without the marker a replay could not tell a slice to join again
    // from a cell to put back.
    EXPECT_EQ(Marker(record->Get(0)), 1);
    EXPECT_EQ(Marker(record->Get(1)), 0);

    // A cell removed whole keeps its sub-cells in the record.
    EXPECT_EQ(band->DeleteRow(0, record.Get(), 1), 2);
    // The entries of the earlier delete are gone from the record: it holds one delete at a time.
    EXPECT_EQ(Layout(*record), "0,0 0,1[0,0 0,1]");
    EXPECT_EQ(band->Count(), 0);
}

TEST(CyCellBandEdit, RecordedDeletesReplayToTheSameFormat)
{
    // The body is laid out so that many lines cut through something. Rows 0 to 2 all cross the
    // cell m, row 1 also crosses its sub-cell s1, and columns 1 and 2 cross d and f, of which d
    // has sub-cells of its own.
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <Columns><Column size="40"/><Column size="50"/><Column size="60"/></Columns>
        <Rows><Row size="24" band="head"/><Row size="24"/><Row size="24"/><Row size="24"/><Row size="24"/></Rows>
        <Band id="head"><Cell text="h0"/><Cell col="1" colspan="2" text="h1"/></Band>
        <Band id="body"><Cell rowspan="3" text="m"><Cell text="s0"/><Cell row="1" rowspan="2" text="s1"/></Cell>
        <Cell col="1" text="a"/><Cell col="2" rowspan="2" text="b"/><Cell row="1" col="1" text="c"/>
        <Cell row="2" col="1" colspan="2" text="d"><Cell text="t0"/><Cell col="1" text="t1"/></Cell>
        <Cell row="3" text="e"/><Cell row="3" col="1" colspan="2" text="f"/></Band>
        </Format></Formats></Grid>)");
    Cy_XString before;
    ASSERT_EQ(grid->SaveFormatCurrent(before), 0);
    Cy_CellBand* body = grid->GetBodyBand();
    for (bool rows : {true, false}) {
        // Read once before the loop. This holds because each turn puts back the line it deleted,
        // so the band has its full count again when the next line is tried.
        const int lines = rows ? body->GetMaxRow() : body->GetMaxCol();
        for (int line = 0; line < lines; ++line) {
            Cy_ObjectPtrT<Cy_CellBand> record(new Cy_CellBand());
            record->Init(grid.Get(), "body", "Band", "Cell");
            // A negative result would mean the delete was refused, and the replay below would then
            // have nothing to restore.
            const int removed = rows ? body->DeleteRow(line, record.Get(), 1) : body->DeleteCol(line, record.Get(), 1);
            EXPECT_GE(removed, 0);
            if (rows)
                (void)body->InsertRow(line, record.Get(), 1);
            else
                (void)body->InsertCol(line, record.Get(), 1);
            Cy_XString after;
            ASSERT_EQ(grid->SaveFormatCurrent(after), 0);
            // The comparison is against the text from before the first edit, not from the previous
            // turn, so a small loss in one round trip cannot be carried along unnoticed.
            EXPECT_EQ(Str(after), Str(before)) << (rows ? "row " : "col ") << line;
        }
    }
}

// A place a document or a script gives a cell is held to the format's
// columns and rows limits where it enters, so that the sums of editing and
// layout cannot pass the integer's end; what passes them is refused and
// the cell keeps its place.
TEST(CyCellBandEdit, PlacesAreCheckedWhereTheyEnter)
{
    // One number serves the whole table, which the assertion below it makes valid for rows as well
    // as columns.
    const int32_t limit = Cy_GridFormatLimits().columns;
    ASSERT_EQ(limit, Cy_GridFormatLimits().rows);
    struct Case {
        const char* name;
        Cy_Variant value;
        bool taken;
    };
    // A start is taken from minus the limit up to one below it, a span from one up to the limit
    // itself. Numbers given as strings are held to the same ranges.
    const Case cases[] = {
        {"col", Cy_Variant(limit - 1), true},        {"col", Cy_Variant(limit), false},
        {"col", Cy_Variant(-limit), true},           {"col", Cy_Variant(-limit - 1), false},
        {"col", Cy_Variant(INT32_MAX), false},       {"col", Cy_Variant(INT32_MIN), false},
        {"row", Cy_Variant(limit - 1), true},        {"row", Cy_Variant(limit), false},
        {"row", Cy_Variant(Cy_XString("2147483647")), false},
        {"colspan", Cy_Variant(limit), true},        {"colspan", Cy_Variant(limit + 1), false},
        {"colspan", Cy_Variant(0), false},           {"colspan", Cy_Variant(-1), false},
        {"rowspan", Cy_Variant(INT32_MAX), false},   {"rowspan", Cy_Variant(INT32_MIN), false},
        {"rowspan", Cy_Variant(Cy_XString("3")), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value.ToString().GetString());
        Cy_ObjectPtrT<Cy_CellBand> band = BandOf(R"(<Cell/>)");
        Cy_Cell& cell = *band->Get(0);
        const int32_t result = cell.SetProperty(Cy_XString(c.name), c.value);
        Cy_Variant now;
        cell.GetProperty(Cy_XString(c.name), now);
        if (c.taken) {
            EXPECT_EQ(result, 0);
            // Compared as integers because a value may be given as a string: "3" has to come back
            // as the span 3.
            EXPECT_EQ(now.ToInt32(), c.value.ToInt32());
        } else {
            EXPECT_EQ(result, CY_GRID_E_FORMAT_TOO_LARGE);
            // The new band has its cell at 0,0 with spans of one, so this text shows that neither
            // the start nor the span moved.
            EXPECT_EQ(Layout(*band), "0,0");
        }
    }
    // A start and a span that fit alone but not together.
    Cy_ObjectPtrT<Cy_CellBand> band = BandOf(R"(<Cell col="16000" colspan="1000"/><Cell row="1" colspan="16384"/>)");
    // The first cell would end at 16000 + 1000 = 17000, so its start stays and its span falls back
    // to one. The second ends at 0 + 16384, which is still accepted.
    EXPECT_EQ(Layout(*band), "0,16000 1,0,1x16384");
    // A document's cells past the limits keep the places they had.
    band = BandOf(R"(<Cell col="2147483647" colspan="2147483647"/><Cell row="-2147483648" col="1"/>)");
    // Each attribute is judged by itself: the second cell loses its row and goes to row 0 but
    // keeps column 1. The band then has two columns, not a count near the integer's end.
    EXPECT_EQ(Layout(*band), "0,0 0,1");
    EXPECT_EQ(band->GetMaxCol(), 2);
}

// Band edits that would take the band past the limits, or whose band holds
// a place past them (band editing and design tools place cells without the
// setters), are refused and change nothing: no index passes the integer's
// end and nothing is made per column of a band of two thousand million.
TEST(CyCellBandEdit, EditsPastTheLimitsAreRefused)
{
    // Lowered limits let tiny bands reach them. A full 4 by 4 split makes 16 cells, one more than
    // the 15 allowed, although its rows and columns fit.
    const grid_test::ScopedFormatLimits limits({.columns = 4, .rows = 4, .cells = 15});
    // The cases capture this band by reference, so it has to live until the last of them has run.
    Cy_ObjectPtrT<Cy_CellBand> twoCols = BandOf(R"(<Cell/><Cell col="1"/>)");
    struct Case {
        const char* what;
        std::string cells;
        std::function<int(Cy_CellBand&)> edit;
        int result;
        std::string layout;  // empty: as it was
    };
    // Inserting at column 0 moves a cell from column 2 to 3, the last one four columns allow; a
    // cell already at 3 would go to 4 and is refused. Copying two columns to position 3 would end
    // at 5. Refused inserts, appends and copies give -1, while refused merges and splits give 0.
    const Case cases[] = {
        {"a column inside the limit", R"(<Cell col="2"/>)", [](Cy_CellBand& b) { return b.InsertCol(0, nullptr, 0); },
         1, "0,3"},
        {"a column past the last", R"(<Cell col="3"/>)", [](Cy_CellBand& b) { return b.InsertCol(0, nullptr, 0); }, -1,
         ""},
        {"a column inside a cell across all", R"(<Cell colspan="4"/>)",
         [](Cy_CellBand& b) { return b.InsertCol(1, nullptr, 0); }, -1, ""},
        {"an appended column", R"(<Cell colspan="4"/>)", [](Cy_CellBand& b) { return b.AppendCol(nullptr, 0); }, -1,
         ""},
        {"a row past the last", R"(<Cell row="3"/>)", [](Cy_CellBand& b) { return b.InsertRow(0, nullptr, 0); }, -1,
         ""},
        {"an appended row", R"(<Cell rowspan="4"/>)", [](Cy_CellBand& b) { return b.AppendRow(nullptr, 0); }, -1, ""},
        {"two copied columns into three", R"(<Cell colspan="3"/>)",
         [&](Cy_CellBand& b) { return b.CopyToCol(0, twoCols.Get(), 0); }, -1, ""},
        {"copies past the end", R"(<Cell/>)", [&](Cy_CellBand& b) { return b.CopyToCol(3, twoCols.Get(), 0); }, -1,
         ""},
        {"copies at the integer's end", R"(<Cell/>)",
         [&](Cy_CellBand& b) { return b.CopyToCol(INT32_MAX, twoCols.Get(), 0); }, -1, ""},
        {"a merge reaching the integer's end", R"(<Cell/><Cell col="1"/>)",
         [](Cy_CellBand& b) { return b.MergeCell(1, 0, 0, INT32_MAX, INT32_MAX, 0, nullptr); }, 0, ""},
        {"a merge from the integer's start", R"(<Cell/><Cell col="1"/>)",
         [](Cy_CellBand& b) { return b.MergeCell(1, INT32_MIN, INT32_MIN, 0, 1, 0, nullptr); }, 0, ""},
        {"a split into more cells than the format takes", R"(<Cell rowspan="4" colspan="4"/>)",
         [](Cy_CellBand& b) { return b.SplitCell(2, 0, 0, 3, 3); }, 0, ""},
        {"a split that fits", R"(<Cell rowspan="2" colspan="2"/>)",
         [](Cy_CellBand& b) { return b.SplitCell(2, 0, 0, 1, 1); }, 1, "0,0 0,1 1,0 1,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtrT<Cy_CellBand> band = BandOf(c.cells);
        const std::string before = Layout(*band);
        EXPECT_EQ(c.edit(*band), c.result);
        EXPECT_EQ(Layout(*band), c.layout.empty() ? before : c.layout);
    }

    // Places no setter would take, at the integer's end.
    const struct {
        // The first and last entries end one past the largest integer, so even adding start and
        // span would overflow. The second ends exactly on it and leaves no room for one more
        // column.
        int row, col, rowSpan, colSpan;
    } huge[] = {{0, INT32_MAX, 1, 1}, {0, 0, 1, INT32_MAX}, {INT32_MAX, 0, 1, 1}, {0, INT32_MAX - 1, 1, 2}};
    for (const auto& h : huge) {
        SCOPED_TRACE(std::to_string(h.col) + " " + std::to_string(h.colSpan));
        Cy_ObjectPtrT<Cy_CellBand> band = BandOf(R"(<Cell/>)");
        band->Get(0)->SetPlace(h.row, h.col, h.rowSpan, h.colSpan);
        // The place was set behind the band's back, so its row and column counts are taken again
        // before the edits consult them.
        band->MakeMaxRowCol();
        const std::string before = Layout(*band);
        // Edits along the other axis are refused too: a band with a huge column takes no new row
        // either, since a row is filled cell by cell across the columns.
        EXPECT_EQ(band->InsertCol(0, nullptr, 0), -1);
        EXPECT_EQ(band->InsertRow(0, nullptr, 0), -1);
        EXPECT_EQ(band->AppendCol(nullptr, 0), -1);
        EXPECT_EQ(band->AppendRow(nullptr, 0), -1);
        EXPECT_EQ(band->CopyToRow(0, twoCols.Get(), 0), -1);
        EXPECT_EQ(Layout(*band), before);
    }
}

// The grid adds a column to every band and its size list, or to none.
TEST(CyCellBandEdit, TheGridRefusesAColumnOrARowPastTheLimits)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <Columns><Column size="40"/><Column size="50"/></Columns>
        <Rows><Row size="20" band="head"/><Row size="24"/></Rows>
        <Band id="head"><Cell/></Band>
        <Band id="body"><Cell/><Cell col="1"/></Band>
        </Format></Formats></Grid>)");
    // Set after the grid is loaded, and equal to what it already holds, so one more column or row
    // is too many.
    const grid_test::ScopedFormatLimits limits({.columns = 2, .rows = 2});
    EXPECT_EQ(grid->InsertContentsCol(0, 0, 0, 0, 0), -1);
    EXPECT_EQ(grid->AppendContentsCol(0, 0, 0, 0), -1);
    EXPECT_EQ(grid->InsertContentsRow(0, 0, 0, 0, 0), -1);
    // The head band has one column and could take another by itself; the full body band must stop
    // it. Likewise head and body have one row each, and it is their sum that reaches the row
    // limit. Both lists and both bands are looked at because a half-done edit would leave them out
    // of step.
    EXPECT_EQ(grid->GetColSizeList()->Count(), 2);
    EXPECT_EQ(grid->GetRowSizeList()->Count(), 2);
    EXPECT_EQ(Layout(*grid->GetHeadBand()), "0,0");
    EXPECT_EQ(Layout(*grid->GetBodyBand()), "0,0 0,1");
}

// A row insert and a row delete count the band's rows, columns and widest
// spans in their own walk: the counts they leave are a fresh count's, and
// the cells are where they were before the edit counted itself (a row's
// new cells together before the cells after it).
TEST(CyCellBandEdit, RowEditsLeaveTheCountsAFreshCountGives)
{
    struct Case {
        const char* what;
        std::string cells;
        std::function<int(Cy_CellBand&)> edit;
        std::string layout;
    };
    // The row is captured by value because the returned function is called after this one has
    // ended.
    const auto insert = [](int row) { return [row](Cy_CellBand& b) { return b.InsertRow(row, nullptr, 0); }; };
    const auto remove = [](int row) { return [row](Cy_CellBand& b) { return b.DeleteRow(row, nullptr, 0); }; };
    const std::string grid = R"(<Cell/><Cell col="1"/><Cell col="2"/><Cell row="1"/><Cell row="1" col="1"/>)"
                             R"(<Cell row="1" col="2"/><Cell row="2"/><Cell row="2" col="1"/><Cell row="2" col="2"/>)";
    // The cell at 1,1 covers rows 1 to 3. An insert at row 2 makes it four rows tall and gives it
    // a sub-cell at its own row 1, while the cells at 2,0 and 3,0 move down to make way for a new
    // 2,0.
    const std::string tallLast = R"(<Cell/><Cell col="1"/><Cell row="1"/><Cell row="1" col="1" rowspan="3"/>)"
                                 R"(<Cell row="2"/><Cell row="3"/>)";
    const Case cases[] = {
        {"insert in the middle", grid, insert(1), "0,0 0,1 0,2 1,0 1,1 1,2 2,0 2,1 2,2 3,0 3,1 3,2"},
        {"insert at row 0", grid, insert(0), "0,0 0,1 0,2 1,0 1,1 1,2 2,0 2,1 2,2 3,0 3,1 3,2"},
        {"delete the middle row", grid, remove(1), "0,0 0,1 0,2 1,0 1,1 1,2"},
        {"delete the last row", grid, remove(2), "0,0 0,1 0,2 1,0 1,1 1,2"},
        {"insert through the tall last cell: it and the band grow", tallLast, insert(2),
         "0,0 0,1 1,0 1,1,4x1[1,0] 2,0 3,0 4,0"},
        {"delete through the tall last cell: no cell of the row goes but the band shrinks", tallLast,
         remove(3), "0,0 0,1 1,0 1,1,2x1 2,0"},
        {"delete the only row the tall cell reaches alone", R"(<Cell rowspan="2" colspan="2"/>)", remove(1),
         "0,0,1x2"},
        {"delete the tall cell's first row: the widest span drops to one",
         R"(<Cell rowspan="2"/><Cell col="1"/><Cell row="1" col="1"/>)", remove(0), "0,0 0,1"},
        {"insert above cells the text lists out of order",
         R"(<Cell row="1" col="1"/><Cell/><Cell row="1"/><Cell col="1"/>)", insert(0), "0,0 0,1 1,0 1,1 2,0 2,1"},
        {"insert into a merged cell with sub-cells",
         R"(<Cell rowspan="2" colspan="2"><Cell/><Cell col="1"/><Cell row="1"/><Cell row="1" col="1"/></Cell>)"
         R"(<Cell col="2"/><Cell row="1" col="2"/>)",
         insert(1), "0,0,3x2[0,0 0,1 1,0 1,1 2,0 2,1] 0,2 1,2 2,2"},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_CellBand> band = BandOf(c.cells);
        (void)c.edit(*band);
        EXPECT_EQ(Layout(*band), c.layout) << c.what;
        // The counts left by the edit are read first, because the recount below overwrites them.
        const int rows = band->GetMaxRow(), cols = band->GetMaxCol();
        const int rowSpan = band->GetMaxRowSpan(), colSpan = band->GetMaxColSpan();
        (void)band->MakeMaxRowCol();
        EXPECT_EQ(rows, band->GetMaxRow()) << c.what;
        EXPECT_EQ(cols, band->GetMaxCol()) << c.what;
        // The widest spans are where a leftover would show: once the first row of a two-row cell
        // is deleted, the largest row span must drop from 2 to 1.
        EXPECT_EQ(rowSpan, band->GetMaxRowSpan()) << c.what;
        EXPECT_EQ(colSpan, band->GetMaxColSpan()) << c.what;
    }
}
