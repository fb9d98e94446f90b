// Cy_ContactPhoto's class object and member maps.
#include "lumdevice/Contacts/Cy_ContactPhoto.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactPhoto, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactPhoto, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
