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

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/object/Cy_EventObject.h"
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
