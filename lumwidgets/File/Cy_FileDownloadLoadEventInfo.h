// Cy_FileDownloadLoadEventInfo: the script class "FileDownloadEventInfo",
// the argument of a file download's onsuccess: the load event info's rows
// (its url stays empty). Its class object is built when the library loads.
#pragma once

#include "lumcore/PlatformLib/Component/EventInfo/Cy_LoadEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_FileDownloadLoadEventInfo : public Cy_LoadEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileDownloadLoadEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
