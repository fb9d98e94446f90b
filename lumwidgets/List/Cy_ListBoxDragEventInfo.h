// Cy_ListBoxDragEventInfo: the argument of a list box's drag events: a
// drag info over the message, with the row under the pointer (-1 off the
// rows' area).
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ListBoxDragEventInfo : public Cy_DragEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ListBoxDragEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ListBoxDragEventInfo() = default;
    explicit Cy_ListBoxDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_DragEventInfo(record) {}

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
