// The IDE report control's model: the three kinds as created, the items
// each cell type makes and how cells read and write text, the drop-down
// settings of each type, rows and their numbers, unique names, deleted
// columns and the check tree.
#include "TiReportScene.h"

#include "lumdesignkit/controls/report/CTiReportItems.h"

#include <cmath>
#include <memory>
#include <string>

using ti_report_scene::Scene;
using ti_report_scene::TiReportTest;

namespace ti_report_control_test {

// One column of every cell type from -1 to 11, and a type out of range.
void AddEveryType(CTiReportControl& report)
{
    // The column for a type stands at place type + 1, so -1 is column 0 with caption "Ta" and 12
    // is column 13 with caption "Tn". The tests below lean on that offset, so a change of the
    // first type shifts their item lookups.
    for (int type = -1; type <= 12; ++type) {
        const std::u16string caption = u"T" + std::u16string(1, static_cast<char16_t>(u'a' + type + 1));
        report.AddColumn(CString(caption.c_str()).GetString(), 40, type, 0);
    }
}

}  // namespace ti_report_control_test

TEST_F(TiReportTest, EachKindIsCreatedWithItsSettings)
{
    Scene grid(TIR_CONTROL_GRID);
    CTiReportControl& g = grid.Report();
    // The fixed "No" column takes place 0 in the column list but is left out of GetColCount, which
    // is why one column in the list goes with a count of 0 below. Cell columns are counted from
    // the first one after it.
    EXPECT_EQ(g.GetFixedColumnCount(), 1);
    EXPECT_EQ(g.GetFixedRowCount(), 0);
    ASSERT_EQ(g.GetColumns()->GetCount(), 1);
    EXPECT_EQ(g.GetColumns()->GetAt(0)->GetCaption(), CString(u"No"));
    EXPECT_EQ(g.GetColumns()->GetAt(0)->GetWidth(), 25);
    EXPECT_EQ(g.GetHeaderInfo(0)->type, TIG_CELL_ROWNUMBER);
    EXPECT_EQ(g.GetColCount(), 0);
    EXPECT_TRUE(g.IsAllowEdit());
    EXPECT_TRUE(g.IsMultipleSelection());
    EXPECT_EQ(g.GetFreezeColumnsCount(), 1);
    EXPECT_TRUE(g.IsEditMode());
    EXPECT_EQ(g.GetCheckImageList().GetImageCount(), 4);
    EXPECT_TRUE(g.GetImageManager()->Lookup(3));
    EXPECT_EQ(g.GetStyle() & WS_BORDER, 0U);
    EXPECT_EQ(g.GetExStyle() & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE), 0U);
    g.AddColumn(u"Name", 80, TIG_CELL_TEXT, 0);
    EXPECT_EQ(g.GetColCount(), 1);
    // The lookup ignores case, and its answer is a cell column: "Name" is at place 1 in the column
    // list but comes back as 0.
    EXPECT_EQ(g.GetColumnIndex(u"name"), 0);
    g.AddRow();
    EXPECT_TRUE(g.SetCellData(0, 0, u"first"));
    // Cell column 0 is item 1 of the record here, because item 0 holds the row number.
    EXPECT_EQ(g.GetRecords()->GetAt(0)->GetItem(1)->GetCaption(nullptr), CString(u"first"));

    Scene list(TIR_CONTROL_EDITLIST);
    CTiReportControl& l = list.Report();
    EXPECT_EQ(l.GetFixedColumnCount(), 0);
    EXPECT_EQ(l.GetColumns()->GetCount(), 0);
    EXPECT_TRUE(l.IsAllowEdit());
    EXPECT_FALSE(l.IsMultipleSelection());
    EXPECT_EQ(l.GetCheckImageList().GetImageCount(), 0);
    // Clearing with columns brings a "No" column back: an ordinary one here.
    l.AddColumn(u"A", 50, TIG_CELL_TEXT, 0);
    l.Clear(TRUE);
    ASSERT_EQ(l.GetColumns()->GetCount(), 1);
    EXPECT_EQ(l.GetColumns()->GetAt(0)->GetCaption(), CString(u"No"));
    // The same "No" column counts as a cell column in this kind, since its fixed column count is
    // 0; in the grid it would not be counted.
    EXPECT_EQ(l.GetColCount(), 1);
    EXPECT_EQ(l.GetFixedColumnCount(), 0);

    Scene readOnly(TIR_CONTROL_READONLYLIST);
    CTiReportControl& r = readOnly.Report();
    EXPECT_FALSE(r.IsAllowEdit());
    EXPECT_FALSE(r.IsMultipleSelection());
    EXPECT_TRUE(r.GetImageManager()->Lookup(2));
}

