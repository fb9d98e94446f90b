// Cy_Acceleration: the script class "Acceleration", which reports
// acceleration readings.
//
// getCurrentAcceleration and watchStart ask for one reading each (watchStart
// keeps no watch and starts no timer); the reading comes back as
// onrecvsuccess with its own values. The object's own readings stay 0:
// there is no acceleration sensor here, so on a desktop the event carries
// zeros, and in mobile mode the host posts the reading.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Acceleration : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Acceleration)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnRecvSuccess = 0, kOnRecvError = 1 };
    // Message numbers of the completions.
    enum : int32_t { kMsgSuccess = 3940, kMsgError = 3941 };

    // The accepted accuracies, from 0.
    static constexpr int32_t kMaxAccuracy = 3;

    Cy_Acceleration() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    // Script natives.
    int32_t get_xpos(Cy_Variant& out) const;
    int32_t get_ypos(Cy_Variant& out) const;
    int32_t get_zpos(Cy_Variant& out) const;
    int32_t get_timestamp(Cy_Variant& out) const;
    int32_t get_accuracy(Cy_Variant& out) const;

    int32_t method_getCurrentAcceleration(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_watchStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_watchStop(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // Both requests once their count is right: true and one posted request
    // when the values are good and someone listens.
    int32_t Request(const Cy_Variant* args, int argc, Cy_Variant& result);

    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    Cy_DateTime m_timestamp;
    int32_t m_accuracy = 0;
};
