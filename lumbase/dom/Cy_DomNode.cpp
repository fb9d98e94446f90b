// Cy_DomNode members, the DOM's shared libxml2 helpers, and cy_strpatcmp.
//
// Tree edits keep these rules, so that no node object ever refers to freed
// or foreign storage:
//   1. Only tree nodes move: elements, texts, CDATA sections, entity
//      references, processing instructions, comments and fragments, and
//      attributes into elements. Documents, document types and declarations
//      never move; a node never goes into itself or its own descendants.
//   2. A node leaving its place is unlinked with its namespace references
//      made its own (DomUnlink), so freeing its old ancestors cannot leave
//      it pointing at their declarations.
//   3. A node entering another document is adopted by it first (names,
//      texts and namespaces re-homed), then its objects move registries.
//   4. When libxml2 frees a node during an edit (merged texts, a replaced
//      attribute), the objects bound to it forget it first or right after
//      the call, before anything reads them.
#include "lumbase/dom/Cy_DomNode.h"

#include "dom/Cy_Dom_p.h"
#include "lumbase/dom/Cy_DomContentNode.h"
#include "lumbase/dom/Cy_DomDocument.h"
#include "lumbase/dom/Cy_DomElement.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/HTMLtree.h>
#include <libxml/tree.h>
#include <libxml/uri.h>

#include <cstring>

using namespace lum::dom;

// --- wildcard match --------------------------------------------------------------------------

int cy_strpatcmp(const char* pattern, const char* text)
{
    // Returns 0 for a match and 1 otherwise; the result gives no ordering, unlike strcmp. Null
    // counts as an empty string, and an empty pattern matches only empty text. Matching goes byte
    // by byte, so one '?' stands for one byte and a multi-byte UTF-8 character needs several.
    const char* p = pattern ? pattern : "";
    const char* t = text ? text : "";
    // Greedy matching with one backtrack point: the last '*' seen and the
    // text position it was tried at. A later '*' supersedes an earlier one,
    // since whatever the earlier could absorb the later can too.
    const char* starPattern = nullptr;
    // Example with pattern "a*b" and text "aXbYb": 'a' matches, then the star is noted at "XbYb".
    // The 'b' fits the first b of the text, but the pattern then ends with "Yb" left over, so the
    // star takes one byte more at a time until the last 'b' fits and both run out together.
    const char* starText = nullptr;
    while (*t) {
        if (*p == '*') {
            while (*p == '*')
                ++p;
            // A trailing star takes all the remaining text, so there is nothing left to compare.
            if (!*p)
                return 0;
            starPattern = p;
            starText = t;
            continue;
        }
        if (*p && (*p == '?' || *p == *t)) {
            ++p;
            ++t;
            continue;
        }
        // Without an earlier star there is no other way to split the text, so the first mismatch
        // is final.
        if (!starPattern)
            return 1;
        p = starPattern;
        // Lets the star absorb one more byte and retries the rest of the pattern from there.
        // starText only moves forward, which guarantees that the loop ends.
        t = ++starText;
    }
    // The text is used up. Leftover stars can match nothing, but any other leftover pattern byte
    // needs text, so "ab*" matches "ab" and "ab?" does not.
    while (*p == '*')
        ++p;
    return *p ? 1 : 0;
}

// --- shared helpers ----------------------------------------------------------------------------

namespace lum::dom {

// Checks a script call's arguments before a method reads them. Bit i of strict refuses an empty or
// null argument i, and bit i of notNull refuses only null: 0x3 in strict covers arguments 0 and 1.
// Missing and null arguments are reported before surplus ones, so a call with a null first
// argument and one argument too many gets the null code.
int32_t CheckArgs(const Cy_Variant* args, int argc, int minCount, int maxCount, uint32_t strict, uint32_t notNull)
{
    if (minCount > 0 && (!args || argc < minCount))
        return CY_E_DOM_NULL_ARGUMENT;
    // The bound of 32 keeps the shift below the width of the mask; shifting a 32-bit value further
    // is undefined. A null args pointer skips the loop, and argc is still held against maxCount
    // afterwards.
    for (int i = 0; args && i < argc && i < 32; ++i) {
        const uint32_t bit = 1u << i;
        if ((strict & bit) && args[i].IsEmptyOrNull())
            return CY_E_DOM_NULL_ARGUMENT;
        if ((notNull & bit) && args[i].IsNull())
            return CY_E_DOM_NULL_ARGUMENT;
    }
    if (argc > maxCount)
        return CY_E_DOM_TOO_MANY_ARGUMENTS;
    return 0;
}

// An empty argument counts as left out, the same as a missing one. The pointer returned refers
// into args and lives no longer than that array.
const Cy_Variant* OptionalArg(const Cy_Variant* args, int argc, int index)
{
    if (!args || index >= argc || args[index].IsEmptyOrNull())
        return nullptr;
    return &args[index];
}

// Null for anything that is not a node object. The variant is dereferenced first so that a
// reference to an object is accepted too, and the type test has to come before the static_cast,
// which checks nothing itself.
Cy_DomNode* NodeArg(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() != CY_VT_OBJECT)
        return nullptr;
    Cy_Object* object = v.ToObject();
    if (!object || !object->IsInstanceOf(Cy_DomNode::_TypeCode()))
        return nullptr;
    return static_cast<Cy_DomNode*>(object);
}

// On a mismatch node is set to null as well, so it never keeps an earlier value.
int32_t RequireNodeArg(const Cy_Variant& value, Cy_DomNode*& node)
{
    node = NodeArg(value);
    return node ? 0 : CY_E_DATATYPE_MISMATCH;
}

Cy_XString TextArg(const Cy_Variant& value)
{
    return value.ToString();
}

