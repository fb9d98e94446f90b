// Cy_AsyncTyrse: the script class "Tyrse" of this library, the script shell
// of a push-messaging client.
//
// The shell has no transport: it stores its settings, its methods accept
// their arguments and return 0, and its events fire only when a host posts
// one of its two completion messages. The push library registers a class
// under the same script name with a working transport; which of the two a
// form gets is the class registry's choice, and this class calls nothing of
// the other.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_DeviceRows.h"
#include "lumdevice/Push/Cy_AsyncTyrseCommandControls.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_AsyncTyrse : public Cy_DeviceObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncTyrse)
    CY_DECLARE_MEMBER_MAPS()
    CY_DECLARE_DEVICE_MESSAGE_MAP()
public:
    // Event slots.
    enum : int { kOnKeepAlive = 0, kOnSuccess = 1, kOnError = 2 };
    // Message numbers of the completions (onkeepalive has none).
    enum : int32_t { kMsgSuccess = 4011, kMsgError = 4012 };

    Cy_AsyncTyrse();
    ~Cy_AsyncTyrse() override;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_AsyncTyrseCommandControls* GetCommandList() const { return m_commandList.Get(); }

    int32_t get_commandlist(Cy_Variant& out) const;
    int32_t set_commandlist(const Cy_Variant& value);

    // Every method of the shell: accepts any arguments, does nothing.
    int32_t method_nothing(const Cy_Variant* args, int argc, Cy_Variant& result);

    int32_t msg_success(const Cy_Variant* values, int count, Cy_Variant& result);
    int32_t msg_error(const Cy_Variant* values, int count, Cy_Variant& result);

    // The settings, read and written through the property rows as they are.
    int32_t controlretry = 5;
    bool debug = false;
    Cy_XString iplist;
    int32_t keepalivetime = 30;
    int32_t keeptimeout = 60;
    Cy_XString layouturl;
    int32_t retry = 1;
    Cy_XString sessionid;
    int32_t timeout = 30;
    Cy_XString userid;
    Cy_XString connectip;
    int32_t connectport = 0;
    bool async = true;

private:
    Cy_ObjectPtrT<Cy_AsyncTyrseCommandControls> m_commandList;
};
