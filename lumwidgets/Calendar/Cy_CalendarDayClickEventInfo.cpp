// Cy_CalendarDayClickEventInfo's class object and its one read-only row,
// merged above its base's.
#include "lumwidgets/Calendar/Cy_CalendarDayClickEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"

// The class object and member map tie the event argument to scripts. The calendar stores the
// picked day through set_date, and a script reading "date" reaches get_date through the row below.
// The row table must stand before the member map macro that takes it.
CY_IMPLEMENT_WIDGET_CLASS(Cy_CalendarDayClickEventInfo, Cy_EventInfo, 1, 0)

namespace {

constexpr _MAP_OBJPROP_INFO kRows[] = {
    [] {
        _MAP_OBJPROP_INFO row =
            CyPropRow<CyRead<&Cy_CalendarDayClickEventInfo::get_date>>("date", 0, CY_PROPFLAG_READONLY, "", "0", 8);
        row.info.designFlag = 1;
        row.info.typeCode = 1;
        return row;
    }(),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_CalendarDayClickEventInfo, Cy_EventInfo, kRows, {})

int32_t Cy_CalendarDayClickEventInfo::get_date(Cy_Variant& out) const
{
    out = Cy_Variant(m_date);
    return 0;
}

int32_t Cy_CalendarDayClickEventInfo::set_date(const Cy_Variant& value)
{
    // An empty or null value clears the text, so get_date then hands out an empty string.
    m_date = value.IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
    return 0;
}
