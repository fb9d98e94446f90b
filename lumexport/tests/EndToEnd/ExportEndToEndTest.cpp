// The export end to end: the report form (ExportEndToEndScene.h) runs its
// "ExcelExportObject" from script, showing its progress panel, and what
// the export wrote is read back by programs that are not ours.
//
//   HANCEL, "save"   the HTML file: LibreOffice Calc's csv of it gives the
//                    values, its .xlsx (read with openpyxl) the merges and
//                    fills. What LibreOffice ignores (the number formats,
//                    an x:str text that looks like a number, the inline
//                    font styles) is asserted on the file's bytes.
//   EXCEL, "save"    the workbook the spreadsheet server saved: openpyxl
//                    reads values, formats, merges, fills, fonts, column
//                    widths, row heights and sheet names; LibreOffice's
//                    csv of it is the second reader.
//   another name     report.dat gets the same Open XML workbook, which
//                    LibreOffice opens by its content.
//   what the server cannot write (.xls, a password): the save fails, the
//                    export answers the driver's negative code, no file.
//   a piece past the server's paste limit: refused whole, no file.
//   "existopen"      on a file that is no workbook (no zip, a zip bomb,
//                    malformed XML): the export fails and the file stays
//                    byte for byte.
//
// The report holds six records: "Sales" over records 0-2 and "Service"
// over 3-5 (suppressed, merged by the export), amounts 1234.5 + 1000 i
// with the mask #,##0.00, names "item i", record 0's name "007".
#include "tests/EndToEnd/ExportEndToEndScene.h"
#include "tests/EndToEnd/ExportOracles.h"

#include "lumexport/Progress/Cy_ExportProgress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using export_e2e::ExportRun;
using export_e2e::kExcel;
using export_e2e::kHancel;
using export_oracles::HasLine;
using export_oracles::LinesStartingWith;
using export_oracles::Result;
namespace fs = std::filesystem;

constexpr int kRecords = 6;

