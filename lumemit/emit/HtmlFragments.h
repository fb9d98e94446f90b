// Pieces of the head of an HTML run page: the opening html tag with its
// namespace declarations, one attribute, the title line.
#pragma once

#include "lumemit/emit/ObjectEmitters.h"

namespace lumemit {

// The attributes text (made of HtmlAttribute pieces) is written as given.
Cy_XString HtmlOpenTag(EmitText attributes);
// ` <name>='<value>'`.
Cy_XString HtmlAttribute(EmitText name, EmitText value);
Cy_XString HtmlTitle(EmitText title);

}  // namespace lumemit
