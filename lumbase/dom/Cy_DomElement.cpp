// Element and attribute node objects: attribute access and edits of
// elements, attribute objects, and the freeing of detached elements.
#include "lumbase/dom/Cy_DomElement.h"

#include "dom/Cy_Dom_p.h"
#include "lumbase/dom/Cy_DomDocument.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "xml/Cy_Xml_p.h"

#include <libxml/tree.h>

#include <cstring>

using namespace lum::dom;

CY_IMPLEMENT_TYPE(Cy_DomElement, Cy_DomNode, "DomElement")
CY_IMPLEMENT_TYPE(Cy_DomAttribute, Cy_DomNode, "DomAttribut")

namespace {

constexpr uint32_t kRO = CY_PROPFLAG_READONLY;

constexpr _MAP_OBJPROP_INFO kElementProps[] = {
    PropRow<&Cy_DomElement::get_attributes>("attributes", 551, "NamedNodeMap", 0x64),
    PropRow<&Cy_DomElement::get_tagName>("tagName", 552, "String", 0x1),
};

constexpr _MAP_OBJMETHOD_INFO kElementMethods[] = {
    MethodRow<&Cy_DomElement::method_getAttribute>("getAttribute", "getAttribute(name)", 5511, 1),
    MethodRow<&Cy_DomElement::method_getAttributeNS>("getAttributeNS", "getAttributeNS(ns, name)", 5512, 2),
    MethodRow<&Cy_DomElement::method_getAttributeNode>("getAttributeNode", "getAttributeNode(name)", 5513, 1),
    MethodRow<&Cy_DomElement::method_getAttributeNodeNS>("getAttributeNodeNS", "getAttributeNodeNS(ns, name)", 5514,
                                                         2),
    MethodRow<&Cy_DomElement::method_hasAttribute>("hasAttribute", "hasAttribute(name)", 5531, 1),
    MethodRow<&Cy_DomElement::method_hasAttributeNS>("hasAttributeNS", "hasAttributeNS(ns, name)", 5532, 2),
    MethodRow<&Cy_DomElement::method_removeAttribute>("removeAttribute", "removeAttribute(name)", 5541, 1),
    MethodRow<&Cy_DomElement::method_removeAttributeNS>("removeAttributeNS", "removeAttributeNS(ns, name)", 5542, 2),
    MethodRow<&Cy_DomElement::method_removeAttributeNode>("removeAttributeNode", "removeAttributeNode(node)", 5543,
                                                          1),
    MethodRow<&Cy_DomElement::method_setAttribute>("setAttribute", "setAttribute(name, value)", 5551, 2),
    MethodRow<&Cy_DomElement::method_setAttributeNS>("setAttributeNS", "setAttributeNS(ns, name, value)", 5552, 3),
    MethodRow<&Cy_DomElement::method_setAttributeNode>("setAttributeNode", "setAttributeNode(node)", 5553, 1),
    MethodRow<&Cy_DomElement::method_getElementById>("getElementById", "getElementById(idval)", 5520, 1),
    MethodRow<&Cy_DomElement::method_getElementsByTagName>("getElementsByTagName", "getElementsByTagName(name)",
                                                           5521, 1),
    MethodRow<&Cy_DomElement::method_getElementsByTagNameNS>("getElementsByTagNameNS",
                                                             "getElementsByTagNameNS(ns, name)", 5522, 2),
    MethodRow<&Cy_DomElement::method_getElementsByMatchedTagValue>(
        "getElementsByMatchedTagValue", "getElementsByMatchedTagValue(name, valuePattern[, patternFlags])", 5523, 2),
    MethodRow<&Cy_DomElement::method_getElementsByTagAttribute>(
        "getElementsByTagAttribute", "getElementsByTagAttribute(name, attrid, attrvalue)", 5524, 3),
    MethodRow<&Cy_DomElement::method_getElementsByTagAttributeNS>(
        "getElementsByTagAttributeNS", "getElementsByTagAttributeNS(ns, name, attrid, attrvalue)", 5525, 4),
    MethodRow<&Cy_DomElement::method_getElementsByPath>("getElementsByPath", "getElementsByPath(path)", 5526, 1),
};

constexpr _MAP_OBJPROP_INFO kAttributeProps[] = {
    PropRow<&Cy_DomAttribute::get_name>("name", 542, "String", kRO),
    PropRow<&Cy_DomAttribute::get_ownerElement>("ownerElement", 543, "Element", kRO),
    PropRow<&Cy_DomAttribute::get_value, &Cy_DomAttribute::set_value>("value", 544, "String", 0),
};

// The attribute record libxml2 reuses for (name, href): a real attribute,
// not a DTD default.
xmlAttr* FindAttr(xmlNode* element, const xmlChar* name, const xmlChar* href)
{
    xmlAttr* attr = xmlHasNsProp(element, name, href);
    return attr && attr->type == XML_ATTRIBUTE_NODE ? attr : nullptr;
}

// Sets an attribute; libxml2 frees the old value's nodes of a reused
// record, so their objects let go first.
void StoreAttr(xmlNode* element, xmlNs* ns, const xmlChar* name, const xmlChar* value)
{
    if (xmlAttr* existing = FindAttr(element, name, ns ? ns->href : nullptr))
        DomForgetChildren(reinterpret_cast<xmlNode*>(existing));
    xmlSetNsProp(element, ns, name, value);
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DomElement, Cy_DomNode, kElementProps, kElementMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DomAttribute, Cy_DomNode, kAttributeProps, {})

// --- elements -----------------------------------------------------------------------------------

Cy_DomElement::~Cy_DomElement()
{
    Cy_DomElement::OnDestroy();
}

const char* Cy_DomElement::GetTypeName() const
{
    return _TypeName();
}

Cy_DomElement* Cy_DomElement::FromXmlElement(xmlNode* node)
{
    return static_cast<Cy_DomElement*>(CyDomLookup(node, _TypeCode()));
}

void Cy_DomElement::OnDestroy()
{
    xmlNode* node = m_pNode;
    if (node && m_pOwnerDoc) {
        if (node->_private == static_cast<Cy_Object*>(this))
            node->_private = nullptr;
        if (!node->parent && node->type == XML_ELEMENT_NODE) {
            m_pNode = nullptr;
            m_pOwnerDoc = nullptr;
            DomFreeDetached(node);
        }
    }
    Cy_DomNode::OnDestroy();
}

Cy_XString Cy_DomElement::AttrName(const Cy_XString& name) const
{
    return m_pNode && IsHtmlDoc(m_pNode->doc) ? AsciiLower(name.GetString()) : name;
}

Cy_XString Cy_DomElement::GetTagName() const
{
    return m_pNode ? FromXml(m_pNode->name) : Cy_XString::_CyNullString;
}

Cy_DomNamedNodeMap* Cy_DomElement::GetAttributes() const
{
    auto* map = new Cy_DomNamedNodeMap;
    if (!map || !m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return map;
    for (xmlAttr* attr = m_pNode->properties; attr; attr = attr->next)
        if (Cy_DomAttribute* object = Cy_DomAttribute::FromXmlAttribute(attr))
            map->SetNamedItem(FromXml(attr->name), object);
    return map;
}

Cy_XString Cy_DomElement::GetAttribute(const Cy_XString& name) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return Cy_XString::_CyNullString;
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    return TakeXml(xmlGetProp(m_pNode, text.Get()));
}

Cy_XString Cy_DomElement::GetAttributeNS(const Cy_XString& ns, const Cy_XString& name) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return Cy_XString::_CyNullString;
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    lum::XmlText href(ns.GetString());
    return TakeXml(xmlGetNsProp(m_pNode, text.Get(), href.Get()));
}

