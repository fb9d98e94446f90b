// Cy_CalendarMonthChangeEventInfo: the script class
// "CalendarMonthChangeEventInfo", an event info. Its class object is built
// when the library loads and is what the class table hands the platform
// library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_CalendarMonthChangeEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_CalendarMonthChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // What the month calendar fills before it fires: the shown month before
    // and after as dates, 1 for a move forward, and which parts change.
    Cy_Variant prevalue;
    Cy_Variant postvalue;
    int32_t next = 0;
    int32_t monthchange = 0;
    int32_t yearchange = 0;
};
