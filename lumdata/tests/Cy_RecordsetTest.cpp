// Records and their store: row-type transitions, change tracking, copy on
// write of shared rows, aggregates over live rows and the binary row form.
#include "lumdata/Cy_Recordset.h"

#include "lumbase/value/Cy_Decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Cy_Variant Text(const char* s)
{
    return Cy_Variant(Cy_XString(s));
}

// A store of rows given as (type, values) built without change tracking.
Cy_RecordsetPtr MakeStore(const std::vector<std::pair<int32_t, std::vector<Cy_Variant>>>& rows)
{
    // Values go in while the row is still normal, and the type is set last. A row asked for as 4
    // therefore enters that state with its values already present, so the originals it saves equal
    // them.
    Cy_RecordsetPtr store(new Cy_RecordsetObject);
    for (const auto& [type, values] : rows) {
        const int row = store->AppendRow(int(values.size()), CY_ROWTYPE_NORMAL);
        for (size_t c = 0; c < values.size(); ++c)
            store->SetColumnValue(row, int(c), values[c]);
        store->SetRowType(row, type);
    }
    return store;
}

std::vector<uint8_t> Bytes(const Cy_Buffer& b)
{
    return std::vector<uint8_t>(b.GetData(), b.GetData() + b.GetLength());
}

}  // namespace

TEST(Cy_RecordObject, RowTypeTextTakesFirstLetterOnly)
{
    // Case and length vary on purpose: "Insert" gives 2 and "u" gives 4. Null and empty text both
    // give 1, the same as "N", so a caller can't tell missing text from a plain row.
    EXPECT_EQ(CyRowTypeFromText("Insert"), 2);
    EXPECT_EQ(CyRowTypeFromText("u"), 4);
    EXPECT_EQ(CyRowTypeFromText("delete"), 8);
    EXPECT_EQ(CyRowTypeFromText("N"), 1);
    EXPECT_EQ(CyRowTypeFromText(""), 1);
    EXPECT_EQ(CyRowTypeFromText(nullptr), 1);
}

TEST(Cy_RecordObject, UpdateTypeTransitions)
{
    // The field type is the type expected after the call, result the return value, and original
    // whether a saved record must exist afterwards.
    struct Row {
        int32_t from, to, type, result;
        bool original;
    };
    const Row rows[] = {
        {2, 2, 2, 0, false},  // same type: nothing
        {2, 8, 0, 1, false},  // inserted then deleted: discarded
        {1, 8, 8, 1, false},
        {4, 1, 1, 1, false},  // leaving 4 restores and drops the originals
        {4, 8, 8, 1, false},
        {1, 4, 4, 1, true},   // entering 4 saves the originals
        {0, 4, 4, 1, true},
        {8, 4, 4, 1, true},
        {8, 2, 8, 1, false},  // any other pair: no change
        {0, 8, 0, 1, false},
    };
    for (const Row& r : rows) {
        Cy_RecordPtr rec(new Cy_RecordObject);
        // The value is written before the type is set, so that entering 4 has something to save.
        EXPECT_TRUE(rec->SetColumnValue(0, Cy_Variant(int32_t(1))));
        rec->SetType(r.from);
        // SetType(4) has saved 1, and this makes the current value 2. Without the difference,
        // restoring the originals and merely dropping them would look alike below.
        if (r.from == 4)
            rec->UpdateColumnValue(0, Cy_Variant(int32_t(2)));  // now differs from its original
        // In this table 0 comes back just for a request of the type already held. A pair that
        // leaves the type alone still returns 1, as 8 to 2 does, so the result doesn't tell
        // whether the type changed.
        EXPECT_EQ(rec->UpdateType(r.to), r.result) << r.from << "->" << r.to;
        EXPECT_EQ(rec->GetType(), r.to == r.from ? r.from : r.type) << r.from << "->" << r.to;
        EXPECT_EQ(rec->GetOrgRecord() != nullptr, r.original) << r.from << "->" << r.to;
        if (r.from == 4 && r.to != 4) {
            EXPECT_EQ(rec->GetValue(0).ToInt32(), 1) << "originals back";
        }
    }
}

