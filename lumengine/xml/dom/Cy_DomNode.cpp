// The node object's reads, namespace look-ups, walks and tree changes.
// The tree changes keep libxml2's tree sound: a node is taken from where
// it was before it is linked again (libxml2's append leaves its old
// neighbours pointing at it otherwise), a node of another document is
// adopted (its interned names and out-of-scope namespaces would otherwise
// belong to a document that may go first), and a node is never placed
// inside itself.
#include "lumengine/xml/dom/Cy_DomNode.h"

#include "lumengine/xml/dom/Cy_DomAttribute.h"
#include "lumengine/xml/dom/Cy_DomContentNode.h"
#include "lumengine/xml/dom/Cy_DomDocument.h"
#include "lumengine/xml/dom/Cy_DomDocumentType.h"
#include "lumengine/xml/dom/Cy_DomElement.h"
#include "xml/dom/Cy_DomLifetime_p.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "xml/dom/Cy_DomText_p.h"

#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

namespace lumrt {

using namespace domtext;

namespace {

// Whether node is inside (or is) container.
bool IsInside(const xmlNode* node, const xmlNode* container)
{
    // The walk climbs from container to the root, so the answer is true when node is container
    // itself or one of its ancestors. With a holding b holding c, IsInside(a, c) is true and
    // IsInside(c, a) is false. The true cases are those in which hanging node below container
    // would close a loop in the tree.
    for (const xmlNode* up = container; up; up = up->parent)
        if (up == node)
            return true;
    return false;
}

// Where child may hang: elements, documents and fragments hold any node
// of the tree (an attribute only on an element), attributes their value's
// texts and references. Nothing else takes children: libxml2 frees the
// children of content nodes, and with them namespaces other nodes use,
// whenever their content is set.
bool TakesChild(const xmlNode* parent, const xmlNode* child)
{
    switch (parent->type) {
    case XML_ELEMENT_NODE:
        return true;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE:
    case XML_DOCUMENT_FRAG_NODE:
        return child->type != XML_ATTRIBUTE_NODE;
    case XML_ATTRIBUTE_NODE:
        return child->type == XML_TEXT_NODE || child->type == XML_ENTITY_REF_NODE;
    default:
        return false;
    }
}

// Attributes only beside attributes, everything else only beside the rest.
bool SameFamily(const xmlNode* a, const xmlNode* b)
{
    return (a->type == XML_ATTRIBUTE_NODE) == (b->type == XML_ATTRIBUTE_NODE);
}

// Takes node out of its place and, when it belongs to another document,
// into parent's. libxml2 adopts no fragment: one of another document is
// refused before it is touched. A node that could not be adopted is left
// unattached (and watched), false.
bool Detach(xmlNodePtr node, xmlNodePtr parent)
{
    xmlDocPtr target = parent->doc;
    const bool foreign = target && node->doc != target;
    if (foreign && node->type == XML_DOCUMENT_FRAG_NODE)
        return false;
    // From here on the node belongs to no tree. After a true answer the caller has to link it or
    // watch it, or nothing would free it.
    xmlUnlinkNode(node);
    if (foreign && xmlDOMWrapAdoptNode(nullptr, node->doc, node, target, parent, 0) != 0) {
        dom::Watch(node);
        return false;
    }
    return true;
}

// Each call makes a new object, even for a node that already has one; such objects share one node
// record. Null gives null.
Cy_DomNode* Wrap(xmlNodePtr node)
{
    return Cy_DomNode::CreateDomNodeObject(node);
}

// Depth first from the node's first child (a document's root element),
// children before the next sibling, never climbing past the node.
template <class Visit>
void WalkDescendants(xmlNodePtr top, Visit visit)
{
    // A document starts at its root element, so what stands before the root is passed over; what
    // follows it is still visited as its next sibling.
    xmlNodePtr node = top->type == XML_DOCUMENT_NODE || top->type == XML_HTML_DOCUMENT_NODE
                          ? xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(top))
                          : (HoldsTreeChildren(top) ? top->children : nullptr);
    // The links are read after visit returns, so visit must not move or free the node. For a top
    // holding a and c, with b inside a, the order is a, b, c; from c the climb reaches top and the
    // walk ends.
    while (node && node != top) {
        visit(node);
        if (HoldsTreeChildren(node) && node->children) {
            node = node->children;
            continue;
        }
        while (node && node != top && !node->next)
            node = node->parent;
        if (!node || node == top)
            break;
        node = node->next;
    }
}

int AppendToArray(const Cy_DomNodeList& nodes, v8::Local<v8::Array> array, uint32_t from)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!isolate || array.IsEmpty())
        return 0;
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    int stored = 0;
    for (const Cy_ObjectPtrT<Cy_DomNode>& node : nodes) {
        v8::Local<v8::Object> wrapped = Cy_ScriptUtil::MakeWrapObject(node.Get());
        // Skipped without leaving a hole, since the index counts stored entries and not list
        // positions: three nodes from index 4, the second without a wrapper, fill 4 and 5, and the
        // answer is 2.
        if (wrapped.IsEmpty())
            continue;
        if (array->Set(context, from + uint32_t(stored), wrapped).FromMaybe(false))
            ++stored;
    }
    return stored;
}

}  // namespace

