// Cy_ChartAxisEventInfo's class object and its read-only rows, merged above
// Cy_EventInfo's.
#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"

#include "lumplot/EventInfo/Cy_ChartInfoRows.h"

// Publishes the axis info's fields to scripts through the kRows table, whose getters read what the
// firing code stored.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartAxisEventInfo, Cy_EventInfo, 1, 0)

namespace {

using I = Cy_ChartAxisEventInfo;
using cy_chart_info::Row;

// The two values are variants and go through kReadVariant, which copies them out; the two texts
// are read as plain members.
constexpr _MAP_OBJPROP_INFO kRows[] = {
    Row<CyReadMember<&I::axisid>>("axisid", cy_chart_info::kText, 1),
    Row<cy_chart_info::kReadVariant<I, &I::newvalue>>("newvalue", cy_chart_info::kAnyValue),
    Row<cy_chart_info::kReadVariant<I, &I::oldvalue>>("oldvalue", cy_chart_info::kAnyValue),
    Row<CyReadMember<&I::propid>>("propid", cy_chart_info::kText),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ChartAxisEventInfo, Cy_EventInfo, kRows, {})

Cy_ChartAxisEventInfo::Cy_ChartAxisEventInfo(Cy_Object* owner) : m_owner(owner)
{
    // Until the firing code fills them, both values read as integer -1, not as NULL.
    newvalue = int32_t(-1);
    oldvalue = int32_t(-1);
}

Cy_ChartAxisEventInfo::~Cy_ChartAxisEventInfo() = default;
