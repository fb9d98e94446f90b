// How a chart part takes the left button and fires its pointer events.
//
// 1. Each part keeps a mouse status pair: 70 normal, 71 pressed (72 counts
//    as pressed too). A left press moves the current status into the
//    previous one and makes it 71; a left release does the same with 70.
//    From the press to the release the part holds the pointer, so that a
//    release outside it still reaches it (and clicks nothing): a release
//    without a press of its own never finds the part pressed.
// 2. After each move the part checks for a click: a pair going from
//    pressed to 70 whose message point lies in the part's region fires
//    onclick; a fresh press, or any other pair, does nothing.
// 3. Every firing makes a fresh chart info over the message record and the
//    chart. The record belongs to the dispatch and dies with it, so the
//    info lets go of it as soon as the handlers have run: a handler that
//    keeps the info reads -1 for its point afterwards, never freed memory.
#pragma once

#include "lumplot/Module/Cy_ChartOwner.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <cstdint>

struct ChartPartMouse {
    enum : int16_t { kNormal = 70, kPressed = 71, kPressedToo = 72 };

    int16_t status = kNormal;
    int16_t previous = kNormal;
    bool holding = false;  // the part took the pointer at its press

    void MoveTo(int16_t next)
    {
        previous = status;
        status = next;
    }
    bool IsRelease() const { return (previous == kPressed || previous == kPressedToo) && status == kNormal; }
};

inline void CyChartPartPress(Cy_Component& part, ChartPartMouse& mouse)
{
    mouse.MoveTo(ChartPartMouse::kPressed);
    Cy_Canvas* own = part.GetComponentCanvas();
    if (own && !mouse.holding) {
        (void)own->SetCapture();
        mouse.holding = true;
    }
}

inline void CyChartPartRelease(Cy_Component& part, ChartPartMouse& mouse)
{
    mouse.MoveTo(ChartPartMouse::kNormal);
    Cy_Canvas* own = part.GetComponentCanvas();
    if (mouse.holding && own)
        (void)own->ReleaseCapture();
    mouse.holding = false;
}

// What the handlers answered, 0 when the event did not fire.
template <class Info>
int32_t CyChartFirePointer(Cy_Component& part, Cy_ChartOwner* chart, const Cy_ObjectPtrT<Cy_EventObject>& event,
                           CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!cy_widget_events::CanFire(part, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Info> info(new Info(CyChartComponentOf(chart)));
    if (!info)
        return 0;
    info->SetMessageArgument(record);
    const int32_t result = hold->FireEvent(&part, info.Get(), 0);
    info->SetMessageArgument(nullptr);
    return result;
}

// Rule 2 above for the part; without a message record it only repaints.
template <class ClickInfo>
int32_t CyChartCheckClick(Cy_Component& part, const ChartPartMouse& mouse, Cy_ChartOwner* chart,
                          const Cy_ObjectPtrT<Cy_EventObject>& onclick, void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (!record) {
        part.Redraw(4);
        return 0;
    }
    if (!mouse.IsRelease())
        return 0;
    const CY_WINMSG_MOUSE_ARG* pointer = cy_widget_events::MouseOf(record);
    if (!pointer || !part.CheckRegion(Cy_Point(pointer->x, pointer->y), 0))
        return 0;
    (void)CyChartFirePointer<ClickInfo>(part, chart, onclick, record);
    return 0;
}
