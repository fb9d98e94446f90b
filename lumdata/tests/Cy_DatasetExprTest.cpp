// Expressions over dataset rows: evaluating one expression (names, the
// column objects and column sets), the expression aggregates, the filter
// with its compiled text, and the searches by expression.
#include "lumdata/Cy_ExprDataset.h"

#include "Cy_DatasetTestUtil.h"
#include "lumbase/error/Cy_LastError.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using DatasetPtr = Cy_ObjectPtrT<Cy_NormalDataset>;

// The return code is dropped: an expression that fails leaves result as default-constructed, so a
// caller sees the failure only through its own check of the value.
Cy_Variant Eval(const Cy_Dataset& ds, const char* expr, int row = 0)
{
    Cy_Variant result;
    ds.GetExprValue(Cy_XString(expr), row, result, -1, nullptr, nullptr);
    return result;
}

// A form: named values the expressions reach through the dataset's parent.
class FormScope : public Cy_Object {
public:
    std::map<std::string, Cy_Variant> names;
    // The form's own names win over those the base class knows. A null holder is allowed, so a
    // lookup may ask only whether a name exists; the return value is the same with or without one.
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        // GetString may give a null pointer, and building a std::string from null is undefined, so
        // null is looked up as the empty name.
        auto it = names.find(name.GetString() ? name.GetString() : "");
        if (it == names.end())
            return Cy_Object::GetObjectByName(name, holder, info, relation);
        if (holder)
            *holder = it->second;
        // The same answer the expression context gives for a column it finds; the reuse test below
        // checks for it.
        return 3;
    }
};

// Stores v unconverted in stored row raw, column col.
void Store(Cy_NormalDataset& ds, int raw, int col, const Cy_Variant& v)
{
    // Writes to the record store instead of going through SetColumn, so the value keeps its own
    // tag. The aggregate test relies on this to have an INT32 and a DOUBLE in one column.
    ds.GetRecordset().WritableRecordset()->SetColumnValue(raw, col, v);
}

TEST(DatasetExpr, NamesResolveColumnsFirstThenTheContextThenTheParent)
{
    DatasetPtr ds = lumtest::MakeDataset({10, 20, 30});
    ds->AddColumn(Cy_XString("currow"), CY_COLTYPE_INT, 4, 0);
    // Columns a and b come from MakeDataset, so currow is column 2. The cell holds 99 while the
    // context's row number would be 1, which tells the two sources apart.
    ds->SetColumn(1, 2, Cy_Variant(int32_t(99)));
    Cy_ObjectPtrT<FormScope> form(new FormScope());
    form->names["limit"] = Cy_Variant(int32_t(15));
    // limit is neither a column nor a name of the context, so it can only be found through this
    // parent.
    ds->SetParentObject(form.Get());

    // A column whose id is currow hides the context's row number.
    EXPECT_EQ(Eval(*ds, "currow + 0", 1).ToInt32(), 99);
    EXPECT_EQ(Eval(*ds, "rowidx", 2).ToInt32(), 2);
    // With limit at 15, row 1 compares 20 and row 0 compares 10, so one row lies on each side.
    EXPECT_TRUE(Eval(*ds, "a > limit", 1).ToBoolean());
    EXPECT_FALSE(Eval(*ds, "a > limit", 0).ToBoolean());
    EXPECT_STREQ(Eval(*ds, "b + '!'", 2).ToString().GetString(), "r2!");

    // A compile error is the result, the value untouched.
    Cy_Variant result(int32_t(7));
    EXPECT_LT(ds->GetExprValue(Cy_XString("a *"), 0, result, -1, nullptr, nullptr), 0);
    EXPECT_EQ(result.GetInt32Raw(), 7);
    // The parent is taken off while both objects are alive: form is declared after ds and is
    // therefore destroyed before it.
    ds->SetParentObject(nullptr);
}

