// Cy_Acceleration's class object and member maps.
#include "lumdevice/Sensor/Cy_Acceleration.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Acceleration, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Acceleration, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
