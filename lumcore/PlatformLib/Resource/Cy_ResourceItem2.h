// Cy_ResourceItem2: the loaded content of one URL as a resource manager
// shares it, and the target its load reports to. Each family of resources
// (documents, images, scripts, buffers) derives its item from this one and
// parses the bytes in OnDataLoaded before it calls the base, which marks the
// item loaded and tells every requester still waiting.
//
// Statuses are the load events (0 new, 2 started, 4 data arriving, 1 loaded,
// -1 failed, -9 cancelled, -999 terminated, 9 timed out). The requester
// count, the status and the attached responses of an item its manager lists
// change only under that manager's lock; the item's own lock keeps the
// response list whole for an item no manager holds.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"

#include <atomic>
#include <cstdint>

class Cy_ResourceManager2;
class Cy_ResourceResponse;

// The responses of the requesters that wait for an item's load.
class Cy_ResourceResponseArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    Cy_ResourceResponse* GetResponseAt(int index) const;
};

using Cy_ResourceResponseArrayObjectPtr = Cy_ObjectPtrT<Cy_ResourceResponseArrayObject>;

class Cy_ResourceItem2 : public Cy_Object, public Cy_LoadTarget {
    CY_DECLARE_TYPE()
public:
    Cy_ResourceItem2();
    ~Cy_ResourceItem2() override;

    const char* GetTypeName() const override;
    // The URL; "" when none was set.
    const char* GetName() const override;
    void SetName(const char* name) override;
    // Lets the waiting responses go; deriving items also drop their content.
    void OnDestroy() override;

    int32_t GetRequesterCount() const { return m_requesters.load(); }
    // Change the count by n and answer the new count.
    int32_t AddRequester(int32_t n = 1) { return m_requesters.fetch_add(n) + n; }
    int32_t DropRequester(int32_t n = 1) { return m_requesters.fetch_sub(n) - n; }

    int32_t GetStatus() const { return m_status.load(); }
    void SetStatus(int32_t status) { m_status.store(status); }
    // 1 when the last data came on a handler thread, 0 on the caller's own.
    int32_t GetAsync() const { return m_async.load(); }

    // The responses still waiting for the load, in the order they came.
    // Adding answers the index, or -1 when memory runs out.
    [[nodiscard]] int32_t AddAttachedResponse(Cy_ResourceResponse* response);
    int32_t GetAttachedCount() const;
    // Counted, so that a caller outside the lock may keep it.
    Cy_ObjectPtrT<Cy_ResourceResponse> GetAttachedResponse(int index) const;
    void DropAttachedResponses();

    // --- the load's reports ---------------------------------------------------------
    void SetLoadStatus(int32_t status) override { SetStatus(status); }
    int32_t GetLoadStatus() const override { return GetStatus(); }
    void SetLoadAsync(int32_t async) override { m_async.store(async); }
    int32_t OnLoadProgress(Cy_LoadResponse2* response, const Cy_Buffer& bytes) override;
    // Takes the whole body, inflated when it came gzip encoded, and hands
    // it to OnDataLoaded. A body that does not inflate fails the item.
    int32_t OnLoadEnded(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, const Cy_Buffer& bytes) override;
    // A load that was cancelled, terminated or timed out releases the
    // waiting responses with the same event, so that no requester waits
    // for a load that has stopped. Deriving items call the base.
    int32_t OnLoadFailed(Cy_LoadResponse2* response, int32_t code) override;
    void FailLoad(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, Cy_ResponseItem* item) override;

    // The bytes of a finished load. The base marks the item loaded, hands
    // the item to every waiting response (which tells each) and lets them
    // go; 0. A deriving item parses first and, when the bytes are no good,
    // calls FailParse instead of the base.
    virtual int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body);

protected:
    // The item failed (-1): every waiting response is told OnError without
    // an item and let go. Under the manager's lock when there is one.
    void FailParse(Cy_ResourceManager2* manager);

private:
    friend class Cy_ResourceManager2;  // fails a load that never started

    // Takes the waiting responses out, leaving none.
    Cy_ResourceResponseArrayObjectPtr TakeAttachedResponses();

    Cy_XString m_name;
    std::atomic<int32_t> m_requesters{0};
    std::atomic<int32_t> m_status{0};
    std::atomic<int32_t> m_async{1};
    mutable Cy_CriticalSection m_attachedLock;
    Cy_ResourceResponseArrayObjectPtr m_attached;  // made on first use
};

using Cy_ResourceItem2Ptr = Cy_ObjectPtrT<Cy_ResourceItem2>;
