// The node and attribute cursors: child walks over element children,
// attribute reads and changes, values, and copying nodes between
// documents.
#include "lumengine/xml/Cy_XmlNode.h"

#include "xml/Cy_XmlText_p.h"

#include <libxml/tree.h>

#include <cstring>
#include <strings.h>

namespace lumrt {

using namespace xmltext;

namespace {

bool IsElement(const xmlNode* node)
{
    return node && node->type == XML_ELEMENT_NODE;
}

// The search includes the node passed in, so a list's head can be given directly; NextElement
// starts one further on.
xmlNodePtr FirstElement(xmlNodePtr node)
{
    while (node && !IsElement(node))
        node = node->next;
    return node;
}

xmlNodePtr NextElement(xmlNodePtr node)
{
    return node ? FirstElement(node->next) : nullptr;
}

xmlNodePtr PrevElement(xmlNodePtr node)
{
    for (node = node ? node->prev : nullptr; node && !IsElement(node); node = node->prev) {
    }
    return node;
}

// Compares the name field alone, so a prefix held in node->ns plays no part. A null name matches
// nothing; node itself must not be null.
bool SameName(const xmlNode* node, const char* name)
{
    return node->name && name && xmlStrcasecmp(node->name, X(name)) == 0;
}

// The URI is compared without ASCII case, unlike in GetNSAttrStr. A node without a namespace, or a
// null uri, never matches.
bool SameNamespace(const xmlNode* node, const char* uri)
{
    return node->ns && node->ns->href && uri && xmlStrcasecmp(node->ns->href, X(uri)) == 0;
}

// Index counts from 0 in list order. With two attributes, index 2 steps past both and gives null.
xmlAttrPtr AttrAt(const xmlNode* node, int index)
{
    if (!node || index < 0)
        return nullptr;
    xmlAttrPtr attr = node->properties;
    for (; attr && index > 0; --index)
        attr = attr->next;
    return attr;
}

// The pointer belongs to the tree: callers must not free it, and it dies when the attribute is
// changed or removed. An attribute without a child node gives null, just like a missing attribute;
// the lookups by name turn the first case into an empty string.
const char* AttrValue(const xmlAttr* attr)
{
    return attr && attr->children ? C(attr->children->content) : nullptr;
}

// Name with its namespace prefix, as a copy carries it.
std::string PrefixedName(const xmlChar* name, const xmlNs* ns)
{
    std::string out;
    if (ns && ns->prefix)
        out = std::string(C(ns->prefix)) + ":";
    return out + (name ? C(name) : "");
}

// Null and empty text count as blank too, so ValueChild passes over empty text nodes.
bool IsBlank(const xmlChar* text)
{
    for (; text && *text; ++text)
        if (*text != '\t' && *text != '\n' && *text != '\r' && *text != ' ')
            return false;
    return true;
}

// The child that holds the node's value, and its mode.
xmlNodePtr ValueChild(const xmlNode* node, int& mode)
{
    mode = 0;
    for (xmlNodePtr child = node ? node->children : nullptr; child; child = child->next) {
        if (child->type == XML_TEXT_NODE && !IsBlank(child->content)) {
            mode = 1;
            return child;
        }
        if (child->type == XML_CDATA_SECTION_NODE) {
            mode = 2;
            return child;
        }
    }
    return nullptr;
}

void FreeChildren(xmlNodePtr node)
{
    xmlNodePtr child = node->children;
    while (child) {
        // The next pointer must be read before the node is freed. Unlinking first keeps the
        // parent's child pointers right, since xmlFreeNode does not detach the node.
        xmlNodePtr next = child->next;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
        child = next;
    }
}

// An unknown type returns before anything is freed, so the old children survive. Otherwise child
// elements go as well as text. The text must not point into this node's children, as GetValue's
// result does, because they are freed before it is copied.
void PutValue(xmlNodePtr node, const char* text, int type)
{
    if (!node || (type != 1 && type != 2))
        return;
    FreeChildren(node);
    // Null text still creates a node. An empty text node then reads back as mode 0, being blank,
    // while an empty CDATA section reads back as mode 2.
    const char* value = text ? text : "";
    xmlNodePtr child = type == 1 ? xmlNewText(X(value)) : xmlNewCDataBlock(node->doc, X(value), int(strlen(value)));
    if (child)
        xmlAddChild(node, child);
}

}  // namespace

const Cy_XmlNode Cy_XmlNode::_NullNode;

void Cy_XmlNode::SetName(const char* name)
{
    if (m_node && name)
        xmlNodeSetName(m_node, X(name));
}

void Cy_XmlNode::SetName(const char16_t* name)
{
    // The temporary Narrow lives until the end of the full expression, so its pointer stays valid
    // throughout the call. The other wide overloads rely on this too.
    SetName(Narrow(name).get());
}

void Cy_XmlNode::SetName(const Cy_XString& name)
{
    SetName(name.ToUtf8String().c_str());
}

// The sign is that of tag against name: tag "abc" on element "abd" gives -1. A null tag is
// compared as empty text. Since -1 also stands for no node, test IsNull first where the difference
// matters.
int Cy_XmlNode::CompareTag(const char16_t* tag) const
{
    if (!m_node || !m_node->name)
        return -1;
    const Narrow narrow(tag);
    const int order = strcasecmp(narrow.get() ? narrow.get() : "", C(m_node->name));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int Cy_XmlNode::IsHaveChild() const
{
    return m_node && FirstElement(m_node->children) ? 1 : 0;
}

int Cy_XmlNode::GetChildCount() const
{
    int count = 0;
    for (xmlNodePtr child = m_node ? FirstElement(m_node->children) : nullptr; child; child = NextElement(child))
        ++count;
    return count;
}

// Walks the list from the start on each call, so a loop over all children is cheaper with
// GetFirstChild and GetNext.
_xmlNode* Cy_XmlNode::GetChild(int index) const
{
    if (index < 0)
        return nullptr;
    xmlNodePtr child = m_node ? FirstElement(m_node->children) : nullptr;
    for (; child && index > 0; --index)
        child = NextElement(child);
    return child;
}

_xmlNode* Cy_XmlNode::GetChild(const char* name, int nth) const
{
    // The counter drops only on a name match, because && stops earlier otherwise. With children a,
    // b, a and nth 1, the first a lowers nth to 0, b is passed over and the second a is returned.
    // A negative nth finds nothing.
    for (xmlNodePtr child = m_node ? FirstElement(m_node->children) : nullptr; child; child = NextElement(child))
        if (SameName(child, name) && nth-- == 0)
            return child;
    return nullptr;
}

_xmlNode* Cy_XmlNode::GetChild(const char16_t* name, int nth) const
{
    return GetChild(Narrow(name).get(), nth);
}

_xmlNode* Cy_XmlNode::GetFirstChild() const
{
    return m_node ? FirstElement(m_node->children) : nullptr;
}

_xmlNode* Cy_XmlNode::GetNext() const
{
    return NextElement(m_node);
}

_xmlNode* Cy_XmlNode::GetRoot() const
{
    return m_node && m_node->doc ? xmlDocGetRootElement(m_node->doc) : nullptr;
}

// There is no test for element kind here: the parent of the root element is the document node, not
// null. MoveToParent can land there in the same way.
_xmlNode* Cy_XmlNode::GetParent() const
{
    return m_node ? m_node->parent : nullptr;
}

_xmlNode* Cy_XmlNode::GetNSChild(const char* name, const char* uri, int nth) const
{
    // Only children matching both name and namespace use up nth; a same-named child from another
    // namespace is not counted.
    for (xmlNodePtr child = m_node ? FirstElement(m_node->children) : nullptr; child; child = NextElement(child))
        if (SameName(child, name) && SameNamespace(child, uri) && nth-- == 0)
            return child;
    return nullptr;
}

_xmlNode* Cy_XmlNode::GetFirstNSChild(const char* name, const char* uri) const
{
    return GetNSChild(name, uri, 0);
}

// Searches the siblings after the current node, so it continues from a GetFirstNSChild result
// without returning that node again.
_xmlNode* Cy_XmlNode::GetNextNS(const char* name, const char* uri) const
{
    for (xmlNodePtr next = NextElement(m_node); next; next = NextElement(next))
        if (SameName(next, name) && SameNamespace(next, uri))
            return next;
    return nullptr;
}

int Cy_XmlNode::MoveToChild()
{
    m_node = GetFirstChild();
    return m_node ? 1 : 0;
}

// Running off the end loses the position, so copy the cursor before a walk if the place is needed
// afterwards. Cy_XmlAttr's moves behave differently and stay put.
int Cy_XmlNode::MoveToNext()
{
    m_node = NextElement(m_node);
    return m_node ? 1 : 0;
}

int Cy_XmlNode::MoveToPrev()
{
    m_node = PrevElement(m_node);
    return m_node ? 1 : 0;
}

int Cy_XmlNode::MoveToParent()
{
    m_node = m_node ? m_node->parent : nullptr;
    return m_node ? 1 : 0;
}

// xmlHasProp takes no namespace into account; the name is matched without its prefix.
int Cy_XmlNode::IsHaveAttr(const char* name) const
{
    return m_node && name && xmlHasProp(m_node, X(name)) ? 1 : 0;
}

int Cy_XmlNode::IsHaveAttr(const char16_t* name) const
{
    return IsHaveAttr(Narrow(name).get());
}

int Cy_XmlNode::GetAttrCount() const
{
    int count = 0;
    for (xmlAttrPtr attr = m_node ? m_node->properties : nullptr; attr; attr = attr->next)
        ++count;
    return count;
}

_xmlAttr* Cy_XmlNode::GetFirstAttr() const
{
    return m_node ? m_node->properties : nullptr;
}

const char* Cy_XmlNode::GetAttrID(int index) const
{
    const xmlAttr* attr = AttrAt(m_node, index);
    return attr ? C(attr->name) : nullptr;
}

const char* Cy_XmlNode::GetAttrStr(int index) const
{
    return AttrValue(AttrAt(m_node, index));
}

const char* Cy_XmlNode::GetAttrNS(int index) const
{
    const xmlAttr* attr = AttrAt(m_node, index);
    return attr && attr->ns ? C(attr->ns->href) : nullptr;
}

const char* Cy_XmlNode::GetAttrPrefix(int index) const
{
    const xmlAttr* attr = AttrAt(m_node, index);
    return attr && attr->ns ? C(attr->ns->prefix) : nullptr;
}

// The first attribute with this name wins, whatever its namespace; GetNSAttrStr tells them apart.
// A present attribute without a value gives an empty string, so null means absent, which the
// lookup by index cannot distinguish.
const char* Cy_XmlNode::GetAttrStr(const char* name) const
{
    if (!name)
        return nullptr;
    for (xmlAttrPtr attr = m_node ? m_node->properties : nullptr; attr; attr = attr->next)
        if (attr->name && xmlStrEqual(attr->name, X(name)))
            return AttrValue(attr) ? AttrValue(attr) : "";
    return nullptr;
}

void Cy_XmlNode::GetAttrStr(const char16_t* name, Cy_XString& out) const
{
    if (const char* value = GetAttrStr(Narrow(name).get()))
        out = FromUtf8(value);
}

const char* Cy_XmlNode::GetNSAttrStr(const char* name, const char* uri) const
{
    if (!name)
        return nullptr;
    for (xmlAttrPtr attr = m_node ? m_node->properties : nullptr; attr; attr = attr->next) {
        if (!attr->name || !xmlStrEqual(attr->name, X(name)))
            continue;
        // A null uri does not mean "any namespace": it selects attributes that have none.
        // Otherwise the URI must match exactly, including case.
        const bool matches = uri ? attr->ns && attr->ns->href && xmlStrEqual(attr->ns->href, X(uri)) : !attr->ns;
        if (matches)
            return AttrValue(attr) ? AttrValue(attr) : "";
    }
    return nullptr;
}

void Cy_XmlNode::GetNSAttrStr(const char16_t* name, const char16_t* uri, Cy_XString& out) const
{
    if (const char* value = GetNSAttrStr(Narrow(name).get(), Narrow(uri).get()))
        out = FromUtf8(value);
}

// With a null namespace argument, xmlNewChild lets the new element inherit the parent's namespace.
// The tree owns the returned node.
_xmlNode* Cy_XmlNode::AppendChild(const char* name)
{
    return m_node && name && *name ? xmlNewChild(m_node, nullptr, X(name), nullptr) : nullptr;
}

_xmlNode* Cy_XmlNode::AppendChild(const char16_t* name)
{
    return AppendChild(Narrow(name).get());
}

int Cy_XmlNode::AddChild(const char* name)
{
    return AppendChild(name) ? 1 : 0;
}

int Cy_XmlNode::AddAndMoveToChild(const char* name)
{
    xmlNodePtr child = AppendChild(name);
    if (!child)
        return 0;
    m_node = child;
    return 1;
}

// An index equal to the child count finds no sibling and fails, so this cannot append; AppendChild
// does that. The new element starts without a namespace, whereas AppendChild's inherits one.
_xmlNode* Cy_XmlNode::InsertChild(int index, const char* name)
{
    xmlNodePtr before = GetChild(index);
    if (!before || !name || !*name)
        return nullptr;
    xmlNodePtr node = xmlNewNode(nullptr, X(name));
    if (!node)
        return nullptr;
    if (!xmlAddPrevSibling(before, node)) {
        // A node that could not be linked still belongs to this method and would leak if it were
        // not freed here.
        xmlFreeNode(node);
        return nullptr;
    }
    return node;
}

int Cy_XmlNode::InsertAndMoveToChild(int index, const char* name)
{
    xmlNodePtr node = InsertChild(index, name);
    if (!node)
        return 0;
    m_node = node;
    return 1;
}

// The parent test restricts this to direct children and keeps another element's node from being
// freed. Child may be of any kind, text included. Cursors on it or below it are invalid
// afterwards.
int Cy_XmlNode::RemoveChild(_xmlNode* child)
{
    if (!m_node || !child || child->parent != m_node)
        return 0;
    xmlUnlinkNode(child);
    xmlFreeNode(child);
    return 1;
}

int Cy_XmlNode::RemoveChild(int index)
{
    return RemoveChild(GetChild(index));
}

// A null target means this cursor's own node. Text and comments go along with the elements; 0
// means there was nothing to remove.
int Cy_XmlNode::RemoveAllChild(_xmlNode* target)
{
    xmlNodePtr node = target ? target : m_node;
    if (!node || !node->children)
        return 0;
    FreeChildren(node);
    return 1;
}

// xmlNewProp does not look for an existing attribute of the same name, so the name must not be
// present yet; use SetAttrStr when it may be.
_xmlAttr* Cy_XmlNode::AddAttrStr(const char* name, const char* value)
{
    return m_node && name && *name ? xmlNewProp(m_node, X(name), X(value ? value : "")) : nullptr;
}

_xmlAttr* Cy_XmlNode::AddAttrStr(const char16_t* name, const char16_t* value)
{
    return AddAttrStr(Narrow(name).get(), Narrow(value).get());
}

_xmlAttr* Cy_XmlNode::SetAttrStr(const char* name, const char* value)
{
    if (!m_node || !name || !*name)
        return nullptr;
    // An existing attribute is replaced through xmlSetProp, so the name does not end up in the
    // list twice; a new name goes straight to xmlNewProp.
    if (xmlHasProp(m_node, X(name)))
        return xmlSetProp(m_node, X(name), X(value ? value : ""));
    return xmlNewProp(m_node, X(name), X(value ? value : ""));
}

_xmlAttr* Cy_XmlNode::SetAttrStr(const char16_t* name, const char16_t* value)
{
    return SetAttrStr(Narrow(name).get(), Narrow(value).get());
}

int Cy_XmlNode::RemoveAttribute(const char* name)
{
    xmlAttrPtr attr = m_node && name ? xmlHasProp(m_node, X(name)) : nullptr;
    // xmlRemoveProp returns 0 on success and frees the attribute, which invalidates any Cy_XmlAttr
    // standing on it.
    return attr && xmlRemoveProp(attr) == 0 ? 1 : 0;
}

int Cy_XmlNode::RemoveAllAttribute(_xmlNode* target)
{
    xmlNodePtr node = target ? target : m_node;
    if (!node || !node->properties)
        return 0;
    xmlFreePropList(node->properties);
    // xmlFreePropList frees the list but does not know the node, so without this reset the node
    // would keep pointing at freed attributes.
    node->properties = nullptr;
    return 1;
}

// The element keeps its name, its place in the tree and its namespace declarations.
void Cy_XmlNode::Clear(_xmlNode* target)
{
    (void)RemoveAllAttribute(target);
    (void)RemoveAllChild(target);
}

int Cy_XmlNode::GetValueMode() const
{
    int mode = 0;
    (void)ValueChild(m_node, mode);
    return mode;
}

// The pointer refers to the tree's own text and is valid until the value is replaced or the node
// is freed.
const char* Cy_XmlNode::GetValue() const
{
    int mode = 0;
    const xmlNode* child = ValueChild(m_node, mode);
    return child ? C(child->content) : nullptr;
}

void Cy_XmlNode::SetValue(const char* text, int type)
{
    PutValue(m_node, text, type);
}

void Cy_XmlNode::SetValue(const char16_t* text, int type)
{
    const Narrow narrow(text);
    PutValue(m_node, narrow.get(), type);
}

int Cy_XmlNode::SaveXML_NODECL(std::string& out, const char* encoding, int format) const
{
    return SaveNodeNoDeclaration(m_node, encoding, format, out);
}

int Cy_XmlNode::SaveXML_NODECL(Cy_Buffer& out, const char* encoding, int format) const
{
    std::string bytes;
    const int ok = SaveXML_NODECL(bytes, encoding, format);
    return BytesToBuffer(ok, bytes, out);
}

int Cy_XmlNode::SaveXML_NODECL(Cy_XString& out, const char* encoding, int format) const
{
    std::string bytes;
    if (!SaveXML_NODECL(bytes, encoding, format))
        return 0;
    // As in the document's save, the bytes are decoded as UTF-8, which is why the short overload
    // passes "utf-8".
    out = FromUtf8(bytes.data(), int(bytes.size()));
    return 1;
}

// Copies name, attributes, prefixed namespace declarations and value, but no child elements. The
// target must be a different node: copying onto itself would append attributes to the very list
// being walked. Attributes are added, not replaced, so the target should not already hold the same
// names.
int Cy_XmlNode::CopyTo(Cy_XmlNode target) const
{
    xmlNodePtr to = target.m_node;
    if (!m_node || !to)
        return 0;
    // The prefix becomes part of the name text, such as "x:item", instead of a link to a namespace
    // node. The declarations copied below give that prefix its meaning once the saved text is
    // parsed again.
    xmlNodeSetName(to, X(PrefixedName(m_node->name, m_node->ns).c_str()));
    for (xmlAttrPtr attr = m_node->properties; attr; attr = attr->next) {
        const char* value = AttrValue(attr);
        (void)xmlNewProp(to, X(PrefixedName(attr->name, attr->ns).c_str()), X(value ? value : ""));
    }
    // A default namespace, which has no prefix, is not carried over.
    for (xmlNsPtr ns = m_node->nsDef; ns; ns = ns->next)
        if (ns->prefix && ns->href)
            (void)xmlNewNs(to, ns->href, ns->prefix);
    int mode = 0;
    const xmlNode* value = ValueChild(m_node, mode);
    // Without a value the target's existing children stay; with one, PutValue frees them all
    // before adding it.
    if (mode)
        PutValue(to, C(value->content), mode);
    return 1;
}

// Recurses once per element level. The target must not lie inside this node's subtree, or the
// appended copies would join the lists being walked.
int Cy_XmlNode::CopyAllTo(Cy_XmlNode target) const
{
    // This must run before the children are added, because setting the value frees the target's
    // children. The value therefore comes first in the copy: an element holding b and then the
    // text "hi" is copied as "hi" followed by b.
    if (!CopyTo(target))
        return 0;
    for (xmlNodePtr child = m_node->children; child; child = child->next) {
        if (IsElement(child)) {
            // The name given here is provisional; the recursive call's CopyTo sets it again with
            // its prefix.
            xmlNodePtr copy = xmlNewChild(target.m_node, nullptr, child->name, nullptr);
            if (copy)
                (void)Cy_XmlNode(child).CopyAllTo(Cy_XmlNode(copy));
        } else if (child->type == XML_COMMENT_NODE) {
            // The comment is created in the target's document, since source and target may belong
            // to different ones.
            if (xmlNodePtr comment = xmlNewDocComment(target.m_node->doc, child->content))
                xmlAddChild(target.m_node, comment);
        }
    }
    return 1;
}

// Failure keeps the cursor on the last attribute, so a loop should process the current attribute
// first and then test the move.
int Cy_XmlAttr::MoveToNext()
{
    if (!m_attr || !m_attr->next)
        return 0;
    m_attr = m_attr->next;
    return 1;
}

int Cy_XmlAttr::MoveToPrev()
{
    if (!m_attr || !m_attr->prev)
        return 0;
    m_attr = m_attr->prev;
    return 1;
}

// Ignores ASCII case, although the attribute lookups by name are exact, so a 0 here does not
// guarantee that GetAttrStr finds the same tag.
int Cy_XmlAttr::CompareTag(const char16_t* tag) const
{
    if (!m_attr || !m_attr->name)
        return -1;
    const Narrow narrow(tag);
    const int order = strcasecmp(narrow.get() ? narrow.get() : "", C(m_attr->name));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace lumrt
