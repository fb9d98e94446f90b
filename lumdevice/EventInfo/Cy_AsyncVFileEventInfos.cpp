// The AsyncVFile infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_AsyncVFileEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncVFileEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncVFileEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncVFileErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncVFileErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
