// Cy_LoadManager2: the one entry through which the engine fetches the bytes
// behind a URL. A load takes one of three roads: the local road for "file",
// "theme" and "chm" URLs, the queued road (a handler thread of this queue
// runs it) and the synchronous road (the caller's thread runs it). Network
// loads consult the application's cache database, may pass through a
// protocol adaptor of the type definition, and hand the transfer to the
// communication manager; every step is reported to the requester's
// Cy_LoadResponse2. One instance serves the process (GetManager); tests may
// run instances of their own.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Comm/Cy_LoadKind.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct Cy_FmtArg;
class Cy_CommAnyRes;
class Cy_PlatformGlobal;
class Cy_ProtocolAdaptorFunction;

// One load waiting for or running on a handler; its name is its key in the
// waiting list.
class Cy_LoadReqObject2 : public Cy_RequestObject {
    CY_DECLARE_TYPE()
public:
    Cy_LoadReqObject2();
    ~Cy_LoadReqObject2() override;
    const char* GetTypeName() const override { return _TypeName(); }
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    // Copies the base fields, the URL and the kind.
    void FromObject(const Cy_Object* other) override;
    // A Cy_LoadResponseItem with this request's asynchronous flag.
    Cy_ResponseItem* CreateResponseItem() override;

    // The response first given, which the events go to before any joined one.
    Cy_LoadResponse2* GetLoadResponse() const { return m_response.Get(); }
    void SetLoadResponse(Cy_LoadResponse2* response);
    // Made anew for every RequestLoad that queues or joins the request;
    // set once a cancelled request has stopped.
    std::shared_ptr<Cy_AutoEvent> GetCancelEvent() const;
    void RenewCancelEvent();

    Cy_XString m_name;
    int32_t m_cacheLevel = -1;
    Cy_XString m_version = "0.0";
    int32_t m_async = 1;
    int32_t m_compress = 0;
    Cy_XString m_url;
    Cy_XString m_originalUrl;
    int32_t m_kind = 0;
    Cy_Buffer m_body;
    Cy_ObjectPtr m_requester;
    Cy_XString m_referer;
    int32_t m_timeout = 30;
    int32_t m_retry = 3;
    int32_t m_keepAlive = -1;
    Cy_ObjectPtr m_global;

private:
    Cy_LoadResponse2Ptr m_response;
    mutable Cy_CriticalSection m_eventLock;
    std::shared_ptr<Cy_AutoEvent> m_cancelEvent;
};

using Cy_LoadReqObject2Ptr = Cy_ObjectPtrT<Cy_LoadReqObject2>;

// A handler's context: besides the queue's, the transfer it is waiting on,
// which a cancel from another thread must reach while it exists.
class Cy_LoadContext2 : public Cy_QueueContext {
    CY_DECLARE_TYPE()
public:
    Cy_LoadContext2();
    ~Cy_LoadContext2() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Under the context lock: the transfer now waited on (null: none).
    void PutCommResource(Cy_CommAnyRes* resource);
    void DropCommResource() { PutCommResource(nullptr); }
    // Marks the transfer cancelled and wakes the handler waiting on it.
    void CancelCommResource();
    // Wakes the handler waiting on the transfer, if there is one.
    void WakeCommunication();

private:
    Cy_CriticalSection m_contextLock;
    Cy_ObjectPtrT<Cy_CommAnyRes> m_commRes;
};

class Cy_LoadManager2 : public Cy_QueueManager {
public:
    Cy_LoadManager2();
    ~Cy_LoadManager2() override;

    // The process's load manager.
    static Cy_LoadManager2& GetManager();

