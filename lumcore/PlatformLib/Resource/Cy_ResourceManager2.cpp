// The resource manager base: sharing items by URL, parking and reviving
// them, the load sequence of the families and the clean-up pass.
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"

#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <vector>

// Shares loaded items between requesters by URL and counts the requesters of the listed ones.
// LoadResource runs the whole path: it gets an item through Request or MakeItem, marks a new one
// as loading and hands it on through StartLoad. A loaded item whose count reaches 0 in ReleaseItem
// is parked with a time stamp, and Request revives it or SweepReleased drops it. One re-entrant
// lock covers the lists and stamps; references to removed items are declared before the lock is
// taken, so that they go after it.
CY_IMPLEMENT_TYPE(Cy_ResourceItem2ArrayObject, Cy_ArrayObject, "ResourceItem2Array")

const char* Cy_ResourceItem2ArrayObject::GetTypeName() const
{
    return _TypeName();
}

namespace {

const char* Key(const Cy_XString& url)
{
    return url.GetString() ? url.GetString() : "";
}

}  // namespace

Cy_ResourceManager2::Cy_ResourceManager2() = default;

Cy_ResourceManager2::~Cy_ResourceManager2()
{
    // A pass of the clean-up thread must not reach a manager that is gone.
    UnregisterForCleanup();
    // In a destructor this call reaches this class's ResetContent, not an override; a family with
    // its own version has to call it from its own destructor.
    ResetContent();
}

Cy_ResourceItem2ArrayObject* Cy_ResourceManager2::Items()
{
    if (!m_items)
        m_items = new Cy_ResourceItem2ArrayObject;
    return m_items.Get();
}

void Cy_ResourceManager2::ResetContent()
{
    // The vector keeps the items alive while the lists are emptied, and sits outside the lock's
    // block so that its references go once that lock is released.
    std::vector<Cy_ResourceItem2Ptr> items;
    {
        Cy_CriticalSectionLock lock(&m_lock);
        const int listed = m_items ? m_items->GetCount() : 0;
        for (int k = 0; k < listed; ++k)
            items.emplace_back(m_items->GetItemAt(k));
        for (int k = 0; k < m_released.GetCount(); ++k)
            items.emplace_back(static_cast<Cy_ResourceItem2*>(m_released.GetObjectAt(k)));
        m_items.Release();
        m_released.RemoveAll();
        m_releaseTimes.RemoveAll();
        for (Cy_ResourceItem2Ptr& item : items) {
            if (!item)
                continue;
            item->SetStatus(CY_RESPONSE_NEW);
            item->OnDestroy();
            item->SetParentObject(nullptr);
        }
    }
}

Cy_ResourceItem2Ptr Cy_ResourceManager2::NewItem(const Cy_XString& url)
{
    Cy_ResourceItem2Ptr item = CreateItem();
    if (!item)
        return item;
    // The new item already counts the requester it is made for, so callers add none. The name set
    // next is the key AddItem and Append list it under.
    item->AddRequester();
    item->SetName(Key(url));
    item->SetStatus(CY_RESPONSE_NEW);
    return item;
}

// The caller must hold the lock. The reference is taken before RemoveAt, as the list may hold the
// only other one.
Cy_ResourceItem2Ptr Cy_ResourceManager2::Unlist(const char* url)
{
    Cy_ResourceItem2Ptr item;
    if (!m_items)
        return item;
    const int at = m_items->IndexOf(url);
    if (at < 0)
        return item;
    item = m_items->GetItemAt(at);
    m_items->RemoveAt(at);
    return item;
}

