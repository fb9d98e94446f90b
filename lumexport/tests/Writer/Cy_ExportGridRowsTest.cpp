// The band walk over the shared report grid: border classes of head and
// records, a two-row body, merged and suppressed runs, masked numbers, the
// excepted styles, the start cell's padding, selected records and the
// progress per record.
#include "WriterFixture_p.h"

#include "../Support/ExportGridScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using writer_test::CellsByRow;
using writer_test::ClassesByRow;
using writer_test::Count;
using writer_test::Options;
using writer_test::Walk;
using Classes = std::vector<std::vector<std::string>>;

// The head option is a set of bits: 1 drops the head and 2 the summary, so 3 drops both and leaves
// the records alone.
constexpr int32_t kNoHeadNoSumm = 3, kNoSumm = 2;
// The same values as "suppress", "nosuppress" and "merge" in the ExportMergeType table.
constexpr int32_t kSuppressRuns = 1, kNoSuppress = 2, kMerge = 0x10;

// Adds nothing to the shared scene; it gives these tests a suite name of their own.
class ExportGridRows : public export_test::ExportGridScene {};

TEST_F(ExportGridRows, HeadAndFirstRecordCarryTheTopBorder)
{
    Cy_Grid* grid = Build({.records = 3});
    ASSERT_NE(grid, nullptr);
    Walk walk;
    const std::string html = walk.Rows(grid, {.head = kNoSumm, .merge = kNoSuppress});
    // One inner list per table row, the head first and then three records. The middle letter of a
    // class tells whether the cell draws its top border, t for yes and n for no. From the second
    // record on it is n, since the bottom border of the row above already draws that line.
    EXPECT_EQ(ClassesByRow(html), (Classes{{"btb", "btb", "btb"},
                                           {"btb", "btb", "btb"},
                                           {"bnb", "bnb", "bnb"},
                                           {"bnb", "bnb", "bnb"}}));
    // Only records count as progress: four table rows were written, but the head is not among the
    // three.
    EXPECT_EQ(Cy_ExportWriterProbe::RecordsDone(*walk.exporter), 3);
    // The summary, a band of its own, starts with its top border again.
    Walk withSummary;
    // Without the head option that drops it, the summary is written after the records, so back()
    // is its row.
    EXPECT_EQ(ClassesByRow(withSummary.Rows(grid, {.merge = kNoSuppress})).back(),
              (std::vector<std::string>{"btb", "btb", "btb"}));
}

TEST_F(ExportGridRows, ATwoRowBodyTopsOnlyTheFirstRecordsFirstFormatRow)
{
    Cy_Grid* grid = Build({.records = 2, .bodyRows = 2});
    ASSERT_NE(grid, nullptr);
    Walk walk;
    const std::string html = walk.Rows(grid, {.head = kNoSumm, .merge = kNoSuppress});
    // One head row and two records of two format rows make five table rows. The second format row
    // of a record has a single cell, because the other two columns are covered by cells spanning
    // both rows. Two such cells in each of two records give the four rowspans counted below.
    EXPECT_EQ(ClassesByRow(html), (Classes{{"btb", "btb", "btb"},
                                           {"btb", "btb", "btb"},
                                           {"bnb"},
                                           {"bnb", "bnb", "bnb"},
                                           {"bnb"}}));
    EXPECT_EQ(Count(html, " rowspan=2 "), 4);
}

TEST_F(ExportGridRows, MergeSpansARunOfEqualSuppressedValues)
{
    Cy_Grid* grid = Build({.records = 4});
    ASSERT_NE(grid, nullptr);
    Walk walk;
    // The first three records share the dept "Sales" and the fourth has "Service". The run becomes
    // one cell spanning three rows, and the two rows beneath leave the dept cell out altogether,
    // which is why they hold two cells instead of three. Writing an empty cell there would push
    // the other columns to the right.
    const auto rows = CellsByRow(walk.Rows(grid, {.head = kNoHeadNoSumm, .merge = kMerge}));
    ASSERT_EQ(rows.size(), 4u);
    // rfind with position 0 can match only at the start, so this is a prefix test: the rowspan
    // must be the cell's first attribute.
    EXPECT_EQ(rows[0][0].rfind("<td rowspan=3 ", 0), 0u) << rows[0][0];
    EXPECT_NE(rows[0][0].find(">Sales</td>"), std::string::npos) << rows[0][0];
    EXPECT_EQ(rows[1].size(), 2u);
    EXPECT_EQ(rows[2].size(), 2u);
    // The next run starts on its own.
    EXPECT_EQ(rows[3].size(), 3u);
    EXPECT_NE(rows[3][0].find(">Service</td>"), std::string::npos) << rows[3][0];
    EXPECT_EQ(rows[3][0].find("rowspan"), std::string::npos) << rows[3][0];
}

