// Cy_Decimal: reading, printing and the arithmetic of the engine's decimal.
//
// Every operation first brings its operands to normal form (no zero group in
// front, none at the end), so the form a value happens to be held in never
// changes a result. Inside, weights are plain ints and groups int32_t; a
// result is written back to the 16-bit record by one function (Store), which
// turns a weight beyond 8 into infinity.
//
// Rounding rules:
//   1. Addition and subtraction round the smaller operand half up to the
//      window of the larger (by the first group that falls outside) before
//      they add or subtract, so 10^31 - 0.5 is 10^31 - 1.
//   2. Multiplication and division are computed exactly and rounded half up
//      once, to 8 groups starting at the first non-zero group of the result.
//   3. The remainder is exact: it always fits the window.
#include "lumbase/value/Cy_Decimal.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/format/Cy_Monetary.h"
#include "lumbase/text/Cy_NumberScan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

CY_IMPLEMENT_TYPE(Cy_Decimal, Cy_Object, "Decimal")

const Cy_DecimalPtr Cy_Decimal::_ZeroDecimal(new Cy_Decimal());
const Cy_XString Cy_Decimal::_ZeroString("0");

namespace {

constexpr int kWindow = 8;        // groups in a value
constexpr int32_t kBase = 10000;  // one group
constexpr int kMaxWeight = 8;     // 32 integer digits
constexpr int kMinTextWeight = -8000;  // 10^-32000: the text stays under 32768 bytes
// Weights below this are far beneath any value arithmetic keeps; a result
// there is zero (the record's weight is 16-bit).
constexpr int kMinWeight = -30000;

constexpr int32_t kPow10[5] = {1, 10, 100, 1000, 10000};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int FloorDiv4(int n)
{
    return n >= 0 ? n / 4 : -((-n + 3) / 4);
}

int Clamp(int v, int low, int high)
{
    return v < low ? low : (v > high ? high : v);
}

// The groups in use; a damaged record reads as its nearest valid one.
int CountOf(const _CYDECIMAL& d)
{
    return Clamp(d.count, 0, kWindow);
}

int32_t GroupOf(const _CYDECIMAL& d, int k)
{
    return Clamp(d.groups[k], 0, kBase - 1);
}

void SetZeroRecord(_CYDECIMAL& d)
{
    std::memset(&d, 0, sizeof d);
}

void SetSpecialRecord(_CYDECIMAL& d, int special, int sign)
{
    SetZeroRecord(d);
    d.special = int16_t(special);
    d.sign = int16_t(sign);
}

// NaN as arithmetic makes it: the left operand's sign stays, so the value
// still prints as "NaN" (SetNaN's sign 0 prints "0").
void MakeNaN(_CYDECIMAL& d)
{
    SetSpecialRecord(d, -1, d.sign);
}

bool IsZeroValue(const _CYDECIMAL& d)
{
    if (d.special != 0)
        return false;
    if (d.sign == 0)
        return true;
    for (int k = 0, n = CountOf(d); k < n; ++k)
        if (GroupOf(d, k) != 0)
            return false;
    return true;
}

// A magnitude in normal form; count 0 is zero.
struct Magnitude {
    int weight = 0;
    int count = 0;
    int32_t g[kWindow] = {};
};

Magnitude MagnitudeOf(const _CYDECIMAL& d)
{
    Magnitude m;
    const int n = CountOf(d);
    int first = 0;
    while (first < n && GroupOf(d, first) == 0)
        ++first;
    int last = n;
    while (last > first && GroupOf(d, last - 1) == 0)
        --last;
    m.weight = d.weight - first;
    m.count = last - first;
    for (int k = 0; k < m.count; ++k)
        m.g[k] = GroupOf(d, first + k);
    return m;
}

// Writes a finite result; trailing zero groups are kept as given.
void Store(_CYDECIMAL& d, const int32_t* groups, int count, int weight, int sign)
{
    if (weight > kMaxWeight) {
        SetSpecialRecord(d, 1, sign);
        return;
    }
    if (weight < kMinWeight) {
        SetZeroRecord(d);
        return;
    }
    SetZeroRecord(d);
    d.sign = int16_t(sign);
    d.weight = int16_t(weight);
    d.count = int16_t(count);
    for (int k = 0; k < count; ++k)
        d.groups[k] = int16_t(groups[k]);
}

void StoreMagnitude(_CYDECIMAL& d, const Magnitude& m, int sign)
{
    if (m.count == 0)
        SetZeroRecord(d);
    else
        Store(d, m.g, m.count, m.weight, sign);
}

int TrimTrailingZeros(const int32_t* groups, int count)
{
    while (count > 0 && groups[count - 1] == 0)
        --count;
    return count;
}

int CompareMagnitudes(const Magnitude& a, const Magnitude& b)
{
    if (a.count == 0 || b.count == 0)
        return (a.count != 0) - (b.count != 0);
    if (a.weight != b.weight)
        return a.weight - b.weight;
    for (int k = 0; k < kWindow; ++k) {
        const int32_t x = k < a.count ? a.g[k] : 0;
        const int32_t y = k < b.count ? b.g[k] : 0;
        if (x != y)
            return x - y;
    }
    return 0;
}

// Adds one unit to the last of count groups, carrying toward the first;
// true when the carry leaves the first group (which is then 0).
bool IncrementLast(int32_t* groups, int count)
{
    for (int k = count - 1; k >= 0; --k) {
        if (++groups[k] < kBase)
            return false;
        groups[k] = 0;
    }
    return true;
}

// Base-10000 long division by a divisor of 1 to 8 groups (first group not
// 0), one dividend group at a time. The running remainder stays below the
// divisor between feeds.
class LongDivision {
public:
    explicit LongDivision(const Magnitude& divisor) : m_d(divisor.g), m_n(divisor.count) {}