TEST(DatasetExpr, CompiledFormRunsOnAGivenContext)
{
    DatasetPtr ds = lumtest::MakeDataset({10, 20, 30});
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule());
    module->SetScriptInfo(Cy_XString(), "a + currow", 10, 0, 0);
    ASSERT_EQ(module->ParseScript(nullptr), 0);
    // The context starts on row 0 and is then run for row 2, so that a name fixed at creation can
    // be told from one that follows the row.
    Cy_ObjectPtrT<Cy_ExprDataset> context(new Cy_ExprDataset(ds.Get(), 0, -1, -1, nullptr, 1));
    EXPECT_EQ(context->GetRowIdx(), 0);
    Cy_Variant result;
    // rowidx moves to the row; currow stays.
    EXPECT_EQ(ds->GetExprValue(module.Get(), context.Get(), 2, result, -1, nullptr, nullptr), 0);
    // a is read from row 2 and currow is still 0, giving 30 + 0; had currow moved too, the sum
    // would be 32.
    EXPECT_EQ(result.ToInt32(), 30);
    EXPECT_EQ(ds->GetExprValue(module.Get(), nullptr, 1, result, -1, nullptr, nullptr), 0);
    // Without a context the call works with one for the row asked, so both names follow row 1: 20
    // + 1.
    EXPECT_EQ(result.ToInt32(), 21);
    EXPECT_EQ(ds->GetExprValue(nullptr, nullptr, 1, result, -1, nullptr, nullptr), -1);
}

TEST(DatasetExpr, ColumnObjectsAreReusedOnlyWhenNothingHoldsThem)
{
    DatasetPtr ds = lumtest::MakeDataset({10, 20});
    Cy_ObjectPtrT<Cy_ExprDataset> context(new Cy_ExprDataset(ds.Get(), 0, 0, -1, nullptr, 1));
    Cy_Object::_InvokeFuncInfo info;
    Cy_Variant first;
    ASSERT_EQ(context->GetObjectByName(Cy_XString("a"), &first, info, 0), 3);
    // A bare pointer: the object stays alive through first, which must keep its value until the
    // last use of held.
    Cy_Object* held = first.ToObject();

    // Held by a value: the next row gets an object of its own.
    context->SetRow(1);
    Cy_Variant second;
    context->GetObjectByName(Cy_XString("a"), &second, info, 0);
    // Comparing addresses proves something only because first still holds the old object; a freed
    // one could have its address used again.
    EXPECT_NE(second.ToObject(), held);
    Cy_Variant value;
    held->ConvToValue(value);
    // The held object still reads row 0 although the context has moved to row 1. Reusing it would
    // have changed a value that a script had kept.
    EXPECT_EQ(value.ToInt32(), 10);
    second.ToObject()->ConvToValue(value);
    EXPECT_EQ(value.ToInt32(), 20);

    // Let go: the same object serves the next row.
    Cy_Object* released = second.ToObject();
    // Clearing second drops the only hold outside the context. released is used only as an address
    // to compare from here on.
    second = Cy_Variant();
    context->SetRow(0);
    Cy_Variant third;
    context->GetObjectByName(Cy_XString("a"), &third, info, 0);
    EXPECT_EQ(third.ToObject(), released);
    third.ToObject()->ConvToValue(value);
    EXPECT_EQ(value.ToInt32(), 10);
}

TEST(DatasetExpr, ADatasetNobodyCountsYetSurvivesItsExpressions)
{
    // A dataset still being built, as a view that filters during its
    // creation: the expression objects must not free it.
    auto* building = new Cy_NormalDataset();
    building->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    for (int value : {1, 2, 3})
        Store(*building, lumtest::AddRawRow(*building), 0, Cy_Variant(int32_t(value)));
    ASSERT_EQ(building->GetRefCount(), 0);
    building->SetCurrentFilterStr(Cy_XString("a > 1"));
    EXPECT_EQ(building->ReFilter(0), 0);
    Cy_Variant out;
    // Sums the shown rows only: the filter has hidden the 1, so the result is 2 + 3 = 5.
    building->GetExprSum(Cy_XString("a + 0"), 0, -1, out);
    EXPECT_EQ(building->GetRefCount(), 0);
    // From here the dataset has an owner that frees it. The checks of the count must come before
    // this line, since held raises it.
    DatasetPtr held(building);
    EXPECT_EQ(held->GetRowCount(), 2);
    EXPECT_EQ(out.ToInt32(), 5);
}

