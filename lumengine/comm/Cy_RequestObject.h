// The base of the load and communication requests: a counted object with
// its owner, its response items and the small state machine FireResponse
// that calls the request's hooks as its work progresses.
//
// States: 0 created, 2 started, 4 receiving, 1 completed, -1 failed,
// -9 cancelled, -999 terminated (its worker ended while running it).
#pragma once

#include "lumengine/comm/Cy_ResponseItem.h"
#include "lumv8base/core/Cy_Object.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

namespace lumrt {

class Cy_JobManager;
class Cy_QueueContext;

enum Cy_RequestState : int32_t {
    kRequestCreated = 0,
    kRequestStarted = 2,
    kRequestReceiving = 4,
    kRequestCompleted = 1,
    kRequestFailed = -1,
    kRequestCancelled = -9,
    kRequestHeld = 9,
    kRequestTerminated = -999,
};

class Cy_RequestObject : public Cy_Object {
public:
    Cy_XString GetName() const override { return m_name; }
    void SetName(const Cy_XString& name) override { m_name = name; }

    virtual int CanCancelWith(Cy_RequestObject* other)
    {
        (void)other;
        return 0;
    }
    virtual int IsExclusiveResponse() { return 0; }
    virtual int OnStartResponse() { return 0; }
    virtual int OnProcess(Cy_ResponseItem* item)
    {
        (void)item;
        return 0;
    }
    virtual int OnEndResponse(Cy_ResponseItem* item)
    {
        (void)item;
        return 0;
    }
    virtual int OnTerminate() { return 0; }
    virtual int OnCancel() { return 0; }
    virtual int OnError(Cy_ResponseItem* item)
    {
        (void)item;
        return 0;
    }
    virtual int OnHold() { return 0; }
    virtual int Cancel() { return 0; }

    // Moves the state machine; the hook's result, else 0.
    int FireResponse(int state, Cy_ResponseItem* item);
    // Tells the owner (when there is one) that the state changed.
    void TellOwner();
    void SetBusy(int busy);
    int IsBusy();
    // The place of the next response job in the request's delivery order;
    // drawn under the lock of the queue the job goes to.
    int32_t NextResponseSequence();
    // Parks the response of that place and claims the delivery when no
    // worker delivers the request's responses: true for the claimant,
    // which then takes them in order with NextDeliverable.
    bool ParkResponse(int32_t sequence, int32_t argument);
    // The argument of the next response in order, or false (and the claim
    // given up) when it has not arrived yet.
    bool NextDeliverable(int32_t& argument);
    void AddResponseItem(Cy_ResponseItem* item);
    // The items fired so far, taken out under their lock.
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> TakeResponseItems();

    int32_t GetState() const { return m_state.load(std::memory_order_acquire); }
    void SetState(int32_t state) { m_state.store(state, std::memory_order_release); }

    int32_t m_id = -1;
    // Read without a lock by the workers to notice a cancel.
    std::atomic<int32_t> m_state{kRequestCreated};
    Cy_JobManager* m_owner = nullptr;
    Cy_XString m_errorText;
    int32_t m_statusCode = -1;
    Cy_QueueContext* m_queueContext = nullptr;

protected:
    plat::CriticalSection m_itemLock;
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> m_responseItems;
    plat::CriticalSection m_busyLock;
    Cy_XString m_name;
    int32_t m_busy = 0;
    int32_t m_nextSequence = 0;
    int32_t m_deliverSequence = 0;
    std::map<int32_t, int32_t> m_parked;
};

}  // namespace lumrt