// A number as the readers print one unformatted: 1234.5, 22407, 16.8.
std::string Plain(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The name a record shows: record 0's was set to "007".
std::string NameOf(int i)
{
    return i == 0 ? "007" : export_test::RecordOf(i).name;
}

double Total()
{
    double total = 0;
    for (int i = 0; i < kRecords; ++i)
        total += export_test::RecordOf(i).amount;
    return total;
}

// A column width as libxlsxwriter stores it: whole pixels of a 7-pixel
// digit plus 5 of padding, in 1/256 of a character.
double StoredWidth(double characters)
{
    const int pixels = int(characters * 7 + 0.5) + 5;
    return double(int(double(pixels) / 7 * 256)) / 256;
}

class ExportEndToEnd : public export_e2e::ExportEndToEndScene {
protected:
    void SetUp() override
    {
        ExportEndToEndScene::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(BuildReport({.records = kRecords}));
        SetName(0, "007");
    }

    // The progress panel as the export left it: the complete message, the
    // bar at its end.
    void ExpectProgressDone()
    {
        Cy_ExportProgress* panel = Exporter()->ProgressComponent();
        ASSERT_NE(panel, nullptr);
        Cy_Variant text, pos, max;
        EXPECT_EQ(panel->get_text(text), 0);
        EXPECT_STREQ(text.Deref().ToString().GetString(), "Report exported");
        EXPECT_EQ(panel->get_pos(pos), 0);
        EXPECT_EQ(panel->get_max(max), 0);
        EXPECT_EQ(pos.Deref().ToInt32(), kRecords - 1);
        EXPECT_EQ(max.Deref().ToInt32(), kRecords - 1);
    }
};

TEST_F(ExportEndToEnd, HancelFileReadByLibreOffice)
{
    const std::string file = Path("report.cell");
    ASSERT_EQ(Export({.type = kHancel, .file = file}), kRecords);
    ExpectProgressDone();
    const std::string bytes = ReadBytes(file);
    ASSERT_FALSE(bytes.empty());

    // What LibreOffice does not read, on the bytes: the mark, the sheet's
    // name, number formats from the mask, "007" as text, the inline font
    // colour and the merge of the three equal depts.
    EXPECT_EQ(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0);
    EXPECT_NE(bytes.find("<meta http-equiv=Content-Type content=\"text/html; charset=utf-16\">\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("<x:Name>Report</x:Name>"), std::string::npos);
    EXPECT_NE(bytes.find(" style=\"mso-number-format:'\\#\\,\\#\\#0\\.00'\" x:num>1,234.50</td>"), std::string::npos);
    EXPECT_NE(bytes.find(" style=\"mso-number-format:'\\@';\" x:str>007</td>"), std::string::npos);
    EXPECT_NE(bytes.find("color:#b00020"), std::string::npos);
    EXPECT_NE(bytes.find(" rowspan=3 "), std::string::npos);
    EXPECT_EQ(bytes.compare(bytes.size() - 7, 7, "</html>"), 0);

    Result csv = export_oracles::SofficeCsv(file, Folder("csv"), true);
    if (csv.Missing())
        GTEST_SKIP() << csv.error;
    ASSERT_EQ(csv.status, 0) << csv.error;
    // Numbers as General, "007" as 7, the merged depts once.
    std::string expected = "Dept,Amount,Name\n";
    for (int i = 0; i < kRecords; ++i) {
        const export_test::Record record = export_test::RecordOf(i);
        expected += (i % 3 == 0 ? record.dept : "") + "," + Plain(record.amount) + "," + (i == 0 ? "7" : NameOf(i)) +
                    "\n";
    }
    expected += "Total," + Plain(Total()) + "," + std::to_string(kRecords) + "\n";
    EXPECT_EQ(csv.output, expected);

    Result book = export_oracles::SofficeXlsxDump(file, Folder("xlsx"), true);
    ASSERT_EQ(book.status, 0) << book.error;
    const std::vector<std::string> sheets = LinesStartingWith(book.output, "sheet ");
    ASSERT_EQ(sheets.size(), 1u) << book.output;
    const std::string sheet = sheets[0].substr(6);
    EXPECT_EQ(LinesStartingWith(book.output, "merge "),
              (std::vector<std::string>{"merge " + sheet + "!A2:A4", "merge " + sheet + "!A5:A7"}))
        << book.output;
    for (const char* fill : {"A1 fill FFDDE3EC", "B1 fill FFDDE3EC", "A2 fill FFE8F0FE", "A5 fill FFE8F0FE",
                             "A8 fill FFF4E9C9", "C8 fill FFF4E9C9"})
        EXPECT_TRUE(HasLine(book.output, sheet + "!" + fill)) << fill << "\n" << book.output;
}

TEST_F(ExportEndToEnd, ExcelWorkbookReadByOpenpyxlAndLibreOffice)
{
    const std::string file = Path("out.xlsx");
    ASSERT_EQ(Export({.type = kExcel, .file = file, .openMode = "noopen"}), kRecords);
    ExpectProgressDone();

    Result dump = export_oracles::XlsxDump(file);
    if (dump.Missing())
        GTEST_SKIP() << dump.error;
    ASSERT_EQ(dump.status, 0) << dump.error;
    const std::string& facts = dump.output;
    EXPECT_EQ(LinesStartingWith(facts, "sheet "), (std::vector<std::string>{"sheet Report"})) << facts;
    std::vector<std::string> wanted = {R"(Report!A1 value "Dept")", R"(Report!B1 value "Amount")",
                                       R"(Report!C1 value "Name")", R"(Report!A8 value "Total")",
                                       "Report!C8 value " + std::string(R"(")") + std::to_string(kRecords) + R"(")"};
    for (int i = 0; i < kRecords; ++i) {
        const export_test::Record record = export_test::RecordOf(i);
        const std::string row = std::to_string(i + 2);
        if (i % 3 == 0)
            wanted.push_back("Report!A" + row + " value \"" + record.dept + "\"");
        wanted.push_back("Report!B" + row + " value " + Plain(record.amount));
        wanted.push_back("Report!B" + row + " format #,##0.00");
        wanted.push_back("Report!C" + row + " value \"" + NameOf(i) + "\"");
    }
    wanted.push_back("Report!B8 value " + Plain(Total()));
    // Fills of the head, the suppressed column and the summary; the dept's
    // and the names' text colours.
    for (const char* fact : {"A1 fill FFDDE3EC", "C1 fill FFDDE3EC", "A2 fill FFE8F0FE", "A5 fill FFE8F0FE",
                             "A8 fill FFF4E9C9", "B8 fill FFF4E9C9"})
        wanted.push_back(std::string("Report!") + fact);
    // The cells' fonts with the head's, the depts' and the names' colours
    // (odd records too); texts keep the text format, so "007" stays one.
    for (const char* fact : {"A1 font dotum 9 color FF1A202C", "A2 font dotum 9 color FF1A3C8C",
                             "A5 font dotum 9 color FF1A3C8C", "C2 font dotum 9 color FFB00020",
                             "C3 font dotum 9 color FFB00020", "C2 format @", "A1 align center", "B2 align right"})
        wanted.push_back(std::string("Report!") + fact);
    for (const std::string& fact : wanted)
        EXPECT_TRUE(HasLine(facts, fact)) << fact << "\n" << facts;

    EXPECT_EQ(LinesStartingWith(facts, "merge "),
              (std::vector<std::string>{"merge Report!A2:A4", "merge Report!A5:A7"}))
        << facts;
    // The grid's 80, 110 and 120 pixels at 0.135 a pixel, stored with the
    // file's padding; its 24- and 22-pixel rows at 0.7 points a pixel.
    EXPECT_EQ(LinesStartingWith(facts, "width "),
              (std::vector<std::string>{"width Report!A " + Plain(StoredWidth(80 * 0.135)),
                                        "width Report!B " + Plain(StoredWidth(110 * 0.135)),
                                        "width Report!C " + Plain(StoredWidth(120 * 0.135))}))
        << facts;
    std::vector<std::string> heights = {"height Report!1 " + Plain(24 * 0.7)};
    for (int row = 2; row <= kRecords + 2; ++row)
        heights.push_back("height Report!" + std::to_string(row) + " " + Plain(22 * 0.7));
    EXPECT_EQ(LinesStartingWith(facts, "height "), heights) << facts;

    // The second reader: LibreOffice shows the numbers formatted and keeps
    // "007" a text.
    Result csv = export_oracles::SofficeCsv(file, Folder("csv"), false);
    if (csv.Missing())
        GTEST_SKIP() << csv.error;
    ASSERT_EQ(csv.status, 0) << csv.error;
    std::string expected = "Dept,Amount,Name\n";
    for (int i = 0; i < kRecords; ++i) {
        const export_test::Record record = export_test::RecordOf(i);
        char amount[32];
        std::snprintf(amount, sizeof amount, "%d,%03d.50", int(record.amount) / 1000, int(record.amount) % 1000);
        expected += (i % 3 == 0 ? record.dept : "") + ",\"" + amount + "\"," + NameOf(i) + "\n";
    }
    expected += "Total,\"22,407.00\"," + std::to_string(kRecords) + "\n";
    EXPECT_EQ(csv.output, expected);
}

// A name that does not end in .xlsx gets the same Open XML workbook under
// that name, which LibreOffice opens by its content.
TEST_F(ExportEndToEnd, AnotherNameGetsAnOpenXmlWorkbookLibreOfficeOpens)
{
    const std::string file = Path("report.dat");
    ASSERT_EQ(Export({.type = kExcel, .file = file, .openMode = "noopen"}), kRecords);
    EXPECT_EQ(ReadBytes(file).compare(0, 4, "PK\x03\x04"), 0);
    Result csv = export_oracles::SofficeCsv(file, Folder("csv"), false);
    if (csv.Missing())
        GTEST_SKIP() << csv.error;
    ASSERT_EQ(csv.status, 0) << csv.error;
    EXPECT_EQ(csv.output.substr(0, csv.output.find('\n')), "Dept,Amount,Name");
    EXPECT_NE(csv.output.find("\nTotal,\"22,407.00\",6\n"), std::string::npos) << csv.output;
}

// What the spreadsheet server cannot write, a binary .xls file or a
// password-protected workbook, fails the save: the export answers the
// driver's negative code and no file is left, never an unprotected one.
TEST_F(ExportEndToEnd, SavesTheServerCannotWriteFailAndWriteNothing)
{
    struct Case {
        const char* file;
        const char* password;
    } const cases[] = {{"old.xls", ""}, {"locked.xlsx", "secret"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = Path(c.file);
        EXPECT_LT(Export({.type = kExcel, .file = file, .openMode = "noopen", .password = c.password}), 0);
        EXPECT_FALSE(fs::exists(file));
    }
}

// A record whose text makes its piece larger than the server takes in one
// paste (8 MiB): the paste is refused whole, the export answers the
// driver's negative code and saves no half sheet.
TEST_F(ExportEndToEnd, APiecePastTheServersLimitFailsTheExportWhole)
{
    SetName(1, std::string(size_t(9) << 20, 'x').c_str());
    const std::string file = Path("big.xlsx");
    EXPECT_LT(Export({.type = kExcel, .file = file, .openMode = "noopen"}), 0);
    EXPECT_FALSE(fs::exists(file));
}

// Files "existopen" cannot read as a workbook, made by the system Python's
// zipfile: the export fails before it writes and the file keeps its bytes,
// where a workbook the server wrote opens and takes the export.
TEST_F(ExportEndToEnd, UnreadableWorkbooksFailExistOpenAndStayUntouched)
{
    const std::string script =
        "import sys, zipfile\n"
        "d = sys.argv[1]\n"
        "open(d + '/plain.xlsx', 'w').write('not a zip')\n"
        "with zipfile.ZipFile(d + '/broken.xlsx', 'w') as z:\n"
        "    z.writestr('[Content_Types].xml', '<Types/>')\n"
        "    z.writestr('xl/workbook.xml', '<workbook><sheets><sheet')\n"
        "with zipfile.ZipFile(d + '/bomb.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:\n"
        "    z.writestr('xl/workbook.xml', '<workbook xmlns:r=\"r\"><sheets><sheet name=\"A\" r:id=\"x\"/></sheets>"
        "</workbook>')\n"
        "    z.writestr('xl/_rels/workbook.xml.rels', '<Relationships><Relationship Id=\"x\" Target=\"s.xml\"/>"
        "</Relationships>')\n"
        "    with z.open('xl/s.xml', 'w', force_zip64=True) as f:\n"
        "        for i in range(300):\n"
        "            f.write(bytes(1 << 20))\n";
    const Result made = export_oracles::Run({export_oracles::kSystemPython, "-c", script, Path("")});
    ASSERT_EQ(made.status, 0) << made.error;
    // A workbook the server wrote opens and takes the export again.
    const std::string good = Path("good.xlsx");
    ASSERT_EQ(Export({.type = kExcel, .file = good, .openMode = "noopen"}), kRecords);
    EXPECT_EQ(Export({.type = kExcel, .file = good, .openMode = "existopen"}), kRecords);
    for (const char* name : {"plain.xlsx", "broken.xlsx", "bomb.xlsx"}) {
        SCOPED_TRACE(name);
        const std::string file = Path(name);
        const std::string before = ReadBytes(file);
        ASSERT_FALSE(before.empty());
        EXPECT_EQ(Export({.type = kExcel, .file = file, .openMode = "existopen"}), 0);
        EXPECT_TRUE(ReadBytes(file) == before) << "the file changed";
    }
}

}  // namespace
