// CssNewSelector: composing and checking the new selector dialog's text.
#include "lumide/views/css/CssNewSelector.h"

#include "lumdesignmodel/css/cssNode.h"
#include "lumdesignmodel/css/cssObject.h"
#include "lumdesignmodel/css/cssSelector.h"

namespace lumide::css {

// Supports the new selector dialog from its caption to the finished selectors. NewSelectorBaseText
// takes the text to extend from an existing rule, ComposeSelectorText joins it with the chosen
// element and id, and AcceptSelectors adds the checked pseudo states and has the style sheet
// parser try each result.
const char16_t* NewSelectorCaption(NewSelectorMode mode)
{
    switch (mode) {
    case NewSelectorMode::New:
        return u"New Selector";
    case NewSelectorMode::Descendant:
        return u"Add Descendant Selector";
    case NewSelectorMode::Adjacent:
        return u"Add Adjacent Selector";
    default:
        return u"Add Child Selector";
    }
}

CString ComposeSelectorText(const NewSelectorChoice& choice)
{
    CString text;
    if (choice.mode != NewSelectorMode::New) {
        text = choice.baseText;
        if (choice.mode == NewSelectorMode::Descendant)
            text += u' ';
        else if (choice.mode == NewSelectorMode::Adjacent)
            text += u'+';
        else
            text += u'>';
    }
    if (!choice.element.IsEmpty()) {
        // A sub-control is named by id unless marked bare: base "Combo" and element "comboedit"
        // give "Combo>#comboedit".
        if (choice.mode == NewSelectorMode::SubControl && !choice.elementBare)
            text += u'#';
        text += choice.element;
    }
    if (choice.idEnabled && !choice.id.IsEmpty()) {
        text += u'#';
        text += choice.id;
    }
    return text;
}

CString NewSelectorBaseText(const cssObject* rule, NewSelectorMode mode)
{
    const int count = rule != nullptr ? rule->GetSelectorCount() : 0;
    const cssSelector* last = count > 0 ? rule->GetSelector(count - 1) : nullptr;
    if (last == nullptr)
        return CString();
    CString text = last->ToString(mode == NewSelectorMode::Descendant ? 1 : 0);
    text.Remove(u'\n');
    text.Trim();
    // Drops the pseudo class, so "Button:focused" becomes "Button". A colon in first place is
    // left, as cutting there would empty the text.
    if (const int colon = text.Find(u':'); colon > 0)
        text = text.Left(colon);
    text.TrimRight();
    return text;
}

bool AcceptSelectors(const CString& text, const std::vector<CString>& checkedPseudo, std::vector<CString>& selectors)
{
    selectors.clear();
    if (text.IsEmpty())
        return false;
    // Collected apart, so that one bad selector leaves the caller with an empty list and not with
    // the first few.
    std::vector<CString> made;
    for (const CString& item : checkedPseudo) {
        CString selectorText = text;
        if (item.CompareNoCase(u"(none)") != 0) {
            selectorText += u':';
            selectorText += item;
        }
        // Read as the selector of an empty rule, it must be one selector
        // that ends at that rule's "{": a "{" or "," of its own would make
        // a rule that does not read back.
        cssSelector probe;
        int pos = 0;
        const int end = probe.ParseSelector(pos, selectorText + u"\n{\n}\n");
        // The added line break and "{" take two places, and parsing must stop right behind them:
        // "Button" has length 6, so pos must be 8. A smaller pos means the text held a brace of
        // its own.
        if (end != CSS_OPEN_BRACE || pos != selectorText.GetLength() + 2)
            return false;
        made.push_back(std::move(selectorText));
    }
    // With nothing checked the loop never runs, and the result is true with an empty list.
    selectors = std::move(made);
    return true;
}

}  // namespace lumide::css