TEST(DatasetExpr, ColumnMembersOverPlainAndSummaryRows)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("g"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0);
    const char* groups[] = {"x", "x", "x", "y"};
    for (int i = 0; i < 4; ++i) {
        const int raw = lumtest::AddRawRow(*ds);
        Store(*ds, raw, 0, Cy_Variant(Cy_XString(groups[i])));
        Store(*ds, raw, 1, Cy_Variant(int32_t(i + 1)));
    }
    ds->SetCurrentKeyStr(Cy_XString("g"));
    ds->SortOrGroup();
    // x1 x2 x3 sum(x) y4 sum(y)
    ASSERT_EQ(ds->GetRowType(3), CY_ROWTYPE_SUMMARY);

    // On a plain row the range of a column's aggregates is that row alone; on a summary row it is
    // the rows of its group. Row 3 therefore counts three rows and sums 1 + 2 + 3 = 6.
    EXPECT_EQ(Eval(*ds, "v.cnt", 0).GetInt32Raw(), 1);
    EXPECT_EQ(Eval(*ds, "v.cnt", 3).GetInt32Raw(), 3);
    Cy_Variant sum = Eval(*ds, "v.sum", 1);
    // The sum is a DOUBLE even though the single cell it covers was stored as an INT32.
    EXPECT_EQ(sum.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(sum.GetDoubleRaw(), 2.0);
    EXPECT_EQ(Eval(*ds, "v.sum", 3).ToInt32(), 6);
    EXPECT_EQ(Eval(*ds, "v.max", 3).ToInt32(), 3);
    EXPECT_EQ(Eval(*ds, "v.avg", 3).ToDouble(), 2.0);
    // A text column on a plain row: sum 0, average +infinity.
    EXPECT_EQ(Eval(*ds, "g.sum", 0).GetDoubleRaw(), 0.0);
    Cy_Variant avg = Eval(*ds, "g.avg", 0);
    EXPECT_TRUE(std::isinf(avg.ToDouble()) && avg.ToDouble() > 0);
    EXPECT_STREQ(Eval(*ds, "g.max", 4).ToString().GetString(), "y");
    EXPECT_EQ(Eval(*ds, "v.curcol", 0).ToInt32(), 1);

    // Without a row the range is every row.
    Cy_ObjectPtrT<Cy_ExprColumn> all(new Cy_ExprColumn(ds.Get(), 1, -1, -1, -1, 1));
    Cy_Variant out;
    all->get_sum(out);
    // 1 + 2 + 3 + 4: the two summary rows lie inside the range but add nothing, otherwise the
    // groups would count twice and give 20.
    EXPECT_EQ(out.ToInt32(), 10);
    // Column -1 stands for no column. The count is still a proper INT32 0, while ConvToValue
    // returns 0 and replaces that earlier value in out with EMPTY.
    Cy_ObjectPtrT<Cy_ExprColumn> none(new Cy_ExprColumn(ds.Get(), -1, 0, 0, -1, 1));
    none->get_cnt(out);
    EXPECT_EQ(out.GetInt32Raw(), 0);
    EXPECT_EQ(none->ConvToValue(out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_EMPTY);

    // The column set of a summary row: its group.
    Cy_Variant setValue;
    ds->GetColumnSet(3, 1, setValue);
    // set is a bare pointer into the object that setValue holds, so it has to be fetched again
    // whenever setValue is given another set.
    auto* set = static_cast<Cy_ColumnSet*>(setValue.ToObject());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetLength(), 3);
    Cy_Variant text;
    EXPECT_EQ(set->ConvToValue(text), 1);
    EXPECT_STREQ(text.ToString().GetString(), "1,2,3");
    Cy_Variant item;
    Cy_Variant index(int32_t(2));
    // Items are numbered from 0 within the set, so index 2 is the group's third row. The item is a
    // column object and needs ConvToValue to become the number 3.
    set->method_get_item(&index, 1, item);
    ASSERT_NE(item.ToObject(), nullptr);
    item.ToObject()->ConvToValue(out);
    EXPECT_EQ(out.ToInt32(), 3);

    // Writes: two arguments needed; an index without a value fails.
    Cy_Variant args[2] = {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(50))};
    Cy_Variant ignored;
    // With one argument the call writes nothing and still returns 0, so only the unchanged cell
    // shows that it had no effect.
    EXPECT_EQ(set->method_set_item(args, 1, ignored), 0);
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 1), 1);
    EXPECT_EQ(set->method_set_item(args, 2, ignored), 0);
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 1), 50);
    Cy_Variant noIndex[2] = {Cy_Variant(), Cy_Variant(int32_t(1))};
    EXPECT_EQ(set->method_set_item(noIndex, 2, ignored), CY_E_INVALID_ASSIGNMENT);
    // A variable name is read as an item number in text form: "1" writes the set's second row, and
    // a name that is no number is refused with -1.
    EXPECT_EQ(set->SetVariable(Cy_XString("1"), Cy_Variant(int32_t(60))), 0);
    EXPECT_EQ(lumtest::IntAt(*ds, 1, 1), 60);
    EXPECT_EQ(set->SetVariable(Cy_XString("x"), Cy_Variant(int32_t(60))), -1);

    // Scripts reach the set's members and items.
    Cy_ObjectPtrT<FormScope> form(new FormScope());
    form->names["set"] = setValue;
    ds->SetParentObject(form.Get());
    EXPECT_EQ(Eval(*ds, "set.length").ToInt32(), 3);
    EXPECT_EQ(Eval(*ds, "set.get_item(2).value").ToInt32(), 3);
    // The set reads the cells when asked, so the sum includes both writes made above and not the
    // values present when the set was created.
    EXPECT_EQ(Eval(*ds, "set.sum").ToInt32(), 50 + 60 + 3);
    ds->SetParentObject(nullptr);

    // A plain row's set holds that row only.
    ds->GetColumnSet(4, 1, setValue);
    set = static_cast<Cy_ColumnSet*>(setValue.ToObject());
    EXPECT_EQ(set->GetLength(), 1);
    // ItemRow turns an item number into a row of the dataset: item 0 is row 4 here, and a number
    // past the set's length gives -1.
    EXPECT_EQ(set->ItemRow(0), 4);
    EXPECT_EQ(set->ItemRow(1), -1);
}

