// Cy_FileUploadLoadEventInfo: the script class "FileUploadEventInfo", the
// argument of a file upload's onsuccess: the datasets the server's answer
// filled and the URL the files went to. It keeps the transfer's code and
// message in the fields it inherits, but its errorcode and errormsg rows
// give no value.
#pragma once

#include "lumwidgets/Framework/Cy_WidgetClass.h"
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"

class Cy_FileUploadLoadEventInfo : public Cy_HttpObjLoadEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_FileUploadLoadEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Answers success and gives no value.
    int32_t get_nothing(Cy_Variant&) const { return 0; }
};
