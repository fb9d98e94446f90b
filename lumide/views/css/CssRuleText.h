// CssRuleText: the text of the rule being edited, cut out of the editor's
// text for a re-parse, and the replacement of the old rule by the parsed
// one in the sheet and the tree. Braces count only where the editor's CSS
// lexer gave them the operator style, so a "}" inside a string or a
// comment is no boundary.
#pragma once

#include "lumstrings/strings/CString.h"

#include <functional>

class cssLoader;
class cssObject;

namespace lumide::css {

class CssRuleIndex;
class CssRulePositions;
class CssSelectorTree;
class CssTextReader;

// Whether the unit at an index has the operator style.
using OperatorStyleAt = std::function<bool(int index)>;

// The rule text around `pos`: from just after the operator "}" before the
// rule's "{" (or the start) through the "}" that matches that "{", which
// must lie at or after `pos`. [from, to); false when there is none.
bool RuleTextRange(const std::u16string& text, int pos, const OperatorStyleAt& isOperator, int& from, int& to);

// Parses the rule text [from, to) of `editorText` and puts the result in
// the place of `oldRule`, in the sheet (same index, or appended when the
// sheet no longer holds it) and on every tree item that carried it; the old
// rule is destroyed. The blanks in front of the rule belong to the rule
// before it and those after its "}" to it, as when the sheet was loaded, so
// that printing the sheet still gives the editor's text. On a parse error
// nothing changes and `error` gets the rule's error text, its position
// counted in `editorText`. Answers the new rule, or null. With an index of
// the sheet's rules the old rule's place comes from it and the index is
// told of the new one.
cssObject* ReplaceRuleFromText(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule,
                               const std::u16string& editorText, int from, int to, CString& error,
                               CssRuleIndex* index = nullptr);
// The same over a text read by range: only the rule text and the blanks
// after it are read, and the error's position counts in the reader's
// positions.
cssObject* ReplaceRuleFromText(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule, const CssTextReader& text,
                               int from, int to, CString& error, CssRuleIndex* index = nullptr);

// The whole commit of an edit at `pos`: the rule text around it, parsed
// into `oldRule`'s place. Null when there is no rule text there (nothing
// changes) or on a parse error (`error` set, nothing changes).
cssObject* CommitRuleEdit(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule,
                          const std::u16string& editorText, int pos, const OperatorStyleAt& isOperator,
                          CString& error, CssRuleIndex* index = nullptr);
// The same with the rule text found through the positions of the text's
// braces, read by range.
cssObject* CommitRuleEdit(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule, CssRulePositions& positions,
                          const CssTextReader& text, int pos, const OperatorStyleAt& isOperator, CString& error,
                          CssRuleIndex* index = nullptr);

}  // namespace lumide::css
