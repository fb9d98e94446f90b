// The result line's text form: made by the search in UTF-8, parsed by the
// pane in UTF-16. A path may hold parentheses of its own: the numbers are
// the last "(" before the first "):".
#include "lumide/find/FindResultLine.h"

#include <cstdlib>

namespace lumide::find {

void AppendResultLine(std::string& out, std::string_view path, int line, int scriptLine, std::string_view text)
{
    out += "Find ";
    out += path;
    out += '(';
    out += std::to_string(line + 1);
    if (scriptLine > 0) {
        out += ',';
        out += std::to_string(scriptLine);
    }
    out += "):";
    out += text;
}

}  // namespace lumide::find

namespace {

bool StartsWithFindNoCase(const CString& line)
{
    static constexpr char16_t kWord[] = u"find";
    if (line.GetLength() < 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        char16_t unit = line[i];
        if (unit >= u'A' && unit <= u'Z')
            unit = char16_t(unit - u'A' + u'a');
        if (unit != kWord[i])
            return false;
    }
    return true;
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A trimmed decimal number; 0 when there is none. Out-of-range numbers
// are clamped by strtol's own rule.
int NumberOf(CString text)
{
    text.Trim();
    const std::string digits = text.ToUtf8();
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    return value > 0x7fffffffL ? 0x7fffffff : value < -0x7fffffffL ? -0x7fffffff : int(value);
}

}  // namespace

void FindResultLine::Clear()
{
    m_path.Empty();
    m_text.Empty();
    m_line = 0;
    m_scriptLine = 0;
}

bool FindResultLine::IsEmpty() const
{
    return m_path.IsEmpty() && m_text.IsEmpty() && m_line < 1 && m_scriptLine < 1;
}

CString FindResultLine::Format() const
{
    std::string line;
    lumide::find::AppendResultLine(line, m_path.ToUtf8(), m_line, m_scriptLine, m_text.ToUtf8());
    return CString::FromUtf8(line);
}

bool FindResultLine::Parse(const CString& line)
{
    if (!StartsWithFindNoCase(line))
        return false;
    const int close = line.Find(u"):");
    if (close < 0)
        return false;
    const CString head = line.Left(close);
    int open = -1;
    for (int at = head.Find(u'('); at >= 0; at = head.Find(u'(', at + 1))
        open = at;
    if (open < 0)
        return false;
    Clear();
    m_text = line.Mid(close + 2);
    const CString numbers = head.Mid(open + 1);
    const int comma = numbers.Find(u',');
    if (comma < 0) {
        m_line = NumberOf(numbers);
    } else {
        m_line = NumberOf(numbers.Left(comma));
        m_scriptLine = NumberOf(numbers.Mid(comma + 1));
    }
    // The path follows the word and one character (the blank the search
    // writes): a pair of surrogates is one character.
    const bool pair = head.GetLength() > 5 && IsHighSurrogate(head[4]) && IsLowSurrogate(head[5]);
    m_path = head.Left(open).Mid(pair ? 6 : 5);
    return true;
}
