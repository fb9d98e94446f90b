// The request queue: responses and their shared item lists, requests that
// notify every response attached to them, and the manager whose handler
// threads take requests in the order queued. A stop only asks: handlers see
// the run state when the event wakes them, and the manager counts the ones
// still alive so that neither a restart nor its destructor frees what a
// handler still uses.
#include "lumbase/thread/Cy_QueueManager.h"

#include "platform/thread/Thread.h"

#include <chrono>

// QueueRequest appends a request to a pending list and sets the event; a handler thread running
// HandlerRoutine wakes in WaitRequestObject, moves the front entry into its own context, fires the
// start notice and hands the context to ProcessRequestHandler. m_lock guards the pending list, the
// handler list, the counts and the request held by a context, and it is re-entered by the same
// thread in several places. A separate m_liveMutex guards the number of living threads and their
// handles. After a stop, StartQueueHandler must run again before AddQueueHandler creates anything.
CY_IMPLEMENT_TYPE(Cy_ResponseItem, Cy_Object, "ResponseItem")
CY_IMPLEMENT_TYPE(Cy_ResponseObject, Cy_Object, "ResponseObject")
CY_IMPLEMENT_TYPE(Cy_RequestObject, Cy_Object, "RequestObject")
CY_IMPLEMENT_TYPE(Cy_QueueContext, Cy_Object, "QueueContext")

#define CY_IMPLEMENT_QUEUE_ARRAY_TYPE(Class, literal)     \
    CY_IMPLEMENT_TYPE(Class, Cy_ObjectArrayObject, literal) \
    const char* Class::GetTypeName() const { return _TypeName(); }

CY_IMPLEMENT_QUEUE_ARRAY_TYPE(Cy_ResponseItemArrayObject, "ResponseItemArray")
CY_IMPLEMENT_QUEUE_ARRAY_TYPE(Cy_ResponseObjectArrayObject, "ResponseObjectArray")
CY_IMPLEMENT_QUEUE_ARRAY_TYPE(Cy_QueueContextArrayObject, "QueueContextArray")
CY_IMPLEMENT_ARRAY_TYPE(Cy_RequestObjectArrayObject, "RequestObjectArray")

// Each list holds only objects of its own kind.
Cy_ResponseItem* Cy_ResponseItemArrayObject::GetItemAt(int index) const
{
    return static_cast<Cy_ResponseItem*>(GetObjectAt(index));
}

int32_t Cy_ResponseItemArrayObject::AddLocked(Cy_ResponseItem* item)
{
    Cy_CriticalSectionLock lock(&m_listLock);
    return Add(Cy_ObjectPtr(item));
}

int32_t Cy_ResponseItemArrayObject::GetCountLocked()
{
    Cy_CriticalSectionLock lock(&m_listLock);
    return GetCount();
}

// The returned pointer is built before the lock is let go, so the item has its own holder by the
// time another thread can change the list.
Cy_ObjectPtrT<Cy_ResponseItem> Cy_ResponseItemArrayObject::GetItemLocked(int32_t index)
{
    Cy_CriticalSectionLock lock(&m_listLock);
    return Cy_ObjectPtrT<Cy_ResponseItem>(GetItemAt(index));
}

Cy_ResponseObject* Cy_ResponseObjectArrayObject::GetResponseAt(int index) const
{
    return static_cast<Cy_ResponseObject*>(GetObjectAt(index));
}

Cy_QueueContext* Cy_QueueContextArrayObject::GetContextAt(int index) const
{
    return static_cast<Cy_QueueContext*>(GetObjectAt(index));
}

namespace {
// The endless timeout and the two wait results use the Win32 values; WaitRequestObject compares
// the event's result with them.
constexpr uint32_t kWaitForever = 0xFFFFFFFFu;
constexpr uint32_t kWaitObject0 = 0;
constexpr uint32_t kWaitTimeout = 258;

// PROCESS counts as started because FireResponse stores each fired type as the new state: after a
// progress notice, the END that follows must still be let through.
bool IsStarted(int32_t state) { return state == CY_RESPONSE_START || state == CY_RESPONSE_PROCESS; }
// A timeout is not among the completions, so the request's listener is not told of one.
bool IsCompletion(int32_t type)
{
    return type == CY_RESPONSE_END || type == CY_RESPONSE_ERROR || type == CY_RESPONSE_CANCEL ||
           type == CY_RESPONSE_TERMINATE;
}
}  // namespace