TEST(Cy_RecordObject, SetTypeKeepsOriginalsWhenTypeUnchanged)
{
    Cy_RecordPtr rec(new Cy_RecordObject);
    EXPECT_TRUE(rec->SetColumnValue(0, Text("old")));
    // A tracked write to a normal record saves "old" and raises the type to 4 by itself.
    rec->UpdateColumnValue(0, Text("new"));
    ASSERT_EQ(rec->GetType(), 4);

    // Asking for 4 again must not save a second time: a fresh snapshot would take "new" as the
    // original and lose "old" for good.
    EXPECT_EQ(rec->SetType(4), 0);
    ASSERT_NE(rec->GetOrgRecord(), nullptr);
    EXPECT_STREQ(rec->GetOrgValue(0).ToString().GetString(), "old");

    // The store's operation has the same guarantee.
    Cy_RecordsetPtr store(new Cy_RecordsetObject);
    EXPECT_GE(store->AddRecord(rec), 0);
    // The store returns 1 where the record returned 0 for the same unchanged type. Here the result
    // says that the row exists.
    EXPECT_EQ(store->SetRowType(0, 4), 1);
    EXPECT_STREQ(store->GetOrgColumn(0, 0).ToString().GetString(), "old");
    // The row was counted when it was added, so repeating its type must not count it twice.
    EXPECT_EQ(store->GetUpdateCount(), 1);
}

TEST(Cy_RecordObject, SetTypeEntersAndLeavesUpdated)
{
    Cy_RecordPtr rec(new Cy_RecordObject);
    EXPECT_TRUE(rec->SetColumnValue(0, Text("a")));
    // The snapshot is taken at this call. The later plain write of "b" changes the current value
    // and leaves the saved "a" alone.
    EXPECT_EQ(rec->SetType(4), 1);
    ASSERT_NE(rec->GetOrgRecord(), nullptr);
    // The saved record is a normal row itself, whatever the type of the record that owns it.
    EXPECT_EQ(rec->GetOrgRecord()->GetType(), 1);
    EXPECT_TRUE(rec->SetColumnValue(0, Text("b")));
    EXPECT_STREQ(rec->GetOrgValue(0).ToString().GetString(), "a");

    // Plain: leaving 4 keeps the current values and drops the originals.
    EXPECT_EQ(rec->SetType(1), 1);
    EXPECT_EQ(rec->GetOrgRecord(), nullptr);
    // UpdateType(1) on the same record would have brought "a" back; SetType(1) keeps "b".
    EXPECT_STREQ(rec->GetValue(0).ToString().GetString(), "b");
}

TEST(Cy_RecordObject, ChangeTrackingReturnsToNormal)
{
    Cy_RecordPtr rec(new Cy_RecordObject);
    EXPECT_TRUE(rec->SetColumnValue(0, Text("a")));
    EXPECT_TRUE(rec->SetColumnValue(1, Cy_Variant(int32_t(5))));

    rec->UpdateColumnValue(0, Text("x"));
    EXPECT_EQ(rec->GetType(), 4);
    // Writing a value equal to its original ends the change. With no other column differing, the
    // row falls back to 1 and the originals go.
    rec->UpdateColumnValue(0, Text("a"));
    EXPECT_EQ(rec->GetType(), 1);
    EXPECT_EQ(rec->GetOrgRecord(), nullptr);
    EXPECT_STREQ(rec->GetValue(0).ToString().GetString(), "a");

    // Two changes, one restored: still updated.
    rec->UpdateColumnValue(0, Text("x"));
    rec->UpdateColumnValue(1, Cy_Variant(int32_t(6)));
    rec->UpdateColumnValue(0, Text("a"));
    // Column 0 is back to "a", but column 1 holds 6 against an original 5, and one differing
    // column is enough to keep the row at 4.
    EXPECT_EQ(rec->GetType(), 4);
    EXPECT_EQ(rec->GetOrgValue(1).ToInt32(), 5);

    // Inserted rows stay inserted.
    Cy_RecordPtr ins(new Cy_RecordObject);
    ins->SetType(2);
    ins->UpdateColumnValue(3, Text("v"));
    EXPECT_EQ(ins->GetType(), 2);
    // Writing column 3 of an empty record grows it to four values, columns 0 to 3.
    EXPECT_EQ(ins->GetCount(), 4);
}

// An inserted row set to deleted: the plain change keeps it deleted, the
// change-tracking one discards it; the counts follow either way.
TEST(Cy_RecordsetObject, PlainAndTrackedRowTypeChanges)
{
    Cy_RecordsetPtr store = MakeStore({{2, {Text("i")}}, {2, {Text("j")}}});
    // Both rows start as inserted. The plain call takes row 0 from 2 to 8, while the tracked call
    // on row 1 turns the same request into 0.
    EXPECT_EQ(store->SetRowType(0, 8), 1);
    EXPECT_EQ(store->UpdateRowType(1, 8), 1);
    EXPECT_EQ(store->GetRowType(0), 8);
    EXPECT_EQ(store->GetRowType(1), 0);
    // Both rows have left type 2, so the insert count drops from 2 to 0, and each row is counted
    // once under its new type.
    EXPECT_EQ(store->GetInsertCount(), 0);
    EXPECT_EQ(store->GetDeleteCount(), 1);
    EXPECT_EQ(store->GetDiscardCount(), 1);
    // The record's UpdateType returns 0 for an unchanged type, but the store's returns 1. In the
    // store 0 stands for a row number out of range, as the next two calls show.
    EXPECT_EQ(store->UpdateRowType(0, 8), 1);  // unchanged type
    EXPECT_EQ(store->SetRowType(2, 1), 0);     // outside
    EXPECT_EQ(store->UpdateRowType(-1, 1), 0);
}

