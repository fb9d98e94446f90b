/*
 * Checks the text-to-number scanners for double, signed and unsigned 32-bit values, both for the
 * value and for how many characters they consume. The table tests scan each text twice, with and
 * without an end pointer, and expect the same value. Doubles are compared bit by bit, and the hard
 * rounding cases come from exact decimal strings built here with digit-by-digit arithmetic. A
 * further test prints random doubles in shortest form and reads them back.
 */
#include "lumbase/text/Cy_NumberScan.h"

#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every text is scanned from a heap copy of exactly its size, so a read past
// the terminating NUL is caught by the address sanitizer.
class ExactCopy {
public:
    explicit ExactCopy(const std::string& text) : data_(new char[text.size() + 1])
    {
        // Copies the terminating NUL too. Scanning the std::string directly would not do, since
        // spare capacity behind its text could hide a read past the end.
        std::memcpy(data_.get(), text.c_str(), text.size() + 1);
    }
    const char* get() const { return data_.get(); }

private:
    std::unique_ptr<char[]> data_;
};

// decimal * factor, for building exact decimal images of binary fractions.
std::string Times(const std::string& decimal, uint32_t factor)
{
    // Works from the last digit to the first, as on paper. For "25" times 5, the 5 gives 25, so 5
    // is written and 2 carried; the 2 gives 12, so 2 is written and 1 carried, and the loop below
    // puts that 1 in front: "125".
    std::string out(decimal.size(), '0');
    uint64_t carry = 0;
    for (size_t i = decimal.size(); i-- > 0;) {
        const uint64_t digit = static_cast<uint64_t>(decimal[i] - '0') * factor + carry;
        out[i] = static_cast<char>('0' + digit % 10);
        carry = digit / 10;
    }
    // The remaining carry can have several digits, as with "9" times 99, where 1 is written and 89
    // is still to be placed in front.
    for (; carry; carry /= 10)
        out.insert(out.begin(), static_cast<char>('0' + carry % 10));
    return out;
}

// Yields decimal * factor^exponent. Since 2^-n equals 5^n * 10^-n, Power("1", 5, 1075) gives the
// exact digits of 2^-1075, with the power of ten added later as an exponent.
std::string Power(std::string decimal, uint32_t factor, int exponent)
{
    for (int i = 0; i < exponent; ++i)
        decimal = Times(decimal, factor);
    return decimal;
}

// Borrows through trailing zeros, so "1000" becomes "0999" with its length unchanged. The number
// must contain a nonzero digit, because the search for one has no lower bound.
std::string MinusOne(std::string decimal)
{
    size_t i = decimal.size() - 1;
    for (; decimal[i] == '0'; --i)
        decimal[i] = '9';
    --decimal[i];
    return decimal;
}

// consumed is the distance from the start of the text to the end pointer. It is 0 when no number
// was found, even if blanks or a sign came first.
struct DoubleRow {
    std::string text;
    double value;
    size_t consumed;
};

void CheckDoubles(const std::vector<DoubleRow>& rows)
{
    for (const DoubleRow& row : rows) {
        SCOPED_TRACE(row.text.substr(0, 60));
        const ExactCopy text(row.text);
        const char* end = nullptr;
        const double value = CyScanDouble(text.get(), &end);
        // Comparing bits tells -0.0 from 0.0, which == would treat as equal, and reports a result
        // that is off by a single unit in the last place.
        EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(row.value))
            << std::hexfloat << value << " want " << row.value;
        EXPECT_EQ(static_cast<size_t>(end - text.get()), row.consumed);
        EXPECT_EQ(std::bit_cast<uint64_t>(CyScanDouble(text.get(), nullptr)), std::bit_cast<uint64_t>(value));
    }
}

