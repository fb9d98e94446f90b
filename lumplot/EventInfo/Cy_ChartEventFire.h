// How every chart part fires a chart event:
//
// 1. Nothing happens, and no info is made, unless the component whose
//    enableevent decides (the firing part, or the chart for the update
//    events) lets events through and the event object exists and has a
//    handler.
// 2. A fresh info of the event's class is made, the caller fills the
//    fields the event carries, and the event object fires it with the
//    sender and stop flag 0, so no handler's answer stops a chart event.
// 3. The firing holds the event object and the info: a handler may drop
//    the part's reference to the event, or keep the info for later (the
//    info's owner and chart pointers are only kept, never read through).
#pragma once

#include "lumplot/Module/Cy_ChartOwner.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdint>

// What the event's handlers answered (FireEvent's result), 0 when it did
// not fire.
template <class Info, class Fill>
int32_t CyChartFire(const Cy_Component& gate, Cy_Object& sender, const Cy_ObjectPtrT<Cy_EventObject>& event,
                    Fill&& fill)
{
    if (!cy_widget_events::CanFire(gate, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Info> info(new Info());
    if (!info)
        return 0;
    fill(*info);
    return hold->FireEvent(&sender, info.Get(), 0);
}

// A property set of an axis or a series as the chart hears of it through
// its update event (onupdateaxis, onupdateseries; event names which):
// 1. Only the outermost set of a nest reports (a set by name reaches the
//    row's set inside), and only once the setter is created and while the
//    chart lets the event fire.
// 2. The value is read before and after the set; the event fires only
//    when the two differ, with the chart as owner and sender.
// fill adds the fields the info carries beyond the name and the values.
// chart is the setter's own reference, read again after the set.
template <class Info, class Set, class Get, class Fill>
int32_t CyChartReportedSet(bool& reporting, bool created, Cy_ChartOwner* const& chart,
                           const Cy_ObjectPtrT<Cy_EventObject>& (Cy_ChartOwner::*event)() const, const char* name,
                           Set&& set, Get&& get, Fill&& fill)
{
    const bool report =
        !reporting && created && chart && cy_widget_events::CanFire(chart->GetChartComponent(), (chart->*event)());
    if (!report)
        return set();
    reporting = true;
    Cy_Variant before;
    (void)get(before);
    const int32_t result = set();
    Cy_Variant after;
    (void)get(after);
    reporting = false;
    if (Var_Cmp(after, before, CY_OP_STRICT_EQ) == 0) {
        Cy_Component& owner = chart->GetChartComponent();
        (void)CyChartFire<Info>(owner, owner, (chart->*event)(), [&](Info& info) {
            info.SetOwner(&owner);
            info.propid = name;
            info.oldvalue = before;
            info.newvalue = after;
            fill(info);
        });
    }
    return result;
}
