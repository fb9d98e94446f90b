// Shortest round-trip digits of a double, and the small number helpers
// declared beside them (byte image, random numbers, word fill).
//
// How the digits are found. A finite positive double is v = c * 2^q. Every
// real in its rounding interval R reads back as v; R is v -/+ half an ulp,
// except at a power of two above the smallest normal, where the ulp below is
// half the ulp above, and its ends belong to R when c is even (ties go to the
// even neighbour).
//
//   1. Pick k so that the width of R, measured in units of 10^k, lies in
//      [1, 10). Then R holds at least one multiple of 10^k and at most one
//      multiple of 10^(k+1).
//   2. Scale v and both ends of R by 4 * 10^-k (times 4 so that the midpoint
//      between two candidates is an integer) and keep each scaled value
//      rounded to odd: its floor, with the low bit set when it was inexact.
//      Comparing such a value with an even integer gives the same answer as
//      comparing the exact real.
//   3. If R holds a multiple of 10^(k+1), it is the answer (one digit shorter,
//      and any shorter decimal in R would be that same number).
//   4. Otherwise the answer is floor(v / 10^k) or the next integer, whichever
//      lies in R; when both do, the nearer to v, and on an exact tie the even.
//
// The scaling of step 2 multiplies by a 128-bit approximation g of 10^-k
// (exact when 10^-k is an integer that fits, one above its floor otherwise),
// read from a table that the compiler builds with exact big-integer
// arithmetic. The product overshoots the exact one by less than the
// multiplier, so its floor is certain unless an integer falls inside that
// error window; the few such cases (decimal-born integers such as 1e22 land
// exactly on an integer) are settled by an exact big-integer comparison.
#include "lumbase/text/Cy_Dtoa.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <thread>

namespace {

__extension__ typedef unsigned __int128 uint128;

// A non-negative integer of up to kWords 32-bit words, enough for every
// product this file forms (the largest, c * 4 * 10^324 or N * 2^1074, stays
// under 1140 bits; the table seed 2^kTableShift needs 1201).
class BigInt {
public:
    static constexpr int kWords = 40;

    constexpr explicit BigInt(uint64_t value)
    {
        words_[0] = static_cast<uint32_t>(value);
        words_[1] = static_cast<uint32_t>(value >> 32);
        used_ = words_[1] ? 2 : (words_[0] ? 1 : 0);
    }

    constexpr void MulSmall(uint32_t factor)
    {
        uint64_t carry = 0;
        for (int i = 0; i < used_; ++i) {
            const uint64_t product = static_cast<uint64_t>(words_[i]) * factor + carry;
            words_[i] = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry)
            words_[used_++] = static_cast<uint32_t>(carry);
    }

    constexpr void MulPow10(int exponent)
    {
        for (; exponent >= 9; exponent -= 9)
            MulSmall(1000000000u);
        uint32_t rest = 1;
        for (; exponent > 0; --exponent)
            rest *= 10;
        MulSmall(rest);
    }

