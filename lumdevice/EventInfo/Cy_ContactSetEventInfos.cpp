// The ContactSet infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactSetEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactSetEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ContactSetEventInfo::Cy_ContactSetEventInfo() : contacts(new Cy_ContactArrayObject) {}

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactSetErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactSetErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
