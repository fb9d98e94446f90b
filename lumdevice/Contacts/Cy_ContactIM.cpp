// Cy_ContactIM's class object and its text properties.
#include "lumdevice/Contacts/Cy_ContactIM.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ScriptRows.h"

#include <span>

namespace {

using C = Cy_ContactIM;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<CyReadMember<&C::type>, CyWriteMember<&C::type>>("type", CY_DEVICE_TYPE_TEXT,
        "ContactIM Type Property"),
    CyDeviceProp<CyReadMember<&C::value>, CyWriteMember<&C::value>>("value", CY_DEVICE_TYPE_TEXT,
        "ContactIM Value Property"),
    CyDeviceProp<CyReadMember<&C::label>, CyWriteMember<&C::label>>("label", CY_DEVICE_TYPE_TEXT,
        "ContactIM Label Property"),
    CyDeviceProp<CyReadMember<&C::protocoltype>, CyWriteMember<&C::protocoltype>>("protocoltype", CY_DEVICE_TYPE_TEXT,
        "ContactIM ProtocolType Property"),
    CyDeviceProp<CyReadMember<&C::protocollabel>, CyWriteMember<&C::protocollabel>>("protocollabel", CY_DEVICE_TYPE_TEXT,
        "ContactIM ProtocolLabel Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactIM, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactIM, Cy_Object, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())
