// Aggregates and range lookups of a dataset: the visible-row column forms,
// their skip rules and empty ranges, summary rows, the stored-row forms and
// the views that answer them through their source.
#include "lumdata/Cy_Dataset.h"

#include "Cy_DatasetTestUtil.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "lumdata/Cy_PivotDataset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

// One column of the given type holding the values as stored, unconverted.
DatasetPtr ColumnOf(int16_t type, const std::vector<Cy_Variant>& values)
{
    DatasetPtr ds(new Cy_NormalDataset());
    // The expression tests refer to this column by its name "v".
    ds->AddColumn(Cy_XString("v"), type, 10, 0);
    for (const Cy_Variant& value : values) {
        const int raw = lumtest::AddRawRow(*ds);
        // Writing through the recordset goes around the dataset's conversion to the column type.
        // That is how an INT column can hold an empty text here, which the skip rules need.
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, value);
    }
    return ds;
}

// An explicit NULL. It differs from a default-constructed variant: a text column's minimum and
// maximum skip the latter but count NULL as the empty text.
Cy_Variant Null()
{
    Cy_Variant v;
    v.SetNULL();
    return v;
}

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// The tag is checked first because the raw getter does not convert, and the sign is checked
// because isinf also accepts negative infinity.
bool IsPositiveInfinity(const Cy_Variant& v)
{
    return v.GetTag() == CY_VT_DOUBLE && std::isinf(v.GetDoubleRaw()) && v.GetDoubleRaw() > 0;
}

// Two of the four values count. The sum 1 + 4 = 5 stays an INT32, while the average 5 / 2 = 2.5 is
// a DOUBLE. An end of -1 means up to the last row.
TEST(DatasetAggregate, IntColumnSkipsEmptyTextAndNull)
{
    DatasetPtr ds = ColumnOf(CY_COLTYPE_INT, {Cy_Variant(int32_t(1)), Text(""), Null(), Cy_Variant(int32_t(4))});
    Cy_Variant out;
    ds->GetSum(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.GetInt32Raw(), 5);
    EXPECT_EQ(ds->GetCount(0, 0, -1), 2);
    // Column -1 counts rows instead of values, so the rows holding the empty text and NULL are
    // included.
    EXPECT_EQ(ds->GetCount(-1, 0, -1), 4);
    ds->GetAvg(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 2.5);
    ds->GetMax(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.GetInt32Raw(), 4);
    ds->GetMin(0, 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), 1);
}

TEST(DatasetAggregate, EmptyRangesAndTextColumns)
{
    DatasetPtr ints = ColumnOf(CY_COLTYPE_INT, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2))});
    // The preset 7 makes it visible whether a call writes its result or leaves it alone.
    Cy_Variant out(int32_t(7));
    // The end is exclusive, so 1 to 1 is empty. The average is then positive infinity, and the sum
    // is a DOUBLE 0 even though the column is INT.
    ints->GetAvg(0, 1, 1, out);
    EXPECT_TRUE(IsPositiveInfinity(out));
    ints->GetSum(0, 2, 2, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 0.0);
    out = int32_t(7);
    // An empty range has no extreme, so out keeps the 7. Callers must preset it or check the count
    // first.
    ints->GetMax(0, 5, 5, out);
    ints->GetMin(0, 5, 5, out);
    EXPECT_EQ(out.GetInt32Raw(), 7);
    // A start behind the end counts as an empty range, not as a negative count.
    EXPECT_EQ(ints->GetCount(0, 5, 2), 0);

    // The middle value is an empty variant. It is skipped, since otherwise the minimum would be
    // the empty text and not "a". Text has no sum or average, so those answer as for an empty
    // range.
    DatasetPtr texts = ColumnOf(CY_COLTYPE_STRING, {Text("b"), Cy_Variant(), Text("a")});
    texts->GetAvg(0, 0, -1, out);
    EXPECT_TRUE(IsPositiveInfinity(out));
    texts->GetSum(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 0.0);
    texts->GetMax(0, 0, -1, out);
    EXPECT_STREQ(out.ToString().GetString(), "b");
    texts->GetMin(0, 0, -1, out);
    EXPECT_STREQ(out.ToString().GetString(), "a");

    // NULL counts in a text extreme, as the empty text.
    DatasetPtr nullFirst = ColumnOf(CY_COLTYPE_STRING, {Null(), Text("a")});
    nullFirst->GetMax(0, 0, -1, out);
    EXPECT_STREQ(out.ToString().GetString(), "a");
    nullFirst->GetMin(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_STRING);
    EXPECT_STREQ(out.ToString().GetString(), "");
}

