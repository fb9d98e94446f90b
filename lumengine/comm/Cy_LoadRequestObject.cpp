// The load request's hooks: progress joins a dataset's blocks for partial
// delivery, the end hands the joined bytes to the resource item and the
// cache, and every end wakes a synchronous caller.
#include "lumengine/comm/Cy_LoadRequestObject.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_CommManager.h"

namespace lumrt {
namespace {

// A dataset's blocks are handed over in batches of this many.
constexpr int32_t kPartialBlocks = 50;

Cy_Buffer JoinItems(const std::vector<Cy_ObjectPtrT<Cy_ResponseItem>>& items)
{
    Cy_Buffer joined;
    for (const Cy_ObjectPtrT<Cy_ResponseItem>& item : items) {
        if (auto* load = dynamic_cast<Cy_LoadResponseItem*>(item.Get()))
            (void)joined.Append(load->m_data.GetData(), load->m_data.GetLength());
    }
    return joined;
}

}  // namespace

Cy_LoadRequestObject::Cy_LoadRequestObject() { (void)m_completion.Create(0); }

Cy_LoadRequestObject::~Cy_LoadRequestObject() { m_completion.Close(); }

void Cy_LoadRequestObject::SetResponseCookies(const Cy_XString& cookies)
{
    Cy_CommLoadRequest::SetResponseCookies(cookies);
    if (m_resourceItem)
        m_resourceItem->m_cookieText = cookies;
}

int32_t Cy_LoadRequestObject::GetCommState()
{
    plat::CriticalSectionLock held(m_pendingLock);
    return m_commRequest ? m_commRequest->GetState() : 0;
}

void Cy_LoadRequestObject::ClearResponseItems() { (void)TakeResponseItems(); }

void Cy_LoadRequestObject::ApplyProtocolAdaptor(Cy_Buffer& data)
{
    if (m_usesAdaptor && m_host)
        m_host->DecodeWithProtocolAdaptor(this, data);
}

void Cy_LoadRequestObject::Finished()
{
    // The item's way back to its load closes with the load: the two hold
    // each other until here. Every caller of an end hook holds the load.
    if (m_resourceItem && m_resourceItem->m_request.Get() == this)
        m_resourceItem->m_request.Reset();
    SignalCompletion();
}

void Cy_LoadRequestObject::ReleaseAdaptor()
{
    if (m_usesAdaptor && m_host)
        m_host->ReleaseProtocolAdaptor(this);
}

int Cy_LoadRequestObject::OnProcess(Cy_ResponseItem*)
{
    if (!m_async || (m_type & 0xFF) != kResourceDataset || !m_resourceItem)
        return 0;
    if (++m_progress < kPartialBlocks)
        return 0;
    m_progress = 0;
    // The item keeps what it cannot deliver yet in its carry-over, so the
    // blocks handed over leave the list whatever it makes of them: left
    // there, they would come again in the next batch.
    const Cy_Buffer data = JoinItems(TakeResponseItems());
    return m_resourceItem->OnPartialData(this, data);
}

int Cy_LoadRequestObject::BuildResponseData(Cy_Buffer& out)
{
    std::lock_guard<std::recursive_mutex> held(m_loadLock);
    const int32_t state = m_cacheState;
    if ((state == kCacheStateRevalidate || state == kCacheStateStale) && m_statusCode == 304) {
        Cy_CacheManager* cache = m_host ? m_host->GetCacheManager() : nullptr;
        out.Empty();
        if (cache)
            (void)cache->ReadContent(GetName(), out);
        m_cacheState = kCacheStateFresh;
        return 0;
    }
    out = JoinItems(TakeResponseItems());
    return 0;
}

int Cy_LoadRequestObject::UpdateCache(const Cy_Buffer& data)
{
    Cy_CacheManager* cache = m_host ? m_host->GetCacheManager() : nullptr;
    if (!cache)
        return -1;
    const int32_t state = m_cacheState;
    if (state == kCacheStateNew)
        return cache->AddCache(GetName(), m_version, m_etag, m_lastModified, m_cacheLevel, data);
    if (state == kCacheStateRevalidate || state == kCacheStateStale)
        return cache->UpdateCache(GetName(), m_version, m_etag, m_lastModified, m_cacheLevel, data);
    return 0;
}

int Cy_LoadRequestObject::OnEndResponse(Cy_ResponseItem* item)
{
    // An item handed in directly (a local file, a fresh cache entry) is
    // the whole answer; one fired by the network side joined the list.
    Cy_Buffer data;
    auto* load = dynamic_cast<Cy_LoadResponseItem*>(item);
    bool joined = true;
    {
        plat::CriticalSectionLock held(m_itemLock);
        if (load && m_responseItems.empty()) {
            data = load->m_data;
            joined = false;
        }
    }
    if (joined)
        (void)BuildResponseData(data);
    int result = 0;
    if (m_resourceItem)
        result = m_resourceItem->OnComplete(this, data);
    const int32_t state = m_cacheState;
    if (state == kCacheStateNew || state == kCacheStateRevalidate || state == kCacheStateStale)
        (void)UpdateCache(data);
    Finished();
    return result;
}

int Cy_LoadRequestObject::OnTerminate()
{
    ReleaseAdaptor();
    Finished();
    return 0;
}

int Cy_LoadRequestObject::OnCancel()
{
    ReleaseAdaptor();
    int result = 0;
    if (m_resourceItem && m_host && m_host->HasPlatformWindow())
        result = m_resourceItem->OnCancel(this, kRequestCancelled, m_errorText);
    Finished();
    return result;
}

int Cy_LoadRequestObject::OnError(Cy_ResponseItem*)
{
    ReleaseAdaptor();
    int result = 0;
    if (m_resourceItem && m_host && m_host->HasPlatformWindow())
        result = m_resourceItem->OnError(this, m_statusCode, m_errorText);
    Finished();
    return result;
}

}  // namespace lumrt
