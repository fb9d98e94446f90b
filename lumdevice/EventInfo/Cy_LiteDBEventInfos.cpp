// The LiteDB infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
