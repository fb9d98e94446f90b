// Cy_AudioPlayer: the script class "AudioPlayer", which plays an audio
// source.
//
// There is no audio output behind it: each request that passes its checks
// posts the completion it stands for (load -> onload, play and resume ->
// onplay, stop and pause -> onstop, movePos -> onmovepos), and the event
// follows once the script has returned. onplaying and onerror come only
// from a mobile host. url, duration and currentpos are read-only and keep
// their starting values, so movePos accepts the position 0 only.
#pragma once

#include "lumdevice/Audio/Cy_AudioDevice.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_AudioPlayer : public Cy_AudioDevice {
    CY_DECLARE_CLASS_OBJECT(Cy_AudioPlayer)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnLoad = 0, kOnPlay = 1, kOnPlaying = 2, kOnStop = 3, kOnError = 4, kOnMovePos = 5 };
    // Message numbers of the completions.
    enum : int32_t {
        kMsgLoad = 3931,
        kMsgPlay = 3932,
        kMsgPlaying = 3933,
        kMsgStop = 3934,
        kMsgError = 3935,
        kMsgMovePos = 3936,
    };

    Cy_AudioPlayer() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    double GetVolume() const { return m_volume; }
    double GetPan() const { return m_pan; }
    int32_t GetRepeatCount() const { return m_repeatCount; }
    int32_t GetStartPos() const { return m_startPos; }
    int32_t GetStopPos() const { return m_stopPos; }

    // Script natives.
    int32_t set_volume(const Cy_Variant& value);
    int32_t set_pan(const Cy_Variant& value);
    int32_t set_repeatcount(const Cy_Variant& value);

    int32_t method_load(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_play(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_pause(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_resume(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_movePos(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_load(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_play(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_playing(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_stop(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_movepos(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // stop and pause: `reason` set, onstop asked for.
    int32_t RequestStop(int argc, int32_t reason);

    Cy_XString m_url;
    int32_t m_duration = 0;
    double m_volume = -1.0;
    int32_t m_repeatCount = 1;
    int32_t m_currentPos = 0;
    int32_t m_startPos = -1;
    int32_t m_stopPos = -1;
    double m_pan = -1.0;
};
