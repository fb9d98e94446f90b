// The report control's table: rows from records, editing and check boxes
// told to the owner, removal, moving records, the tree column and
// ResetContent, on a report of 3 columns and 1,000 records.
#include "ReportScene.h"

#include "platform/window/Headless.h"

using report_scene::ReportTest;
using report_scene::Scene;

namespace report_control_test {

// The tests build a Scene, fill it with columns and records, drive the report by direct calls or
// simulated clicks and keys, and then check rows, records and the notifications the scene has
// kept. Rows appear only once Populate has run, so it comes before a row is fetched or a cell
// clicked. CaptionAt goes through the row to its record, so it shows what that row really points
// at, and it gives an empty string when the row, its record or the item is null.
CString CaptionAt(CXTPReportControl& report, int row, int column)
{
    CXTPReportRow* r = report.GetRows()->GetAt(row);
    CXTPReportColumn* c = report.GetColumns()->GetAt(column);
    return r && r->GetRecord() && r->GetRecord()->GetItem(c) ? r->GetRecord()->GetItem(c)->GetCaption(c) : CString();
}

}  // namespace report_control_test

using report_control_test::CaptionAt;

TEST_F(ReportTest, PopulateMakesARowForEveryRecord)
{
    Scene scene;
    scene.Fill(3, 1000);
    CXTPReportControl& report = scene.Report();
    EXPECT_EQ(report.GetRows()->GetCount(), 0);
    report.Populate();
    ASSERT_EQ(report.GetRows()->GetCount(), 1000);
    // Both ends, a neighbour and the middle stand for the whole list; with no child records, row i
    // shows record i.
    for (int i : {0, 1, 500, 999}) {
        EXPECT_EQ(report.GetRows()->GetAt(i)->GetRecord(), report.GetRecords()->GetAt(i));
        EXPECT_EQ(report.GetRows()->GetAt(i)->GetIndex(), i);
    }
    EXPECT_EQ(CaptionAt(report, 999, 2), CString(u"r999c2"));
    // Again: the same rows, nothing doubled.
    report.Populate();
    EXPECT_EQ(report.GetRows()->GetCount(), 1000);
}

TEST_F(ReportTest, EditingATextItemAndEnterSendsValueChanged)
{
    Scene scene;
    scene.Fill(3, 1000);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    report.Populate();
    CXTPReportRow* row = report.GetRows()->GetAt(2);
    CXTPReportColumn* column = report.GetColumns()->GetAt(1);
    XTP_REPORTRECORDITEM_ARGS args(&report, row, column);
    // The edit is opened by a direct call, so this test does not depend on how clicks or keys
    // start one.
    report.EditItem(&args);
    ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
    EXPECT_EQ(report.GetActiveItem(), row->GetRecord()->GetItem(1));
    report.GetInplaceEdit()->SetWindowText(u"changed");
    report_scene::Press(VK_RETURN);
    EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
    const auto changed = scene.Of(XTP_NM_REPORT_VALUECHANGED);
    ASSERT_EQ(changed.size(), 1U);
    // The row was fetched before the edit, so this also checks that committing a value does not
    // rebuild the rows.
    EXPECT_EQ(changed[0].row, row);
    EXPECT_EQ(changed[0].item, row->GetRecord()->GetItem(1));
    EXPECT_EQ(changed[0].column, column);
    EXPECT_EQ(CaptionAt(report, 2, 1), CString(u"changed"));

    // The same text committed again changes nothing and tells nothing;
    // Esc keeps the old value.
    scene.heard.clear();
    // The args can be used again because no Populate has run since they were filled, so their row
    // still stands.
    report.EditItem(&args);
    report_scene::Press(VK_RETURN);
    report.EditItem(&args);
    report.GetInplaceEdit()->SetWindowText(u"dropped");
    report_scene::Press(VK_ESCAPE);
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 0U);
    EXPECT_EQ(CaptionAt(report, 2, 1), CString(u"changed"));
}

TEST_F(ReportTest, TypingOnAFocusedRowStartsAnEditWithTheCharacter)
{
    Scene scene;
    scene.Fill(3, 10);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    // The click below must only move the focus. An editor opened by it would fail the next check
    // and get in the way of the Down key.
    report.EditOnClick(FALSE);
    report.Populate();
    report_scene::ClickAt(report.m_hWnd, scene.CellPoint(4, 0));
    EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
    EXPECT_EQ(report.GetFocusedRow(), report.GetRows()->GetAt(4));
    report_scene::Press(VK_DOWN);
    EXPECT_EQ(report.GetFocusedRow(), report.GetRows()->GetAt(5));
    // The x has to open the editor and also land in it, and the y follows into the open editor.
    // The caption ends as "xy", so the first character is not lost and the old "r5c0" is replaced,
    // not extended.
    report_scene::Type(u"xy");
    ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
    report_scene::Press(VK_RETURN);
    EXPECT_EQ(CaptionAt(report, 5, 0), CString(u"xy"));
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), 1U);
    // Only a lower bound is checked, since how many of the keys reach the report and how many the
    // editor is not the point here.
    EXPECT_GE(scene.Count(XTP_NM_REPORT_CHAR), 1U);
    EXPECT_GE(scene.Count(XTP_NM_REPORT_KEYDOWN), 1U);
}

