// The read of a column over a range of rows as numbers: every column type,
// missing, empty and odd cells, the row index in each of its shapes, views
// and ranges that leave the rows, each checked against GetColumn row by row
// and the value's own number conversion.
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "Cy_DatasetTestUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using lumtest::AddRawRow;

namespace {

// More rows than one block of the read, in an order a sort changes.
constexpr int kRows = 600;

struct Column {
    const char* id;
    int16_t type;
    // Written with SetColumn in turn, row by row; nullptr leaves the cell
    // unwritten (EMPTY), "~" writes NULL.
    std::vector<const char*> texts;
};

const Column kColumns[] = {
    {"i", CY_COLTYPE_INT, {"7", "-3", nullptr, "~", "2147483647", "12"}},
    {"f", CY_COLTYPE_FLOAT, {"2.5", nullptr, "-1e300", "~", "0", "3.25"}},
    {"s", CY_COLTYPE_STRING, {"12.5", "abc", "", nullptr, "~", "123456789.25", "  7", "0x10"}},
    {"d", CY_COLTYPE_BIGDECIMAL, {"3.25", "~", "12345678901234567890.5", nullptr, "-0.001"}},
    {"dt", CY_COLTYPE_DATE, {"20240131", nullptr, "~", "19991231"}},
    {"tm", CY_COLTYPE_TIME, {"123456", "~", nullptr}},
    {"dtm", CY_COLTYPE_DATETIME, {"20240131123456789", nullptr, "20000101000000000"}},
    {"b", CY_COLTYPE_BLOB, {"ab", nullptr, "~"}},
};

// The typed columns, a key column k (the row number, for sorts and
// filters) and a constant c; each row's cells cycle through their texts.
// Some cells are put into the store as they are, as a loader may leave
// them: a BOOLEAN, a DOUBLE in the INT column, and in one row an object,
// which keeps that record plain. A subclass from elsewhere (ofItsOwn) has
// its rows mapped through its virtual members.
Cy_ObjectPtrT<Cy_NormalDataset> MakeRows(bool ofItsOwn = false)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(ofItsOwn ? new lumtest::SyncDataset() : new Cy_NormalDataset());
    for (const Column& c : kColumns)
        EXPECT_GE(ds->AddColumn(Cy_XString(c.id), c.type, 8, 0), 0);
    const int key = ds->AddColumn(Cy_XString("k"), CY_COLTYPE_INT, 4, 0);
    EXPECT_EQ(ds->AddConstColumn("c", Cy_Variant(Cy_XString("4.5"))), 0);
    ds->SetLoadStatus(1);
    for (int row = 0; row < kRows; ++row) {
        const int raw = AddRawRow(*ds);
        EXPECT_EQ(raw, row);
        (void)ds->SetColumn(raw, key, Cy_Variant(int32_t(row)));
        for (int col = 0; col < int(std::size(kColumns)); ++col) {
            const std::vector<const char*>& texts = kColumns[col].texts;
            const char* text = texts[size_t(row + col) % texts.size()];
            if (!text)
                continue;
            Cy_Variant value;
            if (std::string(text) == "~")
                (void)value.SetNULL();
            else
                value = Cy_XString(text);
            (void)ds->SetColumn(raw, col, value);
        }
    }
    ds->SetLoadStatus(0);
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    EXPECT_EQ(store->GetWritableRecord(5)->SetColumnValue(2, Cy_Variant(true)), 1);
    EXPECT_EQ(store->GetWritableRecord(9)->SetColumnValue(0, Cy_Variant(6.75)), 1);
    Cy_Variant object;
    object.SetObject(new Cy_NormalDataset(), 1);
    EXPECT_EQ(store->GetWritableRecord(11)->SetColumnValue(1, object), 1);
    EXPECT_EQ(store->GetRecord(11)->IsPacked(), 0);
    EXPECT_EQ(store->GetRecord(12)->IsPacked(), 1);
    return ds;
}

// A view of another library's kind: its rows in reverse, mapped by its own
// GetRawIndex, which the read must ask row by row.
class ReversedView : public Cy_FilteredDataset {
public:
    int GetRawIndex(int row, int) const override
    {
        const int rows = GetRowCount();
        return row >= 0 && row < rows ? rows - 1 - row : -1;
    }
};

// What a reader of one cell takes from it, as the chart's series does.
void Expected(const Cy_Dataset& ds, int row, int col, double& value, uint8_t& has)
{
    Cy_Variant cell;
    (void)ds.GetColumn(row, col, cell);
    const Cy_Variant& v = cell.Deref();
    has = v.IsEmpty() || v.IsNull() ? 0 : 1;
    value = has ? v.ToDouble() : 0;
}

