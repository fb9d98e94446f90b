// The ExternalAPI infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_ExternalAPIEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_ExternalAPIEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExternalAPIEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_ExternalAPIErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExternalAPIErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
