// The DOM parser, documents and document types.
//
// Detaching a document's node objects (when the document is destroyed or
// given another tree) runs in two passes over its registry:
//   1. Objects whose node is gone or has a parent forget their node.
//      Objects of parentless (detached) nodes are set aside.
//   2. The set-aside objects forget their node too, and those detached
//      nodes are freed with their subtrees: every object inside such a
//      subtree has already let go in pass 1.
// Then the registry is released and, when the tree itself goes, it is freed.
#include "lumbase/dom/Cy_DomDocument.h"

#include "dom/Cy_Dom_p.h"
#include "lumbase/dom/Cy_DomContentNode.h"
#include "lumbase/dom/Cy_DomElement.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "object/Cy_ScriptFunctions_p.h"
#include "platform/thread/Thread.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/HTMLparser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <vector>

using namespace lum::dom;

namespace {

// Turns XML or HTML text into libxml2 trees and wraps them in script objects. Input passes through
// a parser or a document's buffer loaders, is brought to a known encoding, parsed, and the
// resulting tree is handed to a Cy_DomDocument, which owns it from then on. Node objects are made
// on demand, one per node, linked through the node's _private field and held in the document's
// registry. They must be detached before their tree is freed, so replacing or destroying a tree
// starts with DetachAllNodes.
std::atomic<int32_t> g_parseKeyCounter{0};

// Outside HTML, parsed without network access (the HTML parser loads no DTD
// and no external entity). Errors are named after url.
xmlDoc* ReadHtmlMemory(const char* text, int length, const char* url, const char* encoding)
{
    if (!text || length <= 0)
        return nullptr;
    htmlParserCtxtPtr ctxt = htmlNewParserCtxt();
    if (!ctxt)
        return nullptr;
    xmlDoc* doc = htmlCtxtReadMemory(ctxt, text, length, url, encoding, HTML_PARSE_NONET);
    // Releasing the context does not release the parsed tree, which now belongs to the caller.
    htmlFreeParserCtxt(ctxt);
    return doc;
}

// Text that was decoded to UTF-8 may still declare its old encoding, which
// libxml2 would then apply again: the declaration is made to say UTF-8.
void DeclareUtf8(std::string& text)
{
    // A UTF-8 byte order mark takes three bytes, so the declaration starts at 3 when there is one
    // and at 0 otherwise. It must stand exactly there, or the text is left unchanged.
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (text.compare(start, 5, "<?xml") != 0)
        return;
    const size_t end = text.find("?>", start);
    const size_t key = text.find("encoding", start);
    // The word may also occur in the document body; a hit beyond the closing ?> is not part of the
    // declaration and must not be edited.
    if (end == std::string::npos || key == std::string::npos || key > end)
        return;
    size_t open = text.find_first_of("\"'", key);
    if (open == std::string::npos || open > end)
        return;
    const size_t close = text.find(text[open], open + 1);
    if (close == std::string::npos || close > end)
        return;
    // Replaces just the characters between the matching quotes: encoding="euc-kr" becomes
    // encoding="UTF-8", and the quote style stays. The text may change length, so callers must
    // take its size afterwards.
    text.replace(open + 1, close - open - 1, "UTF-8");
}

// Parses XML text that is UTF-8 whatever its declaration says.
xmlDoc* ReadUtf8Xml(const char* text, int length, const char* url)
{
    if (!text || length <= 0)
        return nullptr;
    // Eight bytes are enough to see a declaration: three for a byte order mark plus five for
    // "<?xml". Text without one is parsed straight from the caller's memory, and a copy is made
    // only when there may be an encoding to rewrite.
    const size_t head = std::min<size_t>(static_cast<size_t>(length), 8);
    if (std::string(text, head).find("<?xml") == std::string::npos)
        return CyXmlReadMemory(text, length, url, true);
    std::string declared(text, static_cast<size_t>(length));
    DeclareUtf8(declared);
    return CyXmlReadMemory(declared.data(), static_cast<int>(declared.size()), url, true);
}

// The buffer as standard UTF-8 for a code page other than UTF-8.
std::string DecodeBuffer(const Cy_Buffer& buffer, uint32_t codePage)
{
    // Two steps: from the code page into the engine's string, then from that into the standard
    // UTF-8 libxml2 expects. A failed second step gives an empty string, which ReadUtf8Xml answers
    // with null.
    Cy_XString decoded;
    decoded.ConvertCodePageFrom(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetLength(), codePage);
    lum::XmlText standard(decoded.GetString());
    return standard.Get() ? std::string(reinterpret_cast<const char*>(standard.Get())) : std::string();
}

// Zero, meaning no code page was named, is treated as UTF-8; 65001 is the Windows number for
// UTF-8.
bool IsUtf8CodePage(uint32_t codePage)
{
    return codePage == 0 || codePage == 65001;
}

}  // namespace

