// The resource item base: its waiting responses and what the end of its
// load does to them.
#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"

// An ended load comes in through OnLoadEnded, which fetches the body from the response, inflates
// it when needed and passes it to OnDataLoaded; there the status becomes loaded and the waiting
// responses receive the item. Bad bytes go to FailParse, stopped or failed loads to OnLoadFailed
// and FailLoad. Whichever of them tells the responses first takes the whole list out under the
// item's own lock, so no later ending finds the same entries again. The manager's lock, when there
// is one, is taken before the item's and held while the responses are told.
CY_IMPLEMENT_TYPE(Cy_ResourceResponseArrayObject, Cy_ObjectArrayObject, "ResourceResponseArray")
CY_IMPLEMENT_TYPE(Cy_ResourceItem2, Cy_Object, "ResourceItem2")

const char* Cy_ResourceResponseArrayObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ResourceResponse* Cy_ResourceResponseArrayObject::GetResponseAt(int index) const
{
    return static_cast<Cy_ResourceResponse*>(GetObjectAt(index));
}

namespace {

// Holds the manager's lock, when there is a manager.
class ManagerLock {
public:
    explicit ManagerLock(Cy_ResourceManager2* manager) : m_lock(manager ? &manager->GetLock() : nullptr) {}

private:
    Cy_CriticalSectionLock m_lock;
};

}  // namespace

Cy_ResourceItem2::Cy_ResourceItem2() = default;

// Does the same as OnDestroy, for an item that ends without it; after OnDestroy the list is null
// and nothing more happens.
Cy_ResourceItem2::~Cy_ResourceItem2()
{
    DropAttachedResponses();
}

const char* Cy_ResourceItem2::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_ResourceItem2::GetName() const
{
    return m_name.GetString() ? m_name.GetString() : "";
}

void Cy_ResourceItem2::SetName(const char* name)
{
    m_name = name ? name : "";
}

void Cy_ResourceItem2::OnDestroy()
{
    DropAttachedResponses();
}

int32_t Cy_ResourceItem2::AddAttachedResponse(Cy_ResourceResponse* response)
{
    Cy_CriticalSectionLock lock(&m_attachedLock);
    // TakeAttachedResponses leaves the pointer null, so a response added after an ending starts a
    // new list at index 0 and waits for the next ending.
    if (!m_attached)
        m_attached = new Cy_ResourceResponseArrayObject;
    if (!m_attached)
        return -1;
    return m_attached->Add(Cy_ObjectPtr(response));
}

int32_t Cy_ResourceItem2::GetAttachedCount() const
{
    Cy_CriticalSectionLock lock(&m_attachedLock);
    return m_attached ? m_attached->GetCount() : 0;
}

Cy_ObjectPtrT<Cy_ResourceResponse> Cy_ResourceItem2::GetAttachedResponse(int index) const
{
    Cy_CriticalSectionLock lock(&m_attachedLock);
    // The range test and the fetch share one hold of the lock, so the list cannot be taken away
    // between them.
    if (!m_attached || index < 0 || index >= m_attached->GetCount())
        return Cy_ObjectPtrT<Cy_ResourceResponse>();
    return m_attached->GetResponseAt(index);
}

Cy_ResourceResponseArrayObjectPtr Cy_ResourceItem2::TakeAttachedResponses()
{
    Cy_CriticalSectionLock lock(&m_attachedLock);
    // The second hold must exist before m_attached lets go, or the list would end here with its
    // responses untold.
    Cy_ResourceResponseArrayObjectPtr taken = m_attached;
    m_attached.Release();
    return taken;
}

void Cy_ResourceItem2::DropAttachedResponses()
{
    // The responses hold the item in turn: the list goes first, outside the
    // lock, so that a response dropping its last hold on the item does not
    // come back into it here.
    Cy_ResourceResponseArrayObjectPtr taken = TakeAttachedResponses();
    if (taken)
        taken->RemoveAll();
}

int32_t Cy_ResourceItem2::OnLoadProgress(Cy_LoadResponse2*, const Cy_Buffer&)
{
    return 0;
}

