// The control-request queue and its worker.
#include "Tyrse/Object/Cy_ControlQueueManager.h"

CY_IMPLEMENT_TYPE(Cy_ControlReqObject, Cy_RequestObject, "ControlReqObject")

Cy_ControlQueueManager::Cy_ControlQueueManager(Cy_PushObject* owner) : m_owner(owner) {}

Cy_ControlQueueManager::~Cy_ControlQueueManager() = default;

Cy_QueueContext* Cy_ControlQueueManager::CreateQueueContext()
{
    return new Cy_QueueContext;
}

int32_t Cy_ControlQueueManager::CreateRequestObject(Cy_RequestObjectPtr& holder)
{
    holder = new Cy_ControlReqObject;
    return 0;
}

int32_t Cy_ControlQueueManager::ProcessRequestHandler(Cy_QueueContext* context)
{
    return 0;
}

int32_t Cy_ControlQueueManager::QueueControlRequest(Cy_ControlReqObject* request)
{
    (void)m_owner;
    (void)m_idCounter;
    return 0;
}

void Cy_ControlQueueManager::ExecuteControlRequest(Cy_ControlReqObject& request) {}
