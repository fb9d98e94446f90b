// Row operations of the dataset that owns its rows: add, insert and delete
// with their row types, index and position; commit and roll-back; column
// primitives; the object's own variables.
#include "lumdata/Cy_Dataset.h"
#include "Cy_DatasetTestUtil.h"

#include <gtest/gtest.h>

#include <string>

using lumtest::IntAt;
using lumtest::Listener;
using lumtest::MakeDataset;

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

// The a column of the visible rows, as "1,2,3".
std::string Visible(const Cy_Dataset& ds)
{
    std::string text;
    for (int row = 0; row < ds.GetRowCount(); ++row) {
        if (row)
            text += ',';
        // A cell that was never written reads as 0, so a freshly added row shows up as "0" in the
        // expected strings.
        text += std::to_string(IntAt(ds, row, 0));
    }
    return text;
}

// Runs a script method through a member pointer and gives back its result as an int. The method's
// own return code is dropped, so a test using this sees just the result value.
int32_t Call(Cy_NormalDataset& ds, int32_t (Cy_NormalDataset::*method)(const Cy_Variant*, int, Cy_Variant&),
             const Cy_Variant* args = nullptr, int argc = 0)
{
    Cy_Variant result;
    (ds.*method)(args, argc, result);
    return result.ToInt32();
}

}  // namespace

TEST(DatasetRowOps, AddAndDeleteFollowUpdateControl)
{
    DatasetPtr ds = MakeDataset({1, 2});
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_addRow), 2);
    EXPECT_EQ(ds->GetRowType(2), CY_ROWTYPE_INSERT);
    EXPECT_EQ(ds->GetRowPosition(), 2);
    // With update control off, an added row is stored as normal, as if it had been there from the
    // start. That is why the Reset further down keeps it.
    ds->SetUpdateControl(0);
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_addRow), 3);
    EXPECT_EQ(ds->GetRowType(3), CY_ROWTYPE_NORMAL);
    ds->SetUpdateControl(1);

    // An inserted row leaves without a trace.
    const Cy_Variant two(int32_t(2));
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_deleteRow, &two, 1), 1);
    EXPECT_EQ(ds->GetRawCount(), 3);
    EXPECT_EQ(ds->GetRecordset()->GetInsertCount(), 0);

    // A normal row stays behind as a deleted, hidden row.
    const Cy_Variant zero(int32_t(0));
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_deleteRow, &zero, 1), 1);
    // The store still holds three rows while the view shows two: the deleted one is needed by
    // Reset and counted by GetDeleteCount.
    EXPECT_EQ(ds->GetRawCount(), 3);
    EXPECT_EQ(ds->GetRowCount(), 2);
    EXPECT_EQ(Visible(*ds), "2,0");
    EXPECT_EQ(ds->GetRecordset()->GetDeleteCount(), 1);
    const Cy_Variant nine(int32_t(9));
    // Row 9 does not exist, and the script method answers 0, not an error value.
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_deleteRow, &nine, 1), 0);

    DatasetPtr applied = MakeDataset({});
    // The twin takes over the pending deletion before Reset undoes it in ds, so one setup serves
    // both ways out: rolling back here and committing below.
    applied->AssignRaw(ds.Get());
    ds->Reset();
    EXPECT_EQ(Visible(*ds), "1,2,0");
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);

    // Committing drops the deleted row for good: three stored rows become two, and no change is
    // left pending.
    applied->ApplyChange();
    EXPECT_EQ(applied->GetRawCount(), 2);
    EXPECT_EQ(Visible(*applied), "2,0");
    EXPECT_EQ(applied->GetRecordset()->IsChanged(), 0);
}

