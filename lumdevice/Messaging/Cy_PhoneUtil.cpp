// Cy_PhoneUtil: makeCall, which places no call.
#include "lumdevice/Messaging/Cy_PhoneUtil.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/text/Cy_XString.h"

#include <span>

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&Cy_PhoneUtil::method_makeCall>("makeCall", 1, "makeCall(strPhoneNumber)"),
};

// The code of a method that needs an argument it was not given.
constexpr int32_t kMissingArgument = 0x05000001;
// The code of a call that was not placed.
constexpr int32_t kNotPlaced = -1;

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_PhoneUtil, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PhoneUtil, Cy_DeviceObject, std::span<const _MAP_OBJPROP_INFO>(), kMethods)

int32_t Cy_PhoneUtil::method_makeCall(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return kMissingArgument;
    // The number is read as a caller would dial it, and goes nowhere: there
    // is no telephony here, and outside input never starts a program.
    const Cy_XString number = args[0].Deref().ToString();
    (void)number;
    return kNotPlaced;
}