// --- expression aggregates -----------------------------------------------------------------------

TEST(DatasetExprAggregate, SumsPromoteAndFailuresLeaveNoError)
{
    DatasetPtr ds = lumtest::MakeDataset({0, 0});
    Store(*ds, 0, 0, Cy_Variant(int32_t(1)));
    // One INT32 and one DOUBLE cell: doubled they give 2 and 2.5, so the sum has to change from
    // INT32 to DOUBLE on the way to 4.5.
    Store(*ds, 1, 0, Cy_Variant(1.25));
    Cy_Variant out;
    ds->GetExprSum(Cy_XString("a * 2"), 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 4.5);
    // out is emptied between calls because a maximum with nothing to compare leaves it as it was,
    // and an old result could pass for a new one.
    out = Cy_Variant();
    ds->GetExprMax(Cy_XString("a * 2"), 0, -1, out);
    EXPECT_EQ(out.ToDouble(), 2.5);
    out = Cy_Variant();
    ds->GetExprMin(Cy_XString("a * 2"), 0, -1, out);
    EXPECT_EQ(out.ToDouble(), 2.0);
    ds->GetExprAvg(Cy_XString("a * 2"), 0, -1, out);
    EXPECT_EQ(out.ToDouble(), 2.25);

    // Integer results stay INT32; texts and booleans do not count.
    DatasetPtr ints = lumtest::MakeDataset({1, 2, 3});
    out = Cy_Variant();
    ints->GetExprSum(Cy_XString("a + 1"), 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.GetInt32Raw(), 9);
    out = Cy_Variant();
    // The rows give false, true and true, none of which is counted. The sum is thus the DOUBLE 0.0
    // of an empty range and not an INT32 2.
    ints->GetExprSum(Cy_XString("a > 1"), 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 0.0);
    ints->GetExprAvg(Cy_XString("a > 1"), 0, -1, out);
    EXPECT_TRUE(std::isinf(out.ToDouble()));

    // A syntax error gives the empty-range answers and no pending error.
    out = int32_t(7);
    ints->GetExprSum(Cy_XString("a +* 1"), 0, -1, out);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 0.0);
    EXPECT_EQ(CyLastManagedError(), 0);
    out = int32_t(7);
    ints->GetExprMax(Cy_XString("a +* 1"), 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), 7);
    ints->GetExprAvg(Cy_XString("a +* 1"), 0, -1, out);
    EXPECT_TRUE(std::isinf(out.ToDouble()));
    EXPECT_EQ(CyLastManagedError(), 0);

    // The stored-row forms see filtered rows.
    ASSERT_EQ(ints->FilterRow(2, 0), 0);
    // Hides the row holding 3. The stored-row sum still reaches 1 + 2 + 3 = 6, the ordinary one
    // only 1 + 2 = 3.
    out = Cy_Variant();
    ints->GetExprSumNF(Cy_XString("a + 0"), 0, -1, out, -1);
    EXPECT_EQ(out.GetInt32Raw(), 6);
    out = Cy_Variant();
    ints->GetExprSum(Cy_XString("a + 0"), 0, -1, out);
    EXPECT_EQ(out.GetInt32Raw(), 3);
}

