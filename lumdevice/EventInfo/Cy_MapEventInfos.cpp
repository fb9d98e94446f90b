// The Map infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_MapEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapChangeEventInfo, Cy_MapEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapChangeEventInfo, Cy_MapEventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapClickEventInfo, Cy_ClickEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapClickEventInfo, Cy_ClickEventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapDragEventInfo, Cy_DragEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapDragEventInfo, Cy_DragEventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