    // remainder := remainder * 10000 + group; returns the quotient group.
    int32_t Feed(int32_t group)
    {
        for (int i = 0; i < m_n; ++i)
            m_r[i] = m_r[i + 1];
        m_r[m_n] = group;

        // The estimate from the leading groups is never below the true
        // group and at most 2 above it.
        int64_t q;
        if (m_n == 1) {
            q = (int64_t(m_r[0]) * kBase + m_r[1]) / m_d[0];
        } else {
            const int64_t top = (int64_t(m_r[0]) * kBase + m_r[1]) * kBase + m_r[2];
            q = std::min<int64_t>(top / (int64_t(m_d[0]) * kBase + m_d[1]), kBase - 1);
        }
        if (q == 0)
            return 0;

        int64_t borrow = 0;
        for (int i = m_n; i >= 0; --i) {
            int64_t v = m_r[i] - borrow - (i >= 1 ? q * m_d[i - 1] : 0);
            borrow = 0;
            if (v < 0) {
                borrow = (-v + kBase - 1) / kBase;
                v += borrow * kBase;
            }
            m_r[i] = int32_t(v);
        }
        while (borrow > 0) {
            --q;
            int64_t carry = 0;
            for (int i = m_n; i >= 0; --i) {
                const int64_t v = m_r[i] + carry + (i >= 1 ? m_d[i - 1] : 0);
                carry = v / kBase;
                m_r[i] = int32_t(v % kBase);
            }
            borrow -= carry;
        }
        return int32_t(q);
    }

    // The remainder's groups (as many as the divisor has).
    const int32_t* Remainder() const { return m_r + 1; }

private:
    const int32_t* m_d;
    int m_n;
    int32_t m_r[kWindow + 1] = {};
};

}  // namespace

// --- object -------------------------------------------------------------------

Cy_Decimal::Cy_Decimal() : _CYDECIMAL{} {}

Cy_Decimal::Cy_Decimal(const _CYDECIMAL& value) : _CYDECIMAL(value) {}

Cy_Decimal::~Cy_Decimal() = default;

const char* Cy_Decimal::GetTypeName() const
{
    return _TypeName();
}

void Cy_Decimal::FromObject(const Cy_Object* other)
{
    if (other == nullptr || other == this || !other->IsInstanceOf(_TypeCode()))
        return;
    static_cast<_CYDECIMAL&>(*this) = static_cast<const Cy_Decimal&>(*other);
}

