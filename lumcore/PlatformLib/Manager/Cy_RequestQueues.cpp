// The common base of the engine's request queues.
#include "lumcore/PlatformLib/Manager/Cy_RequestQueues.h"

Cy_QueueContext* Cy_EngineRequestQueue::CreateQueueContext()
{
    return new Cy_QueueContext();
}

int32_t Cy_EngineRequestQueue::CreateRequestObject(Cy_RequestObjectPtr&)
{
    return -1;
}

int32_t Cy_EngineRequestQueue::ProcessRequestHandler(Cy_QueueContext*)
{
    return 0;
}

int32_t Cy_EngineRequestQueue::Start(int32_t limit, int32_t waitMs)
{
    SetWaitTime(waitMs);
    return StartQueueHandler(limit);
}

int32_t Cy_EngineRequestQueue::StopRequestsOf(const Cy_PlatformGlobal*, const Cy_Object*, int)
{
    return 0;
}

