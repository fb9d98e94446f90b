// The Chart's script methods that change its series: appendSeries,
// deleteSeries, updateSeries, selectData and selectSeries. A series is
// named by its position (any value that converts to an integer) or by its
// id (a text, matched as written). Each failure sets the result and answers
// the engine's code for it before anything changes.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/EventInfo/Cy_ChartEventFire.h"
#include "lumplot/EventInfo/Cy_ChartSelectEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartSeriesEventInfo.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include <strings.h>

namespace {

// Checks the script's arguments, finds the series they name and changes the chart's series set.
// PositionOf and SeriesOf do the lookup; deleteSeries uses only the position, because it fetches
// the member anew in each round. appendSeries has MakeSeries build a complete series before the
// set sees it. Appending and deleting renumber the set and drop the remembered hit items before
// RecalcLayout(4). Events fire before a removal but after an append or a selection. ReleaseSeries
// takes all series down without firing anything here.
constexpr int32_t kNeedsArguments = static_cast<int32_t>(0x8500012b);
// Both 0x85 literals are above the int32_t maximum, so the cast turns them into negative codes;
// the 0x05 codes below fit and stay positive.
constexpr int32_t kInternal = static_cast<int32_t>(0x85000002);
constexpr int32_t kTypeMismatch = 0x05000001;
constexpr int32_t kOutOfRange = 0x05000002;
constexpr int32_t kWrongValue = 0x05000003;
constexpr int32_t kNotImplemented = 0x05000004;

const Cy_Rect kNewSeriesRect(0, 0, 17, 17);

// Sets the result to NULL and hands the code back, so that a check can end in one return. Two
// exits bypass it because their result is -1: appendSeries with one argument and deleteSeries out
// of range.
int32_t Fail(Cy_Variant& result, int32_t code)
{
    (void)result.SetNULL();
    return code;
}

// The keyword of a series type given in any case; null for none.
const char* TypeKeyword(const Cy_XString& text)
{
    // The answer is the lower-case literal, not the caller's text: "BAR" gives "bar". The pointer
    // therefore stays valid after the text is gone. An empty text never reaches strcasecmp.
    for (const char* keyword : {"line", "bar", "pie"})
        if (!text.IsEmpty() && strcasecmp(text.GetString(), keyword) == 0)
            return keyword;
    return nullptr;
}

// Neither means the argument is no integer and no text; Missing means it is usable but no member
// stands there. The two select methods answer different codes for them, updateSeries the same one.
enum class Lookup { Found, Missing, Neither };

// The position the argument names: an integer as given, a text through
// the member names (-1 for none, or without a set).
Lookup PositionOf(const Cy_Variant& arg, Cy_ChartSeriesSet* set, int& position)
{
    const Cy_Variant& v = arg.Deref();
    // The integer test comes first, so a value that passes both tests counts as a position and is
    // never looked up as an id.
    if (v.IsCompatibleToInteger())
        position = v.ToInt32();
    else if (v.IsCompatibleToString())
        position = set ? set->FindSeries(v.ToString().GetString()) : -1;
    else
        return Lookup::Neither;
    // Found says only that position was written. It may still be -1 or past the last member, so
    // the caller has to check it.
    return Lookup::Found;
}

// The member the argument names, when there is one.
Lookup SeriesOf(const Cy_Variant& arg, Cy_ChartSeriesSet* set, Cy_ChartSeries*& series, int& position)
{
    position = -1;
    if (PositionOf(arg, set, position) == Lookup::Neither)
        return Lookup::Neither;
    // An unknown id arrives here as -1 and an integer arrives unchecked; both count on GetSeries
    // answering null where no member stands. The pointer handed out is not counted, so callers
    // take a hold before they run anything that can reach a handler.
    series = set ? set->GetSeries(position) : nullptr;
    return series ? Lookup::Found : Lookup::Missing;
}

}  // namespace

// The chart is both gate and sender, and the lambda runs only when the event will really fire.
// Only appending and deleting come through here; no property changes in them, so both values are
// integer 0.
void Cy_Chart::FireSeriesEvent(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_ChartSeries& series, int index)
{
    (void)CyChartFire<Cy_ChartSeriesEventInfo>(*this, *this, event, [&](Cy_ChartSeriesEventInfo& info) {
        info.SetOwner(this);
        info.newvalue.Set(int32_t(0));
        info.oldvalue.Set(int32_t(0));
        info.seriesid = series.GetName();
        info.seriesindex = index;
        info.type = series.GetSeriesTypeName();
    });
}

// A row of -1 stands for the series as a whole, as selectSeries passes it; selectData passes a row
// it has already checked, so handlers can tell the two apart by dataindex.
void Cy_Chart::FireSelectEvent(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_ChartSeries& series, int index,
                               int row, bool select)
{
    (void)CyChartFire<Cy_ChartSelectEventInfo>(*this, *this, event, [&](Cy_ChartSelectEventInfo& info) {
        info.SetOwner(this);
        info.dataindex = row;
        info.select = select;
        info.seriesid = series.GetName();
        info.seriesindex = index;
    });
}