// --- setting --------------------------------------------------------------------

void Cy_Decimal::SetString(const char* text)
{
    SetZeroRecord(*this);
    if (text == nullptr || *text == '\0')
        return;

    const char* p = text;
    while (lum::IsBlank(*p))
        ++p;
    int16_t readSign = 1;
    if (*p == '-') {
        readSign = -1;
        ++p;
    }
    if (*p == '+')
        ++p;
    while (lum::IsBlank(*p))
        ++p;
    // Leading zeros go, but a zero in front of a point or the end stays.
    while (p[0] == '0' && IsDigit(p[1]))
        ++p;

    const char* digits = p;
    while (IsDigit(*p))
        ++p;
    if (p == digits && *p != '.') {
        SetNaN();
        return;
    }
    sign = readSign;
    // 33 stands for "too many": the exact length no longer matters.
    if (_StrToInteger(digits, int(std::min<ptrdiff_t>(p - digits, 33))) < 0)
        return;

    if (weight < kMaxWeight && *p == '.') {
        const char* fraction = ++p;
        while (IsDigit(*p))
            ++p;
        ptrdiff_t length = p - fraction;
        // With a zero integer part the whole window goes to the fraction,
        // from its first group that is not zero, so that every digit the
        // text of such a value shows reads back (a lone "0" group in front
        // would push the last group out of the window).
        if (weight == 1 && groups[0] == 0) {
            ptrdiff_t zeros = 0;
            while (zeros + 4 <= length && std::memcmp(fraction + zeros, "0000", 4) == 0)
                zeros += 4;
            bool nonZeroFollows = false;
            for (ptrdiff_t i = zeros; i < length && !nonZeroFollows; ++i)
                nonZeroFollows = fraction[i] != '0';
            if (nonZeroFollows && zeros / 4 < INT16_MAX / 2) {
                weight = int16_t(-(zeros / 4));
                count = 0;
                fraction += zeros;
                length -= zeros;
            }
        }
        _StrToFraction(fraction, int(std::min<ptrdiff_t>(length, 4 * kWindow)));
    }
    if (*p == 'e' || *p == 'E') {
        const int16_t n = _StrToExponent(p + 1);
        if (n != 0)
            _ShiftDecBuff(n);
    }
    // Far below anything a form or a dataset holds a value is zero: its text
    // (four digits a group) must still fit the 16-bit length of the stored
    // binary form. Zero groups in front of the first digit count, as reading
    // the text back drops them into the weight.
    int leadingZeros = 0;
    while (leadingZeros < count && groups[leadingZeros] == 0)
        ++leadingZeros;
    if (special == 0 && weight - leadingZeros < kMinTextWeight)
        SetZeroRecord(*this);
}

int Cy_Decimal::_StrToInteger(const char* digits, int length)
{
    if (length > 4 * kWindow) {
        SetSpecialRecord(*this, 1, sign);
        return -1;
    }
    // A partial group of length % 4 digits in front, then full groups.
    int n = 0;
    for (int i = 0, run = length % 4 ? length % 4 : 4; i < length; i += run, run = 4) {
        int32_t group = 0;
        for (int j = 0; j < run; ++j)
            group = group * 10 + (digits[i + j] - '0');
        groups[n++] = int16_t(group);
    }
    weight = int16_t(n);
    count = int16_t(n);
    return 0;
}

void Cy_Decimal::_StrToFraction(const char* digits, int length)
{
    // Groups before the point take the front of the window; a value below
    // 1 (weight 0 or less) has the whole window for its fraction.
    const int first = std::max<int>(weight, 0);
    count = kWindow;
    const int room = kWindow - first;
    int made = 0;
    for (int i = 0; i < length && made < room; i += 4) {
        int32_t group = 0;
        for (int j = 0; j < 4; ++j)
            group = group * 10 + (i + j < length ? digits[i + j] - '0' : 0);
        groups[first + made++] = int16_t(group);
    }
    if (made > 0)
        count = int16_t(first + made);
}

