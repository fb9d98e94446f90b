// The communication manager: the process's one queue of network transfers.
//
// The load manager hands it every HTTP transfer of the engine (CommRequest);
// its worker threads run them one at a time each over a kept Cy_HttpWininet
// connection and report a start, data chunks and exactly one final event
// (1 end, -1 error, -9 cancelled, -999 terminated) to the transfer's
// Cy_CommAnyRes, from which the waiting load handler takes them in order
// (WaitResponse, GetAllData). Error numbers of transfers that got no HTTP
// answer are the Internet layer's (12002 time-out, 12005, 12008).
//
// Every transfer is bounded as a whole by its application's settings: its
// body by a ceiling for its kind (past it the transfer fails with 223) and
// the whole exchange by a deadline (past it, as a time-out: 408), while
// the HTTP time-out stays the limit of each wait.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Comm/Cy_LoadKind.h"

#include <atomic>
#include <cstdint>
#include <mutex>

class Cy_AuthInfoRequestDlg2;
class Cy_CommReqObject;
class Cy_Http;
class Cy_PlatformGlobal;

// One chunk of a transfer, or its final result.
class Cy_CommResItem : public Cy_ResponseItem {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    int32_t m_status = 0;          // HTTP status, or the Internet layer's error number
    Cy_XString m_entityTag;        // "Etag", or the request's own validator on 304
    Cy_XString m_lastModified;     // "Last-Modified", or the request's own on 304
    Cy_Buffer m_data;              // received bytes, or an error text in UTF-8
    Cy_CommReqObject* m_request = nullptr;  // not counted: the request holds its items
    int32_t m_openLength = 0;      // 1: chunked, or no usable length
    Cy_XString m_contentType;
    Cy_XString m_contentEncoding;
    int32_t m_length = 0;          // the announced "Content-Length"; 0 when absent
    Cy_XString m_location;         // "Location" of a redirect
    int32_t m_serverBody = 0;      // 1: m_data is the server's own answer to a refused file transfer
};
using Cy_CommResItemPtr = Cy_ObjectPtrT<Cy_CommResItem>;

// The response through which one waiting thread collects the events of one
// transfer. The event is auto-reset; items stay in the response's list.
class Cy_CommAnyRes : public Cy_ResponseObject {
    CY_DECLARE_TYPE()
public:
    Cy_CommAnyRes();
    ~Cy_CommAnyRes() override;
    const char* GetTypeName() const override;

    int32_t OnStartResponse() override;
    int32_t OnProcess(Cy_ResponseItem* item) override;
    int32_t OnEndResponse(Cy_ResponseItem* item) override;
    int32_t OnTerminate() override;
    int32_t OnCancel() override;
    int32_t OnError(Cy_ResponseItem* item) override;
    int32_t OnTimeout() override;

    virtual int32_t SetOwner(Cy_PlatformGlobal* global, Cy_Object* form);

    // The next event: its code (the item, when it has one, in item); 9 when
    // timeoutMs (0 or less: no limit) passed first; -1 without an event.
    [[nodiscard]] int32_t WaitResponse(int32_t timeoutMs, Cy_ObjectPtrT<Cy_CommResItem>& item);
    // The code of the event WaitResponse would give next without waiting:
    // one that has already come and is not yet taken; 0 when none has.
    int32_t PeekNextEvent();
    // Emptied, then the data of every received item in arrival order.
    Cy_Buffer& GetAllData(Cy_Buffer& out);
    // Wakes a waiter without an event (it waits again unless one came).
    void Wake();

    void SetTargetObject(Cy_Object* target);
    Cy_ObjectPtr GetTargetObject();
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global.load(); }
    Cy_Object* GetForm() const { return m_form.load(); }
    int32_t GetLastEvent() const { return m_lastEvent.load(); }

