// Cy_ListBoxClickEventInfo: the argument of a list box's "onclick",
// "onitemclick" and "onitemdblclick": a click info over the message that
// caused it, with the row it concerns and that row's item text and value
// as the list box read them when it fired.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ListBoxClickEventInfo : public Cy_ClickEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ListBoxClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ListBoxClickEventInfo() = default;
    explicit Cy_ListBoxClickEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_ClickEventInfo(record) {}

    void SetIndex(int32_t index) { m_index = index; }
    void SetItem(const Cy_XString& itemText, const Cy_Variant& itemValue)
    {
        m_itemText = itemText;
        m_itemValue = itemValue;
    }
    int32_t GetIndex() const { return m_index; }

    int32_t get_index(Cy_Variant& out) const;
    int32_t get_itemtext(Cy_Variant& out) const;
    int32_t get_itemvalue(Cy_Variant& out) const;

private:
    int32_t m_index = 0;
    Cy_XString m_itemText;
    Cy_Variant m_itemValue;
};
