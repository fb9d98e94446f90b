// What the parts of the script bridge share: the reading of the member
// maps (which also hold the control's event rows), the walk over the rows
// built from the control's type information, and the control events by
// name. Private to the host core.
#pragma once

#include "lumolehost/Host/Cy_AxHost.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumwidgets/ActiveX/Cy_AxEventObject.h"
#include "lumwidgets/ActiveX/Cy_AxTypeDesc.h"

#include <cstdint>

namespace cy_axhost {

// The kind of a control's event row: read like a property (its getter
// answers the event object), listed by the designer as an event.
inline constexpr uint32_t kEventRowKind = 0x13;
// A row the designer does not list, and the edit type it then shows.
inline constexpr uint32_t kUnlistedFlags = 0x20;
inline constexpr int32_t kUnlistedEditType = 37;

inline bool HasEntries(const Cy_ObjectMapPtr& map)
{
    return CyObjMapCount(map) > 0;
}

// A property or event row of a property map; null for any other row.
inline _MAP_OBJPROP_INFO* PropertyRow(const _MAP_OBJITEM_INFO* row)
{
    // The head is the row's first member: the two addresses are one.
    return row && (row->kind == CY_MAP_PROPERTY || row->kind == kEventRowKind)
               ? reinterpret_cast<_MAP_OBJPROP_INFO*>(const_cast<_MAP_OBJITEM_INFO*>(row))
               : nullptr;
}

// A property the host may write as a whole: it has a put accessor, takes no
// index and holds no object or record.
inline bool IsPlainSettable(const Cy_AxPropInfo& prop)
{
    const VARTYPE type = prop.valueType.valueType;
    return prop.putIndex != -1 && prop.putIndex != -2 && prop.GetIndexCount() == 0 && type != VT_DISPATCH &&
           type != VT_UNKNOWN && type != VT_USERDEFINED;
}

// Calls visit(row, property) for each property row among the first
// m_nPropRows entries of the instance property map that was built from the
// control (not one of the rows of own, the class's map) and whose index
// word is the dispatch id of a property of the control.
template <class Visit>
void ForEachDynamicPropertyRow(Cy_AxHost& host, const Cy_ObjectMapPtr& own, Visit visit)
{
    const Cy_ObjectMapPtr& map = host.m_mapInstProp;
    if (!host.m_pPropRows || !HasEntries(map))
        return;
    const int count = host.m_nPropRows < map->GetCount() ? host.m_nPropRows : map->GetCount();
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJITEM_INFO* item = map->GetRow(i);
        if (!item || item->kind != CY_MAP_PROPERTY || (own && own->FindRow(item->name) == item))
            continue;
        auto* row = reinterpret_cast<_MAP_OBJPROP_INFO*>(const_cast<_MAP_OBJITEM_INFO*>(item));
        if (const Cy_AxPropInfo* prop = host.m_AxClass->FindProp(row->info.propertyId))
            visit(*row, *prop);
    }
}

// Writes a control property the component does not have: a picture given
// as text and a download keep the text; ownCode is what the component
// answered, kept when the control has no property of that name.
int32_t SetControlProperty(Cy_AxHost& host, const Cy_XString& name, const Cy_Variant& value, int32_t ownCode);

}  // namespace cy_axhost