private:
    int32_t Store(int32_t event);

    std::mutex m_stateLock;
    Cy_ObjectPtr m_target;          // guarded by m_stateLock
    Cy_AutoEvent m_event;
    std::atomic<int32_t> m_lastEvent{0};
    int32_t m_taken = 0;            // guarded by m_stateLock
    std::atomic<Cy_PlatformGlobal*> m_global{nullptr};
    std::atomic<Cy_Object*> m_form{nullptr};
};
using Cy_CommAnyResPtr = Cy_ObjectPtrT<Cy_CommAnyRes>;

// One transfer. Its name is its URL.
class Cy_CommReqObject : public Cy_RequestObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    const char* GetName() const override;
    void SetName(const char* name) override;
    // The base fields, URL, kind, compress flag and referer.
    void FromObject(const Cy_Object* other) override;

    Cy_ResponseItem* CreateResponseItem() override;
    virtual int32_t SetPlatformGlobal(Cy_PlatformGlobal* global);
    // Handlers of the connection's progress events: an item without data,
    // its length the event's "packetsize" when it carries one, fired as 4.
    virtual int32_t OnUploadProgress(const Cy_Object* sender, Cy_Object* info);
    virtual int32_t OnDownloadProgress(const Cy_Object* sender, Cy_Object* info);

    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    // The main response when it is a Cy_CommAnyRes (counted), else null.
    Cy_CommAnyResPtr GetCommResponse();

    int32_t m_keepAlive = 0;
    int32_t m_httpTimeout = 30;
    int32_t m_proxyTimeout = 30;
    int32_t m_httpRetry = 3;
    int32_t m_proxyRetry = 3;
    Cy_Buffer m_body;
    Cy_XString m_entityTag;
    Cy_XString m_lastModified;
    Cy_VariableArray m_headers;
    Cy_XString m_url;
    int32_t m_kind = 0;  // CY_LOAD_..., as the load manager asked
    int32_t m_compress = 0;
    Cy_XString m_referer;
    // A transfer's own bounds, below the application's (0: none of its own),
    // and the code page an upload writes its file names in.
    int64_t m_maxBodyBytes = 0;
    int32_t m_fileNameCodePage = 65001;

private:
    Cy_PlatformGlobal* m_global = nullptr;
    mutable std::string m_nameBytes;
};
using Cy_CommReqObjectPtr = Cy_ObjectPtrT<Cy_CommReqObject>;

// What one upload or download sets of its own: a body ceiling below the
// application's (0: the application's alone) and the code page of the
// uploaded file names.
struct Cy_CommTransferBounds {
    int64_t maxBodyBytes = 0;
    int32_t fileNameCodePage = 65001;
};

// A worker context's state: ready for transfers, or stopped by Stop until
// the worker has ended the transfer it was running. The stopped state has
// the number of a cancelled event, which a stopped transfer fires.
enum : int32_t {
    CY_COMM_READY = 2,
    CY_COMM_STOPPED = -9,
};

// A worker's context: its connection lives from one transfer to the next.
class Cy_CommContext : public Cy_QueueContext {
    CY_DECLARE_TYPE()
public:
    ~Cy_CommContext() override;
    const char* GetTypeName() const override;
    // Stopped; cancels and closes the connection (from any thread).
    virtual int32_t Stop();
    // Cancels the connection only: the transfer on it fails, and the worker
    // goes on with the next one on a fresh connection (from any thread).
    void CancelConnection();

    // The connection, counted; set and dropped by the worker under m_connLock.
    Cy_ObjectPtrT<Cy_Http> GetConnection();
    void SetConnection(Cy_Http* connection);

    std::atomic<int32_t> m_state{CY_COMM_READY};

private:
    std::mutex m_connLock;
    Cy_ObjectPtrT<Cy_Http> m_connection;  // guarded by m_connLock
};
using Cy_CommContextPtr = Cy_ObjectPtrT<Cy_CommContext>;

class Cy_CommManager2 : public Cy_QueueManager {
public:
    Cy_CommManager2();
    ~Cy_CommManager2() override;

