// Cy_MapMarker's class object and member maps.
#include "lumdevice/Map/Cy_MapMarker.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapMarker, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapMarker, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
