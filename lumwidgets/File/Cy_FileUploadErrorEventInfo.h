// Cy_FileUploadErrorEventInfo: the script class "FileUploadErrorEventInfo",
// the argument of a file upload's onerror: the error event info's rows
// (the transfer's code, errormsg, requesturi the uploadurl property) and
// the component's current index when the transfer failed.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_FileUploadErrorEventInfo : public Cy_ErrorEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUploadErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t index = -1;
};
