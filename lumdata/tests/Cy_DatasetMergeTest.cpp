// Filling a dataset from another: copy, assign, merge, append and the
// loaders' raw append. The source is sorted and holds a deleted and an
// updated row, so that its visible and stored orders differ.
#include "lumdata/Cy_Dataset.h"
#include "Cy_DatasetTestUtil.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <gtest/gtest.h>

#include <string>

using lumtest::IntAt;
using lumtest::Listener;
using lumtest::MakeDataset;

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

std::string Column(const Cy_Dataset& ds, int col)
{
    std::string text;
    for (int row = 0; row < ds.GetRowCount(); ++row) {
        Cy_Variant value;
        ds.GetColumn(row, col, value);
        if (row)
            text += ',';
        text += value.ToString().GetString();
    }
    return text;
}

// Stored rows: a = 3 (b updated to "x"), 1, 2 (deleted), 4; shown sorted
// by a: 1, 3, 4. Constant c = "42".
DatasetPtr MakeSource()
{
    DatasetPtr src = MakeDataset({3, 1, 2, 4});
    src->AddRawConstColumn("c", Cy_Variant(Cy_XString("42")));
    src->SetCurrentKeyStr(Cy_XString("S:a"));
    src->SortOrGroup();
    src->DeleteRow(1, 1);                            // a = 2
    src->SetColumn(1, 1, Cy_Variant(Cy_XString("x")));  // a = 3
    return src;
}

}  // namespace

TEST(DatasetMerge, SourceFixture)
{
    DatasetPtr src = MakeSource();
    ASSERT_EQ(Column(*src, 0), "1,3,4");
    ASSERT_EQ(src->GetRawCount(), 4);
    ASSERT_EQ(src->GetRawRowType(0), CY_ROWTYPE_UPDATE);
    ASSERT_EQ(src->GetRawRowType(2), CY_ROWTYPE_DELETE);
}

TEST(DatasetMerge, CopyTakesLiveStoredRowsOrVisibleRowsAsNormalRows)
{
    DatasetPtr src = MakeSource();
    DatasetPtr dst = MakeDataset({9});
    Listener listener;
    listener.Attach(*dst, CY_DSEVENT_ONROWSETCHANGED);

    EXPECT_EQ(dst->Copy(src.Get(), 0), 3);
    EXPECT_EQ(Column(*dst, 0), "3,1,4");    // stored order, the deleted row left out
    EXPECT_EQ(Column(*dst, 1), "x,r1,r3");
    EXPECT_EQ(Column(*dst, 2), "42,42,42");  // the constant column
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(dst->GetRowType(row), CY_ROWTYPE_NORMAL);
    Cy_Variant org;
    dst->GetOrgColumn(0, 1, org);
    EXPECT_STREQ(org.ToString().GetString(), "x");  // originals dropped
    EXPECT_EQ(dst->GetRawRecordObject(1), src->GetRawRecordObject(1));  // shared, not copied
    EXPECT_EQ(src->GetRawRowType(0), CY_ROWTYPE_UPDATE);
    ASSERT_NE(listener.Last(CY_DSEVENT_ONROWSETCHANGED), nullptr);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 11);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->count, 3);
    EXPECT_EQ(dst->GetRowPosition(), 0);

    DatasetPtr visible = MakeDataset({});
    EXPECT_EQ(visible->Copy(src.Get(), 1), 3);
    EXPECT_EQ(Column(*visible, 0), "1,3,4");

    // Writing the copy leaves the source alone.
    dst->SetColumn(1, 0, Cy_Variant(int32_t(100)));
    EXPECT_EQ(IntAt(*src, 0, 0), 1);

    EXPECT_EQ(dst->Copy(nullptr, 0), 0);
    EXPECT_EQ(dst->GetRawColCount(), 0);
    EXPECT_EQ(dst->Copy(dst.Get(), 0), 0);
}

