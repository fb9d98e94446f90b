// The device interface base (see Cy_DeviceInterface.h).
#include "lumcore/PlatformLib/Registry/Cy_DeviceInterface.h"

// Gives the device interface its type identity and passes creation straight on to Cy_Object,
// adding no device work.
CY_IMPLEMENT_TYPE(Cy_DeviceInterface, Cy_Object, "DeviceInterface")

int32_t Cy_DeviceInterface::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    return Cy_Object::OnCreate(parent, node, args, argc);
}