// --- Cy_ResponseObject -----------------------------------------------------

Cy_ResponseObject::Cy_ResponseObject() = default;
Cy_ResponseObject::~Cy_ResponseObject() = default;

// Both responses share one item list afterwards, and an item added through either shows up in
// both. The source's list is created if it has none yet, since otherwise each side would later
// create its own. A null, foreign or identical source changes nothing.
void Cy_ResponseObject::FromObject(const Cy_Object* other)
{
    auto* src = const_cast<Cy_ResponseObject*>(dynamic_cast<const Cy_ResponseObject*>(other));
    if (!src || src == this) return;
    Cy_ResponseItemArrayObjectPtr items;
    {
        Cy_CriticalSectionLock lock(&src->m_lock);
        if (!src->m_items) src->m_items = new Cy_ResponseItemArrayObject;
        items = src->m_items;
    }
    // The two locks are taken one after the other and not nested, so two responses copying from
    // each other at the same time cannot deadlock.
    Cy_CriticalSectionLock lock(&m_lock);
    m_items = items;
}

// m_lock covers just the list pointer. The list may be shared with other responses that have their
// own m_lock, so the adding itself goes through the list's lock.
int32_t Cy_ResponseObject::AddResponse(Cy_ResponseItem* item)
{
    Cy_ResponseItemArrayObjectPtr items;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        if (!m_items) m_items = new Cy_ResponseItemArrayObject;
        items = m_items;
    }
    return items ? items->AddLocked(item) : -1;
}

// Reading does not create the list: before the first item the count is 0, and GetItem gives an
// empty pointer.
int32_t Cy_ResponseObject::GetItemCount()
{
    Cy_ResponseItemArrayObjectPtr items;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        items = m_items;
    }
    return items ? items->GetCountLocked() : 0;
}

Cy_ResponseItemPtr Cy_ResponseObject::GetItem(int32_t index)
{
    Cy_ResponseItemArrayObjectPtr items;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        items = m_items;
    }
    return items ? items->GetItemLocked(index) : Cy_ResponseItemPtr();
}

// --- Cy_RequestObject ------------------------------------------------------

Cy_RequestObject::Cy_RequestObject() = default;

// A request destroyed while started or cancelled fires a cancel, so its receivers are not left
// waiting for an end. One that has already ended or failed goes without a notice.
Cy_RequestObject::~Cy_RequestObject()
{
    int32_t state = m_state.load();
    if (IsStarted(state) || state == CY_RESPONSE_CANCEL) FireResponse(CY_RESPONSE_CANCEL, nullptr);
    m_state.store(CY_RESPONSE_CANCEL);
}

// The further responses are shared as one list object, not copied entry by entry. The listener and
// m_responseList keep this request's own values.
void Cy_RequestObject::FromObject(const Cy_Object* other)
{
    auto* src = const_cast<Cy_RequestObject*>(dynamic_cast<const Cy_RequestObject*>(other));
    if (!src || src == this) return;
    m_id.store(src->m_id.load());
    m_state.store(src->m_state.load());
    Cy_ResponseObjectPtr main;
    Cy_ResponseObjectArrayObjectPtr further;
    {
        Cy_CriticalSectionLock lock(&src->m_lock);
        main = src->m_main;
        further = src->m_further;
    }
    Cy_CriticalSectionLock lock(&m_lock);
    m_main = main;
    m_further = further;
}

void Cy_RequestObject::SetMainResponse(Cy_ResponseObject* response)
{
    Cy_CriticalSectionLock lock(&m_lock);
    m_main = Cy_ResponseObjectPtr(response);
}

