// The named-resource cache: the live and released tables, the released-name
// list and the moves between them.
#include "lumcore/PlatformLib/Manager/Cy_ResourceManager.h"

#include "platform/clock/Clock.h"

CY_IMPLEMENT_TYPE(Cy_ResourceItem, Cy_Object, "ResourceItem")

Cy_ResourceItem::~Cy_ResourceItem() = default;

const char* Cy_ResourceItem::GetTypeName() const
{
    return _TypeName();
}

// --- Cy_ResourceManager ------------------------------------------------------------

Cy_ResourceManager::~Cy_ResourceManager()
{
    ResetContent();
}

void Cy_ResourceManager::ResetContent()
{
    plat::CriticalSectionLock lock(m_lock);
    m_live.RemoveAll();
    m_released.RemoveAll();
    m_releasedNames.RemoveAll();
}

Cy_ResourceItem* Cy_ResourceManager::GetItem(const char* name) const
{
    plat::CriticalSectionLock lock(m_lock);
    return LiveItem(name);
}

int32_t Cy_ResourceManager::ReleaseItem(const char* name)
{
    plat::CriticalSectionLock lock(m_lock);
    const int index = m_live.IndexOf(name);
    if (index < 0)
        return -1;
    // Held here so that the item outlives its removal from the live table.
    Cy_ResourceItemPtr item(static_cast<Cy_ResourceItem*>(m_live.GetObjectAt(index)));
    const int32_t left = item->DropUse();
    if (left > 0)
        return left;

    // A name released earlier and registered anew since: the newer item
    // replaces the stale one.
    ForgetReleased(name);
    if (m_released.Add(name, item.Get()) < 0)
        return left;  // no memory for the move: the item stays live
    const int at = m_releasedNames.AddKey(name);
    if (at >= 0)
        m_releasedNames.ElementAt(at).releasedAt = plat::GetTickCount64();
    m_live.RemoveAt(index);
    return left;
}

int32_t Cy_ResourceManager::ClearItem(const char* name)
{
    plat::CriticalSectionLock lock(m_lock);
    const int removed = m_live.Remove(name);
    const bool released = m_released.IndexOf(name) >= 0;
    ForgetReleased(name);
    return removed || released ? 1 : 0;
}

int32_t Cy_ResourceManager::SetObject(const char* name, Cy_Object* object)
{
    plat::CriticalSectionLock lock(m_lock);
    Cy_ResourceItem* item = LiveItem(name);
    if (!item)
        return -1;
    item->SetObject(object);
    item->SetState(CY_RESOURCE_READY);
    return 0;
}

int32_t Cy_ResourceManager::Append(const char* name, Cy_ResourceItem* item)
{
    plat::CriticalSectionLock lock(m_lock);
    return InsertLive(name, item);
}

int32_t Cy_ResourceManager::GetItemCount() const
{
    plat::CriticalSectionLock lock(m_lock);
    return m_live.GetCount();
}

int32_t Cy_ResourceManager::GetReleasedCount() const
{
    plat::CriticalSectionLock lock(m_lock);
    return m_released.GetCount();
}

int Cy_ResourceManager::IsReleasedName(const char* name) const
{
    plat::CriticalSectionLock lock(m_lock);
    return m_releasedNames.IndexOf(name) >= 0 ? 1 : 0;
}

Cy_ResourceItem* Cy_ResourceManager::LiveItem(const char* name) const
{
    return static_cast<Cy_ResourceItem*>(m_live.LookupObject(name));
}

Cy_ResourceItem* Cy_ResourceManager::LiveItemAt(int index) const
{
    return m_live.IsValidIndex(index) ? static_cast<Cy_ResourceItem*>(m_live.GetObjectAt(index)) : nullptr;
}

const char* Cy_ResourceManager::LiveNameAt(int index) const
{
    return m_live.GetKeyAt(index);
}

int32_t Cy_ResourceManager::InsertLive(const char* name, Cy_ResourceItem* item)
{
    if (!item)
        return -1;
    return m_live.Add(name, item);
}

void Cy_ResourceManager::RemoveLiveAt(int index)
{
    m_live.RemoveAt(index);
}

int Cy_ResourceManager::RemoveLive(const char* name)
{
    return m_live.Remove(name);
}

Cy_ResourceItem* Cy_ResourceManager::Revive(const char* name)
{
    const int index = m_released.IndexOf(name);
    if (index < 0)
        return nullptr;
    Cy_ResourceItemPtr item(static_cast<Cy_ResourceItem*>(m_released.GetObjectAt(index)));
    if (m_live.Add(name, item.Get()) < 0)
        return nullptr;  // no memory: it stays released
    item->AddUse();
    m_released.RemoveAt(index);
    m_releasedNames.Remove(name);
    return item.Get();  // the live table holds it now
}

void Cy_ResourceManager::ForgetReleasedObject(const Cy_Object* object)
{
    for (int i = m_released.GetCount() - 1; i >= 0; --i) {
        const auto* item = static_cast<const Cy_ResourceItem*>(m_released.GetObjectAt(i));
        if (item && item->GetObject() == object) {
            m_releasedNames.Remove(m_released.GetKeyAt(i));
            m_released.RemoveAt(i);
        }
    }
}

void Cy_ResourceManager::ForgetReleased(const char* name)
{
    m_released.Remove(name);
    m_releasedNames.Remove(name);
}
