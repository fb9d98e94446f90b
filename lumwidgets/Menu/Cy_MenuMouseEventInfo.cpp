// Cy_MenuMouseEventInfo's class object, its three read-only rows and the
// resolving of the item they describe.
#include "lumwidgets/Menu/Cy_MenuMouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"

#include "lumwidgets/List/Cy_ListBoxEventRows.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Menu/Cy_Menu.h"
#include "lumwidgets/Menu/Cy_PopupMenu.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_MenuMouseEventInfo, Cy_MouseEventInfo, 1, 0)

namespace {

using Info = Cy_MenuMouseEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    cy_listbox_rows::InfoRow<&Info::get_level>("level", "0", 0),
    cy_listbox_rows::InfoRow<&Info::get_index>("index", "0", 0),
    cy_listbox_rows::InfoRow<&Info::get_bindindex>("bindindex", "0", 0),
};

// The position of row among the rows of its level under the same parent:
// walking back, every row of that level counts and the first shallower row
// (the parent, or the start) ends the walk.
int32_t SiblingIndex(const Cy_PopupMenu& menu, int32_t row, int32_t level)
{
    int32_t count = 0;
    for (int32_t at = row; at >= 0; --at) {
        const int32_t atLevel = menu.GetLevel(at);
        if (atLevel < level)
            break;
        if (atLevel == level)
            ++count;
    }
    return count - 1;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_MenuMouseEventInfo, Cy_MouseEventInfo, kRows, {})

void Cy_MenuMouseEventInfo::Resolve()
{
    if (m_resolved || !GetMessageArgument() || !m_source)
        return;
    ResolveItem(m_source.Get(), m_bindindex, m_level, m_index);
    m_resolved = 1;
}

void Cy_MenuMouseEventInfo::ResolveItem(Cy_Component* source, int32_t row, int32_t& level, int32_t& index)
{
    if (auto* bar = dynamic_cast<Cy_Menu*>(source)) {
        // A top item: its place among the top items.
        level = bar->GetLevel(row);
        index = row >= 0 ? bar->GetAccessibleChildIndex(row) - 1 : -1;
    } else if (auto* popup = dynamic_cast<Cy_PopupMenu*>(source)) {
        level = popup->GetLevel(row);
        index = level >= 0 ? SiblingIndex(*popup, row, level) : -1;
    }
}

void Cy_MenuMouseEventInfo::KeepMessageRecord()
{
    // The item's place is worked out while the record is there.
    Resolve();
    Cy_MouseEventInfo::KeepMessageRecord();
}

int32_t Cy_MenuMouseEventInfo::Fire(Cy_Component& source, const Cy_ObjectPtrT<Cy_EventObject>& event,
                                    CY_WINDOW_MESSAGE_ARGUMENT* record, int row)
{
    if (!cy_widget_events::CanFire(source, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_MenuMouseEventInfo> info(new Cy_MenuMouseEventInfo(record));
    if (!info)
        return 0;
    info->SetSource(&source);
    info->SetBindIndex(row);
    const Cy_KeptAfterFiring<Cy_MenuMouseEventInfo> kept(info.Get());
    return hold->FireEvent(&source, info.Get(), 0);
}

int32_t Cy_MenuMouseEventInfo::GetLevel()
{
    Resolve();
    return m_level;
}

int32_t Cy_MenuMouseEventInfo::GetIndex()
{
    Resolve();
    return m_index;
}

int32_t Cy_MenuMouseEventInfo::GetBindIndex()
{
    Resolve();
    return m_bindindex;
}

int32_t Cy_MenuMouseEventInfo::get_level(Cy_Variant& out)
{
    out.Set(GetLevel());
    return 0;
}

int32_t Cy_MenuMouseEventInfo::get_index(Cy_Variant& out)
{
    out.Set(GetIndex());
    return 0;
}

int32_t Cy_MenuMouseEventInfo::get_bindindex(Cy_Variant& out)
{
    out.Set(GetBindIndex());
    return 0;
}
