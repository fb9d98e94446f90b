// Cy_FileUploadMouseEventInfo: the script class "FileUploadMouseEventInfo",
// the argument of a file upload's mouse events: the mouse event info's
// rows over the message, and index, the item whose edit or find button
// got the message (-1 for the component's own area).
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_FileUploadMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUploadMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_FileUploadMouseEventInfo() = default;
    Cy_FileUploadMouseEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, int32_t item)
        : Cy_MouseEventInfo(record), index(item)
    {
    }

    int32_t index = -1;
};
