// The statements of a style table: one style value object per
// declaration and one CSS rule registration per rule.
#pragma once

#include "lumemit/emit/ObjectEmitters.h"

namespace lumemit {

// Begins with a line feed, so consecutive objects stand apart.
Cy_XString ScriptNewStyleValue(EmitText styleType, EmitText value);
// The same of the style type "value".
Cy_XString ScriptNewPlainStyleValue(EmitText value);
// A rule's selector as the style serialiser hands it on: trimmed, its
// line breaks removed and its double quotes made apostrophes.
Cy_XString CssRuleSelector(EmitText selector);
// The rule's registration; the selector is escaped for the script string
// it lands in (it comes from CSS text, where a backslash is common). A
// selector holding "[name|='" is not written ("").
Cy_XString ScriptAddCss(EmitText selector, EmitText name, EmitText list);

}  // namespace lumemit
