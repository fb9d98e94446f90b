// Cy_ExcelImportEventInfo: the script class "ExcelImportEventInfo", the
// argument an import object's onsuccess declares. Its url row and the
// sender rows read no value (Cy_ExportInfoRows.h); the import object never
// makes one.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ExcelImportEventInfo : public Cy_SilentSenderInfo<Cy_EventInfo> {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelImportEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Kept for a finished import; zero until something fills it.
    int32_t m_reservedValue = 0;
};