// --- filter ---------------------------------------------------------------------------------------

TEST(DatasetFilter, FalseHidesEveryRowAndThePositionGoes)
{
    Cy_ObjectPtrT<lumtest::SyncDataset> ds = lumtest::MakeDataset<lumtest::SyncDataset>({1, 2, 3});
    ds->SetRowPosition(1, 0);
    lumtest::Listener listener;
    listener.Attach(*ds, CY_DSEVENT_ONROWSETCHANGED);
    ds->SetCurrentFilterStr(Cy_XString("false"));
    EXPECT_EQ(ds->ReFilter(1), 0);
    EXPECT_EQ(ds->GetRowCount(), 0);
    EXPECT_EQ(ds->GetRowPosition(), -1);
    ASSERT_EQ(listener.Count(CY_DSEVENT_ONROWSETCHANGED), 1);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->reason, CY_DSREASON_FILTER);
    EXPECT_EQ(listener.Last(CY_DSEVENT_ONROWSETCHANGED)->row, -1);

    // An empty filter shows every row again; without a position the first
    // row becomes current.
    ds->SetCurrentFilterStr(Cy_XString());
    // -1 here says that no filter was applied, not that the call failed; a text that does not
    // compile gives the same answer and also shows every row.
    EXPECT_EQ(ds->ReFilter(1), -1);
    EXPECT_EQ(ds->GetRowCount(), 3);
    EXPECT_EQ(ds->GetRowPosition(), 0);
    // The listener is a local declared after ds and is destroyed first, so it has to be unhooked
    // while it still exists.
    ds->GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 0)->RemoveHandler(&listener);
}

