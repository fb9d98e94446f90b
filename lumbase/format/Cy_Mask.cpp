// Formatting masks: number, currency, fixed-point, exponent and date layouts.
//
// Every layout is built in a std::string and stored into the target at the
// end, so the digit text may be the target itself. Counts that come from the
// caller's settings are capped (kMaxPadding): a double has no more than a
// few hundred digits either side of the point, and a runaway setting must not
// ask for gigabytes.
#include "lumbase/format/Cy_Mask.h"

#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_Locale.h"
#include "lumbase/value/Cy_DateTime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxPadding = 800;

// Settings are any int, so differences are taken in 64 bits.
int Clamp(int64_t count)
{
    return int(std::clamp<int64_t>(count, 0, kMaxPadding));
}

const char* Text(const char* field)
{
    return field ? field : "";
}

void Store(Cy_XString& target, const std::string& text)
{
    if (text.empty())
        target.Release();
    else
        target.Set(text.data(), int(text.size()));
}

// --- number layout --------------------------------------------------------------

struct NumberSettings {
    int integerMode;
    int maxFraction;
    int minInteger;
    int minFraction;
};

// The digit text split at its period; a leading minus is skipped whatever
// the value says, since the sign is the value's.
struct SplitDigits {
    std::string integer;
    std::string fraction;
};

SplitDigits Split(const Cy_XString& digits)
{
    const char* text = digits.GetString();
    const int length = digits.GetLength();
    int start = length > 0 && text[0] == '-' ? 1 : 0;
    const char* period = static_cast<const char*>(std::memchr(text + start, '.', size_t(length - start)));
    const int point = period ? int(period - text) : length;
    SplitDigits split;
    split.integer.assign(text + start, size_t(point - start));
    if (point < length)
        split.fraction.assign(text + point + 1, size_t(length - point - 1));
    return split;
}

bool WritesInteger(const NumberSettings& s, double value)
{
    return (s.integerMode > 0 || s.integerMode == -1) && (s.minInteger != 0 || std::trunc(value) != 0);
}

// Separator before every group of size digits counted from the right; no
// grouping for a size below 2 or an empty separator.
std::string GroupEvery(const std::string& digits, int size, char separator)
{
    if (size < 2 || separator == 0 || int(digits.size()) <= size)
        return digits;
    std::string out;
    const int count = int(digits.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % size == 0)
            out += separator;
        out += digits[size_t(i)];
    }
    return out;
}

