// The load manager: every load of the runtime enters through RequestLoad,
// which applies the sandbox rule, serves local files and fresh cache
// entries at once and queues the rest on the load queue; the load workers
// hand queued loads to the communication side and deliver the responses
// that come back, in order, to the load request.
#pragma once

#include "lumengine/comm/Cy_JobManager.h"
#include "lumengine/comm/Cy_LoadRequestObject.h"

namespace lumrt {

class Cy_LoadManager : public Cy_JobManager {
public:
    // The arguments in the callers' order: the two values after the
    // compress flag and the one after the timeout are kept, unread.
    int RequestLoad(const Cy_XString& url, Cy_ResourceItem* item, Cy_ResourceManager* manager, int32_t cacheLevel,
                    const Cy_XString& version, int async, int compress, int32_t kept1, int32_t kept2,
                    int32_t connectTimeout, int32_t kept3, int keepAlive, int trace, const Cy_Buffer& body,
                    const Cy_XString& baseUrl, Cy_LoadHost* host, Cy_ObjectPtrT<Cy_LoadRequestObject>& out);
    // 0 whatever happened. The caller holds the resource manager's lock.
    int CancelLoad(Cy_LoadRequestObject* request);
    // 0, or -1 when refused (flag set, name taken).
    int AddLoadJob(const Cy_XString& name, int flag, Cy_LoadRequestObject* request);

    int ProcessRequest(Cy_RequestObject* request, int argument) override;
    int ProcessResponse(Cy_RequestObject* request, int code) override;

    // The text of the sandbox's refusal for url.
    static Cy_XString SandboxNotice(const Cy_XString& url);
    // True when the host of url is the local machine by name or address
    // (the sandbox rule does not apply to applications started there).
    static bool IsLocalHostUrl(const Cy_XString& url);

    // The communication side that sends a queued load: the communication
    // manager unless a test stands in for it (null restores it); without
    // one a load fails with 500 when its worker takes it.
    using SendFn = int (*)(const Cy_XString& url, Cy_LoadRequestObject* load);
    static void SetSender(SendFn sender);

private:
    static SendFn s_sender;
};

// The process-wide load manager.
Cy_LoadManager& GetLoadManager();

}  // namespace lumrt
