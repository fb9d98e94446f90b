// cssAttribute: reading, editing and rendering one declaration.
#include "lumdesignmodel/css/cssAttribute.h"

using namespace csschar;

namespace {

bool IsSignificant(int kind) { return kind == CSS_ATTR_NAME || kind == CSS_ATTR_VALUE; }

// The kind of a character read on its own (no word gathered before it).
int SingleKind(char16_t c)
{
    switch (c) {
    case u':': return CSS_ATTR_COLON;
    case u';': return CSS_ATTR_SEMICOLON;
    case u'{': return CSS_OPEN_BRACE;
    case u'}': return CSS_CLOSE_BRACE;
    default: return CSS_ATTR_ERROR;
    }
}

cssNodeList FreshForm(const CString& name)
{
    return {cssNode(CSS_BLANK, u"\t"), cssNode(CSS_ATTR_NAME, name), cssNode(CSS_BLANK, u" "),
            cssNode(CSS_ATTR_COLON, u":"), cssNode(CSS_BLANK, u" ")};
}

}  // namespace

bool cssAttribute::FindClosed(int& pos, const std::u16string& text, std::u16string& out)
{
    const int len = static_cast<int>(text.size());
    auto quoted = [&]() {
        char16_t quote = text[pos];
        out += quote;
        ++pos;
        while (pos < len) {
            char16_t ch = text[pos++];
            out += ch;
            if (ch == u'\\' && pos < len)
                out += text[pos++];
            else if (ch == quote)
                return true;
        }
        return false;
    };
    if (text[pos] != u'(')
        return quoted();
    // Parentheses are counted in a loop, quotes inside them read whole, so
    // no nesting of the source nests calls here.
    int depth = 0;
    while (pos < len) {
        char16_t ch = text[pos];
        if (ch == u'"' || ch == u'\'') {
            if (!quoted())
                return false;
            continue;
        }
        out += ch;
        ++pos;
        if (ch == u'(' && ++depth > kMaxNesting)
            return false;
        if (ch == u')' && --depth == 0)
            return true;
    }
    return false;
}

int cssAttribute::TokenizeAttribute(int& pos, const std::u16string& text, int previous, cssNode& out)
{
    const int len = static_cast<int>(text.size());
    const bool valuePosition = previous == CSS_ATTR_COLON || previous == CSS_ATTR_VALUE;
    const int gatheredKind = valuePosition ? CSS_ATTR_VALUE : CSS_ATTR_NAME;
    std::u16string word;
    auto answer = [&](int kind, std::u16string tokenText) {
        out = cssNode(kind, CString(std::move(tokenText)));
        return kind;
    };
    while (pos < len) {
        char16_t c = text[pos];
        if (IsBlank(c) && word.empty()) {
            int start = pos;
            while (pos < len && IsBlank(text[pos]))
                ++pos;
            return answer(CSS_BLANK, text.substr(start, pos - start));
        }
        if (c == u'/' && pos + 1 < len && text[pos + 1] == u'*') {
            size_t close = text.find(u"*/", pos + 2);
            if (close == std::u16string::npos)
                return answer(CSS_ATTR_ERROR, std::u16string(1, c));
            word.append(text, pos, close + 2 - pos);
            pos = static_cast<int>(close) + 2;
            return answer(CSS_COMMENT, std::move(word));
        }
        if (IsWord(c)) {
            word += c;
            ++pos;
            continue;
        }
        if (c == u'"' || c == u'\'' || c == u'(') {
            int at = pos;
            if (!FindClosed(pos, text, word)) {
                pos = at;
                return answer(CSS_ATTR_ERROR, std::u16string(1, c));
            }
            continue;
        }
        if (valuePosition && !IsBlank(c) && c != u';' && c != u'}') {
            word += c;
            ++pos;
            continue;
        }
        if (!word.empty()) {
            // A second word before the colon takes the character that ends
            // it ("margin left:" reads "left:" as the colon). A brace or a
            // stray character is left for the next token instead, so that
            // no character is dropped with a token that is never stored.
            if (previous == CSS_ATTR_NAME) {
                int kind = IsBlank(c) ? CSS_BLANK : SingleKind(c);
                if (kind == CSS_BLANK || kind == CSS_ATTR_COLON || kind == CSS_ATTR_SEMICOLON) {
                    word += c;
                    ++pos;
                    return answer(kind, std::move(word));
                }
            }
            return answer(gatheredKind, std::move(word));
        }
        int kind = SingleKind(c);
        if (kind == CSS_ATTR_ERROR)
            return answer(kind, std::u16string(1, c));
        ++pos;
        return answer(kind, std::u16string(1, c));
    }
    if (word.empty()) {
        out = cssNode();
        return CSS_TOKEN_END;
    }
    return answer(gatheredKind, std::move(word));
}

