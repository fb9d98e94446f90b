// The screen table: new rows' names and defaults, the name and size checks
// of the three dialogs with their exact messages and backups, the headers
// and the lists the columns offer, and Delete over the selected cells.
#include "lumide/wizards/core/screen/ScreenTable.h"

#include "tests/wizards/screen/RecordedMessages.h"

#include "lumdesignmodel/util/TiNames.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::wizards;
using wizard_test_support::RecordedMessages;

namespace ScreenTableTest {

using Lines = std::vector<std::string>;

// The tests drive the table without a window: rows are added, cells are set directly or through an
// edit, and the results are read back from the cells and from the recorded message boxes. A
// checked edit takes two calls in order, BeginEdit to keep the old value and ValueChanged to check
// the new one. Selection is a state of its own, set cell by cell and then used by the delete and
// clear calls. The recorder is declared before the table in each test, so it outlives the table
// that reports to it.
int AddNamed(ScreenTable& table, const char16_t* name)
{
    const int row = table.AddRow();
    // The new row has already been given a generated name at this point; column 0 is overwritten
    // with the wanted one.
    table.SetCell(row, 0, name);
    return row;
}

TEST(ScreenTable, NewRowsTakeTheFirstFreeNameAndTheTwoDefaults)
{
    RecordedMessages messages;
    // The name takes the lowest free number, not the row count: with Screen0 and Screen2 present,
    // 0 is taken and 1 is free, so Screen1 results. The last row shows that the order of the
    // existing names does not matter.
    struct Row {
        std::vector<const char16_t*> names;
        const char* expected;
    } rows[] = {
        {{}, "Screen0"},
        {{u"Screen0", u"Screen2"}, "Screen1"},
        {{u"screen0"}, "Screen0"},  // names compare with case
        {{u"Screen1", u"Screen0"}, "Screen2"},
    };
    for (const Row& row : rows) {
        // A fresh table for each case, since names left over from an earlier one would change the
        // first free number.
        ScreenTable table(ScreenDialog::UserTemplate, messages);
        for (const char16_t* name : row.names)
            AddNamed(table, name);
        SCOPED_TRACE(row.expected);
        const int added = table.AddRow();
        EXPECT_EQ(row.expected, table.Cell(added, 0).ToUtf8());
        // Adding a row also moves the current cell to its name column.
        EXPECT_EQ(std::make_pair(added, 0), table.CurrentCell());
        for (int c = 1; c < kScreenColumnCount; ++c)
            EXPECT_EQ(c == 4 ? "false" : c == 5 ? "100%" : "", table.Cell(added, c).ToUtf8()) << c;
    }
    // Neither adding rows nor setting names directly may show a box.
    EXPECT_TRUE(messages.shown.empty());
}

// Takes the expected text from the identifier check itself, so the test proves that the dialogs
// pass that message on without fixing its wording here. The expected 0 means refused: a name that
// became valid would fail at this point.
CString IdMessage(const char16_t* name)
{
    CString message;
    EXPECT_EQ(0, CheckValidIDString(name, &message, 0));
    return message;
}

TEST(ScreenTable, EditedCellsAreCheckedWithEachDialogsMessagesAndBackups)
{
    // Columns 2, 9 and 10 hold sizes. Text that is no number becomes 0 with a message, and so does
    // 00, while a plain 0 passes silently. Accepted text is stored as the number read from it:
    // 0800 becomes 800 and 12px becomes 12. The limit lies between 65535, which stays, and 65536,
    // which brings the backup back. Wording and caption of the boxes differ between dialogs.
    struct Row {
        ScreenDialog dialog;
        int column;
        const char16_t* typed;
        const char* cell;       // what the cell holds after the check
        std::string message;    // "" for none
    } rows[] = {
        {ScreenDialog::ScreenTemplate, 2, u"abc", "0", "Enter only numbers.|Error|16"},
        {ScreenDialog::ScreenTemplate, 9, u"", "0", "Enter only numbers.|Error|16"},
        {ScreenDialog::UserTemplate, 10, u"00", "0", "Enter only numbers.|Error|16"},
        {ScreenDialog::UserTemplate, 2, u"0", "0", ""},
        {ScreenDialog::UserTemplate, 2, u"-5", "-5", ""},
        {ScreenDialog::UserTemplate, 2, u" 320", "320", ""},
        {ScreenDialog::NewProjectPage, 9, u"0800", "800", ""},
        {ScreenDialog::NewProjectPage, 10, u"12px", "12", ""},
        {ScreenDialog::ScreenTemplate, 2, u"65535", "65535", ""},
        // Too large: the backup taken when the edit began comes back.
        {ScreenDialog::ScreenTemplate, 2, u"70000", "480", "Enter a number smaller than 65536.|Error|16"},
        {ScreenDialog::UserTemplate, 9, u"70000", "480", "Please enter a size smaller than 65536.|Message|16"},
        {ScreenDialog::NewProjectPage, 10, u"65536", "480", "Enter a number smaller than 65536.|Error|16"},
        // Free columns take any text.
        {ScreenDialog::UserTemplate, 5, u"50%", "50%", ""},
        {ScreenDialog::UserTemplate, 6, u"", "", ""},
        // Names: empty, not an identifier, another row's; the row's own.
        {ScreenDialog::UserTemplate, 0, u"", "Edited", "Name is empty. Enter Name.|Warning|48"},
        {ScreenDialog::ScreenTemplate, 0, u"1a", "Edited", IdMessage(u"1a").ToUtf8() + "|Error|16"},
        {ScreenDialog::NewProjectPage, 0, u"a.b", "Edited", IdMessage(u"a.b").ToUtf8() + "|Error|16"},
        {ScreenDialog::UserTemplate, 0, u"Other", "Edited", "The name 'Other' is already exist.|Error|16"},
        {ScreenDialog::UserTemplate, 0, u"other", "other", ""},
        {ScreenDialog::ScreenTemplate, 0, u"Edited", "Edited", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.typed).ToUtf8() + " in column " + std::to_string(row.column));
        // Recorder and table are new for each case, so the messages compared below come from this
        // edit alone.
        RecordedMessages messages;
        ScreenTable table(row.dialog, messages);
        // The row whose name the duplicate case collides with.
        AddNamed(table, u"Other");
        const int edited = AddNamed(table, u"Edited");
        // All three size columns get the same known value, so a restored backup reads 480
        // whichever of them is edited.
        for (int c : {2, 9, 10})
            table.SetCell(edited, c, u"480");
        // Has to come before ValueChanged, because this is where the cell's old value is kept for
        // a refusal.
        table.BeginEdit(edited, row.column);
        table.ValueChanged(edited, row.column, row.typed);
        EXPECT_EQ(row.cell, table.Cell(edited, row.column).ToUtf8());
        // An empty expected message means an empty list. Comparing the whole list also catches a
        // second box for the same edit.
        EXPECT_EQ(row.message.empty() ? Lines{} : Lines{row.message}, messages.shown);
    }
}

