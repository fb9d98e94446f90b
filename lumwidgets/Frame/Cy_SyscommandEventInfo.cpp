// Cy_SyscommandEventInfo's class object and its one property row, merged
// over the event information's.
#include "lumwidgets/Frame/Cy_SyscommandEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

namespace {

// Builds the class's one row from its getter; no setter is given.
_MAP_OBJPROP_INFO CommandRow()
{
    _MAP_OBJPROP_INFO row = CyPropRow<&Cy_SyscommandEventInfo::get_command>("command", -1, 0, "", "0", 8);
    // Both fields are written after CyPropRow has filled the row, so these zeros replace whatever
    // it put there.
    row.info.typeCode = 0;
    row.info.designFlag = 0;
    return row;
}

const auto kProperties = std::to_array<_MAP_OBJPROP_INFO>({CommandRow()});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_SyscommandEventInfo, Cy_WinMsgEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SyscommandEventInfo, Cy_EventInfo, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_SyscommandEventInfo::get_command(Cy_Variant& out) const
{
    // Hands script the stored number as it stands, 90 at first, with no check or conversion.
    out.Set(command);
    return 0;
}