TEST(DatasetFilter, KeepsTheCurrentDataRowAndSortsTheRest)
{
    DatasetPtr ds = lumtest::MakeDataset({5, 1, 4, 2, 3});
    ds->SetRowPosition(2, 0);  // a = 4
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    // Lets 5, 4 and 2 through, which the key sorts to 2, 4, 5. The position was on the row with 4
    // and has to follow it from row 2 to row 1.
    ds->SetCurrentFilterStr(Cy_XString("a % 2 == 0 || a == 5"));
    EXPECT_EQ(ds->ReFilter(0), 0);
    ASSERT_EQ(ds->GetRowCount(), 3);
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 0), 2);
    EXPECT_EQ(lumtest::IntAt(*ds, 1, 0), 4);
    EXPECT_EQ(lumtest::IntAt(*ds, 2, 0), 5);
    EXPECT_EQ(ds->GetRowPosition(), 1);
}

TEST(DatasetFilter, DeletedAndDiscardedRowsStayOutOfTheNewIndex)
{
    DatasetPtr ds = lumtest::MakeDataset({1, 2, 3, 4});
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    // The types are changed in the store itself, behind the index, so they take effect only when
    // ReFilter builds the index anew. Stored rows 1 and 2 hold the values 2 and 3.
    ASSERT_EQ(store->SetRowType(1, CY_ROWTYPE_DELETE), 1);
    ASSERT_EQ(store->SetRowType(2, CY_ROWTYPE_NONE), 1);
    ds->SetCurrentFilterStr(Cy_XString("a > 0"));
    ds->ReFilter(0);
    ASSERT_EQ(ds->GetRowCount(), 2);
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 0), 1);
    EXPECT_EQ(lumtest::IntAt(*ds, 1, 0), 4);
    ds->SetCurrentFilterStr(Cy_XString());
    ds->ReFilter(0);
    // Clearing the filter does not bring the two rows back: it is their row type that keeps them
    // out, not the filter.
    EXPECT_EQ(ds->GetRowCount(), 2);

    // Back to normal, both rows show again.
    ASSERT_EQ(store->SetRowType(1, CY_ROWTYPE_NORMAL), 1);
    ASSERT_EQ(store->SetRowType(2, CY_ROWTYPE_NORMAL), 1);
    ds->SetCurrentFilterStr(Cy_XString("a > 1"));
    ds->ReFilter(0);
    // 2, 3 and 4 pass; the row with 1 is now held back by the filter alone.
    EXPECT_EQ(ds->GetRowCount(), 3);
}

TEST(DatasetFilter, TheCompiledTextIsKeptUntilTheTextChanges)
{
    DatasetPtr ds = lumtest::MakeDataset({1, 2, 3});
    ds->SetCurrentFilterStr(Cy_XString("a > 1"));
    // Setting the text compiles nothing; the work is put off until ReFilter needs it.
    EXPECT_FALSE(ds->IsFilterCompiled());
    ds->ReFilter(0);
    ASSERT_TRUE(ds->IsFilterCompiled());
    Cy_ScriptModule* compiled = ds->GetCompiledFilter();
    EXPECT_EQ(ds->GetRowCount(), 2);
    ds->SetCurrentFilterStr(Cy_XString("a > 1"));
    ds->ReFilter(0);
    // Setting an equal text keeps the module, so the same pointer comes back. A different text
    // drops it at once, before the next ReFilter.
    EXPECT_EQ(ds->GetCompiledFilter(), compiled);
    ds->SetCurrentFilterStr(Cy_XString("a > 2"));
    EXPECT_EQ(ds->GetCompiledFilter(), nullptr);
    ds->ReFilter(0);
    EXPECT_TRUE(ds->IsFilterCompiled());
    EXPECT_EQ(ds->GetRowCount(), 1);

    // Through the filter object, the text is applied at once.
    ds->GetFilterStringInfo()->WriteCurrent(Cy_XString("a < 3"));
    EXPECT_EQ(ds->GetRowCount(), 2);
}

