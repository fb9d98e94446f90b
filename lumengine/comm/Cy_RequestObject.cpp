// The request base's state machine and its two small locks.
#include "lumengine/comm/Cy_RequestObject.h"

#include "lumengine/comm/Cy_JobManager.h"

namespace lumrt {

namespace {

// Moves a request through its states, calling the matching hook and then the owner, and hands its
// responses out in sequence order even when they arrive out of order. Numbers drawn with
// NextResponseSequence go to ParkResponse, whose claimant loops on NextDeliverable; the claim, the
// counters and the parked map share one lock, the response items have another.
bool IsRunning(int32_t state)
{
    return state == kRequestStarted || state == kRequestReceiving;
}

}  // namespace

void Cy_RequestObject::TellOwner()
{
    if (m_owner)
        m_owner->OnRequestStateChanged(this);
}

int Cy_RequestObject::FireResponse(int state, Cy_ResponseItem* item)
{
    if (item)
        item->m_state = state;
    const int32_t current = GetState();
    int result = 0;
    switch (state) {
    case kRequestCancelled:
        // Unlike the other ends, a cancel fired on an already cancelled request runs the hook and
        // tells the owner again.
        if (IsRunning(current) || current == kRequestCancelled) {
            result = OnCancel();
            TellOwner();
        }
        break;
    case kRequestFailed:
        if (IsRunning(current)) {
            if (item)
                AddResponseItem(item);
            result = OnError(item);
            TellOwner();
        }
        break;
    case kRequestCompleted:
        if (IsRunning(current)) {
            if (item)
                AddResponseItem(item);
            result = OnEndResponse(item);
            TellOwner();
        }
        break;
    case kRequestStarted:
        if (current == kRequestCreated)
            result = OnStartResponse();
        break;
    case kRequestReceiving:
        if (IsRunning(current)) {
            if (item)
                AddResponseItem(item);
            result = OnProcess(item);
        }
        break;
    case kRequestHeld:
        if (IsRunning(current))
            result = OnHold();
        break;
    case kRequestTerminated:
        if (IsRunning(current)) {
            result = OnTerminate();
            TellOwner();
        }
        break;
    default:
        break;
    }
    // Stored after the hook and TellOwner, so GetState still gives the previous state inside both.
    SetState(state);
    return result;
}

void Cy_RequestObject::SetBusy(int busy)
{
    plat::CriticalSectionLock lock(m_busyLock);
    m_busy = busy;
}

int Cy_RequestObject::IsBusy()
{
    plat::CriticalSectionLock lock(m_busyLock);
    return m_busy;
}

int32_t Cy_RequestObject::NextResponseSequence()
{
    plat::CriticalSectionLock lock(m_busyLock);
    return m_nextSequence++;
}

bool Cy_RequestObject::ParkResponse(int32_t sequence, int32_t argument)
{
    plat::CriticalSectionLock lock(m_busyLock);
    m_parked[sequence] = argument;
    if (m_busy)
        return false;
    m_busy = 1;
    return true;
}

bool Cy_RequestObject::NextDeliverable(int32_t& argument)
{
    plat::CriticalSectionLock lock(m_busyLock);
    // If response 1 is parked before 0, its claimant finds no 0 and gives up; the worker that
    // parks 0 then delivers 0 and 1. Lookup and release share one lock hold, or a response parked
    // in between would find the claim taken and stay undelivered.
    auto next = m_parked.find(m_deliverSequence);
    if (next == m_parked.end()) {
        m_busy = 0;
        return false;
    }
    argument = next->second;
    m_parked.erase(next);
    ++m_deliverSequence;
    return true;
}

void Cy_RequestObject::AddResponseItem(Cy_ResponseItem* item)
{
    plat::CriticalSectionLock lock(m_itemLock);
    m_responseItems.emplace_back(item);
}

std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> Cy_RequestObject::TakeResponseItems()
{
    plat::CriticalSectionLock lock(m_itemLock);
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> items;
    items.swap(m_responseItems);
    return items;
}

}  // namespace lumrt
