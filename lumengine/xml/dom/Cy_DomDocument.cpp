// The document object: loading through the runtime's parse entry, the
// whole-document save, the create operations and the last error.
#include "lumengine/xml/dom/Cy_DomDocument.h"

#include "lumengine/xml/Cy_XmlParse.h"
#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocumentType.h"
#include "lumengine/xml/dom/Cy_DomError.h"
#include "xml/dom/Cy_DomLifetime_p.h"
#include "xml/dom/Cy_DomText_p.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cstring>

namespace lumrt {

using namespace domtext;

namespace {

// A new node of the document, watched until a tree takes it.
template <class T = Cy_DomNode>
T* Loose(xmlNodePtr node)
{
    if (!node)
        return nullptr;
    dom::Watch(node);
    return static_cast<T*>(Cy_DomNode::CreateDomNodeObject(node));
}

}  // namespace

Cy_DomDocument::Cy_DomDocument(_xmlDoc* doc) : Cy_DomNode(reinterpret_cast<xmlNodePtr>(doc)), m_owned(doc) {}

Cy_DomDocument::~Cy_DomDocument()
{
    Cy_DomDocument::OnDestroy();
}

Cy_DomDocument* Cy_DomDocument::MakeView(_xmlDoc* doc)
{
    Cy_DomDocument* view = new Cy_DomDocument;
    if (view)
        view->Rebind(reinterpret_cast<xmlNodePtr>(doc));
    return view;
}

void Cy_DomDocument::OnDestroy()
{
    FreeOwned();
    Cy_DomNode::OnDestroy();
}

void Cy_DomDocument::FreeOwned()
{
    if (!m_owned)
        return;
    xmlDocPtr doc = m_owned;
    m_owned = nullptr;
    dom::FreeDocument(doc);
}

_xmlDoc* Cy_DomDocument::GetDocument() const
{
    xmlNodePtr node = GetNode();
    return node && (node->type == XML_DOCUMENT_NODE || node->type == XML_HTML_DOCUMENT_NODE)
               ? reinterpret_cast<xmlDocPtr>(node)
               : nullptr;
}

int Cy_DomDocument::LoadXml(const Cy_XString& baseUri, const Cy_XString& text)
{
    FreeOwned();
    Rebind(nullptr);
    xmlResetLastError();
    const std::string bytes = text.ToUtf8String();
    const Utf8 url(baseUri);
    xmlDocPtr doc = CyXmlReadMemory(bytes.data(), int(bytes.size()), url.present ? url.bytes.c_str() : nullptr);
    if (!doc)
        return -1;
    m_owned = doc;
    Rebind(reinterpret_cast<xmlNodePtr>(doc));
    return 0;
}

int Cy_DomDocument::SaveXml(Cy_XString& out, const Cy_XString& encoding) const
{
    xmlDocPtr doc = GetDocument();
    if (!doc)
        return 0;
    const Utf8 name(encoding);
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &memory, &size, name.present ? name.bytes.c_str() : nullptr, 1);
    if (!memory)
        return 0;
    const char* bytes = reinterpret_cast<const char*>(memory);
    const void* open = size > 0 ? std::memchr(bytes, '<', size_t(size)) : nullptr;
    const int from = open ? int(static_cast<const char*>(open) - bytes) : size;
    out = xmltext::FromUtf8(bytes + from, size - from);
    xmlFree(memory);
    return out.IsEmpty() ? 0 : 1;
}

Cy_XString Cy_DomDocument::GetDocumentURI() const
{
    xmlDocPtr doc = GetDocument();
    return doc ? FromX(doc->URL) : Cy_XString();
}

Cy_DomDocumentType* Cy_DomDocument::GetDocType() const
{
    xmlDocPtr doc = GetDocument();
    xmlDtdPtr dtd = doc ? xmlGetIntSubset(doc) : nullptr;
    return dtd ? static_cast<Cy_DomDocumentType*>(CreateDomNodeObject(reinterpret_cast<xmlNodePtr>(dtd))) : nullptr;
}

Cy_DomNode* Cy_DomDocument::GetDocumentElement() const
{
    xmlDocPtr doc = GetDocument();
    return doc ? CreateDomNodeObject(xmlDocGetRootElement(doc)) : nullptr;
}

Cy_DomNode* Cy_DomDocument::CreateElement(const Cy_XString& name) const
{
    xmlDocPtr doc = GetDocument();
    const Utf8 tag(name);
    return doc && tag.present ? Loose(xmlNewDocNode(doc, nullptr, tag.x(), nullptr)) : nullptr;
}

Cy_DomNode* Cy_DomDocument::CreateAttribute(const Cy_XString& name) const
{
    xmlDocPtr doc = GetDocument();
    const Utf8 key(name);
    return doc && key.present
               ? Loose(reinterpret_cast<xmlNodePtr>(xmlNewDocProp(doc, key.x(), reinterpret_cast<const xmlChar*>(""))))
               : nullptr;
}

Cy_DomContentNode* Cy_DomDocument::CreateTextNode(const Cy_XString& text) const
{
    xmlDocPtr doc = GetDocument();
    return doc ? Loose<Cy_DomContentNode>(xmlNewDocText(doc, Utf8(text).orEmpty())) : nullptr;
}

Cy_DomContentNode* Cy_DomDocument::CreateComment(const Cy_XString& text) const
{
    xmlDocPtr doc = GetDocument();
    return doc ? Loose<Cy_DomContentNode>(xmlNewDocComment(doc, Utf8(text).orEmpty())) : nullptr;
}

Cy_DomContentNode* Cy_DomDocument::CreateCDATASection(const Cy_XString& text) const
{
    xmlDocPtr doc = GetDocument();
    const Utf8 bytes(text);
    return doc ? Loose<Cy_DomContentNode>(xmlNewCDataBlock(doc, bytes.orEmpty(), int(bytes.bytes.size()))) : nullptr;
}

Cy_DomNode* Cy_DomDocument::CreateDocumentFragment() const
{
    xmlDocPtr doc = GetDocument();
    return doc ? Loose(xmlNewDocFragment(doc)) : nullptr;
}

Cy_DomError* Cy_DomDocument::GetLastXmlError()
{
    const xmlError* error = xmlGetLastError();
    if (!error || error->level < XML_ERR_ERROR)
        return nullptr;
    return new Cy_DomError(error);
}

}  // namespace lumrt
