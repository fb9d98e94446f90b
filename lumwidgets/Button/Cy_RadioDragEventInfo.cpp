// The radio drag info's class object and its three read-only rows, merged
// above the mouse event info's as the mouse info's are.
#include "lumwidgets/Button/Cy_RadioDragEventInfo.h"

#include "lumwidgets/Button/Cy_Radio.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <span>

namespace {

using D = Cy_RadioDragEventInfo;

_MAP_OBJPROP_INFO InfoRow(_MAP_OBJPROP_INFO row, int32_t typeCode, const char* defaultText)
{
    row.info.typeCode = typeCode;
    row.info.defaultText = defaultText;
    return row;
}

const auto kRadioDragRows = std::to_array<_MAP_OBJPROP_INFO>({
    InfoRow(CyPropRow<&D::get_index>("index", 0, 0, "", "", 8), 0, "0"),
    InfoRow(CyPropRow<&D::get_itemtext>("itemtext", 0, 0, "", "", 8), 1, ""),
    InfoRow(CyPropRow<&D::get_itemvalue>("itemvalue", 0, 0, "", "", 8), 5, ""),
});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_RadioDragEventInfo, Cy_DragEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_RadioDragEventInfo, Cy_MouseEventInfo, kRadioDragRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_RadioDragEventInfo::Cy_RadioDragEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Radio* radio)
    : Cy_DragEventInfo(record), m_fields(radio)
{
}

Cy_RadioDragEventInfo::~Cy_RadioDragEventInfo() = default;