TEST(DatasetMerge, AssignKeepsTypesOriginalsAndDeletedRows)
{
    DatasetPtr src = MakeSource();
    DatasetPtr dst = MakeDataset({});
    Listener listener;
    listener.Attach(*dst, CY_DSEVENT_ONROWSETCHANGED);
    EXPECT_EQ(dst->Assign(src.Get()), 3);
    EXPECT_EQ(dst->GetRawCount(), 4);
    EXPECT_EQ(Column(*dst, 0), "3,1,4");   // no sort key here; deleted row hidden
    EXPECT_EQ(dst->GetRowType(0), CY_ROWTYPE_UPDATE);
    Cy_Variant org;
    dst->GetOrgColumn(0, 1, org);
    EXPECT_STREQ(org.ToString().GetString(), "r0");
    EXPECT_EQ(dst->GetRecordset()->GetDeleteCount(), 1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 10);

    dst->ApplyChange();
    EXPECT_EQ(src->GetRawCount(), 4);
    EXPECT_EQ(src->GetRawRowType(0), CY_ROWTYPE_UPDATE);
}

TEST(DatasetMerge, MergeReadsStoredRowsByTheirStoredNumber)
{
    DatasetPtr src = MakeSource();
    Cy_ObjectPtrT<Cy_NormalDataset> dst(new Cy_NormalDataset());
    dst->AddColumn(Cy_XString("a"), CY_COLTYPE_STRING, 10, 0);
    dst->AddColumn(Cy_XString("c"), CY_COLTYPE_INT, 4, 0);
    dst->AddColumn(Cy_XString("z"), CY_COLTYPE_INT, 4, 0);
    Listener listener;
    listener.Attach(*dst, CY_DSEVENT_ONROWSETCHANGED);

    EXPECT_EQ(dst->Merge(src.Get(), 0), 3);
    EXPECT_EQ(Column(*dst, 0), "3,1,4");
    Cy_Variant a, c, z;
    dst->GetColumn(1, 0, a);
    dst->GetColumn(1, 1, c);
    dst->GetColumn(1, 2, z);
    EXPECT_EQ(a.GetTag(), CY_VT_STRING);
    EXPECT_EQ(c.GetTag(), CY_VT_INT32);
    EXPECT_EQ(c.GetInt32Raw(), 42);
    EXPECT_TRUE(z.IsEmptyOrNull());
    EXPECT_EQ(dst->GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, 13);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->count, 3);

    EXPECT_EQ(dst->Merge(src.Get(), 1), 6);
    EXPECT_EQ(Column(*dst, 0), "3,1,4,1,3,4");
    EXPECT_EQ(dst->Merge(nullptr, 0), 0);
}