// --- the parser ---------------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomParser, Cy_Object, "DomParser")

namespace {

// Builds the row in a constexpr function because three of its fields must differ from what PropRow
// fills in, and the table below is a compile-time constant.
constexpr _MAP_OBJPROP_INFO OnParseErrorRow()
{
    _MAP_OBJPROP_INFO row = PropRow<&Cy_DomParser::get_onParseError, &Cy_DomParser::set_onParseError>(
        "onParseError", 591, "", CY_PROPFLAG_EVENT);
    row.info.typeCode = 0x64;
    row.info.reserved7 = 1;
    row.info.category = 6;
    return row;
}

constexpr _MAP_OBJPROP_INFO kParserProps[] = {OnParseErrorRow()};

constexpr _MAP_OBJMETHOD_INFO kParserMethods[] = {
    MethodRow<&Cy_DomParser::method_parseFromString>("parseFromString", "parseFromString(text[, minetype])", 5901,
                                                     2),
};

}  // namespace

// The property map merges with the object root's, the method map with the
// event-sink methods.
const Cy_ObjectMapPtr& Cy_DomParser::GetPropertyMapList()
{
    // The slot belongs to the function, so all parser objects share one merged map.
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJPROP_INFO>(kParserProps), &Cy_Object::GetPropertyMapList);
}

const Cy_ObjectMapPtr& Cy_DomParser::GetMethodMapList()
{
    static Cy_MemberMapSlot slot;
    return slot.Build(std::span<const _MAP_OBJMETHOD_INFO>(kParserMethods), &Cy_EventSinkObject::GetMethodMapList);
}

// This and the following accessors all read the same two static lists, so an index below the count
// here matches the row that GetObjPropInfo returns, inherited rows included.
int Cy_DomParser::GetObjPropMapCount() const { return CyObjMapCount(GetPropertyMapList()); }
const Cy_ObjectMapPtr& Cy_DomParser::GetObjPropertyMap() const { return GetPropertyMapList(); }
_MAP_OBJPROP_INFO* Cy_DomParser::GetObjPropInfo(int index) const { return CyObjMapPropAt(GetPropertyMapList(), index); }
_MAP_OBJPROP_INFO* Cy_DomParser::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(GetPropertyMapList(), name);
}
int Cy_DomParser::GetObjMethodMapCount() const { return CyObjMapCount(GetMethodMapList()); }
const Cy_ObjectMapPtr& Cy_DomParser::GetObjMethodMap() const { return GetMethodMapList(); }
_MAP_OBJMETHOD_INFO* Cy_DomParser::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(GetMethodMapList(), index);
}
_MAP_OBJMETHOD_INFO* Cy_DomParser::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(GetMethodMapList(), name);
}

Cy_DomParser::Cy_DomParser() : m_name("undefined")
{
    Cy_XmlDoc::InitParser();
    // Makes libxml2 drop whitespace-only text it considers ignorable. This is a library default
    // picked up by parser contexts created later, so it reaches beyond this one object.
    xmlKeepBlanksDefault(0);
}

Cy_DomParser::~Cy_DomParser()
{
    m_errorEvent.Release();
    m_preparedText.Release();
    m_name.Release();
}

const char* Cy_DomParser::GetTypeName() const
{
    return _TypeName();
}

Cy_Object* Cy_DomParser::GetRunBaseObject() const
{
    return m_pRunBase;
}

// Call this before assigning onParseError: the setter builds its event around the run base and
// creates none without it.
void Cy_DomParser::SetRunBaseObject(Cy_Object* base)
{
    m_pRunBase = base;
}

Cy_Object* Cy_DomParser::GetDerivedObject() const
{
    return m_pDerived;
}

void Cy_DomParser::SetDerivedObject(const Cy_Object* derived)
{
    m_pDerived = const_cast<Cy_Object*>(derived);
}

const char* Cy_DomParser::GetName() const
{
    return m_name.GetString();
}

void Cy_DomParser::SetName(const char* name)
{
    m_name = name;
}