// The C lconv grouping of the locale layouts: sizes 1 to 9, at most ten,
// ended by the string's end, 127 or any other byte; the first size is the
// units group's, each next size the next group's, and the last one repeats.
std::string GroupByLocale(const std::string& digits, const char* grouping, char separator)
{
    int sizes[10];
    int count = 0;
    for (const char* p = grouping; p && count < 10 && *p >= 1 && *p <= 9; ++p)
        sizes[count++] = *p;
    if (count == 0 || separator == 0)
        return digits;
    std::string reversed;
    int inGroup = 0, group = 0;
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        if (inGroup == sizes[std::min(group, count - 1)]) {
            reversed += separator;
            inGroup = 0;
            ++group;
        }
        reversed += digits[size_t(i)];
        ++inGroup;
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

// How the integer digits get their separators.
struct Grouping {
    enum Kind { None, Every, Locale } kind = None;
    int size = 0;
    const char* localeGrouping = nullptr;
    char separator = 0;
};

// Steps shared by the four layouts: the integer part (padding zeros and
// digits) when the settings allow it, then the fraction part; the caller
// decides what a fraction needs when fractionDigits is not negative (the
// locale currency's fixed count).
std::string LayOut(const SplitDigits& split, double value, const NumberSettings& s, const Grouping& grouping,
                   char decimalPoint, int fractionDigits = -1)
{
    std::string out;
    if (WritesInteger(s, value)) {
        const int padding = Clamp(int64_t(s.minInteger) - int64_t(split.integer.size()));
        switch (grouping.kind) {
        case Grouping::None:
            out.append(size_t(padding), '0');
            out += split.integer;
            break;
        case Grouping::Every:  // the padding zeros count as digits here
            out = GroupEvery(std::string(size_t(padding), '0') + split.integer, grouping.size, grouping.separator);
            break;
        case Grouping::Locale:  // and are not grouped here
            out.append(size_t(padding), '0');
            out += GroupByLocale(split.integer, grouping.localeGrouping, grouping.separator);
            break;
        }
    }
    const int available = int(split.fraction.size());
    if (fractionDigits >= 0) {
        if (fractionDigits > 0) {
            const int written = std::min(fractionDigits, available);
            out += decimalPoint;
            out.append(split.fraction, 0, size_t(written));
            out.append(size_t(fractionDigits - written), '0');
        }
        return out;
    }
    if (s.maxFraction > 0) {
        const int written = std::min(Clamp(s.maxFraction), available);
        const int zeros = Clamp(int64_t(s.minFraction) - written);
        if (written > 0 || zeros > 0) {
            out += decimalPoint;
            out.append(split.fraction, 0, size_t(written));
            out.append(size_t(zeros), '0');
        }
    }
    return out;
}

// Digits in exponent form are shown as given: true when target took them.
bool TakesDigitsAsGiven(Cy_XString& target, const Cy_XString& digits)
{
    if (!std::memchr(digits.GetString(), 'e', size_t(digits.GetLength())))
        return false;
    target = Cy_XString(digits);
    return true;
}

bool IsEmptyZero(const NumberSettings& s, double value)
{
    return int64_t(s.minInteger) + s.minFraction == 0 && value == 0;
}

bool HasNonZeroDigit(const std::string& text)
{
    return text.find_first_of("123456789") != std::string::npos;
}

// The first byte of a separator or decimal point; a missing decimal point
// would run integer and fraction digits together, so it stays ".".
char SeparatorByte(const char* text)
{
    return text ? text[0] : 0;
}

char DecimalPointByte(const char* text)
{
    return text && text[0] ? text[0] : '.';
}

// Groups of size digits apart.
Grouping EveryGrouping(int size, char separator)
{
    Grouping grouping;
    grouping.kind = Grouping::Every;
    grouping.size = size;
    grouping.separator = separator;
    return grouping;
}

// The locale's groups when used, else none.
Grouping LocaleGrouping(int used, const char* groups, const char* separator)
{
    Grouping grouping;
    if (used) {
        grouping.kind = Grouping::Locale;
        grouping.localeGrouping = groups;
        grouping.separator = SeparatorByte(separator);
    }
    return grouping;
}

// A negative amount never loses its sign: "-" stands in for an empty one.
std::string NegativeSign(const lconv& c)
{
    return c.negative_sign && c.negative_sign[0] ? c.negative_sign : "-";
}

const lconv& ConventionsOr(const lconv* conventions)
{
    return conventions ? *conventions : *cy_localeconv();
}

}  // namespace

Cy_XString* SetMaskNumber(Cy_XString& target, const Cy_XString& digits, double value, int groupSize,
                          int integerMode, int maxFraction, int minInteger, int minFraction)
{
    if (TakesDigitsAsGiven(target, digits))
        return &target;
    const NumberSettings s{integerMode, maxFraction, minInteger, minFraction};
    std::string out;
    if (!IsEmptyZero(s, value)) {
        out = LayOut(Split(digits), value, s, EveryGrouping(groupSize, ','), '.');
        // A value that shows as zero shows no minus, however its separators
        // read.
        if (value < 0 && HasNonZeroDigit(out))
            out.insert(0, 1, '-');
    }
    Store(target, out);
    return &target;
}