TEST(CyScanDouble, Grammar)
{
    const double inf = std::numeric_limits<double>::infinity();
    // An exponent letter counts only if a digit follows, directly or after a sign, so "1e+" is 1
    // with one character consumed. "0x1A" reads as 0 and stops at the x. Huge exponents are
    // consumed in full and give infinity or zero, while "-0e99999999999" keeps its sign.
    CheckDoubles({
        {" -12.5e2", -1250.0, 8},
        {"\t\n\v\f\r 7", 7.0, 7},
        {"+3", 3.0, 2},
        {"1d3", 1000.0, 3},
        {"1D-2", 0.01, 4},
        {"2E+2x", 200.0, 4},
        {"1e", 1.0, 1},
        {"1e+", 1.0, 1},
        {"1d-z", 1.0, 1},
        {".5", 0.5, 2},
        {"5.", 5.0, 2},
        {"1.e1", 10.0, 4},
        {"-.5e-1", -0.05, 6},
        {"123.456e-2", 1.23456, 10},
        {"1.2.3", 1.2, 3},
        {"0x1A", 0.0, 1},
        {"-0", -0.0, 2},
        {"0.000", 0.0, 5},
        {".", 0.0, 0},
        {"-.", 0.0, 0},
        {".e5", 0.0, 0},
        {" +", 0.0, 0},
        {"", 0.0, 0},
        {"   ", 0.0, 0},
        {"e5", 0.0, 0},
        {"inf", 0.0, 0},
        {"-infinity", 0.0, 0},
        {"nan", 0.0, 0},
        {"1e400", inf, 5},
        {"-1e400", -inf, 6},
        {"1e-400", 0.0, 6},
        {"1e99999999999999999999", inf, 22},
        {"1e-99999999999999999999", 0.0, 23},
        {"-0e99999999999", -0.0, 14},
        {"4.9406564584124654e-324", 0x1p-1074, 23},
        {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022, 23},
    });
}

TEST(CyScanDouble, RoundsCorrectlyAcrossLongDigitStrings)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Exact decimal images of halfway points: 2^-1075 (between 0 and the
    // smallest subnormal), 5 * 2^-1075 (between 2 and 3 of it) and
    // (2^54 - 1) * 2^970 (between DBL_MAX and the first value that overflows).
    const std::string half = Power("1", 5, 1075);                    // * 10^-1075
    const std::string fiveHalves = Times(half, 5);                   // * 10^-1075
    const std::string top = Power("18014398509481983", 2, 970);      // an integer
    const std::string zeros60(60, '0');
    const std::string zeros900(900, '0');
    const std::string nines900(900, '9');
    // Appending 61 digits scales the integer by 10^61, so the exponent falls by the same 61 to
    // keep the value just above the halfway point.
    const std::string past = "e-" + std::to_string(1075 + 61);       // after 60 zeros and a 1

    auto all = [](const std::string& text) { return DoubleRow{text, 0.0, text.size()}; };
    std::vector<DoubleRow> rows;
    auto add = [&](const std::string& text, double value) { rows.push_back({text, value, text.size()}); };
    add(half + "e-1075", 0.0);                            // tie: 0 is even
    add(half + zeros60 + "1" + past, 0x1p-1074);          // just above: 813 digits
    add(half + zeros900 + "e-1975", 0.0);                 // zeros never tip a tie
    add(fiveHalves + "e-1075", 0x1p-1073);                // tie: 2 units, the even one
    add(fiveHalves + zeros60 + "1" + past, 0x3p-1074);
    add(top, inf);                                        // tie: 2^1024 is even, and overflows
    add(MinusOne(top) + "." + nines900, DBL_MAX);
    // 2^53 + 1 lies midway between the neighbouring doubles 2^53 and 2^53 + 2. The next row adds a
    // 1 after 900 zeros, which must be enough to round up.
    add("9007199254740993", 0x1p53);                      // tie: 2^53 is even
    add("9007199254740993." + zeros900 + "1", 0x1p53 + 2);
    add("9007199254740993" + zeros900 + "e-900", 0x1p53);
    add("4503599627370497.5", 0x1p52 + 2);
    add("1" + std::string(2000, '0') + "e-2000", 1.0);
    add("0." + std::string(1000, '0') + "1e1001", 1.0);
    add("-0." + std::string(1000, '0') + "1e1001", -1.0);
    // Digit position and exponent beyond any range a double needs still
    // offset each other exactly.
    add("1" + std::string(1000000, '0') + "e-1000000", 1.0);
    add("0." + std::string(1000000, '0') + "1e1000001", 1.0);
    rows.push_back(all(std::string(5000, '0')));
    CheckDoubles(rows);
}

// Shortest forms of random doubles read back bit for bit, in fixed notation
// (up to 309 integer digits or 323 leading zeros) and in scientific notation
// with either exponent letter.
TEST(CyScanDouble, ReadsBackShortestForms)
{
    // The fixed seed gives the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(5);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
        // Random bit patterns spread over the whole exponent range, subnormals included, where
        // random decimal values would cluster. Infinities and NaNs are skipped below.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        for (auto format : {std::chars_format::fixed, std::chars_format::scientific}) {
            // The longest fixed forms have a sign, "0." and up to 323 zeros, 326 characters in
            // all, which leaves room for the digits. One byte is held back for the NUL that
            // to_chars does not write.
            char buffer[400];
            *std::to_chars(buffer, buffer + sizeof buffer - 1, value, format).ptr = '\0';
            std::string text = buffer;
            if (i % 2 && format == std::chars_format::scientific)
                text[text.find('e')] = 'D';
            const ExactCopy copy(text);
            const char* end = nullptr;
            const double got = CyScanDouble(copy.get(), &end);
            if (std::bit_cast<uint64_t>(got) != std::bit_cast<uint64_t>(value) ||
                static_cast<size_t>(end - copy.get()) != text.size()) {
                ADD_FAILURE() << text;
                ++failures;
            }
        }
    }
}

