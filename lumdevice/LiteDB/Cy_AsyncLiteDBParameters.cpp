// Cy_AsyncLiteDBParameters's class object and member maps.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameters.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBParameters, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBParameters, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
