// cssObject: reading one rule, its declaration edits and its rendering.
#include "lumdesignmodel/css/cssObject.h"

#include <string>

using namespace csschar;

namespace {

// Widening each char to char16_t is enough here, because std::to_string yields only ASCII digits
// and a possible minus sign.
std::u16string Number(int value)
{
    std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

// The lists start out empty, so the Clear in the assignment has nothing to drop and one routine
// does the deep copy for both ways of copying.
cssObject::cssObject(const cssObject& other) { *this = other; }

cssObject& cssObject::operator=(const cssObject& other)
{
    // Without this test a self-assignment would empty the lists in Clear before they were read.
    if (this == &other)
        return *this;
    Clear();
    // Each selector and declaration is cloned, so the two rules share no nodes. Pointers handed
    // out earlier by GetSelector or GetAttribute of this rule are dead after the Clear above.
    for (const auto& item : other.m_selectors)
        m_selectors.push_back(std::make_unique<cssSelector>(*item));
    for (const auto& item : other.m_attributes)
        m_attributes.push_back(std::make_unique<cssAttribute>(*item));
    m_trailer = other.m_trailer;
    m_lastError = other.m_lastError;
    return *this;
}

void cssObject::SetLineError(int pos, const std::u16string& text)
{
    // The line around pos: from the line feed before it (kept) to the next
    // one at or after it, less the character in front of that end.
    size_t from = pos > 0 ? text.rfind(u'\n', pos - 1) : std::u16string::npos;
    from = from == std::u16string::npos ? 0 : from;
    size_t to = text.find(u'\n', pos);
    to = to == std::u16string::npos ? text.size() : to;
    // The test keeps the length from going below zero when the line is empty. For "a\nbc\nd" and
    // pos 3, from is 1 and to is 4, then 3, so the message quotes the line feed and "b".
    if (to > from)
        --to;
    m_lastError = CString(Number(pos) + u" : Fail to parse css(" + text.substr(from, to - from) + u")");
}

// Appends to the lists already held and does not clear them first. After -1 or -2 the selectors
// and declarations read so far stay in the rule.
int cssObject::ParseCSS(int& pos, const CString& text, size_t maxTokens)
{
    const std::u16string& source = text.str();
    const int len = static_cast<int>(source.size());
    int result;
    // Each "," starts a new selector object. The comma itself is stored nowhere, and ToString
    // writes it back between the selectors.
    do {
        m_selectors.push_back(std::make_unique<cssSelector>());
        result = m_selectors.back()->ParseSelector(pos, text);
    } while (result == CSS_SEL_SEPARATOR);
    // The text ran out before a "{", as with blanks or a comment after the last rule. This counts
    // as success: the rule holds selector tokens and no declarations.
    if (result == CSS_SEL_END)
        return 0;
    if (result != CSS_OPEN_BRACE) {
        SetLineError(pos, source);
        return -1;
    }
    // Counted as the declarations come, so a huge rule is refused at the
    // ceiling instead of after it was read whole.
    size_t tokens = 0;
    // The selectors are counted in one go and the ceiling is tested after each declaration, the
    // first time after the first one. A rule of exactly maxTokens tokens still passes.
    for (const auto& selector : m_selectors)
        tokens += selector->GetTokens().size();
    do {
        m_attributes.push_back(std::make_unique<cssAttribute>());
        result = m_attributes.back()->ParseAttribute(pos, text);
        tokens += m_attributes.back()->GetTokenCount();
        if (tokens > maxTokens)
            return -2;
    } while (result == CSS_ATTR_SEMICOLON);
    if (result != CSS_CLOSE_BRACE) {
        m_lastError = CString(Number(pos) + u" : Fail to parse css('}' or ';' is not exist)");
        return -1;
    }
    // Blanks behind the "}" belong to this rule, so the next rule starts at a character that is
    // not blank.
    int end = pos;
    while (end < len && IsBlank(source[end]))
        ++end;
    // At the last character the trailer takes the rest of the text, that
    // character included.
    if (end >= len - 1)
        end = len;
    m_trailer = CString(source.substr(pos, end - pos));
    pos = end;
    return 0;
}

cssSelector* cssObject::GetSelector(int index) const
{
    return index >= 0 && index < GetSelectorCount() ? m_selectors[index].get() : nullptr;
}

// Leaves out the last entry when it is not a valid declaration, which is how the blanks before "}"
// are held. Only the last entry is tested: "a{b:c; }" holds two entries and answers 1.
int cssObject::GetAttributeCount() const
{
    int count = static_cast<int>(m_attributes.size());
    if (count > 0 && !m_attributes.back()->IsValid())
        --count;
    return count;
}

cssAttribute* cssObject::GetAttribute(int index) const
{
    return index >= 0 && index < GetAttributeCount() ? m_attributes[index].get() : nullptr;
}

// Replaces the first declaration with the same name, ignoring case, or adds a new one behind the
// last declaration.
int cssObject::AddAttribute(const cssAttribute& attribute, int layout)
{
    if (!attribute.IsValid())
        return -1;
    const int count = GetAttributeCount();
    const CString name = attribute.GetName();
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i)
        if (m_attributes[i]->GetName().CompareNoCase(name) == 0)
            at = i;
    // The neighbour that lends its layout is the last declaration, or the one before it when the
    // last is itself replaced. With three declarations, replacing index 2 takes from 1 and
    // replacing index 0 takes from 2; with a single one, source is -1 and nothing is copied.
    int source;
    if (at >= 0) {
        *m_attributes[at] = attribute;
        source = at == count - 1 ? count - 2 : count - 1;
    } else {
        // The declaration that was last may have ended at the "}" without a ";", and the new text
        // must not run into it.
        if (count > 0)
            m_attributes[count - 1]->AddSemicolon();
        // Position count lies in front of the nameless entry, so the blanks before "}" stay last.
        // The index in source is lower and survives the insertion.
        at = count;
        m_attributes.insert(m_attributes.begin() + at, std::make_unique<cssAttribute>(attribute));
        source = count - 1;
    }
    if (layout && count > 0 && source >= 0)
        m_attributes[at]->CopyStyleFrom(m_attributes[source].get());
    return at;
}

// Removes the first declaration of that name, ignoring case, and answers 1. A second one with the
// same name stays and needs another call.
int cssObject::RemoveAttribute(const CString& name)
{
    // The search below also covers the nameless last entry, which an empty name would otherwise
    // match and remove.
    if (name.IsEmpty())
        return 0;
    for (size_t i = 0; i < m_attributes.size(); ++i)
        if (m_attributes[i]->GetName().CompareNoCase(name) == 0) {
            m_attributes.erase(m_attributes.begin() + i);
            return 1;
        }
    return 0;
}

// The range is that of GetAttributeCount, so the blanks before "}" cannot be removed here. Later
// declarations move down by one index, and a pointer to the removed one is dead.
int cssObject::RemoveAttributeAt(int index)
{
    if (index < 0 || index >= GetAttributeCount())
        return 0;
    m_attributes.erase(m_attributes.begin() + index);
    return 1;
}

CString cssObject::ToString() const
{
    std::u16string out;
    for (size_t i = 0; i < m_selectors.size(); ++i) {
        if (i)
            out += u',';
        out += m_selectors[i]->ToString(1).str();
    }
    // A rule whose text ended inside its selector has no declarations and must render without
    // braces that were never read.
    if (!m_attributes.empty()) {
        out += u'{';
        for (const auto& item : m_attributes)
            out += Join(item->GetTokens(), 0, item->GetTokens().size());
        out += u'}';
    }
    out += m_trailer.str();
    return CString(std::move(out));
}

// Empties the two lists only; the trailer and the last error keep their values.
void cssObject::Clear()
{
    m_selectors.clear();
    m_attributes.clear();
}

// Gives the same sum that ParseCSS builds while reading. Commas, braces and the trailer are not
// tokens and do not count.
size_t cssObject::GetTokenCount() const
{
    size_t count = 0;
    for (const auto& item : m_selectors)
        count += item->GetTokens().size();
    for (const auto& item : m_attributes)
        count += item->GetTokenCount();
    return count;
}
