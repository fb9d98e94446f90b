// Cy_ContactField's class object and its three text properties.
#include "lumdevice/Contacts/Cy_ContactField.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <span>

namespace {

using C = Cy_ContactField;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<CyReadMember<&C::type>, CyWriteMember<&C::type>>("type", CY_DEVICE_TYPE_TEXT,
                                                                  "ContactField Type Property"),
    CyDeviceProp<CyReadMember<&C::value>, CyWriteMember<&C::value>>("value", CY_DEVICE_TYPE_TEXT,
                                                                    "ContactField Value Property"),
    CyDeviceProp<CyReadMember<&C::label>, CyWriteMember<&C::label>>("label", CY_DEVICE_TYPE_TEXT,
                                                                    "ContactField Label Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactField, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactField, Cy_Object, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())
