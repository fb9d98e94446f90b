// Byte-string helpers the serialisers share: std::string and Cy_XString
// back and forth, the style text's blanks, and trimming by them; an
// element's attribute as text.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <string>

namespace lumemit {

inline std::string StdText(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
inline Cy_XString XText(const std::string& text) { return Cy_XString(text.data(), int(text.size())); }

inline bool IsStyleBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

inline std::string TrimmedText(const std::string& text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && IsStyleBlank(text[begin]))
        ++begin;
    while (end > begin && IsStyleBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// The attribute's value; "" when the element has none of that name.
inline Cy_XString ElementAttribute(const Cy_XmlNode& element, const char* name)
{
    return Cy_XString(element.GetAttrStr(name));
}

}  // namespace lumemit
