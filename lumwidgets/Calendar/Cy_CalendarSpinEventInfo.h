// Cy_CalendarSpinEventInfo: the argument of the calendar's "onspin": the
// value before and after the step, as values and as texts of the
// calendar's dateformat, and the direction (up 1, down 0). A handler
// answering false cancels the step.
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_CalendarSpinEventInfo : public Cy_ChangeEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_CalendarSpinEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_up(Cy_Variant& out) const;
    // No row names it: scripts read up only.
    int32_t set_up(const Cy_Variant& value);
    int32_t GetUp() const { return m_up; }

private:
    int32_t m_up = 0;
};
