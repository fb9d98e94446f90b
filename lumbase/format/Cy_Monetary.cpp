// Monetary formatting: the strfmon format language over doubles and
// decimals.
//
// A conversion is built in four steps:
//   1. The amount becomes digits: a double its shortest round-trip digits
//      (cy_dtoa), a decimal the digits of its groups. Both are rounded half
//      up on those decimal digits at the right precision, so 2.675 shows as
//      2.68 and a 32-digit decimal never gains a unit it did not round to.
//   2. The integer digits are grouped and filled to the left precision; the
//      fill covers the places a number of that many digits would take,
//      separators included, and is never grouped itself.
//   3. Sign and symbol are laid out around the number by the sign position,
//      the symbol position and the separation of the locale (POSIX rules).
//      With a left precision, spaces make up for what the other sign's
//      layout has more, in front and behind, so columns line up.
//   4. The field width pads with spaces.
// Conventions come from an lconv record; named locales are read from the
// locale table, never switched to.
#include "lumbase/format/Cy_Monetary.h"

#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_Locale.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kUnavailable = CHAR_MAX;  // an lconv number the locale lacks
constexpr int kNoNumber = -1;           // width, precision: not given
constexpr int kNumberLimit = INT_MAX / 4;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool HasText(const char* text)
{
    return text != nullptr && *text != '\0';
}

size_t CharCount(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

// --- the amount -----------------------------------------------------------------

// value = 0.digits x 10^exponent, or a word for what has no digits.
struct Amount {
    bool negative = false;
    const char* word = nullptr;
    std::string digits;  // no leading zero; empty for zero
    int exponent = 0;
    bool valid = true;   // false when memory ran out
};

Amount AmountOf(double value)
{
    Amount a;
    a.negative = value < 0;
    if (std::isnan(value)) {
        a.word = "NaN";
        return a;
    }
    if (std::isinf(value)) {
        a.word = "Infinity";
        return a;
    }
    int decpt = 0, sign = 0;
    char* digits = cy_dtoa(value, 0, &decpt, &sign);
    if (digits == nullptr) {
        a.valid = false;
        return a;
    }
    if (value != 0) {
        a.digits = digits;
        a.exponent = decpt;
    }
    cy_freedtoa(digits);
    return a;
}

Amount AmountOf(const _CYDECIMAL& value)
{
    Amount a;
    if (value.special != 0) {
        a.negative = value.special > 0 && value.sign < 0;
        a.word = value.special > 0 ? "Infinity" : "NaN";
        return a;
    }
    if (value.sign == 0)
        return a;
    const int count = std::clamp<int>(value.count, 0, 8);
    for (int k = 0; k < count; ++k) {
        const int g = std::clamp<int>(value.groups[k], 0, 9999);
        const char four[4] = {char('0' + g / 1000), char('0' + g / 100 % 10), char('0' + g / 10 % 10),
                              char('0' + g % 10)};
        a.digits.append(four, 4);
    }
    const size_t first = a.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        a.digits.clear();
        return a;
    }
    a.digits.erase(a.digits.find_last_not_of('0') + 1);
    a.digits.erase(0, first);
    a.exponent = 4 * value.weight - int(first);
    a.negative = value.sign < 0;
    return a;
}

// The integer digits ("0" when there are none) and `right` fraction digits,
// rounded half up at the last digit kept.
void SplitRounded(const Amount& a, int right, std::string& integer, std::string& fraction)
{
    const int k = int(a.digits.size());
    int intLength = k == 0 ? 0 : std::max(a.exponent, 0);
    std::string all(size_t(intLength + right), '0');
    const int offset = a.exponent - intLength;  // digits index of all[0]
    for (int p = 0; p < intLength + right; ++p) {
        const int i = offset + p;
        if (i >= 0 && i < k)
            all[size_t(p)] = a.digits[size_t(i)];
    }
    const int next = offset + intLength + right;
    if (next >= 0 && next < k && a.digits[size_t(next)] >= '5') {
        int p = intLength + right - 1;
        for (; p >= 0 && all[size_t(p)] == '9'; --p)
            all[size_t(p)] = '0';
        if (p >= 0) {
            ++all[size_t(p)];
        } else {
            all.insert(all.begin(), '1');
            ++intLength;
        }
    }
    integer = intLength > 0 ? all.substr(0, size_t(intLength)) : std::string("0");
    fraction = all.substr(size_t(intLength));
}