TEST(DatasetMerge, AppendByPositionFollowsTheVisibleRows)
{
    DatasetPtr src = MakeSource();
    Cy_ObjectPtrT<Cy_NormalDataset> dst(new Cy_NormalDataset());
    dst->AddColumn(Cy_XString("x"), CY_COLTYPE_INT, 4, 0);
    EXPECT_EQ(dst->Append(src.Get(), 0, 0), 3);
    EXPECT_EQ(Column(*dst, 0), "1,3,4");   // the sorted order, cut to one column
    EXPECT_EQ(dst->GetRawRecordObject(0)->GetCount(), 1);
    EXPECT_EQ(dst->GetRowType(1), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(dst->GetRowPosition(), 0);

    DatasetPtr empty = MakeDataset({});
    EXPECT_EQ(empty->Append(src.Get(), 0, 0), 3);  // keeps its own columns a and b
    EXPECT_EQ(empty->GetConstCount(), 0);

    Cy_ObjectPtrT<Cy_NormalDataset> fresh(new Cy_NormalDataset());
    EXPECT_EQ(fresh->Append(src.Get(), 0, 1), 3);
    EXPECT_EQ(fresh->GetRawColCount(), 2);
    EXPECT_EQ(fresh->GetColIndex("c"), 2);
    EXPECT_EQ(Column(*fresh, 2), "42,42,42");
}

TEST(DatasetMerge, AppendByIdSharesLiveRowsAndMatchesConstants)
{
    DatasetPtr src = MakeSource();
    DatasetPtr same = MakeDataset({});
    EXPECT_EQ(same->Append(src.Get(), 1, 0), 3);
    EXPECT_EQ(Column(*same, 0), "3,1,4");
    EXPECT_EQ(same->GetRawRecordObject(1), src->GetRawRecordObject(1));
    EXPECT_EQ(same->GetRowType(0), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(src->GetRawRowType(0), CY_ROWTYPE_UPDATE);

    // Not identical: values by id, the constant matched by id.
    Cy_ObjectPtrT<Cy_NormalDataset> other(new Cy_NormalDataset());
    other->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 10, 0);
    other->AddRawConstColumn("c", Cy_Variant(int32_t(0)));
    EXPECT_EQ(other->Append(src.Get(), 1, 1), 3);
    EXPECT_EQ(Column(*other, 0), "r1,x,r3");
    EXPECT_EQ(Column(*other, 1), "42,42,42");
}

TEST(DatasetMerge, AppendRawCopiesStoredRowsWithoutEvents)
{
    DatasetPtr staging = MakeDataset({5, 6});
    staging->AddRawConstColumn("c", Cy_Variant(int32_t(1)));
    Cy_ObjectPtrT<Cy_NormalDataset> dst(new Cy_NormalDataset());
    Listener listener;
    listener.Attach(*dst, CY_DSEVENT_ONROWSETCHANGED);
    EXPECT_EQ(dst->AppendRaw(staging.Get()), 2);
    EXPECT_EQ(dst->AppendRaw(staging.Get()), 4);
    EXPECT_EQ(Column(*dst, 0), "5,6,5,6");
    EXPECT_EQ(Column(*dst, 2), "1,1,1,1");
    EXPECT_EQ(dst->GetRowPosition(), 0);
    EXPECT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 0);

    DatasetPtr none = MakeDataset({});
    EXPECT_EQ(dst->AppendRaw(none.Get()), 4);
    EXPECT_EQ(dst->AppendRaw(nullptr), 0);
}