TEST_F(TiReportTest, EachCellTypeMakesItsItemAndReadsItsText)
{
    Scene scene(TIR_CONTROL_EDITLIST);
    CTiReportControl& report = scene.Report();
    ti_report_control_test::AddEveryType(report);
    ASSERT_EQ(report.AddRow(), 0);
    CXTPReportRecord* record = report.GetRecords()->GetAt(0);
    ASSERT_EQ(record->GetItemCount(), 14);
    // An edit list has no fixed column, so item index, column number and type + 1 are all the same
    // number here. In a grid the items would lie one further on.
    const auto item = [&](int type) { return record->GetItem(type + 1); };
    struct Made {
        int type;
        // A plain function pointer is enough because none of the lambdas in the table captures
        // anything; one that did would not convert to it.
        bool (*is)(CXTPReportRecordItem*);
        bool editable;
    };
    // typeid compares the exact class, so an item of a derived class does not pass as plain. The
    // check box test is still needed, as a check box is told by a flag on the item and not by its
    // class.
    const auto plain = [](CXTPReportRecordItem* i) {
        return typeid(*i) == typeid(CXTPReportRecordItem) && !i->GetHasCheckbox();
    };
    const auto text = [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CXTPReportRecordItemText); };
    const auto combo = [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CTiReportRecordItemCombo); };
    const Made made[] = {
        {-1, plain, false},
        {0, text, true},
        {1, combo, true},
        {2, combo, true},
        {3, [](CXTPReportRecordItem* i) { return i->GetHasCheckbox() && !i->IsChecked(); }, true},
        {4, [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CTiReportRecordItemButton); }, true},
        {5, [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CXTPReportRecordItemNumber); }, true},
        {6, combo, true},
        {7, plain, false},
        {8, [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CTiRecordNumberItem); }, false},
        {9, [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CTiReportRecordItemImageCombo); }, true},
        {10, text, true},
        {11, [](CXTPReportRecordItem* i) { return typeid(*i) == typeid(CTiReportRecordItemMultiEnum); }, true},
        {12, text, true},
    };
    for (const Made& m : made) {
        SCOPED_TRACE(m.type);
        EXPECT_TRUE(m.is(item(m.type)));
        // BOOL is an int, so the comparison with FALSE turns any non-zero answer into true before
        // it meets the bool of the table.
        EXPECT_EQ(item(m.type)->IsEditable() != FALSE, m.editable);
    }
    // The button column may be typed into and has its "..." button.
    CXTPReportRecordItemEditOptions* button = report.GetColumns()->GetAt(5)->GetEditOptions();
    EXPECT_TRUE(button->m_bAllowEdit);
    ASSERT_EQ(button->GetButtonCount(), 1);
    EXPECT_EQ(button->GetButton(0)->GetID(), static_cast<UINT>(XTP_ID_REPORT_EXPANDBUTTON));

    struct Cell {
        int type;
        const char16_t* set;
        const char16_t* read;
    };
    // The number column, type 5, is the one here whose text comes back changed: "0x10" is taken as
    // hexadecimal and reads 16, "1e3" reads 1000, an empty text reads 0 and "abc" reads NaN. 1e999
    // is beyond what a double holds and reads Infinity, with the sign kept for the negative one.
    const Cell cells[] = {
        {0, u"hello", u"hello"}, {1, u"one", u"one"},   {4, u"path", u"path"}, {5, u"0x10", u"16"},
        {5, u"1e3", u"1000"},    {5, u"2.5", u"2.5"},   {5, u"abc", u"NaN"},   {5, u"", u"0"},
        {5, u"1e999", u"Infinity"}, {5, u"-1e999", u"-Infinity"},
        {9, u"7", u"7"},         {11, u"a,b", u"a,b"},  {-1, u"fixed", u"fixed"}, {12, u"odd", u"odd"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::to_string(c.type) + " " + CString(c.set).ToUtf8());
        EXPECT_TRUE(report.SetCellData(0, c.type + 1, c.set));
        CString read;
        EXPECT_TRUE(report.GetCellData(0, c.type + 1, read));
        EXPECT_EQ(read, CString(c.read));
        // A number cell draws what it reads.
        if (c.type == 5)
            EXPECT_EQ(item(5)->GetCaption(nullptr), CString(c.read));
    }
    // The image drop-down takes its icon from the number in its text, so the "7" set in the loop
    // gives icon 7. Text that is no number, such as the "x" below, gives icon 0.
    EXPECT_EQ(item(9)->GetIconIndex(), 7);
    report.SetCellData(0, 10, u"x");
    EXPECT_EQ(item(9)->GetIconIndex(), 0);
    // A check box is not set by text: the call answers its state, and a
    // read leaves the string alone.
    EXPECT_FALSE(report.SetCellData(0, 4, u"1"));
    EXPECT_FALSE(item(3)->IsChecked());
    item(3)->SetChecked(TRUE);
    EXPECT_TRUE(report.SetCellData(0, 4, u"0"));
    EXPECT_TRUE(item(3)->IsChecked());
    CString untouched(u"kept");
    EXPECT_TRUE(report.GetCellData(0, 4, untouched));
    EXPECT_EQ(untouched, CString(u"kept"));
    // Item data, and cells that do not exist.
    EXPECT_TRUE(report.SetCellData(0, 1, int32_t(-5)));
    EXPECT_EQ(report.GetCellData(0, 1), -5);
    EXPECT_FALSE(report.SetCellData(1, 1, u"no row"));
    EXPECT_FALSE(report.SetCellData(0, 40, u"no column"));
    EXPECT_EQ(report.GetCellItem(-1, 0), nullptr);
    // By record, a column outside the header information is refused.
    CString out;
    // The 14 columns have the header places 0 to 13, so 14 is the first one past the end and -1
    // the first one before the start.
    EXPECT_FALSE(report.SetCellData(record, 14, u"x"));
    EXPECT_FALSE(report.GetCellData(record, -1, out));
}

