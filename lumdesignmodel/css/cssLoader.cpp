// cssLoader: the rule list of a style sheet.
#include "lumdesignmodel/css/cssLoader.h"

#include <string>

namespace {

CString TooLarge(int pos)
{
    std::string digits = std::to_string(pos);
    return CString(std::u16string(digits.begin(), digits.end()) + u" : Fail to parse css(the sheet is too large)");
}

}  // namespace

int cssLoader::LoadCSS(const CString& text)
{
    m_rules.clear();
    m_held.clear();
    m_lastError.Empty();
    if (text.IsEmpty())
        return 0;
    if (text.GetLength() > kMaxChars) {
        m_lastError = TooLarge(0);
        return -1;
    }
    return Parse_CSS(text);
}

int cssLoader::Parse_CSS(const CString& text)
{
    const int len = text.GetLength();
    size_t tokens = 0;
    int pos = 0;
    while (pos < len) {
        m_rules.push_back(std::make_unique<cssObject>());
        cssObject& rule = *m_rules.back();
        m_held.insert(&rule);
        int start = pos;
        const int parsed = rule.ParseCSS(pos, text, kMaxTokens - tokens);
        if (parsed != 0 && parsed != -2) {
            rule.GetLastError(m_lastError);
            return -1;
        }
        tokens += rule.GetTokenCount();
        if (parsed == -2 || tokens > kMaxTokens) {
            m_lastError = TooLarge(pos);
            return -1;
        }
        if (pos <= start)  // every rule reads at least one character
            return -1;
    }
    return pos;
}

void cssLoader::SaveCSS(CString& out) const
{
    std::u16string text = out.str();
    for (const auto& rule : m_rules)
        text += rule->ToString().str();
    out = CString(std::move(text));
}

cssObject* cssLoader::GetCssObject(int index) const
{
    return index >= 0 && index < GetCount() ? m_rules[index].get() : nullptr;
}

void cssLoader::Remove(int index)
{
    if (index >= 0 && index < GetCount()) {
        m_held.erase(m_rules[index].get());
        m_rules.erase(m_rules.begin() + index);
    }
}

void cssLoader::Remove(cssObject* rule)
{
    if (!m_held.contains(rule))
        return;
    for (size_t i = 0; i < m_rules.size(); ++i)
        if (m_rules[i].get() == rule) {
            m_held.erase(rule);
            m_rules.erase(m_rules.begin() + i);
            return;
        }
}

cssObject* cssLoader::AddcssObject(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() > kMaxChars)
        return nullptr;
    auto rule = std::make_unique<cssObject>();
    int pos = 0;
    if (rule->ParseCSS(pos, text) != 0) {
        rule->GetLastError(m_lastError);
        return nullptr;
    }
    m_held.insert(rule.get());
    m_rules.push_back(std::move(rule));
    return m_rules.back().get();
}

cssObject* cssLoader::AddcssObject(cssObject* rule)
{
    if (!rule)
        return nullptr;
    if (!m_held.insert(rule).second)
        return rule;  // already ours: a rule is never listed twice
    m_rules.emplace_back(rule);
    return rule;
}

void cssLoader::InsertCssObject(int index, cssObject* rule)
{
    if (!rule)
        return;
    if (!m_held.insert(rule).second)
        return;  // already ours: a rule is never listed twice
    if (index >= 0 && index < GetCount())
        m_rules.emplace(m_rules.begin() + index, rule);
    else
        m_rules.emplace_back(rule);
}

bool cssLoader::ReplaceCssObject(int index, cssObject* rule)
{
    if (!rule || index < 0 || index >= GetCount() || m_held.contains(rule))
        return false;
    m_held.erase(m_rules[index].get());
    m_held.insert(rule);
    m_rules[index].reset(rule);
    return true;
}
