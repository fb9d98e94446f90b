// The layout manager page's rows: loading a form's layouts (mode 1) and a
// component's sub-layouts (mode 4), new rows' names, Delete with the
// default sub-layout, the cell rules with their exact messages, and the row
// check before the rows are written back.
#include "lumide/wizards/core/layout/LayoutRowData.h"

#include "tests/wizards/screen/RecordedMessages.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::wizards;
using wizard_test_support::RecordedMessages;

namespace LayoutListTableTest {

using Lines = std::vector<std::string>;

// Four children with a different part each: an unnamed layout, which is the default one, a named
// layout with all the columns filled, an element to be skipped, and a lowercase layout that has to
// be accepted as well.
constexpr char kList[] =
    "<Layouts><Layout width=\"320\" height=\"480\"><Position/></Layout>"
    "<Layout name=\"Wide\" screenid=\"Tab\" width=\"1280\" height=\"800\" description=\"big\"/>"
    "<Other name=\"not a layout\"/><layout name=\"Small\" width=\"240\" height=\"320\"/></Layouts>";

// Owns the document that Element points into, so it has to outlive the tables loaded from it. The
// check in the constructor is an EXPECT because googletest's fatal ASSERT macros return a value
// and cannot be used there.
struct List {
    List() : doc(new Cy_XmlDoc()) { EXPECT_TRUE(doc->LoadXML(kList, -1)); }
    _xmlNode* Element() const { return doc->GetRootNode(); }
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

// Each row becomes its cells joined by bars, then the record's name and loadedName:
// Wide|Tab|1280|800|big <Wide/Wide>. A row added later has an empty loadedName, as in <Layout00/>.
Lines Rows(const LayoutListTable& table)
{
    Lines rows;
    for (int r = 0; r < table.RowCount(); ++r) {
        std::string row;
        for (int c = 0; c < table.ColumnCount(); ++c)
            row += (c ? "|" : "") + table.Cell(r, c).ToUtf8();
        rows.push_back(row + " <" + table.Record(r).name.ToUtf8() + "/" + table.Record(r).loadedName.ToUtf8() + ">");
    }
    return rows;
}

TEST(LayoutListTable, LoadingListsNamedLayoutsAndTheDefaultOnlyAsASubLayout)
{
    List list;
    RecordedMessages messages;
    LayoutListTable layouts(LayoutListMode::Layouts, messages);
    layouts.Load(list.Element());
    // The unnamed layout is left out here, so Wide is row 0; in the sub-layout table it is row 0
    // under the name default, and Wide moves to row 1. The tests below count rows this way.
    EXPECT_EQ((Lines{"Wide|Tab|1280|800|big <Wide/Wide>", "Small||240|320| <Small/Small>"}), Rows(layouts));
    EXPECT_STREQ("Wide", Cy_XmlNode(layouts.Record(0).element).GetAttrStr("name"));

    LayoutListTable sub(LayoutListMode::SubLayouts, messages);
    sub.Load(list.Element());
    EXPECT_EQ((Lines{"default|320|480 <default/default>", "Wide|1280|800 <Wide/Wide>", "Small|240|320 <Small/Small>"}),
              Rows(sub));

    // Both headers go into one string, each column as [caption]kind:width. The sub-layout captions
    // begin with a space, and that table has no screenid or description column, so their positions
    // are -1.
    std::string header;
    for (const LayoutListTable* table : {&layouts, &sub})
        for (const LayoutColumn& column : table->Header())
            header += "[" + column.caption.ToUtf8() + "]" + std::to_string(column.kind) + ":" + std::to_string(column.width);
    EXPECT_EQ("[name]0:110[screenid]11:110[width]1:65[height]1:65[description]0:200"
              "[ Name]0:140[ Width]1:65[ Height]1:65",
              header);
    EXPECT_EQ(-1, sub.ScreenIdColumn());
    EXPECT_EQ(-1, sub.DescriptionColumn());
    layouts.Load(nullptr);
    EXPECT_EQ(0, layouts.RowCount());
}

TEST(LayoutListTable, TheScreenIdListIsTheApplicationsScreens)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->LoadXML("<Application><ScreenInfo><Screen name=\"Phone\"/><Note/><Screen name=\"Tab\"/>"
                             "</ScreenInfo></Application>",
                             -1));
    // Names are joined by a comma alone, and the Note between the screens is skipped. Without a
    // ScreenInfo, or without an application at all, the list is empty.
    EXPECT_EQ("Phone,Tab", LayoutListTable::ScreenIdList(doc->GetRootNode()).ToUtf8());
    ASSERT_TRUE(doc->LoadXML("<Application/>", -1));
    EXPECT_EQ("", LayoutListTable::ScreenIdList(doc->GetRootNode()).ToUtf8());
    EXPECT_EQ("", LayoutListTable::ScreenIdList(nullptr).ToUtf8());
}