TEST_F(TiReportTest, DropDownListsTakeTheSettingsOfTheirType)
{
    Scene scene(TIR_CONTROL_EDITLIST);
    CTiReportControl& report = scene.Report();
    // The position in this list becomes the column number used in the table below: column 0 is
    // type 1, column 2 is type 6 and column 5 is the text type 0. No row is added in this test, so
    // the settings must land in the column's edit options.
    for (int type : {1, 2, 6, 9, 11, 0})
        report.AddColumn(u"c", 40, type, 0);
    struct Row {
        int column;
        BOOL allowEdit;
        BOOL constraintEdit;
        std::vector<UINT> buttons;
    };
    const UINT combo = XTP_ID_REPORT_COMBOBUTTON, expand = XTP_ID_REPORT_EXPANDBUTTON;
    // A 7 in the table means that SetCellList must not write that flag. Column 1, for instance,
    // has typing switched off but its constraint flag left alone, and the text column 5 keeps both
    // flags and gets no button, although it still receives the entries.
    const Row rows[] = {
        {0, TRUE, FALSE, {combo}},         {1, FALSE, 7, {combo}}, {2, TRUE, TRUE, {combo, expand}},
        {3, FALSE, 7, {combo, expand}},    {4, FALSE, TRUE, {combo}}, {5, 7, 7, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.column);
        CXTPReportRecordItemEditOptions* options = report.GetColumns()->GetAt(row.column)->GetEditOptions();
        // The marker has to be set before the call, and works because BOOL is an int: a flag that
        // was written reads 0 or 1 afterwards, while an untouched one still reads 7.
        options->m_bAllowEdit = 7;  // 7: "unchanged"
        options->m_bConstraintEdit = 7;
        // The empty piece between the two commas makes no entry, so "a,,b" gives two constraints
        // and not three.
        ASSERT_TRUE(report.SetCellList(0, row.column, u"a,,b"));
        EXPECT_EQ(options->GetConstraints()->GetCount(), 2);
        EXPECT_EQ(options->m_bAllowEdit, row.allowEdit);
        EXPECT_EQ(options->m_bConstraintEdit, row.constraintEdit);
        ASSERT_EQ(options->GetButtonCount(), static_cast<int>(row.buttons.size()));
        for (int b = 0; b < options->GetButtonCount(); ++b) {
            EXPECT_EQ(options->GetButton(b)->GetID(), row.buttons[static_cast<size_t>(b)]);
            EXPECT_TRUE(options->GetButton(b)->IsInsideCellButton());
        }
    }
    // A second call adds a second set; clearing takes everything.
    report.SetCellList(0, 2, u"c");
    CXTPReportRecordItemEditOptions* options = report.GetColumns()->GetAt(2)->GetEditOptions();
    // Column 2 had two buttons and the entries "a" and "b" from the loop. The second call brings
    // two more buttons and the entry "c" at index 2, so code that wants to replace a list has to
    // call ClearCellList first.
    EXPECT_EQ(options->GetButtonCount(), 4);
    EXPECT_EQ(options->GetConstraints()->GetCount(), 3);
    EXPECT_EQ(report.GetComboStrIndex(0, 2, u"c"), 2);
    EXPECT_EQ(report.GetComboStrIndex(0, 2, u"z"), -1);
    EXPECT_TRUE(report.ClearCellList(2));
    EXPECT_EQ(options->GetButtonCount(), 0);
    EXPECT_EQ(options->GetConstraints()->GetCount(), 0);
    // Both ways of naming a column, by number and by caption, answer FALSE when there is no such
    // column; the columns here are 0 to 5.
    EXPECT_FALSE(report.SetCellList(0, 9, u"a"));
    EXPECT_FALSE(report.SetCellList(0, u"missing", u"a"));
}

