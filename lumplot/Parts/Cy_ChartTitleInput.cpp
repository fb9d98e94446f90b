// The title's mouse: each button message fires its event with a chart mouse
// info, and the left button's press and release move the status pair that
// turns a press and a release inside the title into onclick
// (Cy_ChartPartInput.h). A drag from the title carries the title's text
// and starts only when ondrag's handlers answer 1.
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDragEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDragStart.h"
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"
#include "lumplot/Module/Cy_ChartOwner.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"

namespace {

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

// Handed to CheckKeyStatus on a press, as a second test beside the button bit the message itself
// carries.
constexpr int kVirtualLeftButton = 1;
}  // namespace

int32_t Cy_ChartTitle::CheckClick(void* info)
{
    // Judges the click from m_mouse, so both callers update that status first; they also drop its
    // result, leaving the answer to the message to the button event alone.
    return CyChartCheckClick<Cy_ChartClickEventInfo>(*this, m_mouse, m_chart, onclick, info);
}

// The test of info comes before RecordOf(info) is reached, so a null info fires nothing and
// answers 0. The second parameter is the name of the title's own event member.
#define CY_TITLE_POINTER_EVENT(handler, event)                                                       \
    int Cy_ChartTitle::handler(Cy_Canvas*, Cy_WinMsgEventInfo* info)                                 \
    {                                                                                                \
        return info ? CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, event, RecordOf(info)) : 0; \
    }
CY_TITLE_POINTER_EVENT(OnLButtonDblClk, ondblclick)
CY_TITLE_POINTER_EVENT(OnMouseDown, onmousedown)
CY_TITLE_POINTER_EVENT(OnMouseUp, onmouseup)
#undef CY_TITLE_POINTER_EVENT

int Cy_ChartTitle::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Without a chart the right button fires nothing, whereas the handlers made by the macro pass
    // m_chart on untested.
    if (!info || !m_chart)
        return 0;
    return CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, onrbuttondown, RecordOf(info));
}

int Cy_ChartTitle::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !m_chart)
        return 0;
    return CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, onrbuttonup, RecordOf(info));
}

int Cy_ChartTitle::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // A handler may take the title off the chart.
    const Cy_ObjectPtrT<Cy_ChartTitle> keep(this);
    // The handlers run before m_mouse changes, so onlbuttondown still sees the status from before
    // this press.
    const int result = CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, onlbuttondown, RecordOf(info));
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    // Both the message's button mask and CheckKeyStatus must confirm the left button. If either
    // fails, the event has fired but no press is recorded and no click is checked.
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(kVirtualLeftButton, 0)) {
        CyChartPartPress(*this, m_mouse);
        (void)CheckClick(info);
    }
    return result;
}

int Cy_ChartTitle::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ChartTitle> keep(this);
    const int result = CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, onlbuttonup, RecordOf(info));
    // Unlike the press, the release is recorded without testing the buttons, and before
    // CheckClick, which needs both halves of the pair.
    CyChartPartRelease(*this, m_mouse);
    (void)CheckClick(info);
    return result;
}

// --- drags ------------------------------------------------------------------------------------

template <class After>
int Cy_ChartTitle::FireDrag(const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record,
                            After&& after)
{
    // The info is built only when the event can fire; a null one stands for "nothing to fire"
    // below.
    const Cy_ObjectPtrT<Cy_ChartDragEventInfo> info(
        cy_widget_events::CanFire(*this, event) ? new Cy_ChartDragEventInfo(CyChartComponentOf(m_chart)) : nullptr);
    if (!info) {
        // The callback runs on this path too, with no info and result 0, so that OnDrag settles
        // its drag whether or not an event fired.
        after(nullptr, 0);
        return 0;
    }
    // The event parameter refers to the title's own member, which a handler may reassign; this
    // second reference keeps the object alive until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    info->SetMessageArgument(record);
    info->itemindex = -1;
    info->value = GetTitleItemText(-1);
    const int result = hold->FireEvent(this, info.Get(), 0);
    after(info.Get(), result);
    // The record is lent for this message only. It is taken back after the callback, which may
    // still read it, and before a script that kept the info could reach it later.
    info->SetMessageArgument(nullptr);
    return result;
}

int Cy_ChartTitle::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ChartTitle> keep(this);
    CY_WINMSG_DRAG_ARG* drag = CyChartDragOf(RecordOf(info));
    // The offer goes into the drag record before the handlers run, and only if there is an event
    // to fire; the settling in the callback happens in either case.
    if (cy_widget_events::CanFire(*this, ondrag))
        CyChartOfferDrag(drag, canvas.Get(), text);
    return FireDrag(ondrag, RecordOf(info), [&](Cy_ChartDragEventInfo* fired, int result) {
        CyChartSettleDrag(drag, canvas.Get(), text, fired, result, this);
    });
}

int Cy_ChartTitle::OnDragMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // No reference to the title is held here: once the handlers return, FireDrag works on its
    // locals only.
    if (!info || !g_DragDropMgr.IsDragging())
        return 0;
    return FireDrag(ondragmove, RecordOf(info), [](Cy_ChartDragEventInfo*, int) {});
}

int Cy_ChartTitle::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !g_DragDropMgr.IsDragging())
        return 0;
    // Needed because the title is passed to Dropped after the handlers have run.
    const Cy_ObjectPtrT<Cy_ChartTitle> keep(this);
    const int result = FireDrag(ondrop, RecordOf(info), [](Cy_ChartDragEventInfo*, int) {});
    // Only a nonzero answer reports the drop to the manager. A title whose ondrop cannot fire gets
    // 0 from FireDrag and so does not claim it.
    if (result)
        (void)g_DragDropMgr.Dropped(this);
    return result;
}
