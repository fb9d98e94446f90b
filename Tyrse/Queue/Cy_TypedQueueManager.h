// What the push client's queues share: each files requests of one type,
// made with the queue's next sequence number under its lock, and its worker
// runs only a current request of that type. The derived queue still stops
// its worker in its own destructor, while the part the worker calls back
// into is there.
#pragma once

#include "lumbase/thread/Cy_QueueManager.h"

#include <cstdint>

template <class Request>
class Cy_TypedQueueManager : public Cy_QueueManager {
public:
    Cy_QueueContext* CreateQueueContext() override { return new Cy_QueueContext; }

    int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) override
    {
        Cy_ObjectPtrT<Request> request(new Request);
        holder = request.Get();
        if (!request)
            return 0;
        Cy_CriticalSectionLock lock(&this->m_lock);
        request->m_id.store(this->m_requestCounter++);
        return 0;
    }

protected:
    // The request the worker is to run; null when there is none or it is of
    // another type.
    Cy_ObjectPtrT<Request> CurrentRequestOf(Cy_QueueContext* context)
    {
        Cy_RequestObjectPtr current;
        {
            Cy_CriticalSectionLock lock(&this->m_lock);
            current = this->GetCurrentRequest(context);
        }
        if (!current || !current->IsInstanceOf(Request::_TypeCode()))
            return Cy_ObjectPtrT<Request>();
        return Cy_ObjectPtrT<Request>(static_cast<Request*>(current.Get()));
    }
};
