// The element object's attribute operations. Look-ups that libxml2 may
// answer with a document type's default declaration rather than an
// attribute of the element are told apart: only the element's own
// attributes are unlinked or handed out as objects.
#include "lumengine/xml/dom/Cy_DomElement.h"

#include "lumv8base/script/Cy_ScriptUtil.h"
#include "xml/dom/Cy_DomLifetime_p.h"
#include "xml/dom/Cy_DomText_p.h"

#include <libxml/tree.h>

namespace lumrt {

using namespace domtext;

namespace {

xmlNodePtr ElementOf(const Cy_DomNode* node)
{
    xmlNodePtr element = node->GetNode();
    return element && element->type == XML_ELEMENT_NODE ? element : nullptr;
}

// The attribute itself; null for a declaration's default.
xmlAttrPtr Own(xmlAttrPtr found)
{
    return found && found->type == XML_ATTRIBUTE_NODE ? found : nullptr;
}

Cy_XString Taken(xmlChar* value)
{
    Cy_XString out = FromX(value);
    xmlFree(value);
    return out;
}

// The attribute unlinked and kept, its namespace with it.
void Unlink(xmlAttrPtr attr)
{
    if (!attr)
        return;
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attr));
    dom::Watch(reinterpret_cast<xmlNodePtr>(attr));
    dom::Rescope(reinterpret_cast<xmlNodePtr>(attr));
}

}  // namespace

Cy_XString Cy_DomElement::GetAttribute(const Cy_XString& name) const
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(name);
    return element && key.present ? Taken(xmlGetProp(element, key.x())) : Cy_XString();
}

Cy_XString Cy_DomElement::GetAttributeNS(const Cy_XString& uri, const Cy_XString& localName) const
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(localName);
    return element && key.present ? Taken(xmlGetNsProp(element, key.x(), Utf8(uri).x())) : Cy_XString();
}

int Cy_DomElement::HasAttribute(const Cy_XString& name) const
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(name);
    return element && key.present && xmlHasProp(element, key.x()) ? 1 : 0;
}

int Cy_DomElement::HasAttributeNS(const Cy_XString& uri, const Cy_XString& localName) const
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(localName);
    return element && key.present && xmlHasNsProp(element, key.x(), Utf8(uri).x()) ? 1 : 0;
}

void Cy_DomElement::RemoveAttribute(const Cy_XString& name)
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(name);
    if (element && key.present)
        Unlink(Own(xmlHasProp(element, key.x())));
}

void Cy_DomElement::RemoveAttributeNS(const Cy_XString& uri, const Cy_XString& localName)
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(localName);
    if (element && key.present)
        Unlink(Own(xmlHasNsProp(element, key.x(), Utf8(uri).x())));
}

Cy_DomNode* Cy_DomElement::RemoveAttributeNode(Cy_DomNode* attribute)
{
    xmlNodePtr node = attribute ? attribute->GetNode() : nullptr;
    if (!ElementOf(this) || !node || node->type != XML_ATTRIBUTE_NODE)
        return nullptr;
    Unlink(reinterpret_cast<xmlAttrPtr>(node));
    return attribute;
}

void Cy_DomElement::SetAttribute(const Cy_XString& name, const Cy_XString& value)
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(name);
    if (element && key.present)
        (void)xmlSetProp(element, key.x(), Utf8(value).orEmpty());
}

void Cy_DomElement::SetAttributeNS(const Cy_XString& uri, const Cy_XString& name, const Cy_XString& value)
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(name);
    if (!element || !key.present)
        return;
    const Utf8 href(uri);
    xmlNsPtr ns = href.present ? xmlSearchNsByHref(element->doc, element, href.x()) : nullptr;
    if (ns)
        (void)xmlSetNsProp(element, ns, key.x(), Utf8(value).orEmpty());
    else
        (void)xmlSetProp(element, key.x(), Utf8(value).orEmpty());
}

Cy_DomNode* Cy_DomElement::SetAttributeNode(Cy_DomNode* attribute)
{
    xmlNodePtr node = attribute ? attribute->GetNode() : nullptr;
    if (!ElementOf(this) || !node || node->type != XML_ATTRIBUTE_NODE)
        return nullptr;
    return AppendChild(attribute);
}

Cy_DomNode* Cy_DomElement::GetAttributeNode(const Cy_XString& name) const
{
    xmlNodePtr element = ElementOf(this);
    const Utf8 key(name);
    if (!element || !key.present)
        return nullptr;
    xmlAttrPtr attr = Own(xmlHasProp(element, key.x()));
    return attr ? CreateDomNodeObject(reinterpret_cast<xmlNodePtr>(attr)) : nullptr;
}

int Cy_DomElement::GetAttributes(std::vector<std::pair<Cy_XString, Cy_ObjectPtrT<Cy_DomNode>>>& out) const
{
    xmlNodePtr element = ElementOf(this);
    int count = 0;
    for (xmlAttrPtr attr = element ? element->properties : nullptr; attr; attr = attr->next, ++count)
        out.emplace_back(FromX(attr->name), CreateDomNodeObject(reinterpret_cast<xmlNodePtr>(attr)));
    return count;
}

int Cy_DomElement::GetAttributes(v8::Local<v8::Array> array) const
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!isolate || array.IsEmpty())
        return 0;
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    std::vector<std::pair<Cy_XString, Cy_ObjectPtrT<Cy_DomNode>>> attributes;
    (void)GetAttributes(attributes);
    uint32_t index = 0;
    for (const auto& [name, node] : attributes) {
        v8::Local<v8::Object> wrapped = Cy_ScriptUtil::MakeWrapObject(node.Get());
        if (wrapped.IsEmpty())
            continue;
        v8::Local<v8::Array> entry = v8::Array::New(isolate, 2);
        if (entry->Set(context, 0, Cy_ScriptUtil::XStringToV8Value(name)).FromMaybe(false) &&
            entry->Set(context, 1, wrapped).FromMaybe(false) && array->Set(context, index, entry).FromMaybe(false))
            ++index;
    }
    return int(array->Length());
}

}  // namespace lumrt
