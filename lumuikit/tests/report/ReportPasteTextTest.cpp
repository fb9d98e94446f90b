// The paste splitter's rules, case by case, and the control's paste that
// fills the cells it gives and tells each as a value change.
#include "lumuikit/report/ReportPasteText.h"

#include "ReportScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using report_scene::ReportTest;

namespace report_paste_text_test {

// Holds its own copy of the text, so that it can be kept after the splitter returns. The defaulted
// comparison lets whole vectors be checked with one EXPECT_EQ.
struct Cell {
    int row;
    int column;
    std::u16string text;
    bool operator==(const Cell&) const = default;
};

// Collects the cells in the order they are reported, so an expected list fixes the order as well
// as the contents. Each call also checks that the returned count equals the number of callbacks.
std::vector<Cell> Split(std::u16string_view text, int row, int column, int rows, int columns)
{
    std::vector<Cell> cells;
    const auto keep = [&](const lumuikit::ReportPasteCell& cell) {
        cells.push_back({cell.row, cell.column, std::u16string(cell.text)});
    };
    const int count = lumuikit::SplitReportPasteText(text, row, column, rows, columns, keep);
    EXPECT_EQ(count, static_cast<int>(cells.size()));
    return cells;
}

struct Case {
    const char* name;
    std::u16string text;
    int row;
    int column;
    std::vector<Cell> expected;
};

}  // namespace report_paste_text_test

using report_paste_text_test::Case;
using report_paste_text_test::Cell;

