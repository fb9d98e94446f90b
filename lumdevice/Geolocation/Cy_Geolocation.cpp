// Cy_Geolocation's class object and member maps.
#include "lumdevice/Geolocation/Cy_Geolocation.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Geolocation, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Geolocation, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
