// The named-resource cache: the items, the requests that share them, and
// the moves between the items table, the released table and nowhere.
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager.h"

#include "platform/clock/Clock.h"

#include <initializer_list>

// Request looks for a URL in the live table, then in the released one, and makes a new waiting
// item only when both fail to supply it. ReleaseItem, ClearItem and AbortItem count requesters
// down and park or drop the item. Items may be listed by several managers after Append, so an
// item's manager pointer is cleared only by the manager it names. The public operations take
// m_lock themselves, while the protected helpers expect it held. Items dropped by the three
// count-down operations are let go after the section is left, so their destructors do not run
// under it.
CY_IMPLEMENT_TYPE(Cy_ResourceItem, Cy_ResponseObject, "ResourceItem")

Cy_ResourceItem::~Cy_ResourceItem() = default;

const char* Cy_ResourceItem::GetTypeName() const
{
    return _TypeName();
}

// Failure is not final: a later call with an object turns -1 into ready. The waiting responses
// stay listed either way, until the caller takes them.
int32_t Cy_ResourceItem::RegisterObject(Cy_Object* object)
{
    if (object) {
        m_object = object;
        m_state = CY_RESOURCE_READY;
    } else {
        m_state = CY_RESOURCE_FAILED;
    }
    return 0;
}

int32_t Cy_ResourceItem::AddWaitingResponse(Cy_ResponseObject* response)
{
    if (!m_waiting)
        m_waiting = new Cy_ResponseObjectArrayObject();
    if (!m_waiting)
        return -1;
    return m_waiting->Add(Cy_ObjectPtr(response));
}

int32_t Cy_ResourceItem::GetWaitingCount() const
{
    return m_waiting ? m_waiting->GetCount() : 0;
}

Cy_ResponseObject* Cy_ResourceItem::GetWaitingResponse(int32_t index) const
{
    return m_waiting ? m_waiting->GetResponseAt(index) : nullptr;
}

Cy_ResponseObjectArrayObjectPtr Cy_ResourceItem::TakeWaitingResponses()
{
    // Copied before the member is cleared, so that the list survives; the next AddWaitingResponse
    // makes a fresh one.
    Cy_ResponseObjectArrayObjectPtr taken = m_waiting;
    m_waiting = nullptr;
    return taken;
}

// --- Cy_ResourceManager ------------------------------------------------------------

Cy_ResourceManager::~Cy_ResourceManager()
{
    // Called from a destructor, this runs this class's version, not a deriving manager's override,
    // whose part of the object is gone by now.
    ResetContent();
}

void Cy_ResourceManager::ResetContent()
{
    plat::CriticalSectionLock lock(m_lock);
    // Items that outlive their tables (a response still holds one) must not
    // point at a manager that may be gone.
    for (const Cy_ObjectHashArrayBase* table : {&m_live, &m_released})
        for (int i = 0; i < table->GetCount(); ++i) {
            auto* item = static_cast<Cy_ResourceItem*>(table->GetObjectAt(i));
            // An item shared through Append may name another manager, and that pointer must stay.
            if (item && item->GetManager() == this)
                item->SetManager(nullptr);
        }
    m_live.RemoveAll();
    m_released.RemoveAll();
    m_releasedNames.RemoveAll();
}

int32_t Cy_ResourceManager::Request(const char* url, Cy_ResponseObject* response, Cy_ObjectPtr& object)
{
    if (!response)
        return -1;
    plat::CriticalSectionLock lock(m_lock);
    if (Cy_ResourceItem* item = LiveItem(url)) {
        if (item->GetState() == CY_RESOURCE_READY) {
            // Only a ready item counts a further requester. Two requests while the object is
            // awaited leave the count at 1, set when the item was made; a third after it is ready
            // makes it 2.
            item->AddUse();
            object = item->GetObject();
            return 0;
        }
        // A failed item comes here too: it stays listed and collects responses like a waiting one.
        return item->AddWaitingResponse(response) >= 0 ? 0 : -1;
    }
    if (Cy_ResourceItem* item = Revive(url)) {
        object = item->GetObject();
        return 0;
    }

    Cy_ResourceItemPtr item(CreateItem());
    if (!item)
        return -1;
    item->AddUse();
    item->SetName(url);
    item->SetState(CY_RESOURCE_WAITING);
    // Done before listing, so that running out of memory here leaves no item in the table that
    // nobody waits on.
    if (item->AddWaitingResponse(response) < 0)
        return -1;
    item->SetManager(this);
    if (m_live.Add(url, item.Get()) < 0) {
        item->SetManager(nullptr);
        return -1;
    }
    return 0;
}