Cy_XString* SetMaskCurrency(Cy_XString& target, const Cy_XString& digits, double value, int groupSize,
                            int integerMode, int maxFraction, int minInteger, int minFraction,
                            const char* separator, const char* decimalPoint, const char* symbol)
{
    const NumberSettings s{integerMode, maxFraction, minInteger, minFraction};
    std::string out;
    if (!IsEmptyZero(s, value)) {
        const lconv* current = (!separator || !decimalPoint || !symbol) ? cy_localeconv() : nullptr;
        const Grouping grouping =
            EveryGrouping(groupSize, SeparatorByte(separator ? separator : current->mon_thousands_sep));
        out = LayOut(Split(digits), value, s, grouping,
                     DecimalPointByte(decimalPoint ? decimalPoint : current->mon_decimal_point));
        if (!out.empty()) {
            if (value < 0)
                out.insert(0, 1, '-');
            out.insert(0, Text(symbol ? symbol : current->currency_symbol));
        }
    }
    Store(target, out);
    return &target;
}

Cy_XString* SetMaskNumberLoc(Cy_XString& target, const lconv* conventions, const Cy_XString& digits,
                             double value, int useGrouping, int integerMode, int maxFraction, int minInteger,
                             int minFraction)
{
    if (TakesDigitsAsGiven(target, digits))
        return &target;
    const NumberSettings s{integerMode, maxFraction, minInteger, minFraction};
    std::string out;
    if (!IsEmptyZero(s, value)) {
        const lconv& c = ConventionsOr(conventions);
        const Grouping grouping = LocaleGrouping(useGrouping, c.grouping, c.thousands_sep);
        out = LayOut(Split(digits), value, s, grouping, DecimalPointByte(c.decimal_point));
        if (!out.empty() && value < 0) {
            const std::string space = c.n_sep_by_space ? " " : "";
            switch (c.n_sign_posn) {
            case 0:
                out = "(" + out + ")";
                break;
            case 2:
                out += space + NegativeSign(c);
                break;
            default:  // 1, 3, 4, and "not available": the sign goes first
                out = NegativeSign(c) + space + out;
                break;
            }
        }
    }
    Store(target, out);
    return &target;
}

Cy_XString* SetMaskCurrencyLoc(Cy_XString& target, const lconv* conventions, int international,
                               const Cy_XString& digits, double value, int useGrouping, int integerMode,
                               int maxFraction, int minInteger, int minFraction, const char*, const char*,
                               const char*)
{
    if (TakesDigitsAsGiven(target, digits))
        return &target;
    const NumberSettings s{integerMode, maxFraction, minInteger, minFraction};
    std::string number;
    const lconv& c = ConventionsOr(conventions);
    if (!IsEmptyZero(s, value)) {
        const Grouping grouping = LocaleGrouping(useGrouping, c.mon_grouping, c.mon_thousands_sep);
        // A mask that lets the fraction vary takes the locale's count; 127
        // (CHAR_MAX) means the locale has none, and the mask's own rule stays.
        int fractionDigits = -1;
        if (minFraction < maxFraction) {
            const int localeDigits = international ? c.int_frac_digits : c.frac_digits;
            if (localeDigits >= 0 && localeDigits < CHAR_MAX)
                fractionDigits = localeDigits;
        }
        number = LayOut(Split(digits), value, s, grouping, DecimalPointByte(c.mon_decimal_point), fractionDigits);
    }
    if (number.empty()) {
        target.Release();
        return &target;
    }

    const bool negative = value < 0;
    const std::string symbol = Text(international ? c.int_curr_symbol : c.currency_symbol);
    std::string sign = Text(negative ? c.negative_sign : c.positive_sign);
    int position = negative ? c.n_sign_posn : c.p_sign_posn;
    if (negative && (position < 0 || position > 4))
        position = 1;  // a negative amount keeps its sign where the locale names no place
    if (negative && position != 0 && sign.empty())
        sign = "-";
    const std::string space = c.n_sep_by_space && !international ? " " : "";
    const bool precedes = c.n_cs_precedes != 0;

    std::string out;
    switch (position) {
    case 0:
        out = precedes ? symbol + space + number : number + space + symbol;
        if (negative)
            out = "(" + out + ")";
        break;
    case 1:
        out = precedes ? sign + symbol + space + number : sign + number + space + symbol;
        break;
    case 2:
        out = precedes ? symbol + space + number + sign : number + space + symbol + sign;
        break;
    case 3:
        out = precedes ? sign + symbol + space + number : number + space + sign + symbol;
        break;
    case 4:
        out = precedes ? symbol + space + sign + number : number + space + symbol + sign;
        break;
    default:
        out = number;
        break;
    }
    Store(target, out);
    return &target;
}

