// Cy_AsyncHttpObject's class object and member maps.
#include "lumdevice/Http/Cy_AsyncHttpObject.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncHttpObject, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncHttpObject, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
