// Cy_ChartFormatChangeEventInfo's class object and its read-only rows, merged above
// Cy_EventInfo's.
#include "lumplot/EventInfo/Cy_ChartFormatChangeEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"

// Publishes a format change to scripts as the old and new ids and a reason code.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartFormatChangeEventInfo, Cy_EventInfo, 1, 0)

namespace {

using I = Cy_ChartFormatChangeEventInfo;
using cy_chart_info::Row;

// Both ids are typed as any value for scripts, but the fields are texts, so they use the plain
// member getter and not kReadVariant. An info whose reason is never set reads 10.
constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<CyReadMember<&I::newvalue>>("newvalue", cy_chart_info::kAnyValue),
    Row<CyReadMember<&I::oldvalue>>("oldvalue", cy_chart_info::kAnyValue),
    Row<CyReadMember<&I::reason>>("reason", cy_chart_info::kInteger),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartFormatChangeEventInfo, Cy_EventInfo, kRows, {})

Cy_ChartFormatChangeEventInfo::Cy_ChartFormatChangeEventInfo()
{
}

Cy_ChartFormatChangeEventInfo::~Cy_ChartFormatChangeEventInfo() = default;
