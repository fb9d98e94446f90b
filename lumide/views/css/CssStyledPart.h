// CssStyledPart: which segment of a rule's selector names the component the
// preview shows. "Div Button" and "A+B" style their last segment; a child
// segment (">#comboedit") is an object inside the component before it, so
// "Combo>#comboedit" still previews a Combo.
#pragma once

#include "lumstrings/strings/CString.h"

class cssObject;

namespace lumide::css {

struct StyledPart {
    CString segment;   // the styled segment as written, "Button:focused"
    CString name;      // cut before its first ":", "Button"
    CString typeName;  // the name cut before ".", "[", "#" and ">", "Button"
};

// From the rule's first selector; all empty for a null rule or one without
// selectors. A cut happens only where the character is found past the
// first position, so ".cls" keeps its text.
StyledPart RuleStyledPart(const cssObject* rule);

// A segment's text without its comments ("Button/* note */" is
// "Button"); empty for a segment of comments alone.
CString SegmentText(const CString& segment);

// The name a segment is compared by: cut before its first ":" when that
// lies past the first position.
CString CutBeforePseudo(const CString& segment);

}  // namespace lumide::css
