// Cy_EditClickEventInfo: the info of an edit's "oneditclick" and
// "oneditdblclick": a mouse event info over the pointer record of the
// click, with the caret position the click left behind.
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_EditClickEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_EditClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_EditClickEventInfo() = default;
    Cy_EditClickEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, int32_t caret)
        : Cy_MouseEventInfo(record), caretpos(caret)
    {
    }

    int32_t get_caretpos(Cy_Variant& out) const;
    // No row names it; the grid's editors set it directly.
    int32_t set_caretpos(const Cy_Variant& value);

    // In script positions (UTF-16 units).
    int32_t caretpos = 0;
};
