// The dataset core: structure, the row index, cell writes with their events,
// the row position and the hand-over of load events.
#include "lumdata/Cy_Dataset.h"
#include "Cy_DatasetTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <utility>
#include <vector>
#include <string>
#include <thread>

using lumtest::AddRawRow;
using lumtest::IntAt;
using lumtest::Listener;
using lumtest::MakeDataset;

// --- structure ----------------------------------------------------------------------------

TEST(DatasetStructure, ColumnsAndConstantsShareOneNumbering)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({});
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    EXPECT_EQ(ds->AddRawConstColumn("k", Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(ds->GetColIndex("k"), 2);
    EXPECT_EQ(ds->AddColumn(Cy_XString("k"), CY_COLTYPE_INT, 4, 0), 2);
    EXPECT_EQ(ds->AddColumn(Cy_XString("b"), CY_COLTYPE_INT, 4, 0), 1);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 0);
    EXPECT_EQ(ds->AddColumn(Cy_XString("c"), CY_COLTYPE_FLOAT, 8, 0), 2);
    EXPECT_EQ(ds->GetColIndex("k"), 3);
    ASSERT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 34);
    EXPECT_EQ(ds->GetColType(2), CY_COLTYPE_FLOAT);
    EXPECT_EQ(ds->GetColType(3), CY_COLTYPE_STRING);
    EXPECT_EQ(ds->GetColIndex("nosuch"), -1);

    // Properties first, then the named variables, then -2 with no name.
    ds->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(1)), 0);
    Cy_XString name;
    EXPECT_EQ(ds->GetNextEnumerable(-1, name, 0), 0);
    EXPECT_EQ(name, Cy_XString("useclientlayout"));
    const int properties = ds->GetObjPropMapCount();
    EXPECT_EQ(ds->GetNextEnumerable(properties - 1, name, 0), properties);
    EXPECT_EQ(name, Cy_XString("v"));
    EXPECT_EQ(ds->GetNextEnumerable(properties, name, 0), -2);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(ds->GetNextEnumerable(-5, name, 0), -2);
}

TEST(DatasetStructure, MoveRowFollowsThePositionAndIsRefusedUnderKeys)
{
    struct Case {
        int position;
        int expected;
    };
    for (const Case& c : {Case{2, 3}, Case{3, 1}, Case{1, 2}, Case{0, 0}}) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({10, 11, 12, 13, 14});
        ds->SetRowPosition(c.position, 0);
        EXPECT_EQ(ds->MoveRow(3, 1), 1);
        EXPECT_EQ(ds->GetRowPosition(), c.expected) << "position " << c.position;
        EXPECT_EQ(IntAt(*ds, 1, 0), 13);
        EXPECT_EQ(IntAt(*ds, 2, 0), 11);
        EXPECT_EQ(IntAt(*ds, 3, 0), 12);
    }

    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2, 3});
    EXPECT_EQ(ds->MoveRow(0, 9), 2);
    EXPECT_EQ(IntAt(*ds, 2, 0), 1);
    EXPECT_EQ(ds->MoveRow(-1, 0), -1);
    EXPECT_EQ(ds->MoveRow(0, -1), -1);
    EXPECT_EQ(ds->MoveRow(1, 1), 1);
    EXPECT_EQ(ds->ExchangeRow(0, 2), 1);
    EXPECT_EQ(IntAt(*ds, 0, 0), 1);
    EXPECT_EQ(ds->ExchangeRow(0, 0), 0);
    EXPECT_EQ(ds->ExchangeRow(0, 3), 0);

    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->SortOrGroup();
    EXPECT_EQ(ds->MoveRow(0, 1), -1);
    EXPECT_EQ(ds->ExchangeRow(0, 1), 0);
}

TEST(DatasetStructure, AssignRawSharesTheBlocksAndKeepsAName)
{
    Cy_ObjectPtrT<Cy_NormalDataset> source = MakeDataset({1, 2});
    source->SetDatasetName(Cy_Variant(Cy_XString("src")));
    Cy_ObjectPtrT<Cy_NormalDataset> named(new Cy_NormalDataset());
    named->SetDatasetName(Cy_Variant(Cy_XString("own")));
    EXPECT_EQ(named->AssignRaw(source.Get()), 2);
    EXPECT_STREQ(named->GetName(), "own");
    EXPECT_EQ(named->GetRowPosition(), 0);
    EXPECT_EQ(named->GetRecordset().Get(), source->GetRecordset().Get());

    Cy_ObjectPtrT<Cy_NormalDataset> unnamed(new Cy_NormalDataset());
    EXPECT_EQ(unnamed->AssignRaw(source.Get()), 2);
    EXPECT_STREQ(unnamed->GetName(), "src");
    EXPECT_EQ(unnamed->AssignRaw(nullptr), 0);

    // A write to the copy leaves the source alone.
    EXPECT_EQ(named->SetColumn(0, 0, Cy_Variant(int32_t(99))), 0);
    EXPECT_EQ(IntAt(*named, 0, 0), 99);
    EXPECT_EQ(IntAt(*source, 0, 0), 1);
}

