// Sort, group and keys: the layout of summary rows, restoring raw order,
// and the sort order checked against SQLite's ORDER BY on random data.
#include "lumdata/Cy_Dataset.h"
#include "Cy_DatasetTestUtil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

using lumtest::AddRawRow;
using lumtest::IntAt;
using lumtest::Listener;
using lumtest::MakeDataset;

namespace {

struct Entry {
    int kind;
    int level;
    int value;
    bool operator==(const Entry& other) const
    {
        return kind == other.kind && level == other.level && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << "{kind " << e.kind << ", level " << e.level << ", value " << e.value << "}";
}

std::vector<Entry> Layout(const Cy_Dataset& ds)
{
    std::vector<Entry> layout;
    for (const Cy_IndexInfo& e : ds.GetIndex())
        layout.push_back({e.kind, e.level, e.value});
    return layout;
}

Entry Row(int raw)
{
    return {0, 0, raw};
}

Entry Sum(int level, int start)
{
    return {3, level, start};
}

}  // namespace

TEST(DatasetGroup, SummaryRowsFollowEachGroup)
{
    Listener listener;
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 1, 2});
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    ds->SetCurrentKeyStr(Cy_XString("G:a"));
    EXPECT_EQ(ds->SortOrGroup(), 1);
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Row(0), Row(1), Sum(1, 0), Row(2), Sum(1, 3)}));
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 30);
    EXPECT_EQ(ds->GetRowType(2), 16);
    EXPECT_EQ(ds->GetRangeCount(2), 2);
    EXPECT_EQ(ds->GetMaxKeyLevel(), 1);
    // A NONE summary of an INT column shows the group's sum.
    EXPECT_EQ(IntAt(*ds, 2, 0), 2);
    EXPECT_EQ(IntAt(*ds, 4, 0), 2);
}

TEST(DatasetGroup, RangeShiftsAndDeletedEntries)
{
    struct Shiftable : Cy_NormalDataset {
        using Cy_NormalDataset::CalcGroupIndex;
    };
    Cy_ObjectPtrT<Shiftable> ds = MakeDataset<Shiftable>({1, 1, 2});
    ds->SetCurrentKeyStr(Cy_XString("G:a"));
    ds->SortOrGroup();
    // Only group entries at or after the start, with a range start at or
    // after it, move.
    EXPECT_EQ(ds->CalcGroupIndex(3, -1), 1);
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Row(0), Row(1), Sum(1, 0), Row(2), Sum(1, 2)}));
    EXPECT_EQ(ds->CalcGroupIndex(9, -1), 0);

    ds->SetRawRowType(1, CY_ROWTYPE_DELETE);
    ds->ClearDeletedIndex();
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Row(0), Sum(1, 0), Row(2), Sum(1, 2)}));
}

TEST(DatasetGroup, TwoLevelsAfterAndBefore)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 4, 0);
    ds->SetLoadStatus(1);
    const char* bs[] = {"x", "y"};
    for (const char* b : bs) {
        const int raw = AddRawRow(*ds);
        ds->SetColumn(raw, 0, Cy_Variant(int32_t(1)));
        ds->SetColumn(raw, 1, Cy_Variant(Cy_XString(b)));
    }
    ds->SetLoadStatus(0);
    ds->SetCurrentKeyStr(Cy_XString("G:a,G:b"));
    ds->SortOrGroup();
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Row(0), Sum(1, 0), Row(1), Sum(1, 2), Sum(2, 0)}));

    ds->SetReverseSubsum(1);
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Sum(2, 1), Sum(1, 2), Row(0), Sum(1, 4), Row(1)}));
    // Before its group, a summary covers rows up to the next one of its level.
    EXPECT_EQ(ds->GetRangeCount(1), 1);
    EXPECT_EQ(ds->GetRangeCount(3), 1);
}