TEST(DatasetRowOps, DeleteRowMovesThePosition)
{
    struct Case {
        // rows is how many of the three records are kept before the test; the others are row
        // numbers in the view, with -1 for no position.
        int rows, position, deleted, expected;
    };
    const Case cases[] = {
        {3, 2, 2, 1},   // the last row, current: the new last row
        {1, 0, 0, -1},  // the only row
        {3, 2, 0, 1},   // a row before the current one: same record
        {3, 1, 1, 1},   // the current row in the middle: same number
        {3, 0, 2, 0},   // a row after it: nothing
    };
    for (const Case& c : cases) {
        DatasetPtr ds = MakeDataset({10, 11, 12});
        // Surplus rows go from the end, so the kept ones keep their numbers. The 0 asks for an
        // untracked delete, which takes them out of the store.
        while (ds->GetRowCount() > c.rows)
            ds->DeleteRow(ds->GetRowCount() - 1, 0);
        ds->SetRowPosition(c.position, 0);
        // Attached after the setup, so the listener records just the delete under test.
        Listener listener;
        listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
        listener.Attach(*ds, CY_DSEVENT_ONROWPOSCHANGED);
        EXPECT_EQ(ds->DeleteRow(c.deleted, 1), 0);
        EXPECT_EQ(ds->GetRowPosition(), c.expected) << c.rows << "/" << c.position << "/" << c.deleted;
        ASSERT_NE(listener.Last(CY_DSEVENT_ONROWSETCHANGED), nullptr);
        EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 20);
        // When the current record itself is deleted there is no old row to name, so the event
        // carries -1. It is expected even if the number stays the same, as in {3, 1, 1, 1}. With
        // no row left, no event is demanded.
        if (c.position == c.deleted && c.expected >= 0) {
            ASSERT_NE(listener.Last(CY_DSEVENT_ONROWPOSCHANGED), nullptr);
            EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWPOSCHANGED)->oldrow, -1);
        }
    }
}

TEST(DatasetRowOps, InsertRowKeepsThePositionOnItsRecordThenMovesToTheNewRow)
{
    DatasetPtr ds = MakeDataset({10, 11, 12});
    ds->SetRowPosition(1, 0);
    Listener listener;
    listener.Attach(*ds, CY_DSEVENT_ONROWPOSCHANGED);
    EXPECT_EQ(ds->InsertRow(0, CY_ROWTYPE_INSERT), 0);
    ASSERT_NE(listener.Last(CY_DSEVENT_ONROWPOSCHANGED), nullptr);
    // The new row 0 pushes record 11 from row 1 to row 2. The position follows it first, so the
    // move to the new row starts from 2, not 1.
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWPOSCHANGED)->oldrow, 2);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_INSERT);
    // A negative row is refused, and so is a row that would be born deleted.
    EXPECT_EQ(ds->InsertRow(-1, 1), -1);
    EXPECT_EQ(ds->InsertRow(0, CY_ROWTYPE_DELETE), -1);
    EXPECT_EQ(ds->InsertRow(99, 1), 4);  // appends

    // Under a sort the new row goes before the record shown at the row.
    DatasetPtr sorted = MakeDataset({3, 1, 2});
    sorted->SetCurrentKeyStr(Cy_XString("S:a"));
    sorted->SortOrGroup();
    // The view is 1, 2, 3 from stored rows 1, 2, 0. Row 1 shows stored row 2, so the new record
    // takes stored number 2 and the record with value 2 moves on to 3.
    EXPECT_EQ(sorted->InsertRow(1, 1), 1);
    sorted->SetColumn(1, 0, Cy_Variant(int32_t(7)));
    // Writing 7 does not sort again: the row stays where it was inserted until the key is next
    // applied.
    EXPECT_EQ(Visible(*sorted), "1,7,2,3");
    EXPECT_EQ(sorted->GetRawIndex(1), 2);
    EXPECT_EQ(sorted->GetRawIndex(2), 3);
}

