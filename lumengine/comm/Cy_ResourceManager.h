// Resource managers: the items in use by key (the active map), the loaded
// items nobody holds any more (the idle pool, from which a later request
// for the key takes them back), and the sharing of a loaded item's data
// with a second request for the same key. One manager of each class lives
// as long as its platform global.
//
// The use count is a caller contract: MakeItem and a successful Request
// each add one use; ReleaseItem, RemoveItem and ReleasePending each drop
// one. A count that would fall below zero removes the key.
#pragma once

#include "lumengine/comm/Cy_ResourceItem.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"

#include <mutex>

namespace lumrt {

class Cy_ResourceManager {
public:
    Cy_ResourceManager() = default;
    virtual ~Cy_ResourceManager();
    Cy_ResourceManager(const Cy_ResourceManager&) = delete;
    Cy_ResourceManager& operator=(const Cy_ResourceManager&) = delete;

    // Empties the active map and the pool (without the lock).
    virtual int RemoveAll();
    virtual Cy_ResourceItem* CreateItem();
    // 0 when item now holds the loaded data of key (its OnComplete ran),
    // -1 when nothing loaded is there (a loading active item is dropped
    // from sharing), -2 when a pooled item could not go back.
    virtual int Request(const Cy_XString& key, Cy_ResourceItem* item, int unused);
    // A fresh item for key (use count 1, state 0), not in the active map; 0.
    virtual int MakeItem(const Cy_XString& key, Cy_ObjectPtrT<Cy_ResourceItem>& out);
    virtual int ReleaseItem(const Cy_XString& key);
    virtual int RemoveItem(const Cy_XString& key);
    virtual int ReleasePending(const Cy_XString& key);
    // 0 when the key already has an item or this one went in, -1 otherwise.
    virtual int AddItem(Cy_ResourceItem* item);

    // The active item, without a reference.
    Cy_ResourceItem* FindItem(const Cy_XString& key);
    // The idle item, without a reference (the tests look).
    Cy_ResourceItem* FindIdle(const Cy_XString& key);

    // The lock the items take for a state change and its message.
    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

private:
    using ItemMap = Cy_StringHashArrayT<Cy_ObjectPtrT<Cy_ResourceItem>>;

    // Drops one use of an active item; removes it (or pools a loaded one
    // when pool is set) at zero.
    int DropUse(const Cy_XString& key, bool pool);

    std::recursive_mutex m_lock;
    ItemMap m_active;
    ItemMap m_idle;
};

class Cy_RawImageResourceManager : public Cy_ResourceManager {
public:
    ~Cy_RawImageResourceManager() override;
    Cy_ResourceItem* CreateItem() override;
};

class Cy_BufferResourceManager : public Cy_ResourceManager {
public:
    ~Cy_BufferResourceManager() override;
    Cy_ResourceItem* CreateItem() override;
};

}  // namespace lumrt
