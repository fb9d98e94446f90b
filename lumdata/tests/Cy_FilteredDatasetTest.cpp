// The filtered view: binding by object and by name, rows and values read
// through the source, the view's index kept in step with the source's
// changes (position, deleted and added rows, loads), refused layout
// changes, clearing, copying and the answers of an unbound view.
#include "lumdata/Cy_FilteredDataset.h"
#include "Cy_DatasetTestUtil.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

using lumtest::Form;
using lumtest::HandlerCount;
using lumtest::Listener;
using lumtest::MakeDataset;
using lumtest::SyncDataset;

namespace {

using SourcePtr = Cy_ObjectPtrT<SyncDataset>;
using ViewPtr = Cy_ObjectPtrT<Cy_FilteredDataset>;

// Column a of every shown row, e.g. "3,2,1".
std::string Column(const Cy_Dataset& ds, int col = 0)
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

std::string Selection(const Cy_Dataset& ds)
{
    std::string bits;
    for (int row = 0; row < ds.GetRowCount(); ++row)
        bits += ds.GetSelect(row) ? '1' : '0';
    return bits;
}

ViewPtr MakeView(Cy_Dataset* source, int mode, const char* keys = "")
{
    ViewPtr view(new Cy_FilteredDataset());
    view->SetCurrentKeyStr(Cy_XString(keys));
    view->BindDataset(source, mode);
    return view;
}

// A view that can be created under a parent, as the form loader does.
class CreatableView : public Cy_FilteredDataset {
public:
    using Cy_FilteredDataset::OnCreate;
};

}  // namespace

TEST(FilteredDatasetTest, PositionFollowsSourceOnlyInModeOne)
{
    struct Case {
        int mode;
        int expectedPosition;
    };
    // The view sorts descending: the source's row 0 (a = 1) is its row 2.
    for (const Case c : {Case{CY_DSBIND_FOLLOW_POSITION, 2}, Case{CY_DSBIND_PLAIN, -1}}) {
        SCOPED_TRACE(c.mode);
        SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
        ViewPtr view = MakeView(source, c.mode, "S:-a");
        Cy_ObjectPtrT<Listener> listener(new Listener());
        listener->Attach(*view, CY_DSEVENT_ONROWPOSCHANGED);
        ASSERT_EQ(Column(*view), "3,2,1");

        source->SetRowPosition(0, 0);
        EXPECT_EQ(view->GetRowPosition(), c.expectedPosition);
        if (c.mode == CY_DSBIND_FOLLOW_POSITION) {
            const lumtest::EventRecord* moved = listener->Last(CY_DSEVENT_ONROWPOSCHANGED);
            ASSERT_NE(moved, nullptr);
            EXPECT_EQ(moved->newrow, 2);
        } else {
            EXPECT_EQ(listener->Count(CY_DSEVENT_ONROWPOSCHANGED), 0);
        }
    }
}

TEST(FilteredDatasetTest, DeletingOneSourceRowRemovesExactlyThatRow)
{
    struct Case {
        const char* keys;
        const char* before;
        const char* after;
        const char* selectionAfter;
    };
    // Row 40 is selected in the view; the source's row 1 (a = 20) goes.
    // Sorted or not, the rows above it in the source are renumbered.
    for (const Case c : {Case{"", "10,20,30,40", "10,30,40", "001"}, Case{"S:-a", "40,30,20,10", "40,30,10", "100"}}) {
        SCOPED_TRACE(c.keys);
        SourcePtr source = MakeDataset<SyncDataset>({10, 20, 30, 40});
        ViewPtr view = MakeView(source, CY_DSBIND_PLAIN, c.keys);
        ASSERT_EQ(Column(*view), c.before);
        view->SetSelect(c.keys[0] ? 0 : 3, 1);

        ASSERT_EQ(source->DeleteRow(1, 0), 0);
        EXPECT_EQ(Column(*view), c.after);
        EXPECT_EQ(Selection(*view), c.selectionAfter);
    }
}