    static Cy_CommManager2& GetManager();

    Cy_QueueContext* CreateQueueContext() override;
    int32_t CreateRequestObject(Cy_RequestObjectPtr& holder) override;
    int32_t ProcessRequestHandler(Cy_QueueContext* context) override;
    int32_t AbortRequestHandler(Cy_QueueContext* context) override;
    int32_t OnRequestNotified(Cy_RequestObject*) override { return 0; }

    // Queues one transfer for owner (a Cy_CommAnyRes). timeout, retry and
    // keepAlive -1 take the application's settings; bounds, when given, are
    // the transfer's own. 0, or 0x8001002C when *callerState is -9 (nothing
    // is queued).
    [[nodiscard]] int32_t Request(int32_t kind, const Cy_XString& url, Cy_VariableArray headers, int32_t compress,
                                  const Cy_XString& entityTag, const Cy_XString& lastModified, const Cy_Buffer& body,
                                  Cy_Object* owner, Cy_RequestObjectPtr& out, const Cy_XString& referer,
                                  int32_t httpTimeout, int32_t httpRetry, int32_t keepAlive,
                                  const int32_t* callerState, const Cy_CommTransferBounds* bounds = nullptr);

    // Cancels the matching pending and running transfers; 0.
    int32_t StopRequests(const Cy_PlatformGlobal* global, const Cy_Object* form, int32_t mode);
    // Cancels the pending and running transfers whose target belongs to
    // object; 0.
    int32_t StopRequestsOfObject(const Cy_PlatformGlobal* global, const Cy_Object* form, const Cy_Object* object);
    // Drops transfer while it waits for a worker, or cancels the connection
    // of the worker running it, without telling its owner, whose waiter has
    // gone; 1 when it was found. The worker's state is left alone, so that
    // a transfer that has just ended leaves no stop behind for its next.
    int32_t StopTransfer(const Cy_RequestObject* transfer);
    // Cancels the running transfers of a form (without a form: every one
    // made for the global) and waits briefly for their workers; 0.
    int32_t StopAndWaitRequests(const Cy_PlatformGlobal* global, const Cy_Object* form);
    // 1 when a matching transfer is pending or running, else 0.
    int32_t HasRequest(const Cy_PlatformGlobal* global, const Cy_Object* form, int32_t mode);

    // The version text every connection is made with.
    static const Cy_XString& GetInternetVersion();

private:
    void RunTransfer(Cy_CommContext* context, Cy_CommReqObject* request);
    void ErrorOnOpening(Cy_CommContext* context, Cy_CommReqObject* request, Cy_Http* connection, int32_t opened);
    void ErrorOnReading(Cy_CommContext* context, Cy_CommReqObject* request, Cy_Http* connection);
    Cy_AuthInfoRequestDlg2* GetAuthRequester();
    Cy_XString GetAgent(Cy_PlatformGlobal* global);

    std::mutex m_onceLock;
    Cy_XString m_agent;                                  // guarded by m_onceLock
    Cy_ObjectPtrT<Cy_AuthInfoRequestDlg2> m_authRequester;  // guarded by m_onceLock
};

// Sets the idle wait, then allows workers + 1 workers.
int32_t StartCommQueue(int32_t workers, int32_t idleMs);
int32_t StopCommQueue(int32_t timeoutMs);
// Cy_CommManager2::Request of the one manager.
[[nodiscard]] int32_t CommRequest(int32_t kind, const Cy_XString& url, const Cy_VariableArray& headers,
                                  int32_t compress, const Cy_XString& entityTag, const Cy_XString& lastModified,
                                  const Cy_Buffer& body, Cy_Object* owner, Cy_RequestObjectPtr& out,
                                  const Cy_XString& referer, int32_t httpTimeout, int32_t httpRetry, int32_t keepAlive,
                                  const int32_t* callerState, const Cy_CommTransferBounds* bounds = nullptr);