TEST(Cy_RecordsetObject, DeleteRowKeepAndCounts)
{
    Cy_RecordsetPtr store = MakeStore({{1, {Text("n")}}, {2, {Text("i")}}, {1, {Text("u0")}}, {8, {Text("d")}}});
    // Row 2 becomes updated with the original "u0", which the deletion below has to bring back.
    store->UpdateColumnValue(2, 0, Text("u1"));
    EXPECT_EQ(store->GetInsertCount(), 1);
    EXPECT_EQ(store->GetUpdateCount(), 1);
    EXPECT_EQ(store->GetDeleteCount(), 1);
    EXPECT_EQ(store->IsChanged(), 1);

    // A second argument of 1 keeps the row in its slot and changes its type: normal and updated
    // rows become 8, an inserted one becomes 0. Row numbers stay valid through these calls.
    EXPECT_EQ(store->DeleteRow(0, 1), 1);
    EXPECT_EQ(store->GetRowType(0), 8);
    EXPECT_EQ(store->DeleteRow(1, 1), 1);
    EXPECT_EQ(store->GetRowType(1), 0);
    EXPECT_EQ(store->DeleteRow(2, 1), 1);
    EXPECT_EQ(store->GetRowType(2), 8);
    // Deleting an updated row first undoes the edit, so the deleted row shows "u0", not "u1", and
    // holds no originals.
    EXPECT_STREQ(store->GetColumn(2, 0).ToString().GetString(), "u0");
    EXPECT_EQ(store->GetRecord(2)->GetOrgRecord(), nullptr);
    EXPECT_EQ(store->DeleteRow(3, 1), 0);  // already deleted
    EXPECT_EQ(store->DeleteRow(4, 1), 0);  // outside

    EXPECT_EQ(store->GetInsertCount(), 0);
    EXPECT_EQ(store->GetUpdateCount(), 0);
    EXPECT_EQ(store->GetDeleteCount(), 3);
    EXPECT_EQ(store->GetDiscardCount(), 1);
    // Four slots less three of type 8 leave 1. The discarded row 1 is the one still counted here.
    EXPECT_EQ(store->GetRecCount(), 1);
    // The first argument counts among the deleted rows, not among the slots. Rows 0, 2 and 3 are
    // deleted, so 1 means row 2, and 3 is past the end and gives an empty value.
    EXPECT_STREQ(store->GetDeletedColumn(1, 0).ToString().GetString(), "u0");
    EXPECT_TRUE(store->GetDeletedColumn(3, 0).IsEmpty());

    Cy_RecordsetPtr deleted = store->GetDeletedRecordset();
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->GetRowCount(), 3);
    // The new store holds the same record object as the source, not a copy of it.
    EXPECT_EQ(deleted->GetRecord(2), store->GetRecord(3));

    // With 0 the slot itself is removed and the later rows move up. This works on a row that is
    // already deleted, where a second argument of 1 returned 0.
    EXPECT_EQ(store->DeleteRow(0, 0), 1);
    EXPECT_EQ(store->GetRowCount(), 3);
    EXPECT_EQ(store->GetDeleteCount(), 2);

    Cy_RecordsetPtr clean = MakeStore({{1, {Text("n")}}});
    // With nothing deleted the result is null rather than an empty store, so callers must test it
    // before use.
    EXPECT_FALSE(clean->GetDeletedRecordset());
}

TEST(Cy_RecordsetObject, ResetAndApplyChange)
{
    // The five slots end up as updated (A, originally a), deleted b, normal c, inserted without a
    // value, and discarded. That puts each row type in front of both operations.
    auto build = [] {
        Cy_RecordsetPtr s = MakeStore({{1, {Text("a")}}, {1, {Text("b")}}, {1, {Text("c")}}});
        EXPECT_GE(s->AppendRow(1, 2), 0);            // inserted
        s->UpdateColumnValue(0, 0, Text("A"));
        s->DeleteRow(1, 1);            // deleted
        EXPECT_GE(s->AppendRow(1, 2), 0);
        s->DeleteRow(4, 1);            // discarded
        return s;
    };
    Cy_RecordsetPtr reset = build();
    // Going back drops the inserted and the discarded row, restores "a" and revives b: 5 - 2 = 3
    // rows, in their old order.
    EXPECT_EQ(reset->Reset(), 3);
    const char* back[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reset->GetRowType(i), 1);
        EXPECT_STREQ(reset->GetColumn(i, 0).ToString().GetString(), back[i]);
        EXPECT_EQ(reset->GetRecord(i)->GetOrgRecord(), nullptr);
    }
    EXPECT_EQ(reset->IsChanged(), 0);
    EXPECT_EQ(reset->GetDiscardCount(), 0);

    Cy_RecordsetPtr applied = build();
    // Accepting the changes drops the deleted and the discarded row, again 5 - 2 = 3, and the
    // updated and inserted rows become normal.
    EXPECT_EQ(applied->ApplyChange(), 3);
    // c moves up from slot 2 to 1 and the inserted row from 3 to 2. Its cell was never written and
    // reads as "undefined".
    const char* kept[] = {"A", "c", "undefined"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(applied->GetRowType(i), 1);
        EXPECT_STREQ(applied->GetColumn(i, 0).ToString().GetString(), kept[i]);
    }
    EXPECT_EQ(applied->GetRecord(0)->GetOrgRecord(), nullptr);
    EXPECT_EQ(applied->IsChanged(), 0);
    EXPECT_EQ(applied->GetDiscardCount(), 0);
}

