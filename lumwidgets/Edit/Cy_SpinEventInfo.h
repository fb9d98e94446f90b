// Cy_SpinEventInfo: the info of a spin's "onspin", fired before each step:
// the value and text before and after the step (those of a change info)
// and whether the step goes up (1) or down (0).
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SpinEventInfo : public Cy_ChangeEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SpinEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_up(Cy_Variant& out) const;

    // 0 in an info a script made.
    int32_t up = 0;
};