Cy_DomDocument* Cy_DomParser::CreateDomDocumentObject(xmlDoc* doc)
{
    return new Cy_DomDocument(doc);
}

// Picks the parser by MIME type, ignoring letter case. Empty text, any type other than text/html
// and text/xml, and a parse that yields no tree all answer null. The returned document owns the
// tree.
Cy_DomDocument* Cy_DomParser::ParseFromString(const Cy_XString& text, const Cy_XString& mimeType)
{
    if (text.IsEmpty())
        return nullptr;
    Cy_XString key;
    if (m_errorEvent) {
        // The key is passed to the parser as the document's URL, and that is how a reported error
        // finds its handler. Thread id and counter keep simultaneous or nested parses apart:
        // thread 7312 with counter 4 gives "DOMPARSER_7312_4".
        key.Format("DOMPARSER_%d_%d", static_cast<int>(plat::CurrentThreadId()),
                   static_cast<int>(g_parseKeyCounter.fetch_add(1)));
        // If registration fails the key is emptied, so the parse still runs, but without a URL,
        // and nothing is unregistered afterwards.
        if (Cy_XmlErrorContext::AddErrorEvent(key, this, m_errorEvent) < 0)
            key.Release();
    }
    const char* url = key.IsEmpty() ? nullptr : key.GetString();
    xmlDoc* doc = nullptr;
    if (cy_stricmp(mimeType.GetString(), "text/html") == 0) {
        m_preparedText = text;
        // Non-breaking space entities become ordinary spaces before parsing, so the tree cannot
        // tell them from typed blanks. The edit is made on the member copy; the caller's text is
        // not changed.
        m_preparedText.Replace("&nbsp;", " ");
        lum::XmlText standard(m_preparedText.GetString());
        const char* bytes = reinterpret_cast<const char*>(standard.Get());
        doc = ReadHtmlMemory(bytes, static_cast<int>(std::strlen(bytes)), url, "utf-8");
    } else if (cy_stricmp(mimeType.GetString(), "text/xml") == 0) {
        lum::XmlText standard(text.GetString());
        const char* bytes = reinterpret_cast<const char*>(standard.Get());
        doc = ReadUtf8Xml(bytes, static_cast<int>(std::strlen(bytes)), url);
    }
    // Must come before the returns below: the registration refers to this parser and its event and
    // is meant to last for this one parse.
    if (!key.IsEmpty())
        Cy_XmlErrorContext::RemoveErrorEvent(key);
    if (!doc)
        return nullptr;
    Cy_DomDocument* document = CreateDomDocumentObject(doc);
    // Without a document object nobody owns the tree, so it is freed here.
    if (!document)
        xmlFreeDoc(doc);
    return document;
}

// With no handler or no run base, out is left as the caller passed it, and the answer is still
// success.
int32_t Cy_DomParser::get_onParseError(Cy_Variant& out) const
{
    if (m_pRunBase && m_errorEvent)
        out.SetObject(m_errorEvent.Get(), 0);
    return 0;
}

// A value that is not a script function, null included, is ignored and the present handler stays.
// A function always drops the old event first, so if there is no run base the parser ends up with
// no handler at all.
int32_t Cy_DomParser::set_onParseError(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_JFunctionObject* function = v.GetTag() == CY_VT_OBJECT ? CyAsScriptFunction(v.ToObject()) : nullptr;
    if (!function)
        return 0;
    m_errorEvent.Release();
    if (!m_pRunBase)
        return 0;
    Cy_ObjectPtrT<Cy_EventObject> event(new Cy_EventObject);
    if (!event)
        return 0;
    event->SetName("onParseException");
    // The handler is bound to the run base as it is now; a later SetRunBaseObject does not change
    // an event already made.
    event->SetHandler(m_pRunBase, function);
    m_errorEvent = event;
    return 0;
}

int32_t Cy_DomParser::method_parseFromString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 2, 0x1))
        return code;
    // A missing or empty second argument selects XML.
    const Cy_XString mimeType = argc > 1 && !args[1].IsEmpty() ? TextArg(args[1]) : Cy_XString("text/xml");
    SetObjectOrNull(result, ParseFromString(TextArg(args[0]), mimeType));
    return 0;
}

// --- documents ------------------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomDocument, Cy_DomNode, "DomDocument")

