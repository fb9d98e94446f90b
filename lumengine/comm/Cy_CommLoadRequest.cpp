// The communication side of a load: its pending blocks and the exchange
// that serves it, both under the load's lock.
#include "lumengine/comm/Cy_CommLoadRequest.h"

#include "lumengine/comm/Cy_CommManager.h"

namespace lumrt {

Cy_CommLoadRequest::~Cy_CommLoadRequest() = default;

void Cy_CommLoadRequest::AddPendingItem(Cy_ResponseItem* item)
{
    plat::CriticalSectionLock lock(m_pendingLock);
    m_pending.emplace_back(item);
}

std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> Cy_CommLoadRequest::TakePendingItems()
{
    plat::CriticalSectionLock lock(m_pendingLock);
    std::vector<Cy_ObjectPtrT<Cy_ResponseItem>> items;
    items.swap(m_pending);
    return items;
}

void Cy_CommLoadRequest::SetCommRequest(Cy_CommRequestObject* request)
{
    plat::CriticalSectionLock lock(m_pendingLock);
    m_commRequest = request;
}

void Cy_CommLoadRequest::CancelComm()
{
    // Under the lock the worker clears the link with, so the context
    // stopped is still the one running this load's exchange.
    plat::CriticalSectionLock lock(m_pendingLock);
    if (!m_commRequest)
        return;
    m_commRequest->Cancel();
    if (m_commRequest->m_queueContext)
        m_commRequest->m_queueContext->Stop();
}

}  // namespace lumrt
