// Cy_ListBoxDragEventInfo's class object and its read-only row, merged
// above the drag info's.
#include "lumwidgets/List/Cy_ListBoxDragEventInfo.h"

#include "lumwidgets/List/Cy_ListBoxEventRows.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ListBoxDragEventInfo, Cy_DragEventInfo, 1, 0)

namespace {

constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Cy_ListBoxDragEventInfo::get_index>("index", "0", 0),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ListBoxDragEventInfo, Cy_DragEventInfo, kRows, {})

int32_t Cy_ListBoxDragEventInfo::get_index(Cy_Variant& out) const
{
    out.Set(m_index);
    return 0;
}
