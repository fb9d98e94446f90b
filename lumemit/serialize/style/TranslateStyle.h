// The style attribute of a component, frame or main frame, turned into
// setter calls on the object's style: the base declarations as
// `<object>.style.set_<name>("<value>");`, each pseudo-state block's
// declarations as `<object>.style.setStyleValue("<name>", "<state>",
// "<value>");`. Only names the class's member map knows are written; the
// first declaration of a base name wins.
//
// The text comes as the caller prepared it for a script string (escaped);
// what this translation itself brings into a value (decoded entities, an
// unquoted value's resolved escapes) is escaped again, so that every value
// stays one well-formed string on its line.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

namespace lumemit {

// The lines for one style text on the object expression; "" without a map.
Cy_XString TranslateStyle(const Cy_ObjectMapPtr& memberMap, const Cy_XString& styleText,
                          const Cy_XString& objectExpr);

}  // namespace lumemit