TEST(FilteredDatasetTest, RowsAddedToSourceEnterTrackingViewWhereTheyWereAdded)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    ViewPtr view = MakeView(source, CY_DSBIND_TRACK_ROWS);
    view->SetSelect(0, 1);
    view->SetSelect(2, 1);
    Cy_ObjectPtrT<Listener> listener(new Listener());
    listener->Attach(*view, CY_DSEVENT_ONROWSETCHANGED);

    source->InsertRow(1, CY_ROWTYPE_NORMAL);
    source->SetColumn(1, 0, Cy_Variant(int32_t(9)));
    EXPECT_EQ(Column(*view), "1,9,2,3");
    EXPECT_EQ(Selection(*view), "1001");

    source->AppendRow(CY_ROWTYPE_NORMAL);
    source->SetColumn(4, 0, Cy_Variant(int32_t(7)));
    EXPECT_EQ(Column(*view), "1,9,2,3,7");
    EXPECT_EQ(Selection(*view), "10010");

    const lumtest::EventRecord* added = listener->Last(CY_DSEVENT_ONROWSETCHANGED);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->reason, CY_DSREASON_ROWADDED);
    EXPECT_EQ(added->row, 4);
}

TEST(FilteredDatasetTest, SortedViewShowsSourceRowsSortedAfterLoads)
{
    SourcePtr source = MakeDataset<SyncDataset>({2, 3, 1});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN);
    view->SetCurrentKeyStr(Cy_XString("S:-a"));
    view->SortOrGroup();
    EXPECT_EQ(Column(*view), "3,2,1");
    EXPECT_EQ(Column(*source), "2,3,1");

    // A load rebuilds the view under its key.
    source->StartLoad();
    const int raw = lumtest::AddRawRow(*source);
    source->SetColumn(raw, 0, Cy_Variant(int32_t(5)));
    source->EndLoad(0, 0, Cy_XString());
    EXPECT_EQ(Column(*view), "5,3,2,1");
    EXPECT_EQ(Column(*source), "2,3,1,5");
}

TEST(FilteredDatasetTest, BindDatasetByNameResolvesAtCreation)
{
    struct Case {
        const char* name;
        bool asVariable;
        bool asScopeChild;
        int rows;
    };
    for (const Case c : {Case{"ds", true, false, 3}, Case{"ds", false, true, 3}, Case{"nobody", true, true, 0}}) {
        SCOPED_TRACE(std::string(c.name) + (c.asVariable ? " variable" : "") + (c.asScopeChild ? " scope" : ""));
        SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
        Cy_ObjectPtrT<Form> form(new Form());
        if (c.asVariable)
            form->variables["ds"] = source.Get();
        if (c.asScopeChild)
            form->scope->children["ds"] = source.Get();

        Cy_ObjectPtrT<CreatableView> view(new CreatableView());
        view->OnCreate(form, nullptr, nullptr, 0);
        ASSERT_EQ(view->SetProperty(Cy_XString("binddataset"), Cy_Variant(Cy_XString(c.name))), CY_OK);
        // Before creation the source is only kept: it hears nothing yet.
        EXPECT_EQ(HandlerCount(*source), 0);

        EXPECT_EQ(view->OnCreated(), 0);
        EXPECT_EQ(view->GetRowCount(), c.rows);
        EXPECT_EQ(view->GetBindedDataset(), c.rows ? source.Get() : nullptr);
        EXPECT_EQ(view->GetSourceName(), Cy_XString(c.name));
        view.Release();
        EXPECT_EQ(HandlerCount(*source), 0);
    }
}

TEST(FilteredDatasetTest, CreatedWithoutParentFails)
{
    ViewPtr view(new Cy_FilteredDataset());
    EXPECT_EQ(view->OnCreated(), -1);
    EXPECT_EQ(view->GetCreationState(), 2);
}

TEST(FilteredDatasetTest, UnboundViewAnswersEmpty)
{
    ViewPtr view(new Cy_FilteredDataset());
    Cy_Variant out(int32_t(7));
    view->GetAvgNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_TRUE(std::isinf(out.ToDouble()) && out.ToDouble() > 0);
    view->GetSumNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.ToDouble(), 0.0);
    out = int32_t(7);
    view->GetMaxNF(0, 0, -1, out, -1);
    view->GetMinNF(0, 0, -1, out, -1);
    EXPECT_EQ(out.ToInt32(), 7);

    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_EQ(view->GetCountNF(0, 0), 0);
    EXPECT_EQ(view->GetColumnNF(0, 0, out, -1), 0);
    EXPECT_EQ(view->SetColumnNF(0, 0, out, -1), -1);
    EXPECT_EQ(view->LookupDataRowNF(0, Cy_XString("x"), 0, -1, -1), -1);
    EXPECT_EQ(view->GetRawColFind("a"), -1);
    EXPECT_EQ(view->GetRawColInfo(0), nullptr);
    EXPECT_EQ(view->GetColInfos().GetCount(), 0);
    EXPECT_EQ(view->GetConsts().GetCount(), 0);
    EXPECT_EQ(view->GetRawRecordObject(0), nullptr);
    EXPECT_EQ(view->UpdateRawColumn(0, 0, -1, out), 0);
}