// Turns a null pointer into a script null, which is how the members below report "no such node"
// and refused edits while still returning 0.
void SetObjectOrNull(Cy_Variant& result, const Cy_Object* object)
{
    if (object)
        result.SetObject(object, 0);
    else
        result.SetNULL();
}

// Copies text that stays owned by libxml2, such as a node's name or a namespace's href. Null gives
// an empty string. Text without four-byte characters is taken over byte for byte; only the rest
// goes through the code page conversion.
Cy_XString FromXml(const xmlChar* text)
{
    if (!text)
        return Cy_XString();
    const char* bytes = reinterpret_cast<const char*>(text);
    const int length = static_cast<int>(std::strlen(bytes));
    if (!CyHasFourByteChars(bytes, length))
        return Cy_XString(bytes, length);
    Cy_XString converted;
    converted.ConvertCodePageFrom(bytes, length, 65001);
    return converted;
}

// For strings that libxml2 allocated for the caller, as xmlNodeGetContent and xmlGetNodePath do.
// Passing those to FromXml would leak them, and passing a borrowed string here would free storage
// that the tree still uses.
Cy_XString TakeXml(xmlChar* text)
{
    Cy_XString result = FromXml(text);
    if (text)
        xmlFree(text);
    return result;
}

// Changes only A to Z, whatever the locale: 'Q' is 81, and 81 - 65 + 97 gives 113, 'q'. Bytes of
// multi-byte UTF-8 characters lie above that range and stay intact.
Cy_XString AsciiLower(const char* text)
{
    Cy_XString lower(text ? text : "");
    const int n = lower.GetLength();
    for (int i = 0; i < n; ++i) {
        const char c = lower.GetAt(i);
        if (c >= 'A' && c <= 'Z')
            lower.SetAt(i, static_cast<char>(c - 'A' + 'a'));
    }
    return lower;
}

// Finds the document object through the _private link of the libxml2 document. Null means that no
// document object is bound, and then no node objects can be created for its nodes either (see
// CyDomLookup).
Cy_DomDocument* DomDocOf(const xmlDoc* doc)
{
    if (!doc || !doc->_private)
        return nullptr;
    Cy_Object* object = static_cast<Cy_Object*>(doc->_private);
    return object->IsInstanceOf(Cy_DomDocument::_TypeCode()) ? static_cast<Cy_DomDocument*>(object) : nullptr;
}

namespace {

// Cuts both directions of the binding: the node's _private and the object's pointer to the node.
// The object itself lives on, empty, for whoever still holds a reference to it.
void ForgetOne(xmlNode* node)
{
    if (!node->_private)
        return;
    Cy_Object* object = static_cast<Cy_Object*>(node->_private);
    node->_private = nullptr;
    if (object->IsInstanceOf(Cy_DomNode::_TypeCode()))
        static_cast<Cy_DomNode*>(object)->ForgetNode();
}

// An entity reference's children are its entity's declaration, shared and
// not freed with the reference.
xmlNode* OwnedChildren(const xmlNode* node)
{
    return node->type == XML_ENTITY_REF_NODE ? nullptr : node->children;
}

}  // namespace

// Unbinds the objects of a whole subtree before libxml2 frees it. The walk is a preorder loop
// without recursion, so a deeply nested document cannot exhaust the stack. Documents and namespace
// records are left out, the latter because they don't have the layout of a node.
void DomForgetSubtree(xmlNode* root)
{
    if (!root || IsDocNode(root) || root->type == XML_NAMESPACE_DECL)
        return;
    xmlNode* node = root;
    for (;;) {
        ForgetOne(node);
        // Attributes hang on properties, not on children, so the walk down the tree would miss
        // them and the text nodes of their values.
        if (node->type == XML_ELEMENT_NODE)
            for (xmlAttr* attr = node->properties; attr; attr = attr->next) {
                ForgetOne(reinterpret_cast<xmlNode*>(attr));
                for (xmlNode* part = attr->children; part; part = part->next)
                    ForgetOne(part);
            }
        if (xmlNode* first = OwnedChildren(node)) {
            node = first;
            continue;
        }
        // Climbs until some ancestor has a next sibling, stopping at root so that the siblings of
        // root are never touched. For root a with children b and d, and c inside b, the order is
        // a, b, c, then up to b, across to d, up to a and out.
        while (node != root && !node->next)
            node = node->parent;
        if (node == root || !node)
            return;
        node = node->next;
    }
}

// Leaves the binding of node itself alone, for edits that replace the content but keep the node.
void DomForgetChildren(xmlNode* node)
{
    if (!node || IsDocNode(node))
        return;
    for (xmlNode* child = OwnedChildren(node); child; child = child->next)
        DomForgetSubtree(child);
}

// Takes a node out of its place without freeing it. A node that has no parent already may be
// passed too. Attributes go through the libxml2 DOM wrapper call, and if that doesn't detach them,
// through the plain unlink below.
void DomUnlink(xmlNode* node)
{
    if (!node || IsDocNode(node))
        return;
    if (node->type == XML_ATTRIBUTE_NODE && node->parent && node->doc) {
        // Re-homes the attribute's namespace before it leaves its element.
        if (xmlDOMWrapRemoveNode(nullptr, node->doc, node, 0) == 0 && !node->parent)
            return;
    }
    xmlUnlinkNode(node);
    // Has to follow the unlink: with the old ancestors out of reach, namespaces that the subtree
    // took from them get declarations on this element.
    if (node->type == XML_ELEMENT_NODE && node->doc)
        xmlDOMWrapReconcileNamespaces(nullptr, node, 0);
}

// Frees a node that no tree holds. One that still has a parent is ignored, so callers must unlink
// first. The objects are unbound before the free, since afterwards their nodes could no longer be
// read.
void DomFreeDetached(xmlNode* node)
{
    if (!node || node->parent || IsDocNode(node) || node->type == XML_NAMESPACE_DECL)
        return;
    DomForgetSubtree(node);
    xmlFreeNode(node);
}

}  // namespace lum::dom

