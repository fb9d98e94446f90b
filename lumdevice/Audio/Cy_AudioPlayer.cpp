// Cy_AudioPlayer: the settings' write rules, the requests' checks and
// their completions.
#include "lumdevice/Audio/Cy_AudioPlayer.h"

#include "lumdevice/Core/Cy_DeviceArgs.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/object/Cy_TypedInvoke.h"

#include <cmath>
#include <span>

template <>
struct Cy_ScriptTable<Cy_AudioPlayer> {
    using C = Cy_AudioPlayer;
    static constexpr uint32_t kReadOnly = CY_PROPFLAG_READONLY | CY_DEVICE_ROW_READING;

    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyDeviceProp<CyReadMember<&C::m_url>>("url", CY_DEVICE_TYPE_TEXT, "Audio Url Property", "", nullptr, kReadOnly),
        CyDeviceProp<CyReadMember<&C::m_duration>>("duration", CY_DEVICE_TYPE_INT, "Audio Duration Property", "",
                                                   nullptr, kReadOnly),
        CyDeviceProp<CyReadMember<&C::m_volume>, &C::set_volume>("volume", CY_DEVICE_TYPE_INT, "Audio Volume Property",
                                                                 "-1"),
        CyDeviceProp<CyReadMember<&C::m_repeatCount>, &C::set_repeatcount>("repeatcount", CY_DEVICE_TYPE_INT,
                                                                           "Audio RepeatCount Property", "1"),
        CyDeviceProp<CyReadMember<&C::m_currentPos>>("currentpos", CY_DEVICE_TYPE_INT, "Audio Currentpos Property", "",
                                                     nullptr, kReadOnly),
        CyDeviceProp<CyReadMember<&C::m_startPos>, CyWriteMember<&C::m_startPos>>("startpos", CY_DEVICE_TYPE_INT,
                                                                                  "Audio Startpos Property", "-1"),
        CyDeviceProp<CyReadMember<&C::m_stopPos>, CyWriteMember<&C::m_stopPos>>("stoppos", CY_DEVICE_TYPE_INT,
                                                                                "Audio Stoppos Property", "-1"),
        CyDeviceProp<CyReadMember<&C::m_pan>, &C::set_pan>("pan", CY_DEVICE_TYPE_INT, "Audio Pan Property", "-1"),
        CyDeviceEvent<C::kOnLoad, "onload">("onload(obj:Object, e:lumetra.AudioEventInfo)"),
        CyDeviceEvent<C::kOnPlay, "onplay">("onplay(obj:Object, e:lumetra.AudioEventInfo)"),
        CyDeviceEvent<C::kOnPlaying, "onplaying">("onplaying(obj:Object, e:lumetra.AudioEventInfo)"),
        CyDeviceEvent<C::kOnStop, "onstop">("onstop(obj:Object, e:lumetra.AudioEventInfo)"),
        CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.AudioErrorEventInfo)"),
        CyDeviceEvent<C::kOnMovePos, "onmovepos">("onmovepos(obj:Object, e:lumetra.AudioEventInfo)"),
    };
};

