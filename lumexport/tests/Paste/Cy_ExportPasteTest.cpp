// The paste road end to end: a real grid in a form, an "ExcelExportObject"
// exporting it through the spreadsheet server, and what lands in the
// server's workbook model (and, saved, in the .xlsx file openpyxl reads):
// pieces one below the other, values alone for "onlyvalue", the sizes,
// the target sheet and start cell, an empty clipboard afterwards, and the
// whole workbook given up when the application refuses a piece.
#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "tests/Support/ExportGridScene.h"

#include "lumsheetserver/SheetServer.h"
#include "platform/com/ComBase.h"
#include "platform/window/Clipboard.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using plat::sheet::ApplicationState;
using plat::sheet::Cell;
using plat::sheet::CellFormat;
using plat::sheet::Worksheet;

constexpr int32_t kTypeExcel = 0x100;
constexpr int32_t kItemGrid = 0x100;

std::u16string U16(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// Five body columns of 80 px over one head row and one body row.
const char kFiveColumns[] =
    "<Formats><Format id=\"default\"><Columns>"
    "<Column size=\"80\"/><Column size=\"80\"/><Column size=\"80\"/><Column size=\"80\"/><Column size=\"80\"/>"
    "</Columns><Rows><Row size=\"24\" band=\"head\"/><Row size=\"22\"/></Rows>"
    "<Band id=\"head\"><Cell text=\"A\"/><Cell col=\"1\" text=\"B\"/><Cell col=\"2\" text=\"C\"/>"
    "<Cell col=\"3\" text=\"D\"/><Cell col=\"4\" text=\"E\"/></Band>"
    "<Band id=\"body\"><Cell text=\"bind:dept\"/><Cell col=\"1\" text=\"bind:amount\"/>"
    "<Cell col=\"2\" text=\"bind:name\"/><Cell col=\"3\" text=\"bind:note\"/><Cell col=\"4\" text=\"x\"/></Band>"
    "</Format></Formats>";

class ExportPaste : public export_test::ExportGridScene {
protected:
    void TearDown() override
    {
        if (exporter) {
            exporter->OnDestroy();
            exporter.Release();
        }
        if (!folder.empty()) {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            if (savedDocuments)
                setenv("XDG_DOCUMENTS_DIR", savedDocuments->c_str(), 1);
            else
                unsetenv("XDG_DOCUMENTS_DIR");
        }
        ExportGridScene::TearDown();
    }

    // An EXCEL export into a new workbook that is neither saved nor shown;
    // each export object starts an application of its own.
    Cy_ExportObjectAsync& Exporter() { return exporter ? *exporter : NewExporter(); }
    Cy_ExportObjectAsync& NewExporter()
    {
        if (exporter)
            exporter->OnDestroy();
        exporter = Cy_ObjectPtrT<Cy_ExportObjectAsync>::Fresh(new Cy_ExportObjectAsync());
        EXPECT_EQ(exporter->OnCreate(Form(), nullptr, nullptr, 0), 0);
        Set("exporttype", Cy_Variant(kTypeExcel));
        Set("exportopenmode", Cy_Variant(Cy_XString("noopen")));
        model.reset();
        return *exporter;
    }
    void Set(const char* name, const Cy_Variant& value)
    {
        EXPECT_EQ(Exporter().SetProperty(Cy_XString(name), value), 0) << name;
    }
    // The grid as one more item; "" leaves an argument at its default.
    void AddGrid(const char* range, const char* value = "allstyle", const char* size = "")
    {
        Cy_Variant grid;
        grid.SetObject(Grid(), 0);
        const Cy_Variant args[] = {Cy_Variant(kItemGrid), grid,
                                   Cy_Variant(Cy_XString(range)), Cy_Variant(Cy_XString("default")),
                                   Cy_Variant(Cy_XString("allrecord")), Cy_Variant(Cy_XString("suppress")),
                                   Cy_Variant(Cy_XString(value)), Cy_Variant(Cy_XString("none")),
                                   Cy_Variant(), *size ? Cy_Variant(Cy_XString(size)) : Cy_Variant()};
        Cy_Variant result;
        ASSERT_EQ(Exporter().method_addExportItem(args, 10, result), 0);
        ASSERT_GE(result.ToInt32(), 0);
    }
    int32_t ExportData()
    {
        Cy_Variant result;
        EXPECT_EQ(Exporter().method_exportData(nullptr, 0, result), 0);
        model = plat::sheet::LastApplicationState();
        return result.ToInt32();
    }
    const Worksheet* Sheet(const char* name) const
    {
        if (!model || !model->active)
            return nullptr;
        return model->active->FindSheet(U16(name)).get();
    }
    static std::u16string TextAt(const Worksheet& sheet, int32_t row, int32_t column)
    {
        const Cell* cell = sheet.Find(row, column);
        return cell && cell->kind == Cell::Kind::Text ? cell->text : u"";
    }
    static bool ClipboardIsEmpty()
    {
        if (!OpenClipboard(nullptr))
            return false;
        const UINT first = EnumClipboardFormats(0);
        CloseClipboard();
        return first == 0;
    }
    // A fresh folder standing for the user's documents, where an export
    // may save without asking.
    std::string SaveFolder()
    {
        if (folder.empty()) {
            std::string pattern = std::filesystem::temp_directory_path().string() + "/paste-test-XXXXXX";
            if (!mkdtemp(pattern.data()))
                return std::string();
            folder = pattern;
            const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
            savedDocuments = documents ? std::optional<std::string>(documents) : std::nullopt;
            setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);
        }
        return folder;
    }

    Cy_ObjectPtrT<Cy_ExportObjectAsync> exporter;
    std::shared_ptr<ApplicationState> model;
    std::string folder;
    std::optional<std::string> savedDocuments;
};

