// Cy_TabIndexChangeEventInfo's class object and its two read-only rows
// above the event info's.
#include "lumwidgets/Tab/Cy_TabIndexChangeEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

namespace {

using I = Cy_TabIndexChangeEventInfo;

// Takes the row by value and returns the altered copy, so each table entry is complete when the
// array is built. The default text "0" matches the initial 0 of both index fields.
_MAP_OBJPROP_INFO IndexRow(_MAP_OBJPROP_INFO row)
{
    row.info.defaultText = "0";
    return row;
}

// The array's size comes from its initialisers, so a further row needs no count changed. Each row
// is given a getter and no setter, which is what makes both properties read-only to scripts.
const auto kIndexChangeRows = std::to_array<_MAP_OBJPROP_INFO>({
    IndexRow(CyPropRow<&I::get_preindex>("preindex", 0, 0, "", "", 8)),
    IndexRow(CyPropRow<&I::get_postindex>("postindex", 0, 0, "", "", 8)),
});

}  // namespace

CY_IMPLEMENT_WIDGET_CLASS(Cy_TabIndexChangeEventInfo, Cy_WinMsgEventInfo, 1, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TabIndexChangeEventInfo, Cy_EventInfo, kIndexChangeRows,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_TabIndexChangeEventInfo::~Cy_TabIndexChangeEventInfo() = default;

int32_t Cy_TabIndexChangeEventInfo::get_preindex(Cy_Variant& out) const
{
    out.Set(m_preIndex);
    return 0;
}

int32_t Cy_TabIndexChangeEventInfo::get_postindex(Cy_Variant& out) const
{
    out.Set(m_postIndex);
    return 0;
}

// No row names this setter, so it is reached from native code only.
int32_t Cy_TabIndexChangeEventInfo::set_preindex(const Cy_Variant& value)
{
    m_preIndex = value.Deref().ToInt32();
    return 0;
}

int32_t Cy_TabIndexChangeEventInfo::set_postindex(const Cy_Variant& value)
{
    m_postIndex = value.Deref().ToInt32();
    return 0;
}
