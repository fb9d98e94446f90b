// Cy_ChartDragEventInfo's class object and its read-only rows, merged above
// Cy_DragEventInfo's.
#include "lumplot/EventInfo/Cy_ChartDragEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"

// Adds the dragged item's index and value to the properties of the drag info it is built on.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartDragEventInfo, Cy_DragEventInfo, 1, 0)

namespace {

using I = Cy_ChartDragEventInfo;
using cy_chart_info::Row;

// Unlike the click info, nothing is resolved on reading, so the firing code must store both fields
// before the handlers run.
constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<CyReadMember<&I::itemindex>>("itemindex", cy_chart_info::kInteger),
    Row<cy_chart_info::kReadVariant<I, &I::value>>("value", cy_chart_info::kAnyValue),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartDragEventInfo, Cy_DragEventInfo, kRows, {})

Cy_ChartDragEventInfo::Cy_ChartDragEventInfo(Cy_Object* chart) : m_chart(chart)
{
    // An unfilled value reads as integer -1, where the click info's starts as NULL.
    value = int32_t(-1);
}

Cy_ChartDragEventInfo::~Cy_ChartDragEventInfo() = default;
