// The named-resource cache: objects shared by URL among their requesters.
// The manager counts the requesters of each URL, keeps a loaded item a while
// after its last requester lets go, and gives that item back to the next
// requester of the same URL. It loads nothing itself: a deriving manager
// makes the items, starts whatever produces their object, and hands the
// object to the item (RegisterObject) or to the manager (SetObject).
//
// An item lives in at most one of two tables:
//
//   items ──ReleaseItem, loaded, count reaches exactly 0──> released
//     ^                                                        │
//     └──────────── Request (one requester again) ─────────────┘
//
//   items ──ReleaseItem of an unloaded item or a count below 0,
//           ClearItem or AbortItem at 0 or below──> dropped
//
// An item in items has requesters or waits for its object; an item in
// released holds a registered object and no requester. Dropping the last
// hold on an item destroys it. The released-name list keeps the names of the
// released items in the order they were released, each with its release
// tick, so that a purge can drop the oldest first; reviving a name takes it
// off the list.
//
// The manager's critical section guards both tables, the released-name list
// and every listed item's requester count, status, object and waiting
// responses: a deriving manager that registers an object or takes the
// waiting responses of a listed item holds it. The section is re-entrant, so
// a locked operation may call another.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_QueueManager.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/ThreadSafety.h"

#include <cstdint>

class Cy_ResourceManager;

// Statuses of an item.
enum : int32_t {
    CY_RESOURCE_WAITING = 0,  // asked for, its object not registered yet
    CY_RESOURCE_READY = 1,    // object registered (a class registry also marks reservations ready)
    CY_RESOURCE_FAILED = -1,  // producing the object failed
};

// One URL's entry of a resource manager. A response object itself, so that
// a deriving manager may hand it to a load as the load's response; its
// response operations do nothing.
class Cy_ResourceItem : public Cy_ResponseObject {
    CY_DECLARE_TYPE()
public:
    Cy_ResourceItem() = default;
    ~Cy_ResourceItem() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }
    // SetName sharing the text given rather than copying it.
    void SetNameText(const Cy_XString& name) { m_name = name; }

    // The requester count; it may fall below 0 when an item listed with no
    // requester is let go.
    int32_t GetUseCount() const { return m_useCount; }
    int32_t AddUse() { return m_useCount < INT32_MAX ? ++m_useCount : m_useCount; }
    int32_t DropUse() { return m_useCount > INT32_MIN ? --m_useCount : m_useCount; }

    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }

    Cy_Object* GetObject() const { return m_object.Get(); }
    void SetObject(Cy_Object* object) { m_object = object; }

    // The manager that listed the item, not counted; null once that manager
    // has dropped it.
    Cy_ResourceManager* GetManager() const { return m_manager; }
    void SetManager(Cy_ResourceManager* manager) { m_manager = manager; }

    // With an object: the item holds it (letting the old one go) and its
    // status becomes ready. Without one: the status becomes failed and the
    // object stays. Tells no waiting response. Answers 0.
    virtual int32_t RegisterObject(Cy_Object* object);

    // The responses of requesters that asked while the object was not
    // registered, in the order they asked. Adding answers the index, or -1
    // when memory runs out.
    [[nodiscard]] int32_t AddWaitingResponse(Cy_ResponseObject* response);
    int32_t GetWaitingCount() const;
    Cy_ResponseObject* GetWaitingResponse(int32_t index) const;
    // Hands the waiting responses over (null when there are none) and leaves
    // the item with none: the deriving manager tells them, outside its lock
    // when it likes, that the object is ready.
    Cy_ResponseObjectArrayObjectPtr TakeWaitingResponses();

private:
    Cy_XString m_name;
    int32_t m_useCount = 0;
    int32_t m_state = CY_RESOURCE_WAITING;
    Cy_ResourceManager* m_manager = nullptr;
    Cy_ObjectPtr m_object;
    Cy_ResponseObjectArrayObjectPtr m_waiting;  // made on first use
};

using Cy_ResourceItemPtr = Cy_ObjectPtrT<Cy_ResourceItem>;

class Cy_ResourceManager {
public:
    Cy_ResourceManager() = default;
    virtual ~Cy_ResourceManager();
    Cy_ResourceManager(const Cy_ResourceManager&) = delete;
    Cy_ResourceManager& operator=(const Cy_ResourceManager&) = delete;

    // Empties both tables and the released-name list; the items lose this
    // manager's hold on them.
    virtual void ResetContent();

