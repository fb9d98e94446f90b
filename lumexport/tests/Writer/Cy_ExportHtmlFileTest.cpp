// The HANCEL road's file: a grid item written whole (one head, the rows,
// one tail), a grid larger than one piece appended piece by piece with the
// buffer bounded, and the file writes' failures.
#include "WriterFixture_p.h"

#include "../Support/ExportGridScene.h"
#include "lumexport/Item/Cy_ExportItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using writer_test::Count;
using writer_test::Text;

constexpr int32_t kGrid = 0x100;
// 655360 bytes is 640 * 1024, the buffer size at which these tests expect the walk to write a
// piece to the file. Two pieces are 1310720 bytes, so 3500 records pass that mark only while a row
// averages about 375 bytes; shorter row markup would need more records.
constexpr int kPiece = 655360;
// Enough records for more than two pieces.
constexpr int kRecords = 3500;

// Reads in binary so that the \r\n pairs compare as written. A file that cannot be opened gives an
// empty string, so its absence shows up as failed content checks.
std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ExportHtmlFile : public export_test::ExportGridScene {
protected:
    void SetUp() override
    {
        ExportGridScene::SetUp();
        char pattern[] = "/tmp/lum-writer-XXXXXX";
        // mkdtemp writes the chosen name over the X's, which is why pattern is a writable array
        // and not a literal. On failure the assertion keeps the test body from running.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // The error_code overload reports a file system error instead of throwing it, so the base
        // class's TearDown is still reached.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        ExportGridScene::TearDown();
    }
    // An export object on the file road, its output opened as the flow
    // opens it.
    Cy_ObjectPtrT<Cy_ExportObjectAsync> FileExporter(const fs::path& file)
    {
        Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter(new Cy_ExportObjectAsync);
        Cy_ExportWriterProbe::SetRoad(*exporter, 1, 0);
        // Only the path and the opened flag are set; no file is created here.
        // OnlyAPreparedGridItemIsWritten relies on that when it checks that the file does not
        // exist.
        Cy_ExportWriterProbe::SetOutput(*exporter, file.string(), 1);
        Cy_ExportWriterProbe::SetPageName(*exporter, "Export");
        return exporter;
    }
    Cy_ObjectPtrT<Cy_ExportItem> GridItem(Cy_Grid* grid, const char* range)
    {
        Cy_ObjectPtrT<Cy_ExportItem> item(new Cy_ExportItem);
        Cy_Variant source;
        source.SetObject(grid, 0);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void and this one
        // returns the item.
        EXPECT_EQ(item->SetAll(kGrid, Cy_XString(range), source, 0xF000, 1, 1, 1, 0), 0);
        EXPECT_EQ(item->Resolve(1), 0);
        return item;
    }
    // The grid bound to a dataset of count records loaded apart: a form's
    // dataset followed row by row costs the grid far more.
    void BindRecords(Cy_Grid* grid, int count)
    {
        const std::string xml = export_test::DatasetXml(count);
        // Held by the fixture, so the dataset outlives this call while the grid is bound to it.
        records = new Cy_NormalDataset;
        ASSERT_GE(records->LoadXml(xml.c_str(), int(xml.size()), 1), 0);
        Cy_Variant bound;
        bound.SetObject(records.Get(), 0);
        ASSERT_EQ(grid->set_binddataset(bound), 0);
        ASSERT_EQ(grid->GetRealRowCount(), count);
    }
    fs::path folder;
    Cy_ObjectPtrT<Cy_NormalDataset> records;
};

TEST_F(ExportHtmlFile, AGridLargerThanAPieceHoldsOneHeadAndOneTail)
{
    Cy_Grid* grid = Build({.records = 3});
    ASSERT_NE(grid, nullptr);
    // Replaces the three records the scene was built with, so the counts below are of kRecords
    // alone.
    BindRecords(grid, kRecords);
    const fs::path file = folder / "report.html";
    auto exporter = FileExporter(file);
    auto item = GridItem(grid, "Q3");
    EXPECT_EQ(exporter->ExportGridToFile(item.Get()), kRecords);
    // The pair of states shows that the export took the grid through kPainting and finished at
    // kPainted.
    EXPECT_EQ(grid->m_wPaintStatus.current, Cy_Grid::kPainted);
    EXPECT_EQ(grid->m_wPaintStatus.previous, Cy_Grid::kPainting);

    const std::string html = ReadAll(file);
    EXPECT_GT(html.size(), size_t(2 * kPiece));
    // rfind with position 0 can match only at the start, so this is a prefix test: the byte order
    // mark, then the html tag. The counts below then rule out a second head in front of a later
    // piece.
    EXPECT_EQ(html.rfind("\xEF\xBB\xBF<html ", 0), 0u);
    EXPECT_EQ(Count(html, "\xEF\xBB\xBF"), 1);
    EXPECT_EQ(Count(html, "<html "), 1);
    // The sheet is named by the page name from FileExporter, not by the "Q3" given to the item.
    EXPECT_EQ(Count(html, "<x:Name>Export</x:Name>"), 1);
    EXPECT_EQ(Count(html, "</table>\r\n</body>\r\n</html>"), 1);
    EXPECT_EQ(html.substr(html.size() - 7), "</html>");
    // One row per record and two more, 3502 in all. A row lost or repeated where two pieces meet
    // would change the sum.
    EXPECT_EQ(Count(html, "<tr>\n"), kRecords + 2);
    // Records count from 0, so item 3499 is the last of 3500; its space is written as &#32;.
    EXPECT_NE(html.find(">item&#32;3499</td>"), std::string::npos);
}

