// Cy_TrayPopupMenuItems: the script class "TrayPopupMenuItems", a tray's
// popup menus in order, each held counted and named by its id: an object
// array (so scripts and the design tools' collection editor read and write
// it as one) whose members a script also reaches by a menu's id.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_TrayPopupMenuItems : public Cy_ObjectArrayObject, public Cy_ItemCollection {
    CY_DECLARE_WIDGET_CLASS(Cy_TrayPopupMenuItems, Cy_ClassObjectBase)
public:
    // "PopupMenu", the script class of its members.
    const char* GetItemTypeName() const override { return "PopupMenu"; }
    // Lets every menu go without tearing it down.
    void OnDestroy() override;
    // The menu named name (exactly), so that the collection's members are
    // its menus.
    Cy_Object* GetChildObject(const char* name) const override;
    const char* GetChildObjectID(int index) const override;
    int GetChildCount() const override { return GetCount(); }

    Cy_Object* GetAt(int index) const { return GetObjectAt(index); }
    // The index of the menu named id, without regard to case (an empty id
    // finds a menu without a name); -1 when none.
    int Find(const Cy_XString& id) const;
    // At index, or at the end for an index outside the menus: where it went.
    int Insert(int index, Cy_Object* menu);
};
