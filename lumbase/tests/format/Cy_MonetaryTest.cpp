/*
 * Checks money formatting against literal expected text, for doubles and for Cy_Decimal values.
 * Some tests go through a format string and a locale name or the thread's current locale; others
 * hand cy_dbltomon and cy_dectomon a hand-built lconv and conversion record, so that single fields
 * can be varied. A successful call returns the number of bytes before the terminator, and
 * CY_MON_FAILED marks failure. Tests that change the emulated locale run on a thread of their own,
 * which keeps the change away from the other tests.
 */
#include "lumbase/format/Cy_Monetary.h"

#include "lumbase/text/Cy_Locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// UTF-8 symbols of the table's telling rows.
#define WON "\xEF\xBF\xA6"     // U+FFE6
#define EURO "\xE2\x82\xAC"    // U+20AC
#define RUPEE "\xE2\x82\xA8"   // U+20A8
#define RUB "\xD1\x80\xD1\x83\xD0\xB1"

// Returns after the new thread has ended, so whatever body captures by reference stays valid. An
// ASSERT inside body leaves just the lambda, not the calling test.
template <class Body>
void OnFreshThread(Body&& body)
{
    std::thread thread(std::forward<Body>(body));
    thread.join();
}

// Builds the string from the returned count, not from the terminator, so a count that disagrees
// with the text fails the comparison too. The failure value is sorted out first because it is not
// a length.
std::string Fmon(const char* locale, const char* format, double value)
{
    char out[256];
    const unsigned int n = cy_strfmon_l(out, sizeof out, locale, format, value);
    return n == CY_MON_FAILED ? "<failed>" : std::string(out, n);
}

std::string Dfmon(const char* locale, const char* format, const char* value)
{
    Cy_Decimal d;
    d.SetString(value);
    char out[256];
    const unsigned int n = cy_decfmon_l(out, sizeof out, locale, format, d);
    return n == CY_MON_FAILED ? "<failed>" : std::string(out, n);
}

