// The pivot view: reads through the source, an index that does not follow
// the source, no constants, its own clearing, handlers that come and go
// with the source, and the answers of an unbound view.
#include "lumdata/Cy_PivotDataset.h"
#include "Cy_DatasetTestUtil.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <gtest/gtest.h>

#include <string>

using lumtest::Form;
using lumtest::HandlerCount;
using lumtest::Listener;
using lumtest::MakeDataset;
using lumtest::SyncDataset;

namespace {

using SourcePtr = Cy_ObjectPtrT<SyncDataset>;
using PivotPtr = Cy_ObjectPtrT<Cy_PivotDataset>;

// Joins one column over the rows in the order the view shows them, so "2,1" checks both values and
// row order. No rows give an empty string. Taking the base type lets the same helper read a source
// or a pivot.
std::string Column(const Cy_Dataset& ds, int col = 0)
{
    std::string text;
    for (int row = 0; row < ds.GetRowCount(); ++row) {
        Cy_Variant value;
        ds.GetColumn(row, col, value);
        // The comma goes before each row but the first, so a single row gives no separator.
        if (row)
            text += ',';
        text += value.ToString().GetString();
    }
    return text;
}

// The key string is set before the bind, and no sort is called afterwards: with "S:-a" over 1, 2
// the returned view already reads 2,1. A non-zero followPosition makes the view follow the
// source's row position too, which costs one more handler on the source.
PivotPtr MakePivot(Cy_Dataset* source, const char* keys = "", int followPosition = 0)
{
    PivotPtr pivot(new Cy_PivotDataset());
    pivot->SetCurrentKeyStr(Cy_XString(keys));
    pivot->BindDataset(source, followPosition);
    return pivot;
}

// Makes OnCreate callable from a test, which has to hand the pivot its parent form directly.
class CreatablePivot : public Cy_PivotDataset {
public:
    using Cy_PivotDataset::OnCreate;
};

}  // namespace

TEST(PivotDatasetTest, UnboundReadsLeaveTheOutputAlone)
{
    PivotPtr pivot(new Cy_PivotDataset());
    // The 7 is a marker shared by all the reads below. None of them resets it, so one check of tag
    // and value at the end covers them all.
    Cy_Variant out(int32_t(7));
    EXPECT_EQ(pivot->GetColumn(0, 0, out), 0);
    EXPECT_EQ(pivot->GetRawColumn(0, 0, -1, out), 0);
    EXPECT_EQ(pivot->GetRawOrgColumn(0, 0, -1, out), 0);
    EXPECT_EQ(pivot->GetColumnNF(0, 0, out, -1), 0);
    pivot->GetSumNF(0, 0, -1, out, -1);
    pivot->GetAvgNF(0, 0, -1, out, -1);
    pivot->GetMaxNF(0, 0, -1, out, -1);
    pivot->GetExprSumNF(Cy_XString("a"), 0, -1, out, -1);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.ToInt32(), 7);

    EXPECT_EQ(pivot->GetRowCount(), 0);
    EXPECT_EQ(pivot->GetCountNF(0, 0), 0);
    // Writes and lookups answer -1 here, as 0 would be a valid row; counts and plain reads answer
    // 0.
    EXPECT_EQ(pivot->SetColumnNF(0, 0, out, -1), -1);
    EXPECT_EQ(pivot->LookupDataRowNF(0, Cy_XString("7"), 0, -1, -1), -1);
    EXPECT_EQ(pivot->GetRawRowType(0), 0);
    EXPECT_EQ(pivot->SetRawRowType(0, CY_ROWTYPE_UPDATE), 0);
}

TEST(PivotDatasetTest, PlainPivotReadsThroughWhileSortedPivotKeepsItsIndex)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2});
    PivotPtr plain = MakePivot(source);
    PivotPtr sorted = MakePivot(source, "S:-a");
    ASSERT_EQ(Column(*sorted), "2,1");

    source->AppendRow(CY_ROWTYPE_NORMAL);
    // The new row is stored row 2. The plain view shows it at once, while the sorted one keeps the
    // two rows it indexed when bound.
    source->SetColumn(2, 0, Cy_Variant(int32_t(5)));
    EXPECT_EQ(Column(*plain), "1,2,5");
    EXPECT_EQ(Column(*sorted), "2,1");

    // Bound again, the sorted view sees the new row.
    sorted->BindDataset(nullptr, 0);
    EXPECT_EQ(sorted->GetRowCount(), 0);
    sorted->BindDataset(source, 0);
    EXPECT_EQ(Column(*sorted), "5,2,1");
}

TEST(PivotDatasetTest, ConstantsOfTheSourceAreNotShown)
{
    SourcePtr source = MakeDataset<SyncDataset>({1});
    source->AddRawConstColumn("c", Cy_Variant(int32_t(42)));
    PivotPtr pivot = MakePivot(source);
    EXPECT_EQ(pivot->GetConsts().GetCount(), 0);
    Cy_Variant out(int32_t(7));
    // The raw column count is the first index past the stored columns, so the read must return 0
    // and leave the 7 in place.
    EXPECT_EQ(pivot->GetColumn(0, pivot->GetRawColCount(), out), 0);
    EXPECT_EQ(out.ToInt32(), 7);
    EXPECT_EQ(pivot->SetConstColumn(0, Cy_Variant(int32_t(1))), 0);
}