Cy_DomAttribute* Cy_DomElement::GetAttributeNode(const Cy_XString& name) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return nullptr;
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    xmlAttr* attr = xmlHasProp(m_pNode, text.Get());
    return attr && attr->type == XML_ATTRIBUTE_NODE ? Cy_DomAttribute::FromXmlAttribute(attr) : nullptr;
}

Cy_DomAttribute* Cy_DomElement::GetAttributeNodeNS(const Cy_XString& ns, const Cy_XString& name) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return nullptr;
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    lum::XmlText href(ns.GetString());
    xmlAttr* attr = FindAttr(m_pNode, text.Get(), href.Get());
    return attr ? Cy_DomAttribute::FromXmlAttribute(attr) : nullptr;
}

bool Cy_DomElement::HasAttribute(const Cy_XString& name) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return false;
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    return xmlHasProp(m_pNode, text.Get()) != nullptr;
}

bool Cy_DomElement::HasAttributeNS(const Cy_XString& ns, const Cy_XString& name) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return false;
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    lum::XmlText href(ns.GetString());
    return xmlHasNsProp(m_pNode, text.Get(), href.Get()) != nullptr;
}

void Cy_DomElement::RemoveAttribute(const Cy_XString& name)
{
    if (name.IsEmpty())
        return;
    if (Cy_DomAttribute* attr = GetAttributeNode(name))
        DomUnlink(attr->GetXmlNode());
}