TEST(DatasetStructure, ClearFiresNoRowsetEvent)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2});
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    ds->SetRowPosition(1, 0);
    ds->Clear();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(ds->GetRowPosition(), -1);
    EXPECT_EQ(ds->GetRowCount(), 0);
    EXPECT_EQ(ds->GetRawColCount(), 0);

    Cy_ObjectPtrT<Cy_NormalDataset> other = MakeDataset({1, 2});
    listener.Attach(*other, CY_DSEVENT_ONROWSETCHANGED);
    other->SetRowPosition(1, 0);
    EXPECT_EQ(other->ClearData(1), 2);
    ASSERT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 23);
    EXPECT_EQ(other->GetRowPosition(), -1);
    EXPECT_EQ(other->GetRawColCount(), 2);
}

// --- the row index ------------------------------------------------------------------------

TEST(DatasetIndex, IdentityWithoutAnIndex)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2, 3});
    EXPECT_EQ(ds->GetRawIndex(2), 2);
    EXPECT_EQ(ds->GetRawIndex(3), -1);
    EXPECT_EQ(ds->GetIndexFromRaw(3), -1);
    EXPECT_EQ(ds->GetRowLevel(0), 0);
    EXPECT_EQ(ds->GetRangeCount(1), 1);
    EXPECT_EQ(ds->SetRawIndex(0, 1), -1);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(ds->GetRowType(5), 0);
}

TEST(DatasetIndex, GroupEntriesAndAdjustments)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ds->CreateIndex();
    Cy_IndexInfo& group = ds->GetIndex().ElementAt(9);
    group.kind = 1;
    group.level = 1;
    group.value = 5;
    EXPECT_EQ(ds->GetRowType(9), 17);
    EXPECT_EQ(ds->GetRawIndex(9), -1);
    EXPECT_EQ(ds->GetRangeIndex(9), 5);
    EXPECT_EQ(ds->GetRangeCount(9), 4);
    EXPECT_EQ(ds->GetRowLevel(9), 1);
    EXPECT_EQ(ds->SetIndexType(9, 6), 1);
    EXPECT_EQ(ds->GetRowType(9), 18);

    ds->SetRawIndex(0, 7);
    ds->SetRawIndex(1, 4);
    ds->SetRawIndex(2, 3);
    ds->RecalcDeletedIndex(4);
    EXPECT_EQ(ds->GetRawIndex(0), 6);
    EXPECT_EQ(ds->GetRawIndex(1), 4);
    EXPECT_EQ(ds->GetRawIndex(2), 3);
    ds->RecalcInsertedIndex(4, 2, 1);
    EXPECT_EQ(ds->GetRawIndex(1), 6);
    EXPECT_EQ(ds->GetRawIndex(2), 3);
    EXPECT_EQ(ds->GetRangeIndex(9), 5) << "kinds 1 and 2 stay";

    // Raw numbers past 24 bits survive the index untouched.
    EXPECT_EQ(ds->SetRawIndex(3, 9000000), 3);
    ds->RecalcInsertedIndex(8388607, 8388608, 0);
    EXPECT_EQ(ds->GetIndex().GetAt(3).value, 17388608);
}

// The visible row of a raw row after every kind of change to the index
// equals a search of the rows: the first row showing it, -1 for rows not
// shown (filtered, hidden, deleted) and for numbers outside the raw rows.
// Each step looks every row up, so what it answers from was made from the
// index as the step before left it; the rows shown only since then go
// first, before a hit that no longer matches could put a stale map aside.
TEST(DatasetIndex, RowOfARawRowAfterEveryIndexChange)
{
    using Ds = Cy_NormalDataset;
    Cy_ObjectPtrT<Ds> ds = MakeDataset({3, 1, 2, 5, 4, 6});
    struct Step {
        const char* name;
        void (*change)(Ds& ds);
    };
    const Step steps[] = {
        {"no index", [](Ds&) {}},
        {"index made", [](Ds& d) { d.CreateIndex(); }},
        {"sorted",
         [](Ds& d) {
             d.SetCurrentKeyStr(Cy_XString("S:-a"));
             d.SortOrGroup();
         }},
        {"filtered",
         [](Ds& d) {
             d.SetCurrentFilterStr(Cy_XString("a != 2"));
             d.ReFilter(0);
         }},
        {"filtered otherwise, as many rows",
         [](Ds& d) {
             d.SetCurrentFilterStr(Cy_XString("a != 4"));
             d.ReFilter(0);
         }},
        {"row inserted", [](Ds& d) { d.InsertRow(1, CY_ROWTYPE_NORMAL); }},
        {"row deleted, kept as deleted", [](Ds& d) { d.DeleteRow(0, 0); }},
        {"row hidden", [](Ds& d) { d.FilterRow(1, 0); }},
        {"keys off, rows exchanged",
         [](Ds& d) {
             d.ClearKeyCols();
             d.ExchangeRow(0, 2);
         }},
        {"row moved", [](Ds& d) { d.MoveRow(0, 3); }},
        {"entries written in place, as many rows",
         [](Ds& d) {
             Cy_IndexArray& index = d.GetIndex();
             std::swap(index.ElementAt(0).value, index.ElementAt(1).value);
         }},
        {"grouped",
         [](Ds& d) {
             d.SetCurrentKeyStr(Cy_XString("G:a"));
             d.SortOrGroup();
         }},
        {"index dropped", [](Ds& d) { d.DropIndex(); }},
    };
    std::map<int, int> shownBefore;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*ds);
        std::map<int, int> shown;  // raw row -> visible row, -1 when not shown
        for (int raw = -1; raw <= ds->GetRawCount(); ++raw) {
            shown[raw] = -1;
            for (int row = ds->GetRowCount() - 1; raw >= 0 && row >= 0; --row)
                if (ds->GetRawIndex(row) == raw)
                    shown[raw] = row;
        }
        std::vector<std::pair<int, int>> lookups(shown.begin(), shown.end());
        std::stable_partition(lookups.begin(), lookups.end(), [&](const auto& l) {
            return l.second >= 0 && (!shownBefore.contains(l.first) || shownBefore[l.first] < 0);
        });
        for (const auto& [raw, expected] : lookups)
            EXPECT_EQ(ds->GetIndexFromRaw(raw), expected) << "raw row " << raw;
        shownBefore = std::move(shown);
    }
    EXPECT_EQ(ds->GetIndexFromRaw(ds->GetRawCount()), -1);
}