TEST_F(TiReportTest, RowsAreNumberedAndKeepTheirItems)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Name", 60, TIG_CELL_TEXT, 0);
    report.AddColumn(u"Kind", 60, TIG_CELL_COMBO, 0);
    for (const char16_t* name : {u"a", u"b", u"c", u"d"})
        report.SetCellData(report.AddRow(), 0, name);
    report.Populate();
    // Joins the number drawn in item 0 with the name in cell column 0 for each row, so one string
    // shows both the order of the rows and their numbering. It also checks on each call that the
    // number cells are still centred and closed to editing.
    const auto numbers = [&] {
        std::u16string out;
        for (int r = 0; r < report.GetRowCount(); ++r) {
            CXTPReportRecordItem* number = report.GetRecords()->GetAt(r)->GetItem(0);
            EXPECT_FALSE(number->IsEditable());
            EXPECT_EQ(number->GetAlignment(), xtpReportAlignCenter | xtpReportAlignVCenter);
            out += number->GetCaption(nullptr).GetString();
            CString name;
            report.GetCellData(r, 0, name);
            out += name.GetString();
        }
        return out;
    };
    EXPECT_EQ(numbers(), u"1a2b3c4d");
    // Deleting the last row moves the selection to the new last row.
    report.SetCurCell(3, 0);
    EXPECT_TRUE(report.DeleteRow(3));
    EXPECT_EQ(numbers(), u"1a2b3c");
    EXPECT_EQ(report.GetFocusRow(), 2);
    EXPECT_EQ(report.GetFocusCol(), 0);
    EXPECT_FALSE(report.DeleteRow(7));
    // The record at 2 goes to place 0 and the others move down, so a, b, c becomes c, a, b. The
    // numbers belong to the places and not to the records, so they still run 1, 2, 3.
    report.MoveRecord(nullptr, 0, 2);
    EXPECT_EQ(numbers(), u"1c2a3b");
    // Unique names.
    report.SetCellData(0, 0, u"B");
    // The comparison ignores case. "B" is taken by row 0 and the first candidate "B_00" by the
    // "b_00" of row 1, so the next suffix gives "B_01". A name not in the column, such as "fresh"
    // below, is left as it is.
    report.SetCellData(1, 0, u"b_00");
    CString name(u"B");
    report.MakeNewName(0, name);
    EXPECT_EQ(name, CString(u"B_01"));
    name = u"fresh";
    report.MakeNewName(0, name);
    EXPECT_EQ(name, CString(u"fresh"));
    // A deleted column's items and header information stay.
    EXPECT_TRUE(report.DeleteColumn(0));
    // One visible cell column is left, yet the record keeps its three items: number, Name and
    // Kind. Items must therefore be found through the column and not by counting the visible ones.
    EXPECT_EQ(report.GetColCount(), 1);
    EXPECT_EQ(report.GetRecords()->GetAt(0)->GetItemCount(), 3);
    EXPECT_EQ(report.GetHeaderInfoCount(), 3);
    EXPECT_FALSE(report.DeleteColumn(5));
    // Columns added later give every row an item; inserted ones go between.
    EXPECT_EQ(report.InsertColumn(u"Mid", 0, 40, TIG_CELL_NUMBER, 0), 1);
    EXPECT_EQ(report.GetRecords()->GetAt(0)->GetItemCount(), 4);
    EXPECT_NE(dynamic_cast<CXTPReportRecordItemNumber*>(report.GetRecords()->GetAt(0)->GetItem(1)), nullptr);
    EXPECT_EQ(report.GetHeaderInfo(1)->type, TIG_CELL_NUMBER);
}