// What openpyxl on the system Python prints for a script over a file.
std::string ReadWithOpenpyxl(const std::string& script, const std::string& path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string python = "/usr/bin/python3", flag = "-c", code = script, file = path;
    char* argv[] = {python.data(), flag.data(), code.data(), file.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, python.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(got));
    close(pipeEnds[0]);
    if (spawned == 0)
        waitpid(child, nullptr, 0);
    return out;
}

// The width a spreadsheet file stores for a width in characters: the
// pixels of the width at 7 px a character, with 5 px of padding, in
// 1/256 of a character.
double StoredWidth(double characters)
{
    const double pixels = std::floor(characters * 7 + 0.5) + 5;
    return std::floor(pixels / 7 * 256) / 256;
}

TEST_F(ExportPaste, ALargeGridLandsInSeveralPiecesEachBelowTheOneBefore)
{
    ASSERT_NE(Build({.records = 0}), nullptr);
    constexpr int kRecords = 3000;
    // 300 characters a name: well past one piece's 640 KiB in all. The
    // records are loaded at once, as a service answer would be.
    std::string xml = export_test::DatasetXml(kRecords);
    for (size_t at = 0; (at = xml.find("<Col id=\"name\">item ", at)) != std::string::npos;) {
        at += 15;
        xml.replace(at, 5, "record ");
        const size_t end = xml.find('<', at);
        xml.insert(end, " " + std::string(290, char('a' + (end % 26))));
    }
    const std::string narrow = "<Column id=\"name\" type=\"STRING\" size=\"32\"/>";
    xml.replace(xml.find(narrow), narrow.size(), "<Column id=\"name\" type=\"STRING\" size=\"400\"/>");
    // Unbound while loading: a bound grid follows every appended row.
    ASSERT_EQ(Grid()->SetProperty(Cy_XString("binddataset"), Cy_Variant(Cy_XString(""))), 0);
    ASSERT_GE(Rows()->LoadXml(xml.c_str(), int(xml.size()), 1), 0);
    ASSERT_EQ(Grid()->SetProperty(Cy_XString("binddataset"), Cy_Variant(Cy_XString("ds"))), 0);
    ASSERT_EQ(Rows()->GetRowCount(), kRecords);
    ASSERT_EQ(Grid()->GetRealRowCount(), kRecords);
    AddGrid("Data!B3");
    EXPECT_EQ(ExportData(), kRecords);

    ASSERT_NE(model, nullptr);
    EXPECT_GE(model->htmlPastes, 3);
    const Worksheet* sheet = Sheet("Data");
    ASSERT_NE(sheet, nullptr);
    // The head at B3, record i on row 3 + i (0-based), the summary after
    // the last record, nothing left out or written twice.
    EXPECT_EQ(TextAt(*sheet, 2, 1), u"Dept");
    for (int i = 0; i < kRecords; ++i) {
        const std::u16string name = TextAt(*sheet, 3 + i, 3);
        ASSERT_EQ(name.substr(0, name.find(u' ', 7)), U16("record " + std::to_string(i))) << "record " << i;
        const Cell* amount = sheet->Find(3 + i, 2);
        ASSERT_NE(amount, nullptr);
        ASSERT_EQ(amount->number, export_test::RecordOf(i).amount) << "record " << i;
    }
    EXPECT_EQ(TextAt(*sheet, 3 + kRecords, 1), u"Total");
    EXPECT_EQ(sheet->Find(4 + kRecords, 1), nullptr);
    EXPECT_TRUE(ClipboardIsEmpty());
}

