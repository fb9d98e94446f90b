// Cy_ChartSeriesEventInfo's class object and its read-only rows, merged above
// Cy_EventInfo's.
#include "lumplot/EventInfo/Cy_ChartSeriesEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"

// Publishes six members of a series event to scripts through one constant table, the two values
// through a variant reader and the texts and the index through a plain member reader. The
// constructor keeps the owner pointer and gives both values a starting number; whatever the firing
// code then stores in the public fields is what the rows hand out.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeriesEventInfo, Cy_EventInfo, 1, 0)

namespace {

using I = Cy_ChartSeriesEventInfo;
using cy_chart_info::Row;

constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<cy_chart_info::kReadVariant<I, &I::newvalue>>("newvalue", cy_chart_info::kAnyValue),
    Row<cy_chart_info::kReadVariant<I, &I::oldvalue>>("oldvalue", cy_chart_info::kAnyValue),
    Row<CyReadMember<&I::propid>>("propid", cy_chart_info::kText),
    Row<CyReadMember<&I::seriesid>>("seriesid", cy_chart_info::kText),
    Row<CyReadMember<&I::seriesindex>>("seriesindex", cy_chart_info::kInteger),
    Row<CyReadMember<&I::type>>("type", cy_chart_info::kText),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartSeriesEventInfo, Cy_EventInfo, kRows, {})

Cy_ChartSeriesEventInfo::Cy_ChartSeriesEventInfo(Cy_Object* owner) : m_owner(owner)
{
    // The int32_t makes both variants hold an integer, so a handler reads -1, as for an unset
    // seriesindex, when the firing code stores no values.
    newvalue = int32_t(-1);
    oldvalue = int32_t(-1);
}

Cy_ChartSeriesEventInfo::~Cy_ChartSeriesEventInfo() = default;
