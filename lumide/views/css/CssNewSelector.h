// CssNewSelector: the texts the new selector dialog composes and accepts,
// without its windows. The dialog's mode says what comes before the
// chosen element: nothing (a new selector), the selected rule's selector
// and a blank (a descendant), or ">" (a child; a sub-control's name then
// takes "#" unless its property writes it bare).
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

class cssObject;

namespace lumide::css {

enum class NewSelectorMode { New = 0, Descendant = 1, SubControl = 2, Child = 3, Adjacent = 4 };

// The caption of the dialog for a mode; a child of a form keeps the
// sub-control caption.
const char16_t* NewSelectorCaption(NewSelectorMode mode);

struct NewSelectorChoice {
    NewSelectorMode mode = NewSelectorMode::New;
    CString baseText;          // the selected rule's selector (not for New)
    CString element;           // the chosen element, empty for "(none)"
    bool elementBare = false;  // a sub-control written without "#"
    bool idEnabled = false;
    CString id;
};

// The selector edit's text for the choice.
CString ComposeSelectorText(const NewSelectorChoice& choice);

// The text the descendant and child modes start from: the rule's last
// selector as printed (with its comments for a descendant), without line
// feeds or surrounding blanks and cut before its first ":" past the start.
// Empty without a rule or a selector.
CString NewSelectorBaseText(const cssObject* rule, NewSelectorMode mode);

// String 16523.
inline constexpr const char16_t* kWrongSyntaxText = u"Cannot apply. Wrong syntax.";

// The selectors accepted from the edit's text `text` and the checked
// pseudo items, in list order: the text alone for "(none)", else the text,
// ":" and the item. False (and no selectors) when the text is empty or one
// of them does not read as a selector.
bool AcceptSelectors(const CString& text, const std::vector<CString>& checkedPseudo, std::vector<CString>& selectors);

}  // namespace lumide::css