// In the first case the paste starts at row 0, column 1: a and b take columns 1 and 2, and c goes
// back to column 1 of the next row. The tab after c ends a piece without opening another, whereas
// an empty piece between two tabs does empty its cell. A line that begins with a tab stops
// everything, but one that begins with a blank gives an empty first cell.
TEST(ReportPasteText, SplitsByTheRules)
{
    // A grid of 4 rows and 3 columns.
    const std::vector<Case> cases = {
        {"block with CRLF and a trailing tab", u"a\tb\r\nc\t\r\n", 0, 1,
         {{0, 1, u"a"}, {0, 2, u"b"}, {1, 1, u"c"}}},
        {"a first line starting with a tab changes nothing", u"\ta\tb\r\nc", 0, 0, {}},
        {"an empty line ends the paste", u"a\n\nb", 0, 0, {{0, 0, u"a"}}},
        {"an inner empty piece empties its cell", u"a\t\tc", 1, 0, {{1, 0, u"a"}, {1, 1, u""}, {1, 2, u"c"}}},
        {"pieces are trimmed of blanks", u"  a \t b\t", 0, 0, {{0, 0, u"a"}, {0, 1, u"b"}}},
        {"a blank first cell is not empty", u" \tx", 0, 0, {{0, 0, u""}, {0, 1, u"x"}}},
        {"columns past the last are skipped", u"a\tb\tc\td\te\nf", 0, 1,
         {{0, 1, u"a"}, {0, 2, u"b"}, {1, 1, u"f"}}},
        {"rows past the last end it", u"1\n2\n3\n4\n5\n6", 2, 0, {{2, 0, u"1"}, {3, 0, u"2"}}},
        {"no final line end", u"x", 3, 2, {{3, 2, u"x"}}},
        {"a start outside the grid gives nothing", u"x", 4, 0, {}},
        {"a negative start gives nothing", u"x", -1, 0, {}},
        {"an empty text gives nothing", u"", 0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report_paste_text_test::Split(c.text, c.row, c.column, 4, 3), c.expected) << c.name;
}

TEST(ReportPasteText, AHugeTextIsBoundedByTheGrid)
{
    // Ten thousand lines of a thousand cells into a 2 x 2 grid: four cells,
    // and the walk stops at the third line.
    std::u16string line;
    // Each line is 1000 pieces of five characters plus the line end, 5002 in all, so the whole
    // text is about fifty million characters.
    for (int i = 0; i < 1000; ++i)
        line += u"cell\t";
    line += u"\r\n";
    std::u16string text;
    for (int i = 0; i < 10000; ++i)
        text += line;
    int calls = 0;
    const int count = lumuikit::SplitReportPasteText(text, 0, 0, 2, 2,
                                                     [&](const lumuikit::ReportPasteCell& cell) {
                                                         ++calls;
                                                         // The bounds are checked inside the callback,
                                                         // because a count of four alone would not show a
                                                         // cell reported outside the grid.
                                                         EXPECT_LT(cell.row, 2);
                                                         EXPECT_LT(cell.column, 2);
                                                     });
    EXPECT_EQ(count, 4);
    EXPECT_EQ(calls, 4);
}

TEST_F(ReportTest, PasteTextFillsTheCellsThatExist)
{
    report_scene::Scene scene;
    // Three columns and two records, so the last valid cell is row 1, column 2.
    scene.Fill(3, 2);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    // Read-only: nothing.
    EXPECT_EQ(report.PasteText(CString(u"x"), 0, 0), 0);
    report.AllowEdit(TRUE);
    // A read-only cell is skipped but still counts as a place.
    report.GetRecords()->GetAt(1)->GetItem(2)->SetEditable(FALSE);
    // From row 0, column 1: a and b fill the rest of row 0, and c goes to row 1, column 1. The d
    // falls on the read-only cell, e and f lie past the last column, and g is past the last row.
    // The result of 4 counts the place of d, though only three cells change.
    EXPECT_EQ(report.PasteText(CString(u"a\tb\r\nc\td\te\tf\r\ng\r\n"), 0, 1), 4);
    CXTPReportRecords* records = report.GetRecords();
    EXPECT_EQ(records->GetAt(0)->GetItem(1)->GetCaption(nullptr), CString(u"a"));
    EXPECT_EQ(records->GetAt(0)->GetItem(2)->GetCaption(nullptr), CString(u"b"));
    EXPECT_EQ(records->GetAt(1)->GetItem(1)->GetCaption(nullptr), CString(u"c"));
    // The read-only cell keeps the text that Fill gave it.
    EXPECT_EQ(records->GetAt(1)->GetItem(2)->GetCaption(nullptr), CString(u"r1c2"));
    EXPECT_EQ(records->GetAt(0)->GetItem(0)->GetCaption(nullptr), CString(u"r0c0"));
    const auto changed = scene.Of(XTP_NM_REPORT_VALUECHANGED);
    // Three and not four, since the read-only cell sends no change. The list covers the whole life
    // of the scene, so this also shows that the refused paste at the start sent none.
    ASSERT_EQ(changed.size(), 3U);
    // Changes arrive in the order of the text, so index 2 is the c at row 1, column 1.
    EXPECT_EQ(changed[2].row, report.GetRows()->GetAt(1));
    EXPECT_EQ(changed[2].column, report.GetColumns()->GetAt(1));
    EXPECT_EQ(changed[2].item, records->GetAt(1)->GetItem(1));
}

TEST_F(ReportTest, NumberItemsTakePastedTextAsNumbers)
{
    report_scene::Scene scene;
    CXTPReportControl& report = scene.Report();
    report.AddColumn(new CXTPReportColumn(0, u"Amount", 80, FALSE));
    auto* record = new CXTPReportRecord();
    auto* number = new CXTPReportRecordItemNumber(1.5);
    record->AddItem(number);
    report.AddRecord(record);
    report.Populate();
    EXPECT_EQ(number->GetCaption(nullptr), CString(u"1.5"));
    report.AllowEdit(TRUE);
    // The blanks around the number are dropped and the rest is parsed into the value, which the
    // next check reads directly and not through the caption.
    report.PasteText(CString(u" 42.25 "), 0, 0);
    EXPECT_EQ(number->GetValue(), 42.25);
    EXPECT_EQ(number->GetCaption(nullptr), CString(u"42.25"));
    number->SetFormatString(u"%.1f kg");
    // 42.25 is exact in binary and lies halfway between 42.2 and 42.3, so printf rounding to even
    // gives 42.2.
    EXPECT_EQ(number->GetCaption(nullptr), CString(u"42.2 kg"));
    // A format with conversions of other kinds is not trusted with a double.
    number->SetFormatString(u"%s%n");
    // The fallback is the caption the number had before it was given any format.
    EXPECT_EQ(number->GetCaption(nullptr), CString(u"42.25"));
}