// Looking rows up only reads the dataset, so two threads may do it at once
// while nothing changes it; the reverse map they both may want made must
// not be made by both at once (the thread sanitizer watches this one).
TEST(DatasetIndex, TwoReadersLookRowsUpAtOnce)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({});
    for (int i = 0; i < 2000; ++i)
        ds->SetColumn(AddRawRow(*ds), 0, Cy_Variant(int32_t(2000 - i)));
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->SortOrGroup();
    const int rows = ds->GetRawCount();
    for (int round = 0; round < 4; ++round) {
        ds->MoveRow(0, rows - 1);  // a new index: the next lookup makes the map
        std::atomic<int> ready{0};
        std::atomic<int> wrong{0};
        const auto reader = [&] {
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            for (int raw = 0; raw < rows; ++raw)
                if (ds->GetRawIndex(ds->GetIndexFromRaw(raw)) != raw)
                    wrong.fetch_add(1);
        };
        std::thread first(reader);
        std::thread second(reader);
        first.join();
        second.join();
        EXPECT_EQ(wrong.load(), 0) << round;
    }
}

TEST(DatasetIndex, SelectionAndRowTypeEvents)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2, 3});
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    ds->SetSelect(0, 1);
    ds->SetSelect(2, 1);
    ds->SetSelect(2, 1);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 2);
    EXPECT_EQ(ds->GetSelect(2), 1);
    listener.events.clear();
    EXPECT_EQ(ds->ClearSelect(), 2);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].reason, 40);
    EXPECT_EQ(listener.events[0].row, -1);
    EXPECT_EQ(listener.events[0].count, 2);
    EXPECT_EQ(ds->ClearSelect(), 0);
    EXPECT_EQ(listener.events.size(), 1u);

    listener.events.clear();
    EXPECT_EQ(ds->SetRowType(0, CY_ROWTYPE_UPDATE), 1);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].reason, 40);
    EXPECT_EQ(listener.events[0].count, 1);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(ds->SetRowType(7, CY_ROWTYPE_UPDATE), 0);
}

TEST(DatasetIndex, SettingTheTypeARowHasChangesNothing)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({5});
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(6))), 0);
    ASSERT_EQ(ds->GetRowType(0), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(ds->SetRowType(0, CY_ROWTYPE_UPDATE), 1);
    Cy_Variant original;
    ds->GetOrgColumn(0, 0, original);
    EXPECT_EQ(original.ToInt32(), 5);
    EXPECT_EQ(IntAt(*ds, 0, 0), 6);
}

// --- cells ----------------------------------------------------------------------------------

