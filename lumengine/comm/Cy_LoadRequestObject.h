// One load from request to delivery: what the script asked for (URL,
// cache level and version, body, flags), what the communication side
// fills (validators, status, the pending response items), and the
// resource item that receives the result.
//
// The pending items are appended by a communication worker and taken by
// the load worker that delivers them, under the pending lock; one load
// worker at a time delivers a load's responses (IsExclusiveResponse).
// Every end of the load sets the completion event, on which a synchronous
// caller waits without a time limit.
#pragma once

#include "lumengine/comm/Cy_LoadCarrier.h"
#include "lumengine/comm/Cy_CommLoadRequest.h"
#include "lumengine/comm/Cy_ResourceItem.h"
#include "lumv8base/core/Cy_SingleEvent.h"

#include <mutex>
#include <vector>

namespace lumrt {

class Cy_ProtocolAdaptor;

// The answers of the cache check that a load acts on.
enum Cy_LoadCacheState : int32_t {
    kCacheStateNone = 0,
    kCacheStateNew = 1,
    kCacheStateRevalidate = 2,
    kCacheStateFresh = 3,
    kCacheStateStale = 4,
};

class Cy_LoadRequestObject : public Cy_CommLoadRequest, public Cy_LoadCarrier {
public:
    Cy_LoadRequestObject();
    ~Cy_LoadRequestObject() override;

    int OnProcess(Cy_ResponseItem* item) override;
    int OnEndResponse(Cy_ResponseItem* item) override;
    int OnTerminate() override;
    int OnCancel() override;
    int OnError(Cy_ResponseItem* item) override;
    int OnHold() override { return OnTerminate(); }
    int Cancel() override
    {
        SetState(kRequestCancelled);
        return 0;
    }

    // Cy_LoadCarrier
    int IsAsync() const override { return m_async; }
    Cy_ResourceManager* GetCarrierManager() const override { return m_resourceManager; }
    Cy_LoadHost* GetCarrierHost() const override { return m_host; }
    Cy_XString GetCarrierName() const override { return GetName(); }
    void SignalCompletion() override { (void)m_completion.Set(); }
    void ClearResponseItems() override;
    void ApplyProtocolAdaptor(Cy_Buffer& data) override;

    // Joins the pending items' bytes (for a 304 on a revalidated entry:
    // the cached bytes, and the cache state becomes fresh).
    int BuildResponseData(Cy_Buffer& out);
    // Stores or rewrites the cache entry as the cache state asks.
    int UpdateCache(const Cy_Buffer& data);
    // The answer's cookies go to the resource item for the callback.
    void SetResponseCookies(const Cy_XString& cookies) override;
    // The state of the exchange serving the load; 0 without one.
    int32_t GetCommState();
    // Waits for the end of the load (synchronous callers).
    // 1 once the load ended, 0 when ms passed first.
    int WaitForCompletion(uint32_t ms = 0xFFFFFFFFu) { return m_completion.Wait(ms); }

    std::recursive_mutex& GetLoadLock() { return m_loadLock; }

    int32_t m_async = 0;
    Cy_XString m_version;
    int32_t m_cacheLevel = 0;
    // Kept and passed on; nothing reads them.
    int32_t m_passThrough[3] = {30, 0, 0};
    int32_t m_progress = 0;
    int32_t m_usesAdaptor = 0;
    Cy_ProtocolAdaptor* m_adaptor = nullptr;
    Cy_ObjectPtrT<Cy_ResourceItem> m_resourceItem;
    Cy_ResourceManager* m_resourceManager = nullptr;
    std::atomic<int32_t> m_cacheState{kCacheStateNone};
    Cy_PlatformGlobal* m_global = nullptr;
    Cy_LoadHost* m_host = nullptr;

private:
    // Joins every pending item's bytes, in order; under the load lock.
    Cy_Buffer JoinPending();
    void ReleaseAdaptor();
    // Ends the load: lets the item go back no more and wakes the caller.
    void Finished();

    std::recursive_mutex m_loadLock;
    Cy_SingleEvent m_completion;
};

}  // namespace lumrt