    // One more requester of url. A loaded item hands its object out at once
    // (object is set); an item still waiting keeps response among its
    // waiting responses (the requester count stays); a released item is
    // revived; otherwise a new item is made, with response waiting, and
    // listed. 0; -1 without a response, or when no item could be made or
    // listed.
    [[nodiscard]] virtual int32_t Request(const char* url, Cy_ResponseObject* response, Cy_ObjectPtr& object);

    // One requester less. A loaded item whose count reaches exactly 0 is
    // parked in the released table; one whose count falls below 0, and an
    // item without its object at 0 or below, is dropped. 0, or -1 when the
    // URL is not listed.
    virtual int32_t ReleaseItem(const char* url);

    // One requester less; at 0 or below the item is dropped, never parked.
    // 0, or -1 when the URL is not listed. Calling it as often as the item's
    // requester count drops it for good.
    virtual int32_t ClearItem(const char* url);

    // ClearItem for an item whose object is not registered: -1, changing
    // nothing, when the URL is not listed or its object is registered.
    virtual int32_t AbortItem(const char* url);

    // The listed item of a URL, uncounted; null when the URL is not listed
    // (released items are not searched). The item stays valid while listed.
    Cy_ResourceItem* GetItem(const char* url) const;

    // The listed item of url holds object (counted) from now on: 1; 0 when
    // the URL is not listed. The item's status does not change.
    int32_t SetObject(const char* url, Cy_Object* object);

    // Lists every item of the other manager here too, shared, not copied;
    // URLs already listed here keep their item. 0, or -1 when memory runs
    // out (the items listed so far stay).
    [[nodiscard]] int32_t Append(Cy_ResourceManager& other);

    // Lists an item under a URL as it is (its count untouched): its
    // position; -1 when the URL is listed already (the table keeps its item)
    // or the item is null, -2 when memory runs out.
    [[nodiscard]] int32_t Append(const char* url, Cy_ResourceItem* item);

    int32_t GetItemCount() const;
    int32_t GetReleasedCount() const;
    // 1 when the name is on the released-name list.
    int IsReleasedName(const char* name) const;

protected:
    // The item factory: a new item (count 0) of the manager's kind of
    // resource, or null when memory runs out.
    virtual Cy_ResourceItem* CreateItem() = 0;

    // --- table access for the deriving manager; callers hold m_lock ----------
    Cy_ResourceItem* LiveItem(const char* name) const LUM_REQUIRES(m_lock);
    Cy_ResourceItem* LiveItemAt(int index) const LUM_REQUIRES(m_lock);
    const char* LiveNameAt(int index) const LUM_REQUIRES(m_lock);
    int LiveCount() const LUM_REQUIRES(m_lock) { return m_live.GetCount(); }
    int32_t InsertLive(const char* name, Cy_ResourceItem* item) LUM_REQUIRES(m_lock);
    // The same, the table's entry sharing the text of name.
    int32_t InsertLive(const Cy_XString& name, Cy_ResourceItem* item) LUM_REQUIRES(m_lock);
    void RemoveLiveAt(int index) LUM_REQUIRES(m_lock);
    int RemoveLive(const char* name) LUM_REQUIRES(m_lock);
    // Moves a released item back into the live table with one more use and
    // takes its name off the released-name list; the item, or null when
    // the name was not released.
    Cy_ResourceItem* Revive(const char* name) LUM_REQUIRES(m_lock);
    // Whether neither the live nor the released table lists the name; from
    // this call on both tables watch their names (Cy_HashArrayT::WatchNames),
    // so that listing it later moves lum::WatchedNamesEpoch on.
    bool WatchesUnlisted(const char* name) const LUM_REQUIRES(m_lock);
    // Drops every released item that holds object.
    void ForgetReleasedObject(const Cy_Object* object) LUM_REQUIRES(m_lock);
    // Drops the released item of a name, if any, and its released name.
    void ForgetReleased(const char* name) LUM_REQUIRES(m_lock);

    mutable plat::CriticalSection m_lock;

private:
    struct ReleasedName {
        Cy_XString name;
        uint64_t releasedAt = 0;
    };

    // Takes the live item at index out of the table into dropped, so that
    // the caller lets it go after it has left the section.
    void DropLiveAt(int index, Cy_ResourceItemPtr& dropped) LUM_REQUIRES(m_lock);

    Cy_ObjectHashArrayBase m_live LUM_GUARDED_BY(m_lock);
    Cy_ObjectHashArrayBase m_released LUM_GUARDED_BY(m_lock);
    Cy_HashArrayT<ReleasedName> m_releasedNames LUM_GUARDED_BY(m_lock);
};