TEST(LayoutListTable, NewRowsTakeTheFirstFreeNumberedName)
{
    RecordedMessages messages;
    LayoutListTable layouts(LayoutListMode::Layouts, messages);
    for (int i = 0; i < 3; ++i)
        layouts.AddLayout(1024, 768);
    // Renaming row 1 frees Layout01. The next row takes that name instead of Layout03, but still
    // goes to the end, as row 3.
    layouts.ValueChanged(1, 0, u"Other");
    EXPECT_EQ(3, layouts.AddLayout(1024, 768));
    EXPECT_EQ((Lines{"Layout00||1024|768| <Layout00/>", "Other||1024|768| <Other/>", "Layout02||1024|768| <Layout02/>",
                     "Layout01||1024|768| <Layout01/>"}),
              Rows(layouts));
    EXPECT_EQ(std::make_pair(3, 0), layouts.CurrentCell());
    LayoutListTable sub(LayoutListMode::SubLayouts, messages);
    sub.AddLayout(360, 640);
    EXPECT_EQ((Lines{"SubLayout00|360|640 <SubLayout00/>"}), Rows(sub));
    EXPECT_TRUE(messages.shown.empty());
}

TEST(LayoutListTable, DeleteKeepsTheDefaultSubLayoutAndSaysSoOnce)
{
    List list;
    RecordedMessages messages;
    LayoutListTable sub(LayoutListMode::SubLayouts, messages);
    sub.Load(list.Element());
    // One cell is enough to select its row, whatever the column. The default row is in the
    // selection too; it stays, the other two go, and one message is shown.
    sub.SelectCell(0, 1);
    sub.SelectCell(1, 0);
    sub.SelectCell(2, 2);
    sub.DeleteSelectedRows();
    EXPECT_EQ((Lines{"default|320|480 <default/default>"}), Rows(sub));
    EXPECT_EQ((Lines{"Default Sub Layout is not be deleted.|Message|16"}), messages.shown);

    LayoutListTable layouts(LayoutListMode::Layouts, messages);
    layouts.Load(list.Element());
    layouts.SelectCell(1, 4);
    layouts.DeleteSelectedRows();
    EXPECT_EQ((Lines{"Wide|Tab|1280|800|big <Wide/Wide>"}), Rows(layouts));
}