TEST(DatasetCell, IntColumnWrites)
{
    struct Case {
        const char* name;
        Cy_Variant before;
        Cy_Variant value;
        int result;
        Cy_Variant after;
    };
    const Cy_Variant empty;
    Cy_Variant null;
    null.SetNULL();
    const Cy_Variant emptyText(Cy_XString(""));
    const Case cases[] = {
        {"same number as text", Cy_Variant(int32_t(12)), Cy_Variant(Cy_XString("12")), -1, Cy_Variant(int32_t(12))},
        {"new number as text", Cy_Variant(int32_t(12)), Cy_Variant(Cy_XString("13")), 0, Cy_Variant(int32_t(13))},
        {"rejected text keeps the cell", Cy_Variant(int32_t(5)), Cy_Variant(Cy_XString("abc")), -1,
         Cy_Variant(int32_t(5))},
        {"empty text over an empty text", emptyText, emptyText, -1, emptyText},
        {"empty text clears", Cy_Variant(int32_t(5)), emptyText, 0, emptyText},
        {"null over empty", empty, null, -1, empty},
        {"null over a number", Cy_Variant(int32_t(5)), null, 0, null},
        {"double truncates", Cy_Variant(int32_t(1)), Cy_Variant(2.0), 0, Cy_Variant(int32_t(2))},
    };
    for (const Case& c : cases) {
        Listener listener;
        Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({0});
        ds->SetLoadStatus(1);
        ds->SetColumn(0, 0, c.before);
        if (c.before.IsEmptyOrNull() || c.before.GetTag() == CY_VT_STRING) {
            EXPECT_TRUE(ds->GetRecordset().WritableRecord(0)->SetColumnValue(0, c.before));
        }
        ds->SetLoadStatus(0);
        listener.Attach(*ds, CY_DSEVENT_ONCOLUMNCHANGED);
        EXPECT_EQ(ds->SetColumn(0, 0, c.value), c.result) << c.name;
        Cy_Variant after;
        ds->GetColumn(0, 0, after);
        EXPECT_EQ(after.GetTag(), c.after.GetTag()) << c.name;
        EXPECT_EQ(after.ToString(), c.after.ToString()) << c.name;
        EXPECT_EQ(listener.Count(CY_DSEVENT_ONCOLUMNCHANGED), c.result == 0 ? 1 : 0) << c.name;
    }
}

// A packed row takes the values its columns hold as they stand without the
// full write sequence; a plain row always goes through it. Both must end
// alike: the same result, cell, row type and originals.
TEST(DatasetCell, PackedAndPlainRowsTakeAWriteAlike)
{
    enum Mode { Loading, Untracked, TrackedInserted, TrackedNormal };
    struct Case {
        const char* name;
        int col;
        Cy_Variant before;
        Cy_Variant value;
        bool asText = false;
    };
    Cy_Variant marked(Cy_XString("marked"));
    marked.SetVarAttrib(CY_VT_STRING);
    const Case cases[] = {
        {"number over empty", 0, Cy_Variant(), Cy_Variant(int32_t(7))},
        {"same number", 0, Cy_Variant(int32_t(7)), Cy_Variant(int32_t(7))},
        {"other number", 0, Cy_Variant(int32_t(7)), Cy_Variant(int32_t(-8))},
        {"number over a text", 0, Cy_Variant(Cy_XString("7")), Cy_Variant(int32_t(7))},
        {"double into an int column", 0, Cy_Variant(), Cy_Variant(2.5)},
        {"double over empty", 1, Cy_Variant(), Cy_Variant(1.25)},
        {"negative zero over zero", 1, Cy_Variant(0.0), Cy_Variant(-0.0)},
        {"other double", 1, Cy_Variant(1.25), Cy_Variant(-1.5)},
        {"infinity is refused", 1, Cy_Variant(1.25), Cy_Variant(1.0 / 0.0)},
        {"number into a float column", 1, Cy_Variant(), Cy_Variant(int32_t(3))},
        {"short text over empty", 2, Cy_Variant(), Cy_Variant(Cy_XString("abc"))},
        {"long text over empty", 2, Cy_Variant(), Cy_Variant(Cy_XString("longer than eight"))},
        {"empty text over empty", 2, Cy_Variant(), Cy_Variant(Cy_XString(""))},
        {"marked text loses its mark", 2, Cy_Variant(), marked},
        {"text over a text", 2, Cy_Variant(Cy_XString("abc")), Cy_Variant(Cy_XString("abc"))},
        // Texts through SetColumnStr.
        {"decimal text", 3, Cy_Variant(), Cy_Variant(Cy_XString("12.50")), true},
        {"negative decimal text", 3, Cy_Variant(), Cy_Variant(Cy_XString("-0.0001")), true},
        {"decimal beyond the word", 3, Cy_Variant(), Cy_Variant(Cy_XString("123456789012.5")), true},
        {"no decimal", 3, Cy_Variant(), Cy_Variant(Cy_XString("abc")), true},
        {"decimal over a decimal", 3, Cy_Variant(Cy_XString("1.5")), Cy_Variant(Cy_XString("1.50")), true},
        {"date text", 4, Cy_Variant(), Cy_Variant(Cy_XString("20240131")), true},
        {"no date", 4, Cy_Variant(), Cy_Variant(Cy_XString("2024x")), true},
        {"time text", 5, Cy_Variant(), Cy_Variant(Cy_XString("123456")), true},
        {"date and time text", 6, Cy_Variant(), Cy_Variant(Cy_XString("20240131123456")), true},
        {"date text into a time column", 5, Cy_Variant(), Cy_Variant(Cy_XString("20240131")), true},
        {"text into an int column", 0, Cy_Variant(), Cy_Variant(Cy_XString("42")), true},
    };
    auto make = [](bool plain, Mode mode, const Case& c) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->AddColumn(Cy_XString("i"), CY_COLTYPE_INT, 4, 0);
        ds->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
        ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 10, 0);
        ds->AddColumn(Cy_XString("d"), CY_COLTYPE_BIGDECIMAL, 20, 0);
        ds->AddColumn(Cy_XString("t"), CY_COLTYPE_DATE, 8, 0);
        ds->AddColumn(Cy_XString("u"), CY_COLTYPE_TIME, 8, 0);
        ds->AddColumn(Cy_XString("w"), CY_COLTYPE_DATETIME, 8, 0);
        AddRawRow(*ds, mode == TrackedInserted ? CY_ROWTYPE_INSERT : CY_ROWTYPE_NORMAL);
        Cy_RecordObject* record = ds->GetRecordset().WritableRecord(0);
        EXPECT_TRUE(record->SetColumnValue(c.col, c.before));
        if (plain) {
            EXPECT_TRUE(record->Unpack());
        }
        ds->SetLoadStatus(mode == Loading ? 1 : 0);
        ds->SetUpdateControl(mode == Untracked ? 0 : 1);
        return ds;
    };
    auto described = [](const Cy_NormalDataset& ds, int result, int col) {
        const Cy_RecordObject* record = ds.GetRecordset().GetRecord(0);
        const Cy_Variant cell = record->GetAt(col);
        const double bits = cell.GetTag() == CY_VT_DOUBLE ? cell.GetDoubleRaw() : 0;
        uint64_t word;
        std::memcpy(&word, &bits, sizeof word);
        const Cy_RecordObject* org = record->GetOrgRecord();
        return std::to_string(result) + " tag " + std::to_string(cell.GetTag()) + " attribute " +
               std::to_string(cell.GetVarAttrib()) + " '" + cell.ToString().GetString() + "' bits " +
               std::to_string(word) + " type " + std::to_string(record->GetType()) + " original " +
               (org ? org->GetAt(col).ToString().GetString() : "none") + " updated rows " +
               std::to_string(ds.GetRecordset()->GetUpdateCount());
    };
    for (Mode mode : {Loading, Untracked, TrackedInserted, TrackedNormal})
        for (const Case& c : cases) {
            Cy_ObjectPtrT<Cy_NormalDataset> packed = make(false, mode, c);
            Cy_ObjectPtrT<Cy_NormalDataset> plain = make(true, mode, c);
            ASSERT_TRUE(packed->GetRecordset().GetRecord(0)->IsPacked()) << c.name;
            auto write = [&c](Cy_NormalDataset& ds) {
                return c.asText ? ds.SetColumnStr(0, c.col, c.value.GetStringRaw()) : ds.SetColumn(0, c.col, c.value);
            };
            const int packedResult = write(*packed);
            const int plainResult = write(*plain);
            EXPECT_EQ(described(*packed, packedResult, c.col), described(*plain, plainResult, c.col))
                << c.name << " in mode " << mode;
        }
}

