// Cy_ExcelImportProgressEventInfo: the script class
// "ExcelImportProgressEventInfo", the progress of an import: its progress
// row reads no value (Cy_ExportInfoRows.h). Unlike its siblings it keeps
// the event info's own sender rows.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ExcelImportProgressEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelImportProgressEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Kept for the progress of an import; zero until something fills it.
    int32_t m_reservedValue = 0;
};