TEST(FilteredDatasetTest, LayoutChangesAreRefused)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN);
    EXPECT_EQ(view->AddColumn(Cy_XString("c"), CY_COLTYPE_INT, 4, 0), -1);
    EXPECT_EQ(view->AddRawConstColumn("k", Cy_Variant(int32_t(1))), -1);
    EXPECT_EQ(view->UpdateColumnID(0, "z"), -1);
    EXPECT_EQ(view->DeleteColumn(0), 0);
    EXPECT_EQ(source->GetRawColCount(), 2);
    EXPECT_EQ(view->GetColIndex("b"), 1);
}

TEST(FilteredDatasetTest, ValueWrittenThroughViewComesBackForTheViewRow)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN, "S:-a");
    Cy_ObjectPtrT<Listener> onSource(new Listener());
    onSource->Attach(*source, CY_DSEVENT_ONCOLUMNCHANGED);
    Cy_ObjectPtrT<Listener> onView(new Listener());
    onView->Attach(*view, CY_DSEVENT_ONCOLUMNCHANGED);

    ASSERT_EQ(view->SetColumn(0, 1, Cy_Variant(Cy_XString("x"))), 0);
    Cy_Variant value;
    source->GetColumn(2, 1, value);
    EXPECT_EQ(value.ToString(), Cy_XString("x"));
    ASSERT_EQ(onSource->Count(CY_DSEVENT_ONCOLUMNCHANGED), 1);
    EXPECT_EQ(onSource->Last(CY_DSEVENT_ONCOLUMNCHANGED)->row, 2);
    ASSERT_EQ(onView->Count(CY_DSEVENT_ONCOLUMNCHANGED), 1);
    EXPECT_EQ(onView->Last(CY_DSEVENT_ONCOLUMNCHANGED)->row, 0);
    EXPECT_EQ(onView->Last(CY_DSEVENT_ONCOLUMNCHANGED)->newvalue.ToString(), Cy_XString("x"));
}

TEST(FilteredDatasetTest, ClearDataShowsNoRowsUntilSourceLoads)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN);
    Cy_ObjectPtrT<Listener> listener(new Listener());
    listener->Attach(*view, CY_DSEVENT_ONROWSETCHANGED);
    view->SetRowPosition(1, 0);

    EXPECT_EQ(view->ClearData(1), 3);
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_EQ(view->GetRowPosition(), -1);
    EXPECT_EQ(source->GetRowCount(), 3);
    ASSERT_NE(listener->Last(CY_DSEVENT_ONROWSETCHANGED), nullptr);
    EXPECT_EQ(listener->Last(CY_DSEVENT_ONROWSETCHANGED)->reason, CY_DSREASON_CLEARDATA);

    source->SetColumn(0, 0, Cy_Variant(int32_t(5)));
    EXPECT_EQ(view->GetRowCount(), 0);

    source->StartLoad();
    source->EndLoad(0, 0, Cy_XString());
    EXPECT_EQ(Column(*view), "5,2,3");
}

TEST(FilteredDatasetTest, SourceClearedEmptiesView)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN);
    source->ClearData(1);
    EXPECT_EQ(view->GetRowCount(), 0);
    EXPECT_TRUE(view->IsIndexed());
}

TEST(FilteredDatasetTest, MovesAndExchangesStayInTheView)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN);
    EXPECT_EQ(view->MoveRow(0, 2), 2);
    EXPECT_EQ(Column(*view), "2,3,1");
    EXPECT_EQ(view->ExchangeRow(0, 1), 1);
    EXPECT_EQ(Column(*view), "3,2,1");
    EXPECT_EQ(Column(*source), "1,2,3");
    // Raw forms: outside the rows, the same row.
    EXPECT_EQ(view->MoveRow(0, 3, -1), -1);
    EXPECT_EQ(view->ExchangeRow(0, 3, -1), 0);
    EXPECT_EQ(view->ExchangeRow(1, 1, -1), 1);
}

