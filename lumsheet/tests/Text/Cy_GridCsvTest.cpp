// The body as comma-separated text: fields by format column with merged
// cells, uncovered positions and sub-cells, quoting, suppressed repeats,
// the selection by select type, display rows only, and the text limit.
#include "../Core/GridCursorFixture_p.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <gtest/gtest.h>

#include <string>

using namespace grid_cursor_test;
using grid_test::Str;

namespace {

// A left column and three body columns; records of two rows. The first
// row: k (suppressed), t, and m merged over the last two columns; the
// second: a literal under k's column and t under the last, the columns
// between uncovered.
constexpr const char* kCsvFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="40" band="left"/><Column size="50"/><Column size="60"/><Column size="70"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/><Row size="20"/></Rows>
    <Band id="head"><Cell text="K"/><Cell col="1" text="T"/></Band>
    <Band id="body"><Cell text="bind:k" suppress="1"/><Cell col="1" text="bind:t"/>
      <Cell col="2" colspan="2" text="bind:m"/><Cell row="1" text="lit"/><Cell row="1" col="3" text="bind:t"/></Band>
    </Format></Formats></Grid>)";

struct CsvGrid {
    CsvGrid() : dataset(new Cy_NormalDataset), grid()
    {
        dataset->SetName("csv");
        for (const char* column : {"k", "t", "m"})
            EXPECT_GE(dataset->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 32, 0), 0);
        Add("A", "a\"b", "x");
        Add("A", "c,d", "line\nfeed");
        Add("B", "", "y");
        grid = LaidOut(dataset.Get(), kCsvFormat);
    }
    void Add(const char* k, const char* t, const char* m)
    {
        const int row = dataset->AppendRow(0);
        const char* values[] = {k, t, m};
        for (int c = 0; c < 3; ++c)
            EXPECT_GE(dataset->SetColumn(row, c, Cy_Variant(Cy_XString(values[c]))), 0);
    }
    std::string Csv(int selOnly = 0, int keepRepeats = 0) { return Str(grid->GetCsvData(selOnly, keepRepeats)); }

    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_ObjectPtrT<CursorGrid> grid;
};

// The lines of rows 0, 1 and 2 (with the repeated "A" of row 1 as given).
std::string Row0() { return "\"A\",\"a\\\"b\",\"x\",\"\"\n\"lit\",\"a\\\"b\""; }
std::string Row1(const char* k) { return std::string("\"") + k + "\",\"c,d\",\"line\nfeed\",\"\"\n\"lit\",\"c,d\""; }
std::string Row2() { return "\"B\",\"\",\"y\",\"\"\n\"lit\",\"\""; }

}  // namespace

TEST(CyGridCsv, AllRowsQuotedWithMergesRepeatsAndGaps)
{
    CsvGrid f;
    ASSERT_EQ(f.grid->m_nRowCount, 3);
    EXPECT_EQ(f.Csv(), Row0() + "\n" + Row1("") + "\n" + Row2());
    EXPECT_EQ(f.Csv(0, 1), Row0() + "\n" + Row1("A") + "\n" + Row2());

    // The script method: the optional arguments, the same text.
    Cy_Variant result;
    EXPECT_EQ(f.grid->CallMethod(Cy_XString("getCsvData"), nullptr, 0, result), 0);
    EXPECT_EQ(Str(result.ToString()), f.Csv());
    const Cy_Variant args[] = {Cy_Variant(false), Cy_Variant(true)};
    EXPECT_EQ(f.grid->CallMethod(Cy_XString("getCsvData"), args, 2, result), 0);
    EXPECT_EQ(Str(result.ToString()), f.Csv(0, 1));

    // Below a scrolled view's first row the repeat shows again.
    f.grid->m_scroll.m_nTopRow = 1;
    EXPECT_EQ(f.Csv(), Row0() + "\n" + Row1("A") + "\n" + Row2());
}

