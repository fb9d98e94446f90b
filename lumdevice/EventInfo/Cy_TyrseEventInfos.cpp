// The Tyrse infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_TyrseEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
