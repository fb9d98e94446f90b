// Cy_Sms's class object and member maps.
#include "lumdevice/Messaging/Cy_Sms.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Sms, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Sms, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
