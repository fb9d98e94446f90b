// Cy_ContactOrganization's class object and its text properties.
#include "lumdevice/Contacts/Cy_ContactOrganization.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <span>

namespace {

using C = Cy_ContactOrganization;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<CyReadMember<&C::type>, CyWriteMember<&C::type>>("type", CY_DEVICE_TYPE_TEXT,
        "ContactOrganization Type Property"),
    CyDeviceProp<CyReadMember<&C::company>, CyWriteMember<&C::company>>("company", CY_DEVICE_TYPE_TEXT,
        "ContactOrganization Company Property"),
    CyDeviceProp<CyReadMember<&C::department>, CyWriteMember<&C::department>>("department", CY_DEVICE_TYPE_TEXT,
        "ContactOrganization Department Property"),
    CyDeviceProp<CyReadMember<&C::title>, CyWriteMember<&C::title>>("title", CY_DEVICE_TYPE_TEXT,
        "ContactOrganization Title Property"),
    CyDeviceProp<CyReadMember<&C::label>, CyWriteMember<&C::label>>("label", CY_DEVICE_TYPE_TEXT,
        "ContactOrganization Label Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactOrganization, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactOrganization, Cy_Object, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())