TEST_F(ExportPaste, OnlyValueCopiesTheValuesAloneAndDropsTheScratchSheet)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    AddGrid("Data!C2", "onlyvalue", "both");
    EXPECT_EQ(ExportData(), 4);

    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Sheet("__export__temp__"), nullptr);
    ASSERT_EQ(model->active->Sheets().size(), 1u);
    const Worksheet* sheet = Sheet("Data");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(TextAt(*sheet, 1, 2), u"Dept");
    EXPECT_EQ(TextAt(*sheet, 1, 4), u"Name");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextAt(*sheet, 2 + i, 4), U16(export_test::RecordOf(i).name));
        const Cell* amount = sheet->Find(2 + i, 3);
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->number, export_test::RecordOf(i).amount);
    }
    EXPECT_EQ(TextAt(*sheet, 6, 2), u"Total");
    EXPECT_TRUE(sheet->Merges().empty());
    for (const auto& [position, cell] : sheet->Cells())
        EXPECT_EQ(cell.format, CellFormat {}) << position.first << "," << position.second;
    // The sizes are the sheet's, not the cells' formats: they stay.
    EXPECT_EQ(sheet->ColumnWidths().size(), 3u);
    EXPECT_DOUBLE_EQ(sheet->ColumnWidths().at(2), 80 * 0.135);
    EXPECT_EQ(sheet->RowHeights().size(), 6u);
    EXPECT_DOUBLE_EQ(sheet->RowHeights().at(1), 24 * 0.7);
    EXPECT_TRUE(ClipboardIsEmpty());
}