TEST(CyMonetary, FormatsByLocale)
{
    // A worked row: %#5n reserves the six places of 12,345, so 123.45 gets three fill characters
    // and 3456.781, printed as 3,456.78, gets one. With ^ there is no separator and the reserve
    // shrinks to five places, which leaves 3456 one fill character as well.
    struct Row {
        const char* locale;
        const char* format;
        double value;
        const char* text;
    } rows[] = {
        {"en_US", "%n", 1234.5, "$1,234.50"},
        {"en_US", "%n", -1234.5, "-$1,234.50"},
        {"en_US", "%i", 1234.5, "USD 1,234.50"},
        {"en_US", "%11n", 123.45, "    $123.45"},
        // Left precision: the fill covers the places of a grouped number of
        // that many digits, and both signs line up.
        {"en_US", "%#5n", 123.45, " $   123.45"},
        {"en_US", "%#5n", -123.45, "-$   123.45"},
        {"en_US", "%#5n", 3456.781, " $ 3,456.78"},
        {"en_US", "%=*#5n", 123.45, " $***123.45"},
        {"en_US", "%=*#5n", 3456.781, " $*3,456.78"},
        {"en_US", "%=0#5n", 3456.781, " $03,456.78"},
        {"en_US", "%^#5n", 3456.781, " $ 3456.78"},
        {"en_US", "%^#5.0n", 123.45, " $  123"},
        {"en_US", "%^#5.4n", 123.45, " $  123.4500"},
        {"en_US", "%^=*#5.0n", 12, " $***12"},
        {"en_US", "%(#5n", 123.45, " $   123.45 "},
        {"en_US", "%(#5n", -123.45, "($   123.45)"},
        {"en_US", "%!(#5n", 123.45, "    123.45 "},
        {"en_US", "%!(#5n", -123.45, "(   123.45)"},
        {"en_US", "%-14#5.4n", 123.45, " $   123.4500 "},
        {"en_US", "%-14#5.4n", -123.45, "-$   123.4500 "},
        {"en_US", "%14#5.4n", 123.45, "  $   123.4500"},
        {"en_US", "%=*#10.2n", -1234567.891, "-$****1,234,567.89"},
        {"en_US", "%(n", -1, "($1.00)"},
        {"en_US", "%(n", 1, "$1.00"},
        {"en_US", "%!n", -2, "-2.00"},
        // Rounding is half up on the shortest digits of the double.
        {"en_US", "%n", 2.675, "$2.68"},
        {"en_US", "%n", 0.125, "$0.13"},
        {"en_US", "%.3n", 1.0005, "$1.001"},
        {"en_US", "%.0n", 9.5, "$10"},
        {"en_US", "%n", 1e21, "$1,000,000,000,000,000,000,000.00"},
        {"ko_KR", "%n", 1234.5, WON "1,235"},
        {"ko_KR", "%n", -1234.5, WON "-1,235"},
        {"ko_KR", "%i", 1234.5, "KRW 1,235"},
        {"de_DE", "%n", 1234.5, "1.234,50 " EURO},
        {"de_DE", "%n", -1234.5, "-1.234,50 " EURO},
        {"de_DE", "%!n", 1234.5, "1.234,50"},
        // The international symbol is written whole, its fourth byte too.
        {"de_DE", "%i", 1234.5, "1.234,50 EUR "},
        {"de_CH", "%n", 1234.5, "Fr. 1'234.50"},
        {"de_CH", "%n", -1234.5, "Fr.- 1'234.50"},
        {"de_CH", "%!n", -1234.5, "-1'234.50"},
        {"de_CH", "%i", -1234.5, "CHF - 1'234.50"},
        {"en_IN", "%n", 12345678.9, RUPEE " 1,23,45,678.90"},
        {"ru_RU", "%n", 1234567.5, "1 234 567.50 " RUB},
        // A record without conventions, and a name outside the table.
        {"fr_FR", "%n", 1234.5, "1235"},
        {"fr_FR", "%n", -1234.5, "(1235)"},
        {"zz_ZZ", "%n", -1234.5, "(1234.50)"},
        {"C", "%n", 1234.5, "1234.50"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Fmon(r.locale, r.format, r.value), r.text) << r.locale << " " << r.format << " " << r.value;
}

TEST(CyMonetary, FormatLanguage)
{
    char out[64];
    EXPECT_EQ(cy_strfmon_l(out, sizeof out, "en_US", "Total: %n, %i; 100%%", 1.0, -2.5), 29u);
    EXPECT_STREQ(out, "Total: $1.00, -USD 2.50; 100%");

    // Malformed formats: + combined with (, a conversion cut off by the end of the string, # or .
    // without digits, and an unknown letter. In the last entry valid literal text precedes the
    // fault, and it must not stay in the buffer either.
    const char* errors[] = {"%+(n", "%(+n", "%", "%=", "%=*", "%#n", "%.n", "%#5.n", "%d", "%5", "ok %q"};
    for (const char* format : errors) {
        // Filling out first proves that the empty string seen afterwards was written by the
        // failing call and is not left from an earlier one.
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(cy_strfmon_l(out, sizeof out, "en_US", format, 1.0), CY_MON_FAILED) << format;
        EXPECT_STREQ(out, "") << format;
    }
    // A null format counts as an empty one: it succeeds with 0 bytes, which a caller can tell from
    // CY_MON_FAILED.
    EXPECT_EQ(cy_strfmon_l(out, sizeof out, "en_US", nullptr), 0u);
    EXPECT_STREQ(out, "");
}

TEST(CyMonetary, FormatsDecimals)
{
    EXPECT_EQ(Dfmon("en_US", "%n", "1234.5"), "$1,234.50");
    EXPECT_EQ(Dfmon("en_US", "%n", ".33333333333333333333333333333333"), "$0.33");
    EXPECT_EQ(Dfmon("en_US", "%n", "2.675"), "$2.68");
    EXPECT_EQ(Dfmon("en_US", "%n", "-0.005"), "-$0.01");
    // Every conversion formats the same value.
    EXPECT_EQ(Dfmon("en_US", "%n = %i", "7"), "$7.00 = USD 7.00");
    // A full window gains nothing when no fraction digit is kept.
    EXPECT_EQ(Dfmon("en_US", "%^.0n", "12345678901234567890123456789012"), "$12345678901234567890123456789012");
    EXPECT_EQ(Dfmon("en_US", "%^.2n", "99999999999999999999999999999999"), "$99999999999999999999999999999999.00");
    // Rounding carries through all the nines and adds an integer digit, so grouping has to work on
    // the rounded number: 9999.99999 becomes 10000.0000 and then gains its separator.
    EXPECT_EQ(Dfmon("en_US", "%.4n", "9999.99999"), "$10,000.0000");
    EXPECT_EQ(Dfmon("en_US", "%.40n", "1e-35"), "$0.0000000000000000000000000000000000100000");
    EXPECT_EQ(Dfmon("ko_KR", "%n", "-1234.5"), WON "-1,235");
    EXPECT_EQ(Dfmon("de_DE", "%=*#6n", "-12.344"), "-*****12,34 " EURO);

    Cy_Decimal special;
    special.SetInfinity(-1);
    char out[64];
    EXPECT_EQ(cy_decfmon_l(out, sizeof out, "en_US", "%n", special), 10u);
    EXPECT_STREQ(out, "-$Infinity");
}

// Every layout of sign and symbol, for a negative amount.
TEST(CyMonetary, SignAndSymbolPlacement)
{
    // The three chars go into n_cs_precedes, n_sep_by_space and n_sign_posn. 127 is CHAR_MAX where
    // char is signed, the C library's mark for a value that is not available; the last rows expect
    // it to act as parentheses for the position, no space for the separation and symbol first for
    // precedes.
    struct Row {
        char precedes, separation, position;
        const char* text;
    } rows[] = {
        {1, 0, 1, "-$1.50"},   {1, 1, 1, "-$ 1.50"},  {1, 2, 1, "- $1.50"},  {1, 1, 2, "$ 1.50-"},
        {1, 2, 2, "$1.50 -"},  {1, 1, 3, "-$ 1.50"},  {1, 2, 3, "- $1.50"},  {1, 1, 4, "$- 1.50"},
        {1, 2, 4, "$ -1.50"},  {0, 0, 1, "-1.50$"},   {0, 1, 1, "-1.50 $"},  {0, 2, 1, "- 1.50$"},
        {0, 1, 2, "1.50 $-"},  {0, 2, 2, "1.50$ -"},  {0, 1, 3, "1.50 -$"},  {0, 2, 3, "1.50- $"},
        {0, 1, 4, "1.50 $-"},  {0, 2, 4, "1.50$ -"},  {1, 1, 0, "($ 1.50)"}, {0, 1, 0, "(1.50 $)"},
        {1, 1, 127, "($ 1.50)"}, {1, 127, 1, "-$1.50"}, {127, 0, 1, "-$1.50"},
    };
    lconv lc = {};
    lc.decimal_point = const_cast<char*>(".");
    lc.currency_symbol = const_cast<char*>("$");
    lc.positive_sign = const_cast<char*>("");
    lc.negative_sign = const_cast<char*>("-");
    lc.frac_digits = 2;
    // The three -1 values leave width, left precision and right precision unset, so the two
    // decimals come from lc.frac_digits.
    _CY_MON_CONV_INFO conv = {CY_MON_GROUPING | CY_MON_SYMBOL, ' ', -1, -1, -1};
    for (const Row& r : rows) {
        lc.n_cs_precedes = r.precedes;
        lc.n_sep_by_space = r.separation;
        lc.n_sign_posn = r.position;
        char out[32];
        const unsigned int n = cy_dbltomon(out, sizeof out, -1.5, &conv, &lc);
        ASSERT_NE(n, CY_MON_FAILED);
        EXPECT_EQ(std::string(out, n), r.text) << int(r.precedes) << int(r.separation) << int(r.position);
    }

    // A negative sign the locale leaves empty still shows.
    lc.negative_sign = const_cast<char*>("");
    // Set again because the loop left the values of its last row, with 127 in n_cs_precedes.
    lc.n_cs_precedes = 1;
    lc.n_sep_by_space = 0;
    lc.n_sign_posn = 1;
    char out[32];
    cy_dbltomon(out, sizeof out, -1.5, &conv, &lc);
    EXPECT_STREQ(out, "-$1.50");
}

TEST(CyMonetary, ParsedConversions)
{
    lconv lc = {};
    lc.decimal_point = const_cast<char*>(".");
    lc.mon_thousands_sep = const_cast<char*>(",");
    lc.mon_grouping = const_cast<char*>("\3");
    lc.currency_symbol = const_cast<char*>("$");
    lc.int_curr_symbol = const_cast<char*>("USD ");
    lc.negative_sign = const_cast<char*>("-");
    lc.frac_digits = 2;
    lc.int_frac_digits = 3;
    lc.p_cs_precedes = lc.n_cs_precedes = 1;
    lc.p_sign_posn = lc.n_sign_posn = 1;
    char out[64];
    // No conversion: flags 0xFF, so international and in parentheses.
    EXPECT_EQ(cy_dbltomon(out, sizeof out, -1234.5, nullptr, &lc), 15u);
    EXPECT_STREQ(out, "(USD 1,234.500)");

    // Width 12, left precision 6, right precision 1 and no grouping flag, so the separator in lc
    // is not used. 1234.56 rounds to 1234.6, two asterisks fill the six integer places, and with
    // the reserved sign place and the symbol that makes 10 characters; two spaces pad it to 12.
    _CY_MON_CONV_INFO conv = {CY_MON_SYMBOL, '*', 12, 6, 1};
    Cy_Decimal d;
    d.SetString("1234.56");
    EXPECT_EQ(cy_dectomon(out, sizeof out, d, &conv, &lc), 12u);
    EXPECT_STREQ(out, "   $**1234.6");
    conv.flags |= CY_MON_LEFT_JUSTIFY;
    cy_dectomon(out, sizeof out, d, &conv, &lc);
    EXPECT_STREQ(out, " $**1234.6  ");
}

// Writes stop at size, terminator included, and a result that does not fit
// fails whole.
TEST(CyMonetary, NeverWritesBeyondSize)
{
    // %n gives $1,234.50, 9 characters, so size 9 fails for want of the terminator and size 10
    // succeeds. The last three rows ask for huge widths and precisions, up to a value beyond the
    // range of int; they must fail as too large rather than wrap to a small number.
    struct Row {
        const char* format;
        unsigned int size;
        unsigned int result;
    } rows[] = {
        {"%n", 0, CY_MON_FAILED},       {"%n", 1, CY_MON_FAILED},  {"%n", 9, CY_MON_FAILED},
        {"%n", 10, 9},                  {"abcdef%n", 15, CY_MON_FAILED}, {"abcdef%n", 16, 15},
        {"%n abcdef", 15, CY_MON_FAILED}, {"%30n", 30, CY_MON_FAILED}, {"%30n", 31, 30},
        {"%-30n", 30, CY_MON_FAILED},   {"%#40n", 40, CY_MON_FAILED}, {"%.40n", 40, CY_MON_FAILED},
        {"%999999999n", 64, CY_MON_FAILED}, {"%.2147483647n", 64, CY_MON_FAILED},
        {"%#99999999999999999999n", 64, CY_MON_FAILED},
    };
    for (const Row& r : rows) {
        // 32 guard bytes follow the usable size, so a write just past size lands in memory the
        // test owns and shows up as a changed '#'. At size 0 the guard starts at the first byte:
        // not even a terminator may be written.
        std::vector<char> buffer(r.size + 32, '#');
        EXPECT_EQ(cy_strfmon_l(buffer.data(), r.size, "en_US", r.format, 1234.5), r.result)
            << r.format << " in " << r.size;
        for (size_t i = r.size; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], '#') << r.format << " wrote byte " << i << " of size " << r.size;

        Cy_Decimal d;
        d.SetString("1234.5");
        std::vector<char> second(r.size + 32, '#');
        EXPECT_EQ(cy_decfmon_l(second.data(), r.size, "en_US", r.format, d), r.result) << r.format;
        for (size_t i = r.size; i < second.size(); ++i)
            ASSERT_EQ(second[i], '#') << r.format << " wrote byte " << i << " of size " << r.size;
    }
    EXPECT_EQ(cy_strfmon_l(nullptr, 64, "en_US", "%n", 1.0), CY_MON_FAILED);

    std::vector<char> buffer(9 + 32, '#');
    EXPECT_EQ(cy_dbltomon(buffer.data(), 9, 1e300, nullptr, nullptr), CY_MON_FAILED);
    EXPECT_EQ(buffer[9], '#');
}