int32_t Cy_RequestObject::AddResponse(Cy_ResponseObject* response)
{
    // Further responses are taken on only while m_responseList is set, the same condition under
    // which FireResponse delivers to them.
    if (m_responseList.load() == 0) return -1;
    Cy_CriticalSectionLock lock(&m_lock);
    if (!m_further) m_further = new Cy_ResponseObjectArrayObject;
    if (!m_further) return -1;
    return m_further->Add(Cy_ObjectPtr(response));
}

Cy_ResponseObjectPtr Cy_RequestObject::GetMainResponse()
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_main;
}

// Delivers one notice to the main response and then, if m_responseList is set, to the further ones
// in list order. The result is that of the last receiver actually called, or 0 if the state
// allowed none. For example, END fired on a request that timed out calls nobody and returns 0, yet
// the state still becomes END.
int32_t Cy_RequestObject::FireResponse(int32_t type, Cy_ResponseItem* item)
{
    // Snapshot the receivers so that no request lock is held while calling out.
    Cy_ResponseObjectPtr main;
    std::vector<Cy_ResponseObjectPtr> further;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        main = m_main;
        const int n = m_further ? m_further->GetCount() : 0;
        further.reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) further.emplace_back(m_further->GetResponseAt(k));
    }
    const bool listed = m_responseList.load() != 0;
    // The state is read once, so all receivers of this notice are judged alike even if one of them
    // fires another notice on the same request.
    const int32_t state = m_state.load();
    int32_t result = 0;

    auto deliver = [&](Cy_ResponseObject* r, bool isMain) {
        // The item is stamped before the state is checked, so its type changes even when the
        // delivery is then refused.
        if (item) item->m_responseType.store(type);
        bool allowed = false;
        switch (type) {
        case CY_RESPONSE_START: allowed = state == 0; break;
        // The main response also accepts a cancel on an already cancelled request, the case the
        // destructor fires; the further responses do not.
        case CY_RESPONSE_CANCEL: allowed = IsStarted(state) || (isMain && state == CY_RESPONSE_CANCEL); break;
        case CY_RESPONSE_PROCESS:
        case CY_RESPONSE_END:
        case CY_RESPONSE_TIMEOUT:
        case CY_RESPONSE_ERROR:
        case CY_RESPONSE_TERMINATE: allowed = IsStarted(state); break;
        default: allowed = false;
        }
        if (!allowed) return;
        // The main response keeps the item only when m_responseList is set. Further responses are
        // reached only in that case, so they need no second test.
        const bool record = item && (isMain ? listed : true);
        switch (type) {
        case CY_RESPONSE_START: result = r->OnStartResponse(); break;
        case CY_RESPONSE_PROCESS:
            // The item is stored before the call, so the receiver already finds it in its own
            // list.
            if (record) r->AddResponse(item);
            result = r->OnProcess(item);
            break;
        case CY_RESPONSE_END:
            if (record) r->AddResponse(item);
            result = r->OnEndResponse(item);
            break;
        case CY_RESPONSE_ERROR:
            if (record) r->AddResponse(item);
            result = r->OnError(item);
            break;
        case CY_RESPONSE_TIMEOUT: result = r->OnTimeout(); break;
        case CY_RESPONSE_CANCEL: result = r->OnCancel(); break;
        case CY_RESPONSE_TERMINATE: result = r->OnTerminate(); break;
        }
        // The listener is called once per receiver served, not once per request: a started request
        // with a main and two further responses gives three calls for one END.
        if (IsCompletion(type) && m_listener) m_listener->OnRequestNotified(this);
    };

    if (main) deliver(main.Get(), true);
    if (listed)
        for (auto& r : further)
            if (r) deliver(r.Get(), false);
    // The state moves after the calls, so a receiver asking for it during its notice still sees
    // the former one.
    m_state.store(type);
    return result;
}

// --- Cy_QueueContext -------------------------------------------------------

Cy_QueueContext::Cy_QueueContext() = default;
Cy_QueueContext::~Cy_QueueContext() = default;