// --- lookups --------------------------------------------------------------------------------------

Cy_DomNode* CyDomLookup(xmlNode* node, uintptr_t typeCode)
{
    // Namespace records in XPath results are not nodes and have no _private.
    if (!node || node->type == XML_NAMESPACE_DECL)
        return nullptr;
    // A bound node always answers with its existing object, which keeps one object per node. If
    // that object is of another type than the one asked for, the answer is null and no second
    // object is made.
    if (node->_private) {
        Cy_Object* object = static_cast<Cy_Object*>(node->_private);
        return object->IsInstanceOf(typeCode) ? static_cast<Cy_DomNode*>(object) : nullptr;
    }
    // Objects for documents are not created here, so an unbound document gives null.
    if (IsDocNode(node))
        return nullptr;
    Cy_DomDocument* document = DomDocOf(node->doc);
    if (!document)
        return nullptr;
    // Node objects come into being on first access, through the document object. One of the wrong
    // type is still created and bound; only the answer to this call is null.
    Cy_DomNode* created = document->CreateDomNodeObject(node);
    return created && created->IsInstanceOf(typeCode) ? created : nullptr;
}

// Accepts any kind of node object, as the type asked for is the common base class.
Cy_DomNode* Cy_DomNode::FromXmlNode(xmlNode* node)
{
    return CyDomLookup(node, _TypeCode());
}

// --- type, maps, life ----------------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_DomNode, Cy_Object, "DomNode")

namespace {

constexpr uint32_t kRO = CY_PROPFLAG_READONLY;

// Script properties with their getters. Rows marked kRO have no setter; namespaceURI, nodeValue,
// prefix and textContent are the writable ones and name a setter as second template argument.
constexpr _MAP_OBJPROP_INFO kNodeProps[] = {
    PropRow<&Cy_DomNode::get_childNodes>("childNodes", 501, "NodeList", kRO),
    PropRow<&Cy_DomNode::get_firstChild>("firstChild", 502, "Node", kRO),
    PropRow<&Cy_DomNode::get_lastChild>("lastChild", 503, "Node", kRO),
    PropRow<&Cy_DomNode::get_namespaceURI, &Cy_DomNode::set_namespaceURI>("namespaceURI", 504, "String", 0),
    PropRow<&Cy_DomNode::get_nextSibling>("nextSibling", 505, "Node", kRO),
    PropRow<&Cy_DomNode::get_nodeName>("nodeName", 506, "String", kRO),
    PropRow<&Cy_DomNode::get_nodePath>("nodePath", 507, "String", kRO),
    PropRow<&Cy_DomNode::get_nodeType>("nodeType", 508, "Number", kRO),
    PropRow<&Cy_DomNode::get_nodeValue, &Cy_DomNode::set_nodeValue>("nodeValue", 509, "String", 0),
    PropRow<&Cy_DomNode::get_ownerDocument>("ownerDocument", 510, "Document", kRO),
    PropRow<&Cy_DomNode::get_parentNode>("parentNode", 511, "Node", kRO),
    PropRow<&Cy_DomNode::get_prefix, &Cy_DomNode::set_prefix>("prefix", 512, "String", 0),
    PropRow<&Cy_DomNode::get_previousSibling>("previousSibling", 513, "Node", kRO),
    PropRow<&Cy_DomNode::get_textContent, &Cy_DomNode::set_textContent>("textContent", 514, "String", 0),
    PropRow<&Cy_DomNode::get_sourceContent>("sourceContent", 515, "String", kRO),
    PropRow<&Cy_DomNode::get_source>("source", 516, "String", kRO),
};

// The last number in a row equals the argument count that the method's CheckArgs call demands, for
// instance 2 for insertBefore. Change both together.
constexpr _MAP_OBJMETHOD_INFO kNodeMethods[] = {
    MethodRow<&Cy_DomNode::method_appendChild>("appendChild", "appendChild(newNode)", 5001, 1),
    MethodRow<&Cy_DomNode::method_cloneNode>("cloneNode", "cloneNode(include_all)", 5002, 1),
    MethodRow<&Cy_DomNode::method_hasAttributes>("hasAttributes", "hasAttributes()", 5003, 0),
    MethodRow<&Cy_DomNode::method_hasChildNodes>("hasChildNodes", "hasChildNodes()", 5004, 0),
    MethodRow<&Cy_DomNode::method_insertBefore>("insertBefore", "insertBefore(newChild,refChild)", 5005, 2),
    MethodRow<&Cy_DomNode::method_lookupNamespaceURI>("lookupNamespaceURI", "lookupNamespaceURI(prefix)", 5006, 1),
    MethodRow<&Cy_DomNode::method_lookupPrefix>("lookupPrefix", "lookupPrefix(URI)", 5007, 1),
    MethodRow<&Cy_DomNode::method_removeChild>("removeChild", "removeChild(node)", 5008, 1),
    MethodRow<&Cy_DomNode::method_replaceChild>("replaceChild", "replaceChild(newNode,oldNode)", 5009, 2),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DomNode, Cy_Object, kNodeProps, kNodeMethods)

Cy_DomNode::Cy_DomNode(xmlNode* node)
{
    // The qualified name makes plain that no derived version runs: the derived part of the object
    // doesn't exist yet.
    Cy_DomNode::Set(node);
}

Cy_DomNode::~Cy_DomNode()
{
    // Only the base cleanup can run here, since the derived parts are gone already. Calling it
    // again after a derived destructor did is harmless, because a cleared m_pNode skips the write
    // to the node.
    Cy_DomNode::OnDestroy();
    SetParentObject(nullptr);
}

const char* Cy_DomNode::GetTypeName() const
{
    return _TypeName();
}

Cy_Object* Cy_DomNode::GetRunBaseObject() const
{
    return m_pRunBase;
}

void Cy_DomNode::SetRunBaseObject(Cy_Object* base)
{
    m_pRunBase = base;
}

const char* Cy_DomNode::GetName() const
{
    return m_name.GetString();
}

void Cy_DomNode::SetName(const char* name)
{
    m_name = name;
}

// Binds object and node to each other, and also serves to refresh m_pOwnerDoc after a move. It
// doesn't clear the _private of a node held before, which is why InsertBefore calls ForgetNode
// ahead of a rebind.
void Cy_DomNode::Set(xmlNode* node)
{
    m_pNode = node;
    m_pOwnerDoc = nullptr;
    if (!node)
        return;
    // Stored as Cy_Object* because readers cast the void pointer back to exactly that type;
    // storing a Cy_DomNode* could give them a different address.
    node->_private = static_cast<Cy_Object*>(this);
    m_pOwnerDoc = IsDocNode(node) ? nullptr : DomDocOf(node->doc);
}

// Clears the node's link only if it still points to this object, so a binding taken over by
// another object survives. A document object has no m_pOwnerDoc, so the _private of its document
// is not touched here.
void Cy_DomNode::OnDestroy()
{
    if (m_pNode && m_pOwnerDoc && m_pNode->_private == static_cast<Cy_Object*>(this))
        m_pNode->_private = nullptr;
    m_pNode = nullptr;
    m_pOwnerDoc = nullptr;
}

// Unlike OnDestroy this doesn't write to the node, which may have been freed already, as after a
// text merge in AppendChild. The other members treat a null m_pNode as "no node" and return empty
// answers.
void Cy_DomNode::ForgetNode()
{
    m_pNode = nullptr;
    m_pOwnerDoc = nullptr;
}

// --- names and values ----------------------------------------------------------------------------

namespace {

// Node kinds that keep their text in the node itself rather than in child nodes.
bool HoldsContent(const xmlNode* node)
{
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return true;
    default:
        return false;
    }
}

// Nodes that may move, be removed or be cloned (rule 1 above).
bool IsTreeNode(const xmlNode* node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
        return true;
    default:
        return false;
    }
}

