// The export library's class table and the five exports over it: the
// export and import objects (non-visual objects, group 0), the export
// item, the progress component and the constant holders (group 13) and
// the six event infos (group 2), every row with the status 0x11.
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null (Cy_InnerClassTable.h).
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumexport/Export/Cy_ExportObjectAsync.h"
#include "lumexport/Import/Cy_ExcelImportObject.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Progress/Cy_ExportProgress.h"
#include "lumexport/Vocabulary/Cy_ExcelExportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelExportProgressEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportErrorEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExcelImportProgressEventInfo.h"
#include "lumexport/Vocabulary/Cy_ExportConstants.h"

#include <array>
#include <cstdint>

namespace {

constexpr int32_t kStatus = 0x11;

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("ExcelExportObject", Cy_ExportObjectAsync, kStatus, CY_CLASSGROUP_OBJECT),
    CY_INNER_CLASS_ROW("ExportItem", Cy_ExportItem, kStatus, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("ExportTypes", Cy_ExportTypes, kStatus, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("ExportItemTypes", Cy_ExportItemTypes, kStatus, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("ExcelExportEventInfo", Cy_ExcelExportEventInfo, kStatus, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ExcelExportProgressEventInfo", Cy_ExcelExportProgressEventInfo, kStatus,
                       CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ExcelExportErrorEventInfo", Cy_ExcelExportErrorEventInfo, kStatus, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ExportProgress", Cy_ExportProgress, kStatus, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("ExcelImportObject", Cy_ExcelImportObject, kStatus, CY_CLASSGROUP_OBJECT),
    CY_INNER_CLASS_ROW("ExcelImportEventInfo", Cy_ExcelImportEventInfo, kStatus, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ExcelImportErrorEventInfo", Cy_ExcelImportErrorEventInfo, kStatus, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ImportTypes", Cy_ImportTypes, kStatus, CY_CLASSGROUP_TEMPLATE),
    CY_INNER_CLASS_ROW("ExcelImportProgressEventInfo", Cy_ExcelImportProgressEventInfo, kStatus,
                       CY_CLASSGROUP_EVENTINFO),
};

}  // namespace

CY_EXPORT_INNER_CLASSES(kInnerClassRows)
