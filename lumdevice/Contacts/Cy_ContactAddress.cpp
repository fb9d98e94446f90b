// Cy_ContactAddress's class object and its text properties.
#include "lumdevice/Contacts/Cy_ContactAddress.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <span>

namespace {

using C = Cy_ContactAddress;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<CyReadMember<&C::type>, CyWriteMember<&C::type>>("type", CY_DEVICE_TYPE_TEXT,
        "ContactAddress Type Property"),
    CyDeviceProp<CyReadMember<&C::country>, CyWriteMember<&C::country>>("country", CY_DEVICE_TYPE_TEXT,
        "ContactAddress Country Property"),
    CyDeviceProp<CyReadMember<&C::postcode>, CyWriteMember<&C::postcode>>("postcode", CY_DEVICE_TYPE_TEXT,
        "ContactAddress PostCode Property"),
    CyDeviceProp<CyReadMember<&C::city>, CyWriteMember<&C::city>>("city", CY_DEVICE_TYPE_TEXT,
        "ContactAddress City Property"),
    CyDeviceProp<CyReadMember<&C::region>, CyWriteMember<&C::region>>("region", CY_DEVICE_TYPE_TEXT,
        "ContactAddress Region Property"),
    CyDeviceProp<CyReadMember<&C::street>, CyWriteMember<&C::street>>("street", CY_DEVICE_TYPE_TEXT,
        "ContactAddress Street Property"),
    CyDeviceProp<CyReadMember<&C::label>, CyWriteMember<&C::label>>("label", CY_DEVICE_TYPE_TEXT,
        "ContactAddress Label Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactAddress, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactAddress, Cy_Object, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())
