// Cy_SpinEventInfo's class object and its one row, merged over the rows of
// the change info.
#include "lumwidgets/Edit/Cy_SpinEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <span>

namespace {

using E = Cy_SpinEventInfo;

_MAP_OBJPROP_INFO UpRow()
{
    _MAP_OBJPROP_INFO row = CyPropRow<&E::get_up>("up", -1, 0x40, "", "0", 8);
    row.info.typeCode = 0;
    row.info.designFlag = 1;
    return row;
}

const _MAP_OBJPROP_INFO kSpinInfoProps[] = {UpRow()};

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_SpinEventInfo, Cy_ChangeEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SpinEventInfo, Cy_ChangeEventInfo, kSpinInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_SpinEventInfo::get_up(Cy_Variant& out) const
{
    out = Cy_Variant(up);
    return 0;
}