TEST_F(TiReportTest, TheHeaderKeepsItsOwnCaptions)
{
    Scene scene(TIR_CONTROL_GRID);
    CTiReportControl& report = scene.Report();
    {
        // Both strings are destroyed at the end of this block, before the captions are read. They
        // are heap objects with long texts, so a header that kept the caller's pointer would be
        // reading freed memory instead of a text that happens to survive.
        const auto added = std::make_unique<std::u16string>(u"Added caption, long enough to live on the heap");
        report.AddColumn(added->c_str(), 60, TIG_CELL_TEXT, 0);
        const auto inserted = std::make_unique<std::u16string>(u"Inserted caption, long enough for the heap too");
        report.InsertColumn(inserted->c_str(), 0, 40, TIG_CELL_NUMBER, 0);
    }
    // The inserted column comes right after the number column at place 0 and pushes the one added
    // earlier from 1 to 2.
    EXPECT_EQ(std::u16string(report.GetHeaderInfo(1)->caption), u"Inserted caption, long enough for the heap too");
    EXPECT_EQ(std::u16string(report.GetHeaderInfo(2)->caption), u"Added caption, long enough to live on the heap");
}

TEST_F(TiReportTest, AnEditListsDeletedRowLeavesNoSelectionBehind)
{
    Scene scene(TIR_CONTROL_EDITLIST);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"propid", 60, TIG_CELL_TEXT, 0);
    for (const char16_t* name : {u"a", u"b", u"c", u"d"})
        report.SetCellData(report.AddRow(), 0, name);
    report.Populate();
    report.SetSelectItem(report.GetCellItem(3, 0));
    report.SetSelectedRowItems(1, FALSE);
    report.SetSelectedRowItems(3, TRUE);
    // Row 3 must really be selected before it is deleted; otherwise the checks after the deletion
    // would hold without testing anything.
    ASSERT_TRUE(report.IsCellSelected(3, 0));
    // The higher row goes first so that index 1 still means "b" in the next call. The other way
    // round, "d" would have moved up to row 2 and row 3 would no longer exist.
    EXPECT_TRUE(report.DeleteRow(3));
    EXPECT_TRUE(report.DeleteRow(1));
    // The remaining rows "a" and "c" are not selected, and nothing points
    // at the deleted items (the control's end would use them).
    ASSERT_EQ(report.GetRowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_FALSE(report.IsRowSelected(row)) << row;
        EXPECT_FALSE(report.IsCellSelected(row, 0)) << row;
    }
    EXPECT_TRUE(report.GetSelectedItems().empty());
    report.ResetContent(FALSE);
}