Cy_DomNode::Cy_DomNode(_xmlNode* node) : m_ref(dom::Acquire(node)) {}

Cy_DomNode::~Cy_DomNode()
{
    // Harmless when OnDestroy already ran, as that clears the record pointer and Release ignores
    // null.
    Cy_DomNode::OnDestroy();
}

void Cy_DomNode::OnDestroy()
{
    dom::Release(m_ref);
    m_ref = nullptr;
}

void Cy_DomNode::Rebind(_xmlNode* node)
{
    // The new record is taken before the old one is dropped. Rebinding a sole holder to the same
    // node takes the count from 1 to 2 and back to 1; the other way round the record would be
    // deleted and made again.
    dom::NodeRef* ref = dom::Acquire(node);
    dom::Release(m_ref);
    m_ref = ref;
}

_xmlNode* Cy_DomNode::GetNode() const
{
    // Null as soon as libxml2 has freed the node, even while this object lives on. Fetch it anew
    // in each call, since a pointer kept across a tree change can dangle.
    return m_ref ? m_ref->node : nullptr;
}

Cy_DomNode* Cy_DomNode::CreateDomNodeObject(_xmlNode* node)
{
    if (!node)
        return nullptr;
    // The class chosen here decides what script can do with the node, since the natives' argument
    // readers cast to it. Kinds without a class of their own, such as fragments and entity
    // references, become plain nodes.
    switch (node->type) {
    case XML_ELEMENT_NODE:
        return new Cy_DomElement(node);
    case XML_ATTRIBUTE_NODE:
        return new Cy_DomAttribute(node);
    // Processing instructions too: the content edits apply to them.
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return new Cy_DomContentNode(node);
    case XML_DOCUMENT_NODE:
        return Cy_DomDocument::MakeView(reinterpret_cast<xmlDocPtr>(node));
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE:
        return new Cy_DomDocumentType(node);
    default:
        return new Cy_DomNode(node);
    }
}

Cy_DomNode* Cy_DomNode::FromObject(Cy_Object* object)
{
    return dynamic_cast<Cy_DomNode*>(object);
}

Cy_DomElement* Cy_DomElement::FromObject(Cy_Object* object)
{
    return dynamic_cast<Cy_DomElement*>(object);
}

Cy_DomContentNode* Cy_DomContentNode::FromObject(Cy_Object* object)
{
    return dynamic_cast<Cy_DomContentNode*>(object);
}

Cy_DomDocument* Cy_DomDocument::FromObject(Cy_Object* object)
{
    return dynamic_cast<Cy_DomDocument*>(object);
}

int Cy_DomNode::GetNodeType() const
{
    const xmlNode* node = GetNode();
    if (!node)
        return 0;
    // An HTML document reports the same type as an XML one, 9 rather than libxml2's 13. The 0 for
    // a missing node is no libxml2 node type.
    return node->type == XML_HTML_DOCUMENT_NODE ? XML_DOCUMENT_NODE : int(node->type);
}

Cy_XString Cy_DomNode::GetNodeName() const
{
    const xmlNode* node = GetNode();
    // For a parsed element this is the local name: a:b reads b, and the prefix comes from
    // GetNamespacePrefix.
    return node ? FromX(node->name) : Cy_XString();
}

