// Cy_MenuDragEventInfo's class object, its three read-only rows and the
// resolving of the item under the drag.
#include "lumwidgets/Menu/Cy_MenuDragEventInfo.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/List/Cy_ListBoxEventRows.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MenuDragEventInfo, Cy_DragEventInfo, 1, 0)

namespace {

using Info = Cy_MenuDragEventInfo;
// The getters are not const because the first read of any row may still have to find the item.
constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Info::get_level>("level", "0", 0),
    cy_listbox_rows::InfoRow<&Info::get_index>("index", "0", 0),
    cy_listbox_rows::InfoRow<&Info::get_bindindex>("bindindex", "0", 0),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_MenuDragEventInfo, Cy_DragEventInfo, kRows, {})

void Cy_MenuDragEventInfo::Resolve()
{
    // m_resolved is set only at the end, so a read that comes before there is a record or a source
    // leaves all three values at -1 and a later read tries again.
    if (m_resolved || !GetMessageArgument() || !m_source)
        return;
    // Both menus find their rows from a point in window coordinates.
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(GetMessageArgument());
    if (mouse) {
        const Cy_Point point(mouse->x, mouse->y);
        if (auto* bar = dynamic_cast<Cy_Menu*>(m_source.Get())) {
            Cy_Rect cell;
            m_bindindex = bar->Pos2Index(point, cell);
        } else if (auto* popup = dynamic_cast<Cy_PopupMenu*>(m_source.Get())) {
            m_bindindex = popup->Pos2Index(point);
        }
    }
    // This runs even when no row was found: m_bindindex is then still -1, as it is for a source
    // that is neither a bar nor a popup menu.
    Cy_MenuMouseEventInfo::ResolveItem(m_source.Get(), m_bindindex, m_level, m_index);
    m_resolved = 1;
}

void Cy_MenuDragEventInfo::KeepMessageRecord()
{
    // The item is found while the record is there.
    Resolve();
    Cy_DragEventInfo::KeepMessageRecord();
}

int32_t Cy_MenuDragEventInfo::GetLevel()
{
    Resolve();
    return m_level;
}

int32_t Cy_MenuDragEventInfo::GetIndex()
{
    Resolve();
    return m_index;
}

int32_t Cy_MenuDragEventInfo::GetBindIndex()
{
    Resolve();
    return m_bindindex;
}

int32_t Cy_MenuDragEventInfo::get_level(Cy_Variant& out)
{
    // Reading through GetLevel instead of m_level lets any of the three rows be the first one
    // read; the other two then answer from the stored values.
    out.Set(GetLevel());
    return 0;
}

int32_t Cy_MenuDragEventInfo::get_index(Cy_Variant& out)
{
    out.Set(GetIndex());
    return 0;
}

int32_t Cy_MenuDragEventInfo::get_bindindex(Cy_Variant& out)
{
    out.Set(GetBindIndex());
    return 0;
}