// --- conventions ------------------------------------------------------------------

struct Grouping {
    const char* sizes = "";
    int count = 0;  // the record's field holds at most three sizes
    std::string separator;
    bool on = false;
};

// The sizes of the groups cut off from the right of n digits, by the C
// lconv rule: the last size repeats, 127 or a negative size stops cutting.
std::vector<int> GroupCuts(int n, const Grouping& g)
{
    std::vector<int> cuts;
    if (!g.on || g.count == 0 || g.separator.empty())
        return cuts;
    int size = static_cast<signed char>(g.sizes[0]);
    if (size < 1 || size >= kUnavailable)
        return cuts;
    int remaining = n;
    int index = 0;
    while (remaining > size) {
        cuts.push_back(size);
        remaining -= size;
        if (index + 1 < g.count)
            ++index;
        const int next = static_cast<signed char>(g.sizes[index]);
        if (next <= 0 || next >= kUnavailable)
            break;
        size = next;
    }
    return cuts;
}

// The separators n digits take, without walking every group: once the
// listed sizes are used up the last one repeats.
int64_t SeparatorCount(int64_t n, const Grouping& g)
{
    if (!g.on || g.count == 0 || g.separator.empty())
        return 0;
    int size = static_cast<signed char>(g.sizes[0]);
    if (size < 1 || size >= kUnavailable)
        return 0;
    int64_t count = 0;
    int64_t remaining = n;
    for (int index = 0; remaining > size;) {
        ++count;
        remaining -= size;
        if (index + 1 == g.count)
            return count + (remaining - 1) / size;
        const int next = static_cast<signed char>(g.sizes[++index]);
        if (next <= 0 || next >= kUnavailable)
            break;
        size = next;
    }
    return count;
}

std::string Grouped(const std::string& digits, const std::vector<int>& cuts, const std::string& separator)
{
    size_t at = digits.size();
    for (int cut : cuts)
        at -= size_t(cut);
    std::string out = digits.substr(0, at);
    for (auto it = cuts.rbegin(); it != cuts.rend(); ++it) {
        out += separator;
        out.append(digits, at, size_t(*it));
        at += size_t(*it);
    }
    return out;
}

int PositionValue(char value, int high)
{
    const int v = static_cast<signed char>(value);
    return v >= 0 && v <= high ? v : 0;  // 127 (not available) included
}

struct Sides {
    std::string left;
    std::string right;
};

// Sign and symbol around the number for one sign of the amount.
Sides Arrange(bool negative, const std::string& symbol, const std::string& symbolSpace, int flags,
              const lconv& lc)
{
    const std::string sign = negative ? (HasText(lc.negative_sign) ? lc.negative_sign : "-")
                                      : (lc.positive_sign != nullptr ? lc.positive_sign : "");
    const bool precedes = (negative ? lc.n_cs_precedes : lc.p_cs_precedes) != 0;
    const int separation = PositionValue(negative ? lc.n_sep_by_space : lc.p_sep_by_space, 2);
    const int position =
        (flags & CY_MON_PARENTHESES) ? 0 : PositionValue(negative ? lc.n_sign_posn : lc.p_sign_posn, 4);

    // Separation 1 parts the symbol (with a sign next to it) from the number,
    // separation 2 parts the sign from its neighbour.
    const std::string sp1 = separation == 1 ? symbolSpace : "";
    const std::string sp2 = separation == 2 && !sign.empty() ? " " : "";
    const std::string& c = symbol;
    Sides s;
    if (position == 0) {
        // Parentheses carry the sign; a positive amount shows none.
        const std::string open = negative ? "(" : "";
        const std::string close = negative ? ")" : "";
        if (c.empty()) {
            s = {open, close};
        } else if (precedes) {
            s = {open + c + sp1, close};
        } else {
            s = {open, sp1 + c + close};
        }
        return s;
    }
    if (c.empty()) {
        // Without a symbol a sign beside it stands where the symbol would.
        const bool before = position == 1 || (position >= 3 && precedes);
        (before ? s.left : s.right) = sign;
        return s;
    }
    if (precedes) {
        switch (position) {
        case 1:
        case 3: s = {sign + sp2 + c + sp1, ""}; break;
        case 2: s = {c + sp1, sp2 + sign}; break;
        default: s = {c + sp2 + sign + sp1, ""}; break;
        }
    } else {
        switch (position) {
        case 1: s = {sign + sp2, sp1 + c}; break;
        case 3: s = {"", sp1 + sign + sp2 + c}; break;
        default: s = {"", sp1 + c + sp2 + sign}; break;
        }
    }
    return s;
}