Cy_XString Cy_DomNode::GetNodeValue() const
{
    const xmlNode* node = GetNode();
    if (!node)
        return {};
    switch (node->type) {
    case XML_ATTRIBUTE_NODE:
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        return ContentOf(node);
    default:
        return {};
    }
}

void Cy_DomNode::SetNodeValue(const Cy_XString& value)
{
    xmlNodePtr node = GetNode();
    if (!node)
        return;
    switch (node->type) {
    case XML_ATTRIBUTE_NODE: {
        // The content setter reads references in an attribute's value;
        // escaped, the text is stored as given.
        const Utf8 escaped(value.XmlEncode());
        xmlNodeSetContent(node, escaped.orEmpty());
        break;
    }
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_PI_NODE:
    case XML_COMMENT_NODE:
        // These kinds store their content as given, so the text goes in unescaped; escaping it
        // would leave entity text in the value.
        xmlNodeSetContent(node, Utf8(value).orEmpty());
        break;
    default:
        break;
    }
}

int Cy_DomNode::HasChildNodes() const
{
    const xmlNode* node = GetNode();
    return node && node->children ? 1 : 0;
}

int Cy_DomNode::HasAttributes() const
{
    const xmlNode* node = GetNode();
    // The type is tested before properties is read, because other libxml2 structures share only
    // their leading fields with xmlNode and hold something else at that place.
    return node && node->type == XML_ELEMENT_NODE && node->properties ? 1 : 0;
}

Cy_XString Cy_DomNode::GetNamespaceURI() const
{
    const xmlNode* node = GetNode();
    return node && HasNamespaceField(node) && node->ns ? FromX(node->ns->href) : Cy_XString();
}

Cy_XString Cy_DomNode::GetNamespacePrefix() const
{
    const xmlNode* node = GetNode();
    return node && HasNamespaceField(node) && node->ns ? FromX(node->ns->prefix) : Cy_XString();
}

void Cy_DomNode::SetNamespaceURI(const Cy_XString& uri)
{
    xmlNodePtr node = GetNode();
    const Utf8 href(uri);
    if (!node || !node->doc || !HasNamespaceField(node) || !href.present)
        return;
    // Nothing is declared here: a URI without a declaration in scope leaves the node as it was.
    // When one is found, the node takes over its prefix too.
    if (xmlNsPtr ns = xmlSearchNsByHref(node->doc, node, href.x()))
        xmlSetNs(node, ns);
}

void Cy_DomNode::SetNamespacePrefix(const Cy_XString& prefix)
{
    xmlNodePtr node = GetNode();
    const Utf8 name(prefix);
    if (!node || !node->doc || !HasNamespaceField(node))
        return;
    // The node joins the namespace this prefix is bound to, so its URI can change as well: with b
    // bound to urn:b, setting b on a:x makes it b:x in urn:b.
    if (xmlNsPtr ns = xmlSearchNs(node->doc, node, name.x()))
        xmlSetNs(node, ns);
}

Cy_XString Cy_DomNode::LookupNamespaceURI(const Cy_XString& prefix) const
{
    xmlNodePtr node = GetNode();
    const Utf8 name(prefix);
    if (!node || !node->doc || !name.present || node->type == XML_DOCUMENT_NODE)
        return {};
    const xmlNs* ns = xmlSearchNs(node->doc, node, name.x());
    return ns ? FromX(ns->href) : Cy_XString();
}

Cy_XString Cy_DomNode::LookupPrefix(const Cy_XString& uri) const
{
    xmlNodePtr node = GetNode();
    const Utf8 href(uri);
    if (!node || !node->doc || !href.present || node->type == XML_DOCUMENT_NODE)
        return {};
    const xmlNs* ns = xmlSearchNsByHref(node->doc, node, href.x());
    return ns ? FromX(ns->prefix) : Cy_XString();
}

Cy_DomNode* Cy_DomNode::GetFirstChild() const
{
    const xmlNode* node = GetNode();
    // Blank text and comments count as children too, and an attribute gives the text of its value.
    return node ? Wrap(node->children) : nullptr;
}

Cy_DomNode* Cy_DomNode::GetLastChild() const
{
    const xmlNode* node = GetNode();
    return node ? Wrap(node->last) : nullptr;
}

Cy_DomNode* Cy_DomNode::GetNextSibling() const
{
    const xmlNode* node = GetNode();
    return node && node->type != XML_DOCUMENT_NODE ? Wrap(node->next) : nullptr;
}