TEST(FilteredDatasetTest, UnbindingLeavesNoHandlerOnSource)
{
    SourcePtr first = MakeDataset<SyncDataset>({1});
    SourcePtr second = MakeDataset<SyncDataset>({1, 2});
    ViewPtr view = MakeView(first, CY_DSBIND_FOLLOW_POSITION);
    EXPECT_EQ(HandlerCount(*first), 5);
    view->BindDataset(second, CY_DSBIND_PLAIN);
    EXPECT_EQ(HandlerCount(*first), 0);
    EXPECT_EQ(HandlerCount(*second), 4);
    // The same source in another mode: the position handler comes along.
    view->BindDataset(second, CY_DSBIND_FOLLOW_POSITION);
    EXPECT_EQ(HandlerCount(*second), 5);
    view.Release();
    EXPECT_EQ(HandlerCount(*second), 0);
}

TEST(FilteredDatasetTest, BindingInACircleIsRefused)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2});
    ViewPtr a = MakeView(source, CY_DSBIND_PLAIN);
    ViewPtr b = MakeView(a, CY_DSBIND_PLAIN);
    EXPECT_EQ(Column(*b), "1,2");
    EXPECT_EQ(a->BindDataset(b, CY_DSBIND_PLAIN), -1);
    EXPECT_EQ(a->BindDataset(a, CY_DSBIND_PLAIN), -1);
    EXPECT_EQ(a->GetBindedDataset(), source.Get());
}

TEST(FilteredDatasetTest, CopyTakesSourceAndOwnCopiesOfSettings)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    ViewPtr original = MakeView(source, CY_DSBIND_PLAIN, "S:-a");
    original->SetName(Cy_XString("orig"));
    ViewPtr copy(new Cy_FilteredDataset());
    EXPECT_EQ(copy->Copy(original, 0), 3);
    EXPECT_EQ(copy->GetBindedDataset(), source.Get());
    EXPECT_EQ(Column(*copy), "3,2,1");
    EXPECT_EQ(Cy_XString(copy->GetName()), Cy_XString("orig"));

    // Each keeps its own settings when the other goes.
    original->Clear();
    EXPECT_EQ(copy->GetCurrentKeyStr(), Cy_XString("S:-a"));

    EXPECT_EQ(copy->Copy(source, 0), 0);
    EXPECT_EQ(copy->GetBindedDataset(), nullptr);
}

TEST(FilteredDatasetTest, UserVariablesEnumerateAfterProperties)
{
    ViewPtr view(new Cy_FilteredDataset());
    ASSERT_EQ(view->AddVariable(Cy_XString("v"), Cy_Variant(int32_t(4)), 0), CY_OK);
    Cy_Variant value;
    EXPECT_EQ(view->GetVariable(Cy_XString("v"), value, 0), CY_OK);
    EXPECT_EQ(value.ToInt32(), 4);

    std::map<std::string, int> seen;
    Cy_XString name;
    for (int i = view->GetNextEnumerable(-1, name, 0); i >= 0; i = view->GetNextEnumerable(i, name, 0))
        seen[name.GetString()] = i;
    ASSERT_TRUE(seen.count("binddataset") && seen.count("updatecontrol") && seen.count("v"));
    EXPECT_EQ(seen["v"], view->GetObjPropMapCount());
    EXPECT_EQ(view->DelVariable(Cy_XString("v")), CY_OK);
    EXPECT_EQ(view->DelVariable(Cy_XString("v")), -5);
}

TEST(FilteredDatasetTest, ClassObjectMakesUnboundViews)
{
    Cy_FilteredDatasetClassObject* classObject = Cy_FilteredDataset::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    Cy_ObjectPtr made(classObject->CreateInstanceObject());
    ASSERT_TRUE(made && made->IsInstanceOf(Cy_FilteredDataset::_TypeCode()));
    auto* view = static_cast<Cy_FilteredDataset*>(made.Get());
    EXPECT_EQ(view->GetClassObjectBase(), classObject);
    EXPECT_EQ(view->GetBindedDataset(), nullptr);
    EXPECT_TRUE(view->IsDerivedFrom("Dataset"));
    EXPECT_TRUE(view->IsInstanceOf(Cy_Dataset::_TypeCode()));
}

