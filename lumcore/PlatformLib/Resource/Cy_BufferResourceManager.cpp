// Buffer resources: the manager's load sequence, the item that keeps the
// loaded bytes (decoded when they came compressed) and the response through
// which a requester receives them.
#include "lumcore/PlatformLib/Resource/Cy_BufferResourceManager.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"

CY_IMPLEMENT_TYPE(Cy_BufferResourceItem, Cy_ResourceItem2, "BufferResourceItem")
CY_IMPLEMENT_TYPE(Cy_BufferResourceResponse, Cy_ResourceResponse, "BufferResourceResponse")

// --- Cy_BufferResourceItem ---------------------------------------------------

Cy_BufferResourceItem::Cy_BufferResourceItem() = default;
Cy_BufferResourceItem::~Cy_BufferResourceItem() = default;

int32_t Cy_BufferResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    Cy_Buffer content = body;
    if (Cy_Compress::GetCompHeadSize(body) > 0) {
        // Data that only looks compressed, or does not decode, is kept as
        // it came.
        Cy_Compress codec;
        codec.SetOutputLimit(Cy_Compress::GetBodyLimit());
        Cy_Buffer decoded;
        if (codec.Decode(body, decoded) == 0 && !decoded.IsEmpty())
            content = decoded;
    }
    // Set before the base marks the item loaded under the manager's lock,
    // which is what other requesters read the item under.
    if (!m_buffered)
        m_buffered = Cy_BufferedObject::Create();
    if (m_buffered)
        m_buffered->GetBuffer() = content;
    return Cy_ResourceItem2::OnDataLoaded(manager, content);
}

// --- Cy_BufferResourceResponse -------------------------------------------------

Cy_BufferResourceResponse::Cy_BufferResourceResponse() = default;
Cy_BufferResourceResponse::~Cy_BufferResourceResponse() = default;

int32_t Cy_BufferResourceResponse::AttachItem(Cy_ResourceItem2* item)
{
    auto* buffer = dynamic_cast<Cy_BufferResourceItem*>(item);
    if (!buffer)
        return -1;
    if (Cy_BufferedObjectPtr loaded = buffer->GetBufferedObject()) {
        Cy_CriticalSectionLock lock(&m_bufferLock);
        if (m_buffered && m_buffered.Get() != loaded.Get() && !loaded->GetBuffer().IsEmpty())
            m_buffered->GetBuffer() = loaded->GetBuffer();
        m_buffered = loaded;
    }
    return AttachTyped(buffer, Cy_BufferResourceItem::_TypeName());
}

int32_t Cy_BufferResourceResponse::SetPlatformGlobal(Cy_PlatformGlobal* global, Cy_BufferedObject* buffered)
{
    SetPlatformGlobal(global);
    Cy_CriticalSectionLock lock(&m_bufferLock);
    m_buffered = buffered;
    return 0;
}

Cy_BufferedObject* Cy_BufferResourceResponse::GetBufferedObject() const
{
    Cy_CriticalSectionLock lock(&m_bufferLock);
    return m_buffered.Get();
}

// --- Cy_BufferResourceManager --------------------------------------------------

Cy_BufferResourceManager::Cy_BufferResourceManager() = default;

Cy_BufferResourceManager::~Cy_BufferResourceManager()
{
    ResetContent();
}

Cy_ResourceItem2* Cy_BufferResourceManager::CreateItem()
{
    return new Cy_BufferResourceItem();
}

int32_t Cy_BufferResourceManager::LoadBuffer(const Cy_XString& url, const Cy_XString& originalUrl,
                                             int32_t cacheLevel, Cy_XString version, Cy_Object* requester,
                                             int32_t share, int32_t mode, Cy_BufferResourceResponse* response,
                                             const Cy_XString& referer)
{
    return LoadResource(CY_LOAD_BUFFER, url, originalUrl, cacheLevel, version, requester, share, mode, response,
                        referer);
}
