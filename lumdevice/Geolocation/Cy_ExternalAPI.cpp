// Cy_ExternalAPI: the two requests and their completions. The argument
// values are checked but never passed on: no process is started, no URL
// opened.
#include "lumdevice/Geolocation/Cy_ExternalAPI.h"

#include "lumdevice/EventInfo/Cy_ExternalAPIEventInfos.h"

namespace {

using C = Cy_ExternalAPI;
using Kind = Cy_PostedValues::Kind;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.ExternalAPIEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.ExternalAPIErrorEventInfo)"),
    CyDeviceEvent<C::kOnRecvData, "onrecvdata">("onrecvdata(obj:Object, e:lumetra.ExternalAPIEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_isAccessable>("isAccessable", 1, "isAccessable(strApplicationID)"),
    CyDeviceMethod<&C::method_execExtAPI>("execExtAPI", 3,
                                          "execExtAPI(strRecvID, strApplicationID, strAPI[, strParams])"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kSuccessMessage, "onsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kErrorMessage, "onerror"),
    CyDeviceMessage<&C::msg_error>(C::kSecondErrorMessage, "onerror"),
};

bool IsText(const Cy_Variant& argument)
{
    return argument.Deref().GetTag() == CY_VT_STRING;
}

void FillSuccess(Cy_ExternalAPIEventInfo& info, const Cy_PostedValues& posted)
{
    if (!posted.MatchesPrefix({Kind::Int, Kind::Text, Kind::Text}))
        return;
    info.reason = posted.Int(0);
    info.recvid = posted.Text(1);
    info.recvdata = posted.Text(2);
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ExternalAPI, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExternalAPI, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_ExternalAPI, kMessages)

int32_t Cy_ExternalAPI::method_isAccessable(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 1)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (argc < 1) {
        result.SetBoolean(false);
        return CY_DEVICE_TOO_FEW_ARGS;
    }
    // The application's name is taken as given, whatever its type: nothing
    // looks it up.
    if (!args || !CanPost(kOnSuccess))
        return 0;
    result.SetBoolean(true);
    (void)Post(kSuccessMessage);
    return 0;
}

// Two checks, in this order: the first three arguments are texts, and a
// fourth, when given, is a text. Each passing check sets the result true
// and the first to pass posts the request; a failing one sets it false.
// The last check decides the result.
int32_t Cy_ExternalAPI::method_execExtAPI(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 4)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (argc < 3) {
        result.SetBoolean(false);
        return CY_DEVICE_TOO_FEW_ARGS;
    }
    if (!args || !CanPost(kOnSuccess))
        return 0;
    bool posted = false;
    const auto check = [&](bool passes) {
        result.SetBoolean(passes);
        if (passes && !posted)
            posted = Post(kSuccessMessage) == 0;
    };
    check(IsText(args[0]) && IsText(args[1]) && IsText(args[2]));
    if (argc == 4)
        check(IsText(args[3]));
    return 0;
}

int32_t Cy_ExternalAPI::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_ExternalAPIEventInfo>(kOnSuccess, values, count, FillSuccess);
}

int32_t Cy_ExternalAPI::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_ExternalAPIErrorEventInfo>(kOnError, values, count, ErrorValues::Leading);
}
