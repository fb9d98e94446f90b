// Cy_HttpObjStatusEventInfo: the argument of an HTTP object's onstatus
// event: a transfer's progress as a percentage, 0 to 100.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_HttpObjStatusEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_HttpObjStatusEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The value limited to 0 ... 100.
    void SetStatus(int32_t value) { status = value < 0 ? 0 : value > 100 ? 100 : value; }

    int32_t status = 0;
};