// Kinds that can be the parent in an edit: elements, fragments and documents.
bool IsContainer(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_DOCUMENT_FRAG_NODE || IsDocNode(node);
}

// The cycle test of the edits: called with the moving node and its future parent, it is true when
// the move would put the node inside itself.
bool IsAncestorOrSelf(const xmlNode* candidate, const xmlNode* node)
{
    for (; node; node = node->parent)
        if (node == candidate)
            return true;
    return false;
}

// Elements and attributes carry a namespace record; other node structures
// have other fields at that place.
bool HasNsField(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE;
}

}  // namespace

// HTML documents report the same type as XML ones, 9 instead of 13 in libxml2's numbering, so
// scripts need only one test. 0 means the object has no node.
int Cy_DomNode::GetNodeType() const
{
    if (!m_pNode)
        return 0;
    return m_pNode->type == XML_HTML_DOCUMENT_NODE ? XML_DOCUMENT_NODE : m_pNode->type;
}

int Cy_DomNode::GetLineNumber() const
{
    return m_pNode ? static_cast<int>(xmlGetLineNo(m_pNode)) : -1;
}

Cy_XString Cy_DomNode::GetNodeName() const
{
    if (!m_pNode)
        return Cy_XString::_CyNullString;
    // These kinds get fixed names because libxml2's own name field doesn't suit them: it holds
    // "text" for a text node, for example, and nothing for a CDATA section. Elements, attributes
    // and processing instructions use the field.
    switch (m_pNode->type) {
    case XML_TEXT_NODE:
        return Cy_XString("#text");
    case XML_CDATA_SECTION_NODE:
        return Cy_XString("#cdata-section");
    case XML_COMMENT_NODE:
        return Cy_XString("#Comment");
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
        return Cy_XString("#document");
    case XML_DOCUMENT_FRAG_NODE:
        return Cy_XString("#document fragment");
    default:
        return FromXml(m_pNode->name);
    }
}

// Elements, fragments and documents have no value and give the null string; GetTextContent is the
// one that collects their text. For an attribute, libxml2 joins the parts of the value, entity
// references included.
Cy_XString Cy_DomNode::GetNodeValue() const
{
    if (!m_pNode || !(HoldsContent(m_pNode) || m_pNode->type == XML_ATTRIBUTE_NODE))
        return Cy_XString::_CyNullString;
    return TakeXml(xmlNodeGetContent(m_pNode));
}

void Cy_DomNode::SetNodeValue(const Cy_XString& value)
{
    if (!m_pNode)
        return;
    lum::XmlText text(value.GetString());
    if (m_pNode->type == XML_ATTRIBUTE_NODE) {
        // Only a text child is rewritten: setting the content of an entity
        // reference would free the entity's shared declaration.
        xmlNode* first = m_pNode->children;
        if (first && first->type == XML_TEXT_NODE)
            xmlNodeSetContent(first, text.Get());
    } else if (HoldsContent(m_pNode)) {
        xmlNodeSetContent(m_pNode, text.Get());
    }
}

Cy_XString Cy_DomNode::GetTextContent() const
{
    if (!m_pNode)
        return Cy_XString::_CyNullString;
    return TakeXml(xmlNodeGetContent(m_pNode));
}

void Cy_DomNode::SetTextContent(const Cy_XString& textContent)
{
    if (!m_pNode)
        return;
    lum::XmlText text(textContent.GetString());
    switch (m_pNode->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
    case XML_DOCUMENT_FRAG_NODE:
        // libxml2 frees the old children: their objects let go first.
        DomForgetChildren(m_pNode);
        xmlNodeSetContent(m_pNode, text.Get());
        break;
    // These kinds have no child nodes, so there are no objects to unbind before the content is
    // replaced.
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        xmlNodeSetContent(m_pNode, text.Get());
        break;
    // Documents, entity references and declarations are left unchanged.
    default:
        break;
    }
}

