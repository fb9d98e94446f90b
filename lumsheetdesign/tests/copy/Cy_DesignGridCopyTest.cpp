// The copy buffer: rows, columns and cells of the real format copied and
// pasted back at real indexes, the script methods' defaults, and the
// queries the grid contents dialog reads.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "../grid/DesignGridFixture_p.h"

#include "lumsheet/Format/Cy_CellSize.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace design_grid_copy_test {

using namespace design_grid_test;

using Method = int32_t (Cy_DesignGrid::*)(const Cy_Variant*, int, Cy_Variant&);

// Keeps the status a script method returns apart from the value it writes, since the tests check
// the two separately.
struct Answer {
    int32_t returned;
    Cy_Variant result;
};

Answer Call(Cy_DesignGrid& grid, Method method, std::vector<Cy_Variant> args)
{
    // The result starts as -100, so a test can tell a method that wrote nothing from one that
    // wrote 0 or -1.
    Answer answer{0, Cy_Variant(-100)};
    answer.returned = (grid.*method)(args.data(), static_cast<int>(args.size()), answer.result);
    return answer;
}

Cy_XString Text(const char* text) { return Cy_XString(text); }

// TearDown destroys whichever grid the member holds at the end. A test that puts another grid
// there has to destroy the first one itself.
class DesignGridCopy : public ::testing::Test {
protected:
    void SetUp() override { grid = Loaded(Fixture("two_formats.xml"), "f1"); }
    void TearDown() override { grid->OnDestroy(); }
    Cy_ObjectPtrT<Cy_DesignGrid> grid;
};

TEST_F(DesignGridCopy, RowsSplitOverTheBands)
{
    // Real rows: head 0, body 1-2, summary 3.
    EXPECT_EQ(grid->CopyRow(0, 1), 2);
    // Real rows 0 and 1 are the head row and the first body row, so each of these bands gives
    // three cells, one per column, and the summary none. Band names match whatever their case.
    EXPECT_EQ(grid->GetCopyRowCount(), 2);
    EXPECT_EQ(grid->GetCopyCellCount(Text("head")), 3);
    EXPECT_EQ(grid->GetCopyCellCount(Text("BODY")), 3);
    EXPECT_EQ(grid->GetCopyCellCount(Text("summary")), 0);
    // Rows in the buffer count from 0 within each band: real row 1 becomes body row 0.
    EXPECT_EQ(grid->GetCopyCell(Text("body"), 0)->GetRow(), 0);
    EXPECT_EQ(Prop(grid->GetCopyCell(Text("body"), 2), "text"), "b02");
    // An unknown band name gives null and a count of -1, while a known band with nothing copied
    // gives 0.
    EXPECT_EQ(grid->GetCopyBand(Text("foot")), nullptr);
    EXPECT_EQ(grid->GetCopyCellCount(Text("foot")), -1);

    // The second body row comes to copy row 0.
    EXPECT_EQ(grid->CopyRow(2, 2), 1);
    EXPECT_EQ(Prop(grid->GetCopyCell(Text("body"), 0), "text"), "b10");
    EXPECT_EQ(grid->GetCopyCell(Text("body"), 0)->GetRow(), 0);
}

TEST_F(DesignGridCopy, RangesAtTheIntLimitsCopyNothingWithoutOverflow)
{
    // A loop or a length computed from these limits overflows easily: the number of indexes from
    // low to high does not fit in 32 bits. The range has to be cut to the 3 columns and 4 rows
    // that exist.
    const int32_t low = INT32_MIN, high = INT32_MAX;
    EXPECT_GT(grid->CopyCol(low, high), 0);
    EXPECT_EQ(grid->GetCopyColCount(), 3);
    EXPECT_GT(grid->CopyRow(low, high), 0);
    EXPECT_EQ(grid->GetCopyRowCount(), 4);
    (void)grid->CopyCell(low, low, high, high);
    // The returned 1 is not the number of entries copied: the column lies outside the format, and
    // the buffer holds none afterwards. Callers that need the number copied read GetCopyColCount
    // or GetCopyRowCount.
    EXPECT_EQ(grid->CopyCol(high, high), 1);
    EXPECT_EQ(grid->GetCopyColCount(), 0);
    EXPECT_EQ(grid->CopyRow(low, low), 1);
    EXPECT_EQ(grid->GetCopyRowCount(), 0);
}