namespace {

using C = Cy_AudioPlayer;

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_load>("load", 1, "load(strUrl)"),
    CyDeviceMethod<&C::method_play>("play", 0, "play([nIntervalTime])"),
    CyDeviceMethod<&C::method_stop>("stop", 0, "stop()"),
    CyDeviceMethod<&C::method_pause>("pause", 0, "pause()"),
    CyDeviceMethod<&C::method_resume>("resume", 0, "resume()"),
    CyDeviceMethod<&C::method_movePos>("movePos", 1, "movePos(nPos)"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_load>(C::kMsgLoad, "onload"),
    CyDeviceMessage<&C::msg_play>(C::kMsgPlay, "onplay"),
    CyDeviceMessage<&C::msg_playing>(C::kMsgPlaying, "onplaying"),
    CyDeviceMessage<&C::msg_stop>(C::kMsgStop, "onstop"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
    CyDeviceMessage<&C::msg_movepos>(C::kMsgMovePos, "onmovepos"),
};

// Volume and pan: -1 (the player's own setting) stays, any other value
// below 0 becomes 0, above 1 becomes 1. A value that is no number at all
// counts as below 0.
double ClampLevel(double level)
{
    if (level == -1.0)
        return level;
    if (!(level >= 0.0))
        return 0.0;
    return level > 1.0 ? 1.0 : level;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AudioPlayer, Cy_AudioDevice, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AudioPlayer, Cy_AudioDevice, Cy_ScriptTable<Cy_AudioPlayer>::properties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_AudioPlayer, kMessages)

int32_t Cy_AudioPlayer::set_volume(const Cy_Variant& value)
{
    m_volume = ClampLevel(value.Deref().ToDouble());
    return 0;
}

int32_t Cy_AudioPlayer::set_pan(const Cy_Variant& value)
{
    m_pan = ClampLevel(value.Deref().ToDouble());
    return 0;
}

int32_t Cy_AudioPlayer::set_repeatcount(const Cy_Variant& value)
{
    const int32_t count = value.Deref().ToInt32();
    m_repeatCount = count < 0 ? 0 : count;
    return 0;
}

// A failing gate (mobile mode, inactive, no handler, no window) sets no
// result: the script sees neither true nor false.
int32_t Cy_AudioPlayer::method_load(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 1, 1)) {
        result.SetBoolean(false);
        return code;
    }
    if (!args || !CanPost(kOnLoad))
        return 0;
    Cy_XString source;
    if (!cy_device_args::Word(args, argc, 0, source)) {
        result.SetBoolean(false);
        return 0;
    }
    // The source goes as written; the player's url stays as it is.
    result.SetBoolean(Post(kMsgLoad, {Cy_Variant(args[0].Deref().GetStringRaw())}) == 0);
    return 0;
}

int32_t Cy_AudioPlayer::method_play(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 0, 1)) {
        result.SetBoolean(false);
        return code;
    }
    if (!CanPost(kOnPlay))
        return 0;
    if (argc == 0) {
        (void)Post(kMsgPlay, {Cy_Variant(int32_t(0))});
        return 0;
    }
    int32_t interval = 0;
    const bool good = cy_device_args::Interval(args, argc, 0, interval);
    result.SetBoolean(good && Post(kMsgPlay, {Cy_Variant(interval)}) == 0);
    return 0;
}

int32_t Cy_AudioPlayer::RequestStop(int argc, int32_t reason)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (!CanPost(kOnStop))
        return 0;
    SetReason(reason);
    (void)Post(kMsgStop);
    return 0;
}

int32_t Cy_AudioPlayer::method_stop(const Cy_Variant*, int argc, Cy_Variant&)
{
    return RequestStop(argc, kReasonStop);
}

int32_t Cy_AudioPlayer::method_pause(const Cy_Variant*, int argc, Cy_Variant&)
{
    return RequestStop(argc, kReasonPause);
}

int32_t Cy_AudioPlayer::method_resume(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (!CanPost(kOnPlay))
        return 0;
    SetReason(kReasonResume);
    (void)Post(kMsgPlay);
    return 0;
}

int32_t Cy_AudioPlayer::method_movePos(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgCount(argc, 1, 1)) {
        result.SetBoolean(false);
        return code;
    }
    if (!args || !CanPost(kOnMovePos))
        return 0;
    // The position is checked, not passed: there is no stream to move in.
    int32_t position = 0;
    const bool good = cy_device_args::IntIn(args, argc, 0, 0, m_duration, position);
    result.SetBoolean(good && Post(kMsgMovePos) == 0);
    return 0;
}

// A new source plays from its start to its end: after onload, whatever
// bounds the script set before are forgotten.
int32_t Cy_AudioPlayer::msg_load(const Cy_Variant* values, int count, Cy_Variant&)
{
    const bool fires = GetActive() && HasHandler(kOnLoad);
    (void)DeliverAudio(kOnLoad, values, count);
    if (fires) {
        m_startPos = -1;
        m_stopPos = -1;
    }
    return 0;
}

int32_t Cy_AudioPlayer::msg_play(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudio(kOnPlay, values, count);
}

int32_t Cy_AudioPlayer::msg_playing(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudio(kOnPlaying, values, count);
}

int32_t Cy_AudioPlayer::msg_stop(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudio(kOnStop, values, count);
}

int32_t Cy_AudioPlayer::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudioError(kOnError, values, count);
}

int32_t Cy_AudioPlayer::msg_movepos(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudio(kOnMovePos, values, count);
}
