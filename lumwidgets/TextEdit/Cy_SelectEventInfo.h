// Cy_SelectEventInfo: the script class "SelectEventInfo", an event info.
// Its class object is built when the library loads and is what the class
// table hands the platform library. The members come with the class's
// behaviour.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_SelectEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_SelectEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The selection in script positions (the smaller end first), the caret
    // (-1 when the edit is read-only or not focused) and the selected text.
    int32_t begin = 0;
    int32_t end = 0;
    int32_t caret = -1;
    Cy_XString value;
};
