// The owner side of a queued job: a job manager runs the requests its
// queue's workers take (the load manager on the load queue, the
// communication manager on the communication queue) and makes the
// contexts of the workers it serves.
#pragma once

#include <cstdint>

namespace lumrt {

class Cy_RequestObject;
class Cy_QueueContext;

class Cy_JobManager {
public:
    Cy_JobManager() = default;
    Cy_JobManager(const Cy_JobManager&) = delete;
    Cy_JobManager& operator=(const Cy_JobManager&) = delete;

    virtual int ProcessRequest(Cy_RequestObject* request, int argument)
    {
        (void)request;
        (void)argument;
        return 0;
    }
    virtual int ProcessResponse(Cy_RequestObject* request, int code)
    {
        (void)request;
        (void)code;
        return 0;
    }
    virtual int ReservedHook() { return 0; }
    virtual int OnRequestStateChanged(Cy_RequestObject* request)
    {
        (void)request;
        return 0;
    }
    // A plain context; the communication manager's carry an HTTP client.
    virtual Cy_QueueContext* CreateQueueContext();
    virtual ~Cy_JobManager() = default;

    // Never set by the system; kept for the owners that test it.
    int32_t m_stop = 0;
    // Request ids and job numbers are drawn from it, under the lock of
    // the queue that receives the job.
    int32_t m_counter = 0;
};

}  // namespace lumrt