// Group breaks follow the sort's cell equality whatever the cells hold:
// texts that differ only after their first eight bytes, the three kinds of
// "no value" (alike), INT and DOUBLE cells of one number (alike). Cells are
// placed straight in the store so that one column can hold several kinds.
TEST(DatasetGroup, BreaksFollowCellEquality)
{
    auto text = [](const char* t) { return Cy_Variant(Cy_XString(t)); };
    Cy_Variant null;
    null.SetNULL();
    struct Case {
        const char* name;
        std::vector<Cy_Variant> cells;
        std::vector<int> groupSizes;  // sorted
    };
    const Case cases[] = {
        {"long texts", {text("abcdefgh1"), text("abcdefgh2"), text("abcdefgh1")}, {1, 2}},
        {"no value", {text(""), Cy_Variant(), null, text("b")}, {1, 3}},
        {"numbers", {Cy_Variant(int32_t(2)), Cy_Variant(2.0), Cy_Variant(2.5)}, {1, 2}},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 8, 0);
        for (const Cy_Variant& cell : c.cells) {
            const int raw = AddRawRow(*ds);
            ASSERT_TRUE(ds->GetRecordset().WritableRecord(raw)->SetColumnValue(0, cell)) << c.name;
        }
        ds->SetCurrentKeyStr(Cy_XString("G:a"));
        ds->SortOrGroup();
        std::vector<int> sizes;
        for (int row = 0; row < ds->GetRowCount(); ++row)
            if (ds->GetIndexType(row) == 3)
                sizes.push_back(ds->GetRangeCount(row));
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, c.groupSizes) << c.name;
    }
}

TEST(DatasetGroup, SortOnlyDescendingAndBackToRawOrder)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({2, 3, 1});
    ds->SetRowPosition(1, 0);
    ds->SetCurrentKeyStr(Cy_XString("S:-a"));
    ds->SortOrGroup();
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Row(1), Row(0), Row(2)}));
    EXPECT_EQ(ds->GetRowPosition(), 0) << "the current stored row stays current";

    ds->SetCurrentKeyStr(Cy_XString(""));
    ds->SortOrGroup();
    EXPECT_EQ(Layout(*ds), (std::vector<Entry>{Row(0), Row(1), Row(2)}));
    EXPECT_EQ(ds->GetRowPosition(), 1);
    EXPECT_EQ(ds->GetKeyColumns().GetCount(), 0);

    // Unknown columns leave no keys.
    ds->SetCurrentKeyStr(Cy_XString("S:nosuch,zz"));
    ds->SortOrGroup();
    EXPECT_EQ(ds->GetKeyColumns().GetCount(), 0);
}

