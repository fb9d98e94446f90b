// The number texts of number rows.
#include "lumdesignkit/propgrid/values/TiPropNumberText.h"

#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr size_t kPlainReadLength = 19;
const char kDefaultFormat[] = "%0.2f";

char LocaleDecimal()
{
    const std::lconv* conventions = std::localeconv();
    return conventions && conventions->decimal_point && conventions->decimal_point[0]
               ? conventions->decimal_point[0]
               : '.';
}

// The longest decimal number at the start of the text (blanks skipped),
// read with the given decimal symbol; false for none.
bool ReadLeadingReal(std::string text, char decimal, double& value)
{
    size_t at = text.find_first_not_of(" \t\r\n\f\v");
    if (at == std::string::npos)
        return false;
    text.erase(0, at);
    if (decimal != '.') {
        for (char& unit : text)
            if (unit == '.')
                unit = '\x01';  // a point is no decimal symbol here
            else if (unit == decimal)
                unit = '.';
    }
    const bool plus = !text.empty() && text[0] == '+';
    const char* first = text.data() + (plus ? 1 : 0);
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    return error == std::errc() && end != first && std::isfinite(value);
}

} // namespace

int TiReadWholeNumber(const CString& text)
{
    int at = 0;
    while (at < text.GetLength() && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r')))
        ++at;
    bool negative = false;
    if (at < text.GetLength() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    long long value = 0;
    for (; at < text.GetLength() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = std::min<long long>(value * 10 + (text[at] - u'0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value)));
}

CString TiWriteRealNumber(double value, const CString& format, int bSystem)
{
    char buffer[512];
    if (bSystem) {
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
        return CString::FromUtf8(buffer);
    }
    std::string conversion = format.ToUtf8();
    if (!TiIsRealFormat(conversion))
        conversion = kDefaultFormat;
    std::snprintf(buffer, sizeof buffer, conversion.c_str(), value);
    // The format's text takes a point whatever the locale's symbol.
    std::string text = buffer;
    const char decimal = LocaleDecimal();
    if (decimal != '.')
        for (char& unit : text)
            if (unit == decimal)
                unit = '.';
    return CString::FromUtf8(text);
}

double TiReadRealNumber(const CString& text, int bSystem)
{
    const std::string utf8 = text.ToUtf8();
    double value = 0;
    if (bSystem && ReadLeadingReal(utf8, LocaleDecimal(), value))
        return value;
    if (ReadLeadingReal(utf8.substr(0, kPlainReadLength), '.', value))
        return value;
    return 0;
}

CString TiWriteWholeNumber(int value)
{
    CString text;
    text.Format(u"%i", value);
    return text;
}
