// Cy_ExcelExportEventInfo: the script class "ExcelExportEventInfo", the
// argument an export object's onsuccess declares. Its url row and the
// sender rows read no value (Cy_ExportInfoRows.h); the export object keeps
// one of its own from construction and never fills it.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ExcelExportEventInfo : public Cy_SilentSenderInfo<Cy_EventInfo> {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelExportEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Kept for the finished export; zero or null until something fills them.
    Cy_ObjectPtr m_reservedObject;
    int32_t m_reservedValue = 0;
};