int32_t Cy_ResourceManager2::Request(const Cy_XString& url, Cy_ResourceResponse* response)
{
    if (!response)
        return CY_RESOURCE_E_NO_RESPONSE;
    if (!GetShareFlag() && !response->GetShareFlag())
        return MakeItem(url, response);

    const char* key = Key(url);
    Cy_ResourceItem2Ptr replaced;  // dropped after the lock
    Cy_CriticalSectionLock lock(&m_lock);
    if (Cy_ResourceItem2* listed = m_items ? m_items->LookupItem(key) : nullptr) {
        const int32_t status = listed->GetStatus();
        if (status == CY_RESPONSE_END) {
            listed->AddRequester();
            response->AttachItem(listed);
            return 0;
        }
        // A joining response is queued on the item but not attached to it yet. The count is raised
        // first and given back when queueing fails: 1 becomes 2, then 1 again.
        if (status == CY_RESPONSE_START || status == CY_RESPONSE_PROCESS) {
            listed->AddRequester();
            if (listed->AddAttachedResponse(response) < 0) {
                listed->DropRequester();
                return CY_RESOURCE_E_CANNOT_LIST;
            }
            return CY_RESOURCE_JOINED;
        }
        // Failed, stopped, or made but never started: a new item takes its
        // place.
        replaced = Unlist(key);
    } else if (Cy_ResourceItem2* parked = static_cast<Cy_ResourceItem2*>(m_released.LookupObject(key))) {
        // Parked items have a count of 0, so a revived one starts again at 1. It is listed before
        // it leaves the parked list: when Add fails, it stays parked with its time stamp
        // untouched.
        const Cy_ResourceItem2Ptr revived(parked);
        if (Items()->Add(key, revived.Get()) < 0)
            return CY_RESOURCE_E_CANNOT_LIST;
        m_released.Remove(key);
        m_releaseTimes.Remove(key);
        revived->AddRequester();
        response->AttachItem(revived.Get());
        return 0;
    }

    Cy_ResourceItem2Ptr item = NewItem(url);
    if (!item || !Items() || Items()->Add(key, item.Get()) < 0)
        return CY_RESOURCE_E_CANNOT_LIST;
    if (item->AddAttachedResponse(response) < 0) {
        (void)Unlist(key);
        return CY_RESOURCE_E_CANNOT_LIST;
    }
    // The item still has status NEW, so attaching stores it without telling the response anything.
    // Starting the load is left to the caller.
    response->AttachItem(item.Get());
    return 0;
}

int32_t Cy_ResourceManager2::MakeItem(const Cy_XString& url, Cy_ResourceResponse* response)
{
    if (!response)
        return CY_RESOURCE_E_NO_RESPONSE;
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_ResourceItem2Ptr item = NewItem(url);
    if (!item || item->AddAttachedResponse(response) < 0)
        return CY_RESOURCE_E_CANNOT_LIST;
    response->AttachItem(item.Get());
    return 0;
}

int32_t Cy_ResourceManager2::ReleaseItem(const Cy_XString& url)
{
    const char* key = Key(url);
    Cy_ResourceItem2Ptr dropped;
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_ResourceItem2* item = m_items ? m_items->LookupItem(key) : nullptr;
    if (!item)
        return GetShareFlag() ? -1 : 0;
    if (!GetShareFlag()) {
        const Cy_ResourceResponsePtr first = item->GetAttachedResponse(0);
        if (!first || !first->GetShareFlag())
            return ClearItem(url);
    }
    if (item->GetStatus() != CY_RESPONSE_END) {
        dropped = DropUnloadedRequester(item, key);
        return 0;
    }
    // With two requesters the first release gives 1 and changes nothing else; the second gives 0
    // and parks the item.
    const int32_t count = item->DropRequester();
    if (count == 0) {
        dropped = Unlist(key);
        if (m_released.SetAt(key, dropped.Get()) >= 0) {
            // FindOrAdd reuses a stamp the URL may still have, so the keep time counts from this
            // release. If SetAt failed, no stamp is made.
            const int at = m_releaseTimes.FindOrAdd(key);
            if (ReleaseTime* stamp = m_releaseTimes.GetPtrAt(at))
                stamp->at = Now();
        }
    } else if (count < 0) {
        // DelResourceRef can leave a listed item at 0; a release then gives -1, and the item is
        // dropped without parking.
        dropped = Unlist(key);
    }
    return 0;
}

