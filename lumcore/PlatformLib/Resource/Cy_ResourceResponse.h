// Cy_ResourceResponse: one requester's side of a shared resource. The
// requester hands it to a resource manager, which attaches it to the item
// of the URL; the response is told when that item has loaded (OnEndResponse)
// or failed (OnError), and a requester that has to wait for the load waits
// on its completion event. Each family derives its own response, which
// accepts only its family's item.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"

#include <atomic>
#include <cstdint>

class Cy_PlatformGlobal;
class Cy_ResourceItem2;

class Cy_ResourceResponse : public Cy_ResponseObject {
    CY_DECLARE_TYPE()
public:
    Cy_ResourceResponse();
    ~Cy_ResourceResponse() override;
    const char* GetTypeName() const override;

    // 1: the requester asks for a shared item even from a manager that does
    // not share, and the loaded item keeps one requester more, so that it
    // stays listed once its requesters have gone.
    int32_t GetShareFlag() const { return m_share.load(); }
    void SetShareFlag(int32_t share) { m_share.store(share); }

    // Each end of the load sets the completion event; deriving responses
    // that override these call the base (or SetCompleted) last.
    int32_t OnEndResponse(Cy_ResponseItem* item) override;
    int32_t OnTerminate() override;
    int32_t OnCancel() override;
    int32_t OnError(Cy_ResponseItem* item) override;
    int32_t OnTimeout() override;

    void SetCompleted();
    // Waits for the completion event, ms < 0 without limit; true when it
    // was set.
    bool WaitCompleted(int32_t ms);

    // Stores the item and tells the response at once when the item has
    // loaded (OnEndResponse) or failed (OnError); -1 for an item of another
    // family. AttachTyped does this for a family's item type name.
    virtual int32_t AttachItem(Cy_ResourceItem2* item) = 0;
    // The attached item, or null while the response waits for a running
    // load to end.
    virtual Cy_ResourceItem2* GetItem() const;
    using Cy_ResponseObject::GetItem;

    virtual void SetPlatformGlobal(Cy_PlatformGlobal* global);
    Cy_PlatformGlobal* GetPlatformGlobal() const;

    Cy_XString GetUrl() const;
    void SetUrl(const Cy_XString& url);

protected:
    int32_t AttachTyped(Cy_ResourceItem2* item, const char* typeName);

private:
    std::atomic<int32_t> m_share{0};
    Cy_AutoEvent m_completion;
    mutable Cy_CriticalSection m_fieldLock;
    Cy_XString m_url;
    Cy_ObjectPtr m_item;
    Cy_PlatformGlobalRef m_global;
};

using Cy_ResourceResponsePtr = Cy_ObjectPtrT<Cy_ResourceResponse>;