    Cy_QueueContext* CreateQueueContext() override;
    int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) override;
    int32_t ProcessRequestHandler(Cy_QueueContext* context) override;
    int32_t AbortRequestHandler(Cy_QueueContext* context) override { return CancelContext(context); }
    int32_t OnRequestNotified(Cy_RequestObject*) override { return 0; }

    // The handlers' idle wait in milliseconds (negative: none) and how many
    // may run; the limit in force.
    int32_t StartLoadQueue(int32_t handlers, int32_t idleWaitMs);
    int32_t StopLoadQueue(int32_t timeoutMs);
    // What the platform application calls them.
    int32_t Start(int32_t handlers, int32_t idleWaitMs) { return StartLoadQueue(handlers, idleWaitMs); }
    int32_t StopRequestsOf(const Cy_PlatformGlobal* global, const Cy_Object* form, int all)
    {
        return StopRequests(global, form, all);
    }

    // Loads url for response (see the file comment). 1: queued or joined to
    // a waiting load of the same key, the events come later on a handler
    // thread; on the local and synchronous roads the result of delivering
    // the events, which have all run when this returns (0 when delivered);
    // -1 on failure.
    [[nodiscard]] int32_t RequestLoad(int32_t kind, const Cy_XString& key, const Cy_XString& url,
                                      const Cy_XString& originalUrl, const Cy_Buffer& body, Cy_Object* requester,
                                      int32_t cacheLevel, const Cy_XString& version, int32_t mode, int32_t compress,
                                      Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                      const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive);

    // Terminates the waiting loads and cancels the running ones of a
    // platform global's form (all = -1: of everything), then waits up to a
    // second for the cancelled ones to stop; 0. A load on the synchronous
    // road is cancelled too (without a form: every one of the global), and
    // its caller's wait ends within one look at the transfer.
    int32_t StopRequests(const Cy_PlatformGlobal* global, const Cy_Object* form, int all);

    // The requests made so far, on every road.
    int32_t GetRequestCount();

    // A bound on the synchronous loads the calling thread makes from now
    // on: one still waiting for its transfer at deadline ends as a stopped
    // load does, its worker freed. time_point::max() (as a thread starts):
    // none. A host that promised to be done by a time sets it around its
    // start, whose frames wait for their forms on this road.
    static void SetSyncDeadline(std::chrono::steady_clock::time_point deadline);

protected:
    // Queues a new request under key, or joins response to the waiting one
    // of that key; 0, or negative (nothing queued).
    [[nodiscard]] int32_t EnqueueRequest(int32_t kind, const Cy_XString& key, const Cy_XString& url,
                                         const Cy_XString& originalUrl, const Cy_Buffer& body, Cy_Object* requester,
                                         int32_t cacheLevel, const Cy_XString& version, int32_t compress,
                                         Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                         const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive);
    int32_t ProcessRequest(Cy_LoadContext2* context);
    int32_t CancelContext(Cy_QueueContext* context);

    // The ways out of the manager, which tests may watch: failures reported
    // for a requester (HTTP failures with their status), and the start
    // (CY_CPE_STARTED) and end (CY_CPE_ENDED) of a queued network load.
    virtual void ReportSystemError(Cy_PlatformGlobal* global, int32_t code, const Cy_Object* requester, int line,
                                   std::span<const Cy_FmtArg> args);
    virtual void ReportHttpError(Cy_PlatformGlobal* global, int32_t code, int32_t status, const Cy_XString& url,
                                 const Cy_Object* requester, int line, std::span<const Cy_FmtArg> args);
    virtual void NotifyCommProcess(int phase, const Cy_XString& url, Cy_Object* requester, Cy_PlatformGlobal* global);
    // Opens the adaptor of a protocol the type definition lists, or null.
    virtual Cy_ProtocolAdaptorFunction* OpenProtocolAdaptor(Cy_PlatformGlobal* global, const Cy_XString& scheme,
                                                            const Cy_XString& url, Cy_Object* requester);
    virtual void FreeProtocolAdaptor(Cy_PlatformGlobal* global, const Cy_XString& scheme,
                                     Cy_ProtocolAdaptorFunction* adaptor);
    // An entry of a theme or help package ("theme://..." and "chm://...");
    // the result as RequestLoad's. The platform global names the package
    // (none for "chm": -1 without a report), its help-package manager opens
    // it, and the entry's bytes are delivered; an entry the package lists
    // without bytes is loaded from beside the package.
    [[nodiscard]] virtual int32_t LoadPackageEntry(const Cy_XString& protocol, const Cy_XString& url,
                                                   const Cy_XString& originalUrl, int32_t cacheLevel,
                                                   const Cy_XString& version, Cy_Object* requester,
                                                   Cy_LoadResponse2* response, int32_t mode,
                                                   Cy_RequestObjectPtr* requestOut, const Cy_XString& referer,
                                                   int32_t timeout, int32_t retry, int32_t keepAlive);

    // The application's cache database: CheckCache answers the state of
    // url's record (0 not used, 1 none, 2 revalidate, 3 valid, 4 refetch)
    // with its validators and stored content; StoreCache keeps a loaded
    // body for a state of 1, 2 or 4.
    [[nodiscard]] virtual int32_t CheckCache(Cy_PlatformGlobal* global, const Cy_XString& url, int32_t level,
                                             const Cy_XString& version, Cy_XString& entityTag, Cy_XString& date,
                                             Cy_Buffer& content, int32_t& length);
    [[nodiscard]] virtual int32_t DecodeCache(Cy_PlatformGlobal* global, const Cy_XString& url,
                                              const Cy_Buffer& content, int32_t length, Cy_Buffer& out);
    [[nodiscard]] virtual int32_t StoreCache(Cy_PlatformGlobal* global, int32_t state, const Cy_XString& url,
                                             const Cy_XString& version, const Cy_XString& entityTag,
                                             const Cy_XString& date, int32_t level, const Cy_Buffer& data);

    // Makes and numbers a request record named url for response, with this
    // manager to notify; null when memory runs out.
    Cy_LoadReqObject2Ptr MakeRecord(const Cy_XString& url, Cy_LoadResponse2* response, int32_t async);
    // Fires 2, then 1 with body (its byte-order mark removed), or -1 when the
    // start was refused; the result of the last firing.
    [[nodiscard]] int32_t Deliver(const Cy_XString& url, Cy_LoadResponse2* response, const Cy_Buffer& body,
                                  int32_t async);