int32_t Cy_ResourceManager2::ReleaseHeldItem(const Cy_XString& url, const Cy_ResourceItem2* item)
{
    // The lock is held over both the comparison and the release, so the listed item cannot change
    // between them. The item pointer is only compared, never read through.
    Cy_CriticalSectionLock lock(&m_lock);
    if (!item || !m_items || m_items->LookupItem(Key(url)) != item)
        return -1;
    return ReleaseItem(url);
}

int32_t Cy_ResourceManager2::ClearItem(const Cy_XString& url)
{
    const char* key = Key(url);
    Cy_ResourceItem2Ptr dropped;
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_ResourceItem2* item = m_items ? m_items->LookupItem(key) : nullptr;
    if (!item)
        return -1;
    // A loaded item leaves the list even with requesters left; responses attached to it keep it
    // through their own references. It is not parked, so no later Request revives it.
    if (item->GetStatus() == CY_RESPONSE_END) {
        (void)item->DropRequester();
        dropped = Unlist(key);
    } else {
        dropped = DropUnloadedRequester(item, key);
    }
    return 0;
}

int32_t Cy_ResourceManager2::DropReleasedItem(const Cy_XString& url)
{
    const char* key = Key(url);
    Cy_ObjectPtr dropped;
    Cy_CriticalSectionLock lock(&m_lock);
    const int at = m_released.IndexOf(key);
    if (at < 0)
        return -1;
    dropped = m_released.GetObjectAt(at);
    m_released.RemoveAt(at);
    m_releaseTimes.Remove(key);
    return 0;
}

int32_t Cy_ResourceManager2::AbortItem(const Cy_XString& url)
{
    const char* key = Key(url);
    Cy_ResourceItem2Ptr dropped;
    Cy_CriticalSectionLock lock(&m_lock);
    Cy_ResourceItem2* item = m_items ? m_items->LookupItem(key) : nullptr;
    if (!item || item->GetStatus() == CY_RESPONSE_END)
        return -1;
    dropped = DropUnloadedRequester(item, key);
    return 0;
}

// Needs the lock held and the item listed under key. With two requesters the count falls to 1,
// null comes back and the item stays listed for the other one; at 0 the item is handed back for
// the caller to drop.
Cy_ResourceItem2Ptr Cy_ResourceManager2::DropUnloadedRequester(Cy_ResourceItem2* item, const char* key)
{
    const int32_t count = item->DropRequester();
    if (count == 0)
        item->DropAttachedResponses();
    return count <= 0 ? Unlist(key) : Cy_ResourceItem2Ptr();
}

int32_t Cy_ResourceManager2::AddItem(Cy_ResourceItem2* item)
{
    if (!item || item->GetStatus() != CY_RESPONSE_END)
        return -1;
    Cy_CriticalSectionLock lock(&m_lock);
    // Add answers -1 for a name already listed; -2 stands for a missing list, so that it ends as
    // CY_RESOURCE_E_CANNOT_LIST. The requester count is left unchanged.
    const int at = Items() ? Items()->Add(item->GetName(), item) : -2;
    if (at == -1)
        return CY_RESOURCE_E_ITEM_EXISTS;
    return at < 0 ? CY_RESOURCE_E_CANNOT_LIST : 0;
}

Cy_ResourceItem2* Cy_ResourceManager2::GetItem(const Cy_XString& url) const
{
    // The lock ends with the call, so a caller that goes on using the item holds GetLock around
    // both, as the script manager's Request does.
    Cy_CriticalSectionLock lock(&m_lock);
    return m_items ? m_items->LookupItem(Key(url)) : nullptr;
}

Cy_ResourceItem2* Cy_ResourceManager2::GetReleasedItem(const Cy_XString& url) const
{
    Cy_CriticalSectionLock lock(&m_lock);
    return static_cast<Cy_ResourceItem2*>(m_released.LookupObject(Key(url)));
}

