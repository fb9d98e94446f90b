// Cy_AsyncLiteDBConnection's class object and member maps.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBConnection, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBConnection, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