Cy_DomNode* Cy_DomNode::GetPrevSibling() const
{
    const xmlNode* node = GetNode();
    return node && node->type != XML_DOCUMENT_NODE ? Wrap(node->prev) : nullptr;
}

Cy_DomNode* Cy_DomNode::GetParent() const
{
    const xmlNode* node = GetNode();
    return node && node->type != XML_DOCUMENT_NODE ? Wrap(node->parent) : nullptr;
}

int Cy_DomNode::GetChildNodes(Cy_DomNodeList& out) const
{
    const xmlNode* node = GetNode();
    int count = 0;
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next, ++count)
        out.emplace_back(Wrap(child));
    return count;
}

int Cy_DomNode::GetElementsByTagName(const Cy_XString& name, Cy_DomNodeList& out) const
{
    xmlNodePtr node = GetNode();
    const Utf8 wanted(name);
    if (!node || !wanted.present)
        return 0;
    const bool any = wanted.bytes == "*";
    int count = 0;
    WalkDescendants(node, [&](xmlNodePtr at) {
        // The stored name has no prefix, so b finds both b and a:b. The node the search starts
        // from is not itself a candidate.
        if (at->type == XML_ELEMENT_NODE && (any || xmlStrEqual(at->name, wanted.x()))) {
            out.emplace_back(Wrap(at));
            ++count;
        }
    });
    return count;
}

int Cy_DomNode::GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name, Cy_DomNodeList& out) const
{
    xmlNodePtr node = GetNode();
    const Utf8 wanted(name);
    const Utf8 prefix(ns);
    if (!node || !wanted.present)
        return 0;
    const bool anyName = wanted.bytes == "*";
    const bool anyPrefix = prefix.bytes == "*";
    int count = 0;
    WalkDescendants(node, [&](xmlNodePtr at) {
        if (at->type != XML_ELEMENT_NODE || !(anyName || xmlStrEqual(at->name, wanted.x())))
            return;
        const xmlChar* own = at->ns ? at->ns->prefix : nullptr;
        // The ns argument is compared with the element's prefix, not its URI. "*" takes any, a
        // given prefix must be equal, and without one only elements lacking a prefix match, those
        // in a default namespace included.
        const bool matches = anyPrefix || (prefix.present ? own && xmlStrEqual(own, prefix.x()) : !own);
        if (matches) {
            out.emplace_back(Wrap(at));
            ++count;
        }
    });
    return count;
}

int Cy_DomNode::GetChildNodes(v8::Local<v8::Array> array) const
{
    Cy_DomNodeList nodes;
    (void)GetChildNodes(nodes);
    return AppendToArray(nodes, array, 0);
}

int Cy_DomNode::GetElementsByTagName(const Cy_XString& name, v8::Local<v8::Array> array) const
{
    Cy_DomNodeList nodes;
    (void)GetElementsByTagName(name, nodes);
    // The handle is tested first, since Length needs a real array. Hits go behind the existing
    // entries, whereas GetChildNodes writes from index 0: 3 hits on an array of 2 fill 2, 3 and 4,
    // and the answer is 3.
    return array.IsEmpty() ? 0 : AppendToArray(nodes, array, array->Length());
}

int Cy_DomNode::GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name, v8::Local<v8::Array> array) const
{
    Cy_DomNodeList nodes;
    (void)GetElementsByTagNameNS(ns, name, nodes);
    return array.IsEmpty() ? 0 : AppendToArray(nodes, array, array->Length());
}

Cy_DomNode* Cy_DomNode::AppendChild(Cy_DomNode* child)
{
    xmlNodePtr parent = GetNode();
    xmlNodePtr node = child ? child->GetNode() : nullptr;
    // These refusals come before the first change, so a child turned down here stays where it was.
    if (!parent || !node || !IsMovable(node) || !TakesChild(parent, node) || IsInside(node, parent))
        return nullptr;
    if (!Detach(node, parent)) {
        dom::Rescope(node);
        return nullptr;
    }
    // This can free nodes: a text appended after a text is merged into it, and an attribute
    // replaces one of the same name. So node may be used afterwards only when placed equals it.
    xmlNodePtr placed = xmlAddChild(parent, node);
    if (!placed) {
        dom::Watch(node);
        dom::Rescope(node);
        return nullptr;
    }
    // A merged text is gone, and has no namespace.
    if (placed == node)
        dom::Rescope(node);
    return child;
}

