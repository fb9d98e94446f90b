// CssDeclarationText: a rule's declarations as the text the preview gives
// an engine object's "style" property. The plain form is the declarations
// alone; the pseudo form wraps them in the rule's pseudo class
// (":focused {color:blue;}; ") so that several rules of one object can be
// joined into one inline sheet.
#pragma once

#include "lumstrings/strings/CString.h"

class cssObject;

namespace lumide::css {

enum class DeclarationForm { Plain, Pseudo };

// Each declaration with a value printed and trimmed, followed by ";" unless it already
// ends with one. The pseudo name is taken from the last segment of the
// rule's first selector (the segment the rule styles). A null rule or one
// without selectors gives the empty text.
CString RuleDeclarationText(const cssObject* rule, DeclarationForm form);

}  // namespace lumide::css
