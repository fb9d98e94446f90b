// Cy_Vibration: the settings' write rules, the play and stop requests and
// their completions.
#include "lumdevice/Output/Cy_Vibration.h"

#include "lumdevice/EventInfo/Cy_VibrationEventInfos.h"

#include <algorithm>
#include <span>

namespace {

using C = Cy_Vibration;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_duration, &C::set_duration>("duration", CY_DEVICE_TYPE_INT, "Vibrator Duration Property",
                                                     "100", nullptr, CY_DEVICE_ROW_HIDDEN),
    CyDeviceProp<&C::get_repeatcount, &C::set_repeatcount>("repeatcount", CY_DEVICE_TYPE_INT,
                                                           "Vibrator RepeatCount Property", "1"),
    CyDeviceProp<&C::get_patterns, &C::set_patterns>("patterns", CY_DEVICE_TYPE_TEXT, "Vibrator Patterns Property",
                                                     "100,100"),
    CyDeviceProp<&C::get_startpos, &C::set_startpos>("startpos", CY_DEVICE_TYPE_INT, "Vibrator StartPos Property",
                                                     "0"),
    CyDeviceEvent<C::kOnPlay, "onplay">("onplay(obj:Object, e:lumetra.VibratorEventInfo)"),
    CyDeviceEvent<C::kOnStop, "onstop">("onstop(obj:Object, e:lumetra.VibratorEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.VibratorErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_play>("play", 3, "play([nDuration[, nRepeatCount[, strPatterns]]])"),
    CyDeviceMethod<&C::method_stop>("stop", 0, "stop()"),
    CyDeviceMethod<&C::method_hasVibrator>("hasVibrator", 0, "hasVibrator()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_play>(C::kMsgPlay, "onplay"),
    CyDeviceMessage<&C::msg_stop>(C::kMsgStop, "onstop"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_Vibration, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Vibration, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_Vibration, kMessages)

int32_t Cy_Vibration::get_duration(Cy_Variant& out) const
{
    out.Set(m_duration);
    return 0;
}

int32_t Cy_Vibration::set_duration(const Cy_Variant& value)
{
    m_duration = std::clamp(value.Deref().ToInt32(), kMinDuration, kMaxDuration);
    return 0;
}

int32_t Cy_Vibration::get_repeatcount(Cy_Variant& out) const
{
    out.Set(m_repeatCount);
    return 0;
}

int32_t Cy_Vibration::set_repeatcount(const Cy_Variant& value)
{
    // Only negative counts are mended; the largest count is a count like any
    // other and is stored as given.
    m_repeatCount = std::max(value.Deref().ToInt32(), int32_t(0));
    return 0;
}

int32_t Cy_Vibration::get_patterns(Cy_Variant& out) const
{
    out.Set(m_patterns);
    return 0;
}

int32_t Cy_Vibration::set_patterns(const Cy_Variant& value)
{
    Cy_XString text = value.Deref().ToString();
    text.Trim();
    m_patternCount = 1;
    if (text.IsEmpty()) {
        m_patterns = Cy_XString();
        return 0;
    }
    // One entry alone is not a pattern: the older text stays and the count
    // tells the entry was dropped.
    int commas = 0;
    for (int at = text.Find(',', 0); at >= 0; at = text.Find(',', at + 1))
        ++commas;
    if (commas == 0) {
        m_patternCount = 0;
        return 0;
    }
    m_patterns = text;
    m_patternCount = commas + 1;
    return 0;
}

int32_t Cy_Vibration::get_startpos(Cy_Variant& out) const
{
    out.Set(m_startPos);
    return 0;
}

int32_t Cy_Vibration::set_startpos(const Cy_Variant& value)
{
    m_startPos = std::max(value.Deref().ToInt32(), int32_t(0));
    if (!m_patterns.IsEmpty() && m_startPos >= m_patternCount)
        m_startPos = m_patternCount > 0 ? m_patternCount - 1 : 0;
    return 0;
}

int32_t Cy_Vibration::Request(int slot, int32_t number, int argc)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (!CanPost(slot))
        return 0;
    (void)Post(number, {Cy_Variant(m_repeatCount), Cy_Variant(m_startPos), Cy_Variant(m_patterns)});
    return 0;
}

int32_t Cy_Vibration::method_play(const Cy_Variant*, int argc, Cy_Variant&)
{
    return Request(kOnPlay, kMsgPlay, argc);
}

int32_t Cy_Vibration::method_stop(const Cy_Variant*, int argc, Cy_Variant&)
{
    return Request(kOnStop, kMsgStop, argc);
}

int32_t Cy_Vibration::method_hasVibrator(const Cy_Variant*, int argc, Cy_Variant& result)
{
    // Any argument is refused with the too-few code, as scripts written for
    // this object expect.
    if (argc > 0)
        return CY_DEVICE_TOO_FEW_ARGS;
    result.SetBoolean(0);
    return 0;
}

int32_t Cy_Vibration::msg_play(const Cy_Variant*, int, Cy_Variant&)
{
    return Deliver<Cy_VibrationEventInfo>(kOnPlay);
}

int32_t Cy_Vibration::msg_stop(const Cy_Variant*, int, Cy_Variant&)
{
    return Deliver<Cy_VibrationEventInfo>(kOnStop);
}

int32_t Cy_Vibration::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_VibrationErrorEventInfo>(kOnError, values, count);
}
