// The communication manager: the job manager of the communication queue.
// It wraps each load that goes over HTTP in a communication request, lets
// a communication worker send it with the worker's own HTTP client, and
// sends every result (progress blocks, completion, failure) back to the
// load queue as load-response jobs.
#pragma once

#include "lumengine/comm/Cy_CommLoadRequest.h"
#include "lumengine/comm/Cy_Http.h"
#include "lumengine/comm/Cy_JobManager.h"
#include "lumengine/comm/Cy_QueueManager.h"

namespace lumrt {

// One worker of the communication queue, with its HTTP client.
class Cy_CommQueueCtx : public Cy_QueueContext {
public:
    void Stop() override;
    Cy_ObjectPtrT<Cy_Http> m_http;
};

// One HTTP exchange serving one load.
class Cy_CommRequestObject : public Cy_RequestObject {
public:
    int CanCancelWith(Cy_RequestObject* other) override
    {
        (void)other;
        return 1;
    }
    int Cancel() override
    {
        SetState(kRequestCancelled);
        return 0;
    }
    Cy_ObjectPtrT<Cy_CommLoadRequest> m_load;
};

class Cy_CommManager : public Cy_JobManager {
public:
    // The resends an authentication answer may ask for before the load
    // fails.
    static constexpr int kMaxResends = 3;

    int ProcessRequest(Cy_RequestObject* request, int argument) override;
    int ProcessResponse(Cy_RequestObject* request, int argument) override;
    Cy_QueueContext* CreateQueueContext() override;

    int CreateCommRequest(const Cy_XString& url, Cy_CommLoadRequest* load);
    int AddJob(const Cy_XString& name, int kind, Cy_RequestObject* request, int argument);
    void AddRequestHeaders(Cy_Http* http, Cy_CommLoadRequest* load);
    int ReadResponseBody(Cy_CommRequestObject* request, Cy_Http* http);

    // The queues the jobs go to; the process's own unless a test gives
    // others.
    void SetQueues(Cy_QueueManager* loadQueue, Cy_QueueManager* commQueue);

    static Cy_CommManager& Get();

private:
    int NextNumber();
    Cy_Http* HttpOf(Cy_RequestObject* request);
    int Fail(Cy_CommRequestObject* request, Cy_Http* http, bool opened);

    plat::CriticalSection m_lock;
    Cy_QueueManager* m_loadQueue = nullptr;
    Cy_QueueManager* m_commQueue = nullptr;
};

}  // namespace lumrt
