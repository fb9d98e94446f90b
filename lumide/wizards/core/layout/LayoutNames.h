// The names of a form's layouts and of a container's sub layouts: which
// `Layout` element is the default one, the walk over an owner's `Layout`
// elements, and the generated names the layout commands propose ("Layout00",
// "SubLayout00", "Wide_copy0"). The layout tab strip's popups and the form
// designer both use them.
//
// Names are compared exactly (case-sensitive, an absent name equals the
// empty one); element names without regard to case.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

struct _xmlNode;
class Cy_XmlNode;
class CTiObject;

namespace lumide::layouts {

// 1 when the element's `name` is missing or empty (the default layout),
// else 0; only the attribute is looked at, not the element's name.
int IsUnnamedLayoutNode(const Cy_XmlNode& layout);

// The owner's first `Layout` element (directly or under `Layouts`) and the
// `Layout` elements that follow it among its siblings; null after the last.
_xmlNode* FirstLayoutNode(_xmlNode* owner);
_xmlNode* NextLayoutNode(_xmlNode* layout);

// The `name` of every `Layout` of the owner, in order (empty for unnamed).
std::vector<Cy_XString> LayoutNamesOf(_xmlNode* owner);

// prefix followed by "%02d" of 0, 1, 2 ...: the first that names holds not.
Cy_XString FirstFreeNumberedName(const std::vector<Cy_XString>& names, const Cy_XString& prefix);

// base followed by "%02d" of 0, 1, 2 ...: the first that no `Layout` of the
// object's element carries as its name; base + "00" when the object has no
// element.
Cy_XString MakeUniqueLayoutName(CTiObject* object, const Cy_XString& base);

// "%s_copy%d" of the copied layout's name and 0, 1, 2 ...: the first that no
// `Layout` of the owner element carries.
Cy_XString MakeCopyLayoutName(_xmlNode* owner, const Cy_XString& copied);

}  // namespace lumide::layouts
