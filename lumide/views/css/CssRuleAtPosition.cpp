// CssRuleAtPosition: the rule around an editor position.
#include "lumide/views/css/CssRuleAtPosition.h"

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssSelectorTree.h"

#include <algorithm>

namespace lumide::css {

bool SelectorTextAt(const std::u16string& text, int pos, CString& selectorText)
{
    if (pos < 0 || text.empty())
        return false;
    // The caret at `pos` stands in front of the unit at `pos`: only a "}"
    // before it closes an earlier rule.
    size_t from = 0;
    size_t close = pos == 0 ? std::u16string::npos : text.rfind(u'}', std::min(static_cast<size_t>(pos) - 1, text.size() - 1));
    if (close != std::u16string::npos)
        from = close + 1;
    size_t open = text.find(u'{', from);
    if (open == std::u16string::npos || text.find(u'}', open) == std::u16string::npos)
        return false;
    selectorText = CString(text.substr(from, open - from));
    selectorText.Trim();
    selectorText.Replace(u", ", u",");
    return true;
}

CString RuleSelectorList(const cssObject* rule)
{
    CString list;
    for (int s = 0; rule && s < rule->GetSelectorCount(); ++s) {
        CString one = rule->GetSelector(s)->ToString(1);
        one.Trim();
        if (one.IsEmpty())
            continue;
        if (!list.IsEmpty())
            list += u",";
        list += one;
    }
    return list;
}

cssObject* RuleAtPosition(const cssLoader& sheet, const std::u16string& text, int pos)
{
    CString selectorText;
    if (!SelectorTextAt(text, pos, selectorText))
        return nullptr;
    for (int i = 0; i < sheet.GetCount(); ++i) {
        cssObject* rule = sheet.GetCssObject(i);
        if (RuleSelectorList(rule).CompareNoCase(selectorText) == 0)
            return rule;
    }
    return nullptr;
}

CssTreeItem* RuleItemAtPosition(const CssSelectorTree& tree, const cssLoader& sheet, const std::u16string& text,
                                int pos)
{
    cssObject* rule = RuleAtPosition(sheet, text, pos);
    return rule ? tree.FindRuleItem(rule) : nullptr;
}

}  // namespace lumide::css
