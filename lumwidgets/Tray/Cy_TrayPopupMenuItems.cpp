// Cy_TrayPopupMenuItems's class object and the menu list.
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"

#include <cstring>
#include <strings.h>

CY_IMPLEMENT_WIDGET_CLASS(Cy_TrayPopupMenuItems, Cy_Object, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TrayPopupMenuItems, Cy_Object, {}, {})

void Cy_TrayPopupMenuItems::OnDestroy()
{
    m_menus.clear();
    m_menus.shrink_to_fit();
    Cy_Object::OnDestroy();
}

Cy_Object* Cy_TrayPopupMenuItems::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_menus[size_t(index)].Get() : nullptr;
}

Cy_Object* Cy_TrayPopupMenuItems::GetChildObject(const char* name) const
{
    if (!name)
        return nullptr;
    for (const Cy_ObjectPtr& menu : m_menus) {
        const char* own = menu->GetName();
        if (own && std::strcmp(own, name) == 0)
            return menu.Get();
    }
    return nullptr;
}

const char* Cy_TrayPopupMenuItems::GetChildObjectID(int index) const
{
    const Cy_Object* menu = GetAt(index);
    return menu ? menu->GetName() : nullptr;
}

int Cy_TrayPopupMenuItems::Find(const Cy_XString& id) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const char* own = m_menus[size_t(i)]->GetName();
        const char* given = id.GetString();
        if ((!own || !*own) ? !*given : strcasecmp(own, given) == 0)
            return i;
    }
    return -1;
}

int Cy_TrayPopupMenuItems::Insert(int index, Cy_Object* menu)
{
    if (!menu)
        return -1;
    if (index < 0 || index >= GetCount()) {
        m_menus.emplace_back(menu);
        return GetCount() - 1;
    }
    m_menus.insert(m_menus.begin() + index, Cy_ObjectPtr(menu));
    return index;
}

void Cy_TrayPopupMenuItems::RemoveAt(int index)
{
    if (index >= 0 && index < GetCount())
        m_menus.erase(m_menus.begin() + index);
}