private:
    struct Network;
    void OpenAdaptor(Network& net);
    void CloseAdaptor(Network& net);
    void LookUpCache(Network& net, const Cy_Buffer& body);
    Cy_Buffer CachedData(Network& net);
    Cy_Buffer DecodeForAdaptor(Network& net);
    // The answer of a transfer that ended with 200 (its whole body) or 304.
    void TakeFreshAnswer(Network& net, const Cy_Buffer& whole);
    void TakeCachedAnswer(Network& net);
    [[nodiscard]] int32_t StartTransfer(Network& net, Cy_LoadReqObject2& request, Cy_CommAnyRes* resource,
                                        Cy_RequestObjectPtr& out, const int32_t* state);
    static Cy_Buffer HttpErrorBody(Cy_PlatformGlobal* global, int32_t status);
    void ReportTransferError(Network& net, int32_t event, int32_t status);
    [[nodiscard]] int32_t LocalLoad(const Cy_XString& protocol, const Cy_XString& url, const Cy_XString& originalUrl,
                                    int32_t cacheLevel, const Cy_XString& version, Cy_Object* requester,
                                    Cy_LoadResponse2* response, int32_t mode, Cy_RequestObjectPtr* requestOut,
                                    const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive);
    [[nodiscard]] int32_t SyncLoad(int32_t kind, const Cy_XString& url, const Cy_XString& originalUrl,
                                   const Cy_Buffer& body, Cy_Object* requester, int32_t cacheLevel,
                                   const Cy_XString& version, int32_t mode, int32_t compress,
                                   Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                   const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive);
    int32_t NextRequestNumber();
    bool Matches(Cy_LoadReqObject2* request, const Cy_PlatformGlobal* global, const Cy_Object* form, int all);
    static bool IsOfForm(Cy_Object* requester, const Cy_Object* form);

    // A load on the synchronous road while its caller waits for the
    // transfer: listed so that a stop from another thread, or the close of
    // its application, reaches the wait. The caller holds every pointer
    // until it takes the entry out again.
    struct SyncRun {
        Cy_LoadReqObject2* request;
        Cy_CommAnyRes* resource;
        const Cy_PlatformGlobal* global;
        Cy_Object* requester;
    };
    class SyncRunEntry;
    // Marks the matching synchronous loads cancelled and wakes their
    // waits; under m_lock.
    void CancelSyncRunsLocked(const Cy_PlatformGlobal* global, const Cy_Object* form, int all);
    // Whether the synchronous load of request is to end now: cancelled, its
    // application closing, or its thread's deadline passed.
    bool SyncRunStopped(const Network& net, const Cy_LoadReqObject2& request);
    std::vector<SyncRun> m_syncRuns;  // under m_lock

    // Loads of the kinds that are never joined, met with a waiting one of
    // their key, go under a key of their own.
    std::atomic<int32_t> m_uniqueKeys{0};
};

// The load manager's entry points, as the other parts of the engine call
// them: on the process's manager.
[[nodiscard]] int32_t RequestLoad(int32_t kind, const Cy_XString& key, const Cy_XString& url,
                                  const Cy_XString& originalUrl, const Cy_Buffer& body, Cy_Object* requester,
                                  int32_t cacheLevel, const Cy_XString& version, int32_t mode, int32_t compress,
                                  Cy_LoadResponse2* response, Cy_RequestObjectPtr* requestOut,
                                  const Cy_XString& referer, int32_t timeout, int32_t retry, int32_t keepAlive);
int32_t StartLoadQueue(int32_t handlers, int32_t idleWaitMs);
int32_t StopLoadQueue(int32_t timeoutMs);