Cy_XString* SetMaskExponent(Cy_XString& target, const Cy_XString&, double value, int decimals)
{
    // Past 800 digits a double's expansion is all zeros.
    const int precision = decimals < 0 ? 7 : std::min(decimals, kMaxPadding);
    std::string out(size_t(precision) + 32, '\0');
    const int n = std::snprintf(out.data(), out.size(), "%.*e", precision, value);
    out.resize(n > 0 ? std::min(size_t(n), out.size() - 1) : 0);
    Store(target, out);
    return &target;
}

// --- fixed-point layout ---------------------------------------------------------

namespace {

// "-", the integer digits ("0" when there are none), and the fraction digits
// after a "." when there are any, from the shortest digits that read back as
// |value| (value = 0.digits x 10^exponent). Rounding later works on these:
// digits taken further (17 of them, from repeated multiplication by ten)
// carry the binary noise of the double into the text, so that 5.278e21 would
// show as 5278000000000002000000.
bool PlainText(double value, std::string& out)
{
    out.clear();
    if (value < 0)
        out += '-';
    if (value == 0) {
        out += '0';
        return true;
    }
    int exponent = 0, sign = 0;
    char* digits = cy_dtoa(value, 0, &exponent, &sign);
    if (!digits)
        return false;
    const int count = int(std::strlen(digits));
    if (exponent <= 0) {
        out += "0.";
        out.append(size_t(-exponent), '0');
        out.append(digits, size_t(count));
    } else {
        out.append(digits, size_t(std::min(count, exponent)));
        if (exponent > count)
            out.append(size_t(exponent - count), '0');
        else if (count > exponent)
            out.append(".").append(digits + exponent);
    }
    cy_freedtoa(digits);
    return true;
}

// Pads or cuts text to decimals fraction digits; a cut rounds half up on the
// first digit cut, carrying through nines over the point, and a carry out of
// the first digit puts "1" before it (after the minus).
void FitFraction(std::string& text, int decimals)
{
    size_t point = text.find('.');
    const int fraction = point == std::string::npos ? 0 : int(text.size() - point - 1);
    if (fraction <= decimals) {
        if (decimals > 0) {
            if (point == std::string::npos)
                text += '.';
            text.append(size_t(decimals - fraction), '0');
        }
        return;
    }
    const char firstCut = text[point + 1 + size_t(decimals)];
    text.resize(decimals > 0 ? point + 1 + size_t(decimals) : point);
    if (firstCut < '5')
        return;
    const size_t first = text[0] == '-' ? 1 : 0;
    size_t i = text.size();
    while (i > first) {
        --i;
        if (text[i] == '.')
            continue;
        if (text[i] != '9') {
            ++text[i];
            return;
        }
        text[i] = '0';
    }
    text.insert(first, 1, '1');
}

// The text of SetMaskFixed with "." and "-"; false when the value is written
// as the plain number text instead (NaN, infinities, 1e22 and beyond).
bool FixedText(double value, int decimals, std::string& out)
{
    if (!std::isfinite(value) || std::fabs(value) >= 1e22) {
        Cy_XString text;
        text.Set(value, nullptr);
        out.assign(text.GetString(), size_t(text.GetLength()));
        return false;
    }
    if (!PlainText(value, out)) {
        out.clear();
        return false;
    }
    FitFraction(out, decimals);
    return true;
}

}  // namespace

Cy_XString* SetMaskFixed(Cy_XString& target, double value, int decimals)
{
    std::string out;
    if (decimals >= 0 && decimals <= 20)
        FixedText(value, decimals, out);
    Store(target, out);
    return &target;
}

