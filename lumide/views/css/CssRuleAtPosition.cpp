// CssRuleAtPosition: the rule around an editor position.
#include "lumide/views/css/CssRuleAtPosition.h"

#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssRulePositions.h"
#include "lumide/views/css/CssSelectorTree.h"

#include <algorithm>

namespace lumide::css {

namespace {

// White space as CString::Trim takes it.
bool IsTrimmed(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

CString SelectorTextOf(const std::u16string& text, size_t from, size_t open)
{
    CString selectorText(text.substr(from, open - from));
    selectorText.Trim();
    selectorText.Replace(u", ", u",");
    return selectorText;
}

// Where the rule text around `pos` starts; npos when there is no rule text.
size_t SelectorStartAt(const std::u16string& text, int pos, size_t& open)
{
    if (pos < 0 || text.empty())
        return std::u16string::npos;
    // The caret at `pos` stands in front of the unit at `pos`: only a "}"
    // before it closes an earlier rule.
    size_t from = 0;
    size_t close = pos == 0 ? std::u16string::npos : text.rfind(u'}', std::min(static_cast<size_t>(pos) - 1, text.size() - 1));
    if (close != std::u16string::npos)
        from = close + 1;
    open = text.find(u'{', from);
    if (open == std::u16string::npos || text.find(u'}', open) == std::u16string::npos)
        return std::u16string::npos;
    return from;
}

// Whether the trimmed text [first, last) with ", " made "," in one pass
// equals `wanted` without regard to ASCII case, as SelectorTextOf and
// CompareNoCase would answer, without making the text.
bool TrimmedTextEquals(const std::u16string& text, size_t first, size_t last, const std::u16string& wanted)
{
    size_t at = 0;
    for (size_t i = first; i < last; ++i) {
        if (at >= wanted.size() || AsciiLower(text[i]) != AsciiLower(wanted[at++]))
            return false;
        if (text[i] == u',' && i + 1 < last && text[i + 1] == u' ')
            ++i;
    }
    return at == wanted.size();
}

// How many rule texts before `ruleStart` carry the selector text. A text
// is only made for a selector that can match: trimmed, it is at least as
// long as the wanted one (joining commas only shortens it) and starts with
// the same letter.
int EarlierRulesOf(const std::u16string& text, size_t ruleStart, const CString& selectorText)
{
    const std::u16string& wanted = selectorText.str();
    if (wanted.empty())
        return 0;
    int count = 0;
    for (size_t from = 0; from < ruleStart;) {
        const size_t open = text.find(u'{', from);
        const size_t close = open == std::u16string::npos ? open : text.find(u'}', open);
        if (close == std::u16string::npos || close >= ruleStart)
            break;
        size_t first = from, last = open;
        while (first < last && IsTrimmed(text[first]))
            ++first;
        while (last > first && IsTrimmed(text[last - 1]))
            --last;
        if (last - first >= wanted.size() && AsciiLower(text[first]) == AsciiLower(wanted[0]) &&
            TrimmedTextEquals(text, first, last, wanted))
            ++count;
        from = close + 1;
    }
    return count;
}

}  // namespace

bool SelectorTextAt(const std::u16string& text, int pos, CString& selectorText)
{
    size_t open = 0;
    const size_t from = SelectorStartAt(text, pos, open);
    if (from == std::u16string::npos)
        return false;
    selectorText = SelectorTextOf(text, from, open);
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

namespace {

// Whether RuleSelectorList(rule) equals `target` without regard to ASCII
// case, read off the selectors' tokens without building the list: the
// lookup runs over every rule on every caret move.
bool SelectorListEquals(const cssObject* rule, const std::u16string& target)
{
    size_t at = 0;
    bool any = false;
    for (int s = 0; s < rule->GetSelectorCount(); ++s) {
        const cssNodeList& tokens = rule->GetSelector(s)->GetTokens();
        // Leading blanks are skipped; a run of inner ones is held back
        // (where it starts, how long it is) until a non-blank follows it,
        // so trailing ones are never compared.
        bool started = false;
        size_t runToken = 0, runUnit = 0, run = 0;
        for (size_t t = 0; t < tokens.size(); ++t) {
            const std::u16string& text = tokens[t].GetText().str();
            for (size_t u = 0; u < text.size(); ++u) {
                const char16_t unit = text[u];
                if (IsTrimmed(unit)) {
                    if (started && run++ == 0) {
                        runToken = t;
                        runUnit = u;
                    }
                    continue;
                }
                if (!started) {
                    started = true;
                    if (any && (at >= target.size() || target[at++] != u','))
                        return false;
                    any = true;
                }
                for (size_t rt = runToken, ru = runUnit; run > 0; --run, ++ru) {
                    while (ru >= tokens[rt].GetText().str().size()) {
                        ++rt;
                        ru = 0;
                    }
                    if (at >= target.size() || tokens[rt].GetText().str()[ru] != target[at++])
                        return false;
                }
                if (at >= target.size() || AsciiLower(unit) != AsciiLower(target[at++]))
                    return false;
            }
        }
    }
    return at == target.size();
}

}  // namespace

namespace {

std::u16string Folded(std::u16string text)
{
    for (char16_t& unit : text)
        unit = AsciiLower(unit);
    return text;
}

// The rule's selector list as SelectorListEquals reads it (each selector's
// tokens trimmed, the non-empty ones joined with ","), folded.
std::u16string ListKeyOf(const cssObject* rule)
{
    std::u16string key;
    for (int s = 0; s < rule->GetSelectorCount(); ++s) {
        std::u16string one;
        for (const auto& token : rule->GetSelector(s)->GetTokens())
            one += token.GetText().str();
        size_t first = 0, last = one.size();
        while (first < last && IsTrimmed(one[first]))
            ++first;
        while (last > first && IsTrimmed(one[last - 1]))
            --last;
        if (first == last)
            continue;
        if (!key.empty())
            key += u',';
        key.append(one, first, last - first);
    }
    return Folded(std::move(key));
}

}  // namespace

bool CssRuleIndex::IsCurrent(const cssLoader& sheet) const
{
    return m_sheet == &sheet && m_count == sheet.GetCount();
}

void CssRuleIndex::Build(const cssLoader& sheet)
{
    m_byList.clear();
    m_indexOf.clear();
    m_keyOf.clear();
    m_sheet = &sheet;
    m_count = sheet.GetCount();
    for (int i = 0; i < m_count; ++i) {
        cssObject* rule = sheet.GetCssObject(i);
        std::u16string key = ListKeyOf(rule);
        m_byList[key].push_back(rule);
        m_indexOf[rule] = i;
        m_keyOf[rule] = std::move(key);
    }
}

int CssRuleIndex::IndexOf(const cssLoader& sheet, const cssObject* rule)
{
    if (!IsCurrent(sheet))
        Build(sheet);
    auto at = m_indexOf.find(rule);
    if (at != m_indexOf.end() && sheet.GetCssObject(at->second) == rule)
        return at->second;
    for (int i = 0; i < sheet.GetCount(); ++i)
        if (sheet.GetCssObject(i) == rule) {
            Build(sheet);
            return i;
        }
    return -1;
}

void CssRuleIndex::Replaced(const cssLoader& sheet, const cssObject* old, cssObject* fresh)
{
    if (!IsCurrent(sheet))
        return;
    auto place = m_indexOf.find(old);
    if (place == m_indexOf.end() || sheet.GetCssObject(place->second) != fresh) {
        Invalidate();
        return;
    }
    const int index = place->second;
    m_indexOf.erase(place);
    m_indexOf[fresh] = index;
    // Out of its old list (the old rule is gone: its list by the key kept
    // for it), into its new one at its place in the sheet's order.
    auto keyed = m_keyOf.find(old);
    if (keyed != m_keyOf.end()) {
        auto list = m_byList.find(keyed->second);
        if (list != m_byList.end()) {
            std::erase(list->second, old);
            if (list->second.empty())
                m_byList.erase(list);
        }
        m_keyOf.erase(keyed);
    }
    std::u16string key = ListKeyOf(fresh);
    std::vector<cssObject*>& rules = m_byList[key];
    auto at = std::lower_bound(rules.begin(), rules.end(), index,
                               [this](const cssObject* rule, int wanted) { return m_indexOf[rule] < wanted; });
    rules.insert(at, fresh);
    m_keyOf[fresh] = std::move(key);
}

cssObject* CssRuleIndex::Find(const cssLoader& sheet, const CString& selectorText, int earlier)
{
    if (!IsCurrent(sheet))
        Build(sheet);
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto list = m_byList.find(Folded(selectorText.str()));
        if (list == m_byList.end() || earlier >= static_cast<int>(list->second.size()))
            return nullptr;
        cssObject* rule = list->second[static_cast<size_t>(earlier)];
        auto place = m_indexOf.find(rule);
        if (place != m_indexOf.end() && place->second < sheet.GetCount() &&
            sheet.GetCssObject(place->second) == rule && SelectorListEquals(rule, selectorText.str()))
            return rule;
        Build(sheet);
    }
    return nullptr;
}

cssObject* CssRuleIndex::RuleAt(const cssLoader& sheet, const std::u16string& text, int pos)
{
    size_t open = 0;
    const size_t from = SelectorStartAt(text, pos, open);
    if (from == std::u16string::npos)
        return nullptr;
    const CString selectorText = SelectorTextOf(text, from, open);
    return Find(sheet, selectorText, EarlierRulesOf(text, from, selectorText));
}

cssObject* CssRuleIndex::RuleAt(const cssLoader& sheet, CssRulePositions& positions, const CssTextReader& text,
                                int pos)
{
    CString selectorText;
    int earlier = 0;
    if (!positions.SelectorAt(text, pos, selectorText, earlier))
        return nullptr;
    return Find(sheet, selectorText, earlier);
}

CssTreeItem* CssRuleIndex::RuleItemAt(const CssSelectorTree& tree, const cssLoader& sheet,
                                      CssRulePositions& positions, const CssTextReader& text, int pos)
{
    cssObject* rule = RuleAt(sheet, positions, text, pos);
    return rule ? tree.FindRuleItem(rule) : nullptr;
}

cssObject* RuleAtPosition(const cssLoader& sheet, const std::u16string& text, int pos)
{
    size_t open = 0;
    const size_t from = SelectorStartAt(text, pos, open);
    if (from == std::u16string::npos)
        return nullptr;
    const CString selectorText = SelectorTextOf(text, from, open);
    // The n-th rule text of a selector is the sheet's n-th rule of it: a
    // rule typed again under a selector the sheet holds is not the sheet's
    // first one, which a commit would otherwise overwrite.
    int earlier = EarlierRulesOf(text, from, selectorText);
    for (int i = 0; i < sheet.GetCount(); ++i) {
        cssObject* rule = sheet.GetCssObject(i);
        if (SelectorListEquals(rule, selectorText.str()) && earlier-- == 0)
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
