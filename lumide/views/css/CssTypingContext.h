// CssTypingContext: what a character just typed into the style sheet's
// editor asks for, read off the text alone: a list of type names where a
// selector is being written, the style properties of the rule's type at
// the start of a declaration, the sub-controls after ">#", the pseudo
// states after ":", or the body of a block after "{". Whether the caret is
// in a comment is the editor's lexer's to say; the caller passes it.
#pragma once

#include "lumstrings/strings/CString.h"

#include <string>

namespace lumide::css {

enum class CssTypingAction {
    None,
    TypeNames,
    StyleProperties,
    SubControls,
    PseudoStates,
    OpenBlock,  // insert kBlockBody at the caret, the caret then 2 further
};

inline constexpr const char16_t* kBlockBody = u"\n\t\n}\n";

struct CssTypingContext {
    CssTypingAction action = CssTypingAction::None;
    // The selector text before the caret and the type it names; set for
    // the lists that depend on a type.
    CString selectorText;
    CString typeName;
};

// Letters and digits below 256, "-", "_" and the codes 161 to 255.
bool IsCssIdentifierChar(char16_t c);
// ! # ( ) * + , . : ; = > @ [ ] { | } ~
bool IsCssPunctuationChar(char16_t c);

// The selector in front of `pos`: from after the last "}" before it (or
// the start) up to the first "{" after that (or `pos`), trimmed. At most
// kSelectorScanLimit units in front of `pos` are looked at; a longer
// selector is cut at its front.
inline constexpr int kSelectorScanLimit = 1000;
CString SelectorTextBefore(const std::u16string& text, int pos);

// The type a selector text names: cut before its first ":", then before
// its last ".", "[", "#" and ">", each only where it lies past the first
// position.
CString SelectorTypeName(const CString& selectorText);

// Whether `pos` lies in a block: a "}" and a "{" both follow it, the "}"
// first. The last rule of a sheet has no "{" after it, so its block reads
// as outside.
bool IsInsideBlock(const std::u16string& text, int pos);

// The character at caret - 1 was just typed (caret is the position after
// it).
CssTypingContext ClassifyTyping(const std::u16string& text, int caret, bool inComment);

}  // namespace lumide::css