// One conversion of amount into text; false when it cannot fit in limit
// bytes or memory ran out.
bool FormatAmount(std::string& text, const Amount& amount, const _CY_MON_CONV_INFO& conv, const lconv& lc,
                  unsigned int limit)
{
    if (!amount.valid)
        return false;
    // Whatever is wider than the buffer cannot fit: stop before building it.
    if (int64_t(conv.width) > limit || int64_t(conv.leftPrecision) > limit ||
        int64_t(conv.rightPrecision) > limit || (amount.word == nullptr && int64_t(amount.exponent) > limit))
        return false;

    const bool international = (conv.flags & CY_MON_INTERNATIONAL) != 0;
    int right = conv.rightPrecision;
    if (right < 0) {
        right = international ? lc.int_frac_digits : lc.frac_digits;
        if (right < 0 || right == kUnavailable)
            right = 2;
    }
    const int left = std::max(conv.leftPrecision, 0);

    std::string symbol;
    std::string symbolSpace = " ";
    if (conv.flags & CY_MON_SYMBOL) {
        const char* s = international ? lc.int_curr_symbol : lc.currency_symbol;
        symbol = s != nullptr ? s : "";
    }
    // "USD ": the fourth byte parts symbol and number; the symbol is
    // written whole.
    if (international && lc.int_curr_symbol != nullptr && std::strlen(lc.int_curr_symbol) >= 4)
        symbolSpace.assign(1, lc.int_curr_symbol[3]);

    std::string number;
    if (amount.word != nullptr) {
        number = amount.word;
    } else {
        Grouping grouping;
        grouping.on = (conv.flags & CY_MON_GROUPING) != 0;
        if (lc.mon_grouping != nullptr) {
            grouping.sizes = lc.mon_grouping;
            grouping.count = int(strnlen(lc.mon_grouping, 3));
        }
        grouping.separator = HasText(lc.mon_thousands_sep) ? lc.mon_thousands_sep
                                                           : (lc.thousands_sep != nullptr ? lc.thousands_sep : "");
        // A no-break space separates as a space.
        if (grouping.separator == "\xA0" || grouping.separator == "\xC2\xA0")
            grouping.separator = " ";
        // Without any decimal point the digits would run together.
        const char* point = HasText(lc.mon_decimal_point) ? lc.mon_decimal_point
                                                          : (HasText(lc.decimal_point) ? lc.decimal_point : ".");

        std::string integer, fraction;
        SplitRounded(amount, right, integer, fraction);
        const std::vector<int> cuts = GroupCuts(int(integer.size()), grouping);
        const int64_t wanted = left + SeparatorCount(left, grouping);
        const int64_t have = int64_t(integer.size()) + int64_t(cuts.size());
        if (wanted > have)
            number.assign(size_t(wanted - have), conv.fill != '\0' ? conv.fill : ' ');
        number += Grouped(integer, cuts, grouping.separator);
        if (right > 0) {
            number += point;
            number += fraction;
        }
    }

    const Sides mine = Arrange(amount.negative, symbol, symbolSpace, conv.flags, lc);
    text.clear();
    if (conv.leftPrecision >= 0) {
        const Sides other = Arrange(!amount.negative, symbol, symbolSpace, conv.flags, lc);
        const size_t padLeft = CharCount(other.left) > CharCount(mine.left) ? CharCount(other.left) - CharCount(mine.left) : 0;
        const size_t padRight =
            CharCount(other.right) > CharCount(mine.right) ? CharCount(other.right) - CharCount(mine.right) : 0;
        text.assign(padLeft, ' ');
        text += mine.left + number + mine.right;
        text.append(padRight, ' ');
    } else {
        text = mine.left + number + mine.right;
    }

    const size_t chars = CharCount(text);
    if (conv.width > 0 && size_t(conv.width) > chars) {
        const size_t pad = size_t(conv.width) - chars;
        if (conv.flags & CY_MON_LEFT_JUSTIFY)
            text.append(pad, ' ');
        else
            text.insert(0, pad, ' ');
    }
    return true;
}