// An XPath-like location, such as /list/item[2] for the second item element.
Cy_XString Cy_DomNode::GetNodePath() const
{
    if (!m_pNode)
        return Cy_XString::_CyNullString;
    return TakeXml(xmlGetNodePath(m_pNode));
}

// Serializes the node and then decodes the result in two steps, first percent sequences and then
// XML escapes. The answer is therefore readable text, not markup that is sure to parse again:
// "a%20b" in the node comes out as "a b".
Cy_XString Cy_DomNode::GetNodeSource() const
{
    if (!m_pNode || !m_pNode->doc || m_pNode->type == XML_NAMESPACE_DECL)
        return Cy_XString::_CyNullString;
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return Cy_XString::_CyNullString;
    if (IsHtmlDoc(m_pNode->doc))
        htmlNodeDump(buffer, m_pNode->doc, m_pNode);
    else
        xmlNodeDump(buffer, m_pNode->doc, m_pNode, 0, 1);
    Cy_XString source;
    // These bytes belong to the buffer, so the buffer may be freed only after the decoded copy has
    // been made.
    const xmlChar* bytes = xmlBufferContent(buffer);
    const int length = xmlBufferLength(buffer);
    if (bytes && length > 0) {
        char* unescaped = xmlURIUnescapeString(reinterpret_cast<const char*>(bytes), length, nullptr);
        if (unescaped) {
            source = CyDecodeXml(FromXml(reinterpret_cast<const xmlChar*>(unescaped)));
            xmlFree(unescaped);
        }
    }
    xmlBufferFree(buffer);
    return source;
}

// The sources of the children joined together, without the node's own tags. A document gives its
// whole source instead. Reading this creates an object for each child that has none yet.
Cy_XString Cy_DomNode::GetSourceContent() const
{
    if (!m_pNode || !m_pNode->doc)
        return Cy_XString::_CyNullString;
    if (IsDocNode(m_pNode))
        return GetNodeSource();
    Cy_XString content;
    for (xmlNode* child = m_pNode->type == XML_ENTITY_REF_NODE ? nullptr : m_pNode->children; child;
         child = child->next)
        if (Cy_DomNode* object = FromXmlNode(child))
            content += object->GetNodeSource();
    return content;
}

Cy_XString Cy_DomNode::GetNamespaceURI() const
{
    if (!m_pNode || !HasNsField(m_pNode) || !m_pNode->ns)
        return Cy_XString::_CyNullString;
    return FromXml(m_pNode->ns->href);
}

// Only switches to a declaration that is already in scope at the node. It never adds one, so an
// unknown URI leaves the node unchanged.
void Cy_DomNode::SetNamespaceURI(const Cy_XString& uri)
{
    if (!m_pNode || !HasNsField(m_pNode) || !m_pNode->doc)
        return;
    lum::XmlText text(uri.GetString());
    if (xmlNs* ns = xmlSearchNsByHref(m_pNode->doc, m_pNode, text.Get()))
        xmlSetNs(m_pNode, ns);
}

Cy_XString Cy_DomNode::GetNamespacePrefix() const
{
    if (!m_pNode || !HasNsField(m_pNode) || !m_pNode->ns)
        return Cy_XString::_CyNullString;
    return FromXml(m_pNode->ns->prefix);
}

// Moves the node to the namespace that the prefix is bound to, so the URI may change as well. With
// xmlns:a="u1" and xmlns:b="u2" in scope, setting "a" on a node in u2 puts it in u1.
void Cy_DomNode::SetNamespacePrefix(const Cy_XString& prefix)
{
    if (!m_pNode || !HasNsField(m_pNode) || !m_pNode->doc)
        return;
    lum::XmlText text(prefix.GetString());
    if (xmlNs* ns = xmlSearchNs(m_pNode->doc, m_pNode, text.Get()))
        xmlSetNs(m_pNode, ns);
}

// An empty prefix gives the null string, so the default namespace cannot be asked for here.
Cy_XString Cy_DomNode::LookupNamespaceURI(const Cy_XString& prefix) const
{
    if (!m_pNode || !m_pNode->doc || IsDocNode(m_pNode) || prefix.IsEmpty())
        return Cy_XString::_CyNullString;
    lum::XmlText text(prefix.GetString());
    xmlNs* ns = xmlSearchNs(m_pNode->doc, m_pNode, text.Get());
    return ns ? FromXml(ns->href) : Cy_XString::_CyNullString;
}

Cy_XString Cy_DomNode::LookupPrefix(const Cy_XString& uri) const
{
    if (!m_pNode || !m_pNode->doc || IsDocNode(m_pNode) || uri.IsEmpty())
        return Cy_XString::_CyNullString;
    lum::XmlText text(uri.GetString());
    xmlNs* ns = xmlSearchNsByHref(m_pNode->doc, m_pNode, text.Get());
    // A default namespace has no prefix, so finding one gives an empty string, the same as finding
    // nothing.
    return ns ? FromXml(ns->prefix) : Cy_XString::_CyNullString;
}

// --- navigation ------------------------------------------------------------------------------------

Cy_DomNode* Cy_DomNode::GetParent() const
{
    return m_pNode ? FromXmlNode(m_pNode->parent) : nullptr;
}

Cy_DomNode* Cy_DomNode::GetFirstChild() const
{
    // The children of an entity reference belong to the shared entity declaration. Handing them
    // out would let scripts edit or move nodes that the reference doesn't own.
    if (!m_pNode || m_pNode->type == XML_ENTITY_REF_NODE)
        return nullptr;
    return FromXmlNode(m_pNode->children);
}

Cy_DomNode* Cy_DomNode::GetLastChild() const
{
    if (!m_pNode || m_pNode->type == XML_ENTITY_REF_NODE)
        return nullptr;
    return FromXmlNode(xmlGetLastChild(m_pNode));
}

