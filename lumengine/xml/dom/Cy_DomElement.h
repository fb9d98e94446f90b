// The element object: attributes by name, by namespace and as attribute
// objects (see Cy_DomNode.h for ownership and texts).
#pragma once

#include "lumengine/xml/dom/Cy_DomNode.h"

namespace lumrt {

class Cy_DomAttribute;

class LUMRT_API Cy_DomElement : public Cy_DomNode {
public:
    using Cy_DomNode::Cy_DomNode;
    static Cy_DomElement* FromObject(Cy_Object* object);

    // Empty when absent or the name is empty.
    Cy_XString GetAttribute(const Cy_XString& name) const;
    Cy_XString GetAttributeNS(const Cy_XString& uri, const Cy_XString& localName) const;
    int HasAttribute(const Cy_XString& name) const;
    int HasAttributeNS(const Cy_XString& uri, const Cy_XString& localName) const;
    // Unlink the attribute (kept, unattached); nothing when absent.
    void RemoveAttribute(const Cy_XString& name);
    void RemoveAttributeNS(const Cy_XString& uri, const Cy_XString& localName);
    // The attribute object itself; null when either is missing.
    Cy_DomNode* RemoveAttributeNode(Cy_DomNode* attribute);
    void SetAttribute(const Cy_XString& name, const Cy_XString& value);
    // In the namespace of that URI when one is declared in scope, else
    // without namespace.
    void SetAttributeNS(const Cy_XString& uri, const Cy_XString& name, const Cy_XString& value);
    // Joins the attribute to the element, replacing one of the same name.
    Cy_DomNode* SetAttributeNode(Cy_DomNode* attribute);
    Cy_DomNode* GetAttributeNode(const Cy_XString& name) const;
    // Each attribute in order with its name; the count.
    int GetAttributes(std::vector<std::pair<Cy_XString, Cy_ObjectPtrT<Cy_DomNode>>>& out) const;
    // At 0, 1, 2 ... a two-entry array (name, attribute object); the
    // array's length afterwards.
    int GetAttributes(v8::Local<v8::Array> array) const;
};

}  // namespace lumrt
