// Cy_TrayPopupMenuItems's class object and the menu list.
#include "lumwidgets/Tray/Cy_TrayPopupMenuItems.h"

#include <cstring>
#include <strings.h>

// Keeps a tray's popup menus in the order of an object array, which holds the references, and
// finds one by walking the array from the front. Ids are not compared on insertion, so of two
// equal ones a lookup gives the first.
CY_IMPLEMENT_WIDGET_CLASS(Cy_TrayPopupMenuItems, Cy_ObjectArrayObject, 1, 0)

void Cy_TrayPopupMenuItems::OnDestroy()
{
    RemoveAll();
}

Cy_Object* Cy_TrayPopupMenuItems::GetChildObject(const char* name) const
{
    if (!name)
        return nullptr;
    for (int i = 0; i < GetCount(); ++i) {
        Cy_Object* menu = GetObjectAt(i);
        const char* own = menu ? menu->GetName() : nullptr;
        if (own && std::strcmp(own, name) == 0)
            return menu;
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
    const char* given = id.GetString();
    for (int i = 0; i < GetCount(); ++i) {
        const Cy_Object* menu = GetObjectAt(i);
        if (!menu)
            continue;
        const char* own = menu->GetName();
        // A menu with a null or empty name matches only an empty id; otherwise "File" finds
        // "file".
        if ((!own || !*own) ? !*given : strcasecmp(own, given) == 0)
            return i;
    }
    return -1;
}

int Cy_TrayPopupMenuItems::Insert(int index, Cy_Object* menu)
{
    if (!menu)
        return -1;
    const Cy_ObjectPtr held(menu);
    // With 3 menus, index 3 or -1 appends, while 0 to 2 goes to InsertAt.
    if (index < 0 || index >= GetCount())
        return Add(held);
    return InsertAt(index, held);
}