// A reader's rows are shared, not copied, where a copy would hold the same:
// plain normal rows. The updated and the deleted row become private normal
// rows with their current values, and writes on either side stay there.
TEST(DatasetMerge, AppendRawSharesPlainRowsUntilEitherSideWrites)
{
    DatasetPtr src = MakeSource();
    DatasetPtr dst(new Cy_NormalDataset());
    ASSERT_EQ(dst->AppendRaw(src.Get()), 4);
    EXPECT_EQ(Column(*dst, 0), "3,1,2,4");
    EXPECT_EQ(Column(*dst, 1), "x,r1,r2,r3");
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(dst->GetRowType(row), CY_ROWTYPE_NORMAL);
    Cy_Variant org;
    dst->GetOrgColumn(0, 1, org);
    EXPECT_STREQ(org.ToString().GetString(), "x");
    EXPECT_NE(dst->GetRawRecordObject(0), src->GetRawRecordObject(0));  // updated
    EXPECT_NE(dst->GetRawRecordObject(2), src->GetRawRecordObject(2));  // deleted
    EXPECT_EQ(dst->GetRawRecordObject(1), src->GetRawRecordObject(1));
    EXPECT_EQ(dst->GetRawRecordObject(3), src->GetRawRecordObject(3));
    EXPECT_EQ(src->GetRawRowType(0), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(src->GetRawRowType(2), CY_ROWTYPE_DELETE);

    dst->SetColumn(1, 1, Cy_Variant(Cy_XString("d")));
    src->SetColumn(2, 1, Cy_Variant(Cy_XString("s")));  // shown third: a = 4
    EXPECT_EQ(Column(*dst, 1), "x,d,r2,r3");
    EXPECT_EQ(Column(*src, 1), "r1,x,s");
}

// Plain rows into an empty dataset take the reader's whole store: one store
// for both until one side changes it, and then each side sees only its own
// rows and values. A row that is not plain normal keeps the row-by-row road.
TEST(DatasetMerge, AppendRawIntoAnEmptyDatasetSharesTheStoreUntilEitherSideChangesIt)
{
    DatasetPtr staging = MakeDataset({5, 6, 7});
    staging->AddRawConstColumn("c", Cy_Variant(int32_t(1)));
    DatasetPtr dst(new Cy_NormalDataset());
    ASSERT_EQ(dst->AppendRaw(staging.Get()), 3);
    EXPECT_EQ(dst->GetRecordset().Get(), staging->GetRecordset().Get());
    EXPECT_EQ(dst->GetRowPosition(), 0);
    EXPECT_EQ(Column(*dst, 1), "r0,r1,r2");
    EXPECT_EQ(Column(*dst, 2), "1,1,1");

    dst->SetColumn(1, 1, Cy_Variant(Cy_XString("d")));
    (void)dst->DeleteRow(0, 0);
    staging->SetColumn(2, 1, Cy_Variant(Cy_XString("s")));
    EXPECT_EQ(staging->AppendRow(CY_ROWTYPE_NORMAL), 3);
    EXPECT_EQ(Column(*dst, 1), "d,r2");
    EXPECT_EQ(dst->GetRawCount(), 2);
    EXPECT_EQ(staging->GetRawCount(), 4);
    EXPECT_EQ(Column(*staging, 0), "5,6,7,undefined");
    EXPECT_EQ(Column(*staging, 1), "r0,r1,s,undefined");

    // An inserted row among plain ones: the rows are listed one by one and
    // the inserted one arrives as a normal row.
    DatasetPtr mixed = MakeDataset({1, 2});
    ASSERT_GE(mixed->AppendRow(CY_ROWTYPE_INSERT), 0);
    DatasetPtr other(new Cy_NormalDataset());
    ASSERT_EQ(other->AppendRaw(mixed.Get()), 3);
    EXPECT_NE(other->GetRecordset().Get(), mixed->GetRecordset().Get());
    EXPECT_EQ(other->GetRawRowType(2), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(other->GetRecordset()->GetInsertCount(), 0);
    EXPECT_EQ(mixed->GetRawRowType(2), CY_ROWTYPE_INSERT);
}

// Under the client's layout the values go by column id and the constants by
// id, not by position.
TEST(DatasetMerge, AppendRawUnderTheClientLayoutMatchesIds)
{
    DatasetPtr staging = MakeDataset({5, 6});
    staging->AddRawConstColumn("c", Cy_Variant(int32_t(1)));
    Cy_ObjectPtrT<Cy_NormalDataset> dst(new Cy_NormalDataset());
    dst->SetUseClientLayout(1);
    dst->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 10, 0);
    dst->AddRawConstColumn("d", Cy_Variant(int32_t(7)));
    dst->AddRawConstColumn("c", Cy_Variant(int32_t(0)));
    EXPECT_EQ(dst->AppendRaw(staging.Get()), 2);
    EXPECT_EQ(Column(*dst, 0), "r0,r1");
    EXPECT_EQ(Column(*dst, 1), "7,7");
    EXPECT_EQ(Column(*dst, 2), "1,1");
}

TEST(DatasetMerge, ScriptMethodsCheckTheirArgument)
{
    using Method = int32_t (Cy_NormalDataset::*)(const Cy_Variant*, int, Cy_Variant&);
    const Method methods[] = {&Cy_NormalDataset::method_mergeData, &Cy_NormalDataset::method_copyData,
                              &Cy_NormalDataset::method_appendData, &Cy_NormalDataset::method_assign};
    DatasetPtr src = MakeSource();
    for (Method method : methods) {
        DatasetPtr dst = MakeDataset({1});
        Cy_Variant result;
        EXPECT_EQ((dst.Get()->*method)(nullptr, 0, result), int32_t(0x8500012Bu));
        const Cy_Variant notDataset(int32_t(5));
        EXPECT_EQ((dst.Get()->*method)(&notDataset, 1, result), 0);
        EXPECT_EQ(result.GetTag(), CY_VT_INT32);
        EXPECT_EQ(result.GetInt32Raw(), 0);
        Cy_Variant dataset;
        dataset.SetObject(src.Get(), 0);
        EXPECT_EQ((dst.Get()->*method)(&dataset, 1, result), 0);
        EXPECT_GE(result.GetInt32Raw(), 3);
    }
}