TEST(DatasetCell, OtherColumnTypes)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
    ds->AddColumn(Cy_XString("d"), CY_COLTYPE_BIGDECIMAL, 20, 0);
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("t"), CY_COLTYPE_DATE, 8, 0);
    AddRawRow(*ds);
    Cy_Variant value;

    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(Cy_XString("1.5"))), 0);
    ds->GetColumn(0, 0, value);
    EXPECT_EQ(value.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(1.5)), -1);
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(1.0 / 0.0)), -1) << "infinite values are refused";
    ds->GetColumn(0, 0, value);
    EXPECT_EQ(value.GetDoubleRaw(), 1.5);

    EXPECT_EQ(ds->SetColumn(0, 1, Cy_Variant(Cy_XString("12.50"))), 0);
    ds->GetColumn(0, 1, value);
    EXPECT_EQ(value.GetTag(), CY_VT_DECIMAL);
    EXPECT_EQ(ds->SetColumn(0, 1, Cy_Variant(Cy_XString("12.5"))), -1);

    EXPECT_EQ(ds->SetColumn(0, 2, Cy_Variant(int32_t(7))), 0);
    ds->GetColumn(0, 2, value);
    EXPECT_EQ(value.GetTag(), CY_VT_STRING);
    EXPECT_EQ(ds->SetColumn(0, 2, Cy_Variant(Cy_XString("7"))), -1);

    EXPECT_EQ(ds->SetColumnStr(0, 3, Cy_XString("20240131")), 0);
    ds->GetColumn(0, 3, value);
    EXPECT_EQ(value.GetTag(), CY_VT_DATE);
    EXPECT_EQ(ds->SetColumnStr(0, 3, Cy_XString("20240131")), -1);

    EXPECT_EQ(ds->SetColumn(0, 9, Cy_Variant(int32_t(1))), -1);
    EXPECT_EQ(ds->SetColumn(4, 0, Cy_Variant(int32_t(1))), -1);
    EXPECT_EQ(ds->GetColumn(4, 0, value), 0);
    EXPECT_EQ(ds->GetColumn(0, -1, value), 0);
}

