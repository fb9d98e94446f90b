// Cy_Vibration: the script class "Vibrator", which vibrates the device in
// patterns.
//
// The object keeps its settings (duration, repeat count, patterns, start
// position) and answers play and stop with a posted request carrying them;
// the request comes back as onplay or onstop. Settings out of range are
// clamped on write, never refused. There is no vibration motor here: the
// request completes at once, and in mobile mode the host completes it.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Vibration : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Vibration)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnPlay = 0, kOnStop = 1, kOnError = 2 };
    // Message numbers of the completions.
    enum : int32_t { kMsgPlay = 3911, kMsgStop = 3912, kMsgError = 3913 };

    // The duration's bounds in milliseconds.
    static constexpr int32_t kMinDuration = 100;
    static constexpr int32_t kMaxDuration = 60000;

    Cy_Vibration() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t GetDuration() const { return m_duration; }
    int32_t GetRepeatCount() const { return m_repeatCount; }
    const Cy_XString& GetPatterns() const { return m_patterns; }
    int32_t GetPatternCount() const { return m_patternCount; }
    int32_t GetStartPos() const { return m_startPos; }

    // Script natives.
    int32_t get_duration(Cy_Variant& out) const;
    int32_t set_duration(const Cy_Variant& value);
    int32_t get_repeatcount(Cy_Variant& out) const;
    int32_t set_repeatcount(const Cy_Variant& value);
    int32_t get_patterns(Cy_Variant& out) const;
    int32_t set_patterns(const Cy_Variant& value);
    int32_t get_startpos(Cy_Variant& out) const;
    int32_t set_startpos(const Cy_Variant& value);

    int32_t method_play(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_stop(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasVibrator(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_play(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_stop(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // play and stop: the settings posted with number, completed by the
    // event of slot.
    int32_t Request(int slot, int32_t number, int argc);

    int32_t m_duration = kMinDuration;
    int32_t m_repeatCount = 1;
    Cy_XString m_patterns = Cy_XString("100,100");
    int32_t m_startPos = 0;
    // The entries of m_patterns as its last write counted them: 0 after a
    // single entry without a comma (the text then stays the older one).
    int32_t m_patternCount = 2;
};
