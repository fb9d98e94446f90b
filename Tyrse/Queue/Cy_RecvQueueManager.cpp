// The receive queue and its requests.
//
// Posting makes the request, names it, hands it the item and files it in
// one hold of the queue's lock, so names, sequence numbers and the order of
// the list agree however many threads post at once: the worker, which takes
// requests from the front, delivers them in the order of their names.
#include "Tyrse/Queue/Cy_RecvQueueManager.h"

#include "Tyrse/Owner/Cy_PushOwner.h"

#include <cinttypes>

CY_IMPLEMENT_TYPE(Cy_RecvReqObject, Cy_RequestObject, "RecvReqObject")

Cy_RecvQueueManager::Cy_RecvQueueManager(Cy_PushOwner* owner) : m_owner(owner) {}

// The worker calls back into this class: it must be gone before the
// derived part is, which the base's own wait would be too late for.
Cy_RecvQueueManager::~Cy_RecvQueueManager()
{
    StopQueueHandler(-1);
}

int32_t Cy_RecvQueueManager::ProcessRequestHandler(Cy_QueueContext* context)
{
    // Held across the call: the UI thread may let go of its own reference
    // before PostRecvItem returns.
    const Cy_RecvReqObjectPtr request = CurrentRequestOf(context);
    if (request && m_owner)
        m_owner->PostRecvItem(request.Get());
    return 0;
}

int32_t Cy_RecvQueueManager::PostRequest(PushRecvItemPtr item, Cy_RecvReqObjectPtr& out)
{
    out = Cy_RecvReqObjectPtr();
    // The one worker this queue allows starts with the first item.
    AddQueueHandler(0);
    {
        Cy_CriticalSectionLock lock(&m_lock);
        Cy_RequestObjectPtr made;
        CreateRequestObject(made);
        if (!made)
            return 0;  // the item goes with this frame
        auto* request = static_cast<Cy_RecvReqObject*>(made.Get());
        if (!request->GetMainResponse())
            request->SetMainResponse(Cy_ResponseObjectPtr(new Cy_ResponseObject).Get());
        Cy_XString name;
        name.Format("%" PRId64, m_nameCounter++);
        request->SetName(name);
        request->SetItem(std::move(item));
        out = request;
        if (!AddPendingLocked(name, request))
            return 0;
    }
    WakeHandler();
    return 0;
}