// --- the format language ----------------------------------------------------------

int ReadNumber(const char*& p)
{
    int n = 0;
    for (; IsDigit(*p); ++p)
        n = n >= kNumberLimit / 10 ? kNumberLimit : n * 10 + (*p - '0');
    return n;
}

// Parses one conversion; p points after the '%' and is left after the
// conversion character. False on a format error.
bool ParseConversion(const char*& p, _CY_MON_CONV_INFO& conv)
{
    conv = {CY_MON_GROUPING | CY_MON_LOCALE_SIGNS | CY_MON_SYMBOL, ' ', kNoNumber, kNoNumber, kNoNumber};
    bool plus = false;
    bool parentheses = false;
    for (;; ++p) {
        switch (*p) {
        case '=':
            if (p[1] == '\0')
                return false;
            conv.fill = *++p;
            continue;
        case '^': conv.flags &= ~CY_MON_GROUPING; continue;
        case '+':
            plus = true;
            conv.flags |= CY_MON_LOCALE_SIGNS;
            continue;
        case '(':
            parentheses = true;
            conv.flags |= CY_MON_PARENTHESES;
            continue;
        case '!': conv.flags &= ~CY_MON_SYMBOL; continue;
        case '-': conv.flags |= CY_MON_LEFT_JUSTIFY; continue;
        default: break;
        }
        break;
    }
    if (plus && parentheses)
        return false;
    if (IsDigit(*p))
        conv.width = ReadNumber(p);
    if (*p == '#') {
        if (!IsDigit(*++p))
            return false;
        conv.leftPrecision = ReadNumber(p);
    }
    if (*p == '.') {
        if (!IsDigit(*++p))
            return false;
        conv.rightPrecision = ReadNumber(p);
    }
    if (*p == 'i')
        conv.flags |= CY_MON_INTERNATIONAL;
    else if (*p != 'n')
        return false;
    ++p;
    return true;
}

// Writes into out of size bytes, never beyond; tracks what fits.
class Output {
public:
    Output(char* out, unsigned int size) : m_out(out), m_size(size) {}

    bool Usable() const { return m_out != nullptr && m_size > 0; }

    bool Put(const char* bytes, size_t n)
    {
        if (n > size_t(m_size) - 1 - m_used)
            return false;
        std::memcpy(m_out + m_used, bytes, n);
        m_used += n;
        return true;
    }

    unsigned int Finish()
    {
        m_out[m_used] = '\0';
        return static_cast<unsigned int>(m_used);
    }

    unsigned int Fail()
    {
        if (Usable())
            m_out[0] = '\0';
        return CY_MON_FAILED;
    }

    unsigned int Limit() const { return m_size; }

private:
    char* m_out;
    unsigned int m_size;
    size_t m_used = 0;
};

template <class NextAmount>
unsigned int FormatAll(char* out, unsigned int size, const char* format, const lconv& lc, NextAmount&& next)
{
    Output o(out, size);
    if (!o.Usable())
        return o.Fail();
    std::string converted;
    for (const char* p = format != nullptr ? format : ""; *p != '\0';) {
        if (*p != '%' || p[1] == '%') {
            if (!o.Put(p, 1))
                return o.Fail();
            p += *p == '%' ? 2 : 1;
            continue;
        }
        ++p;
        _CY_MON_CONV_INFO conv;
        if (!ParseConversion(p, conv))
            return o.Fail();
        if (!FormatAmount(converted, next(), conv, lc, o.Limit()) || !o.Put(converted.data(), converted.size()))
            return o.Fail();
    }
    return o.Finish();
}

unsigned int FormatOne(char* out, unsigned int size, const Amount& amount, const _CY_MON_CONV_INFO* conversion,
                       const lconv* conventions)
{
    static constexpr _CY_MON_CONV_INFO kDefaults = {0xFF, ' ', kNoNumber, kNoNumber, kNoNumber};
    Output o(out, size);
    if (!o.Usable())
        return o.Fail();
    _CY_MON_CONV_INFO conv = conversion != nullptr ? *conversion : kDefaults;
    conv.width = std::max(conv.width, kNoNumber);
    conv.leftPrecision = std::max(conv.leftPrecision, kNoNumber);
    conv.rightPrecision = std::max(conv.rightPrecision, kNoNumber);
    std::string text;
    if (!FormatAmount(text, amount, conv, conventions != nullptr ? *conventions : *cy_localeconv(), size) ||
        !o.Put(text.data(), text.size()))
        return o.Fail();
    return o.Finish();
}

