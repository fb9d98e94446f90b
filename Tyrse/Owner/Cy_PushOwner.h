// What the parts below the push client object call back into it for: its
// settings, its last error, its address list and server keys, and the
// operations through which the transports and the queues hand it frames,
// status changes and control requests. Cy_PushObject answers it.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "Tyrse/Owner/Cy_IP.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"

#include <cstdint>
#include <memory>
#include <mutex>

class Cy_Component;
class Cy_IP;
class Cy_LayOutArrayObject;
class Cy_Object;
class Cy_PlatformGlobal;
class Cy_PushTransport;
class Cy_RecvReqObject;
class Cy_ServerKeyArrayObject;
class Cy_Thread;
struct PushRecvItem;
using PushRecvItemPtr = std::unique_ptr<PushRecvItem>;

// The connection settings as the script last set them.
struct Cy_PushSettings {
    int32_t timeout = 30;        // seconds: connecting, authenticating, each read
    int32_t retry = 1;           // connection attempts per address
    int32_t controlRetry = 5;    // authentication and control-request attempts
    int32_t keepAliveTime = 30;  // seconds: the period of the keep-alive timer
    int32_t keepTimeout = 60;    // seconds the keep-alive reply may take
    bool debug = false;
    bool sess = false;
    Cy_XString userId;
    Cy_XString sessionId;
};

class Cy_PushOwner {
public:
    virtual Cy_PlatformGlobal* GetPlatformGlobal() = 0;
    virtual int32_t GetTimeout() const = 0;
    virtual Cy_PushSettings GetSettings() const = 0;
    // The system's text of an error number.
    virtual Cy_XString GetSysErrorText(int32_t error) const = 0;
    virtual int32_t Reconnect(int32_t fromThread) = 0;
    // A frame the receive thread read: 0, or -1 to end the receive thread.
    virtual int32_t OnRecvFrame(PushFrameRecordPtr record) = 0;
    virtual void NotifyStatus(int32_t code, const Cy_XString& text) = 0;
    virtual int32_t QueueTimerStart() = 0;
    // Hands a receive request to the UI thread and returns once it was
    // handled there (or dropped without a window).
    virtual int32_t PostRecvItem(Cy_RecvReqObject* request) = 0;
    virtual int32_t AddControlRequest(const Cy_XString& type, const Cy_XString& keys, int32_t kind) = 0;
    virtual void WriteSystemLog(const Cy_XString& text) = 0;
    virtual Cy_LayOutArrayObject* GetLayoutList() const = 0;

    // The last error: code and text as one value.
    virtual void SetLastError(int32_t code, const Cy_XString& text) = 0;
    virtual void GetLastError(int32_t& code, Cy_XString& text) const = 0;
    // A counted hold: the entry outlives an "iplist" set meanwhile.
    virtual Cy_IPPtr PickNextAddress() = 0;
    virtual void ClearTriedMarks() = 0;
    virtual Cy_XString GetConnectedHost() const = 0;
    virtual int32_t GetConnectedPort() const = 0;
    virtual int32_t QueueKeyRestored(Cy_Object* value) = 0;
    // The server-key registry, made empty when there is none yet. Changed
    // on the UI thread only, while holding LockServerKeys.
    virtual Cy_ServerKeyArrayObject& GetServerKeys() = 0;
    virtual void DropServerKeys() = 0;
    virtual std::unique_lock<std::mutex> LockServerKeys() = 0;
    // A copy of the registry's entries (Cy_ServerKey.h CopyServerKeys),
    // taken under the lock: what a worker thread walks.
    virtual Cy_ObjectPtrT<Cy_ServerKeyArrayObject> CopyServerKeys() = 0;

    // --- for the transports' connection life ---------------------------------
    // The object itself: the source of reports, its name and platform.
    virtual Cy_Object& GetOwnerObject() = 0;
    // The receive thread the transports start and stop.
    virtual Cy_Thread& GetRecvThread() = 0;
    // Posts a receive item (the lost-connection notice) to the UI thread.
    virtual int32_t PostItem(PushRecvItemPtr item) = 0;
    // Destroys the timer window of an earlier connection and makes a new
    // one for transport; stops both keep-alive timers.
    virtual void ReplaceTimerWindow(Cy_PushTransport* transport) = 0;
    virtual void StopTimers() = 0;
    // A dataset shown by a grid ("mappingdatasetgrid").
    virtual void AddDatasetGridBinding(Cy_Object* dataset, Cy_Component* grid) = 0;

protected:
    ~Cy_PushOwner() = default;
};