    // Replaces the value by its floor quotient.
    constexpr void DivSmall(uint32_t divisor)
    {
        uint64_t remainder = 0;
        for (int i = used_ - 1; i >= 0; --i) {
            const uint64_t current = (remainder << 32) | words_[i];
            words_[i] = static_cast<uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
    }

    constexpr void ShiftLeft(int bits)
    {
        if (used_ == 0)
            return;
        const int wordShift = bits / 32;
        const int bitShift = bits % 32;
        int top = used_ + wordShift;
        words_[top] = 0;
        for (int i = used_ - 1; i >= 0; --i) {
            const uint64_t moved = static_cast<uint64_t>(words_[i]) << bitShift;
            words_[i + wordShift + 1] |= static_cast<uint32_t>(moved >> 32);
            words_[i + wordShift] = static_cast<uint32_t>(moved);
        }
        for (int i = 0; i < wordShift; ++i)
            words_[i] = 0;
        used_ = top + 1;
        Trim();
    }

    constexpr int BitLength() const
    {
        return used_ == 0 ? 0 : (used_ - 1) * 32 + std::bit_width(words_[used_ - 1]);
    }

    constexpr bool Bit(int index) const { return (words_[index / 32] >> (index % 32)) & 1; }

    friend constexpr int Compare(const BigInt& a, const BigInt& b)
    {
        if (a.used_ != b.used_)
            return a.used_ < b.used_ ? -1 : 1;
        for (int i = a.used_ - 1; i >= 0; --i) {
            if (a.words_[i] != b.words_[i])
                return a.words_[i] < b.words_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    constexpr void Trim()
    {
        while (used_ > 0 && words_[used_ - 1] == 0)
            --used_;
    }

    uint32_t words_[kWords] = {};
    int used_ = 0;
};

// k = floor(log10(2^q)) and floor(log10(3/4 * 2^q)) for the exponents of
// doubles (ScalesHold below proves it for each of them).
constexpr int FloorLog10Pow2(int q)
{
    return (q * 315653) >> 20;
}

constexpr int FloorLog10ThreeQuartersPow2(int q)
{
    return (q * 315653 - 131057) >> 20;
}

constexpr int kMinQ = -1074;  // subnormals and the smallest normals
constexpr int kMaxQ = 971;    // DBL_MAX = (2^53 - 1) * 2^971
constexpr int kMinK = FloorLog10Pow2(kMinQ);
constexpr int kMaxK = FloorLog10Pow2(kMaxQ);
constexpr int kTableShift = 1200;  // 2^1200 / 10^293 still has 226 bits

// 10^-k = beta * 2^r with 2^127 <= beta < 2^128; g = hi:lo is beta when
// beta is an integer (exact), else floor(beta) + 1.
struct Pow10Entry {
    uint64_t hi;
    uint64_t lo;
    int32_t r;
    bool exact;
};

// The top 128 bits of x * 2^scale, rounded up when bits are dropped or when
// x itself is a floor (inexact).
constexpr Pow10Entry TopBits(const BigInt& x, int scale, bool inexact)
{
    const int length = x.BitLength();
    const int drop = length - 128;
    uint64_t hi = 0;
    uint64_t lo = 0;
    for (int i = 127; i >= 0; --i) {
        const int source = i + drop;
        const uint64_t bit = source >= 0 && x.Bit(source) ? 1 : 0;
        if (i >= 64)
            hi |= bit << (i - 64);
        else
            lo |= bit << i;
    }
    for (int i = 0; i < drop; ++i)
        inexact = inexact || x.Bit(i);
    if (inexact && ++lo == 0)
        ++hi;
    return {hi, lo, scale + drop, !inexact};
}

// One entry beyond kMaxK lets the checks below see 10^(k+1) for every k.
constexpr std::array<Pow10Entry, kMaxK - kMinK + 2> BuildPow10Table()
{
    std::array<Pow10Entry, kMaxK - kMinK + 2> table{};
    BigInt power(1);  // 10^n, exact
    for (int n = 0; n <= -kMinK; ++n) {
        table[-n - kMinK] = TopBits(power, 0, false);
        power.MulSmall(10);
    }
    BigInt inverse(1);  // floor(2^kTableShift / 10^k)
    inverse.ShiftLeft(kTableShift);
    for (int k = 1; k <= kMaxK + 1; ++k) {
        inverse.DivSmall(10);
        table[k - kMinK] = TopBits(inverse, -kTableShift, true);
    }
    return table;
}

constexpr auto kPow10 = BuildPow10Table();

// The scaled bounds multiply x < 2^55 by 2^(q + r + 128); the table gives
// the binary exponent r of 10^-k = beta * 2^r, 2^127 <= beta < 2^128.
constexpr int ScaleShift(int q, int k)
{
    return q + kPow10[k - kMinK].r + 128;
}

enum class Side { kBelowOne, kAtLeastOne, kUnsettled };

// Where the width of R in units of 10^k, 2^q * 10^-k (times 3/4 at an
// irregular power of two), lies against 1. It equals beta * 2^(shift - 128)
// (times 3/4), so without the factor the shift alone settles it. With the
// factor, floor(beta) and floor(beta) + 1 bound beta, and a case they cannot
// settle is reported as such.
constexpr Side WidthAgainstOne(int q, int k, bool irregular)
{
    const int shift = ScaleShift(q, k);
    if (!irregular)
        return shift >= 1 ? Side::kAtLeastOne : Side::kBelowOne;
    if (shift <= 0)
        return Side::kBelowOne;  // below 3/4
    if (shift >= 3)
        return Side::kAtLeastOne;  // at least 3
    const Pow10Entry& g = kPow10[k - kMinK];
    const uint128 ceiling = (static_cast<uint128>(g.hi) << 64) | g.lo;  // > beta, or beta when exact
    const uint128 floor = g.exact ? ceiling : ceiling - 1;
    // beta is compared with 2^(130 - shift) / 3, which is never an integer;
    // third = floor(2^128 / 3) and floor(2^129 / 3) = 2 * third.
    const uint128 third = ~uint128{0} / 3;
    const uint128 bound = (shift == 1 ? 2 * third : third) + 1;  // ceil(2^(130 - shift) / 3)
    if (floor >= bound)
        return Side::kAtLeastOne;
    return ceiling < bound ? Side::kBelowOne : Side::kUnsettled;
}

// Step 1 and the products' range for every binary exponent: the width of R
// is at least 10^k and below 10^(k+1), and the multipliers stay below 2^59.
constexpr bool ScalesHold()
{
    for (int q = kMinQ; q <= kMaxQ; ++q) {
        for (bool irregular : {false, true}) {
            const int k = irregular ? FloorLog10ThreeQuartersPow2(q) : FloorLog10Pow2(q);
            const int shift = ScaleShift(q, k);
            if (shift < 1 || shift > 4 || (kPow10[k - kMinK].hi >> 63) == 0)
                return false;
            if (WidthAgainstOne(q, k, irregular) != Side::kAtLeastOne ||
                WidthAgainstOne(q, k + 1, irregular) != Side::kBelowOne)
                return false;
        }
    }
    return true;
}
static_assert(ScalesHold());

// Exact decision for a product whose floor the approximation left open: is
// x * 2^q * 10^-k below, at or above n?
uint64_t ExactScaledBound(uint64_t x, int q, int k, uint64_t n)
{
    BigInt lhs(x);
    BigInt rhs(n);
    if (q >= 0)
        lhs.ShiftLeft(q);
    else
        rhs.ShiftLeft(-q);
    if (k <= 0)
        lhs.MulPow10(-k);
    else
        rhs.MulPow10(k);
    const int order = Compare(lhs, rhs);
    if (order == 0)
        return n;
    return order > 0 ? (n | 1) : ((n - 1) | 1);
}

// x * 2^q * 10^-k rounded to odd, for x < 2^55.
uint64_t ScaledBound(uint64_t x, int q, int k, const Pow10Entry& g)
{
    const uint64_t multiplier = x << (q + g.r + 128);  // ScaleShift(q, k)
    const uint128 low = static_cast<uint128>(multiplier) * g.lo;
    const uint128 high = static_cast<uint128>(multiplier) * g.hi + (low >> 64);
    const uint64_t top = static_cast<uint64_t>(high >> 64);
    const uint64_t middle = static_cast<uint64_t>(high);
    const uint64_t bottom = static_cast<uint64_t>(low);
    if (g.exact)
        return top | ((middle | bottom) != 0 ? 1 : 0);
    // The exact product lies in (P - multiplier, P): the floor is top unless
    // the fraction of P is below the multiplier.
    if (middle != 0 || bottom >= multiplier)
        return top | 1;
    return ExactScaledBound(x, q, k, top);
}

struct Decimal {
    uint64_t digits;
    int exponent;  // value = digits * 10^exponent
};

Decimal ShortestDecimal(uint64_t c, int q, bool irregular)
{
    const int k = irregular ? FloorLog10ThreeQuartersPow2(q) : FloorLog10Pow2(q);
    const Pow10Entry& g = kPow10[k - kMinK];
    const uint64_t open = c & 1;  // the ends of R belong to it only for even c
    const uint64_t cb = c << 2;
    const uint64_t vb = ScaledBound(cb, q, k, g);
    const uint64_t vbLow = ScaledBound(cb - (irregular ? 1 : 2), q, k, g);
    const uint64_t vbHigh = ScaledBound(cb + 2, q, k, g);

    const uint64_t s = vb >> 2;
    const uint64_t s10 = s / 10 * 10;
    const uint64_t t10 = s10 + 10;
    const bool s10In = vbLow + open <= s10 << 2;
    const bool t10In = (t10 << 2) + open <= vbHigh;
    if (s10In != t10In)
        return {s10In ? s10 : t10, k};

    const uint64_t t = s + 1;
    const bool sIn = vbLow + open <= s << 2;
    const bool tIn = (t << 2) + open <= vbHigh;
    if (sIn != tIn)
        return {sIn ? s : t, k};
    const uint64_t half = (s << 2) + 2;
    return {vb < half || (vb == half && (s & 1) == 0) ? s : t, k};
}

char* CopyText(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    auto* block = static_cast<char*>(std::malloc(size));
    if (block)
        std::memcpy(block, text, size);
    return block;
}

constexpr uint64_t kPowersOfTen[] = {
    1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull, 10000000ull, 100000000ull,
    1000000000ull, 10000000000ull, 100000000000ull, 1000000000000ull, 10000000000000ull,
    100000000000000ull, 1000000000000000ull, 10000000000000000ull, 100000000000000000ull,
    1000000000000000000ull, 10000000000000000000ull};

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace

extern "C" {

char* cy_dtoa(double value, int /*reserved*/, int* decpt, int* sign)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const int biased = static_cast<int>(bits >> 52) & 0x7FF;
    const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
    *sign = static_cast<int>(bits >> 63);
    if (biased == 0x7FF) {
        *decpt = 9999;
        if (fraction) {
            *sign = 0;
            return CopyText("NaN");
        }
        return CopyText("Infinity");
    }
    if (biased == 0 && fraction == 0) {
        *decpt = 1;
        return CopyText("0");
    }

    const uint64_t c = biased ? fraction | (uint64_t{1} << 52) : fraction;
    const int q = (biased ? biased : 1) - 1075;
    Decimal d = ShortestDecimal(c, q, fraction == 0 && biased > 1);
    // Strip trailing zeros in halving steps: fewer than 20 of them, so each
    // step leaves fewer than its own size for the next.
    if (d.digits % 10 == 0) {
        for (int step : {16, 8, 4, 2, 1}) {
            if (d.digits % kPowersOfTen[step] == 0) {
                d.digits /= kPowersOfTen[step];
                d.exponent += step;
            }
        }
    }
    // bit_width * log10(2) is the digit count or one less.
    int length = std::bit_width(d.digits) * 1233 >> 12;
    length += d.digits >= kPowersOfTen[length] ? 1 : 0;
    *decpt = length + d.exponent;

    auto* out = static_cast<char*>(std::malloc(static_cast<size_t>(length) + 1));
    if (!out)
        return nullptr;
    char* p = out + length;
    *p = '\0';
    uint64_t rest = d.digits;
    while (rest >= 10) {
        const uint64_t pair = rest % 100;
        rest /= 100;
        p -= 2;
        std::memcpy(p, kDigitPairs + pair * 2, 2);
    }
    if (p > out)
        *--p = static_cast<char>('0' + rest);
    return out;
}

void cy_freedtoa(char* digits)
{
    std::free(digits);
}

void cy_dtobyte(double value, char* out)
{
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>(bits >> (56 - 8 * i));
}

double cy_bytetod(const char* in)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | static_cast<unsigned char>(in[i]);
    return std::bit_cast<double>(bits);
}

int32_t cy_random(int32_t low, int32_t high)
{
    // The classic C library generator, one per thread so that threads
    // neither share nor race on the state.
    thread_local bool seeded = false;
    thread_local uint32_t state = 0;
    if (!seeded) {
        const uint64_t threadHash = std::hash<std::thread::id>{}(std::this_thread::get_id());
        state = static_cast<uint32_t>(std::time(nullptr)) ^ static_cast<uint32_t>(threadHash) ^
                static_cast<uint32_t>(threadHash >> 32);
        seeded = true;
    }
    state = state * 214013u + 2531011u;
    const int64_t r = (state >> 16) & 0x7FFF;
    if (high < low)
        return low;
    const int64_t range = static_cast<int64_t>(high) - low + 1;
    return static_cast<int32_t>(low + r % range);
}

void cy_memset32(int32_t* target, int32_t value, int count)
{
    if (!target)
        return;
    for (int i = 0; i < count; ++i)
        target[i] = value;
}
}