int cssAttribute::ParseAttribute(int& pos, const CString& text)
{
    const std::u16string& source = text.str();
    int previous = 0;
    // A short declaration ("b:1;") fits without growing the list.
    m_tokens.reserve(m_tokens.size() + 4);
    for (;;) {
        cssNode node;
        int kind = TokenizeAttribute(pos, source, previous, node);
        if (kind == CSS_TOKEN_END || kind == CSS_ATTR_ERROR || kind == CSS_CLOSE_BRACE)
            return kind;
        if (IsSignificant(kind))
            m_index.push_back(static_cast<int>(m_tokens.size()));
        m_tokens.push_back(std::move(node));
        if (kind == CSS_ATTR_SEMICOLON)
            return kind;
        if (kind != CSS_BLANK && kind != CSS_COMMENT)
            previous = kind;
    }
}

void cssAttribute::ReArrange()
{
    m_index.clear();
    for (size_t i = 0; i < m_tokens.size(); ++i)
        if (IsSignificant(m_tokens[i].GetKind()))
            m_index.push_back(static_cast<int>(i));
}

CString cssAttribute::GetName() const
{
    if (m_index.empty() || m_tokens[m_index[0]].GetKind() != CSS_ATTR_NAME)
        return CString();
    return m_tokens[m_index[0]].GetText();
}

int cssAttribute::SetName(const CString& name)
{
    if (name.IsEmpty())
        return 0;
    int pos = 0;
    cssNode node;
    if (TokenizeAttribute(pos, name.str(), CSS_OPEN_BRACE, node) != CSS_ATTR_NAME || pos != name.GetLength())
        return 0;
    if (!m_index.empty()) {
        cssNode& first = m_tokens[m_index[0]];
        if (first.GetKind() != CSS_ATTR_NAME)
            return 0;
        first.SetText(name);
        return 1;
    }
    m_tokens = FreshForm(name);
    m_tokens.emplace_back(CSS_ATTR_SEMICOLON, u";");
    ReArrange();
    return 1;
}

int cssAttribute::GetCount() const { return m_index.size() >= 2 ? static_cast<int>(m_index.size()) - 1 : 0; }

CString cssAttribute::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        return CString();
    return m_tokens[m_index[index + 1]].GetText();
}

int cssAttribute::Set(int index, const CString& value)
{
    if (index < 0 || index >= GetCount())
        return -1;
    int pos = 0;
    cssNode node;
    if (TokenizeAttribute(pos, value.str(), CSS_ATTR_COLON, node) != CSS_ATTR_VALUE || pos != value.GetLength())
        return -1;
    m_tokens[m_index[index + 1]] = cssNode(CSS_ATTR_VALUE, value);
    return index;
}

bool cssAttribute::ReadValues(const std::u16string& text, cssNodeList& out)
{
    int pos = 0, previous = CSS_ATTR_COLON;
    bool anyValue = false;
    for (;;) {
        cssNode node;
        int kind = TokenizeAttribute(pos, text, previous, node);
        if (kind == CSS_TOKEN_END)
            return anyValue && pos == static_cast<int>(text.size());
        if (kind != CSS_ATTR_VALUE && kind != CSS_BLANK)
            return false;
        if (kind == CSS_ATTR_VALUE) {
            anyValue = true;
            previous = kind;
        }
        out.push_back(std::move(node));
    }
}