TEST(DatasetAggregate, FloatAndDecimalColumns)
{
    // The column type decides the result: the INT32 2 is added as a double, giving 3.5, and the
    // average divides by the two values that count, giving 1.75.
    DatasetPtr floats = ColumnOf(CY_COLTYPE_FLOAT, {Cy_Variant(1.5), Cy_Variant(int32_t(2)), Text("")});
    Cy_Variant out;
    floats->GetSum(0, 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 3.5);
    floats->GetAvg(0, 0, -1, out);
    EXPECT_EQ(out.GetDoubleRaw(), 1.75);

    // The sum must be exactly "0.3". Adding 0.1 and 0.2 as doubles would give 0.30000000000000004,
    // so this shows that the values never pass through double.
    DatasetPtr decimals = ColumnOf(CY_COLTYPE_BIGDECIMAL, {Text("0.1"), Text("0.2"), Null()});
    decimals->GetSum(0, 0, -1, out);
    // Fatal, since the decimal pointer may be read only when the tag says that there is one.
    ASSERT_EQ(out.GetTag(), CY_VT_DECIMAL);
    EXPECT_STREQ(out.GetDecimalRaw()->ToString().GetString(), "0.3");
    decimals->GetAvg(0, 0, -1, out);
    ASSERT_EQ(out.GetTag(), CY_VT_DECIMAL);
    EXPECT_STREQ(out.GetDecimalRaw()->ToString().GetString(), "0.15");
    decimals->GetMax(0, 0, -1, out);
    ASSERT_EQ(out.GetTag(), CY_VT_DECIMAL);
    EXPECT_STREQ(out.GetDecimalRaw()->ToString().GetString(), "0.2");
}

// The exact lookup wants the whole text, the other one the first row that starts with it. For "ab"
// the exact match is row 2, but "abc" in row 1 already matches as a prefix.
TEST(DatasetAggregate, Lookups)
{
    DatasetPtr ds = ColumnOf(CY_COLTYPE_STRING, {Text("a"), Text("abc"), Text("ab"), Text(""), Null()});
    struct Case {
        const char* value;
        int exact;
        int prefix;
    } cases[] = {
        {"ab", 2, 1},
        {"a", 0, 0},
        {"abcd", -1, -1},
        // An empty value matches only an empty text (NULL has none).
        {"", 3, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ds->LookupDataRow(0, Cy_XString(c.value), 0, -1), c.exact) << c.value;
        EXPECT_EQ(ds->LookupDataRowAs(0, Cy_XString(c.value), 0, -1), c.prefix) << c.value;
    }
    // Row 2 holds "ab", but the end is exclusive, so a search from 0 to 2 misses it. Starting the
    // prefix search at 2 passes over "abc" and finds row 2 itself.
    EXPECT_EQ(ds->LookupDataRow(0, Cy_XString("ab"), 0, 2), -1);
    EXPECT_EQ(ds->LookupDataRowAs(0, Cy_XString("ab"), 2, -1), 2);
}

// Rows g/v: (x, 1), (x, 2), (y, 3), grouped by g: a summary row closes each
// group.
DatasetPtr Grouped()
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("g"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0);
    const char* groups[] = {"x", "x", "y"};
    for (int i = 0; i < 3; ++i) {
        const int raw = lumtest::AddRawRow(*ds);
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, Text(groups[i]));
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 1, Cy_Variant(int32_t(i + 1)));
    }
    // The key has to be set before SortOrGroup, which groups by the current key.
    ds->SetCurrentKeyStr(Cy_XString("g"));
    ds->SortOrGroup();
    return ds;
}

TEST(DatasetAggregate, SummaryRowsAreSkipped)
{
    DatasetPtr ds = Grouped();
    // Visible rows are now x 1, x 2, summary, y 3, summary, so the first y has moved from row 2 to
    // row 3.
    ASSERT_EQ(ds->GetRowCount(), 5);
    ASSERT_EQ(ds->GetRowType(2), CY_ROWTYPE_SUMMARY);
    Cy_Variant out;
    ds->GetSum(1, 0, -1, out);
    // 1 + 2 + 3, with nothing added from the two summary rows.
    EXPECT_EQ(out.GetInt32Raw(), 6);
    EXPECT_EQ(ds->GetCount(-1, 0, -1), 3);
    EXPECT_EQ(ds->GetCount(1, 0, -1), 3);
    ds->GetMax(1, 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), 3);
    // The summary row of x is not a row holding "x" to a lookup.
    EXPECT_EQ(ds->LookupDataRow(0, Cy_XString("y"), 0, -1), 3);
    // The range 2 to 3 holds only the summary row of x, so nothing is found.
    EXPECT_EQ(ds->LookupDataRow(0, Cy_XString("x"), 2, 3), -1);
}

