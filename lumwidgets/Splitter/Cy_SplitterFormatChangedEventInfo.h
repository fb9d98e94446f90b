// Cy_SplitterFormatChangedEventInfo: the script class
// "SplitterFormatChangedEventInfo", the info of a splitter's
// "onformatchanged": why the format changed (10 the format id, 11 the
// formats text) and the value before and after.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_SplitterFormatChangedEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SplitterFormatChangedEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum Reason : int32_t { kFormatId = 10, kFormats = 11 };

    int32_t get_reason(Cy_Variant& out);
    int32_t get_oldvalue(Cy_Variant& out);
    int32_t get_newvalue(Cy_Variant& out);

    int32_t reason = -1;
    Cy_Variant oldvalue;
    Cy_Variant newvalue;
};