TEST(DatasetCell, ChangeEventsRefuseReplaceAndSkipOtherRows)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({5, 6});
    for (int slot : {CY_DSEVENT_CANCOLUMNCHANGE, CY_DSEVENT_ONCOLUMNCHANGED, CY_DSEVENT_ONVALUECHANGED})
        listener.Attach(*ds, slot);
    ds->SetRowPosition(0, 0);
    listener.events.clear();

    listener.canAnswer = 0;
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(9))), -3);
    EXPECT_EQ(IntAt(*ds, 0, 0), 5);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONCOLUMNCHANGED), 0);

    listener.canAnswer = 1;
    listener.rewriteValue = true;
    listener.replacement = Cy_Variant(int32_t(42));
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(9))), 0);
    EXPECT_EQ(IntAt(*ds, 0, 0), 42);
    const lumtest::EventRecord* changed = listener.Last(CY_DSEVENT_ONCOLUMNCHANGED);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->oldvalue.ToInt32(), 5);
    EXPECT_EQ(changed->row, 0);
    EXPECT_EQ(changed->col, 0);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONVALUECHANGED), 1);

    listener.rewriteValue = false;
    listener.events.clear();
    EXPECT_EQ(ds->SetColumn(1, 0, Cy_Variant(int32_t(8))), 0);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONCOLUMNCHANGED), 1);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONVALUECHANGED), 0);

    // Constants: compared, not converted; onvaluechanged without a row test.
    ds->AddRawConstColumn("k", Cy_Variant(int32_t(1)));
    listener.events.clear();
    EXPECT_EQ(ds->SetConstColumn("k", Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(ds->SetConstColumn("k", Cy_Variant(Cy_XString("two"))), 1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONCOLUMNCHANGED)->col, 2);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONVALUECHANGED), 1);
    Cy_Variant constant;
    EXPECT_EQ(ds->GetOrgColumn(1, 2, constant), 1);
    EXPECT_EQ(constant.ToString(), Cy_XString("two"));
    listener.canAnswer = 0;
    EXPECT_EQ(ds->SetConstColumn(0, Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(ds->SetConstColumn(5, Cy_Variant(int32_t(3))), 0);
}

TEST(DatasetCell, ChangingAValueAndBackLeavesANormalRow)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({5});
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(6))), 0);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(5))), 0);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(ds->GetRawRecordObject(0)->GetOrgRecord(), nullptr);

    // Without change tracking the row type stays.
    ds->SetUpdateControl(0);
    EXPECT_EQ(ds->SetColumn(0, 0, Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);
}

// --- row position -----------------------------------------------------------------------------

TEST(DatasetPosition, HandlersMayRedirectTheMove)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2, 3, 4});
    ds->SetRowPosition(2, 1);
    listener.Attach(*ds, CY_DSEVENT_CANROWPOSCHANGE);
    listener.Attach(*ds, CY_DSEVENT_ONROWPOSCHANGED);
    listener.rewriteNewRow = 0;
    EXPECT_EQ(ds->SetRowPosition(3, 1), 0);
    EXPECT_EQ(ds->GetRowPosition(), 0);
    const lumtest::EventRecord* moved = listener.Last(CY_DSEVENT_ONROWPOSCHANGED);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->oldrow, 2);
    EXPECT_EQ(moved->newrow, 0);
    EXPECT_EQ(moved->reason, 0);

    listener.rewriteNewRow = -100;
    listener.canAnswer = 0;
    EXPECT_EQ(ds->SetRowPosition(1, 1), 0);
    // Without cancelling the can-change handlers are not asked.
    EXPECT_EQ(ds->SetRowPosition(1, 0), 1);
    EXPECT_EQ(ds->SetRowPosition(5, 0), -1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWPOSCHANGED)->newrow, -1);
}

TEST(DatasetPosition, SilentMovesAndSwitchingEventsBackOn)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2, 3});
    for (int slot : {CY_DSEVENT_ONROWPOSCHANGED, CY_DSEVENT_ONROWSETCHANGED, CY_DSEVENT_ONVALUECHANGED})
        listener.Attach(*ds, slot);

    ds->SetLoadStatus(1);
    EXPECT_EQ(ds->SetRowPosition(1, 1), 1);
    ds->SetLoadStatus(0);
    ds->EnableEvent(0);
    EXPECT_EQ(ds->SetRowPosition(2, 1), 2);
    EXPECT_TRUE(listener.events.empty());

    ds->EnableEvent(1);
    ASSERT_EQ(listener.events.size(), 3u);
    EXPECT_EQ(listener.events[0].slot, CY_DSEVENT_ONROWSETCHANGED);
    EXPECT_EQ(listener.events[0].reason, 41);
    EXPECT_EQ(listener.events[1].slot, CY_DSEVENT_ONROWPOSCHANGED);
    EXPECT_EQ(listener.events[1].oldrow, -1);
    EXPECT_EQ(listener.events[1].newrow, 2);
    EXPECT_EQ(listener.events[2].slot, CY_DSEVENT_ONVALUECHANGED);
    EXPECT_EQ(listener.events[2].row, 2);
    ds->EnableEvent(1);
    EXPECT_EQ(listener.events.size(), 3u);
}

namespace {

// A dataset whose class delivers callbacks at once, as a hosting window
// would on its own thread.
class DeliveringDataset : public Cy_NormalDataset {
public:
    int32_t SendCallbackMessage(int count, Cy_Variant* values) override
    {
        ++delivered;
        if (count != 4 || values[0].ToObject() != this)
            return -1;
        return OnCallBack(static_cast<Cy_EventObject*>(values[1].ToObject()),
                          static_cast<Cy_EventInfo*>(values[2].ToObject()), values[3].ToBoolean());
    }
    int delivered = 0;
};

}  // namespace

