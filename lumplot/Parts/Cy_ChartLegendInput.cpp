// The legend's mouse: each button message fires its event with a chart
// mouse info, and the left button's press and release move the status
// pair that turns a press and a release inside the legend into onclick
// (Cy_ChartPartInput.h). A drag that starts on the legend is swallowed.
#include "lumplot/Parts/Cy_ChartLegend.h"

#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"
#include "lumplot/Module/Cy_ChartOwner.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"

namespace {

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

constexpr int kVirtualLeftButton = 1;

}  // namespace

int32_t Cy_ChartLegend::CheckClick(void* info)
{
    return CyChartCheckClick<Cy_ChartClickEventInfo>(*this, m_mouse, m_chart, onclick, info);
}

#define CY_LEGEND_POINTER_EVENT(handler, event)                                                                 \
    int Cy_ChartLegend::handler(Cy_Canvas*, Cy_WinMsgEventInfo* info)                                          \
    {                                                                                                         \
        return info ? CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, event, RecordOf(info)) : 0; \
    }
CY_LEGEND_POINTER_EVENT(OnLButtonDblClk, ondblclick)
CY_LEGEND_POINTER_EVENT(OnRButtonDown, onrbuttondown)
CY_LEGEND_POINTER_EVENT(OnRButtonUp, onrbuttonup)
#undef CY_LEGEND_POINTER_EVENT

int Cy_ChartLegend::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // A handler may take the legend off the chart.
    const Cy_ObjectPtrT<Cy_ChartLegend> keep(this);
    const int result = CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, onlbuttondown, RecordOf(info));
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON) && CheckKeyStatus(kVirtualLeftButton, 0)) {
        CyChartPartPress(*this, m_mouse);
        (void)CheckClick(info);
    }
    return result;
}

// onlbuttonup is the component's own row, kept beside the legend's.
int Cy_ChartLegend::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ChartLegend> keep(this);
    const int result = CyChartFirePointer<Cy_ChartMouseEventInfo>(*this, m_chart, onlbuttonup, RecordOf(info));
    CyChartPartRelease(*this, m_mouse);
    (void)CheckClick(info);
    return result;
}

int Cy_ChartLegend::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

int Cy_ChartLegend::OnDragMove(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}

int Cy_ChartLegend::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    return 1;
}
