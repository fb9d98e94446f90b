// The document item's parse, the document response, and the manager's load.
#include "lumcore/PlatformLib/Resource/Cy_XMLDomResourceManager.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"

CY_IMPLEMENT_TYPE(Cy_XMLDomResourceItem, Cy_ResourceItem2, "XMLDomResourceItem")
CY_IMPLEMENT_TYPE(Cy_XMLDomResourceResponse, Cy_ResourceResponse, "XMLDomResourceResponse")

namespace {
constexpr char kUnit[] = "Cy_XMLDomResourceManager.cpp";
}  // namespace

// --- item ------------------------------------------------------------------------------

Cy_XMLDomResourceItem::Cy_XMLDomResourceItem() = default;
Cy_XMLDomResourceItem::~Cy_XMLDomResourceItem() = default;

const char* Cy_XMLDomResourceItem::GetTypeName() const
{
    return _TypeName();
}

void Cy_XMLDomResourceItem::OnDestroy()
{
    Cy_ResourceItem2::OnDestroy();
    Cy_ObjectPtrT<Cy_XmlDoc> dropped;
    Cy_CriticalSectionLock lock(&m_fieldLock);
    dropped = std::move(m_document);
}

Cy_ObjectPtrT<Cy_XmlDoc> Cy_XMLDomResourceItem::GetDocument() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return m_document;
}

void Cy_XMLDomResourceItem::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    m_global = global;
}

Cy_PlatformGlobal* Cy_XMLDomResourceItem::GetPlatformGlobal() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return m_global.Get();
}

bool Cy_XMLDomResourceItem::ParseInto(Cy_XmlDoc* document, const Cy_Buffer& body)
{
    if (!document)
        return false;
    Cy_Buffer bytes = body;
    if (Cy_Compress::GetCompHeadSize(body) > 0) {
        Cy_Compress codec;
        codec.SetOutputLimit(kMaxDocumentBytes);
        if (codec.Decode(body, bytes) < 0)
            return false;
    }
    // The message read after the parse must be this parse's own.
    Cy_XmlDoc::CleanupThreadState();
    return document->Load(bytes) > 0;
}

void Cy_XMLDomResourceItem::StoreDocument(Cy_XmlDoc* document)
{
    Cy_ObjectPtrT<Cy_XmlDoc> dropped;
    Cy_CriticalSectionLock lock(&m_fieldLock);
    dropped = std::move(m_document);
    m_document = document;
}

Cy_PlatformGlobalRef Cy_XMLDomResourceItem::TakePlatformGlobal()
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return std::move(m_global);
}

int32_t Cy_XMLDomResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    Cy_ObjectPtrT<Cy_XmlDoc> document = GetDocument();
    if (!document)
        document = new Cy_XmlDoc();
    const bool parsed = ParseInto(document.Get(), body);
    Cy_PlatformGlobalRef global;
    {
        Cy_CriticalSectionLock lock(&m_fieldLock);
        global = std::move(m_global);
        if (parsed)
            m_document = document;
    }
    if (parsed)
        return Cy_ResourceItem2::OnDataLoaded(manager, body);

    Cy_XString message;
    if (global && Cy_XmlDoc::GetLastErrorMsg(message)) {
        Cy_AppSettings* settings = Cy_AppSettingsOf(global.Get());
        Cy_ErrorReporter* errors = Cy_ErrorReporterOf(global.Get());
        const Cy_FmtArg args[] = {Cy_FmtArg(GetName()), Cy_FmtArg(message.GetString() ? message.GetString() : "")};
        if (settings && errors)
            errors->OnSystemError(1, CY_XMLDOM_E_PARSE, settings->GetApplicationObject(), kUnit, __LINE__, args);
    }
    {
        Cy_CriticalSectionLock lock(&m_fieldLock);
        m_document.Release();
    }
    FailParse(manager);
    return -1;
}

int32_t Cy_XMLDomResourceItem::OnLoadFailed(Cy_LoadResponse2* response, int32_t code)
{
    const int32_t result = Cy_ResourceItem2::OnLoadFailed(response, code);
    Cy_PlatformGlobalRef dropped;
    Cy_CriticalSectionLock lock(&m_fieldLock);
    dropped = std::move(m_global);
    return result;
}

// --- response ----------------------------------------------------------------------------

const char* Cy_XMLDomResourceResponse::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_XMLDomResourceResponse::AttachItem(Cy_ResourceItem2* item)
{
    return AttachTyped(item, Cy_XMLDomResourceItem::_TypeName());
}

Cy_ObjectPtrT<Cy_XmlDoc> Cy_XMLDomResourceResponse::GetDocument() const
{
    auto* item = static_cast<Cy_XMLDomResourceItem*>(GetItem());
    return item ? item->GetDocument() : Cy_ObjectPtrT<Cy_XmlDoc>();
}

// --- manager -------------------------------------------------------------------------------

Cy_XMLDomResourceManager::~Cy_XMLDomResourceManager()
{
    UnregisterForCleanup();
    ResetContent();
}

Cy_ResourceItem2* Cy_XMLDomResourceManager::CreateItem()
{
    return new Cy_XMLDomResourceItem();
}

void Cy_XMLDomResourceManager::PrepareLoad(Cy_ResourceItem2* item, Cy_ResourceResponse* response)
{
    if (auto* document = dynamic_cast<Cy_XMLDomResourceItem*>(item))
        document->SetPlatformGlobal(response->GetPlatformGlobal());
}

int32_t Cy_XMLDomResourceManager::LoadDocument(const Cy_XString& url, const Cy_XString& originalUrl,
                                               int32_t cacheLevel, const Cy_XString& version, Cy_Object* requester,
                                               int32_t share, int32_t mode, Cy_XMLDomResourceResponse* response,
                                               const Cy_XString& referer)
{
    Cy_LoadResponse2Ptr load;
    const int32_t answer = LoadResource(CY_LOAD_XML, url, originalUrl, cacheLevel, version, requester, share, mode,
                                        response, referer, &load);
    if (mode == 0 && answer == 1 && load)
        load->WaitCompletion(-1);
    return answer;
}

int32_t Cy_XMLDomResourceManager::ReleaseDocument(const Cy_XString& url, int32_t cacheLevel)
{
    if (cacheLevel != CY_CACHELEVEL_STATIC && cacheLevel != CY_CACHELEVEL_SESSION)
        return 0;
    return ReleaseItem(url);
}