TEST(DatasetFilter, ATextThatDoesNotCompileShowsEveryRow)
{
    DatasetPtr ds = lumtest::MakeDataset({1, 2, 3});
    ds->SetCurrentFilterStr(Cy_XString("a >"));
    EXPECT_EQ(ds->ReFilter(0), -1);
    EXPECT_EQ(ds->GetRowCount(), 3);
    EXPECT_EQ(CyLastManagedError(), 0);
    // The failed module stays: the text is not compiled again.
    Cy_ScriptModule* failed = ds->GetCompiledFilter();
    ASSERT_NE(failed, nullptr);
    // Having a module and being compiled are separate states: GetCompiledFilter returns the failed
    // module while IsFilterCompiled stays false.
    EXPECT_FALSE(ds->IsFilterCompiled());
    EXPECT_EQ(ds->ReFilter(0), -1);
    EXPECT_EQ(ds->GetCompiledFilter(), failed);
}

TEST(DatasetFilter, WhileLoadingRowsAreTestedOnly)
{
    DatasetPtr ds = lumtest::MakeDataset({3, 1, 2});
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->SetRowPosition(0, 0);
    ds->SetLoadStatus(1);
    ds->SetCurrentFilterStr(Cy_XString("a != 1"));
    EXPECT_EQ(ds->ReFilter(1), 0);
    EXPECT_EQ(ds->GetLoadStatus(), 1);
    ASSERT_EQ(ds->GetRowCount(), 2);
    // Not sorted: stored order.
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 0), 3);
    // Sorted by the key, the rows would read 2, 3; the order 3, 2 shows that the sort was left out
    // while loading.
    EXPECT_EQ(lumtest::IntAt(*ds, 1, 0), 2);
    ds->SetLoadStatus(0);
}

// --- searches --------------------------------------------------------------------------------------

TEST(DatasetSearch, SearchRowMatchesTrueIntegersAndTheTextTrue)
{
    DatasetPtr ds = lumtest::MakeDataset({5, 6, 7});
    struct Case {
        const char* expr;
        int start;
        int end;
        int row;
    } cases[] = {
        {"a == 6", -1, -1, 1},
        {"1", 1, -1, 1},
        {"2.5", 0, -1, -1},
        {"0", 0, -1, -1},
        {"'TRUE'", 2, -1, 2},
        {"'True'", 0, -1, 0},
        {"'yes'", 0, -1, -1},
        {"a == 7", 0, 2, -1},
        {"a == 5", 3, -1, -1},
        {"", 0, -1, -1},
        {"a ==", 0, -1, -1},
        // A start before the first row is the first row.
        {"1", -5, -1, 0},
    };
    // An end of -1 means up to the last row, and any other end is exclusive: "a == 7" with end 2
    // stops before row 2, where the 7 is. The constant expressions match on the first row tested,
    // so they show the start row or -1.
    for (const Case& c : cases) {
        // 99 is no possible answer, so a search without a match must be seen to write its -1.
        Cy_Variant result(int32_t(99));
        // The call returns 0 for a match, for no match and for a text that does not compile; only
        // result tells where the row is.
        EXPECT_EQ(ds->SearchRow(Cy_XString(c.expr), result, c.start, c.end), 0);
        EXPECT_EQ(result.GetTag(), CY_VT_INT32) << c.expr;
        EXPECT_EQ(result.GetInt32Raw(), c.row) << c.expr;
    }
    EXPECT_EQ(CyLastManagedError(), 0);
}

TEST(DatasetSearch, LookupExprRow)
{
    DatasetPtr ds = lumtest::MakeDataset({5, 6, 7});
    EXPECT_EQ(ds->LookupExprRow(Cy_XString("a > 5"), 0, -1), 1);
    // The start row itself is tested: row 2 holds 7 and is returned, although row 1 matches as
    // well.
    EXPECT_EQ(ds->LookupExprRow(Cy_XString("a > 5"), 2, -1), 2);
    EXPECT_EQ(ds->LookupExprRow(Cy_XString("a > 7"), 0, -1), -1);
    // Unlike SearchRow, the row is the return value, so a text that does not compile looks the
    // same as no match.
    EXPECT_EQ(ds->LookupExprRow(Cy_XString("a >"), 0, -1), -1);
    EXPECT_EQ(ds->LookupExprRow(Cy_XString("a > 5"), 5, 3), -1);
}

}  // namespace