int16_t Cy_Decimal::_StrToExponent(const char* text) const
{
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int32_t n = 0;
    for (; IsDigit(*text); ++text)
        n = std::min<int32_t>(n * 10 + (*text - '0'), INT16_MAX);
    return int16_t(negative ? -n : n);
}

void Cy_Decimal::_ShiftDecBuff(int16_t n)
{
    if (special != 0)
        return;
    int w = weight + FloorDiv4(n);
    const int s = n - 4 * FloorDiv4(n);
    if (w > kMaxWeight) {
        SetSpecialRecord(*this, 1, sign);
        return;
    }
    if (w < kMinWeight) {
        SetZeroRecord(*this);
        return;
    }
    const int c = CountOf(*this);
    if (s != 0) {
        const int32_t up = kPow10[s];
        const int32_t down = kPow10[4 - s];
        int32_t g[kWindow + 1] = {};
        for (int k = 0; k < c; ++k)
            g[k] = GroupOf(*this, k);
        int newCount = c;
        if (g[0] < down) {
            // The digits fit where they are: each group takes its own low
            // digits and the next group's high ones.
            for (int k = 0; k < c; ++k)
                g[k] = (g[k] % down) * up + g[k + 1] / down;
            if (newCount > 0 && g[newCount - 1] == 0)
                --newCount;
        } else {
            // They spill into a new first group; what leaves the low end
            // becomes a new last group, or rounds the last one.
            if (++w > kMaxWeight) {
                SetSpecialRecord(*this, 1, sign);
                return;
            }
            const int32_t low = (g[c - 1] % down) * up;
            for (int k = c - 1; k >= 1; --k)
                g[k] = (g[k - 1] % down) * up + g[k] / down;
            g[0] /= down;
            if (c < kWindow) {
                g[c] = low;
                ++newCount;
            } else if (low >= kBase / 2) {
                // g[0] is below 1000 here, so no carry leaves the window.
                IncrementLast(g, kWindow);
            }
        }
        count = int16_t(newCount);
        for (int k = 0; k < kWindow; ++k)
            groups[k] = int16_t(k < newCount ? g[k] : 0);
    }
    weight = int16_t(w);
}

void Cy_Decimal::SetInt32(int32_t value)
{
    SetZeroRecord(*this);
    if (value == 0)
        return;
    sign = value < 0 ? -1 : 1;
    const uint32_t m = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    if (m < 10000u) {
        groups[0] = int16_t(m);
        weight = 1;
    } else if (m < 100000000u) {
        groups[0] = int16_t(m / 10000u);
        groups[1] = int16_t(m % 10000u);
        weight = 2;
    } else {
        groups[0] = int16_t(m / 100000000u);
        groups[1] = int16_t(m / 10000u % 10000u);
        groups[2] = int16_t(m % 10000u);
        weight = 3;
    }
    count = weight;
}

void Cy_Decimal::SetDouble(double value)
{
    if (std::isnan(value)) {
        SetNaN();
        return;
    }
    if (std::isinf(value)) {
        SetInfinity(value > 0 ? 1 : -1);
        return;
    }
    Cy_XString text;
    text.Set(value, nullptr);
    SetString(text.GetString());
}

void Cy_Decimal::SetMax()
{
    SetZeroRecord(*this);
    sign = 1;
    weight = kWindow;
    count = kWindow;
    for (int16_t& g : groups)
        g = kBase - 1;
}

void Cy_Decimal::SetInfinity(int16_t infinitySign)
{
    SetSpecialRecord(*this, 1, infinitySign);
}

void Cy_Decimal::SetNaN()
{
    SetSpecialRecord(*this, -1, 0);
}

// --- reading --------------------------------------------------------------------

int Cy_Decimal::_IsZeroInteger() const
{
    if (special != 0)
        return 1;
    for (int k = 0, n = std::min(CountOf(*this), int(weight)); k < n; ++k)
        if (GroupOf(*this, k) != 0)
            return 0;
    return 1;
}

int Cy_Decimal::_IsZeroFraction() const
{
    if (special != 0)
        return 1;
    for (int k = std::max(0, int(weight)), n = CountOf(*this); k < n; ++k)
        if (GroupOf(*this, k) != 0)
            return 0;
    return 1;
}

