// Number text: the number members of Cy_XString.
//
// Writing uses the shortest round-trip digits of cy_dtoa and the script
// language's layout rules (plain digits from 1e-5 up to 1e21, exponent form
// outside). Reading follows the classic C library grammar through the
// library's own scanners, never the process or thread locale.
#include "lumbase/text/Cy_XString.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_Locale.h"
#include "lumbase/text/Cy_NumberScan.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// What a locale contributes to number text.
struct NumberConventions {
    const char* decimalPoint = ".";
    const char* thousandsSep = "";
    const char* grouping = "";
    const char* negativeSign = "-";
};

// The conventions of a named locale: "C" and "POSIX" stand for the user's
// default, as they do for the locale switch.
NumberConventions ConventionsOf(const char* locale)
{
    if (cy_strcmp(locale, "C") == 0 || cy_strcmp(locale, "POSIX") == 0)
        locale = "";
    const CY_LOCALE_CONV* conv = CyLocaleConventions(locale);
    NumberConventions c;
    // A locale without a decimal point would run the integer and fraction
    // digits together; such locales keep the point.
    if (conv->decimal_point[0])
        c.decimalPoint = conv->decimal_point;
    c.thousandsSep = conv->thousands_sep;
    c.grouping = conv->grouping;
    // Likewise a negative number never loses its sign.
    if (conv->negative_sign[0])
        c.negativeSign = conv->negative_sign;
    return c;
}

// Appends digits, grouped from the right by the C lconv rule: sizes run from
// the units side, a 0 (the end) repeats the previous size, and 127 or a
// negative size ends grouping.
void AppendGrouped(std::string& out, const char* digits, int count, const NumberConventions& c)
{
    const int first = (unsigned char)c.grouping[0];
    const size_t sepLength = std::strlen(c.thousandsSep);
    if (first < 1 || first > 126 || sepLength == 0 || count <= first) {
        out.append(digits, size_t(count));
        return;
    }
    // Groups are cut from the right; the field holds at most three sizes.
    const int sizes = int(strnlen(c.grouping, 3));
    int remaining = count, size = first, index = 0;
    std::string tail;
    while (remaining > size) {
        tail.insert(0, digits + remaining - size, size_t(size));
        tail.insert(0, c.thousandsSep, sepLength);
        remaining -= size;
        if (index + 1 < sizes)
            ++index;
        const int next = (signed char)c.grouping[index];
        if (next <= 0 || next >= 127)
            break;
        size = next;
    }
    out.append(digits, size_t(remaining));
    out += tail;
}

bool IsRestBlank(const char* text, int length, const char* end)
{
    for (const char* p = end; p < text + length; ++p)
        if (!lum::IsBlank(*p))
            return false;
    return true;
}

// A double cut toward zero to 32 bits; what cannot be represented gives the
// processor's "integer indefinite" value, as the compiled conversion does.
int32_t TruncateToInt32(double d)
{
    if (!(d > -2147483649.0 && d < 2147483648.0))
        return INT32_MIN;
    return int32_t(d);
}

uint32_t TruncateToUInt32(double d)
{
    if (!(d > -9.2e18 && d < 9.2e18))
        return 0;
    return uint32_t(int64_t(d));
}

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

enum class Reading { Decimal, Integer };

// How radix 0 reads a text that starts with 0: "0x.." and "0" followed by
// octal digits read as integers, except that an 8, 9, decimal point or
// exponent after the octal digits makes a decimal number.
Reading ZeroPrefixReading(const char* t, int length)
{
    if (length <= 2 || t[0] != '0')
        return Reading::Decimal;
    if (t[1] == 'x' || t[1] == 'X')
        return Reading::Integer;
    int i = 1;
    while (i < length && IsOctalDigit(t[i]))
        ++i;
    if (i == 1)
        return Reading::Decimal;
    if (i == length)
        return Reading::Integer;
    const char next = t[i];
    if (next == '8' || next == '9' || next == '.' || next == 'e' || next == 'E')
        return Reading::Decimal;
    return Reading::Integer;
}

}  // namespace