// The range read of every column over a few ranges, bit for bit against
// Expected; the ranges cross the read's blocks and both ends of the rows.
void CheckAgainstCells(const Cy_Dataset& ds)
{
    const int rows = ds.GetRowCount();
    const int columns = ds.GetRawColCount() + ds.GetConstCount();
    struct Range {
        int first, count;
    };
    const Range ranges[] = {{-5, rows + 10}, {250, 20}, {rows - 3, 10}, {rows + 2, 4}, {-10, 4}, {1, 1}};
    for (int col = -1; col <= columns; ++col)
        for (const Range& r : ranges) {
            SCOPED_TRACE(testing::Message() << "column " << col << ", rows " << r.first << " + " << r.count);
            std::vector<double> values(size_t(r.count), -99);
            std::vector<uint8_t> has(size_t(r.count), 9);
            const int counted = ds.GetColumnNumbers(r.first, r.count, col, values.data(), has.data());
            int expectedCount = 0;
            for (int k = 0; k < r.count; ++k) {
                double value = 0;
                uint8_t valued = 0;
                Expected(ds, r.first + k, col, value, valued);
                expectedCount += valued;
                ASSERT_EQ(has[size_t(k)], valued) << "row " << r.first + k;
                ASSERT_EQ(std::memcmp(&values[size_t(k)], &value, sizeof value), 0)
                    << "row " << r.first + k << ": " << values[size_t(k)] << " for " << value;
            }
            EXPECT_EQ(counted, expectedCount);
        }
}

}  // namespace

TEST(DatasetColumnNumbers, EveryColumnTypeAndIndexShapeReadsAsItsCells)
{
    using Ds = Cy_NormalDataset;
    struct Shape {
        const char* name;
        void (*change)(Ds& ds);
    };
    const Shape shapes[] = {
        {"stored order", [](Ds&) {}},
        {"sorted",
         [](Ds& d) {
             d.SetCurrentKeyStr(Cy_XString("S:-k"));
             d.SortOrGroup();
         }},
        {"filtered",
         [](Ds& d) {
             d.SetCurrentFilterStr(Cy_XString("k % 7 != 3"));
             d.ReFilter(0);
         }},
        {"rows deleted, kept in the store",
         [](Ds& d) {
             d.SetCurrentKeyStr(Cy_XString("S:-k"));
             d.SortOrGroup();
             for (int row : {400, 255, 10, 0})
                 EXPECT_EQ(d.DeleteRow(row, 1), 0);
         }},
        {"entries of other kinds, which show no row",
         [](Ds& d) {
             d.CreateIndex();
             EXPECT_EQ(d.SetIndexType(3, 1), 0);
             EXPECT_EQ(d.SetIndexType(300, 2), 0);
         }},
        {"grouped, with summary rows",
         [](Ds& d) {
             d.SetCurrentKeyStr(Cy_XString("G:i"));
             d.SortOrGroup();
         }},
    };
    for (const bool ofItsOwn : {false, true})
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(testing::Message() << shape.name << (ofItsOwn ? ", a subclass" : ""));
            Cy_ObjectPtrT<Ds> ds = MakeRows(ofItsOwn);
            shape.change(*ds);
            CheckAgainstCells(*ds);
        }
    // The shapes are what their names say.
    Cy_ObjectPtrT<Ds> grouped = MakeRows();
    shapes[5].change(*grouped);
    EXPECT_GT(grouped->GetRowCount(), kRows);
    Cy_ObjectPtrT<Ds> deleted = MakeRows();
    shapes[3].change(*deleted);
    EXPECT_EQ(deleted->GetRowCount(), kRows - 4);
    EXPECT_EQ(deleted->GetRawCount(), kRows);
}

TEST(DatasetColumnNumbers, ViewsReadThroughTheirSource)
{
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "mapped by a class of its own" : "filtered view");
        Cy_ObjectPtrT<Cy_NormalDataset> source = MakeRows(true);
        source->SetCurrentKeyStr(Cy_XString("S:-k"));
        source->SortOrGroup();
        Cy_ObjectPtrT<Cy_FilteredDataset> view(reversed ? new ReversedView() : new Cy_FilteredDataset());
        if (!reversed)
            view->SetCurrentFilterStr(Cy_XString("k % 5 != 1"));
        view->BindDataset(source.Get(), CY_DSBIND_PLAIN);
        ASSERT_GT(view->GetRowCount(), 300);
        CheckAgainstCells(*view);
    }
}

TEST(DatasetColumnNumbers, CountsAndRangesAtTheLimits)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = MakeRows();
    const int k = ds->GetColIndex("k");
    const int c = ds->GetColIndex("c");
    struct Case {
        const char* name;
        int first, count, col;
        int counted;
        std::vector<double> values;
        std::vector<uint8_t> has;
    };
    const Case cases[] = {
        {"nothing asked", 0, 0, k, 0, {-1, -1, -1, -1}, {7, 7, 7, 7}},
        {"a negative count", 0, -4, k, 0, {-1, -1, -1, -1}, {7, 7, 7, 7}},
        {"over the end", kRows - 2, 4, k, 2, {598, 599, 0, 0}, {1, 1, 0, 0}},
        {"an end past the int range", INT_MAX - 1, 4, k, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"before the first row", INT_MIN, 4, k, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a constant, for any row", INT_MAX - 1, 4, c, 4, {4.5, 4.5, 4.5, 4.5}, {1, 1, 1, 1}},
        {"past the constants", 0, 4, c + 1, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        std::vector<double> values(4, -1);
        std::vector<uint8_t> has(4, 7);
        EXPECT_EQ(ds->GetColumnNumbers(t.first, t.count, t.col, values.data(), has.data()), t.counted);
        EXPECT_EQ(values, t.values);
        EXPECT_EQ(has, t.has);
    }
}