namespace {

constexpr uint32_t kObjectRO = 0x64;

constexpr _MAP_OBJPROP_INFO kDocumentProps[] = {
    PropRow<&Cy_DomDocument::get_doctype>("doctype", 521, "DocumentType", kObjectRO),
    PropRow<&Cy_DomDocument::get_documentElement>("documentElement", 522, "Element", kObjectRO),
};

constexpr _MAP_OBJMETHOD_INFO kDocumentMethods[] = {
    MethodRow<&Cy_DomDocument::method_createAttribute>("createAttribute", "createAttribute(name)", 5101, 1),
    MethodRow<&Cy_DomDocument::method_createCDATASection>("createCDATASection", "createCDATASection(data)", 5103, 1),
    MethodRow<&Cy_DomDocument::method_createComment>("createComment", "createComment(data)", 5104, 1),
    MethodRow<&Cy_DomDocument::method_createDocumentFragment>("createDocumentFragment", "createDocumentFragment()",
                                                              5105, 0),
    MethodRow<&Cy_DomDocument::method_createElement>("createElement", "createElement(name)", 5106, 1),
    MethodRow<&Cy_DomDocument::method_createTextNode>("createTextNode", "createTextNode(text)", 5108, 1),
    MethodRow<&Cy_DomDocument::method_findParentElement>("findParentElement", "findParentElement(node, tag[, skip])",
                                                         5111, 3),
    MethodRow<&Cy_DomDocument::method_findChildElement>(
        "findChildElement", "findChildElement(node, tag[[, skip], recursively])", 5112, 4),
    MethodRow<&Cy_DomDocument::method_findPrevElement>("findPrevElement", "findPrevElement(node, tag[, skip])", 5113,
                                                       3),
    MethodRow<&Cy_DomDocument::method_findNextElement>("findNextElement", "findNextElement(node, tag[, skip])", 5114,
                                                       3),
    MethodRow<&Cy_DomDocument::method_getElementById>("getElementById", "getElementById(idval)", 5121, 1),
    MethodRow<&Cy_DomDocument::method_getElementsByTagName>("getElementsByTagName", "getElementsByTagName(name)",
                                                            5122, 1),
    MethodRow<&Cy_DomDocument::method_getElementsByTagNameNS>("getElementsByTagNameNS",
                                                              "getElementsByTagNameNS(ns, name)", 5123, 2),
    MethodRow<&Cy_DomDocument::method_getElementsByMatchedTagValue>(
        "getElementsByMatchedTagValue", "getElementsByMatchedTagValue(name, valuePattern[, patternFlags])", 5124, 2),
    MethodRow<&Cy_DomDocument::method_getElementsByTagAttribute>(
        "getElementsByTagAttribute", "getElementsByTagAttribute(name, attrid, attrvalue)", 5125, 3),
    MethodRow<&Cy_DomDocument::method_getElementsByTagAttributeNS>(
        "getElementsByTagAttributeNS", "getElementsByTagAttributeNS(ns, name, attrid, attrvalue)", 5126, 4),
    MethodRow<&Cy_DomDocument::method_getElementsByPath>("getElementsByPath", "getElementsByPath(path)", 5127, 1),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DomDocument, Cy_DomNode, kDocumentProps, kDocumentMethods)

Cy_DomDocument::Cy_DomDocument(xmlDoc* doc)
{
    // Takes ownership of the tree. On a new object there is neither registry nor earlier tree, so
    // Set only binds.
    Set(doc);
}

// The order matters: node objects let go while their nodes still exist, and only then is the tree
// freed. The call names its class explicitly, as virtual dispatch in a destructor would not reach
// further anyway.
Cy_DomDocument::~Cy_DomDocument()
{
    Cy_DomDocument::OnDestroy();
    SetParentObject(nullptr);
    if (xmlDoc* doc = GetXmlDoc()) {
        doc->_private = nullptr;
        xmlFreeDoc(doc);
    }
    // The base class destructor still runs after this and must not find a pointer to the freed
    // tree.
    m_pNode = nullptr;
}

const char* Cy_DomDocument::GetTypeName() const
{
    return _TypeName();
}

Cy_Object* Cy_DomDocument::GetDerivedObject() const
{
    return m_pDerived;
}

void Cy_DomDocument::SetDerivedObject(const Cy_Object* derived)
{
    m_pDerived = const_cast<Cy_Object*>(derived);
}

void Cy_DomDocument::OnDestroy()
{
    // A search's compiled pattern lives only as long as the search.
    DetachAllNodes();
}

void Cy_DomDocument::DetachAllNodes()
{
    // Holds the list for the whole walk, independently of the member that is released at the end.
    Cy_ObjectPtrT<Cy_DomNodeArrayObject> list(m_registry.Get());
    if (!list)
        return;
    std::vector<Cy_ObjectPtrT<Cy_DomNode>> detached;
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        auto* object = static_cast<Cy_DomNode*>(list->GetObjectAt(i));
        if (!object)
            continue;
        xmlNode* node = object->GetXmlNode();
        // A node without a parent is not reached by xmlFreeDoc, so it has to be freed separately.
        // Its object is held in the vector until the second pass.
        if (node && !node->parent) {
            detached.emplace_back(object);
            continue;
        }
        object->Destroy();
        object->SetParentObject(nullptr);
    }
    for (Cy_ObjectPtrT<Cy_DomNode>& object : detached) {
        // The pointer is read before Destroy, because afterwards the object no longer knows its
        // node and the detached subtree could not be freed.
        xmlNode* node = object->GetXmlNode();
        if (!node)
            continue;
        // An element object frees its own detached subtree; other detached
        // nodes are freed here.
        const bool freesItself = node->type == XML_ELEMENT_NODE && object->IsInstanceOf(Cy_DomElement::_TypeCode());
        object->Destroy();
        object->SetParentObject(nullptr);
        if (!freesItself)
            DomFreeDetached(node);
    }
    // Dropping the registry comes last, so objects that script still holds survive it, but without
    // a node.
    m_registry.Release();
}

