// Cy_ResourceManager2: loaded resources shared by URL. A requester asks for
// a URL with its response; it shares the item of that URL when the item is
// loaded, loading, or was let go only moments ago, and otherwise gets a new
// item whose load the manager starts through the load manager. Every family
// (documents, images, scripts, buffers) has a manager deriving from this one
// that makes its own item class and runs LoadResource with its load kind.
//
// An item lives in one of two lists:
//
//   items ──ReleaseItem, loaded, count reaches 0──> released (with the time)
//     ^                                                  │
//     └──────────── Request within the keep time ────────┘
//
//   items ──ReleaseItem of an unloaded item at 0, a count below 0,
//           ClearItem, AbortItem──> dropped
//   released ──DropReleasedItem──> dropped
//
// The clean-up thread drops parked items more than the keep time after
// their release (SweepReleased). Items that failed, were cancelled or never
// started are replaced by a new item at the next Request. Cache levels none
// and dynamic make a private item per request (MakeItem), never listed.
//
// The manager's lock is re-entrant and guards the lists and the listed
// items' counts, statuses and waiting responses; the load's responses take
// it when they tell the waiting requesters.
#pragma once

#include "lumbase/core/Cy_Array.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Load/Cy_LoadResponse2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <functional>

class Cy_LoadManager2;

// Resource items by URL.
class Cy_ResourceItem2ArrayObject : public Cy_HashArrayObjectT<Cy_NamedObject, Cy_ObjectHashArrayBase> {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;
    Cy_ResourceItem2* GetItemAt(int index) const { return static_cast<Cy_ResourceItem2*>(GetObjectAt(index)); }
    Cy_ResourceItem2* LookupItem(const char* url) const { return static_cast<Cy_ResourceItem2*>(LookupObject(url)); }
};

using Cy_ResourceItem2ArrayObjectPtr = Cy_ObjectPtrT<Cy_ResourceItem2ArrayObject>;

// Answers of the manager besides 0.
enum : int32_t {
    CY_RESOURCE_JOINED = 10,                             // the response waits for a running load
    CY_RESOURCE_E_NO_RESPONSE = int32_t(0x80010010u),    // (%s) pointer is NULL
    CY_RESOURCE_E_ITEM_EXISTS = int32_t(0x80010027u),    // item already exists (id=%s)
    CY_RESOURCE_E_CANNOT_LIST = int32_t(0x80010028u),    // (%s) of type (%s) cannot be added to (%s.%s)
};

class Cy_ResourceManager2 {
public:
    // Seconds a parked item is kept by default.
    static constexpr int32_t kDefaultKeepTime = 5;

    Cy_ResourceManager2();
    virtual ~Cy_ResourceManager2();
    Cy_ResourceManager2(const Cy_ResourceManager2&) = delete;
    Cy_ResourceManager2& operator=(const Cy_ResourceManager2&) = delete;

    // Empties both lists; each item is reset (status 0) and torn down.
    virtual void ResetContent();
    // A new item of the manager's family (count 0), or null.
    virtual Cy_ResourceItem2* CreateItem() = 0;

    // Attaches the response to the item of url: 0 (a loaded item has told
    // it already; a new item, status 0, waits for the caller to load it);
    // 10 when it joined a running load and will be told when it ends;
    // CY_RESOURCE_E_NO_RESPONSE; CY_RESOURCE_E_CANNOT_LIST. Without sharing
    // (the manager's flag and the response's both off) MakeItem.
    [[nodiscard]] virtual int32_t Request(const Cy_XString& url, Cy_ResourceResponse* response);
    // A private item for one requester, never listed; 0.
    virtual int32_t MakeItem(const Cy_XString& url, Cy_ResourceResponse* response);
    // One requester less; a loaded item left without any is parked. 0; -1
    // for a URL not listed (0 when the manager does not share).
    virtual int32_t ReleaseItem(const Cy_XString& url);
    // One requester less and, for a loaded item, off the list whatever the
    // count; 0, or -1 when not listed.
    virtual int32_t ClearItem(const Cy_XString& url);
    // The parked item of url dropped, so that the next Request reads the
    // URL again instead of reviving a copy let go of moments ago; 0, or -1
    // when none is parked.
    int32_t DropReleasedItem(const Cy_XString& url);
    // One requester less for an item still loading, dropped at 0; 0, or -1
    // when the URL is not listed or loaded.
    virtual int32_t AbortItem(const Cy_XString& url);
    // ReleaseItem for a requester that holds item: only when item is the
    // one listed under url, so that a load whose item was dropped or
    // replaced meanwhile never takes another requester's hold. -1 when
    // another item (or none) is listed.
    int32_t ReleaseHeldItem(const Cy_XString& url, const Cy_ResourceItem2* item);
    // Lists a loaded item under its name: 0; CY_RESOURCE_E_ITEM_EXISTS when
    // the name is listed; -1 for a missing or unloaded item.
    [[nodiscard]] virtual int32_t AddItem(Cy_ResourceItem2* item);

