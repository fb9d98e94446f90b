// Cy_ExcelExportEventInfo's class object and its url row.
#include "lumexport/Vocabulary/Cy_ExcelExportEventInfo.h"

#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"

#include <array>
#include <span>

// Puts one read-only url row on top of the rows inherited from Cy_EventInfo; a script that reads
// it gets a success answer and an untouched value.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ExcelExportEventInfo, Cy_EventInfo, 1, 0)

namespace {

using cy_export_info::NoValueRow;

constexpr auto kRows = std::to_array<_MAP_OBJPROP_INFO>({
    NoValueRow("url", cy_export_info::kTextKind, "Url Property"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExcelExportEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())