TEST_F(DesignGridCopy, APastePastTheEndGoesToTheEnd)
{
    // Far past the last column or row: at the end, and the contents still
    // load (no cell beyond the format's limits).
    EXPECT_EQ(grid->CopyCol(0, 0), 1);
    EXPECT_EQ(grid->PasteCol(276224530), 1);
    // Three columns and one pasted make four. The copy of column 0 sits at index 3, the first free
    // one, and not at the index asked for.
    ASSERT_EQ(grid->GetRealCols()->Count(), 4);
    EXPECT_EQ(LabelAt(grid->GetRealHeadBand(), 0, 3), "h00");
    EXPECT_EQ(grid->CopyRow(1, 1), 1);
    (void)grid->PasteRow(INT32_MAX);
    EXPECT_EQ(grid->GetRealRows()->Count(), 5);
    Cy_ObjectPtrT<Cy_DesignGrid> again(new Cy_DesignGrid);
    // A second grid reads the contents back, so the check covers the written text and not only the
    // bands in memory.
    EXPECT_EQ(again->LoadDesignContents(grid->getRealContents(), Cy_XString("f1")), 0);
    again->OnDestroy();
}

TEST_F(DesignGridCopy, AColumnCutsASpanningCell)
{
    // The grid from SetUp is destroyed before it is replaced, because TearDown will only see the
    // new one.
    grid->OnDestroy();
    grid = Loaded("<Formats><Format id=\"s\"><Columns><Col size=\"10\"/><Col size=\"20\"/><Col size=\"30\"/>"
                  "</Columns><Band id=\"body\"><Cell row=\"0\" col=\"0\" colspan=\"3\" text=\"span\"/>"
                  "<Cell row=\"1\" col=\"2\" text=\"right\"/></Band></Format></Formats>",
                  "s");
    EXPECT_EQ(grid->CopyCol(1, 1), 1);
    // The cell that starts at column 0 and spans three columns covers column 1, so it is copied,
    // cut down to that column: column 0 in the buffer, span 1, text kept. The cell at column 2
    // lies outside the range. The size 20 is that of the source column 1.
    ASSERT_EQ(grid->GetCopyCellCount(Text("body")), 1);
    const Cy_Cell* cut = grid->GetCopyCell(Text("body"), 0);
    EXPECT_EQ(cut->GetCol(), 0);
    EXPECT_EQ(cut->GetColSpan(), 1);
    EXPECT_EQ(Prop(const_cast<Cy_Cell*>(cut), "text"), "span");
    ASSERT_EQ(grid->GetCopyColCount(), 1);
    EXPECT_EQ(grid->GetCopyCol(0)->GetSize(), 20);
}

TEST_F(DesignGridCopy, CellsCoveringTheWholeRange)
{
    // Real row 1 is body row 0 (the body's share ends at its last row
    // index - 1): the cells reaching over rows 0..0 and columns 1..1, that
    // is, all but the last column's; the head takes no part with its one
    // row.
    EXPECT_EQ(grid->CopyCell(1, 1, 1, 1), 4);
    // Copying cells puts no row entries in the buffer, unlike CopyRow, which fills both.
    EXPECT_EQ(grid->GetCopyRowCount(), 0);
    EXPECT_EQ(grid->GetCopyCellCount(Text("head")), 0);
    for (int i = 0; i < grid->GetCopyCellCount(Text("body")); ++i)
        EXPECT_LE(grid->GetCopyCell(Text("body"), i)->GetCol(), 1);
}

TEST_F(DesignGridCopy, PasteAtTheBodyEnd)
{
    // H = 1, B = 2: the two body rows pasted at H + B - 1 land after the
    // last body row, their entries at 2.
    EXPECT_EQ(grid->CopyRow(1, 2), 2);
    EXPECT_GE(grid->PasteRow(2), 0);
    (void)grid->ReloadFromRealContents();
    // The band's row count goes from 2 to 4. Body rows 2 and 3 are the copies of rows 0 and 1,
    // hence the texts b00 and b12.
    EXPECT_EQ(grid->GetRealBodyBand()->GetMaxRow(), 4);
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 2, 0), "b00");
    EXPECT_EQ(LabelAt(grid->GetRealBodyBand(), 3, 2), "b12");
    // Four entries and two pasted make six. As the new ones start at index 2, the last of the old
    // entries moves from 3 to 5.
    ASSERT_EQ(grid->GetRealRows()->Count(), 6);
    EXPECT_EQ(grid->GetRealRow(2)->GetSize(), 22);
    EXPECT_EQ(grid->GetRealRow(5)->GetSize(), 26);

    // An empty buffer pastes nothing.
    grid->ClearCopy();
    EXPECT_EQ(grid->PasteRow(1), 0);
    EXPECT_EQ(grid->PasteCol(1), 0);
}