// Creates a series through its class object and takes it through the creation steps, with the set
// as parent. The result is not yet a member of the set: the caller must add it or destroy it. Null
// comes back when there is no class object or no instance.
Cy_ObjectPtrT<Cy_ChartSeries> Cy_Chart::MakeSeries(const Cy_XString& type, const Cy_XString& name,
                                                    const Cy_XString& data)
{
    Cy_ClassObjectBase* kind = Cy_ChartSeries::GetClassObject();
    Cy_ObjectPtrT<Cy_ChartSeries> series(kind ? static_cast<Cy_ChartSeries*>(kind->CreateInstanceObject()) : nullptr);
    if (!series)
        return series;
    Cy_ChartSeriesSet* set = GetSeriesSet();
    (void)series->RunOnCreate(set, nullptr, nullptr, 0);
    series->SetParentObject(set);
    // The series' canvas is placed in the chart's container canvas; while the chart has none, this
    // step is skipped and the others still run.
    if (canvas && canvas->ContainerCanvas())
        (void)series->CreateCanvas(series.Get(), canvas->ContainerCanvas(), nullptr, kNewSeriesRect, 0, 0);
    (void)series->RunOnCreated();
    series->SetName(name.GetString());
    series->SetStyleUseType(1);
    (void)series->set_type(Cy_Variant(type));
    (void)series->set_data(Cy_Variant(data));
    (void)series->ApplyCSSObject(nullptr);
    (void)series->AttachSeries(-1);
    return series;
}

// Takes type, id and data, all as texts, and answers the new position. Every argument is checked
// before MakeSeries, so a refused call has created nothing.
int32_t Cy_Chart::method_appendSeries(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // This must stand before the general count check, which would otherwise answer kNeedsArguments
    // with a NULL result.
    if (argc == 1) {
        result.Set(int32_t(-1));
        return kNotImplemented;
    }
    if (argc != 3 || !args)
        return Fail(result, kNeedsArguments);
    for (int i = 0; i < 3; ++i)
        if (!args[i].Deref().IsCompatibleToString())
            return Fail(result, kTypeMismatch);
    const Cy_XString name = args[1].Deref().ToString();
    Cy_ChartSeriesSet* set = GetSeriesSet();
    if (!set)
        return Fail(result, kInternal);
    // A position of 0 or more means the id is taken. A second series with the same id could not be
    // told apart in a lookup by id.
    if (set->FindSeries(name.GetString()) >= 0)
        return Fail(result, kWrongValue);
    const char* type = TypeKeyword(args[0].Deref().ToString());
    if (!type)
        return Fail(result, kWrongValue);

    // Stays -1 when MakeSeries gives no series; the steps below then still run, and the script
    // receives -1.
    int position = -1;
    if (Cy_ObjectPtrT<Cy_ChartSeries> series = MakeSeries(Cy_XString(type), name, args[2].Deref().ToString())) {
        position = set->Add(series.Get());
        // The set refused a series that is already created, so it is destroyed and unparented
        // before the last hold goes. AddControl comes later, so the chart's controls need no
        // undoing.
        if (position < 0) {
            series->Destroy();
            series->SetParentObject(nullptr);
            return Fail(result, kWrongValue);
        }
        AddControl(series.Get());
    }
    // A new series' canvas could cover the scroll bar and the detail part, so both are raised
    // again. The detail part goes last and ends on top.
    for (Cy_ObjectPtr* front : {&m_xAxisScroll, &m_detail})
        if (auto* part = static_cast<Cy_Component*>(front->Get()); part && part->canvas)
            (void)part->canvas->BringToFront();
    (void)set->RenumberSeries();
    ForgetAllHitItems(m_hitState);
    if (Cy_ChartSeries* added = set->GetSeries(position))
        FireSeriesEvent(onappendseries, *added, position);
    (void)RecalcLayout(4);
    result.Set(int32_t(position));
    return 0;
}

// Takes a position or id and an optional count, 1 by default. With series A, B, C, D,
// deleteSeries(1, 2) removes B, then C, which has moved up to position 1.
int32_t Cy_Chart::method_deleteSeries(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 2)
        return Fail(result, kNeedsArguments);
    if (argc < 1 || !args)
        return Fail(result, kTypeMismatch);
    int count = 1;
    if (argc == 2) {
        if (!args[1].Deref().IsCompatibleToInteger())
            return Fail(result, kTypeMismatch);
        count = args[1].Deref().ToInt32();
    }
    Cy_ChartSeriesSet* set = m_seriesSet.Get();
    int position = -1;
    if (PositionOf(args[0], set, position) == Lookup::Neither)
        return Fail(result, kTypeMismatch);
    // An unknown id also ends here, as -1. A count of 0 passes: nothing is removed and the answer
    // is 0. A position past the end passes too, and the loop stops in its first round.
    if (position < 0 || count < 0 || !set) {
        result.Set(int32_t(-1));
        return kOutOfRange;
    }
    // Every repetition takes the member at the same position; once none is
    // left there the rest would find none either.
    for (int done = 0; done < count; ++done) {
        // The counted hold keeps the series alive through the handler and the teardown, even if
        // the set drops its own reference.
        Cy_ObjectPtrT<Cy_ChartSeries> series(set->GetSeries(position));
        if (!series)
            break;
        FireSeriesEvent(ondeleteseries, *series, position);
        // A handler may have changed the set.
        if (set->GetSeries(position) != series.Get())
            continue;
        DelControl(series.Get());
        series->Destroy();
        series->SetParentObject(nullptr);
        series->ForgetChart();
        (void)set->RemoveAt(position);
    }
    (void)set->RenumberSeries();
    ForgetAllHitItems(m_hitState);
    (void)RecalcLayout(4);
    // The answer is the count asked for, not the number removed: deleteSeries(1, 5) on three
    // series removes two and answers 5.
    result.Set(int32_t(count));
    return 0;
}