TEST(ScreenTable, HeadersAndListsFollowTheDialog)
{
    // Each column is written as caption, kind and width, so one string pins the order and all
    // three properties.
    std::string captions;
    for (const ScreenColumn& column : ScreenTableHeader(ScreenDialog::ScreenTemplate))
        captions += column.caption.ToUtf8() + ":" + std::to_string(column.kind) + ":" + std::to_string(column.width) + " ";
    EXPECT_EQ("Name:0:120 Type:11:80 ScreenWidth:1:80 SizeOrientation:2:100 Autozoom:2:70 ZoomMin:0:80 "
              "ZoomMax:0:80 SystemOs:11:80 SystemLocale:11:90 FormLayoutWidth:1:120 FormLayoutHeight:1:120 ",
              captions);
    // Only what sets the user template dialog apart is checked: a narrower name column, and layout
    // captions without the Form prefix that the new project page keeps.
    const std::vector<ScreenColumn> user = ScreenTableHeader(ScreenDialog::UserTemplate);
    EXPECT_EQ(80, user[0].width);
    EXPECT_EQ("LayoutWidth", user[9].caption.ToUtf8());
    EXPECT_EQ("LayoutHeight", user[10].caption.ToUtf8());
    EXPECT_EQ("FormLayoutWidth", ScreenTableHeader(ScreenDialog::NewProjectPage)[9].caption.ToUtf8());

    EXPECT_EQ("desktop,tablet,phone", ScreenColumnList(1).ToUtf8());
    EXPECT_EQ("portrait,landscape", ScreenColumnList(3).ToUtf8());
    EXPECT_EQ("true,false", ScreenColumnList(4).ToUtf8());
    EXPECT_EQ("windows,android,ios", ScreenColumnList(7).ToUtf8());
    const std::string sizes = "240,320,360,384,400,480,512,540,600,640,720,768,800,854,960,1024,1050,1080,1280,"
                              "1536,1600,1920,2048,2100,2400,2560,2800,3200";
    // The three size columns share one list.
    for (int c : {2, 9, 10})
        EXPECT_EQ(sizes, ScreenColumnList(c).ToUtf8());
    // An empty list stands for a column with free text.
    for (int c : {0, 5, 6})
        EXPECT_EQ("", ScreenColumnList(c).ToUtf8());

    // The locale list is the engine's table in its order.
    std::string locales;
    const Cy_NoCaseNamedRefItemHashArrayObject* items = g_Enum_LocaleCode.GetItems();
    // The comma goes in front of each entry but the first, so the list has none at either end.
    for (int i = 0; i < g_Enum_LocaleCode.GetCount(); ++i)
        locales += std::string(i ? "," : "") + items->GetAt(i).name.GetString();
    ASSERT_EQ(115, g_Enum_LocaleCode.GetCount());
    EXPECT_EQ(locales, ScreenColumnList(8).ToUtf8());
    EXPECT_EQ(0u, locales.find("af_ZA,"));
    // The last entry with its comma is 6 characters long, so it must start 6 from the end. If it
    // were absent, rfind would give npos and the check would fail.
    EXPECT_EQ(locales.size() - 6, locales.rfind(",zh_TW"));
}

