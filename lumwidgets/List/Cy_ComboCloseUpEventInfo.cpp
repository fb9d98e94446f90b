// Cy_ComboCloseUpEventInfo's class object and its one read-only row,
// merged above the item change info's.
#include "lumwidgets/List/Cy_ComboCloseUpEventInfo.h"

#include "lumwidgets/List/Cy_ListBoxEventRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ComboCloseUpEventInfo, Cy_ItemChangeEventInfo, 1, 0)

namespace {

using Info = Cy_ComboCloseUpEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Info::get_isselect>("isselect", "0", 0),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ComboCloseUpEventInfo, Cy_ItemChangeEventInfo, kRows, {})

int32_t Cy_ComboCloseUpEventInfo::get_isselect(Cy_Variant& out) const
{
    out.Set(m_isselect);
    return 0;
}

int32_t Cy_ComboCloseUpEventInfo::set_isselect(const Cy_Variant& value)
{
    m_isselect = value.Deref().ToBoolean() == 1 ? 1 : 0;
    return 0;
}
