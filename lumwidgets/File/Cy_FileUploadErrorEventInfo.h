// Cy_FileUploadErrorEventInfo: the script class "FileUploadErrorEventInfo",
// an event info. Its class object is built when the library loads and is
// what the class table hands the platform library. The members come with
// the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_FileUploadErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUploadErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
