// The spreadsheet driver against the real in-process server: what each
// operation sends (read through a recorder in front of the server), what
// the workbook model holds afterwards, and the failure texts the export
// manager's hook receives.
#include "lumexport/Automation/Cy_ExcelAutomation.h"

#include "lumexport/Automation/Cy_ExportMgr.h"

#include "lumbase/object/Cy_Object.h"
#include "lumsheetserver/SheetServer.h"

#include "Cy_RecordingServer.h"

#include "platform/com/OleAuto.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using auto_test::Cy_RecordingServer;
using auto_test::RecordedCall;
using auto_test::TextOf;
using plat::sheet::ApplicationState;
using plat::sheet::Area;
using plat::sheet::Cell;
using plat::sheet::Worksheet;

// The texts the hook saw, with their titles.
std::mutex g_reportsMutex;
// Written under the mutex, since drivers on several threads may report at once. Reports() hands
// the list out without the lock, so it is for moments when no other thread drives.
std::vector<std::pair<std::string, std::string>> g_reports;

void ObserveReport(const Cy_XString& text, const Cy_XString& title)
{
    std::lock_guard<std::mutex> lock(g_reportsMutex);
    g_reports.emplace_back(text.GetString(), title.GetString());
}

// Any owner will do: the driver only asks whether it has one.
Cy_Object g_owner;

