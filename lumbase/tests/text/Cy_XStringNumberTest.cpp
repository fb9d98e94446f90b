/*
 * Pins down the number side of Cy_XString: doubles and integers written as text, with and without
 * a locale, and text read back as int, double or boolean. The Text helpers format into a
 * short-lived string and return a copy, so rows compare by content. Most tests are tables of input
 * and expected output, where a new edge case is one more row. The last test ties both directions
 * together by writing pseudo-random doubles and reading them back. One test changes the thread's
 * numeric locale and has to put it back for the tests after it.
 */
#include "lumbase/text/Cy_XString.h"

#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/text/Cy_Locale.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// A null locale gives the plain form, with no grouping. The result is copied out because the
// string it points into ends with this call.
std::string Text(double v, const char* locale = nullptr)
{
    Cy_XString s;
    s.Set(v, locale);
    return s.GetString();
}

// The locale has no default here, so a one-argument call with an integer would convert it and pick
// the double overload.
std::string Text(int32_t v, const char* locale)
{
    Cy_XString s;
    s.Set(v, locale);
    return s.GetString();
}

TEST(CyXStringNumber, DoubleText)
{
    // The rows sit on both sides of each switch to exponent form: 1e20 is written out but 1e21 is
    // not, and 0.00001 is but 0.000001 is not. Negative zero loses its sign.
    struct Row {
        double value;
        const char* text;
    } rows[] = {
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {0.00001, "0.00001"},
        {0.000001, "1e-6"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {-1.5e-7, "-1.5e-7"},
        {123.456, "123.456"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {NAN, "NaN"},
        {INFINITY, "Infinity"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Text(r.value), r.text);
}

TEST(CyXStringNumber, PlainIntegerText)
{
    // The smallest int32 is written as a subtraction because 2147483648 does not fit an int.
    const struct {
        int32_t value;
        const char* text;
    } rows[] = {
        {0, "0"}, {7, "7"}, {-1, "-1"}, {10, "10"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Text(r.value, nullptr), r.text);
    Cy_XString s;
    // The casts choose the unsigned overload; the same 32 bits taken as signed would print -1.
    s.Set(uint32_t(4294967295u));
    EXPECT_STREQ(s.GetString(), "4294967295");
    s.Set(uint32_t(0));
    EXPECT_STREQ(s.GetString(), "0");
}

TEST(CyXStringNumber, LocaleGroupingAndDecimalPoint)
{
    EXPECT_EQ(Text(int32_t(-1234567), "en_US"), "-1,234,567");
    EXPECT_EQ(Text(int32_t(-2147483647 - 1), "en_US"), "-2,147,483,648");
    EXPECT_EQ(Text(int32_t(123), "en_US"), "123");
    // Grouping sizes come from the locale: the last three digits, then pairs, so 12345678 splits
    // as 1, 23, 45, 678.
    EXPECT_EQ(Text(int32_t(12345678), "en_IN"), "1,23,45,678");
    EXPECT_EQ(Text(int32_t(-5), nullptr), "-5");
    EXPECT_EQ(Text(int32_t(-5), "fr_FR"), "-5");  // a record without a negative sign
    EXPECT_EQ(Text(int32_t(-1234), "zz_ZZ"), "-1234");
    EXPECT_EQ(Text(1234.5, "de_DE"), "1.234,5");
    // Exponent form gets neither grouping nor the locale's decimal sign.
    EXPECT_EQ(Text(1e22, "de_DE"), "1e+22");
    EXPECT_EQ(Text(1234567.25, "en_US"), "1,234,567.25");
    EXPECT_EQ(Text(0.5, "de_DE"), "0,5");
    // A locale whose record has no decimal point still separates the fraction.
    EXPECT_EQ(Text(1234.5, "fr_FR"), "1234.5");
    EXPECT_EQ(Text(1234.5, "zz_ZZ"), "1234.5");
}

TEST(CyXStringNumber, FormattingLeavesTheThreadLocaleAlone)
{
    EXPECT_STREQ(CySetLocaleCore(CY_LC_NUMERIC, "en_US"), "en_US");
    Text(1234.5, "de_DE");
    Text(int32_t(1), "ko_KR");
    // A null name asks for the current locale without changing it, so this shows that formatting
    // with de_DE and ko_KR left en_US in place.
    EXPECT_STREQ(CySetLocaleCore(CY_LC_NUMERIC, nullptr), "en_US");
    EXPECT_STREQ(cy_localeconv()->decimal_point, ".");
    // Later tests in the same process expect the C locale.
    CyRuntimeSetLocale(CY_LC_ALL, "C");
}

TEST(CyXStringNumber, TextToInt32)
{
    // Strict reading rejects the whole text on a trailing letter, so "12abc" gives 0, while
    // lenient reading keeps the leading 12. A value too large for the type, 1e30, gives INT32_MIN.
    struct Row {
        const char* text;
        int lenient;
        int32_t value;
    } rows[] = {
        {"12.7", 0, 12}, {"12abc", 0, 0}, {"true", 0, 1}, {"12abc", 1, 12},
        {" 42 ", 0, 42}, {"", 0, 0},      {"1e3", 0, 1000}, {"1e30", 0, INT32_MIN},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Cy_XString(r.text).ToInt32(10, r.lenient), r.value) << r.text;
    EXPECT_EQ(Cy_XString("ff").ToInt32(16, 0), 255);
    EXPECT_EQ(Cy_XString("-1").ToUInt32(10, 0), 0xFFFFFFFFu);
    EXPECT_EQ(Cy_XString("12").ConvToInt32(10), 12);
    EXPECT_EQ(Cy_XString("12x").ConvToInt32(10), 0);
}

TEST(CyXStringNumber, TextToDouble)
{
    // With radix 0 the prefix decides: "017" is octal, 8 + 7 = 15, but the 9 in "019" makes it
    // decimal. A "0x" prefix wins even over radix 10, and "d" works as an exponent mark.
    struct Row {
        const char* text;
        int radix, lenient;
        double value;
    } rows[] = {
        {"0x1A", 0, 0, 26},  {"017", 0, 0, 15},       {"019", 0, 0, 19},      {"12  ", 0, 0, 12},
        {"Infinity", 0, 0, INFINITY}, {"-Infinity", 0, 0, -INFINITY}, {"true", 0, 0, 1},
        {"false", 0, 0, 0},  {"12abc", 0, 1, 12},     {"0.5", 0, 0, 0.5},     {"07.5", 0, 0, 7.5},
        {"1d2", 0, 0, 100},  {"0x10", 10, 0, 16},     {"101", 2, 0, 5},       {"", 0, 0, 0},
        {"-3.25e-1", 0, 0, -0.325},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Cy_XString(r.text).ToDouble(r.radix, r.lenient), r.value) << r.text;
    // NaN is unequal to itself, so these inputs can't be rows of the table above.
    for (const char* nan : {"abc", "0x1G", "12abc", "--1"})
        EXPECT_TRUE(std::isnan(Cy_XString(nan).ToDouble(0, 0))) << nan;
    EXPECT_TRUE(std::isnan(Cy_XString("abc").ToDouble(0, 1)));
    EXPECT_TRUE(std::isnan(Cy_XString("Infinity").ConvToDouble(0)));
    EXPECT_EQ(Cy_XString(" 2.5 ").ConvToDouble(0), 2.5);
}

TEST(CyXStringNumber, IntDoubleAndBoolean)
{
    EXPECT_EQ(Cy_XString("3.9").ToIntDouble(), 3);
    // The fraction is cut toward zero, so the result is -3 and not -4.
    EXPECT_EQ(Cy_XString("-3.9").ToIntDouble(), -3);
    EXPECT_EQ(Cy_XString("0x10").ToIntDouble(), 16);
    EXPECT_TRUE(std::isnan(Cy_XString("x").ToIntDouble()));
    // Numbers count by their whole part, so "0.4" is false. Other text is true, apart from
    // "false", the empty text and both infinities.
    struct Row {
        const char* text;
        int value;
    } rows[] = {{"Infinity", 0}, {"-Infinity", 0}, {"false", 0}, {"abc", 1}, {"0.0", 0},
                {"", 0},         {"true", 1},      {"2", 1},     {"0.4", 0}};
    for (const auto& r : rows)
        EXPECT_EQ(Cy_XString(r.text).ToBoolean(), r.value) << r.text;
}

TEST(CyXStringNumber, CompatibilityTests)
{
    // What matters is an optional sign, blanks allowed around it, and then a digit. What follows
    // the digit is not looked at, so "5x" passes and ".5" fails.
    struct Row {
        const char* text;
        int value;
    } rows[] = {{" - 5", 1}, {"+1", 1}, {"5x", 1}, {"x5", 0}, {"", 0}, {"+-1", 0}, {".5", 0}};
    for (const auto& r : rows) {
        Cy_XString s(r.text);
        EXPECT_EQ(s.IsCompatibleToInteger(), r.value) << r.text;
        EXPECT_EQ(s.IsCompatibleToDouble(), r.value);
        EXPECT_EQ(s.IsCompatibleToDecimal(), r.value);
    }
    EXPECT_EQ(Cy_XString("2024").IsCompatibleToDateTime(), 1);
    // Unlike the three checks above, this one does not skip a leading blank.
    EXPECT_EQ(Cy_XString(" 2024").IsCompatibleToDateTime(), 0);
}

TEST(CyXStringNumber, StaticHelpers)
{
    EXPECT_STREQ(Cy_XString::FromInteger(-7).GetString(), "-7");
    EXPECT_STREQ(Cy_XString::FromDouble(2.5).GetString(), "2.5");
    EXPECT_STREQ(Cy_XString::FromBoolean(3).GetString(), "true");
    EXPECT_STREQ(Cy_XString::FromBoolean(0).GetString(), "false");
}

TEST(CyXStringNumber, DoubleTextRoundTrips)
{
    // Every finite double written as text reads back to itself.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    // A xorshift generator with a fixed seed: a failure repeats on the next run, and a nonzero
    // state can't turn into zero.
    for (int i = 0; i < 20000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double v;
        // Taking the bits as a double spreads the samples over the whole exponent range,
        // subnormals included.
        std::memcpy(&v, &state, sizeof v);
        if (!std::isfinite(v))
            continue;
        Cy_XString s;
        s.Set(v, nullptr);
        // Negative zero is written as "0", so zero of either sign is compared with plain zero.
        ASSERT_EQ(s.ToDouble(0, 0), v == 0 ? 0 : v) << s.GetString();
    }
}

}  // namespace
