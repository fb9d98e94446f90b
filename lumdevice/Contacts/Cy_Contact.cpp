// Cy_Contact's class object and member maps.
#include "lumdevice/Contacts/Cy_Contact.h"

#include <span>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Contact, Cy_DeviceObject, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Contact, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