TEST(CyGridCsv, NoDatasetNoRowsOrOnlyHiddenRowsGiveTheEmptyText)
{
    CsvGrid f;
    Cy_ObjectPtrT<Cy_NormalDataset> empty(new Cy_NormalDataset);
    ASSERT_GE(empty->AddColumn(Cy_XString("k"), CY_COLTYPE_STRING, 32, 0), 0);
    Cy_Variant bind;
    bind.SetObject(empty.Get(), 0);
    ASSERT_EQ(f.grid->set_binddataset(bind), 0);
    ASSERT_EQ(f.grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    EXPECT_EQ(f.Csv(), "");
    Cy_Variant result(Cy_XString("kept"));
    EXPECT_EQ(f.grid->CallMethod(Cy_XString("getCsvData"), nullptr, 0, result), 0);
    EXPECT_EQ(Str(result.ToString()), "");

    Cy_ObjectPtrT<CursorGrid> unbound(new CursorGrid);
    EXPECT_EQ(Str(unbound->GetCsvData(0, 0)), "");
}

// A filter shows rows 0 and 2 only: the export covers the rows shown, not
// the dataset's three.
TEST(CyGridCsv, FilteredRowsAreLeftOut)
{
    CsvGrid f;
    ASSERT_EQ(f.dataset->FilterRow(1, 1), 0);
    ASSERT_EQ(f.grid->m_nRowCount, 2);
    EXPECT_EQ(f.Csv(), Row0() + "\n" + Row2());
}

TEST(CyGridCsv, SelectionOnlyByType)
{
    struct Case {
        const char* type;
        int cell1, row1, cell2, row2, mode2;  // second selection with Shift (1) or Ctrl (2)
        std::string expected;
    };
    const Case cases[] = {
        // One row: all columns and lines of it, the repeat kept on its
        // first line as the first exported row.
        {"row", 1, 1, 1, 1, 0, Row1("A")},
        // Ctrl-picked rows: each of them, in order.
        {"multirow", 1, 0, 1, 2, 2, Row0() + "\n" + Row2()},
        // A cell: its own field only.
        {"cell", 1, 2, 1, 2, 0, "\"\""},
        // From t of row 0 to the second line's t of row 1: columns 1 to
        // 3, from the first line of row 0 to the second of row 1.
        {"area", 1, 0, 4, 1, 1, "\"a\\\"b\",\"x\",\"\"\n\"a\\\"b\"\n\"c,d\",\"line\nfeed\",\"\"\n\"c,d\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CsvGrid f;
        (void)f.grid->set_selecttype(Cy_Variant(Cy_XString(c.type)));
        ASSERT_EQ(f.grid->ChangeSelect(c.cell1, c.row1, 0, 0, 0, Cy_Grid::kNoRow), 1);
        if (c.row2 != c.row1 || c.cell2 != c.cell1) {
            f.grid->shift = c.mode2 & 1;
            ASSERT_EQ(f.grid->ChangeSelect(c.cell2, c.row2, 0, c.mode2, 0, Cy_Grid::kNoRow), 1);
        }
        EXPECT_EQ(f.Csv(1), c.expected);
    }
}

// Sub-cells: each position takes the sub-cell covering it; a position none
// covers writes the separator alone, and a sub-cell spanning two rows
// writes "" below its first.
TEST(CyGridCsv, SubCellsByPosition)
{
    CsvGrid f;
    Cy_Cell* merged = f.grid->GetBodyBand()->Get(2);
    merged->SetPlace(0, 2, 2, 2);  // now over both lines of columns 2 and 3
    f.grid->GetBodyBand()->Get(4)->SetPlace(1, 9, 1, 1);  // out of the way
    Cy_Cell* tall = merged->SubAppend(nullptr);
    ASSERT_NE(tall, nullptr);
    tall->SetPlace(0, 0, 2, 1);
    ASSERT_EQ(tall->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("p"))), 0);
    Cy_Cell* small = merged->SubAppend(nullptr);
    small->SetPlace(0, 1, 1, 1);
    ASSERT_EQ(small->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("q"))), 0);
    // Row 0 only, as the selection of the row type.
    ASSERT_EQ(f.grid->ChangeSelect(1, 0, 0, 0, 0, Cy_Grid::kNoRow), 1);
    EXPECT_EQ(f.Csv(1), "\"A\",\"a\\\"b\",\"p\",\"q\"\n\"lit\",\"\",");
}

TEST(CyGridCsv, TextPastTheLimitIsRefusedWhole)
{
    CsvGrid f;
    const std::string whole = f.Csv();
    f.grid->m_nCsvTextLimit = whole.size();
    EXPECT_EQ(f.Csv(), whole);
    f.grid->m_nCsvTextLimit = whole.size() - 1;
    Cy_Variant result(Cy_XString("kept"));
    EXPECT_EQ(f.grid->CallMethod(Cy_XString("getCsvData"), nullptr, 0, result), 0x85000002);
    EXPECT_EQ(Str(result.ToString()), "");
    // Unset, the limit is the engine's own for every text a script gets.
    f.grid->m_nCsvTextLimit = 0;
    const size_t engine = CyScriptSetTextLimit(whole.size() - 1);
    EXPECT_EQ(f.grid->CallMethod(Cy_XString("getCsvData"), nullptr, 0, result), 0x85000002);
    CyScriptSetTextLimit(whole.size());
    EXPECT_EQ(f.Csv(), whole);
    CyScriptSetTextLimit(engine);
}

// A script run under an operation budget stops in the export as it would in
// a loop of its own, with no text.
TEST(CyGridCsv, AnOperationBudgetStopsTheExport)
{
    CsvGrid f;
    const std::string whole = f.Csv();
    CyScriptSetStepBudget(3);
    Cy_Variant result(Cy_XString("kept"));
    const int32_t code = f.grid->CallMethod(Cy_XString("getCsvData"), nullptr, 0, result);
    CyScriptSetStepBudget(0);
    EXPECT_EQ(code, CY_SCRIPT_STOP);
    EXPECT_EQ(Str(result.ToString()), "");
    EXPECT_EQ(f.Csv(), whole);
}
