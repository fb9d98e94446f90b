// The Sms infos' class objects and member maps.
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsErrorEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsMessageListEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsMessageListEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

Cy_SmsMessageListEventInfo::Cy_SmsMessageListEventInfo() : smsmessages(new Cy_SmsMessageArrayObject) {}
