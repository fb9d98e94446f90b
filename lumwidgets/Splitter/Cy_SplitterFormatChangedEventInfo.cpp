// Cy_SplitterFormatChangedEventInfo's class object and its read-only rows,
// merged with the event info's.
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"

#include "lumwidgets/Common/Cy_WidgetStyleRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_SplitterFormatChangedEventInfo, Cy_EventInfo, 0, 0)

namespace {

using cy_widget_style_rows::Row;
using Info = Cy_SplitterFormatChangedEventInfo;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_SplitterFormatChangedEventInfo> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyReadOnly(Row<&Info::get_reason>("reason", 0, 0, "", "0", 8, "", 0)),
        CyReadOnly(Row<&Info::get_oldvalue>("oldvalue", 0, 0, "", "0", 8, "", 0)),
        CyReadOnly(Row<&Info::get_newvalue>("newvalue", 0, 0, "", "0", 8, "", 0)),
    };
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SplitterFormatChangedEventInfo, Cy_EventInfo,
                         Cy_ScriptTable<Cy_SplitterFormatChangedEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_SplitterFormatChangedEventInfo::get_reason(Cy_Variant& out)
{
    out = Cy_Variant(reason);
    return 0;
}

int32_t Cy_SplitterFormatChangedEventInfo::get_oldvalue(Cy_Variant& out)
{
    out = oldvalue;
    return 0;
}

int32_t Cy_SplitterFormatChangedEventInfo::get_newvalue(Cy_Variant& out)
{
    out = newvalue;
    return 0;
}
