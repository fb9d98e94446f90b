// Cy_Network: the reachability requests, the time stamp and the reports.
#include "lumdevice/Sensor/Cy_Network.h"

#include "lumdevice/Core/Cy_DeviceArgs.h"
#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_NetworkEventInfos.h"

#include "lumbase/text/Cy_XString.h"

#include <span>

namespace {

using C = Cy_Network;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_availabletype>("availabletype", CY_DEVICE_TYPE_TEXT, "Network Availabletype Property",
                                        "NONE", &g_Enum_Availabletype, CY_PROPFLAG_READONLY),
    CyDeviceProp<&C::get_timestamp>("timestamp", CY_DEVICE_TYPE_VALUE, "Network Timestamp Property", "", nullptr,
                                    CY_PROPFLAG_READONLY),
    CyDeviceEvent<C::kOnRecvSuccess, "onrecvsuccess">("onrecvsuccess(obj:Object, e:lumetra.NetworkEventInfo)"),
    CyDeviceEvent<C::kOnRecvError, "onrecverror">("onrecverror(obj:Object, e:lumetra.NetworkErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_isReachable>("isReachable", 1, "isReachable(strURL)"),
    CyDeviceMethod<&C::method_watchStart>("watchStart", 1, "watchStart(nIntervalTime)"),
    CyDeviceMethod<&C::method_watchStop>("watchStop", 0, "watchStop()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kMsgSuccess, "onrecvsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onrecverror"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Network, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Network, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_Network, kMessages)

int32_t Cy_Network::get_availabletype(Cy_Variant& out) const
{
    out.Set(g_Enum_Availabletype.ConvToName(m_availableType));
    return 0;
}

int32_t Cy_Network::get_timestamp(Cy_Variant& out) const
{
    // A copy: the variant counts what it holds, and the member is not counted.
    out.SetDateTime(new Cy_DateTime(&m_timestamp));
    return 0;
}

void Cy_Network::Report()
{
    if (IsMobile())
        return;
    // Stamped even when no one listens: the script reads the time itself.
    m_timestamp = Cy_DateTime::GetTickCount();
    if (!CanPost(kOnRecvSuccess))
        return;
    Cy_Variant stamp;
    stamp.SetDateTime(new Cy_DateTime(&m_timestamp));
    (void)Post(kMsgSuccess, {Cy_Variant(m_availableType), stamp});
}

int32_t Cy_Network::method_isReachable(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (const int32_t code = CheckArgCount(argc, 1, 1))
        return code;
    // A host name or address: one word once trimmed. No connection is tried.
    Cy_XString host;
    if (!cy_device_args::Word(args, argc, 0, host))
        return 0;
    result.SetBoolean(1);
    Report();
    return 0;
}

int32_t Cy_Network::method_watchStart(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (const int32_t code = CheckArgCount(argc, 1, 1))
        return code;
    int32_t interval = 0;
    if (!cy_device_args::Interval(args, argc, 0, interval))
        return 0;
    result.SetBoolean(1);
    Report();
    return 0;
}

int32_t Cy_Network::method_watchStop(const Cy_Variant*, int argc, Cy_Variant&)
{
    return CheckArgCount(argc, 0, 0);
}

int32_t Cy_Network::msg_success(const Cy_Variant*, int, Cy_Variant&)
{
    // The posted type and time are the object's own; the info carries none.
    return Deliver<Cy_NetworkEventInfo>(kOnRecvSuccess);
}

int32_t Cy_Network::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_NetworkErrorEventInfo>(kOnRecvError, values, count);
}
