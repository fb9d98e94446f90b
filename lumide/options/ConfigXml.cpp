// Element helpers of the IDE's data files (ConfigXml.h).
#include "lumide/options/ConfigXml.h"

#include <string>
#include <strings.h>

namespace lumide {

// Finds elements by name and reads or writes their attributes for the data files' loaders and
// savers. Each helper accepts a null element, so the result of a failed search can be passed
// straight on: searches then give null, AttrText gives "" and the writers do nothing. NameIsNoCase
// is the one place where names are compared.
bool NameIsNoCase(_xmlNode* element, const char* name)
{
    const char* own = element ? Cy_XmlNode(element).GetName() : nullptr;
    // A missing name on either side counts as no match, so "layout" equals "Layout" but null
    // equals nothing.
    return own && name && strcasecmp(own, name) == 0;
}

_xmlNode* FindChildNoCase(_xmlNode* parent, const char* name)
{
    if (!parent)
        return nullptr;
    for (_xmlNode* child = Cy_XmlNode(parent).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (NameIsNoCase(child, name))
            return child;
    return nullptr;
}

_xmlNode* FindOrAppendChild(_xmlNode* parent, const char* name)
{
    if (!parent)
        return nullptr;
    if (_xmlNode* found = FindChildNoCase(parent, name))
        return found;
    // The new element takes the spelling given here, while an existing one keeps its own.
    return Cy_XmlNode(parent).AppendChild(name);
}

const char* AttrText(_xmlNode* element, const char* name)
{
    const char* text = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return text ? text : "";
}

void ClearAttributes(_xmlNode* element)
{
    if (element)
        Cy_XmlNode(element).RemoveAllAttribute(element);
}

void AddAttr(_xmlNode* element, const char* name, const Cy_XString& value)
{
    if (element)
        Cy_XmlNode(element).AddAttrStr(name, value.GetString());
}

void AddAttr(_xmlNode* element, const char* name, int32_t value)
{
    // The number is written as plain decimal text, so -5 becomes "-5".
    if (element)
        Cy_XmlNode(element).AddAttrStr(name, std::to_string(value).c_str());
}

} // namespace lumide
