// Cy_ExcelExportErrorEventInfo: the script class
// "ExcelExportErrorEventInfo", the argument an export object's onerror
// declares. Its own errortype, statuscode and errormsg rows stand over the
// error info's writable ones and read no value whatever the info holds
// (Cy_ExportInfoRows.h), nor do the sender rows; the error info's other
// rows are the base's. The export object keeps one of its own from
// construction and never fills it.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ExcelExportErrorEventInfo : public Cy_SilentSenderInfo<Cy_ErrorEventInfo> {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelExportErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Kept for a failed export; zero or null until something fills them.
    Cy_ObjectPtr m_reservedObject;
    int32_t m_reservedValue = 0;
};