int cssAttribute::Insert(int index, const CString& value)
{
    if (index < 0 || index > GetCount())
        return -1;
    cssNodeList fresh;
    if (!ReadValues(value.str(), fresh))
        return -1;
    if (m_index.empty()) {
        m_tokens = FreshForm(CString());
        m_tokens.insert(m_tokens.end(), fresh.begin(), fresh.end());
        m_tokens.emplace_back(CSS_ATTR_SEMICOLON, u";");
        ReArrange();
        return 0;
    }
    size_t at = m_index[index];
    while (at < m_tokens.size() && m_tokens[at].GetKind() != CSS_ATTR_COLON &&
           m_tokens[at].GetKind() != CSS_ATTR_VALUE)
        ++at;
    if (at == m_tokens.size())
        return -1;
    fresh.insert(fresh.begin(), cssNode(CSS_BLANK, u" "));
    if (at + 1 < m_tokens.size() && m_tokens[at + 1].GetKind() == CSS_ATTR_VALUE)
        fresh.emplace_back(CSS_BLANK, u" ");
    m_tokens.insert(m_tokens.begin() + at + 1, fresh.begin(), fresh.end());
    ReArrange();
    return index;
}

int cssAttribute::Remove(int index)
{
    if (index < 0 || index >= GetCount())
        return 0;
    size_t at = m_index[index + 1];
    m_tokens.erase(m_tokens.begin() + at);
    if (at < m_tokens.size() && m_tokens[at].GetKind() == CSS_BLANK)
        m_tokens.erase(m_tokens.begin() + at);
    else if (at > 0 && m_tokens[at - 1].GetKind() == CSS_BLANK)
        m_tokens.erase(m_tokens.begin() + at - 1);
    ReArrange();
    return 1;
}

int cssAttribute::HasSemicolon() const
{
    for (const cssNode& token : m_tokens)
        if (token.GetKind() == CSS_ATTR_SEMICOLON)
            return 1;
    return 0;
}

void cssAttribute::AddSemicolon()
{
    if (HasSemicolon())
        return;
    for (size_t i = m_tokens.size(); i-- > 0;)
        if (m_tokens[i].GetKind() != CSS_BLANK) {
            m_tokens.insert(m_tokens.begin() + i + 1, cssNode(CSS_ATTR_SEMICOLON, u";"));
            return;  // the index stands: only tokens after the last entry moved
        }
}

void cssAttribute::RemoveSemicolon()
{
    for (size_t i = m_tokens.size(); i-- > 0;) {
        if (m_tokens[i].GetKind() == CSS_BLANK)
            continue;
        if (m_tokens[i].GetKind() == CSS_ATTR_SEMICOLON) {
            m_tokens.erase(m_tokens.begin() + i);
            ReArrange();
        }
        return;
    }
}

CString cssAttribute::JoinFrom(int from) const { return CString(Join(m_tokens, from, m_tokens.size())); }

CString cssAttribute::ToString() const { return JoinFrom(0); }

CString cssAttribute::ToValueString() const { return m_index.size() < 2 ? CString() : JoinFrom(m_index[1]); }

void cssAttribute::CopyStyleFrom(const cssAttribute* other)
{
    if (!other)
        return;
    int otherName = other->GetNamePos(), ownName = GetNamePos();
    if (otherName >= 0 && ownName >= 0) {
        std::u16string layout;
        for (int i = 0; i < otherName; ++i)
            if (other->m_tokens[i].GetKind() == CSS_BLANK)
                layout += other->m_tokens[i].GetText().str();
        for (int i = 0; i < ownName; ++i)
            if (m_tokens[i].GetKind() == CSS_BLANK) {
                m_tokens[i].SetText(CString(layout));
                break;
            }
    }
    if (other->HasSemicolon() && !HasSemicolon())
        AddSemicolon();
}

int cssAttribute::IsValid() const { return !GetName().IsEmpty() && GetCount() >= 1 ? 1 : 0; }