void Cy_DomElement::RemoveAttributeNS(const Cy_XString& ns, const Cy_XString& name)
{
    if (name.IsEmpty())
        return;
    if (Cy_DomAttribute* attr = GetAttributeNodeNS(ns, name))
        DomUnlink(attr->GetXmlNode());
}

Cy_DomNode* Cy_DomElement::RemoveAttributeNode(Cy_DomNode* attr)
{
    xmlNode* record = attr ? attr->GetXmlNode() : nullptr;
    if (!m_pNode || !record || record->type != XML_ATTRIBUTE_NODE)
        return attr;
    DomUnlink(record);
    return attr;
}

void Cy_DomElement::SetAttribute(const Cy_XString& name, const Cy_XString& value)
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE || name.IsEmpty())
        return;
    const Cy_XString stored = AttrName(name);
    lum::XmlText text(stored.GetString());
    lum::XmlText data(value.GetString());
    // A prefixed name whose prefix is declared in scope names a namespaced
    // attribute, as libxml2's own property setter reads it.
    const char* colon = std::strchr(stored.GetString(), ':');
    if (colon && colon != stored.GetString() && colon[1]) {
        const Cy_XString prefix(stored.GetString(), static_cast<int>(colon - stored.GetString()));
        lum::XmlText prefixText(prefix.GetString());
        lum::XmlText local(colon + 1);
        if (xmlNs* ns = xmlSearchNs(m_pNode->doc, m_pNode, prefixText.Get())) {
            StoreAttr(m_pNode, ns, local.Get(), data.Get());
            return;
        }
    }
    StoreAttr(m_pNode, nullptr, text.Get(), data.Get());
}

void Cy_DomElement::SetAttributeNS(const Cy_XString& ns, const Cy_XString& name, const Cy_XString& value)
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE || name.IsEmpty())
        return;
    lum::XmlText href(ns.GetString());
    xmlNs* found = xmlSearchNsByHref(m_pNode->doc, m_pNode, href.Get());
    if (!found) {
        SetAttribute(name, value);
        return;
    }
    const Cy_XString attrName = AttrName(name); // outlives the view XmlText keeps
    lum::XmlText text(attrName.GetString());
    lum::XmlText data(value.GetString());
    StoreAttr(m_pNode, found, text.Get(), data.Get());
}