TEST(Cy_RecordsetObject, MoveAndExchange)
{
    Cy_RecordsetPtr s = MakeStore({{1, {Text("a")}}, {1, {Text("b")}}, {1, {Text("c")}}, {1, {Text("d")}}});
    // The target is the index after removal: taking a out of abcd leaves bcd, and putting it at 2
    // gives bcad. A type of -1 leaves the row's type alone.
    EXPECT_EQ(s->MoveRow(0, 2, -1), 2);
    std::string order;
    for (int i = 0; i < 4; ++i)
        order += s->GetColumn(i, 0).ToString().GetString();
    EXPECT_EQ(order, "bcad");
    EXPECT_EQ(s->MoveRow(3, 0, 2), 0);
    EXPECT_STREQ(s->GetColumn(0, 0).ToString().GetString(), "d");
    EXPECT_EQ(s->GetRowType(0), 2);
    EXPECT_EQ(s->GetInsertCount(), 1);
    // Row 4 is outside. The range has to be checked before the type is applied, or the failed move
    // would leave row 0 marked 8.
    EXPECT_EQ(s->MoveRow(0, 4, 8), -1);
    EXPECT_EQ(s->GetRowType(0), 2);  // nothing changed on failure
    EXPECT_EQ(s->MoveRow(-1, 0, -1), -1);

    s->UpdateColumnValue(1, 0, Text("B"));  // row 1 updated, original "b"
    // The same order matters here: applying type 1 before finding that row 9 doesn't exist would
    // drop the original "b".
    EXPECT_EQ(s->ExchangeRow(1, 9, 1), 0);
    EXPECT_STREQ(s->GetOrgColumn(1, 0).ToString().GetString(), "b");
    // Type and originals travel with the record, so the updated state turns up at row 3.
    EXPECT_EQ(s->ExchangeRow(1, 3, -1), 1);
    EXPECT_STREQ(s->GetColumn(3, 0).ToString().GetString(), "B");
    EXPECT_EQ(s->GetRowType(3), 4);
    EXPECT_EQ(s->ExchangeRow(2, 2, -1), 1);
}

TEST(Cy_RecordsetObject, DeleteColumnKeepsRowsAligned)
{
    // The middle record is short: it has nothing at column 1, the others
    // (and the originals of an updated row) must still lose it.
    Cy_RecordsetPtr s = MakeStore({{1, {Text("a0"), Text("a1"), Text("a2")}},
                                   {1, {Text("b0")}},
                                   {1, {Text("c0"), Text("c1"), Text("c2")}}});
    s->UpdateColumnValue(2, 2, Text("C2"));
    EXPECT_EQ(s->DeleteColumn(1), 1);
    EXPECT_STREQ(s->GetColumn(0, 1).ToString().GetString(), "a2");
    EXPECT_STREQ(s->GetColumn(2, 1).ToString().GetString(), "C2");
    // The originals have to lose the column as well. If they kept it, column 1 would pair the
    // current "C2" with the unrelated original "c1".
    EXPECT_STREQ(s->GetOrgColumn(2, 1).ToString().GetString(), "c2");
    EXPECT_EQ(s->GetRecord(1)->GetCount(), 1);
    s->Reset();
    EXPECT_STREQ(s->GetColumn(2, 1).ToString().GetString(), "c2");
}

