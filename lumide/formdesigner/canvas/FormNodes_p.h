// Element lookups the canvas host's edits and their undo share.
#pragma once

#include "lumbase/text/Cy_CompareStr.h"

#include <libxml/tree.h>

#include <string>

namespace lumide::formnodes {

// Whether the node is an element of the tag (compared without case).
inline bool SameTag(_xmlNode* node, const char* tag)
{
    return node && node->type == XML_ELEMENT_NODE &&
           CompareStrNoCase(reinterpret_cast<const char*>(node->name), tag) == 0;
}

// The first element child of the tag, or null.
inline _xmlNode* ChildTagged(_xmlNode* parent, const char* tag)
{
    for (_xmlNode* child = parent ? xmlFirstElementChild(parent) : nullptr; child; child = xmlNextElementSibling(child))
        if (SameTag(child, tag))
            return child;
    return nullptr;
}

// The attribute's text; empty when the element or the attribute is absent.
inline std::string ElementAttr(_xmlNode* element, const char* name)
{
    if (!element)
        return std::string();
    xmlChar* value = xmlGetProp(element, reinterpret_cast<const xmlChar*>(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

}  // namespace lumide::formnodes