int32_t Cy_ResourceManager2::AddResourceRef(const Cy_XString& url)
{
    Cy_CriticalSectionLock lock(&m_lock);
    const int at = m_items ? m_items->IndexOf(Key(url)) : -1;
    if (at < 0)
        return -1;
    m_items->GetItemAt(at)->AddRequester();
    return at;
}

int32_t Cy_ResourceManager2::DelResourceRef(const Cy_XString& url, int32_t n)
{
    Cy_CriticalSectionLock lock(&m_lock);
    const int at = m_items ? m_items->IndexOf(Key(url)) : -1;
    if (at < 0)
        return -1;
    m_items->GetItemAt(at)->DropRequester(n);
    return at;
}

int32_t Cy_ResourceManager2::Append(const Cy_ResourceManager2& other)
{
    if (&other == this)
        return 0;
    // The other list is copied under its own lock, which is released before this one is taken, so
    // two managers appending from each other cannot deadlock here.
    std::vector<Cy_ResourceItem2Ptr> theirs;
    {
        Cy_CriticalSectionLock lock(&other.m_lock);
        const int count = other.m_items ? other.m_items->GetCount() : 0;
        for (int k = 0; k < count; ++k)
            theirs.emplace_back(other.m_items->GetItemAt(k));
    }
    Cy_CriticalSectionLock lock(&m_lock);
    for (const Cy_ResourceItem2Ptr& item : theirs)
        if (item && Items())
            (void)Items()->Add(item->GetName(), item.Get());
    return 0;
}

int32_t Cy_ResourceManager2::GetItemCount() const
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_items ? m_items->GetCount() : 0;
}

int32_t Cy_ResourceManager2::GetReleasedCount() const
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_released.GetCount();
}

void Cy_ResourceManager2::SetClock(std::function<time_t()> clock)
{
    Cy_CriticalSectionLock lock(&m_lock);
    m_clock = std::move(clock);
}

time_t Cy_ResourceManager2::Now() const
{
    Cy_CriticalSectionLock lock(&m_lock);
    return m_clock ? m_clock() : std::time(nullptr);
}

int32_t Cy_ResourceManager2::SweepReleased(time_t now)
{
    const int32_t keep = GetKeepTime();
    if (keep <= 0)
        return 0;
    // The dropped items go after the lock: their last reference may take a
    // document or a picture with it.
    std::vector<Cy_ObjectPtr> dropped;
    Cy_CriticalSectionLock lock(&m_lock);
    // With a keep time of 5, an item released at 100 stays at 105 and goes at 106. Names are
    // collected first because removing stamps inside the loop would disturb the positions it walks
    // over.
    std::vector<Cy_XString> expired;
    for (int k = 0; k < m_releaseTimes.GetCount(); ++k) {
        const ReleaseTime& stamp = m_releaseTimes.GetAt(k);
        if (now - stamp.at > keep)
            expired.push_back(stamp.name);
    }
    for (const Cy_XString& url : expired) {
        const char* key = Key(url);
        m_releaseTimes.Remove(key);
        const int at = m_released.IndexOf(key);
        if (at >= 0) {
            dropped.emplace_back(m_released.GetObjectAt(at));
            m_released.RemoveAt(at);
        }
    }
    return int32_t(dropped.size());
}

int32_t Cy_ResourceManager2::RegisterForCleanup()
{
    // The task captures this, so it must be unregistered before the manager goes, as the
    // destructor does.
    return Cy_ResourceCleanupThread::GetInstance().Register(this, [this] { (void)SweepReleased(Now()); });
}

int32_t Cy_ResourceManager2::UnregisterForCleanup()
{
    return Cy_ResourceCleanupThread::GetInstance().Unregister(this);
}

bool Cy_ResourceManager2::IsPrivateLevel(int32_t cacheLevel) const
{
    return cacheLevel == CY_CACHELEVEL_NONE || cacheLevel == CY_CACHELEVEL_DYNAMIC;
}