TEST(DatasetRowOps, InsertInGroupTakesTheGroupKeys)
{
    DatasetPtr ds = MakeDataset({1, 1, 2});
    // A key without the "S:" prefix groups the rows and adds a summary row after each group.
    ds->SetCurrentKeyStr(Cy_XString("a"));
    ds->SortOrGroup();
    ASSERT_EQ(ds->GetRowCount(), 5);  // 1, 1, sum, 2, sum
    ASSERT_EQ(ds->GetRowType(2), CY_ROWTYPE_SUMMARY);

    // On the summary row: after the group's last row, with its key value.
    const int row = ds->InsertRow(2, CY_ROWTYPE_INSERT);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(ds->GetRowCount(), 6);
    EXPECT_EQ(IntAt(*ds, 2, 0), 1);
    EXPECT_EQ(ds->GetRowType(3), CY_ROWTYPE_SUMMARY);
    // The new record is stored right after the two records of its group, before the record with
    // value 2.
    EXPECT_EQ(ds->GetRawIndex(2), 2);

    // On a data row of the second group.
    const int second = ds->InsertRow(4, CY_ROWTYPE_INSERT);
    // The view was 1, 1, 1, sum, 2, sum, so row 4 is the second group's data row and the new
    // record takes the key 2.
    EXPECT_EQ(IntAt(*ds, second, 0), 2);
    EXPECT_EQ(ds->GetRowCount(), 7);
    EXPECT_EQ(ds->GetRowType(6), CY_ROWTYPE_SUMMARY);
}

TEST(DatasetRowOps, DeleteAllTrackedKeepsRowsUntilResetOrApply)
{
    DatasetPtr ds = MakeDataset({1, 2, 3});
    // The setup mixes three kinds of row: row 0 updated from 1 to 9, rows 1 and 2 untouched, and
    // row 3 inserted.
    ds->AppendRow(CY_ROWTYPE_INSERT);
    ds->SetColumn(0, 0, Cy_Variant(int32_t(9)));
    ds->SetRowPosition(1, 0);
    Listener listener;
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);

    // The result is the number of rows removed from view, the inserted one included.
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_deleteAll), 4);
    EXPECT_EQ(ds->GetRowCount(), 0);
    EXPECT_EQ(ds->GetRowPosition(), -1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 22);
    const Cy_RecordsetObject* store = ds->GetRecordset().Get();
    ASSERT_EQ(store->GetRowCount(), 4);
    EXPECT_EQ(store->GetRowType(0), CY_ROWTYPE_DELETE);
    EXPECT_EQ(store->GetColumn(0, 0).ToInt32(), 1);  // originals back
    // An inserted row has no stored original to delete, so it is marked NONE, not DELETE, and
    // Reset leaves it out.
    EXPECT_EQ(store->GetRowType(3), CY_ROWTYPE_NONE);

    ds->Reset();
    EXPECT_EQ(Visible(*ds), "1,2,3");

    // Untracked: the rows leave the store at once.
    ds->SetUpdateControl(0);
    EXPECT_EQ(ds->DeleteAll(1), 3);
    EXPECT_EQ(ds->GetRawCount(), 0);
    // Appending afterwards shows that the emptied dataset can still take rows.
    ds->AppendRow(1);
    EXPECT_EQ(ds->GetRowCount(), 1);
}

TEST(DatasetRowOps, DeleteSelected)
{
    DatasetPtr ds = MakeDataset({1, 2, 3, 4, 5});
    ds->SetRowPosition(2, 0);
    // The current row does not count as selected, so nothing is deleted and the result is 0.
    EXPECT_EQ(Call(*ds, &Cy_NormalDataset::method_deleteMultiRows), 0);
    EXPECT_EQ(Visible(*ds), "1,2,3,4,5");

    ds->AppendRow(CY_ROWTYPE_INSERT);  // 6th row, inserted
    ds->SetColumn(5, 0, Cy_Variant(int32_t(6)));
    // Row 2 is made current and is also among the selected rows, so the delete has to find a new
    // position.
    ds->SetRowPosition(2, 0);
    for (int row : {1, 2, 3, 5})
        ds->SetSelect(row, 1);
    Listener listener;
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    // Rows 1, 2, 3 and 5 hold 2, 3, 4 and 6, which leaves 1 and 5.
    EXPECT_EQ(ds->DeleteSelected(1), 4);
    EXPECT_EQ(Visible(*ds), "1,5");
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 20);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->count, 4);
    // The current row went: the position follows the next surviving row.
    EXPECT_EQ(ds->GetRowPosition(), 1);
    EXPECT_EQ(ds->GetRawCount(), 5);  // the inserted row left the store
    // Three normal rows stay in the store as deleted; with 1 and 5 they make the five stored rows.
    EXPECT_EQ(ds->GetRecordset()->GetDeleteCount(), 3);

    // Grouped and nothing selected: the group rows stay.
    DatasetPtr grouped = MakeDataset({1, 1, 2});
    grouped->SetCurrentKeyStr(Cy_XString("a"));
    grouped->SortOrGroup();
    ASSERT_EQ(grouped->GetRowCount(), 5);
    EXPECT_EQ(grouped->DeleteSelected(1), 0);
    EXPECT_EQ(grouped->GetRowCount(), 5);
    EXPECT_EQ(grouped->GetRowType(2), CY_ROWTYPE_SUMMARY);
}

