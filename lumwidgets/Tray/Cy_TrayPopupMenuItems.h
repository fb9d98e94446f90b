// Cy_TrayPopupMenuItems: the script class "TrayPopupMenuItems", a tray's
// popup menus in order, each held counted and named by its id. A script
// reaches a menu as a member of the collection by that id.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <vector>

class Cy_TrayPopupMenuItems : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_TrayPopupMenuItems, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    void OnDestroy() override;
    // The menu named name (exactly), so that the collection's members are
    // its menus.
    Cy_Object* GetChildObject(const char* name) const override;
    const char* GetChildObjectID(int index) const override;
    int GetChildCount() const override { return GetCount(); }

    int GetCount() const { return static_cast<int>(m_menus.size()); }
    Cy_Object* GetAt(int index) const;
    // The index of the menu named id, without regard to case (an empty id
    // finds a menu without a name); -1 when none.
    int Find(const Cy_XString& id) const;
    // At index, or at the end for an index outside the menus: where it went.
    int Insert(int index, Cy_Object* menu);
    void RemoveAt(int index);

private:
    std::vector<Cy_ObjectPtr> m_menus;
};
