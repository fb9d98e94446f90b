// Text helpers the type-definition models share.
#pragma once

#include "lumbase/xml/Cy_XmlNode.h"

#include <string>
#include <strings.h>

// Type names, prefixes, ids and module URLs compare without regard to
// ASCII letter case.
inline bool TDSameNoCase(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// An attribute's value; empty without the element or the attribute.
inline std::string TDAttribute(_xmlNode* element, const char* name)
{
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return value ? value : "";
}

// text without leading and trailing blanks.
inline std::string TDTrimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
