// Cy_Sound: the script class "Sound", which plays short sounds.
//
// Unlike the other device objects it posts nothing: play fires onplay and
// then onstop inside the call, and playAsync fires onplay alone. No sound
// is produced here; the object keeps the sound's address for the device
// record that would play it. Mobile mode does not change it.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <memory>

// What plays the sound: owned by the sound object, with its own copy of
// the address.
struct Cy_SoundDevice {
    Cy_XString url;
};

class Cy_Sound : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Sound)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Event slots.
    enum : int { kOnLoad = 0, kOnError = 1, kOnPlay = 2, kOnStop = 3 };

    Cy_Sound();
    ~Cy_Sound() override;
    const char* GetTypeName() const override { return _TypeName(); }

    const Cy_XString& GetUrl() const { return m_url; }
    // The device record, null once let go.
    const Cy_SoundDevice* GetDevice() const { return m_device.get(); }

    // Script natives.
    int32_t get_url(Cy_Variant& out) const;
    int32_t set_url(const Cy_Variant& value);
    // source, level and size: rows kept for the design tools, no value.
    int32_t get_nothing(Cy_Variant& out) const;
    int32_t set_nothing(const Cy_Variant& value);

    int32_t method_play(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_load(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_playAsync(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    void SetUrl(const Cy_XString& url);
    // Fires the event of slot with a new info when the object is active and
    // the event has a handler.
    void FireNow(int slot);

    Cy_XString m_url;
    std::unique_ptr<Cy_SoundDevice> m_device;
};