Cy_DomNode* Cy_DomNode::GetNextSibling() const
{
    return m_pNode && !IsDocNode(m_pNode) ? FromXmlNode(m_pNode->next) : nullptr;
}

Cy_DomNode* Cy_DomNode::GetPrevSibling() const
{
    return m_pNode && !IsDocNode(m_pNode) ? FromXmlNode(m_pNode->prev) : nullptr;
}

// libxml2 points the doc field of a document at itself, so a document object answers with itself
// rather than with null.
Cy_DomDocument* Cy_DomNode::GetOwnerDocument() const
{
    return m_pNode ? DomDocOf(m_pNode->doc) : nullptr;
}

// The type has to be tested before properties is read, because only elements have that field.
// Namespace declarations are kept elsewhere, so an element with nothing but xmlns:x="u" gives
// false.
bool Cy_DomNode::HasAttributes() const
{
    return m_pNode && m_pNode->type == XML_ELEMENT_NODE && m_pNode->properties;
}

bool Cy_DomNode::HasChildNodes() const
{
    return m_pNode && m_pNode->type != XML_ENTITY_REF_NODE && m_pNode->children;
}

// False means only that the list could not take an entry. A missing node or list and an entity
// reference count as "nothing to add" and give true.
bool Cy_DomNode::GetChildNodeList(xmlNode* node, Cy_DomNodeArrayObject* list)
{
    if (!node || !list || node->type == XML_ENTITY_REF_NODE)
        return true;
    for (xmlNode* child = node->children; child; child = child->next)
        if (list->Add(Cy_ObjectPtr(FromXmlNode(child))) < 0)
            return false;
    return true;
}

// Builds a new list on each call. It is a snapshot, so later edits of the tree don't show in it.
// An object without a node gives an empty list; null means the list could not be built.
Cy_DomNodeArrayObject* Cy_DomNode::GetChilds() const
{
    auto* list = new Cy_DomNodeArrayObject;
    if (list && !GetChildNodeList(m_pNode, list)) {
        list->Release();  // never held: the count is still 0
        return nullptr;
    }
    return list;
}

// --- tree edits --------------------------------------------------------------------------------------

namespace {

// Re-homes a detached node in the document it is about to enter (rule 3);
// false when libxml2 cannot, and the node stays where it was.
bool AdoptInto(xmlNode* node, xmlDoc* target, xmlNode* newParent)
{
    if (node->doc == target)
        return true;
    if (!node->doc || !target)
        return false;
    // Only an element can supply namespace declarations to the adopted node. For a document or a
    // fragment as parent, libxml2 gets no context.
    xmlNode* context = newParent && newParent->type == XML_ELEMENT_NODE ? newParent : nullptr;
    return xmlDOMWrapAdoptNode(nullptr, node->doc, node, target, context, 0) == 0 && node->doc == target;
}

// An element holds one attribute of a name and namespace: the one about to
// be added replaces any other, which is removed and freed here rather than
// inside libxml2, so its object lets go first.
void DropSameNamedAttribute(xmlNode* element, xmlNode* attr)
{
    const xmlChar* href = attr->ns ? attr->ns->href : nullptr;
    // xmlHasNsProp can also return a default value's declaration from the DTD, which must not be
    // freed here, hence the type test below.
    xmlAttr* existing = xmlHasNsProp(element, attr->name, href);
    if (existing && existing->type == XML_ATTRIBUTE_NODE && reinterpret_cast<xmlNode*>(existing) != attr) {
        xmlNode* old = reinterpret_cast<xmlNode*>(existing);
        // The unlink must come first, because DomFreeDetached ignores a node that still has a
        // parent.
        xmlUnlinkNode(old);
        DomFreeDetached(old);
    }
}

}  // namespace

// Brings the objects in line after a move: it rebinds moved and, if the document changed,
// transfers its objects between the registries. oldDoc has to be read before the edit, since Set
// overwrites m_pOwnerDoc here.
void Cy_DomNode::AfterMove(Cy_DomNode* moved, Cy_DomDocument* oldDoc)
{
    xmlNode* node = moved ? moved->m_pNode : nullptr;
    if (!node)
        return;
    moved->Set(node);
    Cy_DomDocument* newDoc = moved->m_pOwnerDoc;
    if (!newDoc || newDoc == oldDoc)
        return;
    xmlDoc* target = node->doc;
    if (oldDoc) {
        Cy_DomNodeArray& oldRegistry = oldDoc->Registry();
        // Finds the objects of the moved subtree by their node's document, which adoption has
        // already changed. The loop runs backwards because RemoveAt shifts later entries down:
        // after entry 2 is removed, the old entry 3 takes its place, and that one has been checked
        // already.
        for (int i = oldRegistry.GetCount() - 1; i >= 0; --i) {
            auto* object = static_cast<Cy_DomNode*>(oldRegistry.GetAt(i));
            if (!object || !object->m_pNode || object->m_pNode->doc != target)
                continue;
            object->Set(object->m_pNode);
            // When the new registry cannot take it, the old one keeps its
            // reference: dropping it could free an object its node still
            // points to.
            if (newDoc->Registry().Add(object) >= 0)
                oldRegistry.RemoveAt(i, 1);
        }
    }
    // No result to report through: when memory runs out, moved stays out of
    // the registry and lives by the references its callers hold.
    if (newDoc->Registry().IndexOf(moved) < 0)
        (void)newDoc->Registry().Add(moved);
}

