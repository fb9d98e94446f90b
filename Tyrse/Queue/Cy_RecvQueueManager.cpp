// The receive queue and its requests.
#include "Tyrse/Queue/Cy_RecvQueueManager.h"

#include "Tyrse/Owner/Cy_PushOwner.h"

CY_IMPLEMENT_TYPE(Cy_RecvReqObject, Cy_RequestObject, "RecvReqObject")

Cy_RecvQueueManager::Cy_RecvQueueManager(Cy_PushOwner* owner) : m_owner(owner) {}

Cy_RecvQueueManager::~Cy_RecvQueueManager() = default;

Cy_QueueContext* Cy_RecvQueueManager::CreateQueueContext()
{
    return new Cy_QueueContext;
}

int32_t Cy_RecvQueueManager::CreateRequestObject(Cy_RequestObjectPtr& holder)
{
    holder = new Cy_RecvReqObject;
    return 0;
}

int32_t Cy_RecvQueueManager::ProcessRequestHandler(Cy_QueueContext* context)
{
    return 0;
}

int32_t Cy_RecvQueueManager::PostRequest(PushRecvItemPtr item, Cy_RecvReqObjectPtr& out)
{
    (void)m_owner;
    (void)m_nameCounter;
    return 0;
}