TEST(DatasetAggregate, StoredRowFormsSeeFilteredRows)
{
    DatasetPtr ds = ColumnOf(CY_COLTYPE_INT, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(4))});
    // Hides the row holding 4. From here the visible forms see 1 and 2, with a sum of 3, and the
    // stored-row forms see all three, with a sum of 7.
    ASSERT_EQ(ds->FilterRow(2, 0), 0);
    Cy_Variant out;
    ds->GetSum(0, 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), 3);
    ds->GetSumNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.GetInt32Raw(), 7);
    EXPECT_EQ(ds->GetCountNF(-1, -1), 3);
    ds->GetMaxNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), 4);
    ds->GetAvgNF(0, 0, -1, out, -1);
    EXPECT_DOUBLE_EQ(out.GetDoubleRaw(), 7.0 / 3);
    // A negative start is the first row, not more rows.
    ds->GetSumNF(0, -5, 2, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), 3);
    // Rows 1 and 2 hold 2 and 4. The hidden 4 is in the range but is not the minimum.
    ds->GetMinNF(0, 1, 3, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), 2);
    EXPECT_EQ(ds->LookupDataRowNF(0, Cy_XString("4"), 0, -1, -1), 2);
    // No column has the index -1, so the lookup finds nothing instead of searching them all.
    EXPECT_EQ(ds->LookupDataRowNF(-1, Cy_XString("4"), 0, -1, -1), -1);

    // Without rows a BIGDECIMAL column still answers in its own type: infinity comes back as a
    // decimal, not as the double an INT column gives.
    DatasetPtr empty = ColumnOf(CY_COLTYPE_BIGDECIMAL, {});
    empty->GetAvgNF(0, 0, -1, out, -1);
    ASSERT_EQ(out.GetTag(), CY_VT_DECIMAL);
    EXPECT_STREQ(out.GetDecimalRaw()->ToString().GetString(), "Infinity");
}

// The stored-row lookup (a grid combo's code search) walks stored
// positions: rows that do not count before the match do not shorten it.
TEST(DatasetAggregate, StoredLookupReachesRowsAfterUncountedOnes)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("code"), CY_COLTYPE_STRING, 10, 0);
    const std::pair<const char*, int> rows[] = {
        {"a", CY_ROWTYPE_NONE}, {"b", CY_ROWTYPE_DELETE}, {"c", CY_ROWTYPE_NORMAL}, {"d", CY_ROWTYPE_INSERT}};
    for (const auto& [code, type] : rows) {
        const int raw = lumtest::AddRawRow(*ds, type);
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, Text(code));
    }
    // Only the NORMAL and the INSERT row count. A walk that stopped after two positions would see
    // just "a" and "b" and would never reach "c" at 2 or "d" at 3.
    ASSERT_EQ(ds->GetCountNF(-1, -1), 2);
    const std::pair<const char*, int> cases[] = {{"a", -1}, {"b", -1}, {"c", 2}, {"d", 3}};
    for (const auto& [code, found] : cases)
        EXPECT_EQ(ds->LookupDataRowNF(0, Cy_XString(code), -1, -1, -1), found) << code;
    // "d" is at position 3, which an end of 3 leaves out. An end of 99 lies past the last row and
    // is cut back to it.
    EXPECT_EQ(ds->LookupDataRowNF(0, Cy_XString("d"), 0, 3, -1), -1);
    EXPECT_EQ(ds->LookupDataRowNF(0, Cy_XString("d"), 3, 99, -1), 3);
}

// The stored-row average divides the sum by a count over the same rows: a
// deleted row first must not shift the count's window against the sum's.
TEST(DatasetAggregate, StoredAverageCountsTheRowsItSums)
{
    // The leading 100 becomes the deleted row, so counting it by mistake would change the average
    // plainly.
    DatasetPtr ds = ColumnOf(CY_COLTYPE_INT, {Cy_Variant(int32_t(100)), Cy_Variant(int32_t(1)), Null(),
                                              Cy_Variant(int32_t(6)), Cy_Variant(int32_t(5))});
    ds->GetRecordset().WritableRecordset()->SetRowType(0, CY_ROWTYPE_DELETE);
    // The NULL row is included, because with column -1 rows are counted and not values. The
    // average must not divide by this number: over all rows it is (1 + 6 + 5) / 3 = 4, not 12 / 4.
    ASSERT_EQ(ds->GetCountNF(-1, -1), 4);
    struct Case {
        int start, end;
        double avg;
    };
    // (0, 3) takes the live rows 1, null and 6: a sum of 7 over 2 values.
    const Case cases[] = {{-1, -1, 4.0}, {0, 3, 3.5}, {0, 2, 1.0}, {2, 4, 6.0}};
    // The case from 0 to 2 leaves only the 1, and the case from 2 to 4 leaves the 6 beside a NULL,
    // so both divide by one value.
    for (const Case& c : cases) {
        Cy_Variant out;
        ds->GetAvgNF(0, c.start, c.end, out, -1);
        EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
        EXPECT_DOUBLE_EQ(out.ToDouble(), c.avg) << c.start << ".." << c.end;
    }
}