// The group breaks a sort hands on give the layout that comparing the rows
// gives, over repeated numbers, texts alike in their first eight bytes, the
// kinds of "no value", descending and sort-only keys between group keys,
// and summaries after and before their groups.
TEST(DatasetGroup, BreaksFromTheSortMatchComparedBreaks)
{
    struct Regroupable : Cy_NormalDataset {
        using Cy_NormalDataset::CalcGroupIndex;
        using Cy_NormalDataset::DeleteAllGroupIndex;
    };
    Cy_Variant null;
    null.SetNULL();
    const Cy_Variant ints[] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(1)), Cy_Variant(int32_t(-3)), Cy_Variant()};
    // The second set packs every key into one number (short texts, numbers
    // only), the first does not.
    const Cy_Variant mixedReals[] = {Cy_Variant(0.5), Cy_Variant(0.0), Cy_Variant(-0.0), Cy_Variant(int32_t(1)), null};
    const Cy_Variant mixedTexts[] = {Cy_Variant(Cy_XString("abcdefgh1")), Cy_Variant(Cy_XString("abcdefgh2")),
                                     Cy_Variant(Cy_XString("a")), Cy_Variant(Cy_XString("")), null};
    const Cy_Variant packedReals[] = {Cy_Variant(0.5), Cy_Variant(0.0), Cy_Variant(-0.0), Cy_Variant(int32_t(1)),
                                      Cy_Variant(-2.5)};
    const Cy_Variant packedTexts[] = {Cy_Variant(Cy_XString("abcdefgh")), Cy_Variant(Cy_XString("abcdefg")),
                                      Cy_Variant(Cy_XString("a")), Cy_Variant(Cy_XString("")),
                                      Cy_Variant(Cy_XString("b"))};
    for (bool packed : {false, true}) {
        const Cy_Variant* reals = packed ? packedReals : mixedReals;
        const Cy_Variant* texts = packed ? packedTexts : mixedTexts;
        Cy_ObjectPtrT<Regroupable> ds(new Regroupable());
        ds->AddColumn(Cy_XString("i"), CY_COLTYPE_INT, 4, 0);
        ds->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
        ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 10, 0);
        std::mt19937 random(7);
        ds->SetLoadStatus(1);
        for (int r = 0; r < 200; ++r) {
            const int raw = AddRawRow(*ds);
            Cy_RecordObject* record = ds->GetRecordset().WritableRecord(raw);
            ASSERT_TRUE(record->SetColumnValue(0, ints[random() % 4]));
            ASSERT_TRUE(record->SetColumnValue(1, reals[random() % 5]));
            ASSERT_TRUE(record->SetColumnValue(2, texts[random() % 5]));
        }
        ds->SetLoadStatus(0);
        for (const char* key : {"G:i", "G:s,G:-f", "G:-s+i,S:f", "S:f,G:i", "G:f,G:i,G:s", "G:i+s+f", "G:i,S:s,G:f"}) {
            for (int reverse : {0, 1}) {
                ds->SetReverseSubsum(reverse);
                ds->SetCurrentKeyStr(Cy_XString(key));
                ds->SortOrGroup();
                const std::vector<Entry> fromSort = Layout(*ds);
                ds->DeleteAllGroupIndex();
                ds->CalcGroupIndex(-1, -1);
                EXPECT_EQ(fromSort, Layout(*ds)) << key << " reverse " << reverse << " packed " << packed;
            }
        }
    }
}

// Texts are ranked by their first eight bytes first; the ones that agree
// there are told apart by length and by the bytes after, whether the text
// lies in a record's cell (up to eight bytes) or in a block of its own, and
// whether the record is packed or plain. A text reads up to its first NUL.
TEST(DatasetSort, TextKeysAroundTheEightBytePrefix)
{
    const std::vector<std::string> texts = {
        "n0123456", "n01234567", "n0123455", "n012345", "", "n0123456", "n01234567z", "n0123456 ",
        std::string("n0123456\0zz", 11), std::string("n01\0b", 5), "n01234567", "z", "n0123456",
    };
    for (const char* key : {"S:b", "S:-b"}) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({});
        ds->SetLoadStatus(1);
        for (size_t i = 0; i < texts.size(); ++i) {
            const int raw = AddRawRow(*ds);
            ds->SetColumn(raw, 0, Cy_Variant(int32_t(i)));
            ds->SetColumn(raw, 1, Cy_Variant(Cy_XString(texts[i].data(), int(texts[i].size()))));
            // Every third row plain.
            if (i % 3 == 2) {
                ASSERT_TRUE(ds->GetRecordset().WritableRecord(raw)->Unpack());
            }
        }
        ds->SetLoadStatus(0);
        ds->SetCurrentKeyStr(Cy_XString(key));
        ds->SortOrGroup();

        const bool descending = key[2] == '-';
        std::vector<int> expected(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            expected[i] = int(i);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int order = std::strcmp(texts[size_t(a)].c_str(), texts[size_t(b)].c_str());
            return descending ? order > 0 : order < 0;
        });
        std::vector<int> got;
        for (int row = 0; row < ds->GetRowCount(); ++row)
            got.push_back(IntAt(*ds, row, 0));
        EXPECT_EQ(got, expected) << key;
    }
}

