// The stored form of a collection property (a chart's series set, a
// splitter's or panel's items): a container element named after the
// collection's class, its id the property's name, holding one element per
// member named after the member's class, its id the member's name. Where
// the component element has "Formats", the container lives in the chosen
// format ("default" without a format id), as the engine reads it there;
// otherwise it is a direct child of the component element.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;
class Cy_Object;
class Cy_ObjectArrayObject;

// The element that stores the property, or null.
_xmlNode* TiFindCollectionElement(_xmlNode* component, Cy_Object* owner, const char* property);
// Writes the collection into the component element: members already stored
// keep their element (attributes, order of attributes and text around
// them), a changed value is set on it, a new member gets an element with
// the values that differ from a fresh member's; members gone lose theirs.
// A null or empty collection removes the container. The container after
// the change, or null.
_xmlNode* TiWriteCollectionElement(_xmlNode* component, Cy_Object* owner, const char* property,
                                   const Cy_XString& containerName, Cy_ObjectArrayObject* collection);