// The stored-row expression aggregates walk stored positions: deleted and
// unset rows before the counted ones do not cut the last rows off.
TEST(DatasetAggregate, StoredExpressionsReachRowsAfterUncountedOnes)
{
    // The two rows of 100 are the ones that must not count, so including either would be obvious
    // in every result. The rows that count hold 1 and 6, and "v * 2" turns them into 2 and 12: sum
    // 14, maximum 12, minimum 2, average 7.
    DatasetPtr ds = ColumnOf(CY_COLTYPE_INT, {Cy_Variant(int32_t(100)), Cy_Variant(int32_t(100)),
                                              Cy_Variant(int32_t(1)), Cy_Variant(int32_t(6))});
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    store->SetRowType(0, CY_ROWTYPE_NONE);
    store->SetRowType(1, CY_ROWTYPE_DELETE);
    store->SetRowType(3, CY_ROWTYPE_INSERT);
    ASSERT_EQ(ds->GetCountNF(-1, -1), 2);
    using Form = int (Cy_Dataset::*)(const Cy_XString&, int, int, Cy_Variant&, int) const;
    // Holding the form as a member pointer runs all four aggregates through the same checks,
    // called on the base class.
    struct Case {
        Form form;
        int start, end;
        double expected;
    };
    const Case cases[] = {
        {&Cy_Dataset::GetExprSumNF, -1, -1, 14.0}, {&Cy_Dataset::GetExprMaxNF, -1, -1, 12.0},
        {&Cy_Dataset::GetExprMinNF, -1, -1, 2.0},  {&Cy_Dataset::GetExprAvgNF, -1, -1, 7.0},
        {&Cy_Dataset::GetExprSumNF, 3, 99, 12.0},  {&Cy_Dataset::GetExprSumNF, 0, 3, 2.0},
    };
    // Each case gets a fresh out, because an expression sum may add to what the variant already
    // holds. The element is taken by reference so that subtracting the array gives the index of a
    // failing case.
    for (const Case& c : cases) {
        Cy_Variant out;
        (ds.Get()->*c.form)(Cy_XString("v * 2"), c.start, c.end, out, -1);
        EXPECT_DOUBLE_EQ(out.ToDouble(), c.expected) << &c - cases;
    }
}

// The same stored-row calls mean different things on the two views: the filtered view does not
// reach the hidden 4, while the pivot view does.
TEST(DatasetAggregate, ViewsAnswerThroughTheirSource)
{
    DatasetPtr source = ColumnOf(CY_COLTYPE_INT, {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(2)), Cy_Variant(int32_t(4))});
    ASSERT_EQ(source->FilterRow(2, 0), 0);

    // The filtered view: the source's visible rows.
    Cy_ObjectPtrT<Cy_FilteredDataset> filtered(new Cy_FilteredDataset());
    filtered->BindDataset(source.Get(), CY_DSBIND_PLAIN);
    Cy_Variant out;
    filtered->GetSumNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), 3);
    EXPECT_EQ(filtered->GetCountNF(-1, 0), 2);
    // The expression sums add to what out holds.
    out = int32_t(10);
    // The visible rows give 2 + 3 = 5 on top of the preset 10. A caller that reuses a variant must
    // reset it first.
    filtered->GetExprSumNF(Cy_XString("v + 1"), 0, -1, out, -1);
    EXPECT_EQ(out.ToDouble(), 15.0);

    // The pivot view: the source's own stored-row forms.
    Cy_ObjectPtrT<Cy_PivotDataset> pivot(new Cy_PivotDataset());
    pivot->BindDataset(source.Get(), 0);
    // Unlike the expression sum, this form overwrites out: the 15 left from above does not enter
    // the 7.
    pivot->GetSumNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), 7);
    EXPECT_EQ(pivot->GetCountNF(-1, 0), 3);
    // The search value is text and the column holds integers, so the match is made on the value's
    // text form.
    EXPECT_EQ(pivot->LookupDataRowNF(0, Cy_XString("2"), 0, -1, -1), 1);
    // Both views let go of the source explicitly, so the end of the test does not depend on the
    // order in which the pointers are released.
    pivot->BindDataset(nullptr, 0);
    filtered->BindDataset(nullptr, 0);
}

}  // namespace