// The lock is the source's manager's, taken only when it has one, and it
// guards this context's request once the manager is copied: more than the
// analysis follows.
void Cy_QueueContext::FromObject(const Cy_Object* other) LUM_NO_THREAD_SAFETY_ANALYSIS
{
    auto* src = dynamic_cast<const Cy_QueueContext*>(other);
    if (!src || src == this) return;
    // The current request is guarded by the owning manager's lock.
    Cy_QueueManager* manager = src->m_manager;
    Cy_CriticalSectionLock lock(manager ? &manager->m_lock : nullptr);
    // The copy shares the source's thread handle and takes over its index, but it is not entered
    // in the manager's handler list.
    m_manager = src->m_manager;
    m_index = src->m_index;
    m_volatile = src->m_volatile;
    m_thread = src->m_thread;
    m_threadId = src->m_threadId;
    m_request = src->m_request;
}

// --- Cy_QueueManager -------------------------------------------------------

Cy_QueueManager::Cy_QueueManager() = default;

Cy_QueueManager::~Cy_QueueManager()
{
    // Never free what a handler thread may still touch: wake them all and
    // wait for each to end. A routine stuck in processing must be broken off
    // by the derived manager (AbortRequestHandler) for this to return.
    m_runState.store(-1);
    // The run state is already -1 here, so a woken handler leaves its loop instead of waiting
    // again. Unlike StopQueueHandler, this loop has no time limit.
    for (;;) {
        if (GetLiveThreadCount() == 0) break;
        m_event.Set();
        WaitThreads(10);
    }
    JoinEndedThreads();
    m_event.Close();
    m_handlers.Release();
    m_requests.Release();
}

// The mark makes HandlerRoutine end after one pass instead of waiting for more work.
Cy_QueueContext* Cy_QueueManager::CreateVolatileQueueContext()
{
    Cy_QueueContext* context = CreateQueueContext();
    if (context) context->m_volatile = 1;
    return context;
}

int32_t Cy_QueueManager::GetHandlerCount()
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_count;
}

// Counts waiting requests plus those held by handlers: 3 queued and 2 in progress give 5.
// WaitRequestObject moves a request from queue to context under the same lock, so none is missed
// or counted twice in between.
int32_t Cy_QueueManager::GetBusyCount()
{
    Cy_CriticalSectionLock lock(&m_lock);
    int32_t busy = GetQueuedCount();
    for (int32_t k = 0; k < GetContextCount(); ++k)
        if (GetCurrentRequest(GetContextAt(k)))
            ++busy;
    return busy;
}

int32_t Cy_QueueManager::GetWaitingHandlerCount()
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_waiting;
}

int32_t Cy_QueueManager::GetHandlerLimit()
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_limit;
}

// Takes effect for handlers added later; AddQueueHandler replaces zero or less by 4096 and then
// raises the size to the platform's minimum.
void Cy_QueueManager::SetStackSize(int32_t bytes)
{
    Cy_CriticalSectionLock lock(&m_lock);
    m_stackSize = bytes;
}

Cy_RequestObjectPtr& Cy_QueueManager::RequestOf(Cy_QueueContext* context) LUM_NO_THREAD_SAFETY_ANALYSIS
{
    // The contexts a manager is handed are its own handlers (their manager
    // is this one), so the lock the caller holds is the one that guards it.
    return context->m_request;
}

int32_t Cy_QueueManager::GetLiveThreadCount()
{
    plat::MutexLock guard(m_liveMutex);
    return m_live;
}

void Cy_QueueManager::ThreadEnded()
{
    // Nothing of the manager is touched after the mutex is let go.
    plat::MutexLock guard(m_liveMutex);
    --m_live;
    // The notice is given with the mutex still held, so a destructor waiting for zero cannot go on
    // to destroy the condition before this call has returned.
    m_liveCond.notify_all();
}

