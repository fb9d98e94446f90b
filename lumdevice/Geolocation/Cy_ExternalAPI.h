// Cy_ExternalAPI: the script class "ExternalAPI", which asks whether
// another application is reachable and calls an interface of it.
//
// No other application is consulted and nothing is started or opened: a
// request that passes its checks posts the success message, carrying only
// this object, and on a desktop onsuccess fires with an info holding its
// defaults. A mobile host posts the success message with up to three
// values (reason integer, recvid text, recvdata text) and the error
// messages with up to two (statuscode integer, errormsg text); values it
// leaves out keep the info's defaults. onrecvdata holds handlers but no
// message fires it.
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_ExternalAPI : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_ExternalAPI)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // The event slots.
    enum : int { kOnSuccess = 0, kOnError = 1, kOnRecvData = 2 };
    // The message numbers: two error numbers share one handler.
    enum : int32_t { kSuccessMessage = 3990, kErrorMessage = 3991, kSecondErrorMessage = 3992 };

    Cy_ExternalAPI() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t method_isAccessable(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_execExtAPI(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);
};
