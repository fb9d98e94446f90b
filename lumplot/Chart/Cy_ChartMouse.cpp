// The chart's mouse and drags: each button message that reaches the chart's
// canvas, its own or bubbled up from a part that let it through, fires the
// chart's event with a chart info over the message (Cy_ChartPartInput.h);
// a left press and release inside the chart make onclick. A drag from the
// chart carries the chart's text and goes on only when ondrag's handlers
// answer 1.
//
// The press takes the pointer unless a part of the chart already took it:
// the release then comes back here, inside or outside the chart, so the
// status pair always hears it, and a part's release still bubbles up with
// the part's canvas as its target, which the infos' hit walk needs.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDragEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDragStart.h"
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

constexpr int kVirtualLeftButton = 1;
bool PointerTaken(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->window && record->window->GetCapture();
}

// Whether the message was meant for the bar or one of its buttons.
bool MeantFor(const Cy_Component* bar, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return bar && record && Cy_Canvas::IsChild(bar->canvas.Get(), record->target);
}

}  // namespace

int32_t Cy_Chart::CheckClick(void* info)
{
    return CyChartCheckClick<Cy_ChartClickEventInfo>(*this, m_mouse, this, onchartclick, info);
}

#define CY_CHART_POINTER_EVENT(handler, event)                                                          \
    int Cy_Chart::handler(Cy_Canvas*, Cy_WinMsgEventInfo* info)                                         \
    {                                                                                                   \
        return info ? CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, this, event, RecordOf(info)) : 0; \
    }
CY_CHART_POINTER_EVENT(OnLButtonDblClk, onchartdblclick)
CY_CHART_POINTER_EVENT(OnRButtonDown, onchartrbuttondown)
CY_CHART_POINTER_EVENT(OnRButtonUp, onchartrbuttonup)
CY_CHART_POINTER_EVENT(OnMouseDown, onchartmousedown)
CY_CHART_POINTER_EVENT(OnMouseUp, onchartmouseup)
#undef CY_CHART_POINTER_EVENT

int Cy_Chart::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // A handler may take the chart off its form.
    const Cy_ObjectPtrT<Cy_Chart> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, this, onchartlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // A press on the x axis's scroll bar scrolls: it is the bar's, and
    // letting the thumb go must not make a click of the chart's.
    if (MeantFor(GetXAxisScroll(), record))
        return result;
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(kVirtualLeftButton, 0)) {
        m_mouse.MoveTo(ChartPartMouse::kPressed);
        if (canvas && !m_mouse.holding && !PointerTaken(record)) {
            (void)canvas->SetCapture();
            m_mouse.holding = true;
        }
        (void)CheckClick(info);
    }
    return result;
}

int Cy_Chart::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Chart> keep(this);
    const int result = CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, this, onchartlbuttonup, RecordOf(info));
    CyChartPartRelease(*this, m_mouse);
    (void)CheckClick(info);
    return result;
}

// --- drags ------------------------------------------------------------------------------------

namespace {

// Fires a drag event with a fresh drag info over the record ("reserved"
// for the item), runs after with the info and the answer while the record
// is still the info's, and answers what the handlers answered; 0, with
// after told of no info, when the event does not fire.
template <class After>
int FireChartDrag(Cy_Chart& chart, const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record,
                  After&& after)
{
    const Cy_ObjectPtrT<Cy_ChartDragEventInfo> info(
        cy_widget_events::CanFire(chart, event) ? new Cy_ChartDragEventInfo() : nullptr);
    if (!info) {
        after(nullptr, 0);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    info->SetMessageArgument(record);
    info->itemindex = -1;
    info->value = Cy_Variant(Cy_XString("reserved"));
    const int result = hold->FireEvent(&chart, info.Get(), 0);
    after(info.Get(), result);
    info->SetMessageArgument(nullptr);
    return result;
}

}  // namespace

int Cy_Chart::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !cy_widget_events::CanFire(*this, onchartdrag))
        return 0;
    const Cy_ObjectPtrT<Cy_Chart> keep(this);
    CY_WINMSG_DRAG_ARG* drag = CyChartDragOf(RecordOf(info));
    CyChartOfferDrag(drag, canvas.Get(), text);
    return FireChartDrag(*this, onchartdrag, RecordOf(info), [&](Cy_ChartDragEventInfo* fired, int result) {
        CyChartSettleDrag(drag, canvas.Get(), text, fired, result, nullptr);
    });
}

int Cy_Chart::OnDragMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !g_DragDropMgr.IsDragging())
        return 0;
    return FireChartDrag(*this, onchartdragmove, RecordOf(info), [](Cy_ChartDragEventInfo*, int) {});
}

int Cy_Chart::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !g_DragDropMgr.IsDragging())
        return 0;
    const Cy_ObjectPtrT<Cy_Chart> keep(this);
    const int result = FireChartDrag(*this, onchartdrop, RecordOf(info), [](Cy_ChartDragEventInfo*, int) {});
    if (result)
        (void)g_DragDropMgr.Dropped(this);
    return result;
}