void Cy_QueueManager::JoinEndedThreads()
{
    std::vector<std::shared_ptr<plat::Thread>> threads;
    {
        plat::MutexLock guard(m_liveMutex);
        // After a stop that ran out of time some threads still run; their handles stay listed for
        // a later call.
        if (m_live != 0) return;
        // Taking the whole list out lets the waits below run without the mutex, and a second
        // caller finds nothing left to wait for.
        threads.swap(m_threads);
    }
    {
        // The handler list lets go of its handles too, so that the last
        // holder below is the one that joins.
        Cy_CriticalSectionLock lock(&m_lock);
        const int n = m_handlers ? m_handlers->GetCount() : 0;
        for (int k = 0; k < n; ++k)
            if (Cy_QueueContext* handler = m_handlers->GetContextAt(k)) handler->m_thread.reset();
    }
    // Each handler counted itself out just before returning; its thread then
    // only ends, freeing its thread-local state (a transfer library's among
    // them), which must be over before a stop returns or the process exits.
    constexpr uint32_t kEndingWaitMs = 2000;
    for (const std::shared_ptr<plat::Thread>& thread : threads) thread->Wait(kEndingWaitMs);
    threads.clear();
}

// Returns true once no handler thread is alive and false when the time runs out first; a negative
// time waits without limit.
bool Cy_QueueManager::WaitThreads(int32_t timeoutMs)
{
    plat::MutexLock guard(m_liveMutex);
    auto ended = [this]() LUM_REQUIRES(m_liveMutex) { return m_live == 0; };
    if (timeoutMs < 0) {
        m_liveMutex.Wait(m_liveCond, ended);
        return true;
    }
    return m_liveMutex.WaitFor(m_liveCond, std::chrono::milliseconds(timeoutMs), ended);
}

int32_t Cy_QueueManager::StartQueueHandler(int32_t limit)
{
    Cy_CriticalSectionLock lock(&m_lock);
    // A manager already started with a positive limit is left as it is: after a start with 4, a
    // start with 8 returns 4 and keeps the queue.
    if (m_limit > 0) return m_limit;
    // The old event is replaced only when no thread can still wait on it.
    if (!m_event.GetHandle() || GetLiveThreadCount() == 0) {
        m_event.Close();
        m_event.Create(nullptr);
    }
    // This takes m_lock a second time on the same thread, so the lock must allow re-entry.
    ClearQueueObjects();
    // Records of handlers ended by an earlier stop are dropped.
    m_handlers.Release();
    m_count = 0;
    m_limit = limit;
    m_runState.store(1);
    return m_limit;
}

// At the limit, an unforced call adds nothing and a forced one adds a volatile handler beyond it:
// with limit 2 and 2 handlers, force 0 returns 2, while a nonzero force brings the count to 3. The
// result is a count in either case and does not tell whether a handler was added.
int32_t Cy_QueueManager::AddQueueHandler(int32_t force)
{
    Cy_CriticalSectionLock lock(&m_lock);
    // A stopped manager takes no new handlers until StartQueueHandler sets the run state again.
    if (m_runState.load() < 0) return m_count;
    bool makeVolatile = false;
    if (m_count >= m_limit) {
        if (!force) return m_limit;
        makeVolatile = true;
    }
    if (m_stackSize <= 0) m_stackSize = 4096;
    Cy_QueueContextPtr context(makeVolatile ? CreateVolatileQueueContext() : CreateQueueContext());
    if (!context) return m_count;
    if (!m_handlers) m_handlers = new Cy_QueueContextArrayObject;
    if (!m_handlers) return m_count;
    context->m_manager = this;
    context->m_index = m_handlers->Add(Cy_ObjectPtr(context.Get()));
    if (context->m_index < 0) return m_count;
    ++m_count;

    {
        plat::MutexLock guard(m_liveMutex);
        // The thread is counted before it exists; otherwise a waiting stop or destructor could see
        // zero while it is just starting.
        ++m_live;
    }
    // The thread holds its own reference to the context until it ends.
    context->AddRef();
    size_t stack = static_cast<size_t>(m_stackSize);
    if (stack < plat::kMinThreadStackSize) stack = plat::kMinThreadStackSize;
    // The new thread begins by taking m_lock, which is held here until the method returns. It
    // therefore goes on only when the thread id and handle below are filled in.
    std::shared_ptr<plat::Thread> thread = plat::Thread::Create(&HandlerRoutine, context.Get(), stack);
    if (!thread) {
        // A handler that never ran is neither listed nor counted.
        context->Release();
        // The context was appended under this same lock, so it is still the last entry.
        m_handlers->RemoveAt(m_handlers->GetCount() - 1);
        --m_count;
        // Takes back the early count and wakes anyone waiting for it to reach zero.
        ThreadEnded();
        return m_count;
    }
    context->m_threadId = thread->Id();
    {
        // m_liveMutex is taken inside m_lock here, so the reverse nesting must not occur anywhere;
        // JoinEndedThreads lets the first go before it takes the second.
        plat::MutexLock guard(m_liveMutex);
        // Handles of threads that have ended are let go here, which joins
        // those that retired from the list.
        std::erase_if(m_threads, [](const std::shared_ptr<plat::Thread>& t) { return !t->IsRunning(); });
        m_threads.push_back(thread);
    }
    context->m_thread = std::move(thread);
    return m_count;
}

