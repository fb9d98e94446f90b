// The named-resource cache: items kept by name while they are in use, and
// kept a while longer after their last user lets go, so that asking for the
// same name again revives them instead of loading them anew.
//
// An item lives in one of two tables:
//
//   live ──ReleaseItem, use count reaches 0──> released
//     ^                                            │
//     └────────────── Revive (lookup) ─────────────┘
//
// The released-name list keeps the names of the released items in the order
// they were released, each with its release tick, so that a purge can drop
// the oldest first; reviving a name takes it off the list.
//
// Every table access happens under the manager's critical section, which is
// re-entrant: a locked operation may call another. The item fields (use
// count, state, object) are read and written under the same section.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/ThreadSafety.h"

#include <cstdint>

// States of an item. Only CY_RESOURCE_READY counts as usable: a ready item
// holds its object, or is reserved while its object is being resolved.
enum : int32_t {
    CY_RESOURCE_EMPTY = 0,
    CY_RESOURCE_READY = 1,
    CY_RESOURCE_LOADING = 2,
};

// One named entry of a resource manager.
class Cy_ResourceItem : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ResourceItem() = default;
    ~Cy_ResourceItem() override;

    const char* GetTypeName() const override;
    const char* GetName() const override { return m_name.GetString(); }
    void SetName(const char* name) override { m_name = name; }

    int32_t GetUseCount() const { return m_useCount; }
    int32_t AddUse() { return ++m_useCount; }
    // Never below 0.
    int32_t DropUse() { return m_useCount > 0 ? --m_useCount : 0; }

    int32_t GetState() const { return m_state; }
    void SetState(int32_t state) { m_state = state; }

    Cy_Object* GetObject() const { return m_object.Get(); }
    void SetObject(Cy_Object* object) { m_object = object; }

private:
    Cy_XString m_name;
    int32_t m_useCount = 0;
    int32_t m_state = CY_RESOURCE_EMPTY;
    Cy_ObjectPtr m_object;
};

using Cy_ResourceItemPtr = Cy_ObjectPtrT<Cy_ResourceItem>;

class Cy_ResourceManager {
public:
    Cy_ResourceManager() = default;
    virtual ~Cy_ResourceManager();
    Cy_ResourceManager(const Cy_ResourceManager&) = delete;
    Cy_ResourceManager& operator=(const Cy_ResourceManager&) = delete;

    // Empties the live and released tables and the released-name list.
    void ResetContent();

    // The live item of a name, uncounted; null when there is none. The item
    // stays valid while it is live.
    Cy_ResourceItem* GetItem(const char* name) const;

    // Gives back one use of a live item; an item whose use count reaches 0
    // moves to the released table. The use count left, or -1 when the name
    // has no live item.
    int32_t ReleaseItem(const char* name);

    // Drops the name's item, live or released; 1 when there was one.
    int32_t ClearItem(const char* name);

    // Stores an object in the name's live item and marks it ready; 0, or -1
    // when the name has no live item.
    int32_t SetObject(const char* name, Cy_Object* object);

    // Puts an item into the live table under a name; its position, -1 when
    // the name is live already (the table keeps its item) or the item is
    // null, -2 when memory runs out.
    int32_t Append(const char* name, Cy_ResourceItem* item);

    int32_t GetItemCount() const;
    int32_t GetReleasedCount() const;
    // 1 when the name is on the released-name list.
    int IsReleasedName(const char* name) const;

protected:
    // The item factory: a new item (count 0) for the manager's kind of
    // resource, or null when memory runs out.
    virtual Cy_ResourceItem* CreateItem() = 0;

    // --- table access for the deriving manager; callers hold m_lock ----------
    Cy_ResourceItem* LiveItem(const char* name) const LUM_REQUIRES(m_lock);
    Cy_ResourceItem* LiveItemAt(int index) const LUM_REQUIRES(m_lock);
    const char* LiveNameAt(int index) const LUM_REQUIRES(m_lock);
    int LiveCount() const LUM_REQUIRES(m_lock) { return m_live.GetCount(); }
    int32_t InsertLive(const char* name, Cy_ResourceItem* item) LUM_REQUIRES(m_lock);
    void RemoveLiveAt(int index) LUM_REQUIRES(m_lock);
    int RemoveLive(const char* name) LUM_REQUIRES(m_lock);
    // Moves a released item back into the live table with one more use and
    // takes its name off the released-name list; the item, or null when
    // the name was not released.
    Cy_ResourceItem* Revive(const char* name) LUM_REQUIRES(m_lock);
    // Drops every released item that holds object.
    void ForgetReleasedObject(const Cy_Object* object) LUM_REQUIRES(m_lock);

    mutable plat::CriticalSection m_lock;

private:
    struct ReleasedName {
        Cy_XString name;
        uint64_t releasedAt = 0;
    };

    void ForgetReleased(const char* name) LUM_REQUIRES(m_lock);

    Cy_ObjectHashArrayBase m_live LUM_GUARDED_BY(m_lock);
    Cy_ObjectHashArrayBase m_released LUM_GUARDED_BY(m_lock);
    Cy_HashArrayT<ReleasedName> m_releasedNames LUM_GUARDED_BY(m_lock);
};