// Takes ownership of doc, which may be null to leave the document without a tree. It must not be
// the tree already held, since that one is freed before the new one is bound.
void Cy_DomDocument::Set(xmlDoc* doc)
{
    DetachAllNodes();
    if (xmlDoc* current = GetXmlDoc()) {
        // The back link is cleared before freeing, so nothing can reach this object through a tree
        // that is being torn down.
        current->_private = nullptr;
        xmlFreeDoc(current);
    }
    m_pNode = reinterpret_cast<xmlNode*>(doc);
    m_pOwnerDoc = nullptr;
    // Stored as a Cy_Object pointer because _private is a void pointer: whoever reads it must cast
    // back to that same type first and only then down to the concrete class.
    if (doc)
        doc->_private = static_cast<Cy_Object*>(this);
}

// An empty buffer, or one that begins with a zero byte, is refused with null and the present tree
// stays. Past that check the old tree is replaced whatever the outcome: a failed parse sets a null
// tree and still returns this, so success has to be judged by the tree.
Cy_DomDocument* Cy_DomDocument::FromXmlBuffer(Cy_Buffer buffer, uint32_t codePage)
{
    if (buffer.GetLength() <= 0 || buffer.GetData()[0] == 0)
        return nullptr;
    xmlDoc* doc = nullptr;
    if (IsUtf8CodePage(codePage)) {
        doc = ReadUtf8Xml(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetLength(), nullptr);
    } else {
        const std::string text = DecodeBuffer(buffer, codePage);
        doc = ReadUtf8Xml(text.data(), static_cast<int>(text.size()), nullptr);
    }
    Set(doc);
    return this;
}

Cy_DomDocument* Cy_DomDocument::FromHtmlBuffer(Cy_Buffer buffer, uint32_t codePage)
{
    if (buffer.GetLength() <= 0 || buffer.GetData()[0] == 0)
        return nullptr;
    // HTML is not decoded beforehand as XML is; libxml2 gets the raw bytes and the charset name
    // instead. Code page 0 again stands for UTF-8. Without a known name null is passed, which
    // leaves detection to the HTML parser.
    const char* charset = cy_findcharset(codePage == 0 ? 65001 : codePage);
    Set(ReadHtmlMemory(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetLength(), nullptr,
                       charset && *charset ? charset : nullptr));
    return this;
}