void Cy_QueueManager::QueueRequest(const char* name, Cy_RequestObject* request)
{
    {
        Cy_CriticalSectionLock lock(&m_lock);
        if (!AddPendingLocked(name ? Cy_XString(name) : Cy_XString(), request))
            return;
    }
    // The event is set after the lock is let go, so the woken handler does not at once block on
    // it.
    m_event.Set();
}

// Searches pending entries only; a request a handler has taken is no longer found. It takes no
// lock, so the caller must hold m_lock until it has used the index, because taking the front entry
// shifts the others.
int32_t Cy_QueueManager::FindQueuedRequest(const Cy_XString& name)
{
    const int n = m_requests ? m_requests->GetCount() : 0;
    for (int k = 0; k < n; ++k)
        if (m_requests->ElementAt(k).name == name)
            return k;
    return -1;
}

// Returns the new position, -1 for a name already pending, or -2 if the entry could not be added.
// With "a" and "b" queued, "b" gives -1 and "c" gives 2. The event is not set here; waking a
// handler is left to the caller.
int32_t Cy_QueueManager::AddQueuedRequestUnique(const Cy_XString& name, Cy_RequestObject* request)
{
    if (FindQueuedRequest(name) >= 0)
        return -1;
    return AddPendingLocked(name, request) ? m_requests->GetCount() - 1 : -2;
}

int32_t Cy_QueueManager::GetQueuedCount()
{
    return m_requests ? m_requests->GetCount() : 0;
}

// The queue keeps its reference, so the plain pointer is good only while something still holds the
// request.
Cy_RequestObject* Cy_QueueManager::GetQueuedAt(int32_t index)
{
    if (!m_requests || index < 0 || index >= m_requests->GetCount())
        return nullptr;
    return m_requests->ElementAt(index).request.Get();
}

// An index out of range is ignored. No notice is fired, unlike in ClearQueueObjects.
void Cy_QueueManager::RemoveQueuedAt(int32_t index)
{
    if (m_requests && index >= 0 && index < m_requests->GetCount())
        m_requests->RemoveAt(index);
}

int32_t Cy_QueueManager::GetContextCount()
{
    return m_handlers ? m_handlers->GetCount() : 0;
}

Cy_QueueContext* Cy_QueueManager::GetContextAt(int32_t index)
{
    if (!m_handlers || index < 0 || index >= m_handlers->GetCount())
        return nullptr;
    return m_handlers->GetContextAt(index);
}

Cy_RequestObject* Cy_QueueManager::GetCurrentRequest(Cy_QueueContext* context)
{
    return context ? RequestOf(context).Get() : nullptr;
}

bool Cy_QueueManager::AddPendingLocked(const Cy_XString& name, Cy_RequestObject* request)
{
    if (!m_requests) m_requests = new Cy_RequestObjectArrayObject;
    if (!m_requests) return false;
    // Inserting at the end while WaitRequestObject takes from index 0 gives first in, first out.
    const int at = m_requests->InsertAt(m_requests->GetCount());
    if (at < 0) return false;
    Cy_NamedRequest& entry = m_requests->ElementAt(at);
    entry.name = name;
    entry.request = request;
    return true;
}

