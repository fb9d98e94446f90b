// Cy_MapPolygon's class object and member maps.
#include "lumdevice/Map/Cy_MapPolygon.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapPolygon, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapPolygon, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
