// Text-to-number scanners with the classic Windows C library's grammar.
//
// CyScanDouble finds the extent of the number itself and hands glibc only a
// rewritten form, "[-]DDDeN" with the significant digits and a decimal
// exponent, to convert with correct rounding. The rewritten form has no
// radix character, no 'd' exponent and no room for glibc's own extensions
// (hexadecimal, inf, nan), and it is converted under a "C" locale object, so
// neither the grammar nor the result depends on the locale.
//
// The rewritten form keeps at most kKeptDigits significant digits and stands
// for any further non-zero digits by one extra '1'. That never changes the
// rounding: every value where rounding to a double changes direction (a
// midpoint between neighbouring doubles, the overflow threshold, half the
// smallest subnormal) has at most 768 significant digits, so it cannot fall
// strictly between the kept prefix and the full number, and the sticky digit
// keeps the number above a boundary that the prefix meets exactly. The
// buffer is therefore a fixed stack array, whatever the input length.
#include "lumbase/text/Cy_NumberScan.h"

#include <cerrno>
#include <cstdlib>
#include <locale.h>

namespace {

constexpr int kKeptDigits = 800;

// Any decimal exponent beyond this over- or underflows whatever the digits.
constexpr int64_t kExponentLimit = 100000;

// Exponent digits stop counting here, far beyond any digit count a text can
// hold, so that exponent and digit position still offset each other exactly.
constexpr int64_t kExponentSaturation = 100000000000000000;  // 10^17

bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Value of a digit in radixes up to 36, or 36 for anything else.
int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return 36;
}

struct IntegerScan {
    uint64_t magnitude = 0;  // no longer grows once it passes UINT32_MAX
    bool negative = false;
    bool overflow = false;  // the magnitude passed UINT32_MAX
};

// The grammar shared by the signed and unsigned scanners.
IntegerScan ScanInteger(const char* text, const char** end, int radix)
{
    IntegerScan scan;
    const char* p = text;
    const char* stop = text;
    if (radix < 0 || radix == 1 || radix > 36) {
        if (end)
            *end = stop;
        return scan;
    }
    while (IsSpace(*p))
        ++p;
    if (*p == '+' || *p == '-')
        scan.negative = *p++ == '-';

    const bool hexPrefix = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (radix == 0)
        radix = hexPrefix ? 16 : (p[0] == '0' ? 8 : 10);
    if (radix == 16 && hexPrefix) {
        stop = p + 1;  // a bare "0x" reads as its "0"
        p += 2;
    }

    const uint64_t base = static_cast<uint64_t>(radix);
    const char* digits = p;
    for (int value; (value = DigitValue(*p)) < radix; ++p) {
        if (!scan.overflow) {
            scan.magnitude = scan.magnitude * base + static_cast<uint64_t>(value);
            scan.overflow = scan.magnitude > UINT32_MAX;
        }
    }
    if (p != digits)
        stop = p;
    if (end)
        *end = stop;
    return scan;
}

}  // namespace

extern "C" {

double CyScanDouble(const char* text, const char** end)
{
    const char* p = text;
    while (IsSpace(*p))
        ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;

    // 1 sign + kept digits + sticky digit + 'e' + sign + exponent + NUL.
    char buffer[1 + kKeptDigits + 1 + 1 + 1 + 12 + 1];
    char* digits = buffer + 1;
    int kept = 0;
    bool sticky = false;
    bool sawDigit = false;
    int64_t pointPosition = 0;  // value = 0.<digits> * 10^pointPosition

    auto take = [&](char c) {
        if (kept < kKeptDigits)
            digits[kept++] = c;
        else if (c != '0')
            sticky = true;
    };
    for (; IsDigit(*p); ++p) {
        sawDigit = true;
        if (kept == 0 && *p == '0')
            continue;
        take(*p);
        ++pointPosition;
    }
    if (*p == '.') {
        for (++p; IsDigit(*p); ++p) {
            sawDigit = true;
            if (kept == 0 && *p == '0')
                --pointPosition;
            else
                take(*p);
        }
    }
    if (!sawDigit) {
        if (end)
            *end = text;
        return 0.0;
    }

    int64_t exponent = 0;
    if (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D') {
        const char* q = p + 1;
        const bool negativeExponent = *q == '-';
        if (*q == '+' || *q == '-')
            ++q;
        if (IsDigit(*q)) {
            for (; IsDigit(*q); ++q) {
                if (exponent < kExponentSaturation)
                    exponent = exponent * 10 + (*q - '0');
            }
            if (negativeExponent)
                exponent = -exponent;
            p = q;
        }
    }
    if (end)
        *end = p;
    if (kept == 0)
        return negative ? -0.0 : 0.0;

    if (sticky)
        digits[kept++] = '1';
    int64_t scale = pointPosition + exponent;
    if (scale > kExponentLimit)
        scale = kExponentLimit;
    else if (scale < -kExponentLimit)
        scale = -kExponentLimit;
    scale -= kept;

    char* out = digits + kept;
    *out++ = 'e';
    if (scale < 0) {
        *out++ = '-';
        scale = -scale;
    }
    char reversed[12];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + scale % 10);
        scale /= 10;
    } while (scale);
    while (count)
        *out++ = reversed[--count];
    *out = '\0';

    char* start = digits;
    if (negative)
        *--start = '-';
    const int savedErrno = errno;
    const locale_t locale = CLocale();
    // Without a locale object the rewritten form still converts the same
    // way: it holds no character that any locale reads differently.
    const double value = locale ? strtod_l(start, nullptr, locale) : std::strtod(start, nullptr);
    errno = savedErrno;
    return value;
}

int32_t CyScanLong(const char* text, const char** end, int radix)
{
    const IntegerScan scan = ScanInteger(text, end, radix);
    if (scan.negative) {
        if (scan.overflow || scan.magnitude > uint64_t{1} << 31)
            return INT32_MIN;
        return static_cast<int32_t>(-static_cast<int64_t>(scan.magnitude));
    }
    if (scan.overflow || scan.magnitude > INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(scan.magnitude);
}

uint32_t CyScanULong(const char* text, const char** end, int radix)
{
    const IntegerScan scan = ScanInteger(text, end, radix);
    if (scan.overflow)
        return UINT32_MAX;
    const auto magnitude = static_cast<uint32_t>(scan.magnitude);
    return scan.negative ? 0u - magnitude : magnitude;
}
}
