// The script DOM document's load target.
#include "lumcore/PlatformLib/Resource/Cy_XMLDocResourceItem.h"

#include "lumcore/PlatformLib/Application/Cy_DomDocumentObject.h"

CY_IMPLEMENT_TYPE(Cy_XMLDocResourceItem, Cy_ResourceItem2, "XMLDocResourceItem")

namespace {
constexpr uint32_t kUtf8CodePage = 65001;
}  // namespace

Cy_XMLDocResourceItem::Cy_XMLDocResourceItem() = default;
Cy_XMLDocResourceItem::~Cy_XMLDocResourceItem() = default;

const char* Cy_XMLDocResourceItem::GetTypeName() const
{
    return _TypeName();
}

void Cy_XMLDocResourceItem::OnDestroy()
{
    Cy_ResourceItem2::OnDestroy();
    Cy_ObjectPtrT<Cy_DomDocument> dropped;
    Cy_CriticalSectionLock lock(&m_fieldLock);
    dropped = std::move(m_document);
}

Cy_ObjectPtrT<Cy_DomDocument> Cy_XMLDocResourceItem::GetDocument() const
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    return m_document;
}

void Cy_XMLDocResourceItem::SetDocument(Cy_DomDocument* document)
{
    Cy_CriticalSectionLock lock(&m_fieldLock);
    m_document = document;
}

int32_t Cy_XMLDocResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    if (Cy_ObjectPtrT<Cy_DomDocument> document = GetDocument()) {
        // A script's document parses and tells its handlers on the UI
        // thread, wherever the load ended.
        if (auto* scripted = CyObjectAs<Cy_DomDocumentObject>(document.Get()))
            scripted->ReceiveXmlBuffer(body, kUtf8CodePage);
        else
            document->FromXmlBuffer(body, kUtf8CodePage);
    }
    return Cy_ResourceItem2::OnDataLoaded(manager, body);
}
