// The element helpers the contents models share: names without case,
// attributes and texts as UTF-8 bytes, children by name.
#pragma once

#include "lumbase/text/Cy_CompareStr.h"

#include <libxml/tree.h>

#include <memory>
#include <string>

namespace lumide::contents::xml {

// DocPtr keeps its deleter as a function pointer, so each one must be given a function such as
// this when it is constructed.
inline void FreeDoc(_xmlDoc* doc)
{
    if (doc)
        xmlFreeDoc(doc);
}
using DocPtr = std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)>;

inline const xmlChar* X(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// Null and nodes that are no elements (texts, comments) answer false, so a lookup's result can be
// passed without a check.
inline bool NameIs(const _xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && CompareStrNoCase(reinterpret_cast<const char*>(node->name), name) == 0;
}

inline _xmlNode* FirstChild(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (NameIs(child, name))
            return child;
    return nullptr;
}

// The next sibling element of that name.
inline _xmlNode* NextNamed(_xmlNode* element, const char* name)
{
    for (_xmlNode* at = element ? xmlNextElementSibling(element) : nullptr; at; at = xmlNextElementSibling(at))
        if (NameIs(at, name))
            return at;
    return nullptr;
}

// A missing attribute and an empty one both give an empty string. xmlGetProp hands out an
// allocated copy, hence the xmlFree.
inline std::string Attr(_xmlNode* element, const char* name)
{
    if (!element)
        return std::string();
    xmlChar* value = xmlGetProp(element, X(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

inline void SetAttr(_xmlNode* element, const char* name, const std::string& value)
{
    if (element)
        (void)xmlSetProp(element, X(name), X(value.c_str()));
}

// The texts of all descendants are joined, not just those of the element's own text nodes.
inline std::string Text(_xmlNode* element)
{
    if (!element)
        return std::string();
    xmlChar* content = xmlNodeGetContent(element);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return text;
}

inline void SetText(_xmlNode* element, const std::string& text)
{
    // Child elements go too, not only texts. Unlike SetAttr, this needs an element that is not
    // null.
    while (_xmlNode* child = element->children) {
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    // The text node takes the characters raw: "&" and "<" are stored as they are and escaped when
    // the document is written.
    if (!text.empty())
        if (_xmlNode* node = xmlNewDocTextLen(element->doc, X(text.data()), int(text.size())); node && !xmlAddChild(element, node))
            xmlFreeNode(node);
}

// The index of the element among its parent's element children.
inline int ElementIndex(_xmlNode* element)
{
    // Texts and comments between the elements do not count: the third element child gives 2. Null
    // gives 0.
    int index = 0;
    for (_xmlNode* at = element ? xmlPreviousElementSibling(element) : nullptr; at; at = xmlPreviousElementSibling(at))
        ++index;
    return index;
}

inline int ElementCount(_xmlNode* parent)
{
    return parent ? int(xmlChildElementCount(parent)) : 0;
}

// xmlFreeNode does not detach a node, so it is unlinked first, or the parent would keep a dangling
// child. Pointers to the element or anything below it are dead afterwards.
inline void Drop(_xmlNode* element)
{
    if (element) {
        xmlUnlinkNode(element);
        xmlFreeNode(element);
    }
}

// The first Col of the row whose id is exactly id.
inline _xmlNode* FindCol(_xmlNode* row, const std::string& id)
{
    // The element name is compared without case, the id with case.
    for (_xmlNode* cell = row ? xmlFirstElementChild(row) : nullptr; cell; cell = xmlNextElementSibling(cell))
        if (NameIs(cell, "Col") && Attr(cell, "id") == id)
            return cell;
    return nullptr;
}

// Copies of the source's attributes and children into the target (whose
// own are dropped first).
inline void CopyContent(_xmlNode* target, _xmlNode* source)
{
    // The target is emptied before the source is read, so the two must be different elements,
    // neither inside the other.
    while (_xmlNode* child = target->children)
        Drop(child);
    while (target->properties)
        (void)xmlRemoveProp(target->properties);
    // The source's id comes along with its other attributes, so a caller that wants another id
    // sets it after this call. The children are copied with everything below them, for the
    // target's document.
    target->properties = xmlCopyPropList(target, source->properties);
    for (_xmlNode* child = source->children; child; child = child->next)
        if (_xmlNode* copy = xmlDocCopyNode(child, target->doc, 1); copy && !xmlAddChild(target, copy))
            xmlFreeNode(copy);
}

inline std::string Trim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    // " a b " has its first kept character at 1 and its last at 3, so 3 - 1 + 1 = 3 characters
    // remain: "a b".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace lumide::contents::xml