// --- number to text -----------------------------------------------------------

Cy_XString* Cy_XString::Set(int32_t value, const char* locale)
{
    if (!locale) {
        // Plain decimal digits, as "%d" writes them, without the formatter
        // (array indexes become member names this way on every access).
        char text[16];
        const auto written = std::to_chars(text, text + sizeof text, value);
        return Set(text, int(written.ptr - text));
    }
    const NumberConventions c = ConventionsOf(locale);
    char digits[16];
    const int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    const int n = std::snprintf(digits, sizeof digits, "%lld", (long long)magnitude);
    std::string out;
    if (value < 0)
        out += c.negativeSign;
    AppendGrouped(out, digits, n, c);
    return Set(out.data(), int(out.size()));
}

Cy_XString* Cy_XString::Set(uint32_t value)
{
    char text[16];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return Set(text, int(written.ptr - text));
}

Cy_XString* Cy_XString::Set(double value, const char* locale)
{
    if (std::isnan(value))
        return Set("NaN", 3);
    if (std::isinf(value))
        return value > 0 ? Set("Infinity", 8) : Set("-Infinity", 9);
    if (value == 0)
        return Set("0", 1);

    int decpt = 0, sign = 0;
    char* digits = cy_dtoa(value, 0, &decpt, &sign);
    if (!digits) {
        ReleaseBuffer();
        return this;
    }
    const NumberConventions c = locale ? ConventionsOf(locale) : NumberConventions();
    const int k = int(std::strlen(digits)), n = decpt;
    std::string out;
    if (sign)
        out += '-';
    if (n >= -4 && n <= 21 && n > k) {
        std::string whole(digits, size_t(k));
        whole.append(size_t(n - k), '0');
        AppendGrouped(out, whole.data(), n, c);
    } else if (n >= 1 && n <= k) {
        AppendGrouped(out, digits, n, c);
        if (n < k) {
            out += c.decimalPoint;
            out.append(digits + n);
        }
    } else if (n >= -4 && n <= 0) {
        out += '0';
        out += c.decimalPoint;
        out.append(size_t(-n), '0');
        out.append(digits);
    } else {
        out += digits[0];
        if (k > 1) {
            out += c.decimalPoint;
            out.append(digits + 1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "e%+d", n - 1);
        out += exponent;
    }
    cy_freedtoa(digits);
    return Set(out.data(), int(out.size()));
}

Cy_XString Cy_XString::FromInteger(int32_t value)
{
    Cy_XString s;
    s.Set(value, nullptr);
    return s;
}

Cy_XString Cy_XString::FromDouble(double value)
{
    Cy_XString s;
    s.Set(value, nullptr);
    return s;
}

Cy_XString Cy_XString::FromBoolean(int value)
{
    return Cy_XString(value ? "true" : "false", -1);
}

// --- text to number -----------------------------------------------------------

namespace {

// ToInt32 and its unsigned twin: the integer when the text is one, else the
// double cut toward zero, else ("12abc" unless lenient) 1 for "true" and 0.
template <typename T>
T ReadInteger(const char* text, int length, int radix, int lenient, T (*scan)(const char*, const char**, int),
              T (*truncate)(double))
{
    const char* end = text;
    const T value = scan(text, &end, radix);
    if (IsRestBlank(text, length, end))
        return value;
    const double d = CyScanDouble(text, &end);
    if (!IsRestBlank(text, length, end) && !lenient)
        return std::strcmp(text, "true") == 0 ? 1 : 0;
    return truncate(d);
}

}  // namespace

int32_t Cy_XString::ToInt32(int radix, int lenient) const
{
    return IsEmpty() ? 0 : ReadInteger<int32_t>(GetString(), GetLength(), radix, lenient, CyScanLong, TruncateToInt32);
}

uint32_t Cy_XString::ToUInt32(int radix, int lenient) const
{
    return IsEmpty() ? 0 : ReadInteger<uint32_t>(GetString(), GetLength(), radix, lenient, CyScanULong, TruncateToUInt32);
}

namespace {

// The shared reading of ToDouble and ConvToDouble; words enables "true",
// "false", "Infinity" and "-Infinity" for a text that is not a number.
double ReadDouble(const char* text, int length, int radix, int lenient, bool words)
{
    Reading reading = Reading::Decimal;
    int integerRadix = radix;
    if (radix == 0) {
        reading = ZeroPrefixReading(text, length);
    } else if (length > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && radix != 16) {
        reading = Reading::Integer;
        integerRadix = 16;
    } else if (radix != 10) {
        reading = Reading::Integer;
    }

    const char* end = text;
    if (reading == Reading::Integer) {
        const int32_t value = CyScanLong(text, &end, integerRadix);
        if (IsRestBlank(text, length, end) || (lenient && end != text))
            return value;
        return NAN;
    }
    const double value = CyScanDouble(text, &end);
    if (IsRestBlank(text, length, end))
        return value;
    if (lenient)
        return end != text ? value : NAN;
    if (words) {
        if (std::strcmp(text, "true") == 0)
            return 1;
        if (std::strcmp(text, "false") == 0)
            return 0;
        if (std::strcmp(text, "Infinity") == 0)
            return INFINITY;
        if (std::strcmp(text, "-Infinity") == 0)
            return -INFINITY;
    }
    return NAN;
}

}  // namespace

double Cy_XString::ToDouble(int radix, int lenient) const
{
    if (IsEmpty())
        return 0;
    return ReadDouble(GetString(), GetLength(), radix, lenient, true);
}

double Cy_XString::ConvToDouble(int radix) const
{
    if (IsEmpty())
        return 0;
    return ReadDouble(GetString(), GetLength(), radix, 0, false);
}

int32_t Cy_XString::ConvToInt32(int radix) const
{
    if (IsEmpty())
        return 0;
    const char* end = GetString();
    const int32_t value = CyScanLong(GetString(), &end, radix);
    return IsRestBlank(GetString(), GetLength(), end) ? value : 0;
}

double Cy_XString::ToIntDouble() const
{
    if (IsEmpty())
        return 0;
    const char* text = GetString();
    const int length = GetLength();
    const char* end = text;
    const bool zeroPrefix = length > 2 && text[0] == '0';
    if (zeroPrefix && ZeroPrefixReading(text, length) == Reading::Integer) {
        const int32_t value = CyScanLong(text, &end, 0);
        return IsRestBlank(text, length, end) ? value : NAN;
    }
    const double value = CyScanDouble(text, &end);
    if (IsRestBlank(text, length, end))
        return TruncateToInt32(value);
    if (std::strcmp(text, "true") == 0)
        return 1;
    if (std::strcmp(text, "false") == 0)
        return 0;
    if (std::strcmp(text, "Infinity") == 0)
        return INFINITY;
    if (std::strcmp(text, "-Infinity") == 0)
        return -INFINITY;
    return NAN;
}

int Cy_XString::ToBoolean() const
{
    const char* text = GetString();
    if (std::strcmp(text, "false") == 0 || std::strcmp(text, "Infinity") == 0 ||
        std::strcmp(text, "-Infinity") == 0)
        return 0;
    return ToIntDouble() == 0 ? 0 : 1;
}

int Cy_XString::IsCompatibleToInteger() const
{
    if (IsEmpty())
        return 0;
    const char* p = GetString();
    while (*p == ' ')
        ++p;
    if (*p == '+' || *p == '-') {
        ++p;
        while (*p == ' ')
            ++p;
    }
    return *p >= '0' && *p <= '9' ? 1 : 0;
}

int Cy_XString::IsCompatibleToDouble() const
{
    return IsCompatibleToInteger();
}

int Cy_XString::IsCompatibleToDecimal() const
{
    return IsCompatibleToInteger();
}

int Cy_XString::IsCompatibleToDateTime() const
{
    const char c = GetAt(0);
    return c >= '0' && c <= '9' ? 1 : 0;
}