TEST(Cy_RecordsetObject, AggregatesSkipDeletedAndDiscardedRows)
{
    Cy_RecordsetPtr s = MakeStore({
        {1, {Cy_Variant(int32_t(3))}},
        {8, {Cy_Variant(int32_t(100))}},   // deleted
        {2, {Cy_Variant(int32_t(5))}},
        {0, {Cy_Variant(int32_t(200))}},   // discarded
        {4, {Cy_Variant(int32_t(-1))}},
        {1, {}},                           // no value at column 0
    });
    // Writing column 1 makes the row longer than column 0 but leaves column 0 empty. The row is
    // live, yet has no value to aggregate there.
    EXPECT_TRUE(s->GetWritableRecord(5)->SetColumnValue(1, Cy_Variant()));

    // Column -1 counts live rows whatever they hold: rows 0, 2, 4 and 5. Column 0 leaves out row 5
    // and gives 3.
    EXPECT_EQ(s->GetCount(-1, 0, -1), 4);
    EXPECT_EQ(s->GetCount(0, 0, -1), 3);
    // The bounds here are row numbers, so the deleted and discarded rows use up part of the range
    // and just row 2 is counted.
    EXPECT_EQ(s->GetCount(0, 1, 3), 1);
    EXPECT_EQ(s->GetCount(0, -5, 100), 3);
    // The count over the sums' window: from position 1, two live rows.
    EXPECT_EQ(s->GetWindowCount(0, 1, 3), 2);
    // An end of -1 means up to the last row for GetCount, but selects nothing for the window
    // functions.
    EXPECT_EQ(s->GetWindowCount(0, 0, -1), 0);
    EXPECT_EQ(s->GetWindowCount(0, 0, 100), 3);

    EXPECT_EQ(s->GetSumInt32(0, 0, 3), 7);        // rows 0, 2 and 4
    // Positions number the live rows, so position 1 is row 2 and the sum is 5 + (-1) = 4.
    EXPECT_EQ(s->GetSumInt32(0, 1, 3), 4);        // two live rows from position 1
    EXPECT_DOUBLE_EQ(s->GetSumDouble(0, 0, 3), 7.0);
    EXPECT_STREQ(s->GetSumDecimal(0, 0, 3)->ToString().GetString(), "7");
    // A sum over no rows is a decimal object holding 0, not null.
    EXPECT_STREQ(s->GetSumDecimal(0, 6, 9)->ToString().GetString(), "0");

    EXPECT_EQ(s->GetMaxInt32(0, 0, 3).GetInt32Raw(), 5);
    EXPECT_EQ(s->GetMinInt32(0, 0, 3).GetInt32Raw(), -1);
    // The result takes the type named by the function, although the stored values are integers.
    EXPECT_EQ(s->GetMaxDouble(0, 0, 3).GetTag(), CY_VT_DOUBLE);
    // Extremes over no rows are empty, where the sums give 0, so a caller can tell no values from
    // a real 0.
    EXPECT_TRUE(s->GetMaxInt32(0, 6, 9).IsEmpty());
    EXPECT_TRUE(s->GetMinString(0, 1, 1).IsEmpty());
}

TEST(Cy_RecordsetObject, ExtremesKeepEarliestOnTiesAndOrderTextByBytes)
{
    Cy_DecimalPtr first(new Cy_Decimal);
    first->SetString("2.5");
    Cy_DecimalPtr second(new Cy_Decimal);
    second->SetString("2.50");
    Cy_Variant a, b;
    a.Set(first.Get());
    b.Set(second.Get());
    Cy_RecordsetPtr s = MakeStore({{1, {Cy_Variant(int32_t(1))}}, {1, {a}}, {1, {b}}});
    // 2.5 and 2.50 compare equal but are separate objects, so comparing pointers shows which one
    // was kept.
    EXPECT_EQ(s->GetMaxDecimal(0, 0, 3).GetDecimalRaw(), first.Get());
    EXPECT_STREQ(s->GetMinDecimal(0, 0, 3).ToString().GetString(), "1");

    Cy_RecordsetPtr t = MakeStore({{1, {Text("b")}}, {1, {}}, {1, {Text("\xC3\xA9")}}, {1, {Text("")}}});
    // Bytes have to compare as unsigned: 0xC3 is above 'b' (0x62), but as a signed char it would
    // be negative and sort below it.
    EXPECT_STREQ(t->GetMaxString(0, 0, 4).ToString().GetString(), "\xC3\xA9");
    // Empty text is a value and sorts first, while the row that holds no value takes no part.
    EXPECT_STREQ(t->GetMinString(0, 0, 4).ToString().GetString(), "");
}