    // The listed item of url, not counted; null when not listed.
    Cy_ResourceItem2* GetItem(const Cy_XString& url) const;
    // The parked item of url, not counted; null when none.
    Cy_ResourceItem2* GetReleasedItem(const Cy_XString& url) const;
    // One requester more / n fewer for the listed item of url (it stays
    // listed); its position, or -1.
    int32_t AddResourceRef(const Cy_XString& url);
    int32_t DelResourceRef(const Cy_XString& url, int32_t n);
    // Lists the other manager's listed items here too (shared, not copied);
    // URLs listed here keep their item. 0.
    int32_t Append(const Cy_ResourceManager2& other);

    int32_t GetItemCount() const;
    int32_t GetReleasedCount() const;

    Cy_CriticalSection& GetLock() const { return m_lock; }
    int32_t GetShareFlag() const { return m_share.load(); }
    void SetShareFlag(int32_t share) { m_share.store(share); }
    // Seconds; 0 or less keeps parked items until the manager is reset.
    int32_t GetKeepTime() const { return m_keepTime.load(); }
    void SetKeepTime(int32_t seconds) { m_keepTime.store(seconds); }

    // One clean-up pass at time now (seconds since 1970): drops the parked
    // items released more than the keep time before; how many went.
    int32_t SweepReleased(time_t now);
    // The clock release times are taken from (time(nullptr) by default);
    // tests put one of their own in its place.
    void SetClock(std::function<time_t()> clock);
    time_t Now() const;

    // With the process's clean-up thread: 1 when (un)registered, else 0.
    int32_t RegisterForCleanup();
    int32_t UnregisterForCleanup();

    // The load manager loads go to; null (the default) is the process's.
    void SetLoadManager(Cy_LoadManager2* manager) { m_loadManager = manager; }
    Cy_LoadManager2* GetLoadManager() const { return m_loadManager; }

protected:
    // The load sequence every family runs: share or make the item of url,
    // and when it is new, load it with a Cy_LoadResponse2 whose target is
    // the item. A private level (IsPrivateLevel) makes an item of its own;
    // share 1 asks for a shared one. 1 when the response will be told
    // later, otherwise the answer of Request, MakeItem or the load manager
    // (0 when delivered), negative on failure. loadOut, when given, gets the
    // load's response, so that a caller may wait for it (mode 0, answer 1).
    [[nodiscard]] int32_t LoadResource(int32_t kind, const Cy_XString& url, const Cy_XString& originalUrl,
                                       int32_t cacheLevel, const Cy_XString& version, Cy_Object* requester,
                                       int32_t share, int32_t mode, Cy_ResourceResponse* response,
                                       const Cy_XString& referer, Cy_LoadResponse2Ptr* loadOut = nullptr);

    // Whether a load at cacheLevel gets an item of its own instead of a
    // shared one: levels none and dynamic by default.
    virtual bool IsPrivateLevel(int32_t cacheLevel) const;
    // Called just before a new item's load starts (the document family
    // hands the item the platform global here); nothing by default.
    virtual void PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response);
    // Hands the load to the load manager; RequestLoad's answer.
    virtual int32_t StartLoad(int32_t kind, const Cy_XString& url, const Cy_XString& originalUrl, Cy_Object* requester,
                              int32_t cacheLevel, const Cy_XString& version, int32_t mode, Cy_LoadResponse2* load,
                              const Cy_XString& referer);

private:
    struct ReleaseTime {
        Cy_XString name;
        time_t at = 0;
    };

    Cy_ResourceItem2ArrayObject* Items();
    // Makes, names and counts a new item (status 0).
    Cy_ResourceItem2Ptr NewItem(const Cy_XString& url);
    // Takes a listed item off the list (the caller drops it after the lock).
    Cy_ResourceItem2Ptr Unlist(const char* url);
    // One requester less of a listed item that is not loaded: at 0 its
    // waiting responses go, at 0 or below it is unlisted (and handed back,
    // to be let go outside the lock).
    Cy_ResourceItem2Ptr DropUnloadedRequester(Cy_ResourceItem2* item, const char* key);

    mutable Cy_CriticalSection m_lock;
    Cy_ResourceItem2ArrayObjectPtr m_items;   // made on first use
    Cy_ObjectHashArrayBase m_released;
    Cy_HashArrayT<ReleaseTime> m_releaseTimes;
    std::atomic<int32_t> m_share{1};
    std::atomic<int32_t> m_keepTime{kDefaultKeepTime};
    std::function<time_t()> m_clock;
    Cy_LoadManager2* m_loadManager = nullptr;
};
