// Cy_ListBoxMouseEventInfo: the argument of a list box's pointer events
// (button downs and ups, moves, enter and leave): a mouse info over the
// message, with the row under the pointer (-1 off the rows' area).
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ListBoxMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ListBoxMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ListBoxMouseEventInfo() = default;
    explicit Cy_ListBoxMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_MouseEventInfo(record) {}

    int32_t set_index(int32_t index)
    {
        m_index = index;
        return 0;
    }
    int32_t GetIndex() const { return m_index; }
    int32_t get_index(Cy_Variant& out) const;

private:
    int32_t m_index = 0;
};