void Cy_Decimal::_ToString(char* out, const char*) const
{
    char* p = out;
    if (sign == 0) {
        std::strcpy(p, "0");
        return;
    }
    if (sign < 0 && !(_IsZeroInteger() && _IsZeroFraction()))
        *p++ = '-';
    if (special != 0) {
        std::strcpy(p, special > 0 ? "Infinity" : "NaN");
        return;
    }
    const int n = CountOf(*this);
    bool started = false;
    for (int k = 0; k < weight; ++k) {
        const int32_t g = k < n ? GroupOf(*this, k) : 0;
        if (started) {
            for (int d = 3; d >= 0; --d)
                *p++ = char('0' + g / kPow10[d] % 10);
        } else if (g != 0) {
            p += std::sprintf(p, "%d", int(g));
            started = true;
        }
    }
    if (!started)
        *p++ = '0';
    if (!_IsZeroFraction()) {
        *p++ = '.';
        for (int k = weight; k < 0; ++k)
            for (int d = 0; d < 4; ++d)
                *p++ = '0';
        for (int k = std::max(0, int(weight)); k < n; ++k) {
            const int32_t g = GroupOf(*this, k);
            for (int d = 3; d >= 0; --d)
                *p++ = char('0' + g / kPow10[d] % 10);
        }
        while (p[-1] == '0')
            --p;
    }
    *p = '\0';
}

Cy_XString Cy_Decimal::ToString() const
{
    const size_t size = 4 * size_t(std::abs(int(weight))) + 43;
    char local[128];
    if (size <= sizeof local) {
        _ToString(local, nullptr);
        return Cy_XString(local);
    }
    std::string buffer(size, '\0');
    _ToString(buffer.data(), nullptr);
    return Cy_XString(buffer.c_str());
}

Cy_XString Cy_Decimal::ToLocaleString(const char*) const
{
    return ToString();
}

Cy_XString Cy_Decimal::ToCurrencyString(const char* format, const char* locale) const
{
    char buffer[128];
    const unsigned int n = cy_decfmon_l(buffer, 127, locale, format, *this);
    if (n == CY_MON_FAILED)
        return Cy_XString();
    return Cy_XString(buffer, int(n));
}

int32_t Cy_Decimal::ToInt32() const
{
    if (special != 0 || sign == 0 || weight <= 0)
        return 0;
    const int n = CountOf(*this);
    uint32_t v = 0;
    for (int k = 0; k < weight; ++k)
        v = v * 10000u + uint32_t(k < n ? GroupOf(*this, k) : 0);
    return int32_t(sign < 0 ? 0u - v : v);
}

double Cy_Decimal::ToDouble() const
{
    if (special != 0 || IsZeroValue(*this))
        return 0;
    // Digits and a power of ten, read back by the correctly rounding scanner.
    char text[4 * kWindow + 16];
    char* p = text;
    if (sign < 0)
        *p++ = '-';
    const int n = CountOf(*this);
    for (int k = 0; k < n; ++k)
        p += std::sprintf(p, "%04d", int(GroupOf(*this, k)));
    std::sprintf(p, "e%d", 4 * (int(weight) - n));
    return CyScanDouble(text, nullptr);
}

// --- comparison -----------------------------------------------------------------

int Cy_Decimal::_CmpDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b) const
{
    return CompareMagnitudes(MagnitudeOf(a), MagnitudeOf(b));
}

int Cy_Decimal::CompDecimal(const Cy_Decimal* other) const
{
    const _CYDECIMAL zero = {};
    const _CYDECIMAL& o = other ? static_cast<const _CYDECIMAL&>(*other) : zero;
    if (special == 1)
        return sign;
    if (o.special == 1)
        return -o.sign;
    if (special == -1)
        return o.special == -1 ? 0 : -1;
    if (o.special == -1)
        return 1;
    const bool thisZero = IsZeroValue(*this);
    const bool otherZero = IsZeroValue(o);
    if (thisZero || otherZero)
        return thisZero && otherZero ? 0 : (thisZero ? -o.sign : sign);
    if (sign != o.sign)
        return sign - o.sign;
    const int order = _CmpDecBuff(*this, o);
    return sign * ((order > 0) - (order < 0));
}

