// Cy_TabMouseEventInfo's class object and its read-only `index` row above
// the mouse event info's.
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

namespace {

using M = Cy_TabMouseEventInfo;

_MAP_OBJPROP_INFO IndexRow(_MAP_OBJPROP_INFO row)
{
    row.info.defaultText = "0";
    return row;
}

// Only the getter is passed to the row, so a script that reads `index` gets m_index but has no way
// to write it through this table.
const auto kTabMouseRows = std::to_array<_MAP_OBJPROP_INFO>({
    IndexRow(CyPropRow<&M::get_index>("index", 0, 0, "", "", 8)),
});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabMouseEventInfo, Cy_MouseEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabMouseEventInfo, Cy_MouseEventInfo, kTabMouseRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_TabMouseEventInfo::~Cy_TabMouseEventInfo() = default;

int32_t Cy_TabMouseEventInfo::get_index(Cy_Variant& out) const
{
    out.Set(m_index);
    return 0;
}

// Stores into the same field as SetIndex, but takes a variant and converts it to a 32-bit integer
// first. The result is 0 whatever the value was.
int32_t Cy_TabMouseEventInfo::set_index(const Cy_Variant& value)
{
    m_index = value.Deref().ToInt32();
    return 0;
}