int32_t Cy_Chart::method_updateSeries(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 3 || !args)
        return Fail(result, kNeedsArguments);
    // The new value must convert to text, yet SetProperty receives the argument itself, not its
    // text.
    if (!args[1].Deref().IsCompatibleToString() || !args[2].Deref().IsCompatibleToString())
        return Fail(result, kTypeMismatch);
    Cy_ChartSeries* series = nullptr;
    int position = -1;
    if (SeriesOf(args[0], m_seriesSet.Get(), series, position) != Lookup::Found)
        return Fail(result, kOutOfRange);
    // Setting a property can run script handlers that delete this series; the hold keeps it valid
    // until the method ends.
    const Cy_ObjectPtrT<Cy_ChartSeries> hold(series);
    if (series->SetProperty(args[1].Deref().ToString(), args[2]) != 0)
        return Fail(result, kOutOfRange);
    // The member is read again, as a handler may have let the set go meanwhile.
    if (m_seriesSet)
        (void)m_seriesSet->RenumberSeries();
    (void)RecalcLayout(4);
    result = true;
    return 0;
}

int32_t Cy_Chart::method_selectData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 3 || !args)
        return Fail(result, kNeedsArguments);
    if (!args[1].Deref().IsCompatibleToInteger() || !args[2].Deref().IsCompatibleToInteger())
        return Fail(result, kTypeMismatch);
    const int row = args[1].Deref().ToInt32();
    const bool select = args[2].Deref().ToBoolean() != 0;
    Cy_ChartSeries* series = nullptr;
    int position = -1;
    switch (SeriesOf(args[0], m_seriesSet.Get(), series, position)) {
    case Lookup::Neither:
        return Fail(result, kNeedsArguments);
    case Lookup::Missing:
        return Fail(result, kOutOfRange);
    case Lookup::Found:
        break;
    }
    // Comes before the row check, so a series without a select source answers kInternal whatever
    // the row.
    if (!series->HasSelectSource())
        return Fail(result, kInternal);
    // With 5 rows, 0 to 4 are valid; a series without rows refuses every row.
    if (row < 0 || row >= series->GetRowCount())
        return Fail(result, kOutOfRange);
    const Cy_ObjectPtrT<Cy_ChartSeries> hold(series);
    // The selection is written before the event fires, so handlers run after the change.
    series->WriteSelectData(row, select);
    FireSelectEvent(ondataselectchanged, *series, position, row, select);
    (void)RecalcLayout(4);
    result = true;
    return 0;
}

int32_t Cy_Chart::method_selectSeries(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args)
        return Fail(result, kNeedsArguments);
    // The flag has no type check: whatever ToBoolean makes of the value is used.
    const bool select = args[1].Deref().ToBoolean() != 0;
    Cy_ChartSeries* series = nullptr;
    int position = -1;
    switch (SeriesOf(args[0], m_seriesSet.Get(), series, position)) {
    case Lookup::Neither:
        return Fail(result, kTypeMismatch);
    case Lookup::Missing:
        return Fail(result, kOutOfRange);
    case Lookup::Found:
        break;
    }
    const Cy_ObjectPtrT<Cy_ChartSeries> hold(series);
    series->StoreSelect(select);
    FireSelectEvent(onselectchanged, *series, position, -1, select);
    (void)RecalcLayout(4);
    result = true;
    return 0;
}

// --- the chart lets its series go -----------------------------------------------------------

void Cy_Chart::ReleaseSeries()
{
    Cy_ChartSeriesSet* set = m_seriesSet.Get();
    if (!set)
        return;
    // Members stay in the set during the loop, so the index never skips one; RemoveAll drops them
    // once all are destroyed.
    for (int i = 0; i < set->GetSeriesCount(); ++i)
        if (Cy_ChartSeries* series = set->GetSeries(i)) {
            DelControl(series);
            series->Destroy();
            series->SetParentObject(nullptr);
            series->ForgetChart();
        }
    set->RemoveAll();
    set->SetParentObject(nullptr);
}