int32_t Cy_QueueManager::AddQueueHandlerIfNoneWaits()
{
    {
        Cy_CriticalSectionLock lock(&m_lock);
        // A waiting handler must be left over once those already queued are served: 2 waiting with
        // 1 queued adds none, but 1 waiting with 1 queued does.
        if (m_waiting > GetQueuedCount()) return m_count;
    }
    return AddQueueHandler(0);
}

// Returns 0 after a wake, -2 when the time ran out on an empty queue, and -1 when there is no
// event or the wait failed. A 0 does not promise a request: another handler may have emptied the
// queue, or a stop may have set the event.
int32_t Cy_QueueManager::WaitRequestObject(Cy_QueueContext* context)
{
    if (!m_event.GetHandle()) return -1;
    const int32_t waitTime = m_waitTime.load();
    {
        Cy_CriticalSectionLock lock(&m_lock);
        ++m_waiting;
    }
    // With a wait time of zero or less the handler waits for good, so idle handlers do not retire.
    // m_lock must be free during the wait, or no one could queue.
    uint32_t rc = m_event.Wait(waitTime <= 0 ? kWaitForever : static_cast<uint32_t>(waitTime));
    Cy_CriticalSectionLock lock(&m_lock);
    --m_waiting;
    if (rc != kWaitObject0 && rc != kWaitTimeout) return -1;
    // The queue is looked at after a timeout too, so a request that arrives just as the time runs
    // out is still taken.
    if (m_requests && m_requests->GetCount() > 0) {
        RequestOf(context) = m_requests->ElementAt(0).request;
        m_requests->RemoveAt(0);
        // Passes the wake on: several requests may have been queued while one handler was woken,
        // and the rest need another.
        if (m_requests->GetCount() > 0) m_event.Set();
        return 0;
    }
    return rc == kWaitTimeout ? -2 : 0;
}

int32_t Cy_QueueManager::RemoveQueueHandler(Cy_QueueContext* context)
{
    Cy_CriticalSectionLock lock(&m_lock);
    int32_t found = -1;
    if (m_limit >= 0) {
        const int n = m_handlers ? m_handlers->GetCount() : 0;
        for (int i = 0; i < n; ++i)
            if (m_handlers->GetContextAt(i) == context && context->m_thread) {
                found = i;
                break;
            }
        // The abort comes before the terminate notice below, while the context still holds the
        // request the derived manager has to break off.
        if (found >= 0 && RequestOf(context)) AbortRequestHandler(context);
    }
    if (RequestOf(context)) {
        Cy_RequestObjectPtr request = RequestOf(context);
        request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
        RequestOf(context) = Cy_RequestObjectPtr();
    }
    if (found >= 0) {
        m_handlers->RemoveAt(found);
        // m_index must stay equal to the list position: removing entry 1 of four turns 2 and 3
        // into 1 and 2.
        for (int i = found; i < m_handlers->GetCount(); ++i)
            if (Cy_QueueContext* later = m_handlers->GetContextAt(i)) later->m_index = i;
    }
    return m_count--;
}

int32_t Cy_QueueManager::ClearQueueObjects()
{
    Cy_CriticalSectionLock lock(&m_lock);
    for (int k = m_requests ? m_requests->GetCount() - 1 : -1; k >= 0; --k) {
        // The local reference keeps the request alive while its receivers are called.
        Cy_RequestObjectPtr request = m_requests->ElementAt(k).request;
        if (!request) continue;
        // Notices reach only started receivers; the state becomes -999 regardless.
        request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
    }
    m_requests.Release();
    for (int k = 0; k < (m_handlers ? m_handlers->GetCount() : 0); ++k) {
        Cy_QueueContext* handler = m_handlers->GetContextAt(k);
        if (!handler) continue;
        Cy_RequestObjectPtr request = RequestOf(handler);
        if (!request) continue;
        // A request in a positive state keeps its place in the context, since
        // ProcessRequestHandler may still be using it; any other is terminated and taken away.
        if (request->GetState() > 0) {
            // Work goes on until the derived manager notices the cancel.
            request->FireResponse(CY_RESPONSE_CANCEL, nullptr);
        } else {
            request->FireResponse(CY_RESPONSE_TERMINATE, nullptr);
            RequestOf(handler) = Cy_RequestObjectPtr();
        }
    }
    return 0;
}