TEST(DatasetPosition, LoadEventsGoThroughTheCallbackSlot)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> plain = MakeDataset({1});
    listener.Attach(*plain, CY_DSEVENT_CANROWPOSCHANGE);
    Cy_EventObject* event = plain->GetEventObject(CY_DSEVENT_CANROWPOSCHANGE, 0);
    Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
    EXPECT_EQ(plain->SendDatasetMessage(event, info.Get(), 0), -2);
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(plain->SendDatasetMessage(nullptr, info.Get(), 0), -1);

    Cy_ObjectPtrT<DeliveringDataset> hosted(new DeliveringDataset());
    listener.Attach(*hosted, CY_DSEVENT_CANROWPOSCHANGE);
    listener.canAnswer = 0;
    event = hosted->GetEventObject(CY_DSEVENT_CANROWPOSCHANGE, 0);
    EXPECT_EQ(hosted->SendDatasetMessage(event, info.Get(), 1), 0);
    EXPECT_EQ(hosted->delivered, 1);
    EXPECT_EQ(listener.events.size(), 1u);
    listener.canAnswer = 1;
    EXPECT_EQ(hosted->SendDatasetMessage(event, info.Get(), 1), 1);
}

// --- rows -------------------------------------------------------------------------------------

TEST(DatasetRows, DeletedInsertedRowsLeaveOrWaitForApplyChange)
{
    // DeleteRow takes an inserted row out of the store at once.
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2});
    ds->AppendRow(CY_ROWTYPE_INSERT);
    ASSERT_EQ(ds->GetRawRowType(2), CY_ROWTYPE_INSERT);
    EXPECT_EQ(ds->DeleteRow(2, 1), 0);
    EXPECT_EQ(ds->GetRowCount(), 2);
    EXPECT_EQ(ds->GetRawCount(), 2);

    // Deleting all rows of a tracked dataset keeps an inserted row as
    // discarded (type 0) until the changes are committed.
    ds->AppendRow(CY_ROWTYPE_INSERT);
    ds->DeleteAll(1);
    EXPECT_EQ(ds->GetRowCount(), 0);
    ASSERT_EQ(ds->GetRawCount(), 3);
    EXPECT_EQ(ds->GetRawRowType(2), CY_ROWTYPE_NONE);
    EXPECT_EQ(ds->GetRawRowType(0), CY_ROWTYPE_DELETE);
    EXPECT_EQ(ds->GetRecordset()->GetCount(-1, 0, -1), 0);
    ds->ApplyChange();
    EXPECT_EQ(ds->GetRawCount(), 0);
}

TEST(DatasetRows, DeletingTheLastColumnLeavesNoPosition)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2});
    ds->SetRowPosition(1, 0);
    EXPECT_EQ(ds->DeleteColumn(1), 1);
    EXPECT_EQ(ds->GetRowPosition(), 1);
    EXPECT_EQ(ds->DeleteColumn(0), 1);
    EXPECT_EQ(ds->GetRowPosition(), -1);
    EXPECT_EQ(ds->DeleteColumn(-1), 0);
}

TEST(DatasetRows, MoreRowsThanTwentyFourBitsHold)
{
    // One shared record fills the slots, so the store stays small.
    constexpr int kRows = (1 << 23) + 10;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({5});
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    Cy_RecordObject* record = store->GetRecord(0);
    for (int i = 1; i < kRows; ++i)
        ASSERT_GE(store->AddRecord(record), 0);
    ds->CreateIndex();
    ASSERT_EQ(ds->GetRowCount(), kRows);
    EXPECT_EQ(ds->GetRawIndex(kRows - 1), kRows - 1);
    EXPECT_EQ(ds->GetIndexFromRaw(kRows - 1), kRows - 1);
    EXPECT_EQ(ds->MoveRow(kRows - 1, 0), 0);
    EXPECT_EQ(ds->SetRowPosition(kRows - 2, 0), kRows - 2);
    EXPECT_EQ(IntAt(*ds, kRows - 1, 0), 5);
}

TEST(DatasetRows, TheKeyObjectsWriterAlwaysSortsAgain)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({3, 1, 2});
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    Cy_DatasetKeyStringInfo* key = ds->GetKeyStringInfo();
    key->SetProperty(Cy_XString("current"), Cy_Variant(Cy_XString("S:a")));
    key->SetProperty(Cy_XString("current"), Cy_Variant(Cy_XString("S:a")));
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 2);
    EXPECT_EQ(IntAt(*ds, 0, 0), 1);
    // The dataset's own setter only stores the text.
    ds->SetCurrentKeyStr(Cy_XString("S:-a"));
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 2);
    EXPECT_STREQ(ds->GetCurrentKeyStr().GetString(), "S:-a");
}

// --- script members -------------------------------------------------------------------------------