Cy_DomAttribute* Cy_DomElement::SetAttributeNode(Cy_DomNode* attrObject)
{
    xmlNode* attr = attrObject ? attrObject->GetXmlNode() : nullptr;
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE || !attr || attr->type != XML_ATTRIBUTE_NODE)
        return nullptr;
    Cy_DomDocument* oldDoc = attrObject->GetOwnerDomDocument();
    DomUnlink(attr);
    if (attr->doc != m_pNode->doc &&
        (!attr->doc || xmlDOMWrapAdoptNode(nullptr, attr->doc, attr, m_pNode->doc, m_pNode, 0) != 0 ||
         attr->doc != m_pNode->doc))
        return nullptr;
    // One attribute per name and namespace: the one replaced is freed here,
    // after its objects let go, not inside libxml2.
    const xmlChar* href = attr->ns ? attr->ns->href : nullptr;
    if (xmlAttr* existing = FindAttr(m_pNode, attr->name, href)) {
        xmlNode* old = reinterpret_cast<xmlNode*>(existing);
        xmlUnlinkNode(old);
        DomFreeDetached(old);
    }
    xmlNode* added = m_pNode->properties
                         ? xmlAddNextSibling(reinterpret_cast<xmlNode*>(m_pNode->properties), attr)
                         : xmlAddChild(m_pNode, attr);
    AfterMove(attrObject, oldDoc);
    return added ? Cy_DomAttribute::FromXmlAttribute(reinterpret_cast<xmlAttr*>(added)) : nullptr;
}

xmlAttr* Cy_DomElement::GetMatchedAttribute(const char* pattern) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return nullptr;
    for (xmlAttr* attr = m_pNode->properties; attr; attr = attr->next)
        if (cy_strpatcmp(pattern, reinterpret_cast<const char*>(attr->name)) == 0)
            return attr;
    return nullptr;
}

bool Cy_DomElement::HasMatchedAttributeName(const char* pattern) const
{
    return GetMatchedAttribute(pattern) != nullptr;
}

bool Cy_DomElement::HasMatchedAttributeValue(const char* namePattern, const char* valuePattern) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE)
        return false;
    for (xmlAttr* attr = m_pNode->properties; attr; attr = attr->next) {
        if (cy_strpatcmp(namePattern, reinterpret_cast<const char*>(attr->name)) != 0)
            continue;
        const Cy_XString value = TakeXml(xmlNodeGetContent(reinterpret_cast<xmlNode*>(attr)));
        if (cy_strpatcmp(valuePattern, value.GetString()) == 0)
            return true;
    }
    return false;
}

bool Cy_DomElement::HasMatchedAttribute(const Cy_XString& condition) const
{
    if (!m_pNode || m_pNode->type != XML_ELEMENT_NODE || condition.IsEmpty())
        return false;
    Cy_XString text = condition;
    text.Trim();
    Cy_NamedStrArrayBase entries;
    // A condition that could not be read in full cannot be said to hold.
    if (entries.ParseStr(text.GetString(), text.GetLength()) < 0)
        return false;
    for (int i = 1; i < entries.GetCount(); ++i) {
        const Cy_NamedStr& entry = entries.GetAt(i);
        if (entry.name.IsEmpty())
            return false;
        Cy_XString value = entry.value;
        value.Trim("'\"");
        const bool holds = value.IsEmpty() ? HasMatchedAttributeName(entry.name.GetString())
                                           : HasMatchedAttributeValue(entry.name.GetString(), value.GetString());
        if (!holds)
            return false;
    }
    return true;
}

int32_t Cy_DomElement::get_attributes(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetAttributes());
    return 0;
}

int32_t Cy_DomElement::get_tagName(Cy_Variant& out) const
{
    out.Set(GetTagName());
    return 0;
}

int32_t Cy_DomElement::method_getAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    result.Set(GetAttribute(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomElement::method_getAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x2))
        return code;
    result.Set(GetAttributeNS(TextArg(args[0]), TextArg(args[1])));
    return 0;
}

int32_t Cy_DomElement::method_getAttributeNode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    SetObjectOrNull(result, GetAttributeNode(TextArg(args[0])));
    return 0;
}

