// Cy_ContactField's class object and member maps.
#include "lumdevice/Contacts/Cy_ContactField.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactField, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactField, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
