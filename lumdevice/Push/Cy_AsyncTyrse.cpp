// Cy_AsyncTyrse's class object and member maps.
#include "lumdevice/Push/Cy_AsyncTyrse.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrse, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrse, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
