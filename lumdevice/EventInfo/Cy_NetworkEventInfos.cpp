// The Network infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_NetworkEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_NetworkEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_NetworkEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_NetworkErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_NetworkErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
