// Cy_AsyncTyrseCommandControls's class object and member maps.
#include "lumdevice/Push/Cy_AsyncTyrseCommandControls.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseCommandControls, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseCommandControls, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
