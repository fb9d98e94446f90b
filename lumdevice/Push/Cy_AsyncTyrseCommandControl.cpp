// Cy_AsyncTyrseCommandControl's class object and member maps.
#include "lumdevice/Push/Cy_AsyncTyrseCommandControl.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseCommandControl, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseCommandControl, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
