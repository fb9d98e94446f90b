// Cy_CalendarSpinEventInfo's class object and its one read-only row,
// merged above its base's.
#include "lumwidgets/Calendar/Cy_CalendarSpinEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_CalendarSpinEventInfo, Cy_ChangeEventInfo, 1, 0)

namespace {

constexpr _MAP_OBJPROP_INFO kRows[] = {
    [] {
        _MAP_OBJPROP_INFO row =
            CyPropRow<CyRead<&Cy_CalendarSpinEventInfo::get_up>>("up", 0, CY_PROPFLAG_READONLY, "", "0", 8);
        row.info.designFlag = 1;
        row.info.typeCode = 0;
        return row;
    }(),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_CalendarSpinEventInfo, Cy_ChangeEventInfo, kRows, {})

int32_t Cy_CalendarSpinEventInfo::get_up(Cy_Variant& out) const
{
    // A number, as scripts compare it with 1 and 0.
    out.Set(m_up);
    return 0;
}

int32_t Cy_CalendarSpinEventInfo::set_up(const Cy_Variant& value)
{
    m_up = value.Deref().ToBoolean() == 1 ? 1 : 0;
    return 0;
}
