// Cy_ExcelImportProgressEventInfo's class object and its progress row.
#include "lumexport/Vocabulary/Cy_ExcelImportProgressEventInfo.h"

#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"

#include <array>
#include <span>

// Adds a single number-kind progress row to Cy_EventInfo's map; reading it succeeds but leaves the
// caller's value alone, so a script sees no figure, not even 0.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ExcelImportProgressEventInfo, Cy_EventInfo, 1, 0)

namespace {

using cy_export_info::NoValueRow;

constexpr auto kRows = std::to_array<_MAP_OBJPROP_INFO>({
    NoValueRow("progress", cy_export_info::kNumberKind, "Progress Property"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExcelImportProgressEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())
