// CssSelectorCommands: the selector tree's commands as edits of the sheet
// and its tree, without windows. The CSS view asks, calls one of these and
// then prints the editor's text again from the sheet, so each command
// touches only the bytes of the rules it changes.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <vector>

class cssLoader;
class cssObject;

namespace lumide::css {

class CssSelectorTree;
class CssTreeItem;

// The rules of `item` and of its descendants, depth first with the item's
// own first, each once.
std::vector<cssObject*> RulesBelow(const CssTreeItem* item);

// Removes the rules of `item` and its descendants from the sheet and
// builds the tree again from what is left (a rule shown under several
// branches leaves none of them behind). True when the preview form's style
// goes back to kBlankFormStyle: the item was the root or named "Form".
bool DeleteSelectorItem(cssLoader& sheet, CssSelectorTree& tree, CssTreeItem* item);
inline constexpr const char16_t* kBlankFormStyle = u"background: #FFFFFF;";

// The item renamed to `text` (trimmed): in every selector of the rules
// below it whose first segments are the item's path (case counts), the
// path's last segment takes the text and keeps its combinator. False, and
// nothing changed, for the root, a blank text, or a text that is no
// segment; the item's label is the text on success.
bool RenameSelectorItem(CssSelectorTree& tree, CssTreeItem* item, const CString& text);

// Every declaration without a value, or whose first value is blank, taken
// out of every rule of the tree; answers how many.
int CompressAll(const CssSelectorTree& tree);

// The rule's block rewritten to one declaration for each of
// `propertyNames` in byte order of names: the value the rule had for that
// name (without regard to case), else an empty one. Declarations of other
// names are dropped.
void Uncompress(cssObject* rule, std::vector<CString> propertyNames);

// The rules of a new selector dialog's selectors, appended to the sheet
// and the tree in order: each is the selector, then a block of one empty
// declaration for each of the chosen type's style properties (an empty
// line without any), with a blank line before it once the tree has
// items. Answers the rules added; a selector that makes no rule is
// passed over.
std::vector<cssObject*> AddNewSelectorRules(cssLoader& sheet, CssSelectorTree& tree,
                                            const std::vector<CString>& selectors,
                                            const std::vector<CString>& styleProperties);

// Where Go to Source selects `rule` in the editor's `text`: the first
// occurrence (case counts) of the rule's first selector as written that
// lies in a rule whose first selector reads the same without regard to
// case, [from, from + length) without the selector's surrounding blanks.
// False when there is none (the caret stays).
bool SourceOfRule(const cssLoader& sheet, const CssSelectorTree& tree, const std::u16string& text,
                  const cssObject* rule, int& from, int& length);

}  // namespace lumide::css
