/*
 * Checks number helpers against independent sources: shortest decimal digits against
 * std::to_chars, the big-endian image of a double against known bytes, and the random numbers
 * against a recomputed generator. Dtoa and Reference bring both digit sources into the same Digits
 * form, so the tests can compare them field by field. Doubles that went through the byte image are
 * compared as bit patterns. The last test covers a fill of 32-bit words and its bounds.
 */
#include "lumbase/text/Cy_Dtoa.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Stands for 0.digits times 10 to the power decpt, negative when sign is 1. So -2.5 is "25" with
// decpt 1 and sign 1, and 0.1 is "1" with decpt 0.
struct Digits {
    std::string digits;
    int decpt = 0;
    int sign = 0;
};

// Copies the digits and releases the block at once, so callers have nothing to free. A null result
// is reported as a failure and leaves the digits empty.
Digits Dtoa(double value)
{
    Digits out;
    char* digits = cy_dtoa(value, 0, &out.decpt, &out.sign);
    EXPECT_NE(digits, nullptr);
    if (digits)
        out.digits = digits;
    cy_freedtoa(digits);
    return out;
}

// The shortest digits std::to_chars gives, in cy_dtoa's terms.
Digits Reference(double value)
{
    char buffer[64];
    // One byte is held back because std::to_chars writes no terminator, and std::atoi below needs
    // one.
    char* last = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific).ptr;
    *last = '\0';
    Digits out;
    const char* p = buffer;
    if (*p == '-') {
        out.sign = 1;
        ++p;
    }
    // Relies on a finite value: the texts for infinity and NaN contain no 'e' that would end this
    // loop. The callers filter or build their values accordingly.
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            out.digits += *p;
    }
    // Keeps at least one digit, so zero stays "0".
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    // Scientific form has one digit before the point, while decpt counts from in front of the
    // first digit, hence the 1. For 2.5e+00 that gives 0 + 1 = 1.
    out.decpt = std::atoi(p + 1) + 1;
    return out;
}

struct DtoaRow {
    double value;
    const char* digits;
    int decpt;
    int sign;
};

TEST(CyDtoa, TellingValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Infinity and NaN are told by decpt 9999 and their text. The sign is kept for -0.0 and
    // negative infinity but dropped for NaN.
    const DtoaRow rows[] = {
        {0.1, "1", 0, 0},
        {1.0, "1", 1, 0},
        {100.0, "1", 3, 0},
        {-2.5, "25", 1, 1},
        {1.0 / 3.0, "3333333333333333", 0, 0},
        {1e20, "1", 21, 0},
        {1e21, "1", 22, 0},
        {1e22, "1", 23, 0},
        {1e23, "1", 24, 0},  // the nearest double lies below 1e23
        {123456789012345680000.0, "12345678901234568", 21, 0},
        {9007199254740991.0, "9007199254740991", 16, 0},  // 2^53 - 1
        {9007199254740992.0, "9007199254740992", 16, 0},  // 2^53
        {9007199254740993.0, "9007199254740992", 16, 0},  // reads as 2^53
        {9007199254740994.0, "9007199254740994", 16, 0},
        {0x1p54, "18014398509481984", 17, 0},  // the ulp below is half the one above
        {5e-324, "5", -323, 0},
        {1e-323, "1", -322, 0},
        {1.5e-323, "15", -322, 0},
        {2.225073858507201e-308, "2225073858507201", -307, 0},  // largest subnormal
        {DBL_MIN, "22250738585072014", -307, 0},
        {DBL_MAX, "17976931348623157", 309, 0},
        {-DBL_MAX, "17976931348623157", 309, 1},
        // Exact ties between the two nearest 17-digit candidates.
        {0x1p-25, "29802322387695312", -7, 0},     // ...3125 -> even 2
        {0x1.8p-23, "17881393432617188", -6, 0},   // ...1875 -> even 8
        {0.0, "0", 1, 0},
        {-0.0, "0", 1, 1},
        {inf, "Infinity", 9999, 0},
        {-inf, "Infinity", 9999, 1},
        {nan, "NaN", 9999, 0},
        {-nan, "NaN", 9999, 0},
    };
    for (const DtoaRow& row : rows) {
        SCOPED_TRACE(row.digits);
        const Digits got = Dtoa(row.value);
        EXPECT_EQ(got.digits, row.digits);
        EXPECT_EQ(got.decpt, row.decpt);
        EXPECT_EQ(got.sign, row.sign);
    }
}

