// The text tokenizer (CTokenizer.h). Numbers are read by our own scanners,
// never by the C library's, so no locale changes what a token means.
#include "vcs/common/text/CTokenizer.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool IsBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == u'\v' || unit == u'\f';
}

// "%d": blanks, a sign, then decimal digits; false when no digit follows.
bool ScanInteger(const CString& token, int64_t low, int64_t high, int64_t& value)
{
    int i = 0;
    const int length = token.GetLength();
    while (i < length && IsBlank(token[i]))
        ++i;
    bool negative = false;
    if (i < length && (token[i] == u'+' || token[i] == u'-'))
        negative = token[i++] == u'-';
    if (i >= length || token[i] < u'0' || token[i] > u'9')
        return false;
    int64_t magnitude = 0;
    for (; i < length && token[i] >= u'0' && token[i] <= u'9'; ++i) {
        magnitude = magnitude * 10 + (token[i] - u'0');
        if (magnitude > high + 1)
            magnitude = high + 1;  // saturates; the sign comes after
    }
    value = negative ? -magnitude : magnitude;
    value = value < low ? low : value > high ? high : value;
    return true;
}

// "%lg": blanks, then the longest prefix that reads as a decimal number.
bool ScanDouble(const CString& token, double& value)
{
    std::string text;
    int i = 0;
    while (i < token.GetLength() && IsBlank(token[i]))
        ++i;
    for (; i < token.GetLength(); ++i) {
        const char16_t unit = token[i];
        if (unit > 0x7F)
            break;
        text += unit == u',' ? '.' : char(unit);
    }
    const char* first = text.data();
    if (!text.empty() && text[0] == '+' && (text.size() < 2 || text[1] != '-'))
        ++first;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (end == first)
        return false;
    if (error == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();  // overflow; underflow still reads as a number
    return error == std::errc() || error == std::errc::result_out_of_range;
}

}  // namespace

CString CTokenizer::NextToken()
{
    const int length = m_text.GetLength();
    const int start = m_position;
    while (m_position < length && !IsDelimiter(m_text[m_position]))
        ++m_position;
    CString token = m_text.Mid(start, m_position - start);
    if (m_position < length)
        ++m_position;  // the delimiter
    return token;
}

CString CTokenizer::NextQuotedToken(int quoted)
{
    if (!quoted)
        return NextToken();
    const int length = m_text.GetLength();
    while (m_position < length && m_text[m_position] != u'"')
        ++m_position;
    if (m_position < length)
        ++m_position;  // the opening quote
    const int start = m_position;
    while (m_position < length && m_text[m_position] != u'"')
        ++m_position;
    CString token = m_text.Mid(start, m_position - start);
    if (m_position < length)
        ++m_position;  // the closing quote
    while (m_position < length && !IsDelimiter(m_text[m_position]))
        ++m_position;
    if (m_position < length)
        ++m_position;
    return token;
}

int CTokenizer::NextInt(int defaultValue)
{
    int64_t value = 0;
    return ScanInteger(NextToken(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value)
               ? int(value)
               : defaultValue;
}

int32_t CTokenizer::NextLong(int32_t defaultValue)
{
    int64_t value = 0;
    return ScanInteger(NextToken(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value)
               ? int32_t(value)
               : defaultValue;
}

float CTokenizer::NextFloat(float defaultValue)
{
    double value = 0;
    return ScanDouble(NextToken(), value) ? float(value) : defaultValue;
}

double CTokenizer::NextDouble(double defaultValue)
{
    double value = 0;
    return ScanDouble(NextToken(), value) ? value : defaultValue;
}

int CTokenizer::NextBool(int defaultValue)
{
    const CString token = NextToken();
    int64_t value = 0;
    if (ScanInteger(token, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value))
        return value != 0 ? 1 : 0;
    if (token.CompareNoCase(u"true") == 0)
        return 1;
    if (token.CompareNoCase(u"false") == 0)
        return 0;
    return defaultValue;
}

int CTokenizer::HasMoreTokens() const
{
    return m_position < m_text.GetLength() ? 1 : 0;
}

void CTokenizer::SetDelimiters(const CString& delimiters)
{
    m_delimiters = delimiters;
}

void CTokenizer::SetText(const CString& text)
{
    m_text = text;
    m_position = 0;
}
