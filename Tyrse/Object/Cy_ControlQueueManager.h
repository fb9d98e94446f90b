// The control-request queue: subscriptions, cancellations, keep-alives and
// data acknowledgements from any thread, sent by one worker in filing
// order. Each request is named "r%08d" from a counter that runs 0..10000
// and over again; the worker sends its frame on the transport's requester,
// reads the reply where the kind awaits one, and reconnects on a failed
// exchange.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"

#include <cstdint>

class Cy_PushObject;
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

private:
    Cy_XString m_name;
};
using Cy_ControlReqObjectPtr = Cy_ObjectPtrT<Cy_ControlReqObject>;

class Cy_ControlQueueManager : public Cy_QueueManager {
public:
    explicit Cy_ControlQueueManager(Cy_PushObject* owner);
    ~Cy_ControlQueueManager() override;

    Cy_QueueContext* CreateQueueContext() override;
    int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) override;
    int32_t ProcessRequestHandler(Cy_QueueContext* context) override;

    // Names and files a request; 0.
    int32_t QueueControlRequest(Cy_ControlReqObject* request);
    // Sends one request and handles its reply (the worker's step).
    void ExecuteControlRequest(Cy_ControlReqObject& request);

private:
    Cy_PushObject* m_owner;
    int32_t m_idCounter = 0;
};