namespace {

Cy_Variant Call(Cy_Dataset& ds, const char* name, std::initializer_list<Cy_Variant> args)
{
    std::vector<Cy_Variant> values(args);
    Cy_Variant result;
    EXPECT_EQ(ds.CallMethod(Cy_XString(name), values.data(), int(values.size()), result), 0) << name;
    return result;
}

}  // namespace

TEST(DatasetScript, SetRowTypeOnlyWithoutChangeTracking)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2});
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    const Cy_Variant row0(int32_t(0));
    EXPECT_FALSE(Call(*ds, "setRowType", {row0, Cy_Variant(Cy_XString("update"))}).ToBoolean());
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_TRUE(listener.events.empty());

    ds->SetUpdateControl(0);
    EXPECT_TRUE(Call(*ds, "setRowType", {row0, Cy_Variant(Cy_XString("update"))}).ToBoolean());
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_UPDATE);
    ASSERT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(listener.events[0].reason, 40);
    EXPECT_EQ(listener.events[0].count, 1);
    EXPECT_TRUE(Call(*ds, "setRowType", {row0, Cy_Variant(Cy_XString("x"))}).ToBoolean());
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_TRUE(Call(*ds, "setRowType", {row0, Cy_Variant(int32_t(8))}).ToBoolean());
    EXPECT_EQ(ds->GetRowType(0), CY_ROWTYPE_DELETE);
    EXPECT_FALSE(Call(*ds, "setRowType", {Cy_Variant(int32_t(2)), Cy_Variant(Cy_XString("i"))}).ToBoolean());
    EXPECT_FALSE(Call(*ds, "setRowType", {row0}).ToBoolean());

    EXPECT_EQ(Call(*ds, "getRowType", {Cy_Variant(int32_t(1))}).ToInt32(), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(Call(*ds, "getRowType", {}).ToInt32(), 0);
    EXPECT_EQ(Call(*ds, "getRowLevel", {}).ToInt32(), -1);
    EXPECT_EQ(Call(*ds, "getGroupRangeStart", {Cy_Variant(int32_t(5))}).ToInt32(), -1);
    ds->SetSelect(1, 1);
    EXPECT_TRUE(Call(*ds, "getSelect", {Cy_Variant(int32_t(1))}).ToBoolean());
    EXPECT_EQ(Call(*ds, "clearSelect", {}).ToInt32(), 1);
}

namespace {

// A dataset the test can take through its creation.
class CreatableDataset : public Cy_NormalDataset {
public:
    using Cy_NormalDataset::OnCreate;
};

}  // namespace

TEST(DatasetScript, KeyAndFilterProperties)
{
    Listener listener;
    Cy_ObjectPtrT<CreatableDataset> ds = MakeDataset<CreatableDataset>({2, 1});
    ds->GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 1);
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    Cy_Variant value;
    ds->SetProperty(Cy_XString("loadkeymode"), Cy_Variant(Cy_XString("reset")));
    ds->GetProperty(Cy_XString("loadkeymode"), value);
    EXPECT_EQ(value.ToString(), Cy_XString("reset"));
    ds->SetProperty(Cy_XString("loadkeymode"), Cy_Variant(int32_t(0)));
    EXPECT_EQ(ds->GetKeyStringInfo()->GetApplyMode(), 0);
    ds->SetProperty(Cy_XString("loadfiltermode"), Cy_Variant(int32_t(7)));
    EXPECT_EQ(ds->GetFilterStringInfo()->GetApplyMode(), 7);
    ds->GetProperty(Cy_XString("loadfiltermode"), value);
    EXPECT_EQ(value.ToString(), Cy_XString(""));

    // While the form definition is applied the key is only recorded.
    Cy_ObjectPtrT<Cy_NormalDataset> parent(new Cy_NormalDataset());
    ds->OnCreate(parent.Get(), nullptr, nullptr, 0);
    ds->SetProperty(Cy_XString("keystring"), Cy_Variant(Cy_XString("S:a")));
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 0);
    EXPECT_EQ(IntAt(*ds, 0, 0), 2);
    EXPECT_EQ(ds->GetCurrentKeyStr(), Cy_XString("S:a"));
    ds->GetProperty(Cy_XString("keystring"), value);
    EXPECT_EQ(value.ToObject(), ds->GetKeyStringInfo());

    ds->AddRawConstColumn("k", Cy_Variant(int32_t(9)));
    EXPECT_EQ(Call(*ds, "getConstColumn", {Cy_Variant(Cy_XString("k"))}).ToInt32(), 9);
    EXPECT_EQ(Call(*ds, "getConstColumn", {Cy_Variant(int32_t(0))}).ToInt32(), 9);
    EXPECT_EQ(Call(*ds, "getConstColumn", {Cy_Variant(int32_t(1))}).GetTag(), CY_VT_EMPTY);
    EXPECT_EQ(Call(*ds, "updateConstColID", {Cy_Variant(Cy_XString("k"))}).ToInt32(), -1);
    EXPECT_GE(Call(*ds, "updateConstColID", {Cy_Variant(Cy_XString("k")), Cy_Variant(Cy_XString("q"))}).ToInt32(), 0);
    EXPECT_EQ(ds->GetColIndex("q"), 2);
}