TEST(Cy_RecordsetObject, SharedRecordIsCopiedBeforeWrite)
{
    Cy_Recordset a;
    EXPECT_GE(a.Create()->AppendRow(2, 1), 0);
    EXPECT_TRUE(a.WritableRecord(0)->SetColumnValue(0, Text("x")));

    Cy_Recordset b = a;  // two datasets on one store
    // Sharing is undone in two steps. This call gives b its own store that still points to the
    // same records, and a record is copied when it is first written.
    Cy_RecordsetObject* bs = b.WritableRecordset();
    ASSERT_NE(bs, a.Get());
    EXPECT_EQ(bs->GetRecord(0), a.GetRecord(0));  // rows still shared

    EXPECT_EQ(bs->UpdateColumnValue(0, 0, Text("y")), 1);
    EXPECT_NE(bs->GetRecord(0), a.GetRecord(0));
    EXPECT_STREQ(a.GetColumn(0, 0).ToString().GetString(), "x");
    EXPECT_EQ(a.GetRowType(0), 1);
    EXPECT_STREQ(b.GetColumn(0, 0).ToString().GetString(), "y");
    EXPECT_STREQ(b.GetOrgColumn(0, 0).ToString().GetString(), "x");
    EXPECT_EQ(bs->GetUpdateCount(), 1);

    // A private row is written in place.
    Cy_RecordObject* own = bs->GetRecord(0);
    EXPECT_EQ(bs->GetWritableRecord(0), own);

    // The copy made of a shared changed store keeps its counts.
    Cy_Recordset c = b;
    // c shares b's store until this call copies it, and the update count must come along with the
    // rows.
    EXPECT_EQ(c.WritableRecordset()->GetUpdateCount(), 1);
}

