// Cy_AsyncLiteDBStatement's class object and member maps.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBStatement.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBStatement, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBStatement, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
