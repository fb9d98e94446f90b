// Cy_FileDownloadErrorEventInfo: the script class
// "FileDownloadErrorEventInfo", the argument of a file download's onerror:
// the error event info's rows, its error code and errormsg the failed
// transfer's. Its class object is built when the library loads.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_FileDownloadErrorEventInfo : public Cy_ErrorEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileDownloadErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
