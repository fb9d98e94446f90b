// Cells the shared scene does not hold, over a grid without a form: an
// unmasked number, a long text, a text with line breaks and apostrophes,
// and the empty rows of a cross grid.
#include "WriterFixture_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using writer_test::CellsByRow;
using writer_test::Count;
using writer_test::LooseGrid;
using writer_test::Walk;

// The sum of the bits for no head (1) and no summary (2), so the first table row is the first
// record.
constexpr int32_t kNoHeadNoSumm = 3;

// Runs one record through the whole writer and returns the first cell of the first row. If nothing
// was written it returns an empty string, so the caller's comparison fails instead of reading past
// the end of a vector.
std::string OnlyCell(const std::string& cells, const std::vector<std::vector<std::string>>& records)
{
    LooseGrid loose({"a"}, records, cells);
    Walk walk;
    const auto rows = CellsByRow(walk.Rows(loose.grid.Get(), {.head = kNoHeadNoSumm}));
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

// The size test must come first: with a text shorter than the tail, the unsigned subtraction would
// wrap to a huge start position and compare would throw.
bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ExportHtmlCell, AnUnmaskedNumberTakesItsDecimalsFromTheText)
{
    const std::string dq = "\"";
    // Without a mask the number of zeros after the point follows the value's own digits:
    // "1,234.50" gives two, "0.125" three, and "1,234" gives no decimal part at all. The text
    // itself is written as it came, with its comma and its trailing zero.
    struct Row {
        const char* value;
        std::string tail;
    } rows[] = {
        {"1,234.50", "mso-number-format:'\\#\\,\\#\\#0\\.00_ '" + dq + "; x:num>1,234.50</td>"},
        {"1,234", "mso-number-format:'\\#\\,\\#\\#0_ '" + dq + "; x:num>1,234</td>"},
        {"0.125", "mso-number-format:'\\#\\,\\#\\#0\\.000_ '" + dq + "; x:num>0.125</td>"},
    };
    for (const Row& row : rows) {
        const std::string cell = OnlyCell("<Cell text=\"bind:a\" displaytype=\"number\"/>", {{row.value}});
        EXPECT_TRUE(EndsWith(cell, row.tail)) << cell << "\n" << row.tail;
    }
}

TEST(ExportHtmlCell, LongTextsGoWithoutTextFormat)
{
    // The two lengths enclose the limit: 255 characters still get the text format and the x:str
    // mark, while 300 get neither.
    const std::string text(300, 'w');
    EXPECT_TRUE(EndsWith(OnlyCell("<Cell text=\"bind:a\"/>", {{text}}), " >" + text + "</td>"));
    const std::string short255(255, 'w');
    EXPECT_TRUE(EndsWith(OnlyCell("<Cell text=\"bind:a\"/>", {{short255}}),
                         " style=\"mso-number-format:'\\@';\" x:str>" + short255 + "</td>"));
}

TEST(ExportHtmlCell, LineFeedsBreakInsideTheCellAndApostrophesStay)
{
    // The carriage return and line feed together give a single break. Angle brackets from the data
    // are escaped, so "<b>" shows as text, while the break the writer adds stays a real tag.
    const std::string cell = OnlyCell("<Cell text=\"bind:a\"/>", {{"it's\r\nnot<b>"}});
    EXPECT_TRUE(EndsWith(cell, ">it's<br>not&lt;b&gt;</td>")) << cell;
}

TEST(ExportHtmlCell, AnEmptyValueClosesTheCellAtOnce)
{
    const std::string cell = OnlyCell("<Cell text=\"bind:a\" displaytype=\"number\"/>", {{""}});
    // Either vertical alignment is accepted, as the point is what follows it: the cell closes with
    // no content, number format or type mark, even though it is displayed as a number.
    EXPECT_TRUE(EndsWith(cell, "valign=top></td>") || EndsWith(cell, "valign=middle></td>")) << cell;
    EXPECT_EQ(cell.find(" x:"), std::string::npos) << cell;
}

TEST(ExportHtmlCell, ACrossGridWritesOneEmptyRowPerRecord)
{
    LooseGrid loose({"a"}, {{"x"}, {"y"}, {"z"}}, "<Cell text=\"bind:a\"/>");
    // The flag is set on the finished grid before the walk. The record still has a bound cell, yet
    // none may be written.
    loose.grid->m_bCrossGrid = 1;
    Walk walk;
    const std::string html = walk.Rows(loose.grid.Get(), {.head = kNoHeadNoSumm});
    // The whole output is compared, so a changed line ending in any of the three rows fails the
    // test.
    EXPECT_EQ(html, "<tr>\n\r\n</tr>\r\n<tr>\n\r\n</tr>\r\n<tr>\n\r\n</tr>\r\n");
    EXPECT_EQ(Count(html, "<td"), 0);
}

}  // namespace

namespace {

TEST(ExportHtmlCell, ACellWithSubCellsHoldsATableOfThem)
{
    LooseGrid loose({"a", "b"}, {{"x", "y"}},
                    "<Cell text=\"bind:a\"><Cell text=\"bind:a\"/><Cell col=\"1\" text=\"bind:b\"/>"
                    "<Cell row=\"1\" text=\"z\"/></Cell>");
    Walk walk;
    // Excepting all four styles, 1 + 2 + 4 + 8 = 0xF, leaves an empty style attribute and keeps
    // the expected text short.
    const std::string html = walk.Rows(loose.grid.Get(), {.head = kNoHeadNoSumm, .exceptStyle = 0xF});
    const std::string plain = " style=\"\" style=\"mso-number-format:'\\@';\" x:str>";
    // The sub cells stand in for the outer cell's own text: "x" appears once, although the outer
    // cell is bound to the same column. Their row and col place them in the inner table, "x" and
    // "y" in its first row and "z" alone in the second.
    EXPECT_EQ(html, "<tr>\n<td class=btb><table><tr><td class=bsnn" + plain + "x</td><td class=bsnn" + plain +
                        "y</td></tr><tr><td class=bsnn" + plain + "z</td></tr></table></td>\r\n</tr>\r\n");
}

}  // namespace