TEST_F(ExportGridRows, SuppressFirstLeavesTheRepeatsEmptyAndClosesTheRun)
{
    Cy_Grid* grid = Build({.records = 6, .suppressAlign = "first"});
    ASSERT_NE(grid, nullptr);
    Walk walk;
    // Unlike merging, suppression keeps a dept cell in each record, so row[0] is the dept in all
    // six rows, and only its text and borders change.
    const auto rows = CellsByRow(walk.Rows(grid, {.head = kNoHeadNoSumm, .merge = kSuppressRuns}));
    ASSERT_EQ(rows.size(), 6u);
    std::vector<std::string> classes, contents;
    for (const auto& row : rows) {
        const std::string& dept = row[0];
        // The text " class=" is seven characters long, and the three after it are the class name.
        classes.push_back(dept.substr(dept.find(" class=") + 7, 3));
        const size_t close = dept.rfind("</td>");
        // Takes the text between the last ">" before the closing tag and that tag. In a cell
        // ending in ">Sales</td>" this is "Sales"; in one ending in "></td>" the found ">" sits at
        // close - 1, so the length comes to 0 and the content is empty.
        contents.push_back(dept.substr(dept.rfind('>', close - 1) + 1, close - dept.rfind('>', close - 1) - 1));
        // A suppressed repeat must not carry a type attribute either, as it has no value to
        // describe.
        if (contents.back().empty())
            EXPECT_EQ(dept.find(" x:"), std::string::npos) << dept;
    }
    // The borders frame each run of three as one block: "btn" opens it with a top border, "bnn"
    // continues it without lines between, and "bnb" closes it at the bottom.
    EXPECT_EQ(classes, (std::vector<std::string>{"btn", "bnn", "bnb", "bnn", "bnn", "bnb"}));
    EXPECT_EQ(contents, (std::vector<std::string>{"Sales", "", "", "Service", "", ""}));
}

TEST_F(ExportGridRows, AMaskedNumberCarriesItsNumberFormat)
{
    Cy_Grid* grid = Build({.records = 1});
    ASSERT_NE(grid, nullptr);
    Walk walk;
    const auto rows = CellsByRow(walk.Rows(grid, {.head = kNoHeadNoSumm}));
    ASSERT_EQ(rows.size(), 1u);
    const std::string& amount = rows[0][1];
    EXPECT_NE(amount.find(" align=right valign="), std::string::npos) << amount;
    // The format has the two decimals of the displayed number, and the text keeps its thousands
    // comma beside the x:num mark. The doubled backslashes are C++ escapes; the page holds single
    // ones.
    const std::string tail = " style=\"mso-number-format:'\\#\\,\\#\\#0\\.00'\" x:num>1,234.50</td>";
    EXPECT_EQ(amount.substr(amount.size() - tail.size()), tail) << amount;
    EXPECT_NE(rows[0][2].find(" style=\"mso-number-format:'\\@';\" x:str>item&#32;0</td>"), std::string::npos)
        << rows[0][2];
}

TEST_F(ExportGridRows, ExceptedStylesDropTheirAttributes)
{
    Cy_Grid* grid = Build({.records = 2});
    ASSERT_NE(grid, nullptr);
    struct Row {
        // A set of the ExceptStyleType bits: 1 color, 2 background, 4 font, 8 align. The row with
        // 0 shows that the attributes are there to begin with, so their absence in the later rows
        // means something. Excepting the font drops the text color too, while excepting the color
        // leaves the font. The piece "color:#" has a colon, so it cannot match a bgcolor
        // attribute.
        uint32_t except;
        std::vector<const char*> absent;
        std::vector<const char*> present;
    } rows[] = {
        {0, {}, {" bgcolor=#dde3ec", " bgcolor=#e8f0fe", "color:#b00020", "font-family:", " align=", " valign="}},
        {4, {"font-family:", "font-size:", "color:#"}, {" bgcolor=#e8f0fe", " align=right"}},
        {1, {"color:#"}, {"font-family:", " bgcolor=#e8f0fe"}},
        {2, {" bgcolor="}, {"color:#b00020", " align="}},
        {8, {" align=", " valign="}, {" bgcolor=#e8f0fe", "font-family:"}},
    };
    for (const Row& row : rows) {
        Walk walk;
        const std::string html = walk.Rows(grid, {.exceptStyle = row.except});
        for (const char* piece : row.absent)
            EXPECT_EQ(html.find(piece), std::string::npos) << row.except << " " << piece;
        for (const char* piece : row.present)
            EXPECT_NE(html.find(piece), std::string::npos) << row.except << " " << piece;
    }
}