// A negative time waits until all handlers have ended. With 0, one wake is sent and the method
// returns without waiting for those still running.
int32_t Cy_QueueManager::StopQueueHandler(int32_t timeoutMs)
{
    // This must precede the aborts and wakes, or a handler broken off from its work would go back
    // to waiting.
    m_runState.store(-1);
    {
        Cy_CriticalSectionLock lock(&m_lock);
        const int n = m_handlers ? m_handlers->GetCount() : 0;
        for (int k = 0; k < n && k < m_count; ++k) {
            Cy_QueueContext* handler = m_handlers->GetContextAt(k);
            if (!handler || !handler->m_thread) continue;
            if (RequestOf(handler)) AbortRequestHandler(handler);
        }
    }
    // Each setting wakes one waiting handler, which sees the stop and ends.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    for (;;) {
        if (GetLiveThreadCount() == 0) break;
        m_event.Set();
        if (timeoutMs >= 0 && std::chrono::steady_clock::now() >= deadline) break;
        WaitThreads(5);
    }
    // No m_lock is held during the wait loop above, because a woken handler needs it to leave
    // WaitRequestObject.
    JoinEndedThreads();
    Cy_CriticalSectionLock lock(&m_lock);
    m_count = 0;
    // A limit of 0 lets the next StartQueueHandler past its first check. Requests still pending
    // stay queued until that start clears them or the destructor releases them.
    m_limit = 0;
    return 0;
}

uint32_t Cy_QueueManager::HandlerRoutine(void* arg)
{
    auto* context = static_cast<Cy_QueueContext*>(arg);
    Cy_QueueManager* manager = context ? context->m_manager : nullptr;
    int32_t index = -1;
    if (manager) {
        Cy_CriticalSectionLock lock(&manager->m_lock);
        index = context->m_index;
    }
    if (!manager || index < 0) {
        if (context) context->Release();
        if (manager) manager->ThreadEnded();
        return 0;
    }
    // Stays true when the handler leaves for its own reasons: a failed wait, a negative result or
    // being volatile. After a stop the records are dropped by the next start, and a retiring
    // handler has already removed itself.
    bool removeSelf = true;
    while (manager->m_runState.load() >= 0) {
        int32_t rc = manager->WaitRequestObject(context);
        if (manager->m_runState.load() == -1) {
            removeSelf = false;
            break;
        }
        if (rc == -2) {
            // Deciding and leaving under one lock: two handlers idle at
            // once would otherwise each see the other and both retire.
            Cy_CriticalSectionLock lock(&manager->m_lock);
            // The last handler stays however long it idles, so a later request still finds one.
            if (manager->GetHandlerCount() <= 1) continue;
            manager->RemoveQueueHandler(context);
            removeSelf = false;
            break;
        }
        if (rc == -1) break;
        Cy_RequestObjectPtr request;
        {
            Cy_CriticalSectionLock lock(&manager->m_lock);
            request = manager->RequestOf(context);
        }
        if (request) {
            // Notices and processing run without m_lock, so other threads can queue and other
            // handlers can take requests meanwhile.
            request->FireResponse(CY_RESPONSE_START, nullptr);
            int32_t result = manager->ProcessRequestHandler(context);
            {
                Cy_CriticalSectionLock lock(&manager->m_lock);
                manager->RequestOf(context) = Cy_RequestObjectPtr();
            }
            // This may be the last reference. Dropping it outside the lock keeps the request's
            // destructor, which can call receivers, from running under m_lock.
            request = Cy_RequestObjectPtr();
            if (result < 0) break;
        }
        // This is reached after a wake without a request as well, so a volatile handler may end
        // without having processed anything.
        if (context->m_volatile) break;
    }
    if (removeSelf) manager->RemoveQueueHandler(context);
    // The context goes first: once ThreadEnded has counted this thread out, the manager may be
    // destroyed.
    context->Release();
    manager->ThreadEnded();
    return 0;
}
