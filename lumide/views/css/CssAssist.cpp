// CssAssist: from a typed character's context to the offered list.
#include "lumide/views/css/CssAssist.h"

#include <algorithm>

namespace lumide::css {

namespace {

// Turns the context of a typed character into an offer for the editor: a list of names, a text to
// insert, or nothing. AssistTyping lets ClassifyTyping judge the text, asks the source for the
// matching names and joins them with single blanks. PseudoStateNames and SortNames prepare names
// for such a list.
CString Joined(const std::vector<CString>& names)
{
    CString list;
    for (const CString& name : names) {
        if (!list.IsEmpty())
            list += u' ';
        list += name;
    }
    return list;
}

}  // namespace

void SortNames(std::vector<CString>& names)
{
    std::sort(names.begin(), names.end(), [](const CString& a, const CString& b) { return a.ToUtf8() < b.ToUtf8(); });
}

std::vector<CString> PseudoStateNames(const std::vector<PseudoEntry>& entries)
{
    std::vector<CString> names;
    bool enabled = false;
    for (const PseudoEntry& entry : entries) {
        CString name = entry.name;
        if (name.IsEmpty() && (entry.code == 0 || entry.code == 1))
            name = u"enabled";
        if (name.IsEmpty())
            continue;
        // Catches the name filled in above as well as one spelled so by the component, in any
        // letter case. Unnamed code 0, "Enabled" and "hover" give "enabled", "hover".
        if (name.CompareNoCase(u"enabled") == 0) {
            if (enabled)
                continue;
            enabled = true;
        }
        names.push_back(std::move(name));
    }
    return names;
}

CssAssistOffer AssistTyping(CssAssistSource& source, const std::u16string& text, int caret, bool inComment)
{
    const CssTypingContext context = ClassifyTyping(text, caret, inComment);
    CssAssistOffer offer;
    std::vector<CString> names;
    bool found = false;
    switch (context.action) {
    case CssTypingAction::None:
        return offer;
    case CssTypingAction::OpenBlock:
        offer.insert = kBlockBody;
        offer.caretAfter = caret + 2;
        return offer;
    case CssTypingAction::TypeNames:
        names = source.TypeNames();
        found = true;
        offer.replacesWord = true;
        break;
    case CssTypingAction::StyleProperties:
        found = source.StyleProperties(context.typeName, names);
        SortNames(names);
        offer.replacesWord = true;
        break;
    case CssTypingAction::SubControls:
        found = source.SubControls(context.typeName, names);
        SortNames(names);
        break;
    // Pseudo states keep the order of the source, unlike the two sorted cases above, and the
    // choice does not replace the typed word.
    case CssTypingAction::PseudoStates:
        found = source.PseudoStates(context.typeName, names);
        break;
    }
    // Returns a fresh offer because replacesWord may already be set. A type that is found but has
    // no names still shows, with an empty list.
    if (!found)
        return {};
    offer.show = true;
    offer.list = Joined(names);
    return offer;
}

}  // namespace lumide::css