TEST_F(ReportTest, ACheckBoxClickSendsCheckChanged)
{
    Scene scene;
    scene.Fill(3, 1000);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    for (int i = 0; i < report.GetRecords()->GetCount(); ++i)
        report.GetRecords()->GetAt(i)->GetItem(0)->HasCheckbox(TRUE);
    report.Populate();
    CXTPReportRecordItem* item = report.GetRecords()->GetAt(3)->GetItem(0);
    // The box sits at the cell's left, past the margin.
    report_scene::ClickAt(report.m_hWnd, scene.CellPoint(3, 0, 6));
    EXPECT_TRUE(item->IsChecked());
    // This is a copy taken after the first click, so the later clicks are counted afresh through
    // the scene.
    const auto checked = scene.Of(XTP_NM_REPORT_CHECKED);
    ASSERT_EQ(checked.size(), 1U);
    EXPECT_EQ(checked[0].item, item);
    EXPECT_EQ(checked[0].row, report.GetRows()->GetAt(3));
    EXPECT_EQ(checked[0].column, report.GetColumns()->GetAt(0));
    // A click on the caption does not toggle; a second box click clears.
    report_scene::ClickAt(report.m_hWnd, scene.CellPoint(3, 0, 60));
    EXPECT_TRUE(item->IsChecked());
    report_scene::ClickAt(report.m_hWnd, scene.CellPoint(3, 0, 6));
    EXPECT_FALSE(item->IsChecked());
    // Three clicks have been made but two are told: the one on the caption adds nothing.
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_CHECKED), 2U);
    // A read-only report toggles nothing.
    report.AllowEdit(FALSE);
    // The same point toggled the box before, so only AllowEdit(FALSE) can be what stops it now.
    report_scene::ClickAt(report.m_hWnd, scene.CellPoint(3, 0, 6));
    EXPECT_FALSE(item->IsChecked());
}

TEST_F(ReportTest, RemoveRowExLeavesTheOtherRows)
{
    Scene scene;
    scene.Fill(3, 1000);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    // The record is held by pointer before the removal, so it can be recognised when it moves from
    // index 6 to 5.
    CXTPReportRecord* sixth = report.GetRecords()->GetAt(6);
    report.SetFocusedRow(report.GetRows()->GetAt(5));
    // With TRUE the record goes along with its row: both counts fall from 1000 to 999 without a
    // Populate.
    ASSERT_TRUE(report.RemoveRowEx(report.GetRows()->GetAt(5), TRUE));
    EXPECT_EQ(report.GetRows()->GetCount(), 999);
    EXPECT_EQ(report.GetRecords()->GetCount(), 999);
    EXPECT_EQ(report.GetRows()->GetAt(5)->GetRecord(), sixth);
    EXPECT_EQ(report.GetRows()->GetAt(5)->GetIndex(), 5);
    EXPECT_EQ(sixth->GetIndex(), 5);
    // The focus passes to the next row, but the selection does not.
    EXPECT_EQ(report.GetSelectedRows()->GetCount(), 0);
    // The focus moved to the row that took the place.
    EXPECT_EQ(report.GetFocusedRow(), report.GetRows()->GetAt(5));
    EXPECT_FALSE(report.RemoveRowEx(nullptr));
}

TEST_F(ReportTest, MoveRecordReordersTheRecords)
{
    Scene scene;
    scene.Fill(3, 1000);
    CXTPReportControl& report = scene.Report();
    CXTPReportRecords* records = report.GetRecords();
    CXTPReportRecord* fourth = records->GetAt(3);
    CXTPReportRecord* first = records->GetAt(0);
    // The target index comes first and the source second: r0 r1 r2 r3 r4 becomes r3 r0 r1 r2 r4.
    ASSERT_TRUE(records->MoveRecord(0, 3));
    EXPECT_EQ(records->GetAt(0), fourth);
    EXPECT_EQ(records->GetAt(1), first);
    // Records 0 to 3 have changed places and must be renumbered; 4 is the first one the move
    // leaves alone.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(records->GetAt(i)->GetIndex(), i);
    report.Populate();
    EXPECT_EQ(CaptionAt(report, 0, 0), CString(u"r3c0"));
    EXPECT_EQ(CaptionAt(report, 1, 0), CString(u"r0c0"));
    EXPECT_EQ(CaptionAt(report, 4, 0), CString(u"r4c0"));
    // And back the other way; outside the records nothing moves.
    ASSERT_TRUE(records->MoveRecord(3, 0));
    EXPECT_EQ(records->GetAt(3), fourth);
    // The target 1000 is one past the last index, 999, and is refused, not taken as an append.
    EXPECT_FALSE(records->MoveRecord(1000, 0));
    EXPECT_FALSE(records->MoveRecord(0, -1));
}

