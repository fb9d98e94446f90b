// Cy_MapPolyline's class object and member maps.
#include "lumdevice/Map/Cy_MapPolyline.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapPolyline, Cy_MapItem, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapPolyline, Cy_MapItem, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
