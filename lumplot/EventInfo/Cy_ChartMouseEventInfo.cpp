// Cy_ChartMouseEventInfo's class object and its read-only rows, merged above
// Cy_MouseEventInfo's.
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"

// Gives scripts two readable members in one constant table, itemindex through a plain member
// reader and value through a variant reader, which the map macro joins to the mouse info's own.
// The constructor keeps the chart pointer and sets value to NULL, to go with the itemindex of -1
// that stands for no item.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartMouseEventInfo, Cy_MouseEventInfo, 1, 0)

namespace {

using I = Cy_ChartMouseEventInfo;
using cy_chart_info::Row;

constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<CyReadMember<&I::itemindex>>("itemindex", cy_chart_info::kInteger),
    Row<cy_chart_info::kReadVariant<I, &I::value>>("value", cy_chart_info::kAnyValue),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartMouseEventInfo, Cy_MouseEventInfo, kRows, {})

Cy_ChartMouseEventInfo::Cy_ChartMouseEventInfo(Cy_Object* chart) : m_chart(chart)
{
    (void)value.SetNULL();
}

// m_chart is a plain pointer, so the end of an info leaves the chart as it is.
Cy_ChartMouseEventInfo::~Cy_ChartMouseEventInfo() = default;
