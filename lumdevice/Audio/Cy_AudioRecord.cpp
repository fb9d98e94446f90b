// Cy_AudioRecord: the format-bound sample rate, the keyword properties and
// the pause request.
#include "lumdevice/Audio/Cy_AudioRecord.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/object/Cy_TypedInvoke.h"

#include <algorithm>
#include <span>

template <>
struct Cy_ScriptTable<Cy_AudioRecord> {
    using C = Cy_AudioRecord;
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyDeviceProp<CyReadMember<&C::m_audioFile>, CyWriteMember<&C::m_audioFile>>(
            "audiofile", CY_DEVICE_TYPE_TEXT, "AudioRecord AudioFile Property", ""),
        CyDeviceProp<CyReadMember<&C::m_sampleRate>, &C::set_samplerate>(
            "samplerate", CY_DEVICE_TYPE_INT, "AudioRecord SampleRate Property", "8000", &g_Unit_samplerate),
        CyDeviceKeywordProp<&C::m_channelConfig, &g_Enum_AudioConfig>(
            "channelconfig", "AudioRecord ChannelConfig Property", "Mono", CY_DEVICE_ROW_KEYWORD),
        CyDeviceProp<CyReadKeyword<&C::m_audioFormat, &g_Enum_AudioFormat>, &C::set_audioformat>(
            "audioformat", CY_DEVICE_TYPE_TEXT, "AudioRecord AudioFormat Property", "MP3", &g_Enum_AudioFormat,
            CY_DEVICE_ROW_KEYWORD),
        CyDeviceEvent<C::kOnRecording, "onrecording">("onrecording(obj:Object, e:lumetra.AudioEventInfo)"),
        CyDeviceEvent<C::kOnStop, "onstop">("onstop(obj:Object, e:lumetra.AudioEventInfo)"),
        CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.AudioErrorEventInfo)"),
    };
};

namespace {

using C = Cy_AudioRecord;

// recordingStop and resume share one body: both take no argument and do
// nothing else.
constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_recordingStart>("recordingStart", 0, "recordingStart()"),
    CyDeviceMethod<&C::method_recordingStop>("recordingStop", 0, "recordingStop()"),
    CyDeviceMethod<&C::method_pause>("pause", 0, "pause()"),
    CyDeviceMethod<&C::method_recordingStop>("resume", 0, "resume()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_recording>(C::kMsgRecording, "onrecording"),
    CyDeviceMessage<&C::msg_stop>(C::kMsgStop, "onstop"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
};

// The sample rates a format allows, in Hz.
struct RateBounds {
    int32_t low;
    int32_t high;
};

RateBounds BoundsOf(int32_t format)
{
    switch (format) {
    case C::kOgg:
        return {8000, 48000};
    case C::kNarrowBand:
        return {8000, 8000};
    case C::kWideBand:
        return {16000, 16000};
    default:
        return {8000, 96000};
    }
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AudioRecord, Cy_AudioDevice, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AudioRecord, Cy_AudioDevice, Cy_ScriptTable<Cy_AudioRecord>::properties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_AudioRecord, kMessages)

int32_t Cy_AudioRecord::set_samplerate(const Cy_Variant& value)
{
    const RateBounds bounds = BoundsOf(m_audioFormat);
    m_sampleRate = std::clamp(value.Deref().ToInt32(), bounds.low, bounds.high);
    return 0;
}

// The rate follows the format even when the name was unknown and the format
// stayed: a write of audioformat always starts the rate afresh.
int32_t Cy_AudioRecord::set_audioformat(const Cy_Variant& value)
{
    m_audioFormat = CyKeywordValue(g_Enum_AudioFormat, value, m_audioFormat);
    return set_samplerate(Cy_Variant(int32_t(m_audioFormat == kWideBand ? 16000 : 8000)));
}

int32_t Cy_AudioRecord::method_recordingStart(const Cy_Variant*, int argc, Cy_Variant&)
{
    return CheckArgCount(argc, 0, 0);
}

int32_t Cy_AudioRecord::method_recordingStop(const Cy_Variant*, int argc, Cy_Variant&)
{
    return CheckArgCount(argc, 0, 0);
}

int32_t Cy_AudioRecord::method_pause(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (!CanPost(kOnStop))
        return 0;
    SetReason(kReasonPause);
    (void)Post(kMsgStop);
    return 0;
}

int32_t Cy_AudioRecord::msg_recording(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudio(kOnRecording, values, count);
}

int32_t Cy_AudioRecord::msg_stop(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudio(kOnStop, values, count);
}

int32_t Cy_AudioRecord::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverAudioError(kOnError, values, count);
}
