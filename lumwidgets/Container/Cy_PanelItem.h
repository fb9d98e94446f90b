// Cy_PanelItem: the script class "PanelItem", one item of a panel. It names
// the component the panel arranges (by id, among the panel's siblings), and
// says whether that component stretches across the panel, which edge of
// the panel it follows in absolute layout, and which one-of-many group it
// belongs to. Its name (the definition's "id") comes from the content item.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyledEnumInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include "lumbase/object/Cy_ClassObjectBase.h"

#include <cstdint>

class Cy_EnumInfo;

// The edges an item's component may follow ("anchor").
extern Cy_StyledEnumInfo g_Enum_PanelAnchor;

class Cy_PanelItem : public Cy_ContentsItem_Interface {
    CY_DECLARE_WIDGET_CLASS(Cy_PanelItem, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum Anchor : int32_t { kNone = 0, kLeft = 1, kTop = 2, kRight = 3, kBottom = 4 };

    Cy_PanelItem() = default;
    ~Cy_PanelItem() override = default;

    // The class object that made the item, counted.
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // Copies the component id, anchor and stretch (not the name or group).
    void Set(const Cy_PanelItem& other);
    void FromObject(const Cy_Object* other) override;
    // 0 when equal: component ids ignoring case, then anchors, then stretch.
    int Compare(const Cy_PanelItem& other) const;

    const Cy_XString& GetComponentId() const { return m_componentId; }
    void SetComponentId(const Cy_XString& id) { m_componentId = id; }
    int32_t GetStretch() const { return m_stretch; }
    void SetStretch(int32_t stretch) { m_stretch = stretch; }
    int32_t GetAnchor() const { return m_anchor; }
    void SetAnchor(int32_t anchor) { m_anchor = anchor; }
    const Cy_XString& GetGroupId() const { return m_groupId; }
    void SetGroupId(const Cy_XString& id) { m_groupId = id; }
    // A keyword's value, 1 ("left") for a text that is no keyword; a
    // value's keyword.
    static int32_t GetAnchorNo(const Cy_XString& keyword);
    static Cy_XString GetAnchorStr(int32_t anchor);

    int32_t get_componentid(Cy_Variant& out);
    int32_t set_componentid(const Cy_Variant& value);
    int32_t get_anchor(Cy_Variant& out);
    int32_t set_anchor(const Cy_Variant& value);
    int32_t get_stretch(Cy_Variant& out);
    int32_t set_stretch(const Cy_Variant& value);
    int32_t get_groupid(Cy_Variant& out);
    int32_t set_groupid(const Cy_Variant& value);

private:
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_componentId;
    int32_t m_stretch = 0;
    int32_t m_anchor = kNone;
    Cy_XString m_groupId;
};
