// Cy_Vibration's class object and member maps.
#include "lumdevice/Output/Cy_Vibration.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Vibration, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Vibration, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
