// Cy_Acceleration: the reading requests and their completions.
#include "lumdevice/Sensor/Cy_Acceleration.h"

#include "lumdevice/Core/Cy_DeviceArgs.h"
#include "lumdevice/EventInfo/Cy_AccelerationEventInfos.h"

#include <span>

namespace {

using C = Cy_Acceleration;

template <auto Getter>
constexpr _MAP_OBJPROP_INFO ReadOnly(const char* name, int32_t typeCode, const char* description,
                                     const char* defaultText = "")
{
    return CyDeviceProp<Getter>(name, typeCode, description, defaultText, nullptr, CY_PROPFLAG_READONLY);
}

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    ReadOnly<&C::get_xpos>("xpos", CY_DEVICE_TYPE_VALUE, "Acceleration Xpos Property", "0"),
    ReadOnly<&C::get_ypos>("ypos", CY_DEVICE_TYPE_VALUE, "Acceleration Ypos Property", "0"),
    ReadOnly<&C::get_zpos>("zpos", CY_DEVICE_TYPE_VALUE, "Acceleration Zpos Property", "0"),
    ReadOnly<&C::get_timestamp>("timestamp", CY_DEVICE_TYPE_VALUE, "Acceleration Timestamp Property"),
    ReadOnly<&C::get_accuracy>("accuracy", CY_DEVICE_TYPE_INT, "Acceleration Accuracy Property"),
    CyDeviceEvent<C::kOnRecvSuccess, "onrecvsuccess">("onrecvsuccess(obj:Object, e:lumetra.AccelerationEventInfo)"),
    CyDeviceEvent<C::kOnRecvError, "onrecverror">("onrecverror(obj:Object, e:lumetra.AccelerationErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_getCurrentAcceleration>("getCurrentAcceleration", 1,
                                                      "getCurrentAcceleration(nAccuracy)"),
    CyDeviceMethod<&C::method_watchStart>("watchStart", 2, "watchStart(nAccuracy, nIntervalTime)"),
    CyDeviceMethod<&C::method_watchStop>("watchStop", 0, "watchStop()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kMsgSuccess, "onrecvsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onrecverror"),
};

// A posted reading's time: a date value, or a number of milliseconds.
bool IsTime(const Cy_PostedValues& posted, int index)
{
    return posted.At(index).GetTag() == CY_VT_DATE || posted.Is(index, Cy_PostedValues::Kind::Number);
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Acceleration, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Acceleration, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_Acceleration, kMessages)

int32_t Cy_Acceleration::get_xpos(Cy_Variant& out) const
{
    out.Set(m_x);
    return 0;
}

int32_t Cy_Acceleration::get_ypos(Cy_Variant& out) const
{
    out.Set(m_y);
    return 0;
}

int32_t Cy_Acceleration::get_zpos(Cy_Variant& out) const
{
    out.Set(m_z);
    return 0;
}

int32_t Cy_Acceleration::get_timestamp(Cy_Variant& out) const
{
    // A copy: the variant counts what it holds, and the member is not counted.
    out.SetDateTime(new Cy_DateTime(&m_timestamp));
    return 0;
}

int32_t Cy_Acceleration::get_accuracy(Cy_Variant& out) const
{
    out.Set(m_accuracy);
    return 0;
}

int32_t Cy_Acceleration::Request(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Mobile mode, no listener or no window: the result stays unset, which
    // tells the script nothing was asked.
    if (!CanPost(kOnRecvSuccess))
        return 0;
    int32_t accuracy = 0;
    int32_t interval = 0;
    const bool good = cy_device_args::IntIn(args, argc, 0, 0, kMaxAccuracy, accuracy) &&
                      (argc < 2 || cy_device_args::Interval(args, argc, 1, interval));
    result.SetBoolean(good ? 1 : 0);
    if (good)
        (void)Post(kMsgSuccess);
    return 0;
}

int32_t Cy_Acceleration::method_getCurrentAcceleration(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 1, 1)) {
        result.SetBoolean(0);
        return code;
    }
    return Request(args, argc, result);
}

int32_t Cy_Acceleration::method_watchStart(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 2, 2)) {
        result.SetBoolean(0);
        return code;
    }
    return Request(args, argc, result);
}

int32_t Cy_Acceleration::method_watchStop(const Cy_Variant*, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0)) {
        result.SetBoolean(0);
        return code;
    }
    return 0;
}

int32_t Cy_Acceleration::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    using Kind = Cy_PostedValues::Kind;
    return Deliver<Cy_AccelerationEventInfo>(
        kOnRecvSuccess, values, count, [](Cy_AccelerationEventInfo& info, const Cy_PostedValues& posted) {
            if (!posted.Matches({Kind::Number, Kind::Number, Kind::Number, Kind::Any, Kind::Int}) ||
                !IsTime(posted, 3))
                return;
            info.xpos = posted.At(0).ToInt32();
            info.ypos = posted.At(1).ToInt32();
            info.zpos = posted.At(2).ToInt32();
            if (const Cy_DateTimePtr time = posted.At(3).ToDateTime())
                info.timestamp = *time;
            info.accuracy = posted.Int(4);
        });
}

int32_t Cy_Acceleration::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_AccelerationErrorEventInfo>(kOnRecvError, values, count);
}
