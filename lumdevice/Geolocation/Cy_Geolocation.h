// Cy_Geolocation: the script class "Geolocation", which reports the
// position: its coordinates, the time of the reading and its source.
//
// getCurrentPosition and watchStart are one request: it checks the
// accuracy (0 to 4) and the time limit (200 to 86 400 000 ms), stamps the
// object with the current time as a script Date and posts the success
// message with the coordinates, the stamp and the source. The success
// handler copies those three into the object and hands them to the info
// (the coordinates object itself, shared) in every mode, so a mobile host
// posts the same three values:
//
//   coords (text, or an object whose text form is the coordinates),
//   timestamp (any value), sourcetype (integer: 1 GPS, 2 WPS)
//
// No position source is consulted: on a desktop the coordinates keep
// their defaults.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumcore/PlatformLib/Style/Cy_Location.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Geolocation : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Geolocation)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // The event slots.
    enum : int { kOnRecvSuccess = 0, kOnRecvError = 1 };
    // The message numbers.
    enum : int32_t { kSuccessMessage = 3871, kErrorMessage = 3872 };

    Cy_Geolocation();
    ~Cy_Geolocation() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // The events go first; then the coordinates run their own clean-up and
    // are let go.
    void OnDestroy() override;

    Cy_Coords* GetCoords() const { return m_coords.Get(); }
    const Cy_Variant& GetTimestamp() const { return m_timestamp; }
    int32_t GetSourceType() const { return m_sourceType; }

    int32_t get_coords(Cy_Variant& out) const;
    int32_t get_timestamp(Cy_Variant& out) const;
    int32_t get_sourcetype(Cy_Variant& out) const;

    int32_t method_getCurrentPosition(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_watchStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_watchStop(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    int32_t RequestPosition(const Cy_Variant* args, int argc, Cy_Variant& result);
    // The current time as the platform global's script Date makes it.
    Cy_Variant ScriptNow() const;
    // Takes a posted reading, the coordinates from their text form; false,
    // changing nothing, when the coordinates refuse the text.
    bool TakeReading(const Cy_Variant& coords, const Cy_Variant& timestamp, int32_t sourceType);

    Cy_ObjectPtrT<Cy_Coords> m_coords;
    Cy_Variant m_timestamp;
    int32_t m_sourceType = 0;
};
