// CQdADLMenuItemObject: the selected item of an application menu as the
// property pane edits it. The menu view copies the menu editor's item into
// it and copies edited values back; "name" stands for the item's id.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

class CQdADLMenuItemObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    CQdADLMenuItemObject() = default;
    ~CQdADLMenuItemObject() override = default;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }

private:
    Cy_XString m_name;
    Cy_XString m_caption;
    Cy_XString m_level;
    Cy_XString m_icon;
    Cy_XString m_enable;
    Cy_XString m_checkbox;
    Cy_XString m_hotkey;
    Cy_XString m_userdata;
};