// Rows are sized to their column count; a later, wider write grows them, and
// the originals and a copy on write keep every value, the grown ones too.
TEST(Cy_RecordsetObject, RowsGrowPastTheirColumnCount)
{
    Cy_Recordset a;
    ASSERT_EQ(a.Create()->AppendRow(2, CY_ROWTYPE_NORMAL), 0);
    Cy_RecordsetObject* store = a.WritableRecordset();
    store->SetColumnValue(0, 0, Text("a"));
    store->SetColumnValue(0, 1, Cy_Variant(int32_t(5)));
    EXPECT_EQ(a.GetRecord(0)->GetCount(), 2);

    EXPECT_EQ(store->UpdateColumnValue(0, 6, Text("g")), 1);
    EXPECT_EQ(a.GetRecord(0)->GetCount(), 7);
    EXPECT_EQ(a.GetRowType(0), CY_ROWTYPE_UPDATE);
    // Growing the current values to 7 doesn't widen the snapshot, which keeps the two values the
    // row had before the write.
    EXPECT_EQ(a.GetRecord(0)->GetOrgRecord()->GetCount(), 2);
    EXPECT_STREQ(a.GetOrgColumn(0, 0).ToString().GetString(), "a");
    EXPECT_EQ(a.GetColumn(0, 1).ToInt32(), 5);
    // Columns 2 to 5 lie between the old end and the written column and are filled with empty
    // values.
    EXPECT_TRUE(a.GetColumn(0, 5).IsEmpty());

    Cy_Recordset b = a;
    Cy_RecordsetObject* copy = b.WritableRecordset();
    EXPECT_EQ(copy->UpdateColumnValue(0, 1, Cy_Variant(int32_t(6))), 1);
    ASSERT_NE(b.GetRecord(0), a.GetRecord(0));
    EXPECT_EQ(b.GetRecord(0)->GetCount(), 7);
    EXPECT_STREQ(b.GetColumn(0, 6).ToString().GetString(), "g");
    EXPECT_EQ(b.GetOrgColumn(0, 1).ToInt32(), 5);
    EXPECT_EQ(a.GetColumn(0, 1).ToInt32(), 5);

    // Rolling back swaps the original block in: two values again.
    a.Reset();
    EXPECT_EQ(a.GetRecord(0)->GetCount(), 2);
    EXPECT_EQ(a.GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_TRUE(a.GetColumn(0, 6).IsEmpty());
    // b owns its record since its write, so the rollback in a can't shrink it.
    EXPECT_EQ(b.GetRecord(0)->GetCount(), 7);
}

TEST(Cy_RecordsetObject, RowNumbersAboveTwentyFourBits)
{
    // Empty slots cost one pointer each; a slot gets its record when it is
    // first written.
    Cy_RecordsetPtr s(new Cy_RecordsetObject);
    // The low 24 bits of 16777217 are 1. A row number cut to 24 bits would land on row 1, the very
    // row it is exchanged with below.
    const int high = (1 << 24) + 1;
    ASSERT_EQ(s->SetSize(high + 1), 1);
    // The tracked write fills an empty slot, and the new record counts as updated, not inserted.
    EXPECT_EQ(s->UpdateColumnValue(high, 0, Text("far")), 1);
    EXPECT_EQ(s->GetRowType(high), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(s->ExchangeRow(1, high, -1), 1);
    EXPECT_STREQ(s->GetColumn(1, 0).ToString().GetString(), "far");
    EXPECT_EQ(s->MoveRow(1, high, 2), high);
    EXPECT_STREQ(s->GetColumn(high, 0).ToString().GetString(), "far");
    // The move set type 2 on a row that was 4, so it has to leave one count and enter the other.
    EXPECT_EQ(s->GetInsertCount(), 1);
    EXPECT_EQ(s->GetUpdateCount(), 0);
}

TEST(Cy_RecordsetObject, ScriptMembersAcceptOnlyRecords)
{
    Cy_RecordsetPtr s(new Cy_RecordsetObject);
    Cy_ObjectPtr other(new Cy_VariantArrayObject);
    Cy_Variant arg;
    arg.SetObject(other.Get(), 0);
    Cy_Variant result;
    // An argument that is an object of another class adds no row, so a store never gets a slot
    // that isn't a record.
    s->CallMethod(Cy_XString("add"), &arg, 1, result);
    EXPECT_EQ(s->GetRowCount(), 0);

    Cy_RecordPtr rec(new Cy_RecordObject);
    rec->SetType(2);
    arg.SetObject(rec.Get(), 0);
    s->CallMethod(Cy_XString("add"), &arg, 1, result);
    EXPECT_EQ(s->GetRowCount(), 1);
    EXPECT_EQ(s->GetInsertCount(), 1);
}

// --- binary row ---------------------------------------------------------------------

TEST(Cy_RecordObject, SaveWritesExactBytes)
{
    Cy_RecordPtr rec(new Cy_RecordObject);
    EXPECT_TRUE(rec->SetColumnValue(0, Cy_Variant(int32_t(7))));
    EXPECT_TRUE(rec->SetColumnValue(1, Text("ab")));
    Cy_Buffer out;
    const unsigned char lead[] = {0xAA};
    // The leading byte proves that Save appends. The returned 19 is the whole buffer: 1 byte
    // already there, 2 of length and 16 of body.
    EXPECT_TRUE(out.Append(lead, 1));
    EXPECT_EQ(rec->Save(out, -1), 1 + 2 + 16);
    // Numbers are written high byte first. The body is type 2 + count 2 + integer 6 (kind 2, value
    // 4) + text 6 (kind 2, length 2, "ab") = 16, or 0x10.
    const std::vector<uint8_t> normal = {0xAA, 0x00, 0x10, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00,
                                         0x00, 0x07, 0x00, 0x15, 0x00, 0x02, 'a',  'b'};
    EXPECT_EQ(Bytes(out), normal);

    // Updated: the original values follow; type 2 written on request.
    rec->UpdateColumnValue(0, Cy_Variant(int32_t(8)));
    Cy_Buffer upd;
    rec->Save(upd, -1);
    // The body is type 2 + count 2 + values 12 + original count 2 + originals 12 = 30, or 0x1E.
    const std::vector<uint8_t> updated = {0x00, 0x1E, 0x00, 0x04, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x08,
                                          0x00, 0x15, 0x00, 0x02, 'a',  'b',  0x00, 0x02, 0x00, 0x03, 0x00, 0x00,
                                          0x00, 0x07, 0x00, 0x15, 0x00, 0x02, 'a',  'b'};
    EXPECT_EQ(Bytes(upd), updated);
    Cy_Buffer ins;
    rec->Save(ins, 2);
    EXPECT_EQ(ins.GetAt(3), 0x02);
    // Written as type 2, the row carries no originals: 2 + 16 = 18 bytes. The record itself stays
    // updated.
    EXPECT_EQ(ins.GetLength(), 18);

    Cy_RecordPtr back(new Cy_RecordObject);
    EXPECT_EQ(back->Load(upd.GetData(), upd.GetLength()), upd.GetLength());
    EXPECT_EQ(back->GetType(), 4);
    EXPECT_EQ(back->GetValue(0).ToInt32(), 8);
    ASSERT_NE(back->GetOrgRecord(), nullptr);
    EXPECT_EQ(back->GetOrgValue(0).ToInt32(), 7);
    EXPECT_STREQ(back->GetOrgValue(1).ToString().GetString(), "ab");
}

TEST(Cy_RecordObject, LengthPrefixWidensAt0x8000)
{
    // Body = type 2 + count 2 + string kind 2 + length 2 + text.
    struct Row {
        int text;
        int prefix;
        uint8_t first;
    };
    // 0x7FF7 + 8 = 0x7FFF still fits the two-byte prefix. One more character gives 0x8000, and the
    // prefix becomes the four bytes 80 00 80 00, whose top bit marks the wide form.
    for (const Row& r : {Row{0x7FF7, 2, 0x7F}, Row{0x7FF8, 4, 0x80}}) {
        Cy_RecordPtr rec(new Cy_RecordObject);
        EXPECT_TRUE(rec->SetColumnValue(0, Text(std::string(size_t(r.text), 'x').c_str())));
        Cy_Buffer out;
        const int body = 8 + r.text;
        EXPECT_EQ(rec->Save(out, -1), r.prefix + body);
        EXPECT_EQ(out.GetAt(0), r.first);
        if (r.prefix == 4) {
            EXPECT_EQ(out.GetAt(1), 0x00);
            EXPECT_EQ(out.GetAt(2), 0x80);
            EXPECT_EQ(out.GetAt(3), 0x00);
        } else {
            EXPECT_EQ(out.GetAt(1), 0xFF);
        }
        Cy_RecordPtr back(new Cy_RecordObject);
        EXPECT_EQ(back->Load(out.GetData(), out.GetLength()), out.GetLength());
        EXPECT_EQ(back->GetValue(0).ToString().GetLength(), r.text);
    }
}

TEST(Cy_RecordObject, LoadOfUpdatedRowWithoutOriginals)
{
    Cy_RecordPtr rec(new Cy_RecordObject);
    EXPECT_TRUE(rec->SetColumnValue(0, Cy_Variant(int32_t(1))));
    rec->SetType(4);
    // This drops the originals but leaves the type at 4, a state the row form has to carry too.
    rec->ClearOldData();
    Cy_Buffer out;
    rec->Save(out, -1);
    // An updated row always writes its original count, here 0, and loading turns that back into no
    // saved record rather than an empty one.
    EXPECT_EQ(out.GetAt(out.GetLength() - 2), 0);
    EXPECT_EQ(out.GetAt(out.GetLength() - 1), 0);

    Cy_RecordPtr back(new Cy_RecordObject);
    EXPECT_EQ(back->Load(out.GetData(), out.GetLength()), out.GetLength());
    EXPECT_EQ(back->GetType(), 4);
    EXPECT_EQ(back->GetOrgRecord(), nullptr);
}

TEST(Cy_RecordObject, LoadRejectsShortAndMalformedRows)
{
    const std::vector<uint8_t> row = {0x00, 0x0A, 0x00, 0x01, 0x00, 0x01, 0x00, 0x03, 0x00, 0x00, 0x00, 0x09};
    Cy_RecordPtr rec(new Cy_RecordObject);
    EXPECT_TRUE(rec->SetColumnValue(0, Text("keep")));
    // Incomplete: nothing changes.
    EXPECT_EQ(rec->Load(row.data(), int(row.size()) - 1), 0);
    EXPECT_EQ(rec->Load(row.data(), 1), 0);
    EXPECT_STREQ(rec->GetValue(0).ToString().GetString(), "keep");
    // The result is the number of bytes used: 2 of length and 10 of body.
    EXPECT_EQ(rec->Load(row.data(), int(row.size())), 12);
    EXPECT_EQ(rec->GetValue(0).ToInt32(), 9);

    const uint8_t empty[] = {0x00, 0x00, 0xFF};
    // A length of 0 is a complete row of just its prefix, so 2 bytes are used and the 0xFF after
    // it is left.
    EXPECT_EQ(rec->Load(empty, 3), 2);

    // A malformed row leaves the record empty, whatever it held and however
    // many values the row announced.
    const std::vector<uint8_t> updatedRow = {0x00, 0x1E, 0x00, 0x04, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00,
                                             0x08, 0x00, 0x15, 0x00, 0x02, 'a',  'b',  0x00, 0x02, 0x00, 0x03,
                                             0x00, 0x00, 0x00, 0x07, 0x00, 0x15, 0x00, 0x02, 'a',  'b'};
    struct Malformed {
        const char* what;
        std::vector<uint8_t> bytes;
    } malformed[] = {
        // Not read past, whatever follows it.
        {"body of 2 bytes", {0x00, 0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00}},
        {"two values announced, one present", {0x00, 0x06, 0x00, 0x01, 0x00, 0x02, 0x00, 0x01}},
        {"undecodable value", {0x00, 0x06, 0x00, 0x01, 0x00, 0x01, 0x00, 0x63}},
        {"65535 values announced, none present", {0x00, 0x04, 0x00, 0x00, 0xFF, 0xFF}},
        {"updated row without its original count", {0x00, 0x04, 0x00, 0x04, 0x00, 0x00}},
        {"65535 originals announced, none present", {0x00, 0x06, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xFF}},
    };
    for (const Malformed& row : malformed) {
        Cy_RecordPtr held(new Cy_RecordObject);
        // The record is first filled with values and originals, so anything left behind by the
        // failed load would show.
        ASSERT_EQ(held->Load(updatedRow.data(), int(updatedRow.size())), int(updatedRow.size()));
        ASSERT_NE(held->GetOrgRecord(), nullptr);
        // -1 means the row can never load, while 0 asks for more bytes. A reader that mixed them
        // up would wait forever or give up on a row still arriving.
        EXPECT_EQ(held->Load(row.bytes.data(), int(row.bytes.size())), -1) << row.what;
        EXPECT_EQ(held->GetCount(), 0) << row.what;
        EXPECT_EQ(held->GetOrgRecord(), nullptr) << row.what;
    }
}
