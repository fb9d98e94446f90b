// The element lookups the archive makers share over libxml2: element names
// compared exactly, attributes read as UTF-8 text ("" when missing).
#pragma once

#include <libxml/tree.h>

#include <string>

namespace lumide::archive::xml {

inline const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

inline bool IsElement(xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X(name)) == 0;
}

inline xmlNode* FirstChild(xmlNode* parent, const char* name)
{
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next)
        if (IsElement(child, name))
            return child;
    return nullptr;
}

inline std::string Attribute(xmlNode* element, const char* name)
{
    xmlChar* value = xmlGetProp(element, X(name));
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

}  // namespace lumide::archive::xml