// Gives the object for a node of this document, making it at the first request. Later requests
// return the same object, so script can compare nodes by identity.
Cy_DomNode* Cy_DomDocument::CreateDomNodeObject(xmlNode* node)
{
    // The namespace test must come before node->doc is read: a namespace declaration is an xmlNs,
    // which shares the position of the type field with xmlNode but has no such doc field. Nodes of
    // another document are refused, because that document's registry has to hold their objects.
    if (!node || IsDocNode(node) || node->type == XML_NAMESPACE_DECL || !GetXmlDoc() || node->doc != GetXmlDoc())
        return nullptr;
    // Casts in two steps, mirroring how the pointer is stored: void to Cy_Object, then down to the
    // node class.
    if (node->_private)
        return static_cast<Cy_DomNode*>(static_cast<Cy_Object*>(node->_private));
    Cy_DomNode* object = nullptr;
    switch (node->type) {
    case XML_ELEMENT_NODE:
        object = new Cy_DomElement(node);
        break;
    case XML_ATTRIBUTE_NODE:
        object = new Cy_DomAttribute(node);
        break;
    case XML_TEXT_NODE:
        object = new Cy_DomTextNode(node);
        break;
    case XML_CDATA_SECTION_NODE:
        object = new Cy_DomCDATASection(node);
        break;
    case XML_COMMENT_NODE:
        object = new Cy_DomCommentNode(node);
        break;
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE:
        object = new Cy_DomDocumentType(node);
        break;
    // Node kinds without a class of their own, such as processing instructions, get the plain node
    // object.
    default:
        object = new Cy_DomNode(node);
        break;
    }
    if (!object)
        return nullptr;
    // The registry keeps the object alive for as long as the tree is bound and lets DetachAllNodes
    // find it.
    if (m_registry.Add(object) < 0) {
        // Unheld: the object goes at once, and its binding with it.
        Cy_ObjectPtr drop(object);
        return nullptr;
    }
    return object;
}

namespace {

// The object of a node just made by a factory method; the node is freed
// when it cannot have one.
Cy_DomNode* Adopt(xmlNode* created)
{
    if (!created)
        return nullptr;
    // After this succeeds the node is a parentless one with a registered object, so if script
    // never inserts it, DetachAllNodes frees it with the document.
    Cy_DomNode* object = Cy_DomNode::FromXmlNode(created);
    if (!object)
        DomFreeDetached(created);
    return object;
}

}  // namespace

// Looks the root up at each call, so the answer follows edits to the tree.
Cy_DomElement* Cy_DomDocument::GetDocumentElement() const
{
    xmlDoc* doc = GetXmlDoc();
    return doc ? Cy_DomElement::FromXmlElement(xmlDocGetRootElement(doc)) : nullptr;
}

Cy_DomDocumentType* Cy_DomDocument::GetDocType() const
{
    xmlDoc* doc = GetXmlDoc();
    // Asks for the internal subset, the DTD node that a DOCTYPE declaration creates in the tree.
    return doc ? Cy_DomDocumentType::FromXmlDtd(xmlGetIntSubset(doc)) : nullptr;
}

Cy_DomNode* Cy_DomDocument::CreateAttribute(const Cy_XString& name)
{
    xmlDoc* doc = GetXmlDoc();
    if (!doc || name.IsEmpty())
        return nullptr;
    lum::XmlText text(name.GetString());
    // The attribute is created with an empty value and belongs to no element yet. The cast works
    // because xmlAttr begins with the same fields as xmlNode.
    return Adopt(reinterpret_cast<xmlNode*>(xmlNewDocProp(doc, text.Get(), BAD_CAST "")));
}

Cy_DomNode* Cy_DomDocument::CreateCDATASection(const Cy_XString& data)
{
    xmlDoc* doc = GetXmlDoc();
    if (!doc)
        return nullptr;
    lum::XmlText text(data.GetString());
    const char* bytes = reinterpret_cast<const char*>(text.Get());
    // The length is that of the converted UTF-8 bytes, not of the characters: "né" passes 3.
    return Adopt(xmlNewCDataBlock(doc, text.Get(), static_cast<int>(std::strlen(bytes))));
}

Cy_DomNode* Cy_DomDocument::CreateComment(const Cy_XString& data)
{
    xmlDoc* doc = GetXmlDoc();
    if (!doc)
        return nullptr;
    lum::XmlText text(data.GetString());
    return Adopt(xmlNewDocComment(doc, text.Get()));
}

Cy_DomNode* Cy_DomDocument::CreateDocumentFragment()
{
    xmlDoc* doc = GetXmlDoc();
    return doc ? Adopt(xmlNewDocFragment(doc)) : nullptr;
}

Cy_DomNode* Cy_DomDocument::CreateElement(const Cy_XString& name)
{
    xmlDoc* doc = GetXmlDoc();
    if (!doc)
        return nullptr;
    lum::XmlText text(name.GetString());
    // The two null arguments mean no namespace and no initial content.
    return Adopt(xmlNewDocNode(doc, nullptr, text.Get(), nullptr));
}