// Random bit patterns cover every exponent evenly; the sweep over each
// binary exponent hits both table paths at their ends; decimal-born values
// (m * 10^e) are what documents hold and what lands exactly on the
// multiples of powers of ten.
TEST(CyDtoa, AgreesWithShortestToChars)
{
    std::vector<double> values;
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 random(20240611);
    while (values.size() < 200000) {
        const double value = std::bit_cast<double>(random());
        // Infinity and NaN have no digits Reference could read, and zero has a row of its own in
        // the table above.
        if (std::isfinite(value) && value != 0)
            values.push_back(value);
    }
    // Stops short of 2047, the exponent field of infinity and NaN; 0 brings in the subnormals.
    for (uint64_t biased = 0; biased < 2047; ++biased) {
        // Fraction 0 gives the powers of two, where the gap to the next lower double is in general
        // half the gap above. The others take the neighbours, the largest fraction, the middle and
        // a random one.
        for (uint64_t fraction : {uint64_t{0}, uint64_t{1}, uint64_t{2}, (uint64_t{1} << 52) - 1,
                                  uint64_t{1} << 51, random() >> 12}) {
            const double value = std::bit_cast<double>(biased << 52 | fraction);
            if (value != 0)
                values.push_back(value);
        }
    }
    std::uniform_int_distribution<int> mantissa(1, 99999999);
    // The range goes a little past what a double can hold at both ends; values that strtod turns
    // into zero or infinity are filtered out below.
    std::uniform_int_distribution<int> exponent(-330, 310);
    for (int i = 0; i < 100000; ++i) {
        const std::string text = std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
        const double value = std::strtod(text.c_str(), nullptr);
        if (value != 0 && std::isfinite(value))
            values.push_back(value);
    }

    int failures = 0;
    for (double value : values) {
        const Digits want = Reference(value);
        const Digits got = Dtoa(value);
        if (got.digits != want.digits || got.decpt != want.decpt || got.sign != want.sign) {
            ADD_FAILURE() << std::hexfloat << value << ": got " << got.digits << " e" << got.decpt
                          << ", want " << want.digits << " e" << want.decpt;
            // Ends the test after ten mismatches, since one fault could otherwise print many
            // thousands of lines.
            if (++failures == 10)
                return;
        }
    }
}

TEST(CyDtoa, ResultsAreIndependentAcrossThreads)
{
    auto work = [](uint64_t seed, int* failures) {
        std::mt19937_64 random(seed);
        for (int i = 0; i < 5000; ++i) {
            // The shift clears the sign and the top exponent bit, so the value is finite, not
            // negative and below 2. That suits Reference and makes a sign comparison needless.
            const double value = std::bit_cast<double>(random() >> 2);
            const Digits want = Reference(value);
            const Digits got = Dtoa(value);
            *failures += got.digits != want.digits || got.decpt != want.decpt;
        }
    };
    // Each thread counts in its own slot and the slots are read after the joins, so the counters
    // need no lock.
    int failures[4] = {};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back(work, i + 1, &failures[i]);
    for (auto& thread : threads)
        thread.join();
    for (int count : failures)
        EXPECT_EQ(count, 0);
}

// Every result, the special texts included, is a block of the caller's own:
// it may be written to, a later call leaves it alone, and cy_freedtoa
// releases it (a shared or static buffer would fail here, or under the
// address sanitizer). Null is ignored.
TEST(CyDtoa, EachResultIsTheCallersOwnBlock)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double value : {2.5, 0.0, inf}) {
        int decpt = 0;
        int sign = 0;
        char* first = cy_dtoa(value, 0, &decpt, &sign);
        ASSERT_NE(first, nullptr);
        const std::string text = first;
        // Damages the first result before the second call; a shared text would come back with '#'
        // in front.
        first[0] = '#';
        char* second = cy_dtoa(value, 0, &decpt, &sign);
        ASSERT_NE(second, nullptr);
        // Both blocks are still held here, so two separate allocations cannot have the same
        // address.
        EXPECT_NE(second, first);
        EXPECT_EQ(std::string(second), text);
        EXPECT_EQ(first[0], '#');
        cy_freedtoa(first);
        cy_freedtoa(second);
    }
    cy_freedtoa(nullptr);
}