TEST_F(ExportPaste, ASheetNamedInTheRangeIsMadeWhenMissingAndFilledFromItsStartCell)
{
    ASSERT_NE(Build({.records = 2}), nullptr);
    AddGrid("Data!A1");
    AddGrid("Sheet2!B2");
    EXPECT_EQ(ExportData(), 4);

    ASSERT_NE(model, nullptr);
    const Worksheet* first = Sheet("Data");
    const Worksheet* second = Sheet("Sheet2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(model->active->Sheets().size(), 2u);
    EXPECT_EQ(TextAt(*first, 0, 0), u"Dept");
    EXPECT_EQ(second->Find(0, 0), nullptr);
    EXPECT_EQ(TextAt(*second, 1, 1), u"Dept");
    EXPECT_EQ(TextAt(*second, 2, 3), u"item 0");
    EXPECT_EQ(TextAt(*second, 4, 1), u"Total");
    EXPECT_EQ(model->htmlPastes, 2);
    EXPECT_TRUE(ClipboardIsEmpty());
}

TEST_F(ExportPaste, SizesFollowTheItemsSizeMode)
{
    struct Case {
        const char* size;
        bool widths;
        bool heights;
    };
    ASSERT_NE(Build({.records = 3}), nullptr);
    ASSERT_EQ(Grid()->set_formats(Cy_Variant(Cy_XString(kFiveColumns))), 0);
    PaintAll();
    for (const Case& c : {Case {"width", true, false}, Case {"height", false, true}, Case {"both", true, true}}) {
        SCOPED_TRACE(c.size);
        NewExporter();
        AddGrid("Data!B2", "allstyle", c.size);
        EXPECT_EQ(ExportData(), 3);
        const Worksheet* sheet = Sheet("Data");
        ASSERT_NE(sheet, nullptr);
        if (c.widths) {
            ASSERT_EQ(sheet->ColumnWidths().size(), 5u);
            for (int column = 1; column <= 5; ++column)
                EXPECT_DOUBLE_EQ(sheet->ColumnWidths().at(column), 10.8) << column;
        } else {
            EXPECT_TRUE(sheet->ColumnWidths().empty());
        }
        if (c.heights) {
            // The head's 24 px, then each record's 22 px, in points.
            ASSERT_EQ(sheet->RowHeights().size(), 4u);
            EXPECT_DOUBLE_EQ(sheet->RowHeights().at(1), 24 * 0.7);
            for (int row = 2; row <= 4; ++row)
                EXPECT_DOUBLE_EQ(sheet->RowHeights().at(row), 22 * 0.7) << row;
        } else {
            EXPECT_TRUE(sheet->RowHeights().empty());
        }
    }
}

TEST_F(ExportPaste, ATwoRowBodySetsBothRowEntriesForEveryRecord)
{
    ASSERT_NE(Build({.records = 3, .bodyRows = 2}), nullptr);
    AddGrid("Data!A1", "allstyle", "height");
    EXPECT_EQ(ExportData(), 3);
    const Worksheet* sheet = Sheet("Data");
    ASSERT_NE(sheet, nullptr);
    // Head 24 px, two body rows of 22 and 20 px per record, summary 22 px.
    std::vector<double> expected {24 * 0.7};
    for (int i = 0; i < 3; ++i) {
        expected.push_back(22 * 0.7);
        expected.push_back(20 * 0.7);
    }
    expected.push_back(22 * 0.7);
    ASSERT_EQ(sheet->RowHeights().size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row)
        EXPECT_DOUBLE_EQ(sheet->RowHeights().at(int32_t(row)), expected[row]) << row;
    EXPECT_EQ(TextAt(*sheet, 1, 2), u"item 0");
    EXPECT_EQ(TextAt(*sheet, 2, 2), u"note 0");
    EXPECT_EQ(TextAt(*sheet, 3, 2), u"item 1");
}

TEST_F(ExportPaste, HeightsFollowTheRowsTheWalkWrites)
{
    // A head of two rows (30 and 18 px), one body row (22 px) and a
    // summary row (26 px).
    const char kTallHead[] =
        "<Formats><Format id=\"default\"><Columns><Column size=\"80\"/><Column size=\"80\"/></Columns>"
        "<Rows><Row size=\"30\" band=\"head\"/><Row size=\"18\" band=\"head\"/><Row size=\"22\"/>"
        "<Row size=\"26\" band=\"summ\"/></Rows>"
        "<Band id=\"head\"><Cell text=\"Dept\"/><Cell col=\"1\" text=\"Name\"/>"
        "<Cell row=\"1\" colspan=\"2\" text=\"second\"/></Band>"
        "<Band id=\"body\"><Cell text=\"bind:dept\"/><Cell col=\"1\" text=\"bind:name\"/></Band>"
        "<Band id=\"summary\"><Cell text=\"Total\"/><Cell col=\"1\" text=\"x\"/></Band>"
        "</Format></Formats>";
    struct Case {
        const char* what;
        const char* head;
        const char* summaryType;
        std::vector<int> pixels;  // per sheet row from the start cell
        int summaryRow;
    };
    const Case cases[] = {
        {"head and summary", "default", "default", {30, 18, 22, 22, 22, 26}, 5},
        {"no head", "nohead", "default", {22, 22, 22, 26}, 3},
        {"summary on top", "default", "top", {30, 18, 26, 22, 22, 22}, 2},
        {"no head, no summary", "nohead,nosumm", "default", {22, 22, 22}, -1},
    };
    ASSERT_NE(Build({.records = 3}), nullptr);
    ASSERT_EQ(Grid()->set_formats(Cy_Variant(Cy_XString(kTallHead))), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Grid()->SetProperty(Cy_XString("summarytype"), Cy_Variant(Cy_XString(c.summaryType))), 0);
        PaintAll();
        NewExporter();
        Cy_Variant grid;
        grid.SetObject(Grid(), 0);
        const Cy_Variant args[] = {Cy_Variant(kItemGrid), grid, Cy_Variant(Cy_XString("Data!A1")),
                                   Cy_Variant(Cy_XString(c.head)), Cy_Variant(Cy_XString("allrecord")),
                                   Cy_Variant(Cy_XString("suppress")), Cy_Variant(Cy_XString("allstyle")),
                                   Cy_Variant(Cy_XString("none")), Cy_Variant(), Cy_Variant(Cy_XString("height"))};
        Cy_Variant added;
        ASSERT_EQ(Exporter().method_addExportItem(args, 10, added), 0);
        EXPECT_EQ(ExportData(), 3);
        const Worksheet* sheet = Sheet("Data");
        ASSERT_NE(sheet, nullptr);
        std::map<int32_t, double> expected;
        for (size_t row = 0; row < c.pixels.size(); ++row)
            expected[int32_t(row)] = c.pixels[row] * 0.7;
        ASSERT_EQ(sheet->RowHeights().size(), expected.size());
        for (const auto& [row, points] : expected)
            EXPECT_DOUBLE_EQ(sheet->RowHeights().at(row), points) << row;
        if (c.summaryRow >= 0)
            EXPECT_EQ(TextAt(*sheet, c.summaryRow, 0), u"Total");
    }
}