int32_t Cy_DomElement::method_getAttributeNodeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x2))
        return code;
    SetObjectOrNull(result, GetAttributeNodeNS(TextArg(args[0]), TextArg(args[1])));
    return 0;
}

int32_t Cy_DomElement::method_hasAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    result.SetBoolean(HasAttribute(TextArg(args[0])) ? 1 : 0);
    return 0;
}

int32_t Cy_DomElement::method_hasAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x2))
        return code;
    result.SetBoolean(HasAttributeNS(TextArg(args[0]), TextArg(args[1])) ? 1 : 0);
    return 0;
}

int32_t Cy_DomElement::method_removeAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    RemoveAttribute(TextArg(args[0]));
    result.SetNULL();
    return 0;
}

int32_t Cy_DomElement::method_removeAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x2))
        return code;
    RemoveAttributeNS(TextArg(args[0]), TextArg(args[1]));
    result.SetNULL();
    return 0;
}

int32_t Cy_DomElement::method_removeAttributeNode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    Cy_DomNode* attr = nullptr;
    if (const int32_t code = RequireNodeArg(args[0], attr))
        return code;
    SetObjectOrNull(result, RemoveAttributeNode(attr));
    return 0;
}

int32_t Cy_DomElement::method_setAttribute(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 2, 2, 0x1))
        return code;
    SetAttribute(TextArg(args[0]), TextArg(args[1]));
    result.SetNULL();
    return 0;
}

int32_t Cy_DomElement::method_setAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 3, 3, 0x2))
        return code;
    SetAttributeNS(TextArg(args[0]), TextArg(args[1]), TextArg(args[2]));
    result.SetNULL();
    return 0;
}

int32_t Cy_DomElement::method_setAttributeNode(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const int32_t code = CheckArgs(args, argc, 1, 1, 0x1))
        return code;
    Cy_DomNode* attr = nullptr;
    if (const int32_t code = RequireNodeArg(args[0], attr))
        return code;
    SetObjectOrNull(result, SetAttributeNode(attr));
    return 0;
}

// --- attributes ---------------------------------------------------------------------------------

const char* Cy_DomAttribute::GetTypeName() const
{
    return _TypeName();
}

Cy_DomAttribute* Cy_DomAttribute::FromXmlAttribute(xmlAttr* attr)
{
    auto* object = static_cast<Cy_DomAttribute*>(CyDomLookup(reinterpret_cast<xmlNode*>(attr), _TypeCode()));
    if (object && object->GetXmlNode())
        object->Set(attr);
    return object;
}

void Cy_DomAttribute::Set(xmlAttr* attr)
{
    Cy_DomNode::Set(reinterpret_cast<xmlNode*>(attr));
}

Cy_XString Cy_DomAttribute::GetAttributeName() const
{
    return m_pNode ? FromXml(m_pNode->name) : Cy_XString::_CyNullString;
}

Cy_XString Cy_DomAttribute::GetAttributeValue() const
{
    return m_pNode ? TakeXml(xmlNodeGetContent(m_pNode)) : Cy_XString::_CyNullString;
}

Cy_DomElement* Cy_DomAttribute::GetOwnerElement() const
{
    for (xmlNode* node = m_pNode ? m_pNode->parent : nullptr; node; node = node->parent)
        if (node->type == XML_ELEMENT_NODE)
            return Cy_DomElement::FromXmlElement(node);
    return nullptr;
}

int32_t Cy_DomAttribute::get_name(Cy_Variant& out) const
{
    out.Set(GetAttributeName());
    return 0;
}

int32_t Cy_DomAttribute::get_ownerElement(Cy_Variant& out) const
{
    SetObjectOrNull(out, GetOwnerElement());
    return 0;
}

int32_t Cy_DomAttribute::get_value(Cy_Variant& out) const
{
    out.Set(GetAttributeValue());
    return 0;
}

int32_t Cy_DomAttribute::set_value(const Cy_Variant& value)
{
    SetNodeValue(TextArg(value));
    return 0;
}
