// Cy_HttpObjLoadEventInfo: the argument of an HTTP object's onload event,
// and the record of a transfer's end the object keeps: the error code and
// message scripts read, and the datasets an upload's answer filled with the
// upload's URL, which the file upload's own event info publishes.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_HttpObjLoadEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_HttpObjLoadEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Takes the other record's code, message, datasets and URL.
    void CopyResult(const Cy_HttpObjLoadEventInfo& other);

    int32_t errorCode = 0;
    Cy_XString errorMessage;
    Cy_ObjectPtr datasets;
    Cy_XString url;
};
