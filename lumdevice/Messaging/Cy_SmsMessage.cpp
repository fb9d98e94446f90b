// Cy_SmsMessage's class object and member maps.
#include "lumdevice/Messaging/Cy_SmsMessage.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsMessage, Cy_DeviceObject, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsMessage, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