TEST_F(ReportTest, TheTreeColumnExpandsChildren)
{
    Scene scene;
    scene.Fill(3, 10);
    CXTPReportControl& report = scene.Report();
    report.GetColumns()->GetAt(0)->SetTreeColumn(TRUE);
    CXTPReportRecord* parent = report.GetRecords()->GetAt(2);
    for (int i = 0; i < 3; ++i) {
        // The child has one item although the report has three columns, so its other cells have no
        // item to show. The test hands the new records to their parents and does not delete them.
        auto* child = new CXTPReportRecord();
        child->AddItem(new CXTPReportRecordItemText(u"child"));
        auto* grandchild = new CXTPReportRecord();
        grandchild->AddItem(new CXTPReportRecordItemText(u"grandchild"));
        child->GetChilds()->Add(grandchild);
        parent->GetChilds()->Add(child);
    }
    report.Populate();
    // The six added records get no rows yet, because their parent starts collapsed.
    EXPECT_EQ(report.GetRows()->GetCount(), 10);
    CXTPReportRow* row = report.GetRows()->GetAt(2);
    ASSERT_TRUE(row->HasChildren());
    // A click on the expand box shows the three children under it.
    report_scene::ClickAt(report.m_hWnd, scene.CellPoint(2, 0, 5));
    EXPECT_TRUE(row->IsExpanded());
    // Ten rows and three children make 13; the grandchildren stay hidden because each child is
    // itself collapsed.
    ASSERT_EQ(report.GetRows()->GetCount(), 13);
    EXPECT_EQ(report.GetRows()->GetAt(3)->GetParentRow(), row);
    EXPECT_EQ(report.GetRows()->GetAt(3)->GetTreeDepth(), 1);
    // The children take rows 3 to 5, which pushes the fourth top-level record down to row 6.
    EXPECT_EQ(report.GetRows()->GetAt(6)->GetRecord(), report.GetRecords()->GetAt(3));
    // Expanding everything shows the grandchildren; collapsing hides all,
    // and the state lives on in the records through Populate.
    report.ExpandAll();
    // 10 + 3 + 3 = 16. Each grandchild follows its own child, so row 3 is a child and row 4 its
    // grandchild.
    EXPECT_EQ(report.GetRows()->GetCount(), 16);
    EXPECT_EQ(report.GetRows()->GetAt(4)->GetTreeDepth(), 2);
    report.Populate();
    EXPECT_EQ(report.GetRows()->GetCount(), 16);
    report.CollapseAll();
    EXPECT_EQ(report.GetRows()->GetCount(), 10);
    EXPECT_EQ(report.GetRows()->GetAt(3)->GetRecord(), report.GetRecords()->GetAt(3));
    // Right on a collapsed parent expands it; Left collapses it again.
    report.SetFocusedRow(report.GetRows()->GetAt(2));
    // The focused row is the report's own state; the keys also need the window to have the
    // keyboard focus. Rows are fetched by index here because Populate has run since the earlier
    // row pointer was taken.
    report.SetFocus();
    report_scene::Press(VK_RIGHT);
    EXPECT_TRUE(report.GetRows()->GetAt(2)->IsExpanded());
    report_scene::Press(VK_LEFT);
    EXPECT_FALSE(report.GetRows()->GetAt(2)->IsExpanded());
}

TEST_F(ReportTest, ResetContentEmptiesAndKeepsTheColumns)
{
    Scene scene;
    scene.Fill(3, 1000);
    CXTPReportControl& report = scene.Report();
    report.Populate();
    // A focused row is set first, so that the reset has a focus to clear.
    report.SetFocusedRow(report.GetRows()->GetAt(10));
    report.ResetContent(FALSE);
    EXPECT_EQ(report.GetRows()->GetCount(), 0);
    EXPECT_EQ(report.GetRecords()->GetCount(), 0);
    EXPECT_EQ(report.GetFocusedRow(), nullptr);
    EXPECT_EQ(report.GetSelectedRows()->GetCount(), 0);
    EXPECT_EQ(report.GetColumns()->GetCount(), 3);
    // The argument decides about the columns: FALSE left all three, TRUE takes them too.
    report.ResetContent(TRUE);
    EXPECT_EQ(report.GetColumns()->GetCount(), 0);
}