TEST(PivotDatasetTest, RebindingLeavesNoHandlerOnTheFirstSource)
{
    SourcePtr first = MakeDataset<SyncDataset>({1});
    SourcePtr second = MakeDataset<SyncDataset>({1, 2});
    // Attached before the pivot binds, so this handler takes index 0 of its event and the pivot's
    // lands at index 1.
    Cy_ObjectPtrT<Listener> script(new Listener());
    script->Attach(*first, CY_DSEVENT_ONROWSETCHANGED);

    PivotPtr pivot = MakePivot(first, "", 1);
    // One handler of the script plus five of the pivot.
    EXPECT_EQ(HandlerCount(*first), 6);
    // The position handler goes first; the others after the handlers there.
    EXPECT_EQ(first->GetEventObject(CY_DSEVENT_ONROWPOSCHANGED, 0)->GetHandler(0)->object, pivot.Get());
    EXPECT_EQ(first->GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 0)->GetHandler(1)->object, pivot.Get());

    pivot->BindDataset(second, 1);
    // Only the script's own handler may remain on the first source; the pivot's five are now on
    // the second.
    EXPECT_EQ(HandlerCount(*first), 1);
    EXPECT_EQ(HandlerCount(*second), 5);
    EXPECT_EQ(Column(*pivot), "1,2");
    // Drops the last reference while still bound, so destruction itself has to take the handlers
    // off the source.
    pivot.Release();
    EXPECT_EQ(HandlerCount(*second), 0);
}

TEST(PivotDatasetTest, RowTypeIsTheTypeOfTheRowRead)
{
    // The source shows its stored rows reversed; stored row 0 is updated.
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    source->SetRawRowType(0, CY_ROWTYPE_UPDATE);
    source->SetCurrentKeyStr(Cy_XString("S:-a"));
    // Unlike a pivot being bound, the source needs this call before its new key string shows in
    // the row order.
    source->SortOrGroup();
    PivotPtr pivot = MakePivot(source);
    ASSERT_EQ(Column(*pivot), "3,2,1");
    // View row 2 shows value 1, which is stored row 0, the updated one. Using the view row as a
    // stored row would give the two types the wrong way round.
    EXPECT_EQ(pivot->GetRowType(2), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(pivot->GetRowType(0), CY_ROWTYPE_NORMAL);
}

TEST(PivotDatasetTest, ClearDataDropsOnlyTheIndex)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    PivotPtr pivot = MakePivot(source, "S:-a");
    Cy_ObjectPtrT<Listener> listener(new Listener());
    listener->Attach(*pivot, CY_DSEVENT_ONROWSETCHANGED);
    // Gives the clear a position to reset; without it the later check for -1 would prove little.
    pivot->SetRowPosition(1, 0);

    // The result is the number of index rows dropped. The source keeps its rows, so the view falls
    // back to their stored order, 1,2,3.
    EXPECT_EQ(pivot->ClearData(1), 3);
    EXPECT_EQ(Column(*pivot), "1,2,3");
    EXPECT_EQ(pivot->GetRowPosition(), -1);
    ASSERT_NE(listener->Last(CY_DSEVENT_ONROWSETCHANGED), nullptr);
    EXPECT_EQ(listener->Last(CY_DSEVENT_ONROWSETCHANGED)->reason, CY_DSREASON_CLEARLAYOUT);

    // Nothing to drop: the position stays for ClearData, goes for ClearLayout.
    pivot->SetRowPosition(1, 0);
    EXPECT_EQ(pivot->ClearData(0), 0);
    EXPECT_EQ(pivot->GetRowPosition(), 1);
    EXPECT_EQ(pivot->ClearLayout(0), 0);
    EXPECT_EQ(pivot->GetRowPosition(), -1);
    EXPECT_EQ(pivot->GetBindedDataset(), source.Get());
}

TEST(PivotDatasetTest, NameIsLookedUpOnlyAmongTheParentsVariables)
{
    struct Case {
        bool asVariable;
        int rows;
    };
    // The same name is registered once as a variable of the form and once as a child of its scope.
    // Only the first may bind and show two rows.
    for (const Case c : {Case{true, 2}, Case{false, 0}}) {
        SCOPED_TRACE(c.asVariable);
        SourcePtr source = MakeDataset<SyncDataset>({1, 2});
        Cy_ObjectPtrT<Form> form(new Form());
        if (c.asVariable)
            form->variables["ds"] = source.Get();
        else
            form->scope->children["ds"] = source.Get();
        Cy_ObjectPtrT<CreatablePivot> pivot(new CreatablePivot());
        pivot->OnCreate(form, nullptr, nullptr, 0);
        ASSERT_EQ(pivot->SetProperty(Cy_XString("binddataset"), Cy_Variant(Cy_XString("ds"))), CY_OK);
        // A name that is not found still gives 0 here, so the row count is what tells the two
        // cases apart.
        EXPECT_EQ(pivot->OnCreated(), 0);
        EXPECT_EQ(pivot->GetRowCount(), c.rows);
    }
}

TEST(PivotDatasetTest, CopyTakesOnlyPivotViews)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    PivotPtr original = MakePivot(source, "S:-a");
    PivotPtr copy = MakePivot(source);
    // The target starts unsorted, so reading 3,2,1 afterwards shows that the index came over with
    // the copy.
    EXPECT_EQ(copy->Copy(original, 0), 3);
    EXPECT_EQ(Column(*copy), "3,2,1");
    // A source that is not a pivot gives 0 and also leaves the target unbound, so a refused copy
    // does not keep the earlier binding.
    EXPECT_EQ(copy->Copy(source, 0), 0);
    EXPECT_EQ(copy->GetBindedDataset(), nullptr);

    Cy_PivotDatasetClassObject* classObject = Cy_PivotDataset::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    Cy_ObjectPtr made(classObject->CreateInstanceObject());
    ASSERT_TRUE(made && made->IsInstanceOf(Cy_PivotDataset::_TypeCode()));
    EXPECT_TRUE(made->IsDerivedFrom("Dataset"));
    EXPECT_EQ(made->GetClassObjectBase(), classObject);
}