// One integer key across its whole range, with cells that hold no value
// (first ascending, last descending) and ties that keep their stored order.
TEST(DatasetSort, IntegerKeyAcrossItsRange)
{
    const std::vector<std::optional<int32_t>> values = {
        5, std::nullopt, -1, INT32_MAX, 0, INT32_MIN, 5, std::nullopt, -2048, 2047, 2048, -1, 1 << 22, -(1 << 22), 5,
    };
    for (const char* key : {"S:a", "S:-a"}) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({});
        ds->SetLoadStatus(1);
        for (size_t i = 0; i < values.size(); ++i) {
            const int raw = AddRawRow(*ds);
            if (values[i])
                ds->SetColumn(raw, 0, Cy_Variant(*values[i]));
            ds->SetColumn(raw, 1, Cy_Variant(Cy_XString(std::to_string(i).c_str())));
        }
        ds->SetLoadStatus(0);
        ds->SetCurrentKeyStr(Cy_XString(key));
        ds->SortOrGroup();

        const bool descending = key[2] == '-';
        std::vector<int> expected(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            expected[i] = int(i);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int64_t x = values[size_t(a)] ? *values[size_t(a)] : INT64_MIN;
            const int64_t y = values[size_t(b)] ? *values[size_t(b)] : INT64_MIN;
            return descending ? x > y : x < y;
        });
        std::vector<int> got;
        for (int row = 0; row < ds->GetRowCount(); ++row) {
            Cy_Variant id;
            ds->GetColumn(row, 1, id);
            got.push_back(std::atoi(id.ToString().GetString()));
        }
        EXPECT_EQ(got, expected) << key;
    }
}

// Keys of two and three columns over the ends of the number ranges, -0 and
// 0 (alike), short texts and cells without a value: the order is each
// key's order in turn, and rows with equal keys keep their stored order.
TEST(DatasetSort, SeveralKeysKeepTiesInStoredOrder)
{
    struct Cell {
        bool none;
        double number;  // INT and FLOAT columns
        const char* text;  // STRING column
    };
    const std::vector<std::optional<int32_t>> ints = {INT32_MIN, -1, 0, 7, INT32_MAX, std::nullopt};
    const std::vector<std::optional<double>> reals = {-1e300, -2.5, -0.0, 0.0, 1e-300, 3.0, std::nullopt};
    const char* const texts[] = {"", "a", "ab", "abcdefgh", "b"};
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("i"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 8, 0);
    std::vector<std::vector<Cell>> rows;
    std::mt19937 random(11);
    ds->SetLoadStatus(1);
    for (int r = 0; r < 400; ++r) {
        const int raw = AddRawRow(*ds);
        const std::optional<int32_t> i = ints[random() % ints.size()];
        const std::optional<double> f = reals[random() % reals.size()];
        const char* text = texts[random() % 5];
        if (i)
            ds->SetColumn(raw, 0, Cy_Variant(*i));
        if (f)
            ds->SetColumn(raw, 1, Cy_Variant(*f));
        ds->SetColumn(raw, 2, Cy_Variant(Cy_XString(text)));
        rows.push_back({{!i, i ? double(*i) : 0, nullptr}, {!f, f ? *f : 0, nullptr}, {!*text, 0, text}});
    }
    ds->SetLoadStatus(0);

    struct Case {
        const char* key;
        std::vector<std::pair<int, bool>> cols;  // column, descending
    };
    const Case cases[] = {
        {"S:s+i", {{2, false}, {0, false}}},
        {"S:-f+i", {{1, true}, {0, false}}},
        {"S:i-s", {{0, false}, {2, true}}},
        {"S:-i-f", {{0, true}, {1, true}}},
        {"S:s+f+i", {{2, false}, {1, false}, {0, false}}},
    };
    auto compare = [](const Cell& a, const Cell& b) {
        if (a.none || b.none)
            return a.none == b.none ? 0 : (a.none ? -1 : 1);
        if (a.text)
            return std::strcmp(a.text, b.text);
        return (a.number > b.number) - (a.number < b.number);
    };
    for (const Case& c : cases) {
        // A sort keeps the order ties had before it: start from the stored one.
        ds->SetCurrentKeyStr(Cy_XString(""));
        ds->SortOrGroup();
        ds->SetCurrentKeyStr(Cy_XString(c.key));
        ds->SortOrGroup();
        std::vector<int> expected(rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
            expected[r] = int(r);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            for (const auto& [col, descending] : c.cols) {
                const int order = compare(rows[size_t(a)][size_t(col)], rows[size_t(b)][size_t(col)]);
                if (order != 0)
                    return descending ? order > 0 : order < 0;
            }
            return false;
        });
        std::vector<int> got;
        for (int row = 0; row < ds->GetRowCount(); ++row)
            got.push_back(ds->GetRawIndex(row));
        EXPECT_EQ(got, expected) << c.key;
    }
}

