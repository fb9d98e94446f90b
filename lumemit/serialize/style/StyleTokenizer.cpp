// The style tokenizer: see the header for the token kinds.
#include "lumemit/serialize/style/StyleTokenizer.h"

#include "lumemit/serialize/SerializeText.h"

#include <string>

namespace lumemit {

namespace {

// Digits and hyphens may also come first, so "-12px" is one identifier of length 5.
bool IsIdentifierByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
           ch == '_';
}

int SingleByteKind(char ch)
{
    switch (ch) {
    case '.': return kStyleDot;
    case '#': return kStyleHash;
    case '*': return kStyleStar;
    case '>': return kStyleGreater;
    case '{': return kStyleOpenBrace;
    case '}': return kStyleCloseBrace;
    case '(': return kStyleOpenParen;
    case ')': return kStyleCloseParen;
    case ';': return kStyleSemicolon;
    case ':': return kStyleColon;
    case ',': return kStyleComma;
    case '[': return kStyleOpenBracket;
    case ']': return kStyleCloseBracket;
    default: return kStyleNone;
    }
}

char CloserOf(char opener) { return opener == '(' ? ')' : opener == '[' ? ']' : '}'; }

}  // namespace

// A null text gets length 0, so the reading loops stop before touching the pointer.
StyleTokenizer::StyleTokenizer(const char* text, int length) : m_text(text), m_length(text ? length : 0) {}

bool StyleTokenizer::SkipBlanksAndComments()
{
    while (m_position < m_length) {
        const char ch = m_text[m_position];
        if (IsStyleBlank(ch)) {
            m_line += ch == '\n';
            ++m_position;
            continue;
        }
        // A slash that opens no comment stays at the position; NextToken then finds no kind for it
        // and gives kStyleNone.
        if (ch != '/' || m_position + 1 >= m_length || m_text[m_position + 1] != '*')
            return true;
        int end = m_position + 2;
        while (end + 1 < m_length && !(m_text[end] == '*' && m_text[end + 1] == '/'))
            m_line += m_text[end++] == '\n';
        // The position stays at the comment's start, so later calls stop here again instead of
        // reading the comment's text as tokens.
        if (end + 1 >= m_length)
            return false;
        m_position = end + 2;
    }
    return true;
}

int StyleTokenizer::QuotedEnd(int start) const
{
    const char quote = m_text[start];
    for (int i = start + 1; i < m_length; ++i) {
        // Steps over the escaped byte, so an escaped quote does not end the string. The result is
        // one past the closing quote: 'ab' starting at 0 gives 4, both quotes included.
        if (m_text[i] == '\\')
            ++i;
        else if (m_text[i] == quote)
            return i + 1;
    }
    return -1;
}

int StyleTokenizer::NextToken(int& length)
{
    length = 0;
    // Blanks and comments are consumed for good, but the token is not: calling again without
    // Advance gives the same token.
    if (!SkipBlanksAndComments() || m_position >= m_length)
        return kStyleNone;
    const char ch = m_text[m_position];
    const char next = m_position + 1 < m_length ? m_text[m_position + 1] : '\0';
    if (IsIdentifierByte(ch)) {
        int end = m_position;
        while (end < m_length && IsIdentifierByte(m_text[end]))
            ++end;
        // A name that runs into the end of the text is not a complete
        // declaration name.
        if (end >= m_length)
            return kStyleNone;
        length = end - m_position;
        return kStyleIdentifier;
    }
    if (ch == '"' || ch == '\'') {
        const int end = QuotedEnd(m_position);
        if (end < 0)
            return kStyleNone;
        length = end - m_position;
        return kStyleQuoted;
    }
    if (ch == '=') {
        // Both "=" and "==" give kStyleEquals; only the length tells them apart.
        length = next == '=' ? 2 : 1;
        return kStyleEquals;
    }
    // Without the "=" these bytes fall through to SingleByteKind, which does not know them, and
    // end as kStyleNone with length 0.
    if ((ch == '~' || ch == '|' || ch == '!') && next == '=') {
        length = 2;
        return ch == '~' ? kStyleTildeEquals : ch == '|' ? kStyleBarEquals : kStyleBangEquals;
    }
    const int kind = SingleByteKind(ch);
    length = kind == kStyleNone ? 0 : 1;
    return kind;
}

int StyleTokenizer::NextValueRun(int& length)
{
    length = 0;
    if (!SkipBlanksAndComments() || m_position >= m_length)
        return kStyleNone;
    // In "url(a;b) no; x" the first semicolon stands while ")" is awaited, so the run goes on to
    // the second and has length 11. A group left open takes the run to the end of the text.
    std::string closers;  // the partners the open groups wait for, innermost last
    int i = m_position;
    while (i < m_length) {
        const char ch = m_text[i];
        if (closers.empty() && (ch == ';' || ch == '}'))
            break;
        // Quoted strings are jumped over whole, so brackets and semicolons in them neither open
        // groups nor end the value.
        if (ch == '"' || ch == '\'') {
            const int end = QuotedEnd(i);
            if (end < 0) {
                i = m_length;  // an open quote runs to the end
                break;
            }
            i = end;
            continue;
        }
        // Only the innermost awaited closer is matched; any other closer inside a group is passed
        // over as an ordinary byte.
        if (ch == '(' || ch == '[' || ch == '{')
            closers += CloserOf(ch);
        else if (!closers.empty() && ch == closers.back())
            closers.pop_back();
        ++i;
    }
    // Blanks before the terminator are still counted, so the caller trims; a value that starts at
    // ";" gives a run of length 0.
    length = i - m_position;
    return kStyleValueRun;
}

void StyleTokenizer::Advance(int length)
{
    // Walks byte by byte instead of adding the length, because line feeds inside a multi-line
    // value or string must reach m_line. It stops at the end of the text.
    for (int i = 0; i < length && m_position < m_length; ++i)
        m_line += m_text[m_position++] == '\n';
}

}  // namespace lumemit
