// CssRuleText: cutting an edited rule out of the editor's text and putting
// its parse in the old rule's place.
#include "lumide/views/css/CssRuleText.h"

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRulePositions.h"
#include "lumide/views/css/CssSelectorTree.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace lumide::css {

bool RuleTextRange(const std::u16string& text, int pos, const OperatorStyleAt& isOperator, int& from, int& to)
{
    const int length = static_cast<int>(text.size());
    if (pos < 0 || length == 0)
        return false;
    int open = std::min(pos, length - 1);
    while (open >= 0 && !(text[open] == u'{' && isOperator(open)))
        --open;
    if (open < 0)
        return false;
    int close = -1;
    int depth = 0;
    for (int i = open; i < length; ++i) {
        if (!isOperator(i))
            continue;
        if (text[i] == u'{')
            ++depth;
        else if (text[i] == u'}' && --depth == 0) {
            close = i;
            break;
        }
    }
    if (close < pos)
        return false;
    int previous = open - 1;
    while (previous >= 0 && !(text[previous] == u'}' && isOperator(previous)))
        --previous;
    from = previous + 1;
    to = close + 1;
    return true;
}

namespace {

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n'; }

// "pos : message" with pos counted from the rule text's start made a
// position of the whole text (`positionOf`); other texts as they are.
CString ShiftErrorPosition(const CString& error, const std::function<long long(long long)>& positionOf)
{
    int colon = error.Find(u':');
    if (colon <= 0)
        return error;
    CString number = error.Left(colon);
    number.Trim();
    long long pos = 0;
    for (char16_t unit : number.str()) {
        if (unit < u'0' || unit > u'9' || pos > (1LL << 40))
            return error;
        pos = pos * 10 + (unit - u'0');
    }
    return CString(std::to_string(positionOf(pos)).c_str()) + u" " + error.Mid(colon);
}

}  // namespace

cssObject* ReplaceRuleFromText(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule,
                               const std::u16string& editorText, int from, int to, CString& error,
                               CssRuleIndex* ruleIndex)
{
    return ReplaceRuleFromText(sheet, tree, oldRule, CssStringReader(editorText), from, to, error, ruleIndex);
}

cssObject* ReplaceRuleFromText(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule, const CssTextReader& text,
                               int from, int to, CString& error, CssRuleIndex* ruleIndex)
{
    const int length = text.Length();
    from = std::max(from, 0);
    to = std::min(to, length);
    std::u16string rule = from < to ? text.Read(from, to) : std::u16string();
    size_t lead = 0;
    while (lead < rule.size() && IsBlank(rule[lead]))
        ++lead;
    from += text.Span(std::u16string_view(rule).substr(0, lead));
    rule.erase(0, lead);
    // The blanks after the "}" up to the next rule's text.
    while (!rule.empty() && to < length) {
        const std::u16string more = text.Read(to, std::min(to + 64, length));
        size_t blanks = 0;
        while (blanks < more.size() && IsBlank(more[blanks]))
            ++blanks;
        rule.append(more, 0, blanks);
        to += static_cast<int>(blanks);
        if (blanks < more.size() || more.empty())
            break;
    }
    if (rule.empty())
        return nullptr;
    auto parsed = std::make_unique<cssObject>();
    int pos = 0;
    if (parsed->ParseCSS(pos, CString(rule)) != 0) {
        parsed->GetLastError(error);
        error = ShiftErrorPosition(error, [&](long long unit) {
            const size_t within = static_cast<size_t>(std::min<long long>(unit, static_cast<long long>(rule.size())));
            return from + text.Span(std::u16string_view(rule).substr(0, within)) + (unit - static_cast<long long>(within));
        });
        return nullptr;
    }
    int index = -1;
    if (ruleIndex)
        index = ruleIndex->IndexOf(sheet, oldRule);
    else
        for (int i = 0; i < sheet.GetCount() && index < 0; ++i)
            if (sheet.GetCssObject(i) == oldRule)
                index = i;
    cssObject* fresh = parsed.release();
    tree.ReplaceRule(oldRule, fresh);
    if (index >= 0 && sheet.ReplaceCssObject(index, fresh)) {
        if (ruleIndex)
            ruleIndex->Replaced(sheet, oldRule, fresh);
    } else {
        sheet.AddcssObject(fresh);
        if (ruleIndex)
            ruleIndex->Invalidate();
    }
    return fresh;
}

cssObject* CommitRuleEdit(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule,
                          const std::u16string& editorText, int pos, const OperatorStyleAt& isOperator,
                          CString& error, CssRuleIndex* index)
{
    int from = 0, to = 0;
    if (!oldRule || !RuleTextRange(editorText, pos, isOperator, from, to))
        return nullptr;
    return ReplaceRuleFromText(sheet, tree, oldRule, editorText, from, to, error, index);
}

cssObject* CommitRuleEdit(cssLoader& sheet, CssSelectorTree& tree, cssObject* oldRule, CssRulePositions& positions,
                          const CssTextReader& text, int pos, const OperatorStyleAt& isOperator, CString& error,
                          CssRuleIndex* index)
{
    int from = 0, to = 0;
    if (!oldRule || !positions.RuleTextRange(text, pos, isOperator, from, to))
        return nullptr;
    return ReplaceRuleFromText(sheet, tree, oldRule, text, from, to, error, index);
}

}  // namespace lumide::css
