// Cy_AudioRecord: the script class "AudioRecorder", which records audio in
// a chosen format.
//
// The format decides which sample rates a recording may use, so every
// write of samplerate is bounded by the audioformat of the moment, and a
// write of audioformat resets the rate to the format's own (16000 for
// "WB", 8000 otherwise). There is no microphone behind it: recordingStart,
// recordingStop and resume answer 0 and do nothing; pause completes as
// onstop. onrecording and onerror come only from a mobile host.
#pragma once

#include "lumdevice/Audio/Cy_AudioDevice.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_AudioRecord : public Cy_AudioDevice {
    CY_DECLARE_CLASS_OBJECT(Cy_AudioRecord)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnRecording = 0, kOnStop = 1, kOnError = 2 };
    // Message numbers of the completions.
    enum : int32_t { kMsgRecording = 3950, kMsgStop = 3951, kMsgError = 3952 };

    // Values of g_Enum_AudioConfig and g_Enum_AudioFormat.
    enum : int32_t { kMono = 1, kStereo = 2 };
    enum : int32_t { kOgg = 1, kNarrowBand = 2, kWideBand = 3, kMp3 = 4, kWav = 5 };

    Cy_AudioRecord() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t GetSampleRate() const { return m_sampleRate; }
    int32_t GetChannelConfig() const { return m_channelConfig; }
    int32_t GetAudioFormat() const { return m_audioFormat; }

    // Script natives.
    int32_t set_samplerate(const Cy_Variant& value);
    int32_t set_audioformat(const Cy_Variant& value);

    int32_t method_recordingStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_recordingStop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pause(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_recording(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_stop(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    Cy_XString m_audioFile;
    int32_t m_sampleRate = 8000;
    int32_t m_channelConfig = kMono;
    int32_t m_audioFormat = kMp3;
};