TEST(FilteredDatasetTest, SourceRowStateAndResortReachTheViewRows)
{
    SourcePtr source = MakeDataset<SyncDataset>({1, 2, 3});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN, "S:-a");
    Cy_ObjectPtrT<Listener> listener(new Listener());
    listener->Attach(*view, CY_DSEVENT_ONROWSETCHANGED);
    listener->Attach(*view, CY_DSEVENT_ONROWPOSCHANGED);

    // A selection change on the source's row 0 is the view's row 2.
    source->SetSelect(0, 1);
    const lumtest::EventRecord* state = listener->Last(CY_DSEVENT_ONROWSETCHANGED);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->reason, CY_DSREASON_ROWSTATE);
    EXPECT_EQ(state->row, 2);
    EXPECT_EQ(state->count, 1);

    // A re-sort of the source rebuilds the view and tells bound components
    // where the current row went; the view's position stays.
    view->SetRowPosition(0, 0);
    listener->events.clear();
    source->SetCurrentKeyStr(Cy_XString("S:b"));
    source->SortOrGroup();
    EXPECT_EQ(Column(*view), "3,2,1");
    ASSERT_NE(listener->Last(CY_DSEVENT_ONROWSETCHANGED), nullptr);
    EXPECT_EQ(listener->Last(CY_DSEVENT_ONROWSETCHANGED)->reason, CY_DSREASON_SORTGROUP);
    const lumtest::EventRecord* moved = listener->Last(CY_DSEVENT_ONROWPOSCHANGED);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->oldrow, 0);
    EXPECT_EQ(moved->newrow, 2);
    EXPECT_EQ(view->GetRowPosition(), 0);
}

TEST(FilteredDatasetTest, EventsBackOnRebuildOnlyWhenSourceRowsMayHaveChanged)
{
    struct Case {
        const char* name;
        void (*quietWork)(SyncDataset& source);
        int rebuilds;
        const char* shown;
        const char* marks;  // the view's own select flags afterwards
    };
    const Case cases[] = {
        // The grid's road: flags over a range, events held back inside.
        {"select range", [](SyncDataset& s) { s.SetSelectRange(2, 0, 1, 0, nullptr, 0); }, 0, "1,2,3", "100"},
        // A caller's own quiet period: whatever it did is caught up with.
        {"flags with events off",
         [](SyncDataset& s) {
             s.EnableEvent(0);
             s.SetSelect(1, 1);
             s.EnableEvent(1);
         },
         1, "1,2,3", "000"},
        {"row inserted",
         [](SyncDataset& s) {
             s.EnableEvent(0);
             s.InsertRow(0, CY_ROWTYPE_NORMAL);
             s.SetColumn(0, 0, Cy_Variant(int32_t(0)));
             s.EnableEvent(1);
         },
         1, "0,1,2,3", "0000"},
        {"filter changed",
         [](SyncDataset& s) {
             s.EnableEvent(0);
             s.SetCurrentFilterStr(Cy_XString("a > 1"));
             s.ReFilter(1);
             s.EnableEvent(1);
         },
         1, "2,3", "00"},
        {"sorted",
         [](SyncDataset& s) {
             s.EnableEvent(0);
             s.SetCurrentKeyStr(Cy_XString("S:-a"));
             s.SortOrGroup();
             s.EnableEvent(1);
         },
         1, "1,2,3", "000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourcePtr source = MakeDataset<SyncDataset>({3, 1, 2});
        ViewPtr view = MakeView(source, CY_DSBIND_PLAIN, "S:a");
        view->SetSelect(0, 1);
        Cy_ObjectPtrT<Listener> heard(new Listener());
        heard->Attach(*source, CY_DSEVENT_ONROWSETCHANGED);
        heard->Attach(*view, CY_DSEVENT_ONROWSETCHANGED);
        const int before = view->GetIndexRebuildCount();

        c.quietWork(*source);

        EXPECT_EQ(view->GetIndexRebuildCount() - before, c.rebuilds);
        EXPECT_EQ(Column(*view), c.shown);
        EXPECT_EQ(Selection(*view), c.marks);
        // Both the source's script and the view's listeners still hear
        // events come back on.
        ASSERT_GE(heard->events.size(), 2u);
        EXPECT_EQ(heard->events.back().reason, CY_DSREASON_ENABLEEVENT);
        EXPECT_EQ(heard->events[heard->events.size() - 2].reason, CY_DSREASON_ENABLEEVENT);
    }
}

namespace {

// A view of another library's kind: its rows map to the source's in an
// order of its own, which the range write must ask row by row.
class ReversedView : public Cy_FilteredDataset {
public:
    int GetRawIndex(int row, int) const override
    {
        const int rows = GetRowCount();
        return row >= 0 && row < rows ? rows - 1 - row : -1;
    }
};

}  // namespace

// The source's rows a = 3, 1, 2, 5, 4; the view hides a = 2 (source row 2)
// and shows the rest descending: source rows 3, 4, 0, 1. Grouped, every
// row has a summary row after it that maps to nothing.
TEST(FilteredDatasetTest, SelectRangeThroughAViewWithHoles)
{
    struct Case {
        const char* name;
        const char* keys;
        bool reversed;
        const char* before;
        int first, last, select, invert;
        const char* after;
    };
    const int kEnd = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"two rows", "S:-a", false, "", 1, 2, 1, 0, "10001"},
        {"to the end", "S:-a", false, "", 0, kEnd, 1, 0, "11011"},
        {"inverted", "S:-a", false, "10100", 3, 0, 0, 1, "01111"},
        {"cleared", "S:-a", false, "11111", 2, 3, 0, 0, "00111"},
        {"past the end", "S:-a", false, "", 10, 20, 1, 0, "00000"},
        {"grouped", "G:-a", false, "", 0, kEnd, 1, 0, "11011"},
        {"grouped, inverted", "G:-a", false, "00100", 0, kEnd, 0, 1, "11111"},
        {"mapped otherwise", "", true, "", 0, 1, 1, 0, "00011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SourcePtr source = MakeDataset<SyncDataset>({3, 1, 2, 5, 4});
        ViewPtr view(c.reversed ? new ReversedView() : new Cy_FilteredDataset());
        view->SetCurrentKeyStr(Cy_XString(c.keys));
        if (!c.reversed)
            view->SetCurrentFilterStr(Cy_XString("a != 2"));
        view->BindDataset(source.Get(), CY_DSBIND_PLAIN);
        for (int row = 0; c.before[row]; ++row)
            source->SetSelect(row, c.before[row] == '1');
        Cy_ObjectPtrT<Listener> heard(new Listener());
        heard->Attach(*source, CY_DSEVENT_ONROWSETCHANGED);

        source->SetSelectRange(c.first, c.last, c.select, c.invert, view.Get(), 0);

        EXPECT_EQ(Selection(*source), c.after);
        // One notification, and no index made when no row landed.
        ASSERT_EQ(heard->events.size(), 1u);
        EXPECT_EQ(heard->events[0].reason, CY_DSREASON_ENABLEEVENT);
        EXPECT_EQ(source->IsIndexed(), std::string(c.after) != "00000" || c.before[0] ? 1 : 0);
    }
}

