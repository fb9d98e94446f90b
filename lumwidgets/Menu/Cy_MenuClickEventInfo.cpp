// Cy_MenuClickEventInfo's class object, its two read-only rows and their
// getters.
#include "lumwidgets/Menu/Cy_MenuClickEventInfo.h"

#include "lumwidgets/List/Cy_ListBoxEventRows.h"

// Scripts read the chosen item through the two rows below, whose getters hand out the texts that
// SetItem stored. An info on which SetItem was never called still answers, with both texts empty,
// and either getter returns 0.
CY_IMPLEMENT_WIDGET_CLASS(Cy_MenuClickEventInfo, Cy_ClickEventInfo, 1, 0)

namespace {

using Info = Cy_MenuClickEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Info::get_id>("id", "0", 1),
    cy_listbox_rows::InfoRow<&Info::get_userdata>("userdata", "0", 1),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_MenuClickEventInfo, Cy_EventInfo, kRows, {})

int32_t Cy_MenuClickEventInfo::get_id(Cy_Variant& out) const
{
    out.Set(m_id);
    return 0;
}

int32_t Cy_MenuClickEventInfo::get_userdata(Cy_Variant& out) const
{
    out.Set(m_userdata);
    return 0;
}