TEST_F(ExportPaste, TheSavedFileKeepsTheWidthsThroughTheFilesPadding)
{
    ASSERT_NE(Build({.records = 3}), nullptr);
    ASSERT_EQ(Grid()->set_formats(Cy_Variant(Cy_XString(kFiveColumns))), 0);
    PaintAll();
    const std::string path = SaveFolder() + "/sizes.xlsx";
    Set("exportfilename", Cy_Variant(Cy_XString(path.c_str())));
    Set("exportopenmode", Cy_Variant(Cy_XString("overwrite")));
    Set("exportsavemode", Cy_Variant(Cy_XString("save")));
    AddGrid("Data!A1", "allstyle", "both");
    EXPECT_EQ(ExportData(), 3);

    const std::string script =
        "import sys, openpyxl\n"
        "sheet = openpyxl.load_workbook(sys.argv[1])['Data']\n"
        "for letter in 'ABCDE': print(letter, sheet.column_dimensions[letter].width)\n"
        "print('row1', sheet.row_dimensions[1].height)\n"
        "print('A2', sheet['A2'].value, 'B2', sheet['B2'].value)\n";
    // The model's 10.8 characters, stored with the file's padding.
    EXPECT_DOUBLE_EQ(StoredWidth(10.8), 11.5703125);
    const Worksheet* sheet = Sheet("Data");
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->ColumnWidths().count(0), 1u);
    char stored[32];
    std::snprintf(stored, sizeof stored, "%.10g", StoredWidth(sheet->ColumnWidths().at(0)));
    std::string expected;
    for (char letter : std::string("ABCDE"))
        expected += std::string(1, letter) + " " + stored + "\n";
    expected += "row1 16.8\nA2 Sales B2 1234.5\n";
    EXPECT_EQ(ReadWithOpenpyxl(script, path), expected);
}

TEST_F(ExportPaste, ASecondExportIntoTheSavedWorkbookKeepsWhatTheFirstWrote)
{
    ASSERT_NE(Build({.records = 4}), nullptr);
    const std::string path = SaveFolder() + "/twice.xlsx";
    auto exportInto = [&](const char* range) {
        NewExporter();
        Set("exportfilename", Cy_Variant(Cy_XString(path.c_str())));
        Set("exportopenmode", Cy_Variant(Cy_XString("existopen")));
        Set("exportsavemode", Cy_Variant(Cy_XString("save")));
        AddGrid(range);
        EXPECT_EQ(ExportData(), 4) << range;
    };
    exportInto("Data!A1");
    const Worksheet* first = Sheet("Data");
    ASSERT_NE(first, nullptr);
    const auto written = first->Cells();
    const auto merges = first->Merges();
    // Fills, fonts, borders and number formats were pasted.
    ASSERT_NE(first->Find(1, 0), nullptr);
    EXPECT_TRUE(first->Find(1, 0)->format.fill.has_value());
    EXPECT_FALSE(first->Find(1, 1)->format.numberFormat.empty());

    exportInto("Sheet2!B2");
    ASSERT_NE(model, nullptr);
    const Worksheet* kept = Sheet("Data");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(Sheet("Sheet2"), nullptr);
    EXPECT_EQ(TextAt(*Sheet("Sheet2"), 1, 1), u"Dept");
    EXPECT_EQ(kept->Merges(), merges);
    ASSERT_EQ(kept->Cells().size(), written.size());
    for (const auto& [position, cell] : written) {
        const Cell* read = kept->Find(position.first, position.second);
        ASSERT_NE(read, nullptr) << position.first << "," << position.second;
        EXPECT_EQ(read->kind, cell.kind) << position.first << "," << position.second;
        EXPECT_EQ(read->text, cell.text) << position.first << "," << position.second;
        EXPECT_EQ(read->number, cell.number) << position.first << "," << position.second;
        EXPECT_EQ(read->format, cell.format) << position.first << "," << position.second;
    }
}