class ExcelAutomationTest : public ::testing::Test {
protected:
    // The observer that is replaced is kept for TearDown, since g_ExportMgr outlives the test. The
    // folder bears the test's name, so tests do not share files, and it is emptied first because
    // some tests check that a file is absent.
    void SetUp() override
    {
        plat::sheet::SetReportedVersion(u"");
        previousObserver = g_ExportMgr.SetReportObserver(&ObserveReport);
        Reports().clear();
        folder = std::filesystem::temp_directory_path() /
                 ("auto98-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    // Drivers are locals of the test bodies, so they are destroyed before the observer and the
    // folder go.
    void TearDown() override
    {
        g_ExportMgr.SetReportObserver(previousObserver);
        plat::sheet::SetReportedVersion(u"");
        std::filesystem::remove_all(folder);
    }
    static std::vector<std::pair<std::string, std::string>>& Reports() { return g_reports; }
    // Compares the whole text and the title as well; a report under another title does not count.
    static bool Reported(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(g_reportsMutex);
        for (const auto& [reported, title] : g_reports) {
            if (reported == text && title == "Export Error")
                return true;
        }
        return false;
    }
    static bool ReportedStartingWith(const std::string& start)
    {
        std::lock_guard<std::mutex> lock(g_reportsMutex);
        for (const auto& report : g_reports) {
            if (report.first.rfind(start, 0) == 0)
                return true;
        }
        return false;
    }
    // A driver with an application and a new workbook of one sheet.
    std::unique_ptr<Cy_ExcelAutomation> Started(Cy_Object* owner = &g_owner)
    {
        auto driver = std::make_unique<Cy_ExcelAutomation>(owner);
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one. After a failed start the test therefore goes on.
        EXPECT_EQ(driver->Start(1), 0);
        EXPECT_TRUE(driver->IsStarted());
        return driver;
    }
    // Reads the server's state directly, past the driver, so a test can compare what was asked
    // with what arrived. The driver must hold an application: after CloseWorkbook or Quit there is
    // none to look up.
    static ApplicationState& Model(const Cy_ExcelAutomation& driver)
    {
        ApplicationState* model = plat::sheet::ModelOf(driver.GetApplication());
        EXPECT_NE(model, nullptr);
        return *model;
    }
    // The index counts from zero, unlike the sheet indexes the driver takes, which start at 1. An
    // active workbook is needed, and at() throws for a sheet that is not there.
    static Worksheet& Sheet(const Cy_ExcelAutomation& driver, size_t index = 0)
    {
        return *Model(driver).active->Sheets().at(index);
    }
    std::string PathOf(const char* name) const { return (folder / name).string(); }

    Cy_ExportMgr::ReportObserver previousObserver = nullptr;
    std::filesystem::path folder;
};

TEST_F(ExcelAutomationTest, StartMakesAWorkbookAndReadsTheApplication)
{
    auto driver = Started();
    ApplicationState& model = Model(*driver);
    ASSERT_EQ(model.workbooks.size(), 1u);
    EXPECT_EQ(model.active->Sheets().size(), 1u);
    int32_t version = 0;
    EXPECT_EQ(driver->GetVersion(version), 0);
    EXPECT_EQ(version, 16);
    // The same driver now answers 12, so the version is asked of the application again and not
    // kept from the first call.
    plat::sheet::SetReportedVersion(u"12.0");
    EXPECT_EQ(driver->GetVersion(version), 0);
    EXPECT_EQ(version, 12);
    int32_t ready = 0;
    EXPECT_EQ(driver->IsReady(ready), 0);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(driver->ShowApplication(1), 0);
    EXPECT_TRUE(model.visible);
    EXPECT_EQ(model.windowState, 1);
    EXPECT_EQ(driver->ShowApplication(0), 0);
    EXPECT_FALSE(model.visible);
    EXPECT_EQ(model.windowState, 2);
    EXPECT_EQ(driver->SetDisplayAlerts(0), 0);
    EXPECT_FALSE(model.displayAlerts);
    // The server has no window: nothing to raise, and no failure.
    EXPECT_EQ(driver->BringToFront(), 0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ExcelAutomationTest, AMissingReferenceIsMinusOneWithoutACall)
{
    Cy_ExcelAutomation driver(&g_owner);
    // The 5 shows that the output is written on failure too: GetVersion leaves -1 and IsReady
    // leaves 0, so neither hands the caller its old value back.
    int32_t value = 5;
    EXPECT_EQ(driver.GetVersion(value), -1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(driver.IsReady(value), -1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(driver.GetSheetCount(value), -1);
    EXPECT_EQ(driver.NewWorkbook(), -1);
    EXPECT_EQ(driver.Save(), -1);
    EXPECT_EQ(driver.SaveAsWithFormat("x.xlsx", ""), -1);
    EXPECT_EQ(driver.SelectCell(0, 0), -1);
    EXPECT_EQ(driver.RangeSelect(), -1);
    EXPECT_EQ(driver.SetValue("1"), -1);
    EXPECT_EQ(driver.PasteValues(), -1);
    EXPECT_EQ(driver.RenameSheet("A"), -1);
    EXPECT_EQ(driver.UseSheet("A", 1), -1);
    // With nothing started a close has nothing to do.
    EXPECT_EQ(driver.CloseWorkbook(), 0);
    EXPECT_TRUE(Reports().empty());
}

// The corners go in as first row, last row, first column, last column, while Area reads top, left,
// bottom, right. With version 11 the end 70000, 300 is cut to 65535, 255; the start 2, 1 stays as
// given in both cases.
TEST_F(ExcelAutomationTest, SelectAreaLimitsTheEndCornerBeforeVersion12)
{
    struct Row {
        const char16_t* version;
        Area merged;
    };
    const Row rows[] = {
        {u"11.0", Area {2, 1, 65535, 255}},   // B3:IV65536
        {u"12.0", Area {2, 1, 70000, 300}},   // unchanged
    };
    for (const Row& row : rows) {
        plat::sheet::SetReportedVersion(row.version);
        auto driver = Started();
        // Merged, so the area the server took stays in the model.
        EXPECT_EQ(driver->SelectArea(2, 70000, 1, 300, 1), 0);
        const auto& merges = Sheet(*driver).Merges();
        ASSERT_EQ(merges.size(), 1u);
        EXPECT_EQ(merges[0], row.merged);
    }
}

// COM passes positional arguments in reverse, so the last element of the array is the first
// parameter: B2 is at 1 and C3 at 0.
TEST_F(ExcelAutomationTest, TheFirstArgumentGivenIsTheLastPositional)
{
    // Declared before the driver, here and in the other recording tests: locals are destroyed in
    // reverse order, so the recorder is still there when the driver is destroyed.
    Cy_RecordingServer server;
    auto driver = Started();
    // Drops the calls made by Start, so the size below counts SelectRange alone.
    server.Journal().Clear();
    EXPECT_EQ(driver->SelectRange("B2", "C3", 0), 0);
    ASSERT_EQ(server.Journal().Size(), 1u);
    // A cached member id arrives without its name: the one call is it.
    auto calls = server.Journal().Named(u"");
    if (calls.empty())
        calls = server.Journal().Named(u"Range");
    ASSERT_EQ(calls.size(), 1u);
    const RecordedCall& call = *calls[0];
    EXPECT_EQ(call.kind, DISPATCH_PROPERTYGET);
    ASSERT_EQ(call.args.size(), 2u);
    EXPECT_EQ(TextOf(call.args[1]), u"B2");
    EXPECT_EQ(TextOf(call.args[0]), u"C3");
    EXPECT_TRUE(call.named.empty());
}

TEST_F(ExcelAutomationTest, SaveAsWithFormatFollowsTheVersion)
{
    struct Row {
        const char* name;
        const char16_t* version;
        const char* savedName;
        int32_t format;
        bool written;  // the server writes Open XML only
    };
    const Row rows[] = {
        {"x.xlsx", u"11.0", "x.xls", -4143, false},
        {"x.xlsx", u"14.0", "x.xlsx", 51, true},
        {"x.xls", u"14.0", "x.xls", -4143, false},
        {"X.XLSX", u"16.0", "X.XLSX", 51, true},
        {"book", u"16.0", "book", -4143, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Cy_RecordingServer server;
        plat::sheet::SetReportedVersion(row.version);
        auto driver = Started();
        const std::string path = PathOf(row.name);
        const int32_t result = driver->SaveAsWithFormat(path.c_str(), "");
        EXPECT_EQ(result, row.written ? 0 : DISP_E_EXCEPTION);
        // The arguments are checked for the failing rows too: the call did reach the server, which
        // then refused the format.
        const auto calls = server.Journal().Named(u"SaveAs");
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0]->args.size(), 2u);
        const std::string saved = PathOf(row.savedName);
        EXPECT_EQ(TextOf(calls[0]->args[1]), std::u16string(saved.begin(), saved.end()));
        EXPECT_EQ(calls[0]->args[0].vt, VT_I4);
        EXPECT_EQ(calls[0]->args[0].lVal, row.format);
        EXPECT_EQ(std::filesystem::exists(saved), row.written);
        // Rows share names, such as x.xls in the first and the third, so a file left behind could
        // answer for a later row.
        std::filesystem::remove(saved);
    }
}

TEST_F(ExcelAutomationTest, APasswordIsTheThirdParameterAndIsRefused)
{
    Cy_RecordingServer server;
    auto driver = Started();
    const std::string path = PathOf("secret.xlsx");
    EXPECT_EQ(driver->SaveAsWithFormat(path.c_str(), "pw"), DISP_E_EXCEPTION);
    const auto calls = server.Journal().Named(u"SaveAs");
    ASSERT_EQ(calls.size(), 1u);
    // In the reversed array the password, as the last parameter, comes first; the format is at 1
    // and the path at 2.
    ASSERT_EQ(calls[0]->args.size(), 3u);
    EXPECT_EQ(TextOf(calls[0]->args[0]), u"pw");
    EXPECT_EQ(calls[0]->args[1].lVal, 51);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(Reported("Dispatch Invoke ( IWorkBook.SaveAs ) failed with 0x80020009"));
}

TEST_F(ExcelAutomationTest, OpenPassesElevenArgumentsAndReadsTheFile)
{
    const std::string path = PathOf("in.xlsx");
    {
        // The block destroys the writer before the file is opened, and the recorder is made after
        // it, so the journal is about the second driver alone.
        auto writer = Started();
        ASSERT_EQ(writer->RenameSheet("Data"), 0);
        ASSERT_EQ(writer->SelectCell(1, 1), 0);
        ASSERT_EQ(writer->SetValue("42"), 0);
        ASSERT_EQ(writer->SaveAs(path.c_str()), 0);
    }
    Cy_RecordingServer server;
    Cy_ExcelAutomation driver(&g_owner);
    ASSERT_EQ(driver.OpenWorkbook(path.c_str(), 1), 0);
    EXPECT_TRUE(driver.IsStarted());
    const auto calls = server.Journal().Named(u"Open");
    ASSERT_EQ(calls.size(), 1u);
    const RecordedCall& open = *calls[0];
    EXPECT_EQ(open.kind, DISPATCH_METHOD);
    ASSERT_EQ(open.args.size(), 11u);
    for (size_t parameter = 0; parameter < 11; ++parameter) {
        // Parameter p of the eleven sits at 10 - p: the path at 10, and parameter 6 at 4. An
        // argument left out still has its place, filled with an error variant holding
        // DISP_E_PARAMNOTFOUND, COM's mark for an omitted optional argument.
        const VARIANT& arg = open.args[10 - parameter];
        SCOPED_TRACE(parameter);
        if (parameter == 0) {
            EXPECT_EQ(TextOf(arg), std::u16string(path.begin(), path.end()));
        } else if (parameter == 6) {
            // IgnoreReadOnlyRecommended, the sixth after the file name.
            EXPECT_EQ(arg.vt, VT_BOOL);
            EXPECT_EQ(arg.boolVal, VARIANT_TRUE);
        } else {
            EXPECT_EQ(arg.vt, VT_ERROR);
            EXPECT_EQ(arg.scode, DISP_E_PARAMNOTFOUND);
        }
    }
    // The workbook and its sheets are the file's.
    int32_t count = 0;
    EXPECT_EQ(driver.GetSheetCount(count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(driver.UseSheet("Data", 1), 0);
    const Cell* cell = Sheet(driver).Find(1, 1);
    ASSERT_NE(cell, nullptr);
    // The text 42 was stored as a number, and it comes back from the file as one.
    EXPECT_EQ(cell->number, 42);
    // Asked only when there is none, it opens nothing more.
    server.Journal().Clear();
    EXPECT_EQ(driver.OpenWorkbook(path.c_str(), 1), 0);
    EXPECT_TRUE(server.Journal().Named(u"Open").empty());
}

TEST_F(ExcelAutomationTest, OpenOfAFileTheServerCannotReadReportsIt)
{
    const std::string path = PathOf("missing.xlsx");
    // The casts give both elements one type, without which the list in the loop cannot be deduced.
    // With an owner one failure gives two texts: that of the failed Invoke, and another with the
    // path in it.
    for (Cy_Object* owner : {static_cast<Cy_Object*>(&g_owner), static_cast<Cy_Object*>(nullptr)}) {
        Reports().clear();
        Cy_ExcelAutomation driver(owner);
        EXPECT_EQ(driver.OpenWorkbook(path.c_str(), 0), DISP_E_EXCEPTION);
        EXPECT_TRUE(Reported("Dispatch Invoke ( IWorkBooks.Open ) failed with 0x80020009"));
        // Texts that begin "Invalid" need an owner to report for.
        EXPECT_EQ(Reported("Invalid_IDispatch::Invoke(WorkBooks.Open(" + path + ")))"), owner != nullptr);
    }
}

TEST_F(ExcelAutomationTest, ANonObjectAnswerIsMinusOneWithItsTextOnlyWithAnOwner)
{
    for (Cy_Object* owner : {static_cast<Cy_Object*>(&g_owner), static_cast<Cy_Object*>(nullptr)}) {
        Reports().clear();
        Cy_RecordingServer server;
        auto driver = Started(owner);
        // Arms one answer only: the next property get comes back with nothing, so it has to be
        // armed again for the second operation. It comes after Started, which has to succeed.
        server.Journal().AnswerNothingToGets(1);
        EXPECT_EQ(driver->SelectRange("A1", "B2", 0), -1);
        server.Journal().AnswerNothingToGets(1);
        EXPECT_EQ(driver->SelectSheetByIndex(1), -1);
        const bool reported = Reported("Invalid IDispatch::Invoke(WorkSheet.Range)") &&
                              Reported("Invalid IDispatch::Invoke(WorkBook.WorkSheets(1)))");
        EXPECT_EQ(reported, owner != nullptr);
        // Both texts begin with Invalid, so without an owner nothing at all is reported and only
        // the -1 tells of the failure.
        EXPECT_EQ(Reports().size(), owner ? 2u : 0u);
    }
}

TEST_F(ExcelAutomationTest, AFailedLookupIsReportedAndReturned)
{
    Cy_RecordingServer server;
    // The null owner shows that failed lookups are reported without one, unlike the texts that
    // begin with Invalid.
    auto driver = Started(nullptr);
    server.Journal().Clear();
    // SaveAs is looked up afresh on every save.
    server.Journal().FailLookups(1);
    EXPECT_EQ(driver->SaveAsWithFormat(PathOf("x.xlsx").c_str(), ""), DISP_E_UNKNOWNNAME);
    EXPECT_TRUE(Reported("Get Dispatch ID 'IWorkBook.SaveAs' failed with 0x80020006"));
    EXPECT_TRUE(server.Journal().Named(u"SaveAs").empty());
    // Add and its parameter After are looked up together.
    server.Journal().FailLookups(1);
    EXPECT_EQ(driver->AddSheet("Second"), DISP_E_UNKNOWNNAME);
    EXPECT_TRUE(Reported("Get Dispatch ID failed "));
    // The lookup fails before a sheet is added, so the workbook keeps the one it had.
    EXPECT_EQ(Model(*driver).active->Sheets().size(), 1u);
}

TEST_F(ExcelAutomationTest, ASecondRangeSelectSendsNothing)
{
    Cy_RecordingServer server;
    auto driver = Started();
    ASSERT_EQ(driver->SelectCell(0, 0), 0);
    // Cleared after SelectCell, whose own calls would otherwise be counted with those of
    // RangeSelect.
    server.Journal().Clear();
    EXPECT_EQ(driver->RangeSelect(), 0);
    EXPECT_EQ(server.Journal().Size(), 1u);
    ASSERT_EQ(driver->SelectCell(4, 4), 0);
    server.Journal().Clear();
    EXPECT_EQ(driver->RangeSelect(), 0);
    // Nothing goes out although SelectCell chose another cell in between; the first RangeSelect
    // made the only call.
    EXPECT_EQ(server.Journal().Size(), 0u);
}

TEST_F(ExcelAutomationTest, SetDisplayClipboardWindowAsksOnlyFromVersion10)
{
    struct Row {
        const char16_t* version;
        bool shown;
    };
    for (const Row& row : {Row {u"9.0", false}, Row {u"10.0", true}}) {
        Cy_RecordingServer server;
        plat::sheet::SetReportedVersion(row.version);
        auto driver = Started();
        server.Journal().Clear();
        EXPECT_EQ(driver->SetDisplayClipboardWindow(1), 0);
        EXPECT_EQ(Model(*driver).displayClipboardWindow, row.shown);
        // The put can be listed without a name or under its own, depending on whether its id was
        // cached, so both lists are added up. The kind is checked because the get of the version
        // may stand in the nameless list too.
        size_t puts = 0;
        for (const RecordedCall* call : server.Journal().Named(u""))
            puts += call->kind == DISPATCH_PROPERTYPUT;
        for (const RecordedCall* call : server.Journal().Named(u"DisplayClipboardWindow"))
            puts += call->kind == DISPATCH_PROPERTYPUT;
        EXPECT_EQ(puts, row.shown ? 1u : 0u);
        // The version is read either way, and nothing else.
        EXPECT_EQ(server.Journal().Size(), row.shown ? 2u : 1u);
    }
}

TEST_F(ExcelAutomationTest, AFailingPutReportsItsMember)
{
    auto driver = Started(nullptr);
    ASSERT_EQ(driver->SelectCell(0, 0), 0);
    // The server takes widths of 0 to 255 characters.
    EXPECT_EQ(driver->SetColumnWidth(300), DISP_E_EXCEPTION);
    char text[80];
    // The HRESULT is negative as a signed number, so it is cast to unsigned to print as eight hex
    // digits. This text arrives although the driver has no owner.
    std::snprintf(text, sizeof text, "Dispatch Put ( IRange.ColumnWidth ) failed with 0x%08X",
                  uint32_t(DISP_E_EXCEPTION));
    EXPECT_TRUE(Reported(text));
    EXPECT_EQ(Reports().size(), 1u);
    // A refused width must leave no trace in the model.
    EXPECT_TRUE(Sheet(*driver).ColumnWidths().empty());
}

TEST_F(ExcelAutomationTest, AMemberAskedAgainOnANewDriverCostsNoLookup)
{
    // The order counts. A range is selected before it is written, and the sheet is renamed to Data
    // before UseSheet looks for it, so it is found and none is added. The close comes last, since
    // the other calls need the application. There is no save in the list, because SaveAs is looked
    // up again each time.
    const auto work = [](Cy_ExcelAutomation& driver) {
        int32_t value = 0;
        EXPECT_EQ(driver.GetVersion(value), 0);
        EXPECT_EQ(driver.SelectArea(0, 1, 0, 1, 1), 0);
        EXPECT_EQ(driver.RangeSelect(), 0);
        EXPECT_EQ(driver.SetValue("x"), 0);
        EXPECT_EQ(driver.SetColumnWidth(12.5), 0);
        EXPECT_EQ(driver.SetRowHeight(20), 0);
        EXPECT_EQ(driver.SetInteriorColor(0x112233), 0);
        EXPECT_EQ(driver.SetFont(Cy_ExcelFont {0x0000FF, "Arial", 11, 1}), 0);
        EXPECT_EQ(driver.RenameSheet("Data"), 0);
        EXPECT_EQ(driver.UseSheet("Data", 1), 0);
        EXPECT_EQ(driver.GetSheetCount(value), 0);
        EXPECT_EQ(driver.CloseWorkbook(), 0);
    };
    {
        auto first = Started();
        work(*first);
    }
    // Taken before the second driver starts, so Start too must cost no lookup. The ids outlive the
    // first driver because the cache is shared by the whole process.
    const uint64_t before = plat::sheet::IdLookupCount();
    auto second = Started();
    work(*second);
    EXPECT_EQ(plat::sheet::IdLookupCount(), before);
}

TEST_F(ExcelAutomationTest, RangeOperationsWriteTheModel)
{
    auto driver = Started();
    ASSERT_EQ(driver->SelectArea(1, 2, 1, 2, 0), 0);  // B2:C3
    EXPECT_EQ(driver->SetValue("7.5"), 0);
    EXPECT_EQ(driver->SetValue(""), 0);  // sends nothing: the value stays
    EXPECT_EQ(driver->SetNumberFormat("#,##0.00"), 0);
    EXPECT_EQ(driver->SetHorizontalAlignment(-4108), 0);
    EXPECT_EQ(driver->SetVerticalAlignment(-4160), 0);
    EXPECT_EQ(driver->SetInteriorColor(0x112233), 0);
    EXPECT_EQ(driver->SetBorderLineStyle(1), 0);
    // The style is a set of bits: 1 | 4 gives bold and strikethrough together, and italic stays
    // off.
    EXPECT_EQ(driver->SetFont(Cy_ExcelFont {0x0000FF, "Arial", 14, 1 | 4}), 0);
    EXPECT_EQ(driver->SetColumnWidth(10.8), 0);
    EXPECT_EQ(driver->SetRowHeight(24), 0);
    Worksheet& sheet = Sheet(*driver);
    // The model counts from zero, so 2, 2 is C3, the far corner of B2:C3. What is found there
    // shows that the operations reached past the first cell of the range.
    const Cell* cell = sheet.Find(2, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->kind, Cell::Kind::Number);
    EXPECT_EQ(cell->number, 7.5);
    EXPECT_EQ(cell->format.numberFormat, u"#,##0.00");
    EXPECT_EQ(cell->format.horizontal, -4108);
    EXPECT_EQ(cell->format.vertical, -4160);
    EXPECT_EQ(cell->format.fill, 0x112233);
    EXPECT_EQ(cell->format.borders.top, 1);
    EXPECT_EQ(cell->format.font.name, u"Arial");
    EXPECT_EQ(cell->format.font.size, 14);
    EXPECT_EQ(cell->format.font.color, 0x0000FF);
    EXPECT_TRUE(cell->format.font.bold);
    EXPECT_FALSE(cell->format.font.italic);
    EXPECT_TRUE(cell->format.font.strikethrough);
    EXPECT_EQ(sheet.ColumnWidths().at(1), 10.8);
    EXPECT_EQ(sheet.ColumnWidths().at(2), 10.8);
    EXPECT_EQ(sheet.RowHeights().at(2), 24);
    EXPECT_TRUE(sheet.Merges().empty());

    // Copy B2:C3, paste its values at E5.
    EXPECT_EQ(driver->RangeCopy(), 0);
    ASSERT_EQ(driver->SelectCell(4, 4), 0);
    EXPECT_EQ(driver->PasteValues(), 0);
    // A paste of two by two cells at E5 ends at F6, which is 5, 5 here and the copy of C3. Only
    // the value came over: the number format set on the source is not there.
    const Cell* pasted = sheet.Find(5, 5);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->number, 7.5);
    EXPECT_TRUE(pasted->format.numberFormat.empty());
    EXPECT_EQ(driver->SetCutCopyMode(0), 0);
    EXPECT_FALSE(Model(*driver).copying);

    // The last argument is what merges: the same area selected with 0 left Merges empty above.
    ASSERT_EQ(driver->SelectArea(1, 2, 1, 2, 1), 0);
    EXPECT_EQ(sheet.Merges().size(), 1u);
    EXPECT_EQ(driver->RangeClear(), 0);
    const Cell* cleared = sheet.Find(2, 2);
    // The model may drop a cleared cell or keep it as an empty one. Both pass, and the null test
    // has to come first.
    EXPECT_TRUE(!cleared || cleared->kind == Cell::Kind::Empty);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ExcelAutomationTest, PasteAllNamesItsKind)
{
    Cy_RecordingServer server;
    auto driver = Started();
    ASSERT_EQ(driver->SelectCell(0, 0), 0);
    // Drops the calls of the start and of SelectCell, so the paste is the one call left to find.
    server.Journal().Clear();
    // The clipboard holds no table: the server refuses, the call is made.
    driver->PasteAll();
    ASSERT_EQ(server.Journal().Size(), 1u);
    auto calls = server.Journal().Named(u"");
    if (calls.empty())
        calls = server.Journal().Named(u"PasteSpecial");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->kind, DISPATCH_METHOD);
    ASSERT_EQ(calls[0]->args.size(), 1u);
    EXPECT_EQ(calls[0]->args[0].lVal, Cy_ExcelAutomation::xlPasteAll);
    ASSERT_EQ(calls[0]->named.size(), 1u);
    EXPECT_EQ(calls[0]->named[0], DISPID_PROPERTYPUT);
}

TEST_F(ExcelAutomationTest, SheetsAreFoundAddedAfterTheLastAndDeleted)
{
    auto driver = Started();
    ApplicationState& model = Model(*driver);
    // Reads the model afresh at each call, through the reference, so each list shows the sheets as
    // they stand at that moment, in their order.
    auto names = [&model] {
        std::vector<std::u16string> out;
        for (const auto& sheet : model.active->Sheets())
            out.push_back(sheet->Name());
        return out;
    };
    EXPECT_EQ(driver->RenameSheet("First"), 0);
    EXPECT_EQ(driver->UseSheet("Second", 1), 0);
    // A sheet that is missing is added with 0 as the second argument just as with 1, and it goes
    // behind the last one.
    EXPECT_EQ(driver->UseSheet("Third", 0), 0);
    EXPECT_EQ(driver->UseSheet("Second", 0), 0);  // found, not added
    EXPECT_EQ(names(), (std::vector<std::u16string> {u"First", u"Second", u"Third"}));
    int32_t count = 0;
    EXPECT_EQ(driver->GetSheetCount(count), 0);
    EXPECT_EQ(count, 3);

    // Unknown: nothing deleted, the sheet held before untouched.
    EXPECT_EQ(driver->DeleteSheet("Nope"), -1);
    // The driver's sheet indexes start at 1, so 9 lies past the three sheets, and the 1 used
    // further down deletes First.
    EXPECT_EQ(driver->DeleteSheetByIndex(9), -1);
    EXPECT_EQ(names().size(), 3u);
    EXPECT_EQ(driver->DeleteSheet("Third"), 0);
    EXPECT_EQ(names(), (std::vector<std::u16string> {u"First", u"Second"}));
    EXPECT_EQ(driver->DeleteSheetByIndex(1), 0);
    EXPECT_EQ(names(), (std::vector<std::u16string> {u"Second"}));

    EXPECT_EQ(driver->ActivateSheetByIndex(1, 1), 0);
    // One sheet is left by now, so 5 names none; the call gives -1 and the driver stays usable for
    // the steps after it.
    EXPECT_EQ(driver->ActivateSheetByIndex(5, 1), -1);
    EXPECT_EQ(driver->SelectSheetByName("Second"), 0);
    EXPECT_EQ(driver->AddSheet("Fourth"), 0);
    EXPECT_EQ(names(), (std::vector<std::u16string> {u"Second", u"Fourth"}));
}

TEST_F(ExcelAutomationTest, ASheetNameTheApplicationRefusesAddsNoSheet)
{
    auto driver = Started();
    for (const char* name : {"a:b", "", "[x]", "Sheet1"}) {
        SCOPED_TRACE(name);
        // "Sheet1" is found, the others are no sheet name.
        EXPECT_EQ(driver->UseSheet(name, 1), std::string(name) == "Sheet1" ? 0 : -1);
        // A refused name must not leave a new sheet behind or rename the first one, so both the
        // name and the count are checked after each round.
        EXPECT_EQ(Sheet(*driver).Name(), u"Sheet1");
        EXPECT_EQ(Model(*driver).active->Sheets().size(), 1u);
    }
}

TEST_F(ExcelAutomationTest, CloseReleasesAndTheNextStartMakesANewApplication)
{
    auto driver = Started();
    // Kept as an address to compare with; the model is not read through it after the close.
    ApplicationState* first = &Model(*driver);
    EXPECT_EQ(driver->CloseWorkbook(), 0);
    EXPECT_FALSE(driver->IsStarted());
    EXPECT_EQ(driver->GetApplication(), nullptr);
    // A closed driver answers like one that was never started, with -1, yet it can be started
    // again.
    EXPECT_EQ(driver->SelectCell(0, 0), -1);
    EXPECT_EQ(driver->Start(1), 0);
    EXPECT_NE(&Model(*driver), first);
    EXPECT_EQ(driver->Quit(), 0);
    EXPECT_EQ(driver->GetApplication(), nullptr);
}

TEST_F(ExcelAutomationTest, SaveWritesTheFileItWasSavedAs)
{
    auto driver = Started();
    EXPECT_EQ(driver->Save(), DISP_E_EXCEPTION);  // no name yet
    const std::string path = PathOf("saved.xlsx");
    ASSERT_EQ(driver->SelectCell(0, 0), 0);
    ASSERT_EQ(driver->SetValue("first"), 0);
    ASSERT_EQ(driver->SaveAsWithFormat(path.c_str(), ""), 0);
    // The size after the first save is the mark to compare with: Save is given no path, so a
    // changed size shows that it wrote to the file named in SaveAsWithFormat.
    const auto size = std::filesystem::file_size(path);
    ASSERT_EQ(driver->SelectCell(9, 9), 0);
    ASSERT_EQ(driver->SetValue("a longer second text to make the file grow"), 0);
    EXPECT_EQ(driver->Save(), 0);
    EXPECT_NE(std::filesystem::file_size(path), size);
    // Attaching keeps the workbook held.
    EXPECT_EQ(driver->AttachActiveWorkbook(), 0);
}

// Two applications exporting on two threads fill the shared cache at
// once; each keeps its own cells.
TEST_F(ExcelAutomationTest, TwoThreadsDriveTwoApplications)
{
    constexpr int kThreads = 2;
    constexpr int kCells = 150;
    std::atomic<int> failures {0};
    std::atomic<bool> go {false};
    // Filled before the first thread starts and not changed afterwards, so each thread can use its
    // own element without a lock.
    std::vector<std::unique_ptr<Cy_ExcelAutomation>> drivers;
    for (int t = 0; t < kThreads; ++t)
        drivers.push_back(std::make_unique<Cy_ExcelAutomation>(nullptr));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Cy_ExcelAutomation& driver = *drivers[size_t(t)];
            while (!go.load())
                std::this_thread::yield();
            // The results are joined with |, so one failure anywhere keeps ok from being 0 and the
            // thread is counted once. The models are read only after the threads have been joined.
            int32_t ok = driver.Start(1);
            ok |= driver.UseSheet(Cy_XString("T") + Cy_XString::FromInteger(t), 1);
            for (int i = 0; i < kCells; ++i) {
                ok |= driver.SelectCell(i, t);
                // The value tells its cell and its thread: row 3 of thread 1 gets 3 * 10 + 1 = 31.
                // The thread number is also the column and part of the font size, so a write that
                // reached the wrong application shows in the checks below.
                ok |= driver.SetValue(Cy_XString::FromInteger(i * 10 + t));
                ok |= driver.SetColumnWidth(8 + t);
                ok |= driver.SetFont(Cy_ExcelFont {t, "Arial", 10 + t, 0});
                ok |= driver.SetBorderLineStyle(1);
            }
            if (ok != 0)
                failures.fetch_add(1);
        });
    }
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        // Index 1, because Start made the first sheet and UseSheet added T0 or T1 behind it. The
        // expected name is built with a single digit, which holds for up to ten threads.
        Worksheet& sheet = Sheet(*drivers[size_t(t)], 1);
        EXPECT_EQ(sheet.Name(), u"T" + std::u16string(1, char16_t(u'0' + t)));
        for (int i = 0; i < kCells; ++i) {
            const Cell* cell = sheet.Find(i, t);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->number, i * 10 + t);
            EXPECT_EQ(cell->format.font.size, 10 + t);
        }
    }
}

}  // namespace