TEST(DatasetRowOps, ResetRestoresRowsAndValues)
{
    DatasetPtr ds = MakeDataset({1, 2, 3});
    ds->SetColumn(0, 0, Cy_Variant(int32_t(10)));
    // The second write must not replace the saved original: Reset has to bring back 1, not 10.
    ds->SetColumn(0, 0, Cy_Variant(int32_t(11)));
    ds->DeleteRow(1, 1);
    ds->AppendRow(CY_ROWTYPE_INSERT);
    // The view is 11, 3 and the new row. After the exchange the store holds 3, 2 (deleted), 11 and
    // the new row, so Reset yields 3, 2, 1.
    ds->ExchangeRow(0, 1);  // stored rows 0 and 2: they stay where they are put
    ds->SetRowPosition(1, 0);
    ds->Reset();
    EXPECT_EQ(Visible(*ds), "3,2,1");
    // The position keeps its number, not its record: row 1 showed 11 before Reset and shows 2
    // after it.
    EXPECT_EQ(ds->GetRowPosition(), 1);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(ds->GetRowType(row), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(ds->GetRecordset()->IsChanged(), 0);
}

TEST(DatasetRowOps, ApplyChangeRenumbersAnActiveIndex)
{
    DatasetPtr ds = MakeDataset({5, 1, 4, 2, 3});
    ds->SetCurrentKeyStr(Cy_XString("S:-a"));
    ds->SortOrGroup();
    ASSERT_EQ(Visible(*ds), "5,4,3,2,1");
    ds->DeleteRow(1, 1);  // 4 (raw 2)
    // After the first delete the view is 5, 3, 2, 1, so row 2 is the record with value 2.
    ds->DeleteRow(2, 1);  // 2 (raw 3)
    ds->ApplyChange();
    EXPECT_EQ(ds->GetRawCount(), 3);
    EXPECT_EQ(ds->IsIndexed(), 1);
    EXPECT_EQ(Visible(*ds), "5,3,1");
    // Stored rows 0, 1 and 4 survive and become 0, 1 and 2. The index over 5, 3, 1 must change
    // from 0, 4, 1 to 0, 2, 1, or it would point past the end of the store.
    EXPECT_EQ(ds->GetRawIndex(1), 2);
    EXPECT_EQ(ds->GetLoadStatus(), 0);
}

TEST(DatasetRowOps, MasterRecordIsPrivate)
{
    DatasetPtr ds = MakeDataset({1, 2});
    DatasetPtr twin = MakeDataset({});
    twin->AssignRaw(ds.Get());
    // AssignRaw left both datasets sharing their records. GetMasterRecord has to hand out one that
    // belongs to ds alone, or the write of 20 would show up in the twin.
    Cy_RecordObject* record = ds->GetMasterRecord(1);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->SetColumnValue(0, Cy_Variant(int32_t(20))));
    EXPECT_EQ(IntAt(*ds, 1, 0), 20);
    EXPECT_EQ(IntAt(*twin, 1, 0), 2);
    // A row outside the range gives null, so callers must test the pointer.
    EXPECT_EQ(ds->GetMasterRecord(2), nullptr);
    EXPECT_EQ(ds->GetMasterRecord(-1), nullptr);
}