int32_t Cy_ResourceItem2::OnLoadEnded(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, const Cy_Buffer&)
{
    // Stays empty when there is no response; OnDataLoaded then still runs, with an empty body.
    Cy_Buffer body;
    if (response && response->GetBuffer(body) < 0) {
        FailParse(manager);
        return -1;
    }
    if (response && cy_stricmp(response->GetContentEncoding().GetString(), "gzip") == 0) {
        Cy_Compress codec;
        // Set before Decode, so that the bound is in place while this body is inflated.
        codec.SetOutputLimit(Cy_Compress::GetBodyLimit());
        Cy_Buffer decoded;
        if (codec.Decode(body, decoded) < 0) {
            FailParse(manager);
            return -1;
        }
        body = decoded;
    }
    return OnDataLoaded(manager, body);
}

int32_t Cy_ResourceItem2::OnLoadFailed(Cy_LoadResponse2* response, int32_t code)
{
    // CY_RESPONSE_ERROR leaves here with the list untouched. FailLoad depends on that: it calls
    // this method first and then takes the list itself to send OnError with its item.
    if (code != CY_RESPONSE_CANCEL && code != CY_RESPONSE_TERMINATE && code != CY_RESPONSE_TIMEOUT)
        return 0;
    ManagerLock lock(response ? response->GetResourceManager() : nullptr);
    Cy_ResourceResponseArrayObjectPtr waiting = TakeAttachedResponses();
    const int count = waiting ? waiting->GetCount() : 0;
    for (int k = 0; k < count; ++k) {
        Cy_ResourceResponse* each = waiting->GetResponseAt(k);
        if (!each)
            continue;
        if (code == CY_RESPONSE_CANCEL)
            each->OnCancel();
        else if (code == CY_RESPONSE_TERMINATE)
            each->OnTerminate();
        else
            each->OnTimeout();
    }
    return 0;
}

void Cy_ResourceItem2::FailLoad(Cy_ResourceManager2* manager, Cy_LoadResponse2* response, Cy_ResponseItem* item)
{
    ManagerLock lock(manager);
    // Set before anyone is told, so that a response looking at the item from OnError already reads
    // -1.
    SetStatus(CY_RESPONSE_ERROR);
    OnLoadFailed(response, CY_RESPONSE_ERROR);
    Cy_ResourceResponseArrayObjectPtr waiting = TakeAttachedResponses();
    const int count = waiting ? waiting->GetCount() : 0;
    for (int k = 0; k < count; ++k)
        if (Cy_ResourceResponse* each = waiting->GetResponseAt(k))
            each->OnError(item);
}

// Unlike FailLoad this does not call OnLoadFailed, so a deriving item's override of that does not
// run for bytes that fail to parse.
void Cy_ResourceItem2::FailParse(Cy_ResourceManager2* manager)
{
    ManagerLock lock(manager);
    SetStatus(CY_RESPONSE_ERROR);
    Cy_ResourceResponseArrayObjectPtr waiting = TakeAttachedResponses();
    const int count = waiting ? waiting->GetCount() : 0;
    for (int k = 0; k < count; ++k)
        if (Cy_ResourceResponse* each = waiting->GetResponseAt(k))
            each->OnError(nullptr);
}

int32_t Cy_ResourceItem2::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer&)
{
    ManagerLock lock(manager);
    // Only the first response's share flag is read, and it adds one requester at most: three
    // waiting responses that all share raise the count by 1, not 3.
    Cy_ResourceResponseArrayObjectPtr waiting = TakeAttachedResponses();
    const int count = waiting ? waiting->GetCount() : 0;
    // A requester that asked to share keeps the item listed after it goes.
    if (count > 0 && waiting->GetResponseAt(0) && waiting->GetResponseAt(0)->GetShareFlag())
        AddRequester();
    // Set even when nobody waits, and before AttachItem, so that the responses receive an item
    // already marked loaded.
    SetStatus(CY_RESPONSE_END);
    for (int k = 0; k < count; ++k)
        if (Cy_ResourceResponse* each = waiting->GetResponseAt(k))
            each->AttachItem(this);
    return 0;
}