// Both flag sets written together: the source's through the view's rows
// and the view's own, exactly as the two range writes one after the other
// leave them (a twin pair of datasets takes those), checked against the
// flags a row-by-row model expects; each dataset raises its one catch-up.
// The long rows cross the write's blocks with stretches of consecutive
// rows broken by the filter's holes.
TEST(FilteredDatasetTest, SelectRangeWithViewWritesBothSetsAsTwoWritesDo)
{
    struct Case {
        const char* name;
        int rows;  // 0: the five rows a = 3, 1, 2, 5, 4; else a = 0, 1, ...
        const char* keys;
        const char* filter;
        bool reversed;
        const char* before;  // source flags set first, view flags the same rows
        int first, last, select, invert, keepEvents;
    };
    const int kEnd = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"sorted, two rows", 0, "S:-a", "a != 2", false, "", 1, 2, 1, 0, 0},
        {"sorted, to the end", 0, "S:-a", "a != 2", false, "", 0, kEnd, 1, 0, 0},
        {"sorted, inverted", 0, "S:-a", "a != 2", false, "10100", 3, 0, 0, 1, 0},
        {"cleared", 0, "S:-a", "", false, "11111", 2, 3, 0, 0, 0},
        {"grouped", 0, "G:-a", "a != 2", false, "", 0, kEnd, 1, 0, 0},
        {"no view index", 0, "", "", false, "", 1, 3, 1, 0, 0},
        {"past the end", 0, "S:-a", "", false, "", 10, 20, 1, 0, 0},
        {"events kept", 0, "S:-a", "a != 2", false, "01000", 0, 2, 1, 0, 1},
        {"mapped otherwise", 0, "", "", true, "", 0, 1, 1, 0, 0},
        {"long, filtered", 3000, "", "a % 7 != 3", false, "", 5, 2900, 1, 0, 0},
        {"long, filtered, inverted", 3000, "", "a % 5 != 0", false, "1101", 0, kEnd, 0, 1, 0},
        {"long, sorted down", 3000, "S:-a", "", false, "", 100, 1800, 1, 0, 0},
        {"long, no view index", 3000, "", "", false, "", 1, 2998, 1, 0, 0},
    };
    struct Twin {
        SourcePtr source;
        ViewPtr view;
        Cy_ObjectPtrT<Listener> heardSource{new Listener()}, heardView{new Listener()};
    };
    const auto make = [](const Case& c) {
        Twin t;
        t.source = MakeDataset<SyncDataset>({3, 1, 2, 5, 4});
        if (c.rows) {
            t.source = MakeDataset<SyncDataset>({});
            t.source->SetLoadStatus(1);
            for (int i = 0; i < c.rows; ++i)
                t.source->SetColumn(lumtest::AddRawRow(*t.source), 0, Cy_Variant(int32_t(i)));
            t.source->SetLoadStatus(0);
        }
        t.view = ViewPtr(c.reversed ? new ReversedView() : new Cy_FilteredDataset());
        t.view->SetCurrentKeyStr(Cy_XString(c.keys));
        t.view->SetCurrentFilterStr(Cy_XString(c.filter));
        t.view->BindDataset(t.source.Get(), CY_DSBIND_PLAIN);
        for (int row = 0; c.before[row]; ++row) {
            t.source->SetSelect(row, c.before[row] == '1');
            t.view->SetSelect(row, c.before[row] == '1');
        }
        t.heardSource->Attach(*t.source, CY_DSEVENT_ONROWSETCHANGED);
        t.heardView->Attach(*t.view, CY_DSEVENT_ONROWSETCHANGED);
        return t;
    };
    const auto reasons = [](const Listener& heard) {
        std::string text;
        for (const lumtest::EventRecord& e : heard.events)
            text += std::to_string(e.reason) + ":" + std::to_string(e.row) + " ";
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Twin apart = make(c), together = make(c);
        // The long rows' filters leave holes.
        if (c.rows && c.filter[0])
            ASSERT_LT(apart.view->GetRowCount(), apart.source->GetRowCount());
        // The model: every view row of the range flips or takes the flag,
        // and so does the source row it shows.
        std::string source = Selection(*apart.source), view = Selection(*apart.view);
        for (int row = std::max(std::min(c.first, c.last), 0);
             row <= std::min(std::max(c.first, c.last), apart.view->GetRowCount() - 1); ++row) {
            const auto mark = [&](char& flag) { flag = c.invert ? (flag == '1' ? '0' : '1') : (c.select ? '1' : '0'); };
            mark(view[size_t(row)]);
            const int raw = apart.view->GetRawIndex(row, -1);
            if (raw >= 0 && raw < int(source.size()))
                mark(source[size_t(raw)]);
        }

        apart.source->SetSelectRange(c.first, c.last, c.select, c.invert, apart.view.Get(), c.keepEvents);
        apart.view->SetSelectRange(c.first, c.last, c.select, c.invert, nullptr, c.keepEvents);
        together.source->SetSelectRangeWithView(c.first, c.last, c.select, c.invert, *together.view, c.keepEvents);

        EXPECT_EQ(Selection(*together.source), source);
        EXPECT_EQ(Selection(*together.view), view);
        EXPECT_EQ(Selection(*apart.source), source);
        EXPECT_EQ(Selection(*apart.view), view);
        EXPECT_EQ(together.source->IsIndexed(), apart.source->IsIndexed());
        EXPECT_EQ(together.view->IsIndexed(), apart.view->IsIndexed());
        EXPECT_EQ(reasons(*together.heardSource), reasons(*apart.heardSource));
        EXPECT_EQ(reasons(*together.heardView), reasons(*apart.heardView));
        if (!c.keepEvents) {
            ASSERT_EQ(together.heardSource->events.size(), 1u);
            EXPECT_EQ(together.heardSource->events[0].reason, CY_DSREASON_ENABLEEVENT);
        }
    }
}

