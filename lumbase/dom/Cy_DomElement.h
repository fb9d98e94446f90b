// Element and attribute node objects of the script DOM: the attribute
// handling of elements, attribute objects, and the element searches
// (Cy_DomSearch.cpp). Element names are libxml2 local names; in an HTML
// document attribute names given by script are lower-cased first.
#pragma once

#include "lumbase/dom/Cy_DomNode.h"
#include "lumbase/dom/Cy_DomNodeList.h"

// Forward declarations are enough here because the header handles libxml2 attributes only through
// pointers, so its users don't have to pull in the libxml2 headers.
struct _xmlAttr;

class Cy_DomAttribute;

// Node object for an element. It declares no data of its own: the libxml2 node, its owner document
// and the binding between object and node all live in Cy_DomNode. The members form two layers. The
// typed ones take and return strings and node objects, while the get_ and method_ ones are the
// script entry points, which take variants, put their answer in out or result and return a status
// code.
class Cy_DomElement : public Cy_DomNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomNode::Cy_DomNode;
    // The base destructor can only reach Cy_DomNode::OnDestroy, since virtual dispatch to this
    // class has ended by then. Cleanup that belongs to elements therefore has to run from this
    // destructor.
    ~Cy_DomElement() override;
    const char* GetTypeName() const override;

    static Cy_DomElement* FromXmlElement(_xmlNode* node);

    Cy_XString GetTagName() const;
    // A new snapshot map of the attributes by local name.
    Cy_DomNamedNodeMap* GetAttributes() const;
    Cy_XString GetAttribute(const Cy_XString& name) const;
    Cy_XString GetAttributeNS(const Cy_XString& ns, const Cy_XString& name) const;
    Cy_DomAttribute* GetAttributeNode(const Cy_XString& name) const;
    Cy_DomAttribute* GetAttributeNodeNS(const Cy_XString& ns, const Cy_XString& name) const;
    bool HasAttribute(const Cy_XString& name) const;
    bool HasAttributeNS(const Cy_XString& ns, const Cy_XString& name) const;
    void RemoveAttribute(const Cy_XString& name);
    void RemoveAttributeNS(const Cy_XString& ns, const Cy_XString& name);
    // The parameter is a plain node object, as in SetAttributeNode, so the compiler doesn't ensure
    // that the caller passes an attribute.
    Cy_DomNode* RemoveAttributeNode(Cy_DomNode* attr);
    void SetAttribute(const Cy_XString& name, const Cy_XString& value);
    void SetAttributeNS(const Cy_XString& ns, const Cy_XString& name, const Cy_XString& value);
    Cy_DomAttribute* SetAttributeNode(Cy_DomNode* attr);

    // --- searches (Cy_DomSearch.cpp) -----------------------------------------------------
    Cy_DomNodeArrayObject* GetElementsByTagName(const Cy_XString& name);
    Cy_DomNodeArrayObject* GetElementsByTagNameNS(const Cy_XString& ns, const Cy_XString& name);
    Cy_DomNodeArrayObject* GetElementsByMatchedTagValue(const Cy_XString& name, const Cy_XString& pattern,
                                                        const Cy_XString& flags);
    Cy_DomNodeArrayObject* GetElementsByTagAttribute(const Cy_XString& name, const Cy_XString& attrId,
                                                     const Cy_XString& attrValue);
    Cy_DomNodeArrayObject* GetElementsByTagAttributeNS(const Cy_XString& ns, const Cy_XString& name,
                                                       const Cy_XString& attrId, const Cy_XString& attrValue);
    // A new list of the matches, or null without node or for an empty path.
    Cy_DomNodeArrayObject* GetElementsByTagPath(const Cy_XString& path);
    Cy_DomNode* GetElementById(const Cy_XString& idValue);

    int32_t get_attributes(Cy_Variant& out) const;
    int32_t get_tagName(Cy_Variant& out) const;
    int32_t method_getAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getAttributeNode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getAttributeNodeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_hasAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_removeAttributeNode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_setAttributeNode(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementById(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagName(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagNameNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByMatchedTagValue(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagAttribute(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByTagAttributeNS(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_getElementsByPath(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    // Replaces the base version in virtual calls. The base version clears the node's _private link
    // and both pointers, and those steps are still needed for an element.
    void OnDestroy() override;
    // Adds the path matches to holder; the holder's entry count, -1 when
    // memory runs out.
    [[nodiscard]] int GetElementsByPath(const Cy_XString& path, Cy_DomNodeArray& holder);
    _xmlAttr* GetMatchedAttribute(const char* pattern) const;
    bool HasMatchedAttribute(const Cy_XString& condition) const;
    bool HasMatchedAttributeName(const char* pattern) const;
    bool HasMatchedAttributeValue(const char* namePattern, const char* valuePattern) const;
    // The name as the document stores it (lower case in HTML).
    Cy_XString AttrName(const Cy_XString& name) const;
};

// Node object for one attribute. Like the element class it adds no fields, so the value, parent
// and namespace members of Cy_DomNode work on it directly. As a child it is accepted only by
// elements: Cy_DomNode::AppendChild refuses it elsewhere, and InsertBefore and ReplaceChild refuse
// it altogether.
class Cy_DomAttribute : public Cy_DomNode {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    using Cy_DomNode::Cy_DomNode;
    const char* GetTypeName() const override;

    static Cy_DomAttribute* FromXmlAttribute(_xmlAttr* attr);

    // The cast works because xmlAttr and xmlNode start with the same fields, from _private to doc.
    // Later fields differ, so attribute-specific ones must be read through this pointer. The
    // result is null once the object has forgotten its node.
    _xmlAttr* GetXmlAttr() const { return reinterpret_cast<_xmlAttr*>(m_pNode); }
    Cy_XString GetAttributeName() const;
    Cy_XString GetAttributeValue() const;
    // Goes through the attribute branch of SetNodeValue, which rewrites the first child only when
    // that is a text node, so a value starting with an entity reference stays as it is.
    void SetAttributeValue(const Cy_XString& value) { SetNodeValue(value); }
    Cy_DomElement* GetOwnerElement() const;

    int32_t get_name(Cy_Variant& out) const;
    int32_t get_ownerElement(Cy_Variant& out) const;
    int32_t get_value(Cy_Variant& out) const;
    int32_t set_value(const Cy_Variant& value);

    using Cy_DomNode::Set;
    // Declaring this overload would hide the base Set(xmlNode*) without the using declaration
    // above it.
    void Set(_xmlAttr* attr);
};