// Adds the child at the end of this node, taking it out of its old place first. All refusals that
// depend on the node kinds or on a cycle come before DomUnlink, so they leave both trees
// untouched.
Cy_DomNode* Cy_DomNode::AppendChild(Cy_DomNode* newChild)
{
    xmlNode* parent = m_pNode;
    xmlNode* child = newChild ? newChild->m_pNode : nullptr;
    if (!parent || !child || !IsContainer(parent))
        return nullptr;
    // An attribute may go only into an element; for any other child the rule about tree nodes
    // decides.
    if (child->type == XML_ATTRIBUTE_NODE ? parent->type != XML_ELEMENT_NODE : !IsTreeNode(child))
        return nullptr;
    if (IsAncestorOrSelf(child, parent))
        return nullptr;
    Cy_DomDocument* oldDoc = newChild->m_pOwnerDoc;
    // From here on the child is out of its old place, whatever the later calls return.
    DomUnlink(child);
    if (!AdoptInto(child, parent->doc, parent))
        return nullptr;
    if (child->type == XML_ATTRIBUTE_NODE)
        DropSameNamedAttribute(parent, child);
    // When both the child and the parent's last child are texts, libxml2 joins them. Appending "b"
    // to an element that holds "a" leaves one text "ab", and the result of this method is then
    // null although the text was added.
    xmlNode* added = xmlAddChild(parent, child);
    if (!added) {
        // The child may have changed documents although it was not linked in, so the registries
        // need updating on this path too.
        AfterMove(newChild, oldDoc);
        return nullptr;
    }
    if (added != child) {
        // libxml2 merged the text into its neighbour and freed it.
        newChild->ForgetNode();
        return nullptr;
    }
    AfterMove(newChild, oldDoc);
    return newChild;
}

// Puts newChild directly before refChild, under the parent of refChild. Attributes are refused,
// since they are not tree nodes.
Cy_DomNode* Cy_DomNode::InsertBefore(Cy_DomNode* newChild, Cy_DomNode* refChild)
{
    xmlNode* child = newChild ? newChild->m_pNode : nullptr;
    xmlNode* ref = refChild ? refChild->m_pNode : nullptr;
    // A node cannot go before itself: unlinking it would also remove the reference point.
    if (!m_pNode || !child || !ref || child == ref)
        return nullptr;
    if (!IsTreeNode(child) || !IsTreeNode(ref) || !ref->parent || !IsContainer(ref->parent))
        return nullptr;
    if (IsAncestorOrSelf(child, ref->parent))
        return nullptr;
    Cy_DomDocument* oldDoc = newChild->m_pOwnerDoc;
    DomUnlink(child);
    if (!AdoptInto(child, ref->doc, ref->parent))
        return nullptr;
    // Text may merge with a text on either side. Inserting "a" before the text "b" leaves the
    // reference node holding "ab" and frees the new node.
    xmlNode* added = xmlAddPrevSibling(ref, child);
    if (!added) {
        AfterMove(newChild, oldDoc);
        return nullptr;
    }
    if (added != child) {
        // Merged into a neighbouring text, which libxml2 returns; the new
        // node's storage is gone. A neighbour that has an object of its own
        // keeps it (one object per node), and that object is the answer.
        newChild->ForgetNode();
        if (added->_private)
            return FromXmlNode(added);
        // The surviving text has no object yet, so newChild takes it over and the caller can go on
        // using the object it passed in.
        newChild->Set(added);
    }
    AfterMove(newChild, oldDoc);
    return newChild;
}

// Returns the replaced node's object, not the new one. A child may replace its own wrapper: with w
// inside p and c inside w, replacing w by c first takes c out of w and then puts it in the place
// of w.
Cy_DomNode* Cy_DomNode::ReplaceChild(Cy_DomNode* newChild, Cy_DomNode* oldChild)
{
    xmlNode* child = newChild ? newChild->m_pNode : nullptr;
    xmlNode* old = oldChild ? oldChild->m_pNode : nullptr;
    if (!m_pNode || !child || !old || child == old)
        return nullptr;
    if (!IsTreeNode(child) || !IsTreeNode(old) || !old->parent || !IsContainer(old->parent))
        return nullptr;
    if (IsAncestorOrSelf(child, old->parent))
        return nullptr;
    Cy_DomDocument* oldDoc = newChild->m_pOwnerDoc;
    DomUnlink(child);
    if (!AdoptInto(child, old->doc, old->parent))
        return nullptr;
    if (!xmlReplaceNode(old, child)) {
        AfterMove(newChild, oldDoc);
        return nullptr;
    }
    // The old node left its place through xmlReplaceNode and not DomUnlink, so its namespace
    // references are made its own here. It isn't freed, and its object stays bound to it.
    if (old->type == XML_ELEMENT_NODE)
        xmlDOMWrapReconcileNamespaces(nullptr, old, 0);
    AfterMove(newChild, oldDoc);
    return oldChild;
}

// Detaches the node but keeps it and its object alive, so the same object can be inserted again.
// Attributes are accepted as well as tree nodes.
Cy_DomNode* Cy_DomNode::RemoveChild(Cy_DomNode* childObject)
{
    xmlNode* child = childObject ? childObject->m_pNode : nullptr;
    if (!m_pNode || !child)
        return nullptr;
    if (!IsTreeNode(child) && child->type != XML_ATTRIBUTE_NODE)
        return nullptr;
    DomUnlink(child);
    return childObject;
}

Cy_DomNode* Cy_DomNode::CloneNode(bool deep)
{
    if (!m_pNode || !m_pNode->doc || (!IsTreeNode(m_pNode) && m_pNode->type != XML_ATTRIBUTE_NODE))
        return nullptr;
    // For libxml2, 1 copies the whole subtree, and 2 copies attributes and namespaces but no
    // children, so a shallow clone keeps its attributes. The copy has no parent until it is
    // inserted.
    xmlNode* copy = xmlDocCopyNode(m_pNode, m_pNode->doc, deep ? 1 : 2);
    if (!copy)
        return nullptr;
    Cy_DomNode* object = FromXmlNode(copy);
    // Without an object nothing refers to the copy, so it would leak if it weren't freed here.
    if (!object)
        DomFreeDetached(copy);
    return object;
}