// --- addition and subtraction ---------------------------------------------------

void Cy_Decimal::_AddDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b)
{
    Magnitude big = MagnitudeOf(a);
    Magnitude small = MagnitudeOf(b);
    if (big.count == 0)
        std::swap(big, small);
    if (small.count == 0) {
        StoreMagnitude(*this, big, 1);
        return;
    }
    if (small.weight > big.weight)
        std::swap(big, small);
    const int diff = big.weight - small.weight;
    int32_t r[kWindow] = {};
    std::copy(big.g, big.g + big.count, r);
    const int used = std::max(big.count, std::min(small.count + diff, kWindow));
    for (int k = 0; k < small.count && k + diff < kWindow; ++k)
        r[k + diff] += small.g[k];
    // small rounded half up to the window: the first group left out decides.
    const int firstOut = kWindow - diff;
    if (firstOut >= 0 && firstOut < small.count && small.g[firstOut] >= kBase / 2)
        r[kWindow - 1] += 1;
    for (int k = kWindow - 1; k >= 1; --k) {
        if (r[k] >= kBase) {
            r[k] -= kBase;
            ++r[k - 1];
        }
    }
    if (r[0] < kBase) {
        Store(*this, r, used, big.weight, 1);
        return;
    }
    if (big.weight >= kMaxWeight) {
        SetSpecialRecord(*this, 1, 1);
        return;
    }
    // The window moves up one group; a full window loses its last group.
    r[0] -= kBase;
    for (int k = kWindow - 1; k >= 1; --k)
        r[k] = r[k - 1];
    r[0] = 1;
    Store(*this, r, std::min(used + 1, kWindow), big.weight + 1, 1);
}

void Cy_Decimal::_SubDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b)
{
    Magnitude big = MagnitudeOf(a);
    Magnitude small = MagnitudeOf(b);
    if (CompareMagnitudes(big, small) < 0)
        std::swap(big, small);
    if (small.count == 0) {
        StoreMagnitude(*this, big, 1);
        return;
    }
    const int diff = big.weight - small.weight;
    int32_t r[kWindow] = {};
    std::copy(big.g, big.g + big.count, r);
    int used = std::max(big.count, std::min(small.count + diff, kWindow));
    for (int k = 0; k < small.count && k + diff < kWindow; ++k)
        r[k + diff] -= small.g[k];
    const int firstOut = kWindow - diff;
    if (firstOut >= 0 && firstOut < small.count && small.g[firstOut] >= kBase / 2)
        r[kWindow - 1] -= 1;
    for (int k = kWindow - 1; k >= 1; --k) {
        if (r[k] < 0) {
            r[k] += kBase;
            --r[k - 1];
        }
    }
    // small rounded to the window never exceeds big, so r[0] >= 0.
    int lead = 0;
    while (lead < used && r[lead] == 0)
        ++lead;
    if (lead == used) {
        SetZeroRecord(*this);
        return;
    }
    int w = big.weight;
    if (lead > 0 && w >= 2) {
        lead = std::min(lead, w);
        std::copy(r + lead, r + used, r);
        std::fill(r + used - lead, r + kWindow, 0);
        used -= lead;
        w -= lead;
    }
    Store(*this, r, used, w, 1);
}

void Cy_Decimal::AddSigned(const Cy_Decimal* other, int direction)
{
    if (special == -1 || other == nullptr)
        return;
    if (other->special == 0 && other->sign == 0)
        return;
    const int otherSign = other->sign * direction;
    if (special == 1) {
        if (other->special == -1 || (other->special == 1 && otherSign != sign))
            MakeNaN(*this);
        return;
    }
    if (other->special == -1) {
        MakeNaN(*this);
        return;
    }
    if (other->special == 1) {
        SetSpecialRecord(*this, 1, otherSign);
        return;
    }
    if (sign == 0) {
        static_cast<_CYDECIMAL&>(*this) = *other;
        sign = int16_t(otherSign);
        return;
    }

    const _CYDECIMAL left = *this;
    int resultSign = sign;
    if (sign == otherSign) {
        _AddDecBuff(left, *other);
    } else {
        const int order = _CmpDecBuff(left, *other);
        if (order == 0) {
            SetZeroRecord(*this);
            return;
        }
        if (order < 0)
            resultSign = otherSign;
        _SubDecBuff(left, *other);
    }
    if (sign != 0)
        sign = int16_t(resultSign);
}