TEST(DatasetGroup, ManyGroupSectionsStayInsideTheTables)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeDataset({1, 2, 2});
    std::string key;
    for (int i = 0; i < 40; ++i)
        key += i ? ",a" : "a";
    ds->SetCurrentKeyStr(Cy_XString(key.c_str()));
    ds->SortOrGroup();
    EXPECT_EQ(ds->GetMaxKeyLevel(), 40);
    // One break of every level, then every level closes at the end.
    EXPECT_EQ(ds->GetRowCount(), 3 + 40 + 40);
    EXPECT_EQ(ds->GetRowLevel(ds->GetRowCount() - 1), 40);
}

TEST(DatasetGroup, SummaryCellsByColumnProperty)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    Cy_ColInfoPtr count(new Cy_ColInfo(Cy_XString("n"), CY_COLTYPE_STRING, 4, CY_COLPROP_COUNT));
    Cy_ColInfoPtr text(new Cy_ColInfo(Cy_XString("t"), CY_COLTYPE_STRING, 4, CY_COLPROP_TEXT));
    text->SetSumText(Cy_XString("total"));
    Cy_ColInfoPtr key(new Cy_ColInfo(Cy_XString("g"), CY_COLTYPE_INT, 4, CY_COLPROP_KEY));
    ds->AddColumn(Cy_XString("n"), count.Get());
    ds->AddColumn(Cy_XString("t"), text.Get());
    ds->AddColumn(Cy_XString("g"), key.Get());
    const char* ns[] = {"x", "", "y"};
    ds->SetLoadStatus(1);
    for (const char* n : ns) {
        const int raw = AddRawRow(*ds);
        ds->SetColumn(raw, 0, Cy_Variant(Cy_XString(n)));
        ds->SetColumn(raw, 2, Cy_Variant(int32_t(7)));
    }
    ds->SetLoadStatus(0);
    ds->SetCurrentKeyStr(Cy_XString("g"));
    ds->SortOrGroup();
    ASSERT_EQ(ds->GetRowType(3), 16);
    Cy_Variant value;
    ds->GetColumn(3, 0, value);
    EXPECT_EQ(value.GetTag(), CY_VT_INT32);
    EXPECT_EQ(value.ToInt32(), 2);
    ds->GetColumn(3, 1, value);
    EXPECT_EQ(value.ToString(), Cy_XString("total"));
    ds->GetColumn(3, 2, value);
    EXPECT_EQ(value.ToInt32(), 7);
    EXPECT_EQ(ds->GetOrgColumn(3, 0, value), 0);
}

// --- agreement with SQLite ----------------------------------------------------------------------

namespace {

constexpr int kRows = 10000;
const char* const kNoValue = "\x01none";

class SqliteDb {
public:
    SqliteDb() { sqlite3_open(":memory:", &m_db); }
    ~SqliteDb() { sqlite3_close(m_db); }
    sqlite3* Get() const { return m_db; }
    void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

private:
    sqlite3* m_db = nullptr;
};

std::string Text(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// One key value as text: kNoValue for a cell without a value.
std::string DatasetKey(const Cy_Dataset& ds, int row, int col)
{
    Cy_Variant value;
    ds.GetColumn(row, col, value);
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull() || (v.GetTag() == CY_VT_STRING && v.GetStringRaw().IsEmpty()))
        return kNoValue;
    if (v.GetTag() == CY_VT_INT32)
        return std::to_string(v.GetInt32Raw());
    if (v.GetTag() == CY_VT_DOUBLE)
        return Text(v.GetDoubleRaw());
    return v.ToString().GetString();
}

std::string SqlKey(sqlite3_stmt* statement, int col)
{
    switch (sqlite3_column_type(statement, col)) {
    case SQLITE_NULL: return kNoValue;
    case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(statement, col));
    case SQLITE_FLOAT: return Text(sqlite3_column_double(statement, col));
    default: return reinterpret_cast<const char*>(sqlite3_column_text(statement, col));
    }
}

}  // namespace

