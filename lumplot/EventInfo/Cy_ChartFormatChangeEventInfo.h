// Cy_ChartFormatChangeEventInfo: the script class
// "ChartFormatChangeEventInfo", the argument of a Chart's onformatchanged:
// why the format changed (`reason`: 10 a new format id, 11 new format texts)
// and the format ids before and after. Each firing makes a fresh info.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartFormatChangeEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartFormatChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ChartFormatChangeEventInfo();
    ~Cy_ChartFormatChangeEventInfo() override;

    // What the event carries; the firing code fills them, scripts read them.
    Cy_XString newvalue;
    Cy_XString oldvalue;
    int32_t reason = 10;
};
