// Small element helpers of the IDE's own data files: element names are
// compared without regard to case, attributes are written as text or as
// decimal numbers, and an element's attributes are rewritten in a fixed
// order.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>

namespace lumide {

// Whether the element's name equals name, ignoring case.
bool NameIsNoCase(_xmlNode* element, const char* name);
// The first child element of that name (ignoring case), or null.
_xmlNode* FindChildNoCase(_xmlNode* parent, const char* name);
// FindChildNoCase, appending the element when it is missing.
_xmlNode* FindOrAppendChild(_xmlNode* parent, const char* name);
// The attribute's text, "" when it is missing.
const char* AttrText(_xmlNode* element, const char* name);
// Attributes appended in the order of the calls after ClearAttributes.
void ClearAttributes(_xmlNode* element);
void AddAttr(_xmlNode* element, const char* name, const Cy_XString& value);
void AddAttr(_xmlNode* element, const char* name, int32_t value);

} // namespace lumide