Cy_XString* SetMaskFixedLocale(Cy_XString& target, double value, int decimals, const char* locale)
{
    std::string plain;
    if (decimals < 0 || decimals > 20 || !FixedText(value, decimals, plain)) {
        Store(target, plain);
        return &target;
    }
    if (!locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0)
        locale = "";
    const CY_LOCALE_CONV* conv = CyLocaleConventions(locale);

    const bool negative = plain[0] == '-';
    const size_t start = negative ? 1 : 0;
    const size_t point = plain.find('.');
    const std::string integer = plain.substr(start, (point == std::string::npos ? plain.size() : point) - start);

    std::string out;
    if (negative)
        out += conv->negative_sign[0] ? conv->negative_sign : "-";
    const int size = conv->grouping[0];
    if (size >= 1 && size < CHAR_MAX && conv->thousands_sep[0]) {
        const int count = int(integer.size());
        for (int i = 0; i < count; ++i) {
            if (i > 0 && (count - i) % size == 0)
                out += conv->thousands_sep;
            out += integer[size_t(i)];
        }
    } else {
        out += integer;
    }
    if (point != std::string::npos) {
        out += conv->decimal_point[0] ? conv->decimal_point : ".";
        out.append(plain, point + 1, std::string::npos);
    }
    Store(target, out);
    return &target;
}

// --- date layout ----------------------------------------------------------------

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
// The third name is spelt with a capital D, as the grid has always shown it.
const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "TuesDay", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

// value as printf's "%0*d" writes it: zeros after the sign up to width.
void AppendNumber(std::string& out, int value, int width)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%d", value);
    const size_t sign = value < 0 ? 1 : 0;
    out.append(text, sign);
    if (width > length)
        out.append(size_t(width - length), '0');
    out.append(text + sign);
}

void AppendName(std::string& out, const char* name, int width)
{
    const int length = int(std::strlen(name));
    if (width > length)
        out.append(size_t(width - length), ' ');
    out += name;
}

}  // namespace

Cy_XString* SetMaskDate(Cy_XString& target, const Cy_XString& mask, double dateValue)
{
    Cy_DateTime date;
    date.SetDateTime(dateValue, 1);
    const int year = date.GetYear();
    const int month = date.GetMonth() + 1;

    const std::string text(mask.GetString(), size_t(mask.GetLength()));
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const char letter = text[i];
        if (!std::strchr("yMdHhms", letter) || letter == 0) {
            out += letter;
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] == letter)
            ++end;
        const int n = int(std::min<size_t>(end - i, size_t(kMaxPadding)));
        i = end;
        switch (letter) {
        case 'y':
            if (n == 1)
                AppendNumber(out, year, 0);
            else if (n == 2)
                AppendNumber(out, year % 100, 2);
            else if (n == 3)
                AppendNumber(out, year % 1000, 3);
            else
                AppendNumber(out, year, n);
            break;
        case 'M':
            if (n <= 2)
                AppendNumber(out, month, n == 1 ? 0 : 2);
            else
                AppendName(out, kMonthNames[month - 1], n);
            break;
        case 'd':
            if (n <= 2)
                AppendNumber(out, date.GetDay(), n == 1 ? 0 : 2);
            else
                AppendName(out, kWeekdayNames[date.GetDayOfWeek()], n == 3 ? 3 : 0);
            break;
        default: {
            if (n > 2)
                break;
            const int part = letter == 'm' ? date.GetMinute() : letter == 's' ? date.GetSecond() : date.GetHour();
            AppendNumber(out, part, n == 1 ? 0 : 2);
            break;
        }
        }
    }
    Store(target, out);
    return &target;
}

Cy_XString* SetMaskDateLoc(Cy_XString& target, const lconv*, const Cy_XString& mask, double dateValue)
{
    return SetMaskDate(target, mask, dateValue);
}

Cy_XString Cy_SetLocaleConv(int category, const char* name)
{
    Cy_XString previous = cy_setlocale(category, nullptr);
    cy_setlocale(category, name);
    return previous;
}
