// Cy_EditClickEventInfo's class object and its one row, merged over the
// rows of the mouse event info.
#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <span>

namespace {

using E = Cy_EditClickEventInfo;

_MAP_OBJPROP_INFO CaretRow()
{
    _MAP_OBJPROP_INFO row = CyPropRow<&E::get_caretpos>("caretpos", -1, 0, "", "0", 8);
    row.info.typeCode = 0;
    row.info.designFlag = 1;
    return row;
}

const _MAP_OBJPROP_INFO kClickInfoProps[] = {CaretRow()};

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_EditClickEventInfo, Cy_MouseEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_EditClickEventInfo, Cy_MouseEventInfo, kClickInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_EditClickEventInfo::get_caretpos(Cy_Variant& out) const
{
    out = Cy_Variant(caretpos);
    return 0;
}

int32_t Cy_EditClickEventInfo::set_caretpos(const Cy_Variant& value)
{
    caretpos = value.Deref().ToInt32();
    return 0;
}
