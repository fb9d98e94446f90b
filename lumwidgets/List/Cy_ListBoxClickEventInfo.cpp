// Cy_ListBoxClickEventInfo's class object and its three read-only rows,
// merged above the mouse info's.
#include "lumwidgets/List/Cy_ListBoxClickEventInfo.h"

#include "lumwidgets/List/Cy_ListBoxEventRows.h"

// Hands scripts the clicked row's index, item text and item value through three getters, each
// copying a member the list box filled before firing, so a later change of the rows does not alter
// them.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBoxClickEventInfo, Cy_ClickEventInfo, 1, 0)

namespace {

using Info = Cy_ListBoxClickEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Info::get_index>("index", "0", 0),
    cy_listbox_rows::InfoRow<&Info::get_itemtext>("itemtext", "", 1),
    cy_listbox_rows::InfoRow<&Info::get_itemvalue>("itemvalue", "", 5),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBoxClickEventInfo, Cy_MouseEventInfo, kRows, {})

int32_t Cy_ListBoxClickEventInfo::get_index(Cy_Variant& out) const
{
    // An info on which SetIndex was not called reads 0 here, not -1.
    out.Set(m_index);
    return 0;
}

int32_t Cy_ListBoxClickEventInfo::get_itemtext(Cy_Variant& out) const
{
    out.Set(m_itemText);
    return 0;
}

int32_t Cy_ListBoxClickEventInfo::get_itemvalue(Cy_Variant& out) const
{
    out = m_itemValue;
    return 0;
}
