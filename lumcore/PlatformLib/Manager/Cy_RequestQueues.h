// A plain request queue: no request kind of its own and a handler that
// drops what it is given. The engine's load and communication queues are
// Cy_LoadManager2.h and Cy_CommManager2.h.
#pragma once

#include "lumbase/thread/Cy_QueueManager.h"

#include <cstdint>

class Cy_PlatformGlobal;

// The common part of both queues: no request kind of their own yet, and a
// handler that drops what it is given.
class Cy_EngineRequestQueue : public Cy_QueueManager {
public:
    Cy_QueueContext* CreateQueueContext() override;
    int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) override;
    int32_t ProcessRequestHandler(Cy_QueueContext* context) override;

    // Sets the handlers' idle wait and allows up to limit handlers; the
    // limit now in force.
    int32_t Start(int32_t limit, int32_t waitMs);
    // Cancels the requests of one platform global (and of one form of it
    // when form is set); 0. No request is queued for a global yet.
    virtual int32_t StopRequestsOf(const Cy_PlatformGlobal* global, const Cy_Object* form, int flag);
};
