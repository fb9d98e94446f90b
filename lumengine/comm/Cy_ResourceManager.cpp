// The resource managers' sharing, pooling and release of items by key.
#include "lumengine/comm/Cy_ResourceManager.h"

namespace lumrt {

// Keeps resource items in two maps by key, one for items in use and one for loaded items whose
// last use was dropped. MakeItem builds an item outside both maps, and AddItem later enters it
// under its own name. Request shares a loaded item's data, reviving it from the idle map when
// needed, and the release methods undo a use through DropUse. The maps and counts change under one
// recursive lock, except in RemoveAll.
Cy_ResourceManager::~Cy_ResourceManager() { (void)RemoveAll(); }

int Cy_ResourceManager::RemoveAll()
{
    m_active.Clear();
    m_idle.Clear();
    return 0;
}

// MakeItem calls this virtual factory, so a subclass changes the item class by overriding it
// alone.
Cy_ResourceItem* Cy_ResourceManager::CreateItem() { return new Cy_BaseResourceItem; }

// The lock covers only the lookup, so a caller that keeps the pointer needs a reference of its
// own.
Cy_ResourceItem* Cy_ResourceManager::FindItem(const Cy_XString& key)
{
    std::lock_guard<std::recursive_mutex> held(m_lock);
    Cy_ObjectPtrT<Cy_ResourceItem>* found = m_active.Lookup(key);
    return found ? found->Get() : nullptr;
}

Cy_ResourceItem* Cy_ResourceManager::FindIdle(const Cy_XString& key)
{
    std::lock_guard<std::recursive_mutex> held(m_lock);
    Cy_ObjectPtrT<Cy_ResourceItem>* found = m_idle.Lookup(key);
    return found ? found->Get() : nullptr;
}

int Cy_ResourceManager::MakeItem(const Cy_XString& key, Cy_ObjectPtrT<Cy_ResourceItem>& out)
{
    std::lock_guard<std::recursive_mutex> held(m_lock);
    out = CreateItem();
    if (!out)
        return -1;
    out->m_useCount.fetch_add(1);
    out->SetName(key);
    out->m_state = 0;
    return 0;
}

int Cy_ResourceManager::Request(const Cy_XString& key, Cy_ResourceItem* item, int)
{
    if (!item)
        return -1;
    std::lock_guard<std::recursive_mutex> held(m_lock);
    if (Cy_ObjectPtrT<Cy_ResourceItem>* found = m_active.Lookup(key)) {
        Cy_ObjectPtrT<Cy_ResourceItem> active = *found;
        if (active && active->m_state == 1) {
            active->m_useCount.fetch_add(1);
            return item->Attach(active.Get());
        }
        // Still loading (or failed): the caller loads afresh.
        m_active.Remove(key);
        return -1;
    }
    Cy_ObjectPtrT<Cy_ResourceItem>* pooled = m_idle.Lookup(key);
    if (!pooled || !*pooled)
        return -1;
    // A counted copy, because the pool's own reference goes when the key is removed below.
    Cy_ObjectPtrT<Cy_ResourceItem> revived = *pooled;
    revived->m_useCount.fetch_add(1);
    (void)item->Attach(revived.Get());
    // Entering the active map comes first, so a failed Add leaves the item in the pool.
    if (!m_active.Add(key, revived))
        return -2;
    m_idle.Remove(key);
    return 0;
}

// Takes no lock itself; its callers hold it across their own check and this drop.
int Cy_ResourceManager::DropUse(const Cy_XString& key, bool pool)
{
    Cy_ObjectPtrT<Cy_ResourceItem>* found = m_active.Lookup(key);
    if (!found || !*found)
        return -1;
    // Keeps the item alive after its map entry is removed, as its state and name are still read.
    Cy_ObjectPtrT<Cy_ResourceItem> item = *found;
    // fetch_sub returns the old count: 2 gives 1 and the item stays, 1 gives 0 and it leaves the
    // map, 0 gives -1 and the count is reset.
    const int32_t left = item->m_useCount.fetch_sub(1) - 1;
    if (left < 0) {
        item->m_useCount = 0;
        m_active.Remove(key);
    } else if (left == 0) {
        m_active.Remove(key);
        if (pool && item->m_state == 1) {
            // An older idle item of the same name makes way for this one.
            m_idle.Remove(item->GetName());
            (void)m_idle.Add(item->GetName(), item);
        }
    }
    return 0;
}

int Cy_ResourceManager::ReleaseItem(const Cy_XString& key)
{
    std::lock_guard<std::recursive_mutex> held(m_lock);
    return DropUse(key, true);
}

int Cy_ResourceManager::RemoveItem(const Cy_XString& key)
{
    std::lock_guard<std::recursive_mutex> held(m_lock);
    Cy_ObjectPtrT<Cy_ResourceItem>* found = m_active.Lookup(key);
    if (!found || !*found)
        return -1;
    Cy_ObjectPtrT<Cy_ResourceItem> item = *found;
    // A loaded item leaves the active map whatever count remains, and is not pooled.
    if (item->m_state == 1) {
        item->m_useCount.fetch_sub(1);
        m_active.Remove(key);
        return 0;
    }
    return DropUse(key, false);
}

int Cy_ResourceManager::ReleasePending(const Cy_XString& key)
{
    std::lock_guard<std::recursive_mutex> held(m_lock);
    Cy_ObjectPtrT<Cy_ResourceItem>* found = m_active.Lookup(key);
    if (!found || !*found || (*found)->m_state == 1)
        return -1;
    return DropUse(key, false);
}

int Cy_ResourceManager::AddItem(Cy_ResourceItem* item)
{
    if (!item)
        return -1;
    std::lock_guard<std::recursive_mutex> held(m_lock);
    // The key is the item's own name, so the name must be set before this call.
    const Cy_XString key = item->GetName();
    if (Cy_ObjectPtrT<Cy_ResourceItem>* found = m_active.Lookup(key)) {
        if (*found)
            return 0;
        *found = item;
        return 0;
    }
    return m_active.Add(key, Cy_ObjectPtrT<Cy_ResourceItem>(item)) ? 0 : -1;
}

Cy_RawImageResourceManager::~Cy_RawImageResourceManager() { (void)RemoveAll(); }

Cy_ResourceItem* Cy_RawImageResourceManager::CreateItem() { return new Cy_RawImageResourceItem; }

Cy_BufferResourceManager::~Cy_BufferResourceManager() { (void)RemoveAll(); }

Cy_ResourceItem* Cy_BufferResourceManager::CreateItem() { return new Cy_BufferResourceItem; }

}  // namespace lumrt