// A view following the source's position finds the row that shows the
// source's new row after every kind of change to its index: it must agree
// with a search of the view's rows, hidden rows included (-1). The view
// places a row added to the source last (it is re-sorted before its value
// is set).
TEST(FilteredDatasetTest, FollowedRowAfterEveryIndexChange)
{
    SourcePtr source = MakeDataset<SyncDataset>({3, 1, 2, 5, 4});
    SourcePtr other = MakeDataset<SyncDataset>({7, 9, 8});
    ViewPtr view(new Cy_FilteredDataset());
    view->BindDataset(source.Get(), CY_DSBIND_FOLLOW_POSITION);
    struct Step {
        const char* name;
        void (*change)(SyncDataset& source, SyncDataset& other, Cy_FilteredDataset& view);
        const char* shown;
    };
    const Step steps[] = {
        {"no index", [](SyncDataset&, SyncDataset&, Cy_FilteredDataset&) {}, "3,1,2,5,4"},
        {"sorted",
         [](SyncDataset&, SyncDataset&, Cy_FilteredDataset& v) {
             v.SetCurrentKeyStr(Cy_XString("S:-a"));
             v.SortOrGroup();
         },
         "5,4,3,2,1"},
        {"filtered",
         [](SyncDataset&, SyncDataset&, Cy_FilteredDataset& v) {
             v.SetCurrentFilterStr(Cy_XString("a != 2"));
             v.ReFilter(1);
         },
         "5,4,3,1"},
        {"filtered otherwise, as many rows",
         [](SyncDataset&, SyncDataset&, Cy_FilteredDataset& v) {
             v.SetCurrentFilterStr(Cy_XString("a != 4"));
             v.ReFilter(1);
         },
         "5,3,2,1"},
        {"source row inserted",
         [](SyncDataset& s, SyncDataset&, Cy_FilteredDataset&) {
             s.InsertRow(1, CY_ROWTYPE_NORMAL);
             s.SetColumn(1, 0, Cy_Variant(int32_t(6)));
         },
         "5,3,2,1,6"},
        {"source row deleted", [](SyncDataset& s, SyncDataset&, Cy_FilteredDataset&) { s.DeleteRow(0, 0); },
         "5,2,1,6"},
        {"rows exchanged in the view",
         [](SyncDataset&, SyncDataset&, Cy_FilteredDataset& v) { v.ExchangeRow(0, 3, -1); }, "6,2,1,5"},
        {"grouped",
         [](SyncDataset&, SyncDataset&, Cy_FilteredDataset& v) {
             v.SetCurrentKeyStr(Cy_XString("G:a"));
             v.SortOrGroup();
         },
         ""},
        {"another source",
         [](SyncDataset&, SyncDataset& o, Cy_FilteredDataset& v) {
             v.SetCurrentKeyStr(Cy_XString("S:a"));
             v.SetCurrentFilterStr(Cy_XString("a != 9"));
             v.BindDataset(&o, CY_DSBIND_FOLLOW_POSITION);
         },
         "7,8"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*source, *other, *view);
        if (step.shown[0])
            EXPECT_EQ(Column(*view), step.shown);
        Cy_Dataset* bound = view->GetBindedDataset();
        for (int row = 0; row < bound->GetRowCount(); ++row) {
            int expected = -1;
            for (int v = view->GetRowCount() - 1; v >= 0; --v)
                if (view->GetRawIndex(v, -1) == row)
                    expected = v;
            bound->SetRowPosition(-1, 0);
            bound->SetRowPosition(row, 0);
            EXPECT_EQ(view->GetRowPosition(), expected) << "source row " << row;
        }
    }
}

