// Cy_AsyncLiteDBParameter's class object and member maps.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameter.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBParameter, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBParameter, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