TEST_F(ExportHtmlFile, TheWalkFlushesWheneverARowLeavesThePieceFull)
{
    Cy_Grid* grid = Build({.records = 3});
    ASSERT_NE(grid, nullptr);
    BindRecords(grid, kRecords);
    const fs::path file = folder / "pieces.html";
    auto exporter = FileExporter(file);
    Cy_ExportGridWork work;
    work.grid = grid;
    // Preparation comes before the head, which takes work.sheetName, a field this test never sets
    // itself.
    ASSERT_EQ(exporter->PrepareGridWork(work), 1);
    Cy_Buffer buffer;
    exporter->WriteHtmlHead(buffer, work.sheetName);
    exporter->WriteGridRows(buffer, work);
    // What the walk left is less than a piece and one row; the file holds
    // the pieces before it, the head first.
    EXPECT_LE(buffer.GetLength(), kPiece + 2048);
    const std::string written = ReadAll(file);
    EXPECT_GT(written.size(), size_t(2 * kPiece));
    EXPECT_EQ(written.rfind("\xEF\xBB\xBF<html ", 0), 0u);
    // The head went out with the first piece, and flushing emptied the buffer of it.
    EXPECT_EQ(Count(Text(buffer), "<html "), 0);
    // Neither part holds all the rows, so they are counted over the file and the remainder joined
    // in writing order.
    EXPECT_EQ(Count(written + Text(buffer), "<tr>\n"), kRecords + 2);
}

TEST_F(ExportHtmlFile, OnlyAPreparedGridItemIsWritten)
{
    Cy_Grid* grid = Build({.records = 2});
    ASSERT_NE(grid, nullptr);
    const fs::path file = folder / "none.html";
    auto exporter = FileExporter(file);
    EXPECT_EQ(exporter->ExportGridToFile(nullptr), 0);
    Cy_ObjectPtrT<Cy_ExportItem> dataset(new Cy_ExportItem);
    Cy_Variant source;
    source.SetObject(Rows(), 0);
    // The item is valid but its kind is not kGrid, so the export returns 0 for it as it does for
    // null, and in both cases before the file is created.
    ASSERT_EQ(dataset->SetAll(0x200, Cy_XString(""), source, 0xF000, 1, 1, 1, 0), 0);
    EXPECT_EQ(exporter->ExportGridToFile(dataset.Get()), 0);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ExportHtmlFile, AppendToFileOpensForWritingOrAppending)
{
    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter(new Cy_ExportObjectAsync);
    const fs::path file = folder / "a.html";
    Cy_Buffer first, second;
    ASSERT_TRUE(first.AppendStr(Cy_XString("one"), 65001));
    ASSERT_TRUE(second.AppendStr(Cy_XString("two"), 65001));
    const Cy_XString path(file.string().c_str());
    // With 1 as the last argument the text goes to the end of the file, which is created if
    // absent; with 0 the old content is replaced.
    EXPECT_EQ(exporter->AppendToFile(path, first, 1), 1);
    EXPECT_EQ(exporter->AppendToFile(path, second, 1), 1);
    EXPECT_EQ(ReadAll(file), "onetwo");
    // The same buffer is written a second time and still holds its text: AppendToFile leaves the
    // buffer alone, and emptying it is up to FlushChunk.
    EXPECT_EQ(exporter->AppendToFile(path, second, 0), 1);
    EXPECT_EQ(ReadAll(file), "two");
    // The parent folder does not exist and is not created, so the open fails and the result is 0.
    EXPECT_EQ(exporter->AppendToFile(Cy_XString((folder / "no" / "such.html").string().c_str()), first, 1), 0);
}

TEST_F(ExportHtmlFile, AFailedPieceIsDroppedSoTheBufferStaysBounded)
{
    auto exporter = FileExporter(folder / "missing" / "x.html");
    Cy_ExportGridWork work;
    Cy_Buffer buffer;
    ASSERT_TRUE(buffer.AppendStr(Cy_XString("<tr>\n\r\n</tr>\r\n"), 65001));
    // The failure is reported as -1, yet the buffer is emptied. If it were kept, each further row
    // of a long grid would add to text that cannot be written.
    EXPECT_EQ(exporter->FlushChunk(buffer, nullptr, work, 0), -1);
    EXPECT_EQ(buffer.GetLength(), 0);
}

}  // namespace