int32_t Cy_ResourceManager::ReleaseItem(const char* url)
{
    // Locals end in reverse order, so this must stay declared above the lock; below it, the item
    // could be destroyed inside the section.
    Cy_ResourceItemPtr dropped;  // let go once the section is left
    plat::CriticalSectionLock lock(m_lock);
    const int index = m_live.IndexOf(url);
    if (index < 0)
        return -1;
    auto* item = static_cast<Cy_ResourceItem*>(m_live.GetObjectAt(index));
    const int32_t left = item->DropUse();
    // Without a ready object there is nothing worth parking: a count going from 2 to 1 keeps the
    // item, from 1 to 0 drops it.
    if (item->GetState() != CY_RESOURCE_READY) {
        if (left <= 0)
            DropLiveAt(index, dropped);
        return 0;
    }
    if (left > 0)
        return 0;
    // Happens when a ready item was listed with count 0, as Append allows: the release makes it -1
    // and it is dropped, not parked.
    if (left < 0) {
        DropLiveAt(index, dropped);
        return 0;
    }

    // A URL released earlier and listed anew since: the newer item replaces
    // the stale one.
    const char* key = m_live.GetKeyAt(index);
    // Must come before Add, which refuses a name already listed; the stale item would then stay
    // and the newer one be dropped.
    ForgetReleased(key);
    if (m_released.Add(key, item) < 0) {
        DropLiveAt(index, dropped);  // no memory to park it: it is dropped instead
        return 0;
    }
    const int at = m_releasedNames.AddKey(key);
    if (at >= 0)
        m_releasedNames.ElementAt(at).releasedAt = plat::GetTickCount64();
    // Last, because key points into this entry and the calls above still read it; the released
    // table already holds the item by now.
    m_live.RemoveAt(index);
    return 0;
}

int32_t Cy_ResourceManager::ClearItem(const char* url)
{
    Cy_ResourceItemPtr dropped;
    plat::CriticalSectionLock lock(m_lock);
    const int index = m_live.IndexOf(url);
    if (index < 0)
        return -1;
    // No look at the state here: a ready item going from 1 to 0 is dropped, where ReleaseItem
    // would park it.
    if (static_cast<Cy_ResourceItem*>(m_live.GetObjectAt(index))->DropUse() <= 0)
        DropLiveAt(index, dropped);
    return 0;
}

int32_t Cy_ResourceManager::AbortItem(const char* url)
{
    Cy_ResourceItemPtr dropped;
    plat::CriticalSectionLock lock(m_lock);
    const int index = m_live.IndexOf(url);
    if (index < 0)
        return -1;
    auto* item = static_cast<Cy_ResourceItem*>(m_live.GetObjectAt(index));
    // Tested before DropUse, so that a refused call leaves the count as it was.
    if (item->GetState() == CY_RESOURCE_READY)
        return -1;
    if (item->DropUse() <= 0)
        DropLiveAt(index, dropped);
    return 0;
}

Cy_ResourceItem* Cy_ResourceManager::GetItem(const char* url) const
{
    plat::CriticalSectionLock lock(m_lock);
    return LiveItem(url);
}

int32_t Cy_ResourceManager::SetObject(const char* url, Cy_Object* object)
{
    Cy_ObjectPtr previous;  // let go once the section is left
    plat::CriticalSectionLock lock(m_lock);
    Cy_ResourceItem* item = LiveItem(url);
    if (!item)
        return 0;
    // Keeps the old object alive past SetObject, which might otherwise destroy it inside the
    // section.
    previous = item->GetObject();
    item->SetObject(object);
    return 1;
}

