// Cy_ChartDataEventInfo's class object and its read-only rows, merged above
// Cy_EventInfo's.
#include "lumplot/EventInfo/Cy_ChartDataEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"

// Publishes which rows of which series changed, reading each property directly from a field the
// firing code filled.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartDataEventInfo, Cy_EventInfo, 1, 0)

namespace {

using I = Cy_ChartDataEventInfo;
using cy_chart_info::Row;

// No getter here computes or checks anything: an integer the firing code leaves out reads as -1,
// and a left-out seriesid as an empty text.
constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<CyReadMember<&I::datacount>>("datacount", cy_chart_info::kInteger),
    Row<CyReadMember<&I::dataindex>>("dataindex", cy_chart_info::kInteger),
    Row<CyReadMember<&I::seriesid>>("seriesid", cy_chart_info::kText),
    Row<CyReadMember<&I::seriesindex>>("seriesindex", cy_chart_info::kInteger),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartDataEventInfo, Cy_EventInfo, kRows, {})

Cy_ChartDataEventInfo::Cy_ChartDataEventInfo(Cy_Object* owner) : m_owner(owner)
{
}

Cy_ChartDataEventInfo::~Cy_ChartDataEventInfo() = default;
