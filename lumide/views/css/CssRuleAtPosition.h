// CssRuleAtPosition: which rule of the sheet the editor's caret is in. The
// selector text around the position (from after the last "}" up to the
// next "{") is matched against each rule's printed selectors, so the
// answer follows the text the user sees even while the model lags behind
// an edit.
#pragma once

#include "lumstrings/strings/CString.h"

class cssLoader;
class cssObject;

namespace lumide::css {

class CssSelectorTree;
class CssTreeItem;

// The text between the last "}" in front of the caret at `pos` (or the start) and the
// next "{", trimmed, with ", " made "," once; false when no "{" follows or
// no "}" follows that "{".
bool SelectorTextAt(const std::u16string& text, int pos, CString& selectorText);

// A rule's selectors printed with their comments, each trimmed, the
// non-empty ones joined with ",".
CString RuleSelectorList(const cssObject* rule);

// The rule whose selector list equals the selector text at `pos` without
// regard to case: the n-th such rule of the sheet when n - 1 rule texts of
// that selector text come before it; null when the sheet holds fewer.
cssObject* RuleAtPosition(const cssLoader& sheet, const std::u16string& text, int pos);

// That rule's item in the tree, or null.
CssTreeItem* RuleItemAtPosition(const CssSelectorTree& tree, const cssLoader& sheet, const std::u16string& text,
                                int pos);

}  // namespace lumide::css
