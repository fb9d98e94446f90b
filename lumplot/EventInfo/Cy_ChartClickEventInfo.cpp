// Cy_ChartClickEventInfo's class object and its read-only rows, merged above
// Cy_MouseEventInfo's.
#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"
#include "lumplot/EventInfo/Cy_ChartItemResolve.h"

// Serves itemindex and value lazily: either getter calls Resolve, which has CyResolveChartItem
// fill both fields together.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartClickEventInfo, Cy_ClickEventInfo, 1, 0)

namespace {

using I = Cy_ChartClickEventInfo;
using cy_chart_info::Row;

constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<&Cy_Object::GetThrough<&cy_chart_info::ReadResolvedIndex<I>>>("itemindex", cy_chart_info::kInteger),
    Row<&Cy_Object::GetThrough<&cy_chart_info::ReadResolvedValue<I>>>("value", cy_chart_info::kAnyValue),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartClickEventInfo, Cy_MouseEventInfo, kRows, {})

Cy_ChartClickEventInfo::Cy_ChartClickEventInfo(Cy_Object* chart) : m_chart(chart)
{
    (void)value.SetNULL();
}

Cy_ChartClickEventInfo::~Cy_ChartClickEventInfo() = default;

void Cy_ChartClickEventInfo::Resolve()
{
    // Only a success is remembered. A failed attempt leaves -1 and NULL in place and the next read
    // tries again; after a success the walk, which may also retarget the message, does not run a
    // second time.
    if (!m_resolved)
        m_resolved = CyResolveChartItem(GetMessageArgument(), m_chart, ChartItemRetarget::Click, itemindex, value);
}