TEST(DatasetRowOps, ColumnPrimitives)
{
    DatasetPtr ds = MakeDataset({1, 2});
    ds->AddRawConstColumn("k", Cy_Variant(int32_t(7)));
    DatasetPtr twin = MakeDataset({});
    twin->AssignRaw(ds.Get());  // shares the column set, the constants and the rows

    // Columns and constants share one set of ids, so a new id must be free in both. A refused
    // rename returns -1, a successful one the column's index.
    EXPECT_EQ(ds->UpdateRawColumnID(1, "b"), -1);   // same id
    EXPECT_EQ(ds->UpdateRawColumnID(1, "a"), -1);   // taken by a column
    EXPECT_EQ(ds->UpdateRawColumnID(1, "k"), -1);   // taken by a constant
    EXPECT_EQ(ds->UpdateRawColumnID(5, "z"), -1);
    EXPECT_EQ(ds->UpdateRawColumnID(1, "name"), 1);
    EXPECT_EQ(ds->GetColIndex("name"), 1);
    EXPECT_STREQ(ds->GetRawColInfo(1)->GetId().GetString(), "name");
    // Renaming in ds must first part it from the shared column set; the twin still finds "b".
    EXPECT_EQ(twin->GetColIndex("b"), 1);
    EXPECT_STREQ(twin->GetRawColInfo(1)->GetId().GetString(), "b");

    EXPECT_EQ(ds->DeleteRawColumn(0), 1);
    EXPECT_EQ(ds->GetRawColCount(), 1);
    Cy_Variant value;
    // With the first column gone, ids and values both move down by one: the text "r1" is now read
    // from column 0.
    ds->GetColumn(1, 0, value);
    EXPECT_STREQ(value.ToString().GetString(), "r1");
    EXPECT_EQ(IntAt(*twin, 1, 0), 2);
    EXPECT_EQ(ds->DeleteRawColumn(3), 0);

    EXPECT_EQ(ds->UpdateRawConstColumnID(0, "kk"), 0);
    // Constants are numbered after the columns. One column is left in ds, so the constant has
    // index 1; the twin still has two columns and finds it at 2.
    EXPECT_EQ(ds->GetColIndex("kk"), 1);
    EXPECT_EQ(twin->GetColIndex("k"), 2);
    EXPECT_EQ(ds->DeleteRawConstColumn(0), 1);
    // The one constant is already gone, so a second delete reports 0.
    EXPECT_EQ(ds->DeleteRawConstColumn(0), 0);
    EXPECT_EQ(twin->GetConstCount(), 1);
}

TEST(DatasetRowOps, OwnVariables)
{
    DatasetPtr ds = MakeDataset({});
    const Cy_XString name("v");
    EXPECT_EQ(ds->AddVariable(name, Cy_Variant(int32_t(1)), 0x102), 0);
    EXPECT_EQ(ds->SetVariable(name, Cy_Variant(int32_t(2))), 0);
    const Cy_Variable* variable = ds->GetVariables().Lookup("v");
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->value.ToInt32(), 2);
    // SetVariable replaces the value but keeps the attributes. Added with 0x102, the variable
    // still reports 0x02, and DelVariable refuses it with -1.
    EXPECT_EQ(variable->value.GetVarAttrib(), 0x02);
    EXPECT_EQ(ds->DelVariable(name), -1);  // not deletable
    // An unknown name gets -5, which tells it apart from a variable that may not be deleted.
    EXPECT_EQ(ds->DelVariable(Cy_XString("none")), -5);
    EXPECT_EQ(ds->AddVariable(Cy_XString("w"), Cy_Variant(int32_t(3)), 0), 0);
    EXPECT_EQ(ds->DelVariable(Cy_XString("w")), 0);
    EXPECT_EQ(ds->GetVariables().Lookup("w"), nullptr);
}
