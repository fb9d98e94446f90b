// Cy_AsyncHttpObject: the script class "AsyncHttpObject", the script face of
// an asynchronous download and upload service.
//
// The object keeps its two settings and its two events. Its download and
// upload requests accept any arguments and transfer nothing: no request is
// made and no event follows. The events fire only when a host posts one of
// the two completion messages to the object.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_AsyncHttpObject : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncHttpObject)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnSuccess = 0, kOnError = 1 };
    // Message numbers of the completions.
    enum : int32_t { kMsgSuccess = 3990, kMsgError = 3991 };

    Cy_AsyncHttpObject() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t GetRetry() const { return m_retry; }
    int32_t GetTimeout() const { return m_timeout; }

    // Script natives.
    int32_t get_retry(Cy_Variant& out) const;
    int32_t set_retry(const Cy_Variant& value);
    int32_t get_timeout(Cy_Variant& out) const;
    int32_t set_timeout(const Cy_Variant& value);

    int32_t method_download(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_upload(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

private:
    int32_t m_retry = 3;
    int32_t m_timeout = 30;
};