TEST_F(ExportPaste, AFailedPieceOrSizeGivesUpTheWorkbookAndAnswersItsCode)
{
    enum class Fault { HugePiece, WideColumn, ClipboardHeld };
    struct Case {
        const char* what;
        Fault fault;
        int32_t code;
    };
    ASSERT_NE(Build({.records = 2}), nullptr);
    // A text of 9 MB makes a piece larger than a paste may be; a column of
    // 2,000 px is wider than the application's 255 characters; a clipboard
    // another thread holds open takes no piece.
    const Case cases[] = {{"a huge piece", Fault::HugePiece, int32_t(DISP_E_EXCEPTION)},
                          {"a wide column", Fault::WideColumn, int32_t(DISP_E_EXCEPTION)},
                          {"the clipboard held", Fault::ClipboardHeld, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.fault == Fault::HugePiece ? std::string(9u << 20, 'x') : std::string("item 1");
        (void)Rows()->SetColumn(1, 2, Cy_Variant(Cy_XString(text.c_str())));
        Cy_Variant stored;
        (void)Rows()->GetColumn(1, 2, stored);
        ASSERT_EQ(stored.ToString().GetLength(), int(text.size()));
        std::string formats = kFiveColumns;
        if (c.fault == Fault::WideColumn)
            formats.replace(formats.find("80"), 2, "2000");
        ASSERT_EQ(Grid()->set_formats(Cy_Variant(Cy_XString(formats.c_str()))), 0);
        PaintAll();
        const std::string path = SaveFolder() + "/refused.xlsx";
        NewExporter();
        Set("exportfilename", Cy_Variant(Cy_XString(path.c_str())));
        Set("exportopenmode", Cy_Variant(Cy_XString("existopen")));
        Set("exportsavemode", Cy_Variant(Cy_XString("save")));
        AddGrid("Data!A1", "allstyle", "both");

        std::atomic<int> holding {0};
        std::thread holder;
        if (c.fault == Fault::ClipboardHeld) {
            holder = std::thread([&] {
                const bool opened = OpenClipboard(nullptr);
                holding = opened ? 1 : -1;
                while (opened && holding.load() != 2)
                    std::this_thread::yield();
                if (opened)
                    CloseClipboard();
            });
            while (holding.load() == 0)
                std::this_thread::yield();
            ASSERT_EQ(holding.load(), 1);
        }
        EXPECT_EQ(ExportData(), c.code);
        if (holder.joinable()) {
            holding = 2;
            holder.join();
        }
        ASSERT_NE(model, nullptr);
        EXPECT_TRUE(model->workbooks.empty());
        EXPECT_EQ(model->htmlPastes, 0);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(ClipboardIsEmpty());
    }
}

TEST_F(ExportPaste, ASheetNameNoSheetMayHaveFailsTheItemAndWritesNothing)
{
    ASSERT_NE(Build({.records = 2}), nullptr);
    const std::string path = SaveFolder() + "/badname.xlsx";
    Set("exportfilename", Cy_Variant(Cy_XString(path.c_str())));
    Set("exportopenmode", Cy_Variant(Cy_XString("overwrite")));
    Set("exportsavemode", Cy_Variant(Cy_XString("save")));
    AddGrid("Data!A1");
    AddGrid("Bad/Name!A1");
    EXPECT_EQ(ExportData(), -1);
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(model->workbooks.empty());
    // The file "overwrite" saved at the start still holds an empty sheet:
    // the first item's rows were never saved.
    EXPECT_EQ(ReadWithOpenpyxl("import sys, openpyxl\n"
                               "book = openpyxl.load_workbook(sys.argv[1])\n"
                               "print(book.sheetnames, book.active['A1'].value)\n",
                               path),
              "['Data'] None\n");
}

}  // namespace
