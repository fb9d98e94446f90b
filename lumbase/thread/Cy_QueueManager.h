// Request queue manager: runs requests on a small pool of handler threads and
// reports their progress to response objects.
//
// Handler threads are stopped cooperatively (run state and wake-up event);
// they are never killed. The manager counts the handler threads still alive
// and its destructor waits for every one of them before any state is freed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <string>
#include <atomic>
#include <vector>

#include "lumbase/object/Cy_Object.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include "platform/sync/Mutex.h"
#include "platform/sync/ThreadSafety.h"

namespace plat {
class Thread;
}

class Cy_QueueManager;
class Cy_ResponseItem;
class Cy_ResponseObject;
class Cy_RequestObject;
class Cy_QueueContext;

// The lists of the queue: counted object arrays typed by their content, which
// also answer "ObjectArray"; the waiting requests (Cy_RequestObjectArrayObject
// below) are named entries in the order queued, names need not be distinct.
#define CY_DECLARE_QUEUE_ARRAY_TYPE() \
    CY_DECLARE_TYPE()                 \
    const char* GetTypeName() const override;

// Responses that copied one another share one item list, and notices for
// them may come from several threads: the list carries the lock that guards
// its content, so each response's own lock only guards which list it holds.
class Cy_ResponseItemArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_QUEUE_ARRAY_TYPE()
public:
    Cy_ResponseItem* GetItemAt(int index) const;
    // Under the list's lock: the new index (-1 when memory runs out), the
    // count, and a counted copy of an item (null outside the list).
    [[nodiscard]] int32_t AddLocked(Cy_ResponseItem* item);
    int32_t GetCountLocked();
    Cy_ObjectPtrT<Cy_ResponseItem> GetItemLocked(int32_t index);

private:
    Cy_CriticalSection m_listLock;
};

class Cy_ResponseObjectArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_QUEUE_ARRAY_TYPE()
public:
    Cy_ResponseObject* GetResponseAt(int index) const;
};

class Cy_QueueContextArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_QUEUE_ARRAY_TYPE()
public:
    Cy_QueueContext* GetContextAt(int index) const;
};

using Cy_ResponseItemArrayObjectPtr = Cy_ObjectPtrT<Cy_ResponseItemArrayObject>;
using Cy_ResponseObjectArrayObjectPtr = Cy_ObjectPtrT<Cy_ResponseObjectArrayObject>;
using Cy_QueueContextArrayObjectPtr = Cy_ObjectPtrT<Cy_QueueContextArrayObject>;

// Response codes; once delivered, a code is also the request's state.
enum : int32_t {
    CY_RESPONSE_NEW = 0,
    CY_RESPONSE_START = 2,
    CY_RESPONSE_PROCESS = 4,
    CY_RESPONSE_END = 1,
    CY_RESPONSE_TIMEOUT = 9,
    CY_RESPONSE_ERROR = -1,
    CY_RESPONSE_CANCEL = -9,
    CY_RESPONSE_TERMINATE = -999,
};

class Cy_ResponseItem : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ResponseItem() = default;
    const char* GetTypeName() const override { return _TypeName(); }
    std::atomic<int32_t> m_responseType{0};
};
using Cy_ResponseItemPtr = Cy_ObjectPtrT<Cy_ResponseItem>;

class Cy_ResponseObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ResponseObject();
    ~Cy_ResponseObject() override;
    const char* GetTypeName() const override { return _TypeName(); }
    // The copy shares the other response's item list.
    void FromObject(const Cy_Object* other) override;

    virtual int32_t OnStartResponse() { return 0; }
    virtual int32_t OnProcess(Cy_ResponseItem*) { return 0; }
    virtual int32_t OnEndResponse(Cy_ResponseItem*) { return 0; }
    virtual int32_t OnTerminate() { return 0; }
    virtual int32_t OnCancel() { return 0; }
    virtual int32_t OnError(Cy_ResponseItem*) { return 0; }
    virtual int32_t OnTimeout() { return 0; }

    // Appends the item under this response's lock; its index.
    int32_t AddResponse(Cy_ResponseItem* item);
    int32_t GetItemCount();
    Cy_ResponseItemPtr GetItem(int32_t index);

