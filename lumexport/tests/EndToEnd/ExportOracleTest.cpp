// The readers the end-to-end tests lean on, checked on files of known
// content: what LibreOffice makes of an HTML table in the shape the export
// writes (a UTF-8 byte-order mark over a "utf-16" meta, x:num and x:str
// cells, a rowspan, a bgcolor, a number format in mso-number-format), and
// that a file neither reader can read fails clearly. When LibreOffice
// changes how it reads such a table, this test says so before the
// end-to-end tests seem to fail for the export's sake.
#include "tests/EndToEnd/ExportOracles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using export_oracles::HasLine;

// The table: a filled head, a name spanning two rows, a formatted number,
// a code that is text to the writer and a non-ASCII text.
constexpr char kTable[] =
    "\xEF\xBB\xBF<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\"></head><body><table>"
    "<tr><td bgcolor=\"#C0C0C0\">Name</td><td>Amount</td><td>Code</td></tr>"
    "<tr><td rowspan=2>Alpha</td><td style=\"mso-number-format:'\\#\\,\\#\\#0\\.00_ '\" x:num>1234.5</td>"
    "<td x:str>007</td></tr>"
    "<tr><td x:num>2</td><td>b\xC3\xA9</td></tr></table></body></html>";

class ExportOracle : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("lumexport-oracle-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Write(const char* name, const std::string& bytes)
    {
        const fs::path path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Folder(const char* name) const { return (m_folder / name).string(); }

private:
    fs::path m_folder;
};

TEST_F(ExportOracle, LibreOfficeReadsTheHtmlTableAsTheEndToEndTestsExpect)
{
    const std::string table = Write("table.cell", kTable);
    export_oracles::Result csv = export_oracles::SofficeCsv(table, Folder("csv"), true);
    if (csv.Missing())
        GTEST_SKIP() << csv.error;
    ASSERT_EQ(csv.status, 0) << csv.error;
    // The mark wins over the meta; the number shows unformatted and the
    // text "007" becomes the number 7.
    EXPECT_EQ(csv.output, "Name,Amount,Code\nAlpha,1234.5,7\n,2,b\xC3\xA9\n");

    export_oracles::Result book = export_oracles::SofficeXlsxDump(table, Folder("xlsx"), true);
    if (book.Missing())
        GTEST_SKIP() << book.error;
    ASSERT_EQ(book.status, 0) << book.error;
    EXPECT_TRUE(HasLine(book.output, "merge Sheet1!A2:A3")) << book.output;
    EXPECT_TRUE(HasLine(book.output, "Sheet1!A1 fill FFC0C0C0")) << book.output;
    EXPECT_TRUE(HasLine(book.output, "Sheet1!B2 value 1234.5")) << book.output;
    EXPECT_TRUE(HasLine(book.output, "Sheet1!C2 value 7")) << book.output;
    EXPECT_TRUE(export_oracles::LinesStartingWith(book.output, "Sheet1!B2 format").empty()) << book.output;
}

TEST_F(ExportOracle, FilesNoReaderCanReadFailWithAReason)
{
    const std::string junk = Write("junk.xlsx", "not a zip");
    export_oracles::Result dump = export_oracles::XlsxDump(junk);
    if (dump.Missing())
        GTEST_SKIP() << dump.error;
    EXPECT_EQ(dump.status, 2);
    EXPECT_NE(dump.error.find("cannot read"), std::string::npos) << dump.error;

    export_oracles::Result missing = export_oracles::SofficeConvert("csv", Folder("none.cell"), Folder("out"), true);
    if (missing.Missing())
        GTEST_SKIP() << missing.error;
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.error.find("no such file"), std::string::npos) << missing.error;
}

}  // namespace
