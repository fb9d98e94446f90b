// Cy_ExcelImportErrorEventInfo's class object and its three rows.
#include "lumexport/Vocabulary/Cy_ExcelImportErrorEventInfo.h"

#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"

#include <array>
#include <span>

// Lays three silent rows over Cy_ErrorEventInfo's map, which is named as the base so that its
// remaining rows stay reachable.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ExcelImportErrorEventInfo, Cy_ErrorEventInfo, 1, 0)

namespace {

using cy_export_info::NoValueRow;

// These names repeat rows of the base on purpose: dropping one would let the error info's writable
// row show through.
constexpr auto kRows = std::to_array<_MAP_OBJPROP_INFO>({
    NoValueRow("errortype", cy_export_info::kTextKind, "errortype Property"),
    NoValueRow("statuscode", cy_export_info::kNumberKind, "statuscode Property"),
    NoValueRow("errormsg", cy_export_info::kTextKind, "ErrorMsg Property"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExcelImportErrorEventInfo, Cy_ErrorEventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())