void Cy_Decimal::AddDecimal(const Cy_Decimal* other)
{
    AddSigned(other, 1);
}

void Cy_Decimal::SubDecimal(const Cy_Decimal* other)
{
    AddSigned(other, -1);
}

// --- multiplication -------------------------------------------------------------

void Cy_Decimal::_MulDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b)
{
    const int productSign = a.sign * b.sign;
    const Magnitude x = MagnitudeOf(a);
    const Magnitude y = MagnitudeOf(b);
    if (x.count == 0 || y.count == 0) {
        // No product group survives: the zero form with the product's sign.
        const int32_t zero = 0;
        Store(*this, &zero, 1, 1, productSign);
        return;
    }
    const int w = x.weight + y.weight;
    if (w > kMaxWeight + 1) {
        SetSpecialRecord(*this, 1, productSign);
        return;
    }
    if (w < -7) {
        SetZeroRecord(*this);
        return;
    }

    // The full product; p[0] is the group at 10000^(w - 1).
    const int n = x.count + y.count;
    int64_t p[2 * kWindow] = {};
    for (int i = 0; i < x.count; ++i)
        for (int j = 0; j < y.count; ++j)
            p[i + j + 1] += int64_t(x.g[i]) * y.g[j];
    for (int k = n - 1; k >= 1; --k) {
        p[k - 1] += p[k] / kBase;
        p[k] %= kBase;
    }
    int32_t g[2 * kWindow] = {};
    for (int k = 0; k < n; ++k)
        g[k] = int32_t(p[k]);

    // The window starts at the first non-zero group (p[0] or p[1]).
    const int lead = g[0] == 0 ? 1 : 0;
    int32_t* window = g + lead;
    const int kept = std::min(n - lead, kWindow);
    int resultWeight = w - lead;
    if (lead + kWindow < n && g[lead + kWindow] >= kBase / 2 && IncrementLast(window, kWindow)) {
        // All nines rounded up: one more integer group.
        std::fill(window, window + kWindow, 0);
        window[0] = 1;
        ++resultWeight;
    }
    Store(*this, window, TrimTrailingZeros(window, std::max(kept, 1)), resultWeight, productSign);
}

void Cy_Decimal::MulDecimal(const Cy_Decimal* other)
{
    if (special == -1)
        return;
    const bool otherZero = other == nullptr || IsZeroValue(*other);
    if (special == 1) {
        if (otherZero || other->special == -1)
            MakeNaN(*this);
        return;
    }
    if (other != nullptr && other->special == -1) {
        MakeNaN(*this);
        return;
    }
    if (other != nullptr && other->special == 1) {
        SetSpecialRecord(*this, 1, sign * other->sign);
        return;
    }
    if (sign == 0)
        return;
    if (other == nullptr || other->sign == 0) {
        SetZeroRecord(*this);
        return;
    }
    const _CYDECIMAL left = *this;
    _MulDecBuff(left, *other);
}

// --- division and remainder -----------------------------------------------------