TEST(LayoutListTable, EditedCellsFollowTheRules)
{
    // The cases show two ways of refusing: a rejected name puts the old one back, a rejected size
    // leaves the cell empty. Accepted sizes are stored as numbers, so 0640 becomes 640 and 12px
    // becomes 12. Names in use are compared by case: small is allowed beside Small.
    struct Row {
        LayoutListMode mode;
        int row;
        int column;
        const char16_t* typed;
        const char* cell;  // the cell after the check
        const char* name;  // the row's record after the check
        std::string message;
    } rows[] = {
        {LayoutListMode::SubLayouts, 0, 0, u"Base", "default", "default", "Default name is not be changed.|Message|16"},
        {LayoutListMode::SubLayouts, 0, 1, u"360", "360", "default", ""},
        {LayoutListMode::SubLayouts, 1, 0, u"Small", "Wide", "Wide", "The name 'Small' is already exist.|Error|16"},
        {LayoutListMode::Layouts, 0, 0, u"Small", "Wide", "Wide", "The name 'Small' is already exist.|Error|16"},
        {LayoutListMode::Layouts, 0, 0, u"", "Wide", "Wide", "Name is empty. Enter Name.|Warning|48"},
        {LayoutListMode::Layouts, 0, 0, u"Default", "Wide", "Wide",
         "Cannot use the name. The name 'Default' is invalid identifier.|Error|16"},
        {LayoutListMode::Layouts, 0, 0, u"small", "small", "small", ""},
        {LayoutListMode::Layouts, 0, 0, u"Wide", "Wide", "Wide", ""},
        {LayoutListMode::Layouts, 0, 2, u"0", "", "Wide", "Layout width is Empty.|Warning|48"},
        {LayoutListMode::Layouts, 0, 2, u"", "", "Wide", "Layout width is Empty.|Warning|48"},
        {LayoutListMode::Layouts, 0, 3, u"0", "", "Wide", "Layout height is Empty.|Warning|48"},
        {LayoutListMode::Layouts, 0, 2, u"-5", "", "Wide", "Enter only numbers.|Error|16"},
        {LayoutListMode::Layouts, 0, 3, u"abc", "", "Wide", "Enter only numbers.|Error|16"},
        {LayoutListMode::Layouts, 0, 2, u"0640", "640", "Wide", ""},
        {LayoutListMode::SubLayouts, 1, 2, u"12px", "12", "Wide", ""},
        {LayoutListMode::Layouts, 0, 4, u"", "", "Wide", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(CString(row.typed).ToUtf8() + " in column " + std::to_string(row.column));
        // Loaded anew for each case, so no edit carries over to the next; it is declared before
        // the table and so destroyed after it.
        List list;
        RecordedMessages messages;
        LayoutListTable table(row.mode, messages);
        table.Load(list.Element());
        table.ValueChanged(row.row, row.column, row.typed);
        EXPECT_EQ(row.cell, table.Cell(row.row, row.column).ToUtf8());
        EXPECT_EQ(row.name, table.Record(row.row).name.ToUtf8());
        EXPECT_EQ(row.message.empty() ? Lines{} : Lines{row.message}, messages.shown);
        // Only the checked columns take the current cell back.
        const bool checked = row.column <= 3 && row.column != table.ScreenIdColumn();
        // (-1, -1) means that no cell was made current. In Layouts mode column 1, screenid, and
        // column 4, description, stay out; in SubLayouts mode ScreenIdColumn is -1, so column 1,
        // the width, counts as checked.
        EXPECT_EQ(checked ? std::make_pair(row.row, row.column) : std::make_pair(-1, -1), table.CurrentCell());
    }
}

TEST(LayoutListTable, TheRowCheckStopsAtTheFirstIncompleteRow)
{
    struct Row {
        // AppendRow takes the cells without a message, which lets a test build rows that typing
        // would refuse.
        std::vector<std::vector<const char16_t*>> cells;  // name, width, height per row
        int result;
        std::string message;
        // Name, width and height are columns 0, 2 and 3. In the third case row 0 has width 0,
        // which counts as empty, so the check stops at (0, 2) and reaches neither the empty height
        // nor row 1's empty name.
        std::pair<int, int> current;
    } rows[] = {
        {{{u"A", u"10", u"10"}, {u"B", u"1", u"1"}}, 1, "", {-1, -1}},
        {{{u"A", u"10", u"10"}, {u"", u"", u""}}, 0, "Layout name is Empty.|Warning|48", {1, 0}},
        {{{u"A", u"0", u""}, {u"", u"10", u"10"}}, 0, "Layout width is Empty.|Warning|48", {0, 2}},
        {{{u"A", u"10", u"abc"}}, 0, "Layout height is Empty.|Warning|48", {0, 3}},
        {{}, 1, "", {-1, -1}},
    };
    for (const Row& row : rows) {
        RecordedMessages messages;
        LayoutListTable table(LayoutListMode::Layouts, messages);
        for (const auto& cells : row.cells)
            table.AppendRow(cells[0], cells[1], cells[2]);
        SCOPED_TRACE(row.message);
        EXPECT_EQ(row.result, table.CheckRows());
        EXPECT_EQ(row.message.empty() ? Lines{} : Lines{row.message}, messages.shown);
        EXPECT_EQ(row.current, table.CurrentCell());
    }
}

}  // namespace LayoutListTableTest
