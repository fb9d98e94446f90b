// Cy_CalendarDayClickEventInfo: the argument of the calendar's
// "ondayclick": the picked day as a text of the calendar's dateformat.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_CalendarDayClickEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_CalendarDayClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_date(Cy_Variant& out) const;
    // No row names it: scripts read date only.
    int32_t set_date(const Cy_Variant& value);
    const Cy_XString& GetDate() const { return m_date; }

private:
    Cy_XString m_date;
};