struct LongRow {
    const char* text;
    int radix;
    int32_t value;
    size_t consumed;
};

TEST(CyScanLong, Grammar)
{
    // Radix 0 takes the base from the prefix, so "019" is octal and stops at the 9. "0x" without a
    // hex digit consumes just the zero. Values out of range are clamped, yet all their digits are
    // consumed. A radix of 1, 37 or -2 reads nothing.
    const LongRow rows[] = {
        {"0x1A", 0, 26, 4},
        {"0X1a", 16, 26, 4},
        {"1A", 16, 26, 2},
        {"017", 0, 15, 3},
        {"019", 0, 1, 2},
        {"08", 0, 0, 1},
        {"0", 0, 0, 1},
        {"0x", 0, 0, 1},
        {"0xg", 16, 0, 1},
        {"-0x", 0, 0, 2},
        {"0x1A", 10, 0, 1},
        {"0x1A", 8, 0, 1},
        {"  +7z", 10, 7, 4},
        {"\t\n-12", 0, -12, 5},
        {"7z", 36, 7 * 36 + 35, 2},
        {"zZ", 36, 35 * 36 + 35, 2},
        {"1012", 2, 5, 3},
        {"2147483647", 10, INT32_MAX, 10},
        {"2147483648", 10, INT32_MAX, 10},
        {"-2147483648", 10, INT32_MIN, 11},
        {"-2147483649", 10, INT32_MIN, 11},
        {"99999999999999999999999x", 0, INT32_MAX, 23},
        {"-0x80000000", 0, INT32_MIN, 11},
        {"0x80000000", 0, INT32_MAX, 10},
        {"-", 10, 0, 0},
        {"+-1", 10, 0, 0},
        {"", 0, 0, 0},
        {"  ", 0, 0, 0},
        {"x", 16, 0, 0},
        {"12", 1, 0, 0},
        {"12", 37, 0, 0},
        {"12", -2, 0, 0},
    };
    for (const LongRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " radix " + std::to_string(row.radix));
        const ExactCopy text(row.text);
        const char* end = nullptr;
        EXPECT_EQ(CyScanLong(text.get(), &end, row.radix), row.value);
        EXPECT_EQ(static_cast<size_t>(end - text.get()), row.consumed);
        EXPECT_EQ(CyScanLong(text.get(), nullptr, row.radix), row.value);
    }
}

struct ULongRow {
    const char* text;
    int radix;
    uint32_t value;
    size_t consumed;
};

TEST(CyScanULong, Grammar)
{
    // A minus sign negates modulo 2^32, so "-1" gives 0xFFFFFFFF and "-4294967295" gives 1. If the
    // digits alone exceed the range, as in "-4294967296", the result is UINT32_MAX whatever the
    // sign.
    const ULongRow rows[] = {
        {"4294967295", 10, UINT32_MAX, 10},
        {"4294967296", 10, UINT32_MAX, 10},
        {"2147483648", 0, 2147483648u, 10},
        {"-1", 10, 0xFFFFFFFFu, 2},
        {"-4294967295", 10, 1, 11},
        {"-4294967296", 10, UINT32_MAX, 11},
        {"0xFFFFFFFF", 0, 0xFFFFFFFFu, 10},
        {"0x100000000", 0, UINT32_MAX, 11},
        {"  -0x10", 16, 0xFFFFFFF0u, 7},
        {"0777", 0, 511, 4},
        {"0x", 16, 0, 1},
        {"z", 10, 0, 0},
        {"5", 99, 0, 0},
    };
    for (const ULongRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " radix " + std::to_string(row.radix));
        const ExactCopy text(row.text);
        const char* end = nullptr;
        EXPECT_EQ(CyScanULong(text.get(), &end, row.radix), row.value);
        EXPECT_EQ(static_cast<size_t>(end - text.get()), row.consumed);
        EXPECT_EQ(CyScanULong(text.get(), nullptr, row.radix), row.value);
    }
}

}  // namespace
