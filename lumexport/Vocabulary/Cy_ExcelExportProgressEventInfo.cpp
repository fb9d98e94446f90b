// Cy_ExcelExportProgressEventInfo's class object and its three rows.
#include "lumexport/Vocabulary/Cy_ExcelExportProgressEventInfo.h"

#include "lumexport/Vocabulary/Cy_ExportInfoRows.h"

#include <array>
#include <span>

// Adds three number-kind rows to those of Cy_EventInfo and no methods; all three share one getter,
// so a read succeeds without yielding a number.
CY_IMPLEMENT_WIDGET_CLASS(Cy_ExcelExportProgressEventInfo, Cy_EventInfo, 1, 0)

namespace {

using cy_export_info::NoValueRow;

// The kind describes the row only; it does not make an unset value read as 0.
constexpr auto kRows = std::to_array<_MAP_OBJPROP_INFO>({
    NoValueRow("itemtype", cy_export_info::kNumberKind, "ItemType Property"),
    NoValueRow("itemindex", cy_export_info::kNumberKind, "ItemIndex Property"),
    NoValueRow("recordindex", cy_export_info::kNumberKind, "RecordIndex Property"),
});

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExcelExportProgressEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())