TEST(DatasetSortAgainstSqlite, KeySequencesMatchOrderBy)
{
    // Columns i INT, d FLOAT, s STRING with many ties and cells without a
    // value; a cell without a value is NULL in SQL, which SQLite puts first
    // in ascending and last in descending order, as the dataset does.
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("i"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("d"), CY_COLTYPE_FLOAT, 8, 0);
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 8, 0);
    SqliteDb db;
    db.Exec("CREATE TABLE t(i INTEGER, d REAL, s TEXT)");
    db.Exec("BEGIN");
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.Get(), "INSERT INTO t VALUES(?,?,?)", -1, &insert, nullptr), SQLITE_OK);

    std::mt19937 random(20261216);
    ds->SetLoadStatus(1);
    for (int r = 0; r < kRows; ++r) {
        const int raw = AddRawRow(*ds);
        sqlite3_reset(insert);
        if (random() % 10 == 0) {
            sqlite3_bind_null(insert, 1);
        } else {
            const int32_t value = int32_t(random() % 200) - 100;
            ds->SetColumn(raw, 0, Cy_Variant(value));
            sqlite3_bind_int(insert, 1, value);
        }
        if (random() % 8 == 0) {
            sqlite3_bind_null(insert, 2);
        } else {
            const double value = double(int(random() % 50) - 25) / 4.0;
            ds->SetColumn(raw, 1, Cy_Variant(value));
            sqlite3_bind_double(insert, 2, value);
        }
        if (random() % 7 == 0) {
            // The empty text and no text at all both mean no value.
            if (random() % 2)
                ds->SetColumn(raw, 2, Cy_Variant(Cy_XString("")));
            sqlite3_bind_null(insert, 3);
        } else {
            char text[4] = {char('a' + random() % 6), char('A' + random() % 3), 0, 0};
            if (random() % 2)
                text[2] = char('0' + random() % 10);
            ds->SetColumn(raw, 2, Cy_Variant(Cy_XString(text)));
            sqlite3_bind_text(insert, 3, text, -1, SQLITE_TRANSIENT);
        }
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    }
    sqlite3_finalize(insert);
    db.Exec("COMMIT");
    ds->SetLoadStatus(0);

    struct Case {
        const char* key;
        const char* orderBy;
        std::vector<int> cols;
    };
    const Case cases[] = {
        {"S:i", "i", {0}},
        {"S:-i", "i DESC", {0}},
        {"S:d", "d", {1}},
        {"S:-s", "s DESC", {2}},
        {"S:s+i", "s, i", {2, 0}},
        {"S:-d-s", "d DESC, s DESC", {1, 2}},
        {"S:i-d", "i, d DESC", {0, 1}},
        {"S:s,S:-i", "s, i DESC", {2, 0}},
    };
    for (const Case& c : cases) {
        ds->SetCurrentKeyStr(Cy_XString(c.key));
        ds->SortOrGroup();
        ASSERT_EQ(ds->GetRowCount(), kRows) << c.key;

        const std::string select = std::string("SELECT i, d, s FROM t ORDER BY ") + c.orderBy;
        sqlite3_stmt* query = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db.Get(), select.c_str(), -1, &query, nullptr), SQLITE_OK);
        int row = 0;
        int mismatches = 0;
        while (sqlite3_step(query) == SQLITE_ROW && row < kRows) {
            for (int col : c.cols)
                if (DatasetKey(*ds, row, col) != SqlKey(query, col) && mismatches++ < 3)
                    ADD_FAILURE() << c.key << " row " << row << " col " << col << ": "
                                  << DatasetKey(*ds, row, col) << " vs " << SqlKey(query, col);
            ++row;
        }
        sqlite3_finalize(query);
        EXPECT_EQ(row, kRows) << c.key;
        EXPECT_EQ(mismatches, 0) << c.key;
    }
}
