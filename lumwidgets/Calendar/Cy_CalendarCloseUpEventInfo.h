// Cy_CalendarCloseUpEventInfo: the argument of the calendar's "oncloseup":
// the value before and after the close, as values and as texts of the
// calendar's dateformat, and whether a day was picked (isselect 1) or the
// popup only closed (0, the two values equal).
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_CalendarCloseUpEventInfo : public Cy_ChangeEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_CalendarCloseUpEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_isselect(Cy_Variant& out) const;
    // No row names it: scripts read isselect only.
    int32_t set_isselect(const Cy_Variant& value);
    int32_t GetIsselect() const { return m_isselect; }

private:
    int32_t m_isselect = 0;
};