// --- script members ----------------------------------------------------------------------------------

int32_t Cy_DomNode::get_childNodes(Cy_Variant& out) const
{
    // Each read builds a new list, so a script loop should fetch it once rather than on every
    // pass.
    SetObjectOrNull(out, GetChilds());
    return 0;
}

int32_t Cy_DomNode::get_firstChild(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetFirstChild());
    return 0;
}

int32_t Cy_DomNode::get_lastChild(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetLastChild());
    return 0;
}

int32_t Cy_DomNode::get_namespaceURI(Cy_Variant& out) const
{
    out.Set(GetNamespaceURI());
    return 0;
}

int32_t Cy_DomNode::set_namespaceURI(const Cy_Variant& value)
{
    // The setters return 0 even when the node was left unchanged, here for a URI with no
    // declaration in scope.
    SetNamespaceURI(TextArg(value));
    return 0;
}

int32_t Cy_DomNode::get_nextSibling(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetNextSibling());
    return 0;
}

int32_t Cy_DomNode::get_nodeName(Cy_Variant& out) const
{
    out.Set(GetNodeName());
    return 0;
}

int32_t Cy_DomNode::get_nodePath(Cy_Variant& out) const
{
    out.Set(GetNodePath());
    return 0;
}

int32_t Cy_DomNode::get_nodeType(Cy_Variant& out) const
{
    out.Set(static_cast<int32_t>(GetNodeType()));
    return 0;
}

int32_t Cy_DomNode::get_nodeValue(Cy_Variant& out) const
{
    out.Set(GetNodeValue());
    return 0;
}

int32_t Cy_DomNode::set_nodeValue(const Cy_Variant& value)
{
    SetNodeValue(TextArg(value));
    return 0;
}

int32_t Cy_DomNode::get_ownerDocument(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetOwnerDocument());
    return 0;
}

int32_t Cy_DomNode::get_parentNode(Cy_Variant& out) const
{
    // For the top element this is the document's object; a detached node gives null.
    SetObjectOrNull(out, GetParent());
    return 0;
}

int32_t Cy_DomNode::get_prefix(Cy_Variant& out) const
{
    out.Set(GetNamespacePrefix());
    return 0;
}

int32_t Cy_DomNode::set_prefix(const Cy_Variant& value)
{
    SetNamespacePrefix(TextArg(value));
    return 0;
}

int32_t Cy_DomNode::get_previousSibling(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetPrevSibling());
    return 0;
}

int32_t Cy_DomNode::get_textContent(Cy_Variant& out) const
{
    out.Set(GetTextContent());
    return 0;
}

int32_t Cy_DomNode::set_textContent(const Cy_Variant& value)
{
    SetTextContent(TextArg(value));
    return 0;
}

int32_t Cy_DomNode::get_sourceContent(Cy_Variant& out) const
{
    out.Set(GetSourceContent());
    return 0;
}

int32_t Cy_DomNode::get_source(Cy_Variant& out) const
{
    out.Set(GetNodeSource());
    return 0;
}

int32_t Cy_DomNode::method_appendChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // CheckArgs comes first in every method, because only it guarantees that the args entries read
    // afterwards exist.
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    Cy_DomNode* child = nullptr;
    if (const int32_t code = RequireNodeArg(args[0], child))
        return code;
    // A refused edit gives a null result with status 0; only wrong arguments give an error code.
    // Merged text also gives null here.
    SetObjectOrNull(result, AppendChild(child));
    return 0;
}

int32_t Cy_DomNode::method_cloneNode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The argument is required: a call without it is an error, not a shallow clone.
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, CloneNode(args[0].ToBoolean() != 0));
    return 0;
}

int32_t Cy_DomNode::method_hasAttributes(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // With a maximum of 0, any argument at all gives CY_E_DOM_TOO_MANY_ARGUMENTS.
    if (const int32_t code = CheckArgs(args, argc, 0, 0, 0))
        return code;
    result.SetBoolean(HasAttributes() ? 1 : 0);
    return 0;
}

int32_t Cy_DomNode::method_hasChildNodes(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 0, 0, 0))
        return code;
    result.SetBoolean(HasChildNodes() ? 1 : 0);
    return 0;
}

int32_t Cy_DomNode::method_insertBefore(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Both arguments are strict, so a null reference node is an error and doesn't mean "append at
    // the end".
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x3))
        return code;
    Cy_DomNode* child = nullptr;
    Cy_DomNode* ref = nullptr;
    if (const int32_t code = RequireNodeArg(args[0], child))
        return code;
    if (const int32_t code = RequireNodeArg(args[1], ref))
        return code;
    SetObjectOrNull(result, InsertBefore(child, ref));
    return 0;
}

int32_t Cy_DomNode::method_lookupNamespaceURI(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // An empty prefix already fails this check, whereas the C++ member answers it with the null
    // string.
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    result.Set(LookupNamespaceURI(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomNode::method_lookupPrefix(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    result.Set(LookupPrefix(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomNode::method_removeChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    Cy_DomNode* child = nullptr;
    if (const int32_t code = RequireNodeArg(args[0], child))
        return code;
    // On success the script gets back the object it passed in, now detached.
    SetObjectOrNull(result, RemoveChild(child));
    return 0;
}

int32_t Cy_DomNode::method_replaceChild(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x3))
        return code;
    Cy_DomNode* child = nullptr;
    Cy_DomNode* old = nullptr;
    if (const int32_t code = RequireNodeArg(args[0], child))
        return code;
    if (const int32_t code = RequireNodeArg(args[1], old))
        return code;
    // On success this is the old node, so a script can keep it and insert it elsewhere.
    SetObjectOrNull(result, ReplaceChild(child, old));
    return 0;
}