TEST(FilteredDatasetTest, SelectRangeMapsViewRowsAndRaisesOneNotification)
{
    SourcePtr source = MakeDataset<SyncDataset>({3, 1, 2});
    ViewPtr view = MakeView(source, CY_DSBIND_PLAIN, "S:a");
    source->SetSelect(0, 1);
    Cy_ObjectPtrT<Listener> heard(new Listener());
    heard->Attach(*source, CY_DSEVENT_ONROWSETCHANGED);

    // View rows 0..2 (a = 1, 2, 3) are source rows 1, 2 and 0; rows past
    // the view's end map to nothing and are passed over.
    source->SetSelectRange(0, 5, 0, 1, view.Get(), 0);
    EXPECT_EQ(Selection(*source), "011");
    ASSERT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(heard->events[0].reason, CY_DSREASON_ENABLEEVENT);
    EXPECT_EQ(heard->events[0].row, -1);
    EXPECT_EQ(heard->events[0].count, -1);

    // Events kept: each flag that changes says so itself.
    heard->events.clear();
    source->SetSelectRange(1, 0, 0, 0, nullptr, 1);
    EXPECT_EQ(Selection(*source), "001");
    ASSERT_EQ(heard->events.size(), 1u);
    EXPECT_EQ(heard->events[0].reason, CY_DSREASON_ROWSTATE);
    EXPECT_EQ(heard->events[0].row, 1);

    // Events already off stay off and nothing is heard; both rows negative
    // is no range at all.
    heard->events.clear();
    source->EnableEvent(0);
    source->SetSelectRange(0, 2, 1, 0, nullptr, 0);
    source->SetSelectRange(-1, -3, 0, 0, nullptr, 0);
    EXPECT_EQ(source->IsEnableEvent(), 0);
    EXPECT_EQ(Selection(*source), "111");
    EXPECT_TRUE(heard->events.empty());
}