Cy_DomNode* Cy_DomDocument::CreateTextNode(const Cy_XString& textData)
{
    xmlDoc* doc = GetXmlDoc();
    if (!doc)
        return nullptr;
    lum::XmlText text(textData.GetString());
    // The text is taken literally: "a&b" is stored as those three characters and is escaped when
    // the tree is written out.
    return Adopt(xmlNewDocText(doc, text.Get()));
}

int32_t Cy_DomDocument::get_doctype(Cy_Variant& out) const
{
    // A document without a DOCTYPE is no error for script: the result is null and the code is
    // success. The documentElement getter does the same for a missing root.
    SetObjectOrNull(out, GetDocType());
    return 0;
}

int32_t Cy_DomDocument::get_documentElement(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetDocumentElement());
    return 0;
}

int32_t Cy_DomDocument::method_createAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, CreateAttribute(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomDocument::method_createCDATASection(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0, 0x1))
        return code;
    SetObjectOrNull(result, CreateCDATASection(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomDocument::method_createComment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0, 0x1))
        return code;
    SetObjectOrNull(result, CreateComment(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomDocument::method_createDocumentFragment(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 0, 0, 0))
        return code;
    SetObjectOrNull(result, CreateDocumentFragment());
    return 0;
}

int32_t Cy_DomDocument::method_createElement(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, CreateElement(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomDocument::method_createTextNode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0, 0x1))
        return code;
    SetObjectOrNull(result, CreateTextNode(TextArg(args[0])));
    return 0;
}

// --- document types ------------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomDocumentType, Cy_DomNode, "DomDocumentType")

namespace {

constexpr _MAP_OBJPROP_INFO kDocTypeProps[] = {
    PropRow<&Cy_DomDocumentType::get_entities>("entities", 591, "NamedNodeMap", 0x64),
    PropRow<&Cy_DomDocumentType::get_name>("name", 592, "String", 0x1),
    PropRow<&Cy_DomDocumentType::get_systemId>("systemId", 591, "String", 0x1),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DomDocumentType, Cy_DomNode, kDocTypeProps, {})

Cy_DomDocumentType::~Cy_DomDocumentType()
{
    Cy_DomDocumentType::OnDestroy();
}

const char* Cy_DomDocumentType::GetTypeName() const
{
    return _TypeName();
}

Cy_DomDocumentType* Cy_DomDocumentType::FromXmlDtd(xmlDtd* dtd)
{
    // An xmlDtd starts with the same fields as an xmlNode, _private and type among them, so it can
    // go through the general node lookup.
    return static_cast<Cy_DomDocumentType*>(CyDomLookup(reinterpret_cast<xmlNode*>(dtd), _TypeCode()));
}

void Cy_DomDocumentType::Set(xmlDtd* dtd)
{
    Cy_DomNode::Set(reinterpret_cast<xmlNode*>(dtd));
}

void Cy_DomDocumentType::OnDestroy()
{
    Cy_DomNode::OnDestroy();
}

Cy_XString Cy_DomDocumentType::GetDocTypeName() const
{
    // Reads the name through the generic node, since it is one of the fields both structures
    // share.
    return m_pNode ? FromXml(m_pNode->name) : Cy_XString::_CyNullString;
}

Cy_XString Cy_DomDocumentType::GetSystemId() const
{
    // SystemID lies beyond the shared fields, so the type is checked before the cast.
    // CreateDomNodeObject also gives this class to XML_DOCUMENT_TYPE_NODE, and such a node must
    // not be read as an xmlDtd.
    if (!m_pNode || m_pNode->type != XML_DTD_NODE)
        return Cy_XString::_CyNullString;
    return FromXml(reinterpret_cast<xmlDtd*>(m_pNode)->SystemID);
}

int32_t Cy_DomDocumentType::get_entities(Cy_Variant& out) const
{
    out.SetNULL();
    return 0;
}

int32_t Cy_DomDocumentType::get_name(Cy_Variant& out) const
{
    out.Set(GetDocTypeName());
    return 0;
}

int32_t Cy_DomDocumentType::get_systemId(Cy_Variant& out) const
{
    out.Set(GetSystemId());
    return 0;
}

// --- parse exception -------------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomParseException, Cy_Object, "DomParseException")