// Formatting reads a named locale's conventions; it switches nothing, neither
// the thread's emulated locale nor the process's.
TEST(CyMonetary, NamedLocaleSwitchesNothing)
{
    OnFreshThread([] {
        // Copied into a string because a later setlocale call may overwrite the storage it
        // returns.
        const std::string processLocale = std::setlocale(LC_ALL, nullptr);
        // Two categories get different locales, so a reset of either would show in the queries
        // below, where a null name asks without setting.
        EXPECT_STREQ(CySetLocaleCore(CY_LC_MONETARY, "en_US"), "en_US");
        EXPECT_STREQ(CySetLocaleCore(CY_LC_CTYPE, "ko_KR"), "ko_KR");

        EXPECT_EQ(Fmon("de_DE", "%n", 1.5), "1,50 " EURO);
        // The literal is split because a hex escape takes in every hex digit that follows, and the
        // 3 would join \xA5.
        EXPECT_EQ(Dfmon("ja_JP", "%n", "3"), "\xEF\xBF\xA5" "3");
        EXPECT_NE(Fmon("", "%!n", 1.5), "<failed>");

        EXPECT_STREQ(CySetLocaleCore(CY_LC_MONETARY, nullptr), "en_US");
        EXPECT_STREQ(CySetLocaleCore(CY_LC_CTYPE, nullptr), "ko_KR");
        EXPECT_STREQ(cy_localeconv()->currency_symbol, "$");
        EXPECT_EQ(processLocale, std::setlocale(LC_ALL, nullptr));
        char out[32];
        cy_strfmon(out, sizeof out, "%n", 1.5);
        EXPECT_STREQ(out, "$1.50");
    });
}

TEST(CyMonetary, CurrentConventionsAreTheThreads)
{
    OnFreshThread([] {
        char out[32];
        // The initial "C" locale has the default conventions.
        cy_strfmon(out, sizeof out, "%n", 1234.5);
        EXPECT_STREQ(out, "1234.50");
        CySetLocaleCore(CY_LC_MONETARY, "ko_KR");
        cy_strfmon(out, sizeof out, "%n", 1234.5);
        EXPECT_STREQ(out, WON "1,235");
        Cy_Decimal d;
        d.SetString("-5");
        cy_decfmon(out, sizeof out, "%n", d);
        EXPECT_STREQ(out, WON "-5");
        // A null name selects the thread's current conventions, here still ko_KR with no fraction
        // digits.
        EXPECT_EQ(Fmon(nullptr, "%i", 7), "KRW 7");
    });
}

}  // namespace
