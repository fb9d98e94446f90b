// Cy_Network: the script class "Network", which reports network
// reachability.
//
// isReachable and watchStart accept a well-formed request at once (no
// connection is tried and no watch kept), stamp the object with the time
// and, on a desktop, report through onrecvsuccess. The available type is
// never measured here: it stays "NONE".
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_Network : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_Network)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnRecvSuccess = 0, kOnRecvError = 1 };
    // Message numbers of the completions.
    enum : int32_t { kMsgSuccess = 3901, kMsgError = 3902 };

    Cy_Network() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    const Cy_DateTime& GetTimestamp() const { return m_timestamp; }

    // Script natives.
    int32_t get_availabletype(Cy_Variant& out) const;
    int32_t get_timestamp(Cy_Variant& out) const;

    int32_t method_isReachable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_watchStart(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_watchStop(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    // After an accepted request: the time stamp and, with a listener, the
    // report.
    void Report();

    // A value of the availability keywords: 0, "NONE".
    int32_t m_availableType = 0;
    Cy_DateTime m_timestamp;
};
