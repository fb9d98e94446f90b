// The stored form of a property whose value is an object kept as elements:
// a collection (a chart's series set, a splitter's or panel's items) is a
// container element named after the collection's class, its id the
// property's name, holding one element per member named after the
// member's class, its id the member's name; a single part (a chart's
// legend) is one element of its class with the property's name as id.
// Where the component element has "Formats", the element lives in the
// chosen format ("default" without a format id), as the engine reads it
// there; otherwise it is a direct child of the component element.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;
class Cy_Object;

// The element that stores the property, or null.
_xmlNode* TiFindPropertyElement(_xmlNode* component, Cy_Object* owner, const char* property);
// Writes the value into the component element. A collection: members already stored
// keep their element (attributes, order of attributes and text around
// them), a changed value is set on it, a new member gets an element with
// the values that differ from a fresh member's; members gone lose theirs.
// A null value or an empty collection removes the element. Another object
// is a part: its element takes its changed values, or is made for it. The
// element after the change, or null.
_xmlNode* TiWritePropertyElement(_xmlNode* component, Cy_Object* owner, const char* property,
                                 const Cy_XString& containerName, Cy_Object* value);
