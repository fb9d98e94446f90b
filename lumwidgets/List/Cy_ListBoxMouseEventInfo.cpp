// Cy_ListBoxMouseEventInfo's class object and its read-only row, merged
// above the mouse info's.
#include "lumwidgets/List/Cy_ListBoxMouseEventInfo.h"

#include "lumwidgets/List/Cy_ListBoxEventRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBoxMouseEventInfo, Cy_MouseEventInfo, 1, 0)

namespace {

constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Cy_ListBoxMouseEventInfo::get_index>("index", "0", 0),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBoxMouseEventInfo, Cy_MouseEventInfo, kRows, {})

int32_t Cy_ListBoxMouseEventInfo::get_index(Cy_Variant& out) const
{
    out.Set(m_index);
    return 0;
}
