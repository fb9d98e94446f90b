// Cy_SplitterItem: the script class "SplitterItem", one binding of a
// splitter: the component it names (by id, among the splitter's siblings)
// follows the bar, either moved whole ("move") or resized on its near edge
// ("resize"), on the bar's left or top side ("leftortop") or on its right
// or bottom side ("rightorbottom"), keeping "offset" pixels between itself
// and the bar. Its name (the definition's "id") comes from the content
// item. It holds the class object that made it, counted.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SplitterItem : public Cy_ContentsItem_Interface {
    CY_DECLARE_WIDGET_CLASS(Cy_SplitterItem, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum BindType : int32_t { kMove = 0, kResize = 1 };
    enum Position : int32_t { kLeftOrTop = 0, kRightOrBottom = 1 };

    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    // The same object keeps its count; another is counted, the old one let
    // go; null lets go.
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    // Copies component id, bind type, position and offset (not the name).
    void Set(const Cy_SplitterItem& other);
    void FromObject(const Cy_Object* other) override;
    // 0 when equal: component ids ignoring case, then bind type, position
    // and offset, by difference.
    int Compare(const Cy_SplitterItem& other) const;
    int operator==(const Cy_SplitterItem& other) const { return Compare(other); }
    // 0 when the component id is text, ignoring case.
    int operator==(const Cy_XString& text) const;

    // A keyword's value, 1 for a text outside the table; a value's keyword,
    // empty outside the table.
    static int32_t GetBindTypeNo(const Cy_XString& keyword);
    static int32_t GetPositionNo(const Cy_XString& keyword);
    static Cy_XString GetBindTypeStr(int32_t bindType);
    static Cy_XString GetPositionStr(int32_t position);

    Cy_XString GetComponentId() const { return m_componentId.GetString() ? m_componentId : Cy_XString(""); }
    void SetComponentId(const Cy_XString& id) { m_componentId = id; }
    int32_t GetBindType() const { return m_bindType; }
    int32_t GetPosition() const { return m_position; }
    int32_t GetOffSet() const { return m_offset; }
    void SetOffSet(int32_t offset) { m_offset = offset; }
    // Keywords outside the tables give "move" and "leftortop".
    void SetBindType(const Cy_XString& keyword);
    void SetPosition(const Cy_XString& keyword);

    int32_t get_componentid(Cy_Variant& out);
    int32_t set_componentid(const Cy_Variant& value);
    int32_t get_bindtype(Cy_Variant& out);
    int32_t set_bindtype(const Cy_Variant& value);
    int32_t get_position(Cy_Variant& out);
    int32_t set_position(const Cy_Variant& value);
    int32_t get_offset(Cy_Variant& out);
    int32_t set_offset(const Cy_Variant& value);

private:
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    Cy_XString m_componentId;
    int32_t m_offset = 0;
    int32_t m_bindType = kMove;
    int32_t m_position = kLeftOrTop;
};
