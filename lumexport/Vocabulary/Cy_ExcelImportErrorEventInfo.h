// Cy_ExcelImportErrorEventInfo: the script class
// "ExcelImportErrorEventInfo", the argument an import object's onerror
// declares: errortype, statuscode and errormsg over the error info's own,
// reading no value (Cy_ExportInfoRows.h), nor do the sender rows; the
// import object never makes one.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ExcelImportErrorEventInfo : public Cy_SilentSenderInfo<Cy_ErrorEventInfo> {
    CY_DECLARE_WIDGET_CLASS(Cy_ExcelImportErrorEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Kept for a failed import; zero until something fills it.
    int32_t m_reservedValue = 0;
};