TEST(CyDtoByte, BigEndianImage)
{
    struct Row {
        double value;
        unsigned char bytes[8];
    };
    const Row rows[] = {
        {1.0, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {-2.0, {0xC0, 0, 0, 0, 0, 0, 0, 0}},
        {0.1, {0x3F, 0xB9, 0x99, 0x99, 0x99, 0x99, 0x99, 0x9A}},
        {-0.0, {0x80, 0, 0, 0, 0, 0, 0, 0}},
        {5e-324, {0, 0, 0, 0, 0, 0, 0, 0x01}},
        {DBL_MAX, {0x7F, 0xEF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {std::numeric_limits<double>::infinity(), {0x7F, 0xF0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        char out[8];
        cy_dtobyte(row.value, out);
        EXPECT_EQ(std::memcmp(out, row.bytes, 8), 0) << row.value;
        // Compared as bits because -0.0 equals 0.0 as a double, which would hide a lost sign.
        EXPECT_EQ(std::bit_cast<uint64_t>(cy_bytetod(out)), std::bit_cast<uint64_t>(row.value));
    }
}

TEST(CyDtoByte, RoundTripsEveryBitPattern)
{
    std::mt19937_64 random(99);
    for (int i = 0; i < 10000; ++i) {
        // Bit patterns include NaNs with payloads and both signs.
        const uint64_t bits = random();
        char out[8];
        cy_dtobyte(std::bit_cast<double>(bits), out);
        // A NaN is unequal even to itself, so the bits are the one way to see that its payload
        // survived.
        EXPECT_EQ(std::bit_cast<uint64_t>(cy_bytetod(out)), bits);
    }
}

TEST(CyRandom, StaysInRange)
{
    struct Row {
        int32_t low;
        int32_t high;
    };
    // The full int32 range holds 4294967296 values, one more than 32 bits can count, and {0,
    // 100000} is wider than one 15-bit output. The ranges at the ends of int32 would show an
    // overflow when the offset is added.
    const Row rows[] = {{5, 5}, {0, 9}, {-3, 3}, {INT32_MIN, INT32_MAX}, {INT32_MAX - 1, INT32_MAX},
                        {INT32_MIN, INT32_MIN + 2}, {0, 100000}};
    for (const Row& row : rows) {
        for (int i = 0; i < 2000; ++i) {
            const int32_t value = cy_random(row.low, row.high);
            ASSERT_GE(value, row.low);
            ASSERT_LE(value, row.high);
        }
    }
    // A reversed range is answered with its low end.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(cy_random(10, -10), 10);
    EXPECT_EQ(cy_random(INT32_MAX, INT32_MIN), INT32_MAX);
}

TEST(CyRandom, SmallRangeReachesEveryValue)
{
    bool seen[10] = {};
    // With ten equally likely values, 1000 draws miss one of them with a chance of about 10 *
    // 0.9^1000, so a gap points to the generator and not to bad luck.
    for (int i = 0; i < 1000; ++i)
        seen[cy_random(0, 9)] = true;
    for (bool hit : seen)
        EXPECT_TRUE(hit);
}

// Three 15-bit outputs pin the hidden state down: a sequence from another
// generator would leave no state that explains it.
TEST(CyRandom, FollowsTheClassicGenerator)
{
    // The first output fixes 15 bits of the state, the next three sort out the candidates, and the
    // fifth is kept back to test the prediction.
    int32_t r[5];
    for (int32_t& value : r)
        value = cy_random(0, 32767);
    int matches = 0;
    int32_t predicted = -1;
    for (uint32_t hidden = 0; hidden < (1u << 17); ++hidden) {
        // An output is bits 16 to 30 of the state. That leaves 17 bits unknown, the low 16 and bit
        // 31, and the loop tries their 131072 combinations.
        uint32_t state = static_cast<uint32_t>(r[0]) << 16 | (hidden & 0xFFFF) | (hidden >> 16) << 31;
        bool consistent = true;
        for (int i = 1; i < 4 && consistent; ++i) {
            state = state * 214013u + 2531011u;
            consistent = static_cast<int32_t>((state >> 16) & 0x7FFF) == r[i];
        }
        if (consistent) {
            ++matches;
            predicted = static_cast<int32_t>(((state * 214013u + 2531011u) >> 16) & 0x7FFF);
        }
    }
    // At least one, not exactly one: bit 31 never reaches the lower bits in a multiplication
    // modulo 2^32, so states that differ just there give the same outputs and the same prediction.
    ASSERT_GE(matches, 1);
    EXPECT_EQ(predicted, r[4]);
}

TEST(CyRandom, ThreadsStartFromDifferentSeeds)
{
    // Both threads are alive together, so their ids differ.
    std::latch bothStarted(2);
    std::vector<int32_t> first;
    std::vector<int32_t> second;
    auto draw = [&bothStarted](std::vector<int32_t>* out) {
        bothStarted.arrive_and_wait();
        for (int i = 0; i < 8; ++i)
            out->push_back(cy_random(0, 32767));
    };
    std::thread a(draw, &first);
    std::thread b(draw, &second);
    a.join();
    b.join();
    EXPECT_NE(first, second);
}

TEST(CyMemset32, FillsExactlyCountWords)
{
    struct Row {
        int count;
        int filled;
    };
    const Row rows[] = {{0, 0}, {-5, 0}, {1, 1}, {7, 7}};
    for (const Row& row : rows) {
        int32_t words[9];
        std::fill(words, words + 9, 0x11111111);
        // Starts at the second word so that an untouched word stands on both sides. With count 7
        // it fills words[1] to words[7], and words[8] must keep its pattern. The bytes of -2
        // differ from one another, so a fill by single bytes would not pass.
        cy_memset32(words + 1, -2, row.count);
        EXPECT_EQ(words[0], 0x11111111);
        for (int i = 0; i < row.filled; ++i)
            EXPECT_EQ(words[1 + i], -2);
        // For a count of 0 or -5 this is words[1], the first word a wrong fill would hit.
        EXPECT_EQ(words[1 + row.filled], 0x11111111);
    }
    // A null target with a positive count must return without writing.
    cy_memset32(nullptr, 1, 4);
}

}  // namespace
