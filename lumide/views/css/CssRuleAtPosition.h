// CssRuleAtPosition: which rule of the sheet the editor's caret is in. The
// selector text around the position (from after the last "}" up to the
// next "{") is matched against each rule's printed selectors, so the
// answer follows the text the user sees even while the model lags behind
// an edit.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>
#include <unordered_map>
#include <vector>

class cssLoader;
class cssObject;

namespace lumide::css {

class CssRulePositions;
class CssSelectorTree;
class CssTextReader;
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

// The sheet's rules by their selector list (without regard to case), each
// list in the sheet's order, and each rule's place in the sheet: the rule
// at a position is then found without going over the sheet's rules, as
// often as the caret moves. Made from the sheet on first use; a commit
// that puts a rule in another's place tells it (Replaced), and whoever
// changes the sheet otherwise (a load, a selector command) drops it
// (Invalidate). A rule found is checked against the sheet and its
// selectors before it is answered; one that fails makes it again.
class CssRuleIndex {
public:
    void Invalidate() { m_sheet = nullptr; }
    // As RuleAtPosition.
    cssObject* RuleAt(const cssLoader& sheet, const std::u16string& text, int pos);
    // The same answers with the selector text and the rule texts before it
    // read off the positions of the text's braces: no more of the text is
    // read than the selector text.
    cssObject* RuleAt(const cssLoader& sheet, CssRulePositions& positions, const CssTextReader& text, int pos);
    CssTreeItem* RuleItemAt(const CssSelectorTree& tree, const cssLoader& sheet, CssRulePositions& positions,
                            const CssTextReader& text, int pos);
    // The rule's index in the sheet, or -1.
    int IndexOf(const cssLoader& sheet, const cssObject* rule);
    // `fresh` took `old`'s place in the sheet.
    void Replaced(const cssLoader& sheet, const cssObject* old, cssObject* fresh);

private:
    bool IsCurrent(const cssLoader& sheet) const;
    void Build(const cssLoader& sheet);
    cssObject* Find(const cssLoader& sheet, const CString& selectorText, int earlier);

    const cssLoader* m_sheet = nullptr;
    int m_count = 0;
    std::unordered_map<std::u16string, std::vector<cssObject*>> m_byList;
    std::unordered_map<const cssObject*, int> m_indexOf;
    std::unordered_map<const cssObject*, std::u16string> m_keyOf;
};

}  // namespace lumide::css
