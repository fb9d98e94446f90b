// What the DOM files share: text conversions and the kinds a tree change
// may move or hang below.
#pragma once

#include "xml/Cy_XmlText_p.h"

#include <libxml/tree.h>

#include <string>

namespace lumrt::domtext {

// A text as UTF-8; null for an empty text.
struct Utf8 {
    explicit Utf8(const Cy_XString& text)
    {
        if (!text.IsEmpty()) {
            bytes = text.ToUtf8String();
            present = true;
        }
    }
    const xmlChar* x() const { return present ? reinterpret_cast<const xmlChar*>(bytes.c_str()) : nullptr; }
    // The bytes, the empty string for an empty text.
    const xmlChar* orEmpty() const { return reinterpret_cast<const xmlChar*>(bytes.c_str()); }
    std::string bytes;
    bool present = false;
};

inline Cy_XString FromX(const xmlChar* text)
{
    return xmltext::FromUtf8(reinterpret_cast<const char*>(text));
}

// libxml2's content copy of a node, as text.
inline Cy_XString ContentOf(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    Cy_XString out = FromX(content);
    xmlFree(content);
    return out;
}

// Kinds a tree change may move: the ones that live in an element's
// children or attributes.
inline bool IsMovable(const xmlNode* node)
{
    switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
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

// Kinds whose children are nodes of the tree (an entity reference's child
// is its declaration, a document type's its declarations).
inline bool HoldsTreeChildren(const xmlNode* node)
{
    return node->type != XML_ENTITY_REF_NODE && node->type != XML_DTD_NODE && node->type != XML_ENTITY_DECL &&
           node->type != XML_ELEMENT_DECL && node->type != XML_ATTRIBUTE_DECL && node->type != XML_NOTATION_NODE &&
           node->type != XML_NAMESPACE_DECL && node->type != XML_ENTITY_NODE;
}

// Kinds that carry a namespace pointer.
inline bool HasNamespaceField(const xmlNode* node)
{
    return node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE;
}

}  // namespace lumrt::domtext
