// Synchronous document loading from files, the response's completion event,
// and the cache-level and URL helpers of document requests.
#include "lumcore/PlatformLib/Manager/Cy_XMLDomResourceManager.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

#include <chrono>
#include <cstring>

CY_IMPLEMENT_TYPE(Cy_XMLDomResourceResponse, Cy_Object, "XMLDomResourceResponse")

Cy_XMLDomResourceResponse::~Cy_XMLDomResourceResponse() = default;

const char* Cy_XMLDomResourceResponse::GetTypeName() const
{
    return _TypeName();
}

void Cy_XMLDomResourceResponse::CreateCompletionEvent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hasEvent = true;
    m_completed = false;
}

bool Cy_XMLDomResourceResponse::HasCompletionEvent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasEvent;
}

void Cy_XMLDomResourceResponse::SetCompleted()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_completed = true;
    }
    m_done.notify_all();
}

bool Cy_XMLDomResourceResponse::WaitCompleted(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_hasEvent)
        return true;
    return m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                           [this] { return m_completed; });
}

Cy_ResourceItem* Cy_XMLDomResourceResponse::GetResource() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resource.Get();
}

void Cy_XMLDomResourceResponse::SetResource(Cy_ResourceItem* item)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_resource = item;
}

Cy_XMLDomResourceManager::~Cy_XMLDomResourceManager()
{
    ResetContent();
}

Cy_ResourceItem* Cy_XMLDomResourceManager::CreateItem()
{
    return new Cy_ResourceItem();
}

namespace {

bool StartsWithNoCase(const char* text, const char* prefix)
{
    return cy_strnicmp(text, prefix, static_cast<int>(std::strlen(prefix))) == 0;
}

// The file a document URL names, or false for a URL that is no file: http,
// https and every other scheme are refused here. A relative url is taken
// against base, which must itself name a file or folder.
bool DocumentPath(const Cy_XString& url, const Cy_XString& base, Cy_XString& path)
{
    const char* text = url.GetString();
    if (StartsWithNoCase(text, "file://")) {
        path = text + 7;
        return true;
    }
    if (CyIsFullUrl(text))
        return false;
    if (url.IsEmpty())
        return false;
    if (text[0] == '/' || text[0] == '\\' || (text[0] && text[1] == ':') || base.IsEmpty()) {
        path = url;
        return true;
    }
    const char* folder = base.GetString();
    if (StartsWithNoCase(folder, "file://"))
        folder += 7;
    else if (CyIsFullUrl(folder))
        return false;
    path = folder;
    const int length = path.GetLength();
    if (length > 0 && path.GetString()[length - 1] != '/' && path.GetString()[length - 1] != '\\')
        path += "/";
    path += url;
    return true;
}

}  // namespace

int32_t Cy_XMLDomResourceManager::LoadDocument(const Cy_XString& url, const Cy_XString&, int cacheLevel,
                                               const Cy_XString&, Cy_Object*, int, int,
                                               Cy_XMLDomResourceResponse* response, const Cy_XString& base)
{
    if (!response || url.IsEmpty())
        return CY_XMLDOM_E_READ;
    const char* key = url.GetString();
    {
        plat::CriticalSectionLock lock(m_lock);
        if (cacheLevel == CY_CACHE_NONE || cacheLevel == CY_CACHE_DYNAMIC) {
            // A document read anew leaves no older copy to be revived.
            RemoveLive(key);
            ForgetReleased(key);
        } else {
            Cy_ResourceItem* item = LiveItem(key);
            if (item)
                item->AddUse();
            else
                item = Revive(key);
            if (item && item->GetState() == CY_RESOURCE_READY) {
                response->SetResource(item);
                return 0;
            }
        }
    }
    // Reading and parsing happen outside the lock; the lock is only taken
    // again to publish the item.
    (void)ClearItem(key);

    Cy_XString path;
    if (!DocumentPath(url, base, path))
        return CY_XMLDOM_E_CANNOT_LOAD;
    if (Cy_File::GetFileSize(path.GetString()) > kMaxDocumentBytes)
        return CY_XMLDOM_E_READ;
    Cy_Buffer content;
    if (Cy_File::ReadFile(path.GetString(), content) < 0)
        return CY_XMLDOM_E_READ;

    Cy_ResourceItemPtr item = CreateItem();
    if (!item)
        return CY_XMLDOM_E_MEMORY;
    item->SetName(key);
    item->SetState(CY_RESOURCE_READY);
    item->AddUse();
    if (!content.IsEmpty()) {
        Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
        if (!document)
            return CY_XMLDOM_E_MEMORY;
        if (document->LoadXML(reinterpret_cast<const char*>(content.GetData()), content.GetLength()))
            item->SetObject(document.Get());
    }
    if (Append(key, item.Get()) < 0)
        return CY_XMLDOM_E_MEMORY;
    response->SetResource(item.Get());
    return 0;
}

int CyGetCacheLevel(const char* text)
{
    return GetCacheLevel(Cy_XString(text ? text : ""));
}

int CyIsFullUrl(const char* url)
{
    if (!url)
        return 0;
    const char* p = url;
    while ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '+' ||
           *p == '-' || *p == '.')
        ++p;
    return p != url && p[0] == ':' && p[1] == '/' && p[2] == '/' ? 1 : 0;
}
