// Cy_CameraUtil's class object and member maps.
#include "lumdevice/Camera/Cy_CameraUtil.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_CameraUtil, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CameraUtil, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