int32_t Cy_ResourceManager::Append(Cy_ResourceManager& other)
{
    if (&other == this)
        return 0;
    // A snapshot of the other table, so that no thread ever holds both
    // sections: two managers appending each other cannot deadlock.
    Cy_ObjectHashArrayBase items;
    {
        plat::CriticalSectionLock lock(other.m_lock);
        if (items.Copy(other.m_live) < 0)
            return -1;
    }
    plat::CriticalSectionLock lock(m_lock);
    // The shared items keep their count and the manager pointer they came with.
    return m_live.Append(items) < 0 ? -1 : 0;
}

int32_t Cy_ResourceManager::Append(const char* url, Cy_ResourceItem* item)
{
    plat::CriticalSectionLock lock(m_lock);
    return InsertLive(url, item);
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
    // The cast is unchecked; it holds because whatever enters the table, here or through Append,
    // is a Cy_ResourceItem.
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

int32_t Cy_ResourceManager::InsertLive(const Cy_XString& name, Cy_ResourceItem* item)
{
    if (!item)
        return -1;
    const int index = m_live.AddKeyWith(name.GetString(), [&name](Cy_NamedObject& entry) { entry.name = name; });
    // Only a newly made entry receives the item; a negative index leaves the table's present entry
    // alone.
    if (index >= 0)
        m_live.ElementAt(index).object = item;
    return index;
}

void Cy_ResourceManager::RemoveLiveAt(int index)
{
    // Unlike DropLiveAt this hands nothing back: if the table had the last hold, the item ends
    // here, with the section still held.
    m_live.RemoveAt(index);
}

int Cy_ResourceManager::RemoveLive(const char* name)
{
    return m_live.Remove(name);
}

bool Cy_ResourceManager::WatchesUnlisted(const char* name) const
{
    // The watching goes on whatever the answer is, and covers both tables because a listing in
    // either one changes it.
    m_live.WatchNames();
    m_released.WatchNames();
    return !m_live.LookupObject(name) && m_released.IndexOf(name) < 0;
}

Cy_ResourceItem* Cy_ResourceManager::Revive(const char* name)
{
    const int index = m_released.IndexOf(name);
    if (index < 0)
        return nullptr;
    Cy_ResourceItemPtr item(static_cast<Cy_ResourceItem*>(m_released.GetObjectAt(index)));
    // Listed as live before it leaves the released table, so a failure changes nothing and the
    // item remains parked with its name.
    if (m_live.Add(name, item.Get()) < 0)
        return nullptr;  // no memory: it stays released
    // Items are parked at exactly 0, so a revived one starts again at 1.
    item->AddUse();
    m_released.RemoveAt(index);
    m_releasedNames.Remove(name);
    return item.Get();  // the live table holds it now
}

void Cy_ResourceManager::ForgetReleasedObject(const Cy_Object* object)
{
    // Runs from the end so that a removal does not shift entries still to be visited.
    for (int i = m_released.GetCount() - 1; i >= 0; --i) {
        const auto* item = static_cast<const Cy_ResourceItem*>(m_released.GetObjectAt(i));
        if (item && item->GetObject() == object) {
            // The name goes first, since its text belongs to the entry removed next.
            m_releasedNames.Remove(m_released.GetKeyAt(i));
            m_released.RemoveAt(i);
        }
    }
}

void Cy_ResourceManager::ForgetReleased(const char* name)
{
    // The name must not come from the released table's own entry: this removal could end the text
    // the next line reads.
    m_released.Remove(name);
    m_releasedNames.Remove(name);
}

void Cy_ResourceManager::DropLiveAt(int index, Cy_ResourceItemPtr& dropped)
{
    auto* item = static_cast<Cy_ResourceItem*>(m_live.GetObjectAt(index));
    // Takes a hold before the table gives up its own, so that the item outlives RemoveAt.
    dropped = item;
    if (item && item->GetManager() == this)
        item->SetManager(nullptr);
    m_live.RemoveAt(index);
}
