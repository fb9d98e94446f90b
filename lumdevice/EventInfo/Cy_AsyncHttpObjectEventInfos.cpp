// The AsyncHttpObject infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncHttpObjectEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncHttpObjectEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncHttpObjectErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncHttpObjectErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
