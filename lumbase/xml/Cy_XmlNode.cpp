// The cursors on a libxml2 tree: element queries, attributes, building,
// values, copying and saving a subtree.
#include "lumbase/xml/Cy_XmlNode.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/tree.h>

#include <vector>

using lum::IsElement;
using lum::WalkableChildren;
using lum::XmlText;

namespace {

// The result points into the tree's own string, so it lasts only until that name or content is
// changed or freed; GetName, GetValue and the attribute getters hand such pointers straight to
// their callers.
const char* Text(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

// A node that is already an element comes back unchanged. To advance, callers must therefore pass
// child->next; passing child itself would loop forever.
xmlNode* FirstElement(xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->next;
    return node;
}

xmlNode* PrevElement(xmlNode* node)
{
    while (node && node->type != XML_ELEMENT_NODE)
        node = node->prev;
    return node;
}

// Element names and namespace URIs are compared with cy_stricmp, attribute names and their URIs
// with cy_strcmp, so the two kinds of lookup follow different matching rules.
bool NameMatches(const xmlNode* node, const char* name)
{
    return cy_stricmp(Text(node->name), name) == 0;
}

bool NsMatches(const xmlNode* node, const char* nsUri)
{
    return node->ns && cy_stricmp(Text(node->ns->href), nsUri) == 0;
}

// The element child at index among those that pass match (all when null).
template <class Match>
xmlNode* NthElement(const xmlNode* parent, int index, Match match)
{
    if (index < 0)
        return nullptr;
    // The index drops only when match succeeds, because && evaluates index-- last. For children a,
    // b, a and index 1 with name a, the first a lowers it to 0, b leaves it alone and the second a
    // is returned. Text and comments are never counted.
    for (xmlNode* child = FirstElement(WalkableChildren(parent)); child; child = FirstElement(child->next))
        if (match(child) && index-- == 0)
            return child;
    return nullptr;
}

// Some node kinds of a libxml2 tree, the document among them, are other structs without this
// field, so the element test must come before the read. The attribute lookups all start here and
// find nothing on such nodes.
xmlAttr* Properties(const xmlNode* node)
{
    return IsElement(node) ? node->properties : nullptr;
}

xmlAttr* AttrAt(const xmlNode* node, int index)
{
    if (index < 0)
        return nullptr;
    xmlAttr* attr = Properties(node);
    // With index 2 the loop steps twice and stops on the third attribute; a list that ends sooner
    // leaves attr null, which is the answer for an index past the end.
    while (attr && index-- > 0)
        attr = attr->next;
    return attr;
}

// The element's own first attribute of that name, whatever its namespace.
xmlAttr* FindAttr(const xmlNode* node, const char* name)
{
    for (xmlAttr* attr = Properties(node); attr; attr = attr->next)
        if (cy_strcmp(Text(attr->name), name) == 0)
            return attr;
    return nullptr;
}

// An attribute without child nodes gives null, the same answer as a missing attribute; IsHaveAttr
// tells the two apart.
const char* AttrValuePtr(const xmlAttr* attr)
{
    return attr && attr->children ? Text(attr->children->content) : nullptr;
}

// Null and empty content count as blank too.
bool IsBlankText(const xmlChar* content)
{
    if (content)
        for (const xmlChar* p = content; *p; ++p)
            if (!lum::IsBlank(char(*p)))
                return false;
    return true;
}

// The child that carries an element's value: the first non-blank text node
// or the first CDATA section.
xmlNode* ValueChild(const xmlNode* node)
{
    for (xmlNode* child = WalkableChildren(node); child; child = child->next) {
        // A CDATA section counts even when it is blank, unlike a text node. In <a> <![CDATA[
        // ]]></a> the leading space is passed over and the section is the value.
        if (child->type == XML_CDATA_SECTION_NODE)
            return child;
        if (child->type == XML_TEXT_NODE && !IsBlankText(child->content))
            return child;
    }
    return nullptr;
}

// Frees node's child list and leaves it empty; elements only.
int FreeChildren(xmlNode* node)
{
    // The element test matters for entity references, whose children pointer leads to the entity's
    // declaration, which the reference does not own. 0 also means there was nothing to free.
    if (!IsElement(node) || !node->children)
        return 0;
    xmlFreeNodeList(node->children);
    // xmlFreeNodeList leaves the parent's pointers as they were. Both must be cleared, since
    // xmlAddChild appends through last and would otherwise write into freed memory.
    node->children = nullptr;
    node->last = nullptr;
    return 1;
}

int FreeAttributes(xmlNode* node)
{
    if (!IsElement(node) || !node->properties)
        return 0;
    xmlFreePropList(node->properties);
    node->properties = nullptr;
    return 1;
}

// The child list of node becomes one text or CDATA node of value (tree text).
void ReplaceValue(xmlNode* node, const xmlChar* value, int mode)
{
    // An unknown mode, CY_XML_VALUE_NONE included, returns before anything is freed, so the
    // element keeps its content. Past this check the whole child list goes, child elements as well
    // as text.
    if (!IsElement(node) || (mode != CY_XML_VALUE_TEXT && mode != CY_XML_VALUE_CDATA))
        return;
    FreeChildren(node);
    xmlNode* child = mode == CY_XML_VALUE_TEXT ? xmlNewDocText(node->doc, value)
                                               : xmlNewCDataBlock(node->doc, value, value ? xmlStrlen(value) : 0);
    if (child)
        xmlAddChild(node, child);
}

// prefix:name when the namespace has a prefix, else the plain name.
Cy_XString QualifiedName(const xmlNs* ns, const xmlChar* name)
{
    Cy_XString qualified;
    // A default namespace has no prefix, so its elements get the plain name; prefix x and name
    // item give x:item.
    if (ns && ns->prefix && ns->prefix[0]) {
        qualified = Text(ns->prefix);
        qualified += ":";
    }
    qualified += Text(name);
    return qualified;
}

// The walk starts at node itself, so a node counts as inside itself, which is how CopyAllTo also
// refuses a copy onto its own source. A null node is inside nothing.
bool IsInside(const xmlNode* node, const xmlNode* ancestor)
{
    for (; node; node = node->parent)
        if (node == ancestor)
            return true;
    return false;
}

}  // namespace

// --- element children and siblings -------------------------------------------------------

void Cy_XmlNode::SetName(const Cy_XString& name)
{
    // The XmlText temporary lives until the end of the statement, which is enough because libxml2
    // stores its own copy of the name. A pointer obtained earlier from GetName must not be used
    // after this.
    if (m_pNode)
        xmlNodeSetName(m_pNode, XmlText(name.GetString()).Get());
}

const char* Cy_XmlNode::GetName() const
{
    return m_pNode ? Text(m_pNode->name) : nullptr;
}

int Cy_XmlNode::IsHaveChild() const
{
    return GetFirstChild() ? 1 : 0;
}

int Cy_XmlNode::GetChildCount() const
{
    int count = 0;
    for (xmlNode* child = FirstElement(WalkableChildren(m_pNode)); child; child = FirstElement(child->next))
        ++count;
    return count;
}

_xmlNode* Cy_XmlNode::GetChild(int index) const
{
    return NthElement(m_pNode, index, [](const xmlNode*) { return true; });
}

_xmlNode* Cy_XmlNode::GetChild(const char* name, int index) const
{
    return NthElement(m_pNode, index, [name](const xmlNode* child) { return NameMatches(child, name); });
}

_xmlNode* Cy_XmlNode::GetFirstChild() const
{
    return FirstElement(WalkableChildren(m_pNode));
}

_xmlNode* Cy_XmlNode::GetNext() const
{
    return m_pNode ? FirstElement(m_pNode->next) : nullptr;
}

_xmlNode* Cy_XmlNode::GetRoot() const
{
    return m_pNode && m_pNode->doc ? xmlDocGetRootElement(m_pNode->doc) : nullptr;
}

// The parent of the root element is the document node, not null. Moving up from the root thus
// succeeds once more and lands on a node that the element-only methods refuse.
_xmlNode* Cy_XmlNode::GetParent() const
{
    return m_pNode ? m_pNode->parent : nullptr;
}

_xmlNode* Cy_XmlNode::GetNSChild(const char* name, const char* nsUri, int index) const
{
    return NthElement(m_pNode, index,
                      [=](const xmlNode* child) { return NameMatches(child, name) && NsMatches(child, nsUri); });
}

_xmlNode* Cy_XmlNode::GetFirstNSChild(const char* name, const char* nsUri) const
{
    return GetNSChild(name, nsUri, 0);
}

// The search begins after the current node, so repeated calls from each result visit the matching
// siblings once each, in document order.
_xmlNode* Cy_XmlNode::GetNextNS(const char* name, const char* nsUri) const
{
    if (!m_pNode)
        return nullptr;
    for (xmlNode* next = FirstElement(m_pNode->next); next; next = FirstElement(next->next))
        if (NameMatches(next, name) && NsMatches(next, nsUri))
            return next;
    return nullptr;
}

// A failed move leaves the cursor null instead of where it was, and the same holds for the other
// three moves of this class. A caller that needs the old position must keep a copy; Cy_XmlAttr's
// moves behave differently.
int Cy_XmlNode::MoveToChild()
{
    m_pNode = GetFirstChild();
    return m_pNode ? 1 : 0;
}

int Cy_XmlNode::MoveToNext()
{
    m_pNode = GetNext();
    return m_pNode ? 1 : 0;
}

int Cy_XmlNode::MoveToPrev()
{
    m_pNode = m_pNode ? PrevElement(m_pNode->prev) : nullptr;
    return m_pNode ? 1 : 0;
}

int Cy_XmlNode::MoveToParent()
{
    m_pNode = GetParent();
    return m_pNode ? 1 : 0;
}

// --- attributes ------------------------------------------------------------------------------

int Cy_XmlNode::IsHaveAttr(const char* name) const
{
    return FindAttr(m_pNode, name) ? 1 : 0;
}

int Cy_XmlNode::GetAttrCount() const
{
    int count = 0;
    for (xmlAttr* attr = Properties(m_pNode); attr; attr = attr->next)
        ++count;
    return count;
}

_xmlAttr* Cy_XmlNode::GetFirstAttr() const
{
    return Properties(m_pNode);
}

const char* Cy_XmlNode::GetAttrID(int index) const
{
    const xmlAttr* attr = AttrAt(m_pNode, index);
    return attr ? Text(attr->name) : nullptr;
}

const char* Cy_XmlNode::GetAttrStr(const char* name) const
{
    return AttrValuePtr(FindAttr(m_pNode, name));
}

const char* Cy_XmlNode::GetNSAttrStr(const char* name, const char* nsUri) const
{
    for (xmlAttr* attr = Properties(m_pNode); attr; attr = attr->next) {
        if (cy_strcmp(Text(attr->name), name) != 0)
            continue;
        // A null nsUri asks for an attribute in no namespace, not in any namespace. When the name
        // fits but the namespace does not, the loop goes on, so a plain id does not hide an x:id
        // further along.
        if (nsUri ? attr->ns && cy_strcmp(Text(attr->ns->href), nsUri) == 0 : !attr->ns)
            return AttrValuePtr(attr);
    }
    return nullptr;
}

const char* Cy_XmlNode::GetAttrStr(int index) const
{
    return AttrValuePtr(AttrAt(m_pNode, index));
}

const char* Cy_XmlNode::GetAttrNS(int index) const
{
    const xmlAttr* attr = AttrAt(m_pNode, index);
    return attr && attr->ns ? Text(attr->ns->href) : nullptr;
}

const char* Cy_XmlNode::GetAttrPrefix(int index) const
{
    const xmlAttr* attr = AttrAt(m_pNode, index);
    return attr && attr->ns ? Text(attr->ns->prefix) : nullptr;
}

// --- building -------------------------------------------------------------------------------------

_xmlNode* Cy_XmlNode::AppendChild(const char* name)
{
    if (!IsElement(m_pNode) || !name)
        return nullptr;
    return xmlNewChild(m_pNode, nullptr, XmlText(name).Get(), nullptr);
}

int Cy_XmlNode::AddChild(const char* name)
{
    return AppendChild(name) ? 1 : 0;
}

int Cy_XmlNode::AddAndMoveToChild(const char* name)
{
    xmlNode* child = AppendChild(name);
    if (!child)
        return 0;
    m_pNode = child;
    return 1;
}

_xmlNode* Cy_XmlNode::InsertChild(int index, const char* name)
{
    if (!IsElement(m_pNode) || !name)
        return nullptr;
    // The index must name an existing element child: with two children, 0 and 1 work while 2
    // returns null, and adding at the end is left to AppendChild. Looking it up before creating
    // the node means this failure has nothing to free.
    xmlNode* before = GetChild(index);
    if (!before)
        return nullptr;
    xmlNode* child = xmlNewDocNode(m_pNode->doc, nullptr, XmlText(name).Get(), nullptr);
    if (!child)
        return nullptr;
    // Until it is linked the new node belongs to this method, so a failed insertion has to free it
    // here. On success the tree owns it.
    if (!xmlAddPrevSibling(before, child)) {
        xmlFreeNode(child);
        return nullptr;
    }
    return child;
}

int Cy_XmlNode::InsertAndMoveToChild(int index, const char* name)
{
    xmlNode* child = InsertChild(index, name);
    if (!child)
        return 0;
    m_pNode = child;
    return 1;
}

int Cy_XmlNode::RemoveChild(_xmlNode* child)
{
    // Only a direct child of the current node is accepted. This also turns the null that GetChild
    // gives for a bad index into a plain 0 in the overload below.
    if (!m_pNode || !child || child->parent != m_pNode)
        return 0;
    // xmlFreeNode does not detach the node, so without unlinking first the siblings and parent
    // would keep pointers to freed memory. The whole subtree is freed, and any cursor still
    // standing in it becomes invalid.
    xmlUnlinkNode(child);
    xmlFreeNode(child);
    return 1;
}

int Cy_XmlNode::RemoveChild(int index)
{
    return RemoveChild(GetChild(index));
}

// A given node is emptied wherever it stands in the tree; it need not be a child of the current
// one. Null means the current node.
int Cy_XmlNode::RemoveAllChild(_xmlNode* node)
{
    return FreeChildren(node ? node : m_pNode);
}

void Cy_XmlNode::ClearChildList()
{
    FreeChildren(m_pNode);
}

// This adds without looking for an attribute of the same name; SetAttrStr is the method that looks
// first.
_xmlAttr* Cy_XmlNode::AddAttrStr(const char* name, const char* value)
{
    if (!IsElement(m_pNode) || !name)
        return nullptr;
    return xmlNewProp(m_pNode, XmlText(name).Get(), XmlText(value).Get());
}

_xmlAttr* Cy_XmlNode::AddAttrItem(const Cy_NamedStr& item)
{
    return AddAttrStr(item.name.GetString(), item.value.GetString());
}

_xmlAttr* Cy_XmlNode::SetAttrStr(const char* name, const char* value)
{
    if (!IsElement(m_pNode) || !name)
        return nullptr;
    XmlText xmlName(name);
    XmlText xmlValue(value);
    if (FindAttr(m_pNode, name))
        return xmlSetProp(m_pNode, xmlName.Get(), xmlValue.Get());
    return xmlNewProp(m_pNode, xmlName.Get(), xmlValue.Get());
}

int Cy_XmlNode::RemoveAttribute(const char* name)
{
    // The element's own attribute: xmlHasProp would also answer a default
    // declared in the DTD, which is no attribute of the tree to remove.
    xmlAttr* attr = FindAttr(m_pNode, name);
    // xmlRemoveProp returns 0 on success, hence the comparison. It also frees the attribute, so
    // value pointers and Cy_XmlAttr cursors on it are dead afterwards.
    return attr && xmlRemoveProp(attr) == 0 ? 1 : 0;
}

int Cy_XmlNode::RemoveAllAttribute(_xmlNode* node)
{
    return FreeAttributes(node ? node : m_pNode);
}

void Cy_XmlNode::ClearAttrList()
{
    FreeAttributes(m_pNode);
}

// The element keeps its name and its namespace declarations, which libxml2 holds in a list apart
// from the attributes.
void Cy_XmlNode::Clear(_xmlNode* node)
{
    xmlNode* target = node ? node : m_pNode;
    FreeAttributes(target);
    FreeChildren(target);
}

// --- the element's value -------------------------------------------------------------------------

int Cy_XmlNode::GetValueMode() const
{
    const xmlNode* child = ValueChild(m_pNode);
    if (!child)
        return CY_XML_VALUE_NONE;
    return child->type == XML_CDATA_SECTION_NODE ? CY_XML_VALUE_CDATA : CY_XML_VALUE_TEXT;
}

// Gives one node's content, with its surrounding white space: for <a>one<b/>two</a> this is "one",
// while GetText joins the pieces to "onetwo".
const char* Cy_XmlNode::GetValue() const
{
    const xmlNode* child = ValueChild(m_pNode);
    return child ? Text(child->content) : nullptr;
}

bool Cy_XmlNode::GetText(Cy_XString& out) const
{
    out = Cy_XString();
    bool found = false;
    for (const xmlNode* child = WalkableChildren(m_pNode); child; child = child->next) {
        if (child->type != XML_TEXT_NODE && child->type != XML_CDATA_SECTION_NODE)
            continue;
        // Blank text counts as found, so an element holding only line breaks returns true here
        // although GetValueMode reports CY_XML_VALUE_NONE for it. Text inside child elements is
        // not gathered.
        found = true;
        if (child->content)
            out.Append(Text(child->content), xmlStrlen(child->content));
    }
    return found;
}

void Cy_XmlNode::SetValue(const char* value, int mode)
{
    ReplaceValue(m_pNode, XmlText(value).Get(), mode);
}

// --- text form ----------------------------------------------------------------------------------------

int Cy_XmlNode::SaveXML_NODECL(Cy_XString& out, const Cy_XString& encoding, int format) const
{
    return m_pNode ? lum::XmlSaveNoDecl(out, encoding, format, m_pNode->doc, m_pNode) : 0;
}

int Cy_XmlNode::SaveXML_NODECL(Cy_XString& out, int format) const
{
    return SaveXML_NODECL(out, Cy_XString("utf-8"), format);
}

// --- copying -----------------------------------------------------------------------------------------

int Cy_XmlNode::CopyTo(Cy_XmlNode* dest)
{
    xmlNode* from = m_pNode;
    xmlNode* to = dest ? dest->m_pNode : nullptr;
    if (!IsElement(from) || !IsElement(to) || from == to)
        return 0;
    // The prefix is carried inside the name as text, for the element and its attributes alike; the
    // declarations copied below give those prefixes their URIs when the copy is saved.
    xmlNodeSetName(to, BAD_CAST QualifiedName(from->ns, from->name).GetString());
    Cy_XString scratch;
    for (const xmlAttr* attr = from->properties; attr; attr = attr->next)
        xmlNewProp(to, BAD_CAST QualifiedName(attr->ns, attr->name).GetString(),
                   BAD_CAST lum::XmlAttrValue(attr, scratch));
    for (const xmlNs* ns = from->nsDef; ns; ns = ns->next)
        if (ns->prefix && ns->href)
            xmlNewNs(to, ns->href, ns->prefix);
    // Without a value in the source, the destination's children stay as they are; with one, they
    // are all replaced by that single node.
    if (const xmlNode* value = ValueChild(from))
        ReplaceValue(to, value->content,
                     value->type == XML_CDATA_SECTION_NODE ? CY_XML_VALUE_CDATA : CY_XML_VALUE_TEXT);
    return 1;
}

int Cy_XmlNode::CopyAllTo(Cy_XmlNode* dest)
{
    // Copying into the source's own subtree would meet its own copies.
    if (!dest || !m_pNode || IsInside(dest->m_pNode, m_pNode))
        return 0;
    // Each pair is copied (which may replace the destination's children)
    // before children are added under its destination; a work list instead
    // of recursion keeps deep trees off the stack.
    std::vector<std::pair<xmlNode*, xmlNode*>> pending{{m_pNode, dest->m_pNode}};
    while (!pending.empty()) {
        // The pair is copied out by value on purpose: a reference to back() would dangle after
        // pop_back, and emplace_back below may move the vector's storage.
        const auto [from, to] = pending.back();
        pending.pop_back();
        Cy_XmlNode source(from);
        Cy_XmlNode target(to);
        if (!source.CopyTo(&target))
            return 0;
        // Text is left to CopyTo, which has already run for this pair, so a copied value stands
        // before the copied child elements. Besides elements and comments, no other kind of child
        // is copied here.
        for (xmlNode* child = WalkableChildren(from); child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE) {
                // The copy is attached at once under its plain name and gets its prefix,
                // attributes and value when its pair is popped. For children b and c, c is filled
                // before b, yet their order is right because both were appended in this loop. A
                // failure part way returns 0 and leaves what was already copied in the
                // destination.
                xmlNode* copy = xmlNewChild(to, nullptr, child->name, nullptr);
                if (!copy)
                    return 0;
                pending.emplace_back(child, copy);
            } else if (child->type == XML_COMMENT_NODE) {
                if (xmlNode* comment = xmlNewDocComment(to->doc, child->content))
                    xmlAddChild(to, comment);
            }
        }
    }
    return 1;
}

// --- Cy_XmlAttr -----------------------------------------------------------------------------------------

int Cy_XmlAttr::MoveToNext()
{
    // At the end of the list the cursor stays on the last attribute and 0 is returned, so a loop
    // of do and while visits each attribute once and still ends on a valid one.
    if (!m_pAttr || !m_pAttr->next)
        return 0;
    m_pAttr = m_pAttr->next;
    return 1;
}

int Cy_XmlAttr::MoveToPrev()
{
    if (!m_pAttr || !m_pAttr->prev)
        return 0;
    m_pAttr = m_pAttr->prev;
    return 1;
}