// The conventions of a named locale as an lconv pointing into the table,
// without switching anything. Null names the thread's current conventions.
const lconv& ConventionsOf(const char* locale, lconv& storage)
{
    if (locale == nullptr)
        return *cy_localeconv();
    const CY_LOCALE_CONV& rec = *CyLocaleConventions(locale);
    storage = lconv{};
    storage.decimal_point = const_cast<char*>(rec.decimal_point);
    storage.thousands_sep = const_cast<char*>(rec.thousands_sep);
    storage.grouping = const_cast<char*>(rec.grouping);
    storage.int_curr_symbol = const_cast<char*>(rec.int_curr_symbol);
    storage.currency_symbol = const_cast<char*>(rec.currency_symbol);
    storage.mon_decimal_point = const_cast<char*>(rec.mon_decimal_point);
    storage.mon_thousands_sep = const_cast<char*>(rec.mon_thousands_sep);
    storage.mon_grouping = const_cast<char*>(rec.mon_grouping);
    storage.positive_sign = const_cast<char*>(rec.positive_sign);
    storage.negative_sign = const_cast<char*>(rec.negative_sign);
    storage.int_frac_digits = rec.int_frac_digits;
    storage.frac_digits = rec.frac_digits;
    storage.p_cs_precedes = rec.p_cs_precedes;
    storage.p_sep_by_space = rec.p_sep_by_space;
    storage.n_cs_precedes = rec.n_cs_precedes;
    storage.n_sep_by_space = rec.n_sep_by_space;
    storage.p_sign_posn = rec.p_sign_posn;
    storage.n_sign_posn = rec.n_sign_posn;
    return storage;
}

unsigned int FormatDoubles(char* out, unsigned int size, const char* format, const lconv& lc, va_list args)
{
    va_list ap;
    va_copy(ap, args);
    const unsigned int n = FormatAll(out, size, format, lc, [&ap] { return AmountOf(va_arg(ap, double)); });
    va_end(ap);
    return n;
}

unsigned int FormatDecimal(char* out, unsigned int size, const char* format, const lconv& lc,
                           const _CYDECIMAL& value)
{
    const Amount amount = AmountOf(value);
    return FormatAll(out, size, format, lc, [&amount]() -> const Amount& { return amount; });
}

}  // namespace

unsigned int cy_vstrfmon(char* out, unsigned int size, const char* format, va_list args)
{
    return FormatDoubles(out, size, format, *cy_localeconv(), args);
}

unsigned int cy_strfmon(char* out, unsigned int size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const unsigned int n = FormatDoubles(out, size, format, *cy_localeconv(), args);
    va_end(args);
    return n;
}

unsigned int cy_strfmon_l(char* out, unsigned int size, const char* locale, const char* format, ...)
{
    lconv storage;
    const lconv& lc = ConventionsOf(locale, storage);
    va_list args;
    va_start(args, format);
    const unsigned int n = FormatDoubles(out, size, format, lc, args);
    va_end(args);
    return n;
}

unsigned int cy_decfmon(char* out, unsigned int size, const char* format, _CYDECIMAL value)
{
    return FormatDecimal(out, size, format, *cy_localeconv(), value);
}

unsigned int cy_decfmon_l(char* out, unsigned int size, const char* locale, const char* format,
                          _CYDECIMAL value)
{
    lconv storage;
    return FormatDecimal(out, size, format, ConventionsOf(locale, storage), value);
}

unsigned int cy_dbltomon(char* out, unsigned int size, double value, _CY_MON_CONV_INFO* conversion,
                         lconv* conventions)
{
    return FormatOne(out, size, AmountOf(value), conversion, conventions);
}

unsigned int cy_dectomon(char* out, unsigned int size, _CYDECIMAL value, _CY_MON_CONV_INFO* conversion,
                         lconv* conventions)
{
    return FormatOne(out, size, AmountOf(value), conversion, conventions);
}