private:
    Cy_CriticalSection m_lock;
    Cy_ResponseItemArrayObjectPtr m_items LUM_GUARDED_BY(m_lock);
};
using Cy_ResponseObjectPtr = Cy_ObjectPtrT<Cy_ResponseObject>;

class Cy_RequestObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_RequestObject();
    // Cancels what is under way, then releases the responses.
    ~Cy_RequestObject() override;
    const char* GetTypeName() const override { return _TypeName(); }
    void FromObject(const Cy_Object* other) override;

    // Flag clear: -1. Otherwise the index of the added further response.
    virtual int32_t AddResponse(Cy_ResponseObject* response);
    virtual Cy_ResponseItem* CreateResponseItem() = 0;

    // Delivers one notification; the last response operation's result.
    int32_t FireResponse(int32_t type, Cy_ResponseItem* item);

    void SetMainResponse(Cy_ResponseObject* response);
    // A counted copy of the main response (null when none).
    Cy_ResponseObjectPtr GetMainResponse();
    void SetListener(Cy_QueueManager* listener) { m_listener = listener; }
    int32_t GetState() const { return m_state.load(); }
    void SetState(int32_t state) { m_state.store(state); }

    std::atomic<int32_t> m_id{-1};
    std::atomic<int32_t> m_responseList{1};

private:
    std::atomic<int32_t> m_state{0};
    Cy_CriticalSection m_lock;
    Cy_ResponseObjectPtr m_main LUM_GUARDED_BY(m_lock);
    Cy_ResponseObjectArrayObjectPtr m_further LUM_GUARDED_BY(m_lock);
    Cy_QueueManager* m_listener = nullptr;
};
using Cy_RequestObjectPtr = Cy_ObjectPtrT<Cy_RequestObject>;

struct Cy_NamedRequest {
    Cy_XString name;
    Cy_ObjectPtrT<Cy_RequestObject> request;
};

class Cy_RequestObjectArrayObject : public Cy_ArrayObjectT<Cy_NamedRequest, Cy_NamedArrayT<Cy_NamedRequest>> {
    CY_DECLARE_ARRAY_TYPE()
};

using Cy_RequestObjectArrayObjectPtr = Cy_ObjectPtrT<Cy_RequestObjectArrayObject>;

class Cy_QueueManager {
public:
    Cy_QueueManager();
    // Waits for every handler thread still alive (they must honour the stop),
    // then frees the lists and the event.
    virtual ~Cy_QueueManager();
    Cy_QueueManager(const Cy_QueueManager&) = delete;
    Cy_QueueManager& operator=(const Cy_QueueManager&) = delete;

    virtual Cy_QueueContext* CreateQueueContext() = 0;
    virtual Cy_QueueContext* CreateVolatileQueueContext();
    virtual int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) = 0;
    virtual int32_t ProcessRequestHandler(Cy_QueueContext* context) = 0;
    virtual int32_t AbortRequestHandler(Cy_QueueContext*) { return 0; }
    virtual int32_t OnRequestNotified(Cy_RequestObject*) { return 0; }

    int32_t StartQueueHandler(int32_t limit);
    int32_t AddQueueHandler(int32_t force);
    // AddQueueHandler(0) for one more request, unless a handler already
    // waits that no queued request has been promised to: then that one
    // takes it, and a queue used one request at a time keeps running on
    // the same thread rather than on a new one each time, up to the limit.
    int32_t AddQueueHandlerIfNoneWaits();
    int32_t WaitRequestObject(Cy_QueueContext* context);
    int32_t RemoveQueueHandler(Cy_QueueContext* context);
    int32_t ClearQueueObjects();
    int32_t StopQueueHandler(int32_t timeoutMs);

    int32_t GetHandlerCount();
    // The requests not yet ended: those waiting in the queue and those a
    // handler is running. 0 means the queue has nothing in hand.
    int32_t GetBusyCount();
    // Handlers waiting for a request.
    int32_t GetWaitingHandlerCount();
    int32_t GetHandlerLimit();
    int32_t GetRunState() const { return m_runState.load(); }
    // Handler threads that have not yet ended.
    int32_t GetLiveThreadCount();
    void SetWaitTime(int32_t ms) { m_waitTime.store(ms); }
    void SetStackSize(int32_t bytes);