TEST_F(ExportGridRows, TheStartCellPadsRowsAndColumnsInTheFile)
{
    Cy_Grid* grid = Build({.records = 2});
    ASSERT_NE(grid, nullptr);
    // The argument picks the road: 1 writes for a file, 0 for pasting. The same start cell is
    // handled differently on the two.
    Walk file(1);
    const std::string html = file.Rows(grid, {.range = "Data!C5"});
    EXPECT_EQ(std::string(file.work.sheetName.GetString()), "Data");
    // C5 is the fifth row: four empty rows put the head on it.
    const std::string padding = "<tr></tr>\r\n<tr></tr>\r\n<tr></tr>\r\n<tr></tr>\r\n";
    // The five extra characters are "<tr>\n", the opening of the first real row. Comparing them
    // along with the padding proves that no fifth empty row follows.
    EXPECT_EQ(html.substr(0, padding.size() + 5), padding + "<tr>\n");
    // The padding rows are "<tr></tr>" without a line feed after the opening tag, so this count
    // takes in the real rows only.
    const int tableRows = Count(html, "<tr>\n");
    EXPECT_EQ(tableRows, 4);  // head, two records, summary
    // Column C has index 2, so each real row must open with two empty cells.
    EXPECT_EQ(Count(html, "<tr>\n<td></td><td></td><td"), tableRows);
    // The paste road starts at the cell itself: no padding.
    Walk paste(0);
    const std::string pasted = paste.Rows(grid, {.range = "C5"});
    EXPECT_EQ(pasted.rfind("<tr>\n<td bgcolor=", 0), 0u) << pasted.substr(0, 40);
    EXPECT_EQ(Count(pasted, "<td></td>"), 0);
    EXPECT_EQ(Cy_ExportWriterProbe::StartColumn(*paste.exporter), 2);
    // Four format rows later (head, two records, summary) than row 4.
    EXPECT_EQ(Cy_ExportWriterProbe::StartRow(*paste.exporter), 8);
}

TEST_F(ExportGridRows, SelectedRecordsAloneWithoutHeadAndRuns)
{
    Cy_Grid* grid = Build({.records = 6});
    ASSERT_NE(grid, nullptr);
    SelectRows({1, 4});
    Walk walk;
    // Selected indexes count from 0, so records 1 and 4 are "item 1" and "item 4". Two rows in all
    // show that neither head nor summary was written, although no head option was given.
    const auto rows = CellsByRow(walk.Rows(grid, {.select = 2}));
    EXPECT_EQ(Cy_ExportWriterProbe::MergeMode(*walk.exporter), kNoSuppress);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[0][2].find(">item&#32;1</td>"), std::string::npos) << rows[0][2];
    EXPECT_NE(rows[1][2].find(">item&#32;4</td>"), std::string::npos) << rows[1][2];
    // Runs are not suppressed in a selection: both show their dept.
    EXPECT_NE(rows[0][0].find(">Sales</td>"), std::string::npos) << rows[0][0];
    EXPECT_EQ(ClassesByRow(walk.Rows(grid, {.select = 2}))[0][0], "btb");
    // The same walk wrote the two selected records twice, once for the cells and once for the
    // classes. The exporter's count goes on over both calls: 2 + 2 = 4.
    EXPECT_EQ(Cy_ExportWriterProbe::RecordsDone(*walk.exporter), 4);
}

TEST_F(ExportGridRows, ASummaryOnTopFollowsTheHead)
{
    Cy_Grid* grid = Build({.records = 2});
    ASSERT_NE(grid, nullptr);
    // With this summary type the rows are head 0, summary 1 and records 2 and 3; otherwise the
    // summary would be row 3.
    grid->m_nSummaryType = 1;
    Walk walk;
    const auto rows = CellsByRow(walk.Rows(grid, {.merge = kNoSuppress}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NE(rows[0][0].find(">Dept</td>"), std::string::npos) << rows[0][0];
    EXPECT_NE(rows[1][0].find(">Total</td>"), std::string::npos) << rows[1][0];
    EXPECT_NE(rows[1][0].find(" bgcolor=#f4e9c9"), std::string::npos) << rows[1][0];
    EXPECT_NE(rows[3][2].find(">item&#32;1</td>"), std::string::npos) << rows[3][2];
    // Row 2 is the first record. It keeps its top border although the summary now stands between
    // it and the head.
    EXPECT_EQ(ClassesByRow(walk.Rows(grid, {.merge = kNoSuppress}))[2][0], "btb");
}

TEST_F(ExportGridRows, AnAreaSelectionWritesItsCellsAlone)
{
    Cy_Grid* grid = Build({.records = 5, .selectType = "area"});
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->ChangeSelect(1, 1, 0, 0, 0, Cy_Grid::kNoRow), 1);
    ASSERT_EQ(grid->ChangeSelect(2, 3, 0, 1, 0, Cy_Grid::kNoRow), 1);
    Walk walk;
    const auto rows = CellsByRow(walk.Rows(grid, {.select = 2}));
    EXPECT_EQ(walk.work.areaSelect, 1);
    // Both ends are included, so 1 to 3 stands for three records.
    EXPECT_EQ((std::vector<int32_t>{walk.work.firstRow, walk.work.lastRow}), (std::vector<int32_t>{1, 3}));
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Cells outside the area are left out, not written empty. Hence two cells per row, and the
        // item text at index 1 where a full row has it at index 2.
        ASSERT_EQ(rows[i].size(), 2u) << i;
        EXPECT_NE(rows[i][1].find(">item&#32;" + std::to_string(i + 1) + "</td>"), std::string::npos) << rows[i][1];
        // Every record of an area tops its cells.
        EXPECT_NE(rows[i][0].find(" class=btb"), std::string::npos) << rows[i][0];
    }
    EXPECT_EQ(Cy_ExportWriterProbe::RecordsDone(*walk.exporter), 3);
}

}  // namespace