Cy_DomNode* Cy_DomNode::InsertBefore(Cy_DomNode* newChild, Cy_DomNode* refChild)
{
    xmlNodePtr node = newChild ? newChild->GetNode() : nullptr;
    xmlNodePtr before = refChild ? refChild->GetNode() : nullptr;
    // The place is taken from refChild's own parent. A document type passes as the reference
    // through its own test, so a comment can be put ahead of it.
    if (!GetNode() || !node || !before || node == before || !before->parent || !IsMovable(node) ||
        !(IsMovable(before) || before->type == XML_DTD_NODE) || !SameFamily(node, before) ||
        !TakesChild(before->parent, node) || IsInside(node, before->parent))
        return nullptr;
    if (!Detach(node, before->parent)) {
        dom::Rescope(node);
        return nullptr;
    }
    // Text put before text is merged: "ab" before "cd" leaves one text "abcd" in before, node is
    // freed, and before is what comes back.
    xmlNodePtr placed = xmlAddPrevSibling(before, node);
    if (!placed) {
        dom::Watch(node);
        dom::Rescope(node);
        return nullptr;
    }
    if (placed == node)
        dom::Rescope(node);
    // A new object that the caller has to release, standing for the merged text if there was a
    // merge. AppendChild instead returns its argument without a new reference.
    return Wrap(placed);
}

Cy_DomNode* Cy_DomNode::ReplaceChild(Cy_DomNode* newChild, Cy_DomNode* oldChild)
{
    xmlNodePtr node = newChild ? newChild->GetNode() : nullptr;
    xmlNodePtr old = oldChild ? oldChild->GetNode() : nullptr;
    if (!GetNode() || !node || !old || node == old || !old->parent || !IsMovable(node) || !IsMovable(old) ||
        !SameFamily(node, old) || !TakesChild(old->parent, node) || IsInside(node, old->parent))
        return nullptr;
    if (!Detach(node, old->parent)) {
        dom::Rescope(node);
        return nullptr;
    }
    if (!xmlReplaceNode(old, node)) {
        dom::Watch(node);
        dom::Rescope(node);
        return nullptr;
    }
    // The old node hangs nowhere now but its objects can still be used, so it is watched and freed
    // with the document unless placed again. Both nodes changed scope, hence the two Rescope
    // calls.
    dom::Watch(old);
    dom::Rescope(node);
    dom::Rescope(old);
    return oldChild;
}

Cy_DomNode* Cy_DomNode::RemoveChild(Cy_DomNode* child)
{
    xmlNodePtr node = child ? child->GetNode() : nullptr;
    if (!GetNode() || !node || !IsMovable(node))
        return nullptr;
    xmlUnlinkNode(node);
    dom::Watch(node);
    // Has to follow the unlinking, because Rescope looks namespaces up from the place the node has
    // at that moment.
    dom::Rescope(node);
    return child;
}

Cy_DomNode* Cy_DomNode::CloneNode(int deep) const
{
    xmlNodePtr node = GetNode();
    if (!node || !node->doc || !IsMovable(node))
        return nullptr;
    // For xmlDocCopyNode, 1 copies the whole subtree and 2 copies the node with its attributes and
    // namespaces but no children; 0 would lose an element's attributes.
    xmlNodePtr copy = xmlDocCopyNode(node, node->doc, deep ? 1 : 2);
    if (!copy)
        return nullptr;
    dom::Watch(copy);
    return Wrap(copy);
}

int Cy_DomNode::SaveXml(Cy_XString& out, const Cy_XString&) const
{
    xmlNodePtr node = GetNode();
    if (!node || !node->doc)
        return 0;
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer)
        return 0;
    // The markup as libxml2 writes it: percent signs in it are text, never
    // decoded.
    if (node->doc->type == XML_HTML_DOCUMENT_NODE)
        (void)htmlNodeDump(buffer, node->doc, node);
    else
        (void)xmlNodeDump(buffer, node->doc, node, 0, 1);
    // Read before the free, since the content belongs to the buffer.
    out = xmltext::FromUtf8(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    // Empty output counts as failure, like a node without a document.
    return out.IsEmpty() ? 0 : 1;
}

}  // namespace lumrt
