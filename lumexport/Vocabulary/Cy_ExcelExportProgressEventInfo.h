// Cy_ExcelExportProgressEventInfo: the script class
// "ExcelExportProgressEventInfo", the argument an export object's
// onprogress declares: itemtype, itemindex and recordindex, none of which
// reads a value (Cy_ExportInfoRows.h), nor do the sender rows.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ExcelExportProgressEventInfo : public Cy_SilentSenderInfo<Cy_EventInfo> {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelExportProgressEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Kept for the progress of an export; zero until something fills them.
    int32_t m_reservedValues[2] = {0, 0};
};
