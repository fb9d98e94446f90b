// Cy_ExcelImportErrorEventInfo's class object and its three rows, the
// same as the export error info's.
#include "lumexport/Vocabulary/Cy_ExcelImportErrorEventInfo.h"

#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"

#include <span>

CY_IMPLEMENT_WIDGET_CLASS(Cy_ExcelImportErrorEventInfo, Cy_ErrorEventInfo, 1, 0)

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExcelImportErrorEventInfo, Cy_ErrorEventInfo,
                         cy_export_info::kErrorInfoRows, std::span<const _MAP_OBJMETHOD_INFO>())
