// The component information lookup: a component class's "ComponentInfo"
// entry, first in the open project's "ComponentInfoGroup", then in the IDE
// configuration's, and the toolbox image index it names.
#pragma once

struct _xmlNode;

namespace lumide {

// In the project's group the search starts at its first "ComponentInfo"
// child, in the configuration's at its first child; each following
// sibling is compared by its "name" attribute, whatever its element name,
// without regard to case (an empty name equals only an empty name). The
// first match, or null; either group may be null.
_xmlNode* FindComponentInfoIn(_xmlNode* projectGroup, _xmlNode* configGroup, const char* name);

// -1 without an entry, 18 when its "image" is missing or empty, else the
// attribute as a number.
int ComponentImageIndexOf(_xmlNode* entry);

}  // namespace lumide