void Cy_ResourceManager2::PrepareLoad(Cy_ResourceItem2*, Cy_ResourceResponse*) {}

int32_t Cy_ResourceManager2::StartLoad(int32_t kind, const Cy_XString& url, const Cy_XString& originalUrl,
                                       Cy_Object* requester, int32_t cacheLevel, const Cy_XString& version,
                                       int32_t mode, Cy_LoadResponse2* load, const Cy_XString& referer)
{
    Cy_LoadManager2& loader = m_loadManager ? *m_loadManager : Cy_LoadManager2::GetManager();
    Cy_RequestObjectPtr request;
    return loader.RequestLoad(kind, url, url, originalUrl, Cy_Buffer(), requester, cacheLevel, version, mode, 0, load,
                              &request, referer, -1, -1, -1);
}

int32_t Cy_ResourceManager2::LoadResource(int32_t kind, const Cy_XString& url, const Cy_XString& originalUrl,
                                          int32_t cacheLevel, const Cy_XString& version, Cy_Object* requester,
                                          int32_t share, int32_t mode, Cy_ResourceResponse* response,
                                          const Cy_XString& referer, Cy_LoadResponse2Ptr* loadOut)
{
    if (!response)
        return CY_RESOURCE_E_NO_RESPONSE;
    response->SetUrl(url);
    Cy_ResourceItem2Ptr item;
    int32_t answer;
    {
        // Sharing the item and marking a new one as loading happen in one
        // hold of the lock: a requester that comes before the load manager
        // reports the start then joins this load instead of replacing an
        // item it would take for one never started.
        Cy_CriticalSectionLock lock(&m_lock);
        if (IsPrivateLevel(cacheLevel)) {
            answer = MakeItem(url, response);
        } else {
            if (share)
                response->SetShareFlag(1);
            answer = Request(url, response);
            if (answer == CY_RESOURCE_JOINED)
                answer = 1;
        }
        if (answer < 0)
            return answer;
        item = response->GetItem();
        // Only a new item goes on to a load. A response that joined a running load has no item yet
        // (answer 1), and one given a loaded item has been told (answer 0), so both end here.
        if (!item || item->GetStatus() != CY_RESPONSE_NEW)
            return answer;
        item->SetStatus(CY_RESPONSE_START);
    }

    Cy_LoadResponse2Ptr load = new Cy_LoadResponse2();
    int32_t result = -1;
    if (load) {
        // The lock is free from here on, so others can join while the load starts. loadOut is
        // filled before StartLoad, so the caller has it even if the load ends or is refused within
        // that call.
        load->Attach(item.Get(), this, response->GetPlatformGlobal());
        PrepareLoad(item.Get(), response);
        if (loadOut)
            *loadOut = load;
        result = StartLoad(kind, url, originalUrl, requester, cacheLevel, version, mode, load.Get(), referer);
    }
    if (result < 0) {
        // A load refused before it ended tells nobody: its waiters are let
        // go here, and the item is not left listed as loading.
        Cy_ResourceItem2Ptr dropped;
        Cy_CriticalSectionLock lock(&m_lock);
        const int32_t status = item->GetStatus();
        // END or ERROR means the item has already reached its end. NEW is included because
        // ResetContent may have put the item back to it while StartLoad ran.
        if (status == CY_RESPONSE_NEW || status == CY_RESPONSE_START || status == CY_RESPONSE_PROCESS) {
            const char* key = Key(url);
            // The item may be private or replaced by now, so the count is touched only when this
            // very item is listed. A sole requester takes it from 1 to 0 and off the list; with
            // one joined requester it falls from 2 to 1 and stays. FailParse runs either way.
            if (m_items && m_items->LookupItem(key) == item.Get() && item->DropRequester() <= 0)
                dropped = Unlist(key);
            item->FailParse(this);
        }
    }
    return result;
}
