// Cy_ContactSet's class object and member maps.
#include "lumdevice/Contacts/Cy_ContactSet.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactSet, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactSet, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