TEST(ScreenTable, DeleteTakesEveryRowWithASelectedCell)
{
    RecordedMessages messages;
    ScreenTable table(ScreenDialog::UserTemplate, messages);
    // The generated names Screen0 to Screen4 show later which rows survived.
    for (int i = 0; i < 5; ++i)
        table.AddRow();
    EXPECT_FALSE(table.HasSelectedCell());
    table.DeleteSelectedRows();  // nothing selected: nothing goes
    EXPECT_EQ(5, table.RowCount());
    table.SelectCell(1, 3);
    // Two cells of row 3 are selected, yet the row may be listed only once. Row 4 is selected and
    // then released, so it must not be listed at all.
    table.SelectCell(3, 0);
    table.SelectCell(3, 10);
    table.SelectCell(4, 2);
    table.SelectCell(4, 2, false);
    // The rows come highest first. Removing 3 and then 1 keeps both indexes valid, whereas
    // removing 1 first would move the old row 3 to index 2.
    EXPECT_EQ((std::vector<int>{3, 1}), table.SelectedRows());
    table.DeleteSelectedRows();
    ASSERT_EQ(3, table.RowCount());
    EXPECT_EQ("Screen0 Screen2 Screen4",
              table.Cell(0, 0).ToUtf8() + " " + table.Cell(1, 0).ToUtf8() + " " + table.Cell(2, 0).ToUtf8());
}

TEST(ScreenTable, TheDeleteKeyOnCellsPutsNamesBackAndSizesToZero)
{
    RecordedMessages messages;
    ScreenTable table(ScreenDialog::UserTemplate, messages);
    const int row = table.AddRow();
    // One size column and one free column start with the same text, so the different results below
    // come from the column alone.
    for (int c : {2, 6})
        table.SetCell(row, c, u"320");
    table.SelectCell(row, 0);
    table.SelectCell(row, 2);
    table.SelectCell(row, 6);
    // Clearing runs the same checks as typing nothing: the empty name is refused and put back, the
    // size turns into 0, and the free column simply becomes empty.
    table.ClearSelectedCells(row, 0);
    EXPECT_EQ((ScreenRow{u"Screen0", u"", u"0", u"", u"false", u"100%", u"", u"", u"", u"", u""}), table.Row(row));
    // Three cells were cleared but only two boxes appear, in column order, because the free column
    // has nothing to report.
    EXPECT_EQ((Lines{"Name is empty. Enter Name.|Warning|48", "Enter only numbers.|Error|16"}), messages.shown);
}

}  // namespace ScreenTableTest
