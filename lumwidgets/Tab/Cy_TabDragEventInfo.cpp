// Cy_TabDragEventInfo's class object and its read-only `index` row above
// the drag event info's.
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

namespace {

using D = Cy_TabDragEventInfo;

// Takes the row by value, so the edits land on a copy that goes straight into the table's
// initializer.
_MAP_OBJPROP_INFO IndexRow(_MAP_OBJPROP_INFO row)
{
    // The text form of m_index's initial 0; change the two together.
    row.info.defaultText = "0";
    row.info.designFlag = 0;
    return row;
}

// The row is built from get_index alone; set_index is not bound here.
const auto kTabDragRows = std::to_array<_MAP_OBJPROP_INFO>({
    IndexRow(CyPropRow<&D::get_index>("index", 0, 0, "", "", 8)),
});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabDragEventInfo, Cy_DragEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabDragEventInfo, Cy_DragEventInfo, kTabDragRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_TabDragEventInfo::~Cy_TabDragEventInfo() = default;

int32_t Cy_TabDragEventInfo::get_index(Cy_Variant& out) const
{
    out.Set(m_index);
    return 0;
}

int32_t Cy_TabDragEventInfo::set_index(const Cy_Variant& value)
{
    // Stores whatever ToInt32 makes of the dereferenced value, and reports 0 for every input.
    m_index = value.Deref().ToInt32();
    return 0;
}
