// Cy_FileUploadItemEventInfo: the script class "FileUploadItemEventInfo",
// the argument of a file upload's item events (an item appended, deleted,
// clicked, its find button clicked): the item's index and the message that
// caused the event. Cy_FileUploadItemChangeEventInfo adds the path before
// and after a change.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_FileUploadItemEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUploadItemEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_FileUploadItemEventInfo() = default;
    Cy_FileUploadItemEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, int32_t item)
        : Cy_WinMsgEventInfo(record), index(item)
    {
    }

    int32_t index = 0;
};

class Cy_FileUploadItemChangeEventInfo : public Cy_FileUploadItemEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUploadItemChangeEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_FileUploadItemEventInfo::Cy_FileUploadItemEventInfo;

    Cy_XString oldValue;
    Cy_XString newValue;
};