TEST_F(DesignGridCopy, MethodDefaults)
{
    (void)Call(*grid, &Cy_DesignGrid::method_copyRow, {});
    EXPECT_EQ(grid->GetCopyRowCount(), 1);
    // Three arguments instead of the four corners: the call is refused with -1, where copyRow
    // above fills in its missing arguments and copies one row.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_copyCell, {Cy_Variant(1), Cy_Variant(1), Cy_Variant(1)}).returned,
              -1);
    const Answer row = Call(*grid, &Cy_DesignGrid::method_getCopyRow, {});
    EXPECT_EQ(row.returned, -1);
    EXPECT_EQ(row.result.ToObject(), nullptr);
    // Here the -1 is the written result, not the status: leaving out the band gives the same count
    // as an unknown band name.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_getCopyCellCount, {}).result.ToInt32(), -1);
    // The starting value is still there, so pasteCell wrote no result in this call.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_pasteCell, {Cy_Variant(0), Cy_Variant(0)}).result.ToInt32(), -100);
    const Answer band = Call(*grid, &Cy_DesignGrid::method_getCopyBand, {Cy_Variant(Text("head"))});
    EXPECT_EQ(band.result.ToObject(), grid->GetCopyBand(Text("head")));
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_countHead, {}).result.ToInt32(), 1);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_countBody, {}).result.ToInt32(), 2);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_countSumm, {}).result.ToInt32(), 1);
}

TEST_F(DesignGridCopy, RowIndexOfADesignCell)
{
    // The expected values are real row indexes, counted through head, body and summary. Body row 1
    // comes after one head row, so 1 + 1 = 2; summary row 0 comes after the head and two body
    // rows, so 1 + 2 + 0 = 3.
    const struct {
        int32_t band;
        int row, col, expected;
    } cases[] = {
        {Cy_Grid::kRowHead, 1, 1, 0},
        {0, 1, 2, 2},
        {Cy_Grid::kRowSumm, 0, 1, 3},
    };
    for (const auto& c : cases) {
        Cy_CellBand* band = c.band == Cy_Grid::kRowHead ? grid->GetDesignHeadBand()
                            : c.band == 0               ? grid->GetDesignBodyBand()
                                                        : grid->GetDesignSummBand();
        // getRowIndex takes the cell's index within its band, not its row, so the row and column
        // of the case are turned into an index first.
        const int index = IndexAt(band, c.row, c.col);
        ASSERT_GE(index, 0);
        EXPECT_EQ(grid->getRowIndex(index, c.band), c.expected) << c.band;
    }
    // A band code that matches no band and a cell index past the end of the band both give -1.
    EXPECT_EQ(grid->getRowIndex(0, -4), -1);
    EXPECT_EQ(grid->getRowIndex(999, 0), -1);
}

TEST_F(DesignGridCopy, PasteRecordGoesOnlyToARegisteredHandle)
{
    Cy_DesignCellInfo record;
    record.Init(grid.Get());
    EXPECT_EQ(grid->CopyRow(1, 1), 1);
    // A number that was never registered is refused, even though the buffer holds a row ready to
    // be handed over.
    EXPECT_EQ(grid->getPasteRow(0x55aa), -1);
    const int32_t handle = grid->RegisterCellInfo(&record);
    EXPECT_EQ(grid->getPasteRow(handle), 0);
    // The record receives the copied body row: its three cells and its one row entry.
    EXPECT_EQ(record.GetBodyBand()->Count(), 3);
    EXPECT_EQ(record.GetRows()->Count(), 1);
    // The record was set up with the grid, so it is destroyed here while the grid still exists;
    // TearDown destroys the grid afterwards.
    record.Destroy();
}

}  // namespace design_grid_copy_test