TEST_F(TiReportTest, TheCheckTreeGivesParentsTheStateOfTheirChildren)
{
    Scene scene(TIR_CONTROL_READONLYLIST);
    CTiReportControl& report = scene.Report();
    report.AddColumn(u"Item", 120, TIG_CELL_TEXT2, 0);
    CXTPReportRecord* root = report.AddRow2();
    // AddChildRow answers an index among the children of the given record, and GetChildRecord
    // turns it into the record. The tree is root with the children parent and other, and parent
    // with the children a and b.
    CXTPReportRecord* parent = report.GetChildRecord(root, report.AddChildRow(root));
    CXTPReportRecord* a = report.GetChildRecord(parent, report.AddChildRow(parent));
    CXTPReportRecord* b = report.GetChildRecord(parent, report.AddChildRow(parent));
    CXTPReportRecord* other = report.GetChildRecord(root, report.AddChildRow(root));
    // The state is kept as the icon index of item 0: 1 is unchecked, 2 is checked and 3 is
    // partial.
    const auto state = [](CXTPReportRecord* r) { return r->GetItem(0)->GetIconIndex(); };
    // A parent sets all its descendants.
    report.SetCheckItem(root, kTiCheckChecked);
    EXPECT_EQ(state(a), 2);
    EXPECT_EQ(state(b), 2);
    EXPECT_EQ(state(other), 2);
    // Mixed children make a parent partial, up the tree.
    report.SetCheckItem(a, kTiCheckUnchecked);
    // One child is unchecked and the other still checked, so parent becomes 3. A partial child
    // makes root partial too.
    EXPECT_EQ(state(parent), 3);
    EXPECT_EQ(state(root), 3);
    report.SetCheckItem(b, kTiCheckUnchecked);
    EXPECT_EQ(state(parent), 1);
    // parent is now 1 while other is still 2, so root stays partial although the branch below
    // parent agrees.
    EXPECT_EQ(state(root), 3);
    report.SetCheckParentItem(other, kTiCheckUnchecked);
    // With other unchecked as well, both children of root are 1, and root leaves the partial
    // state.
    EXPECT_EQ(state(root), 1);
    // Children without an item 0 do not count: such a parent is checked.
    CXTPReportRecord* bare = new CXTPReportRecord();
    other->GetChilds()->Add(bare);
    report.SetCheckParentItem(bare, kTiCheckUnchecked);
    // The call passes "unchecked", but no child is counted, so nothing speaks against "checked"
    // and other becomes 2.
    EXPECT_EQ(state(other), 2);
    // Toggling the selected rows is decided once, from the last selected.
    report.Populate();
    // The child records need rows of their own before Find can return them, so the tree is
    // populated and opened first. The asserts below end the test before a null row could be added
    // to the selection.
    report.ExpandAll();
    CXTPReportRow* rowA = report.GetRows()->Find(a);
    CXTPReportRow* rowB = report.GetRows()->Find(b);
    ASSERT_NE(rowA, nullptr);
    ASSERT_NE(rowB, nullptr);
    report.SetCheckItem(a, kTiCheckUnchecked);
    report.SetCheckItem(b, kTiCheckChecked);
    report.GetSelectedRows()->Add(rowA);
    report.GetSelectedRows()->Add(rowB);
    // With -1 the new state is worked out from the rows and not given by the caller. Row b was
    // added last and is checked, so both become unchecked; if each row were toggled by itself, a
    // would go from 1 to 2.
    report.SetMultiCheckItem(-1);
    EXPECT_EQ(state(a), 1);
    EXPECT_EQ(state(b), 1);
}