void Cy_Decimal::_DivDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b)
{
    const int quotientSign = a.sign * b.sign;
    const Magnitude x = MagnitudeOf(a);
    const Magnitude y = MagnitudeOf(b);
    if (y.count == 0) {
        SetSpecialRecord(*this, 1, quotientSign);
        return;
    }
    if (x.count == 0) {
        SetZeroRecord(*this);
        return;
    }
    if (x.weight - y.weight < -9) {
        SetZeroRecord(*this);
        return;
    }

    // Quotient groups from the first non-zero one, plus one to round by.
    // Feeding the dividend group at 10000^e yields the quotient group at
    // 10000^(e + count(y) - weight(y)).
    LongDivision division(y);
    int32_t q[kWindow + 1] = {};
    int made = 0;
    int firstExponent = 0;
    for (int e = x.weight - 1; made <= kWindow; --e) {
        const int k = x.weight - 1 - e;
        const int32_t digit = division.Feed(k < x.count ? x.g[k] : 0);
        if (made == 0) {
            if (digit == 0)
                continue;
            firstExponent = e + y.count - y.weight;
        }
        q[made++] = digit;
    }
    int resultWeight = firstExponent + 1;
    if (q[kWindow] >= kBase / 2 && IncrementLast(q, kWindow)) {
        q[0] = 1;
        ++resultWeight;
    }
    Store(*this, q, TrimTrailingZeros(q, kWindow), resultWeight, quotientSign);
}

namespace {

// Division and remainder share their special cases: NaN stays NaN, infinity
// over a special is NaN (over a finite value it stays), a NaN divisor gives
// NaN and an infinite one zero. True when that settled the result.
bool SettleSpecialQuotient(Cy_Decimal& self, const Cy_Decimal* other)
{
    if (self.special == -1)
        return true;
    if (self.special == 1) {
        if (other != nullptr && other->special != 0)
            MakeNaN(self);
        return true;
    }
    if (other != nullptr && other->special == -1) {
        MakeNaN(self);
        return true;
    }
    if (other != nullptr && other->special == 1) {
        SetZeroRecord(self);
        return true;
    }
    return false;
}

}  // namespace

void Cy_Decimal::DivDecimal(const Cy_Decimal* other)
{
    if (SettleSpecialQuotient(*this, other))
        return;
    if (sign == 0)
        return;
    if (other == nullptr) {
        SetSpecialRecord(*this, 1, sign);
        return;
    }
    if (other->sign == 0) {
        SetSpecialRecord(*this, 1, 0);
        return;
    }
    const _CYDECIMAL left = *this;
    _DivDecBuff(left, *other);
}

void Cy_Decimal::_ModDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b)
{
    const int remainderSign = a.sign;
    const Magnitude x = MagnitudeOf(a);
    const Magnitude y = MagnitudeOf(b);
    if (y.count == 0) {
        SetSpecialRecord(*this, -1, remainderSign);
        return;
    }
    if (CompareMagnitudes(x, y) < 0) {
        StoreMagnitude(*this, x, remainderSign);
        return;
    }

    // Long division down to the units of the quotient, that is to the
    // divisor's last group; the dividend's groups below that follow the
    // remainder unchanged. |x| >= |y| keeps the whole within 8 groups.
    LongDivision division(y);
    const int lowest = y.weight - y.count;
    for (int e = x.weight - 1; e >= lowest; --e) {
        const int k = x.weight - 1 - e;
        division.Feed(k < x.count ? x.g[k] : 0);
    }
    // A magnitude holds at most kWindow groups; stating the bound here also
    // keeps GCC 12 from warning about a copy of impossible length.
    int32_t r[2 * kWindow] = {};
    const int divisorCount = std::clamp(y.count, 0, kWindow);
    std::copy(division.Remainder(), division.Remainder() + divisorCount, r);
    int n = divisorCount;
    for (int k = x.weight - lowest; k < x.count && n < 2 * kWindow; ++k)
        r[n++] = x.g[k];

    Magnitude m;
    int lead = 0;
    while (lead < n && r[lead] == 0)
        ++lead;
    m.weight = y.weight - lead;
    m.count = std::min(TrimTrailingZeros(r, n) - lead, kWindow);
    if (m.count < 0)
        m.count = 0;
    std::copy(r + lead, r + lead + m.count, m.g);
    StoreMagnitude(*this, m, remainderSign);
}

void Cy_Decimal::ModDecimal(const Cy_Decimal* other)
{
    if (SettleSpecialQuotient(*this, other))
        return;
    if (sign == 0 || other == nullptr || other->sign == 0)
        return;
    const _CYDECIMAL left = *this;
    _ModDecBuff(left, *other);
}
