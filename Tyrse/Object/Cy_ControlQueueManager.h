// The control-request queue: subscriptions, cancellations, keep-alives and
// data acknowledgements from any thread, sent by one worker in filing
// order. Each request is named "r%08d" from a counter that runs 0..10000
// and over again; the worker sends its frame on the transport's requester,
// reads the reply where the kind awaits one, and reconnects on a failed
// exchange.
//
// The worker's handling of one request (ExecuteControlRequest):
//   1. the frame of (kind, message type, keys) goes out on the requester;
//   2. sent, and the reply is empty (the keep-alive's answer, or a kind
//      that awaits none): the keep-alive timers are started; an "OK"
//      reply is a success notice; any other reply is ignored;
//   3. refused, failed or unterminated while the transport is not itself
//      closing: one reconnect, told as status 100 "Connect Try OK" or, when
//      it fails, as the lost connection (-100) with the socket's error text.
// A reply is never waited for without a bound: the keep-alive time-out, as
// it was when the request was queued, bounds it, so a server that stops
// answering makes the request fail and reconnect rather than hold the
// queue for ever.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"
#include "Tyrse/Protocol/Cy_PushFrame.h"
#include "Tyrse/Queue/Cy_TypedQueueManager.h"

#include <cstdint>

class Cy_PushOwner;
class Cy_PushRequester;
class Cy_PushTransport;

class Cy_ControlReqObject : public Cy_RequestObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    Cy_ResponseItem* CreateResponseItem() override { return nullptr; }

    Cy_PushTransport* transport = nullptr;
    Cy_XString messageType;
    Cy_XString keys;
    int32_t kind = 0;
    // Seconds the reply may take (the keep-alive time-out when queued);
    // not positive: the queue's default.
    int32_t replySeconds = 0;

private:
    Cy_XString m_name;
};
using Cy_ControlReqObjectPtr = Cy_ObjectPtrT<Cy_ControlReqObject>;

class Cy_ControlQueueManager : public Cy_TypedQueueManager<Cy_ControlReqObject> {
public:
    // The last counter value an id takes before it starts at 0 again.
    static constexpr int32_t kLastRequestId = 10000;
    // The reply bound of a request that names none.
    static constexpr int32_t kDefaultReplySeconds = 60;
    // How long draining waits for the request the worker is running.
    static constexpr int32_t kDrainMs = 5000;

    // The requests carry their transport, and the transport its owner.
    Cy_ControlQueueManager();
    // Stops the worker, which calls back into this class, before the
    // derived part goes.
    ~Cy_ControlQueueManager() override;

    int32_t ProcessRequestHandler(Cy_QueueContext* context) override;

    // Names and files a request; 0.
    int32_t QueueControlRequest(Cy_ControlReqObject* request);
    // Sends one request and handles its reply (the worker's step).
    void ExecuteControlRequest(Cy_ControlReqObject& request);
    // Drops every request still waiting and waits (bounded) until the one
    // the worker runs has ended: true when nothing is left in hand.
    bool Drain(int32_t timeoutMs = kDrainMs);

    // The counter value the next request is named with.
    int32_t GetNextRequestId();

private:
    // The reply of a sent request: timers on an empty one, the success
    // notice on "OK".
    static void HandleReply(Cy_PushTransport& transport, const PushFrameRecord& reply);
    // A failed exchange: one reconnect, and its outcome as a status.
    static void HandleFailure(Cy_PushTransport& transport, Cy_PushRequester& requester);

    int32_t m_idCounter LUM_GUARDED_BY(m_lock) = 0;
};
