// The receiving end of a load: Cy_LoadResponse2 is what a requester hands to
// RequestLoad, and it passes each event of the load on to its target (the
// object the bytes are for, usually a resource item) before it releases a
// waiting caller through its completion event. Cy_LoadTarget is what such a
// target offers the response; a target that is not one still gets the
// statuses of the queue framework and the completion event, nothing more.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"

#include <atomic>
#include <cstdint>

class Cy_LoadResponse2;
class Cy_PlatformGlobal;
class Cy_ResourceManager2;

// The load operations of an object a load is for. Status values are the
// event codes of the queue framework (2 started, 4 data arriving, 1 loaded,
// -1 failed, -9 cancelled, -999 terminated, 9 timed out).
class Cy_LoadTarget {
public:
    virtual ~Cy_LoadTarget() = default;

    virtual void SetLoadStatus(int32_t status) = 0;
    virtual int32_t GetLoadStatus() const = 0;
    // 1 when the data came on a handler thread, 0 on the caller's own.
    virtual void SetLoadAsync(int32_t async) = 0;

    virtual int32_t OnLoadProgress(Cy_LoadResponse2* response, const Cy_Buffer& bytes) = 0;
    // The whole body is the response's (GetBuffer); bytes is the last part.
    virtual int32_t OnLoadEnded(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, const Cy_Buffer& bytes) = 0;
    virtual int32_t OnLoadFailed(Cy_LoadResponse2* response, int32_t code) = 0;
    // Offered by the loading thread just before the end: the load's own
    // record, which a target that hands the end to another thread may keep
    // until that thread has read it, so that the record and what it holds
    // are let go there rather than on the loading thread.
    virtual void KeepUntilRead(Cy_Object* /*load*/) {}

    // A failed load: under the manager's lock when there is a manager, the
    // status becomes -1, OnLoadFailed runs with -1, every response still
    // waiting on the target is told OnError with item and then let go.
    virtual void FailLoad(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, Cy_ResponseItem* item) = 0;
};

class Cy_LoadResponse2 : public Cy_ResponseObject {
    CY_DECLARE_TYPE()
public:
    Cy_LoadResponse2();
    ~Cy_LoadResponse2() override;
    const char* GetTypeName() const override { return _TypeName(); }

    int32_t OnStartResponse() override;
    int32_t OnProcess(Cy_ResponseItem* item) override;
    int32_t OnEndResponse(Cy_ResponseItem* item) override;
    int32_t OnTerminate() override;
    int32_t OnCancel() override;
    int32_t OnError(Cy_ResponseItem* item) override;
    int32_t OnTimeout() override;

    // Sets the target, the manager that owns it (not counted) and the
    // platform global; 0.
    int32_t Attach(Cy_Object* target, Cy_ResourceManager2* manager, Cy_PlatformGlobal* global);
    Cy_Object* GetTarget() const { return m_target.Get(); }
    Cy_ResourceManager2* GetResourceManager() const { return m_manager; }
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    // Empties out, then appends the body of every item received, in order
    // of arrival; 0.
    int32_t GetBuffer(Cy_Buffer& out);

    // Set when the load has ended one way or the other.
    Cy_AutoEvent& GetCompletionEvent() { return m_completion; }
    // Waits for the end of the load; timeoutMs < 0 waits without limit.
    // True when it ended.
    bool WaitCompletion(int32_t timeoutMs);

    Cy_XString GetContentEncoding() const;
    void SetContentEncoding(const Cy_XString& encoding);
    int32_t GetContentLength() const { return m_contentLength.load(); }
    void SetContentLength(int32_t length) { m_contentLength.store(length); }

    // During OnLoadProgress: the load's next event (more data or the end)
    // had already come when this part was handed on, so the loading thread
    // goes straight on to it. A target that hands the part to another
    // thread need not wait there for it to be taken.
    bool IsNextEventQueued() const { return m_nextQueued.load(); }

private:
    Cy_LoadTarget* Target() const;
    void SetTargetStatus(int32_t status) const;

    Cy_ObjectPtr m_target;
    Cy_ResourceManager2* m_manager = nullptr;
    Cy_PlatformGlobalRef m_global;
    Cy_AutoEvent m_completion;
    mutable Cy_CriticalSection m_fieldLock;
    Cy_XString m_contentEncoding;
    std::atomic<int32_t> m_contentLength{0};
    std::atomic<bool> m_nextQueued{false};
};

using Cy_LoadResponse2Ptr = Cy_ObjectPtrT<Cy_LoadResponse2>;

// The item that carries one part of a load's data to its responses.
class Cy_LoadResponseItem : public Cy_ResponseItem {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_Buffer m_body;
    int32_t m_async = 1;
    // A part of the data after which the load's next event was already
    // there (see Cy_LoadResponse2::IsNextEventQueued).
    int32_t m_nextQueued = 0;
};

using Cy_LoadResponseItemPtr = Cy_ObjectPtrT<Cy_LoadResponseItem>;