TEST_F(ReportTest, RecordsDeletedBehindTheRowsTakeTheRowsAlong)
{
    // Records removed through the records (not RemoveRowEx) while rows and
    // an edit show them: the rows go until the next Populate, nothing is
    // drawn or edited from a deleted record.
    Scene scene;
    scene.Fill(3, 50);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    report.Populate();
    // These args point at row 4 and must not be used after the removal below, which takes that row
    // away.
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(4), report.GetColumns()->GetAt(0));
    report.EditItem(&args);
    ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
    report.GetRecords()->RemoveAt(4);
    EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
    // All rows go, not just the one removed: 0 here, and 49 only after the next Populate.
    EXPECT_EQ(report.GetRows()->GetCount(), 0);
    // This paints at once if a part of the window is invalid, while there are records but no rows.
    report.UpdateWindow();
    report.Populate();
    EXPECT_EQ(report.GetRows()->GetCount(), 49);
    report.GetRecords()->GetAt(0)->GetChilds()->Add(new CXTPReportRecord());
    // The state is set on the record, before any row for the child exists, and Populate follows
    // it: 49 + 1 = 50.
    report.GetRecords()->GetAt(0)->SetExpanded(TRUE);
    report.Populate();
    EXPECT_EQ(report.GetRows()->GetCount(), 50);
    report.GetRecords()->GetAt(0)->GetChilds()->RemoveAll();
    // Removing from a nested list of children also drops every row, though 49 top-level records
    // remain.
    EXPECT_EQ(report.GetRows()->GetCount(), 0);
    report.UpdateWindow();
    report.GetRecords()->RemoveAll();
    report.UpdateWindow();
    report.Populate();
    EXPECT_EQ(report.GetRows()->GetCount(), 0);
}

TEST_F(ReportTest, SpaceTogglesTheFocusedRowsBox)
{
    Scene scene;
    scene.Fill(3, 5);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    // The box is in the second column and no column is focused, so Space has to find it by the row
    // alone.
    CXTPReportRecordItem* item = report.GetRecords()->GetAt(2)->GetItem(1);
    item->HasCheckbox(TRUE, TRUE);
    report.Populate();
    report.SetFocusedRow(report.GetRows()->GetAt(2));
    report.SetFocus();
    // A tristate box goes clear, set, partly set, clear.
    const int states[] = {1, 2, 0};
    for (int state : states) {
        report_scene::Press(VK_SPACE);
        EXPECT_EQ(item->GetCheckedState(), state);
    }
    // Each of the three steps is told, the partly set one included.
    EXPECT_EQ(scene.Count(XTP_NM_REPORT_CHECKED), 3U);
}

TEST_F(ReportTest, OnCancelEditEndsTheItemsEditAppliedOrNot)
{
    Scene scene;
    scene.Fill(2, 3);
    CXTPReportControl& report = scene.Report();
    report.AllowEdit(TRUE);
    report.Populate();
    CXTPReportRecordItem* item = report.GetRecords()->GetAt(1)->GetItem(0);
    CXTPReportRecordItem* other = report.GetRecords()->GetAt(2)->GetItem(0);
    XTP_REPORTRECORDITEM_ARGS args(&report, report.GetRows()->GetAt(1), report.GetColumns()->GetAt(0));
    // FALSE has to come first: the caption and the count carry over between the rounds, and an
    // applied edit would leave "typed" and a count of 1 behind.
    for (const BOOL apply : {FALSE, TRUE}) {
        report.EditItem(&args);
        report.GetInplaceEdit()->SetWindowText(u"typed");
        // Another item's cancel leaves this edit alone.
        other->OnCancelEdit(&report, FALSE);
        ASSERT_TRUE(report.GetInplaceEdit()->IsEditing());
        item->OnCancelEdit(&report, apply);
        EXPECT_FALSE(report.GetInplaceEdit()->IsEditing());
        EXPECT_EQ(report.GetActiveItem(), nullptr);
        EXPECT_EQ(item->GetCaption(nullptr), CString(apply ? u"typed" : u"r1c0"));
        // The count runs over both rounds, so it is 0 after the dropped edit and 1 after the
        // applied one.
        EXPECT_EQ(scene.Count(XTP_NM_REPORT_VALUECHANGED), apply ? 1U : 0U);
    }
}