protected:
    friend class Cy_QueueContext;  // copies a context under the manager lock

    // Adds a named entry holding the request and wakes one handler.
    void QueueRequest(const char* name, Cy_RequestObject* request);
    // Puts a named entry in the waiting list; false when memory runs out.
    bool AddPendingLocked(const Cy_XString& name, Cy_RequestObject* request) LUM_REQUIRES(m_lock);
    // Wakes one waiting handler.
    void WakeHandler() { m_event.Set(); }

    // The waiting requests as a keyed list, for managers that join or stop
    // requests by name; all under the manager's lock. Adding answers the
    // new position, or -1 when the name is taken or memory runs out (-2);
    // it wakes no handler.
    int32_t FindQueuedRequest(const Cy_XString& name) LUM_REQUIRES(m_lock);
    int32_t AddQueuedRequestUnique(const Cy_XString& name, Cy_RequestObject* request) LUM_REQUIRES(m_lock);
    int32_t GetQueuedCount() LUM_REQUIRES(m_lock);
    Cy_RequestObject* GetQueuedAt(int32_t index) LUM_REQUIRES(m_lock);
    void RemoveQueuedAt(int32_t index) LUM_REQUIRES(m_lock);
    // The handler contexts and the request each is running.
    int32_t GetContextCount() LUM_REQUIRES(m_lock);
    Cy_QueueContext* GetContextAt(int32_t index) LUM_REQUIRES(m_lock);
    Cy_RequestObject* GetCurrentRequest(Cy_QueueContext* context) LUM_REQUIRES(m_lock);

    Cy_CriticalSection m_lock;
    std::atomic<int32_t> m_runState{0};
    int32_t m_requestCounter = 0;

private:
    static uint32_t HandlerRoutine(void* arg);
    // A handler's current request, which its manager's lock guards.
    Cy_RequestObjectPtr& RequestOf(Cy_QueueContext* context) LUM_REQUIRES(m_lock);
    void ThreadEnded();
    // Waits for the live thread count to reach 0; negative waits without limit.
    bool WaitThreads(int32_t timeoutMs);
    // Once no handler is live, waits for each handler thread to finish ending
    // (its thread-local state freed) and joins it.
    void JoinEndedThreads();

    // Made anew by StartQueueHandler under the lock; set and waited on
    // without it (the event has a lock of its own).
    Cy_AutoEvent m_event;
    std::atomic<int32_t> m_waitTime{-1};
    int32_t m_limit LUM_GUARDED_BY(m_lock) = 0;
    int32_t m_count LUM_GUARDED_BY(m_lock) = 0;
    int32_t m_waiting LUM_GUARDED_BY(m_lock) = 0;  // handlers inside WaitRequestObject
    int32_t m_stackSize LUM_GUARDED_BY(m_lock) = 0;
    Cy_RequestObjectArrayObjectPtr m_requests LUM_GUARDED_BY(m_lock);
    Cy_QueueContextArrayObjectPtr m_handlers LUM_GUARDED_BY(m_lock);
    std::string m_name;

    plat::Mutex m_liveMutex;
    std::condition_variable m_liveCond;
    int32_t m_live LUM_GUARDED_BY(m_liveMutex) = 0;
    // Every handler thread started and not yet joined, also those that
    // retired and left the handler list.
    std::vector<std::shared_ptr<plat::Thread>> m_threads LUM_GUARDED_BY(m_liveMutex);
};

// After the manager, whose lock guards the current request.
class Cy_QueueContext : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_QueueContext();
    ~Cy_QueueContext() override;
    const char* GetTypeName() const override { return _TypeName(); }
    // Copies the manager, index, volatile flag, thread (shared), thread id
    // and current request of another context.
    void FromObject(const Cy_Object* other) override;

    Cy_QueueManager* m_manager = nullptr;
    int32_t m_index = -1;
    int32_t m_volatile = 0;
    std::shared_ptr<plat::Thread> m_thread;  // null when the thread never started
    uint32_t m_threadId = 0;
    Cy_RequestObjectPtr m_request LUM_GUARDED_BY(m_manager->m_lock);
};
using Cy_QueueContextPtr = Cy_ObjectPtrT<Cy_QueueContext>;
