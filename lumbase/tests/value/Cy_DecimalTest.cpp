/*
 * Checks a decimal value that holds up to 32 digits as eight base-10000 groups, from parsing and
 * conversion through comparison and arithmetic to printing. Table rows go in as text: Dec builds
 * the operands, Apply runs one operation in place, and Text gives the string that is compared.
 * Where printed text hides a difference, such as zero against a NaN of sign 0, or plus against
 * minus infinity, the tests compare Form's dump or the fields themselves. A fixture file adds a
 * larger set of products, quotients and remainders. No test leaves a value behind for another, so
 * their order is free.
 */
#include "lumbase/value/Cy_Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#ifndef LUM_TEST_DATA_DIR
#error "LUM_TEST_DATA_DIR must name lumbase/tests/data"
#endif

namespace {

// A decimal from a row of a table: "+inf", "-inf", "nan", "zero"
// (SetInt32(0)) or text for SetString.
Cy_Decimal Dec(const char* text)
{
    Cy_Decimal d;
    const std::string t = text;
    // The words are matched before SetString because text such as "abc" parses to NaN, and because
    // "zero" and "0" are different records: SetInt32(0) gives sign 0, while the text "0" gives
    // sign 1. Division and remainder treat the two differently, so tables need both spellings.
    if (t == "+inf")
        d.SetInfinity(1);
    else if (t == "-inf")
        d.SetInfinity(-1);
    else if (t == "nan")
        d.SetNaN();
    else if (t == "zero")
        d.SetInt32(0);
    else
        d.SetString(text);
    return d;
}

std::string Text(const Cy_Decimal& d)
{
    // The characters are copied into the returned std::string before the temporary from ToString
    // is destroyed, so the result outlives it.
    return d.ToString().GetString();
}

// Dumps the raw record as special, sign, weight, count and groups. Group k is worth groups[k] *
// 10000^(weight - 1 - k): -123456.12 gives "0 -1 2 3 [12 3456 1200 0 ...]", that is 12 * 10000 +
// 3456 + 1200 / 10000.
std::string Form(const _CYDECIMAL& d)
{
    std::ostringstream s;
    s << d.special << ' ' << d.sign << ' ' << d.weight << ' ' << d.count << " [";
    // All eight groups are printed whatever count says, so leftovers behind the used groups also
    // fail a comparison. Groups carry no leading zeros: 0001 shows as 1.
    for (int k = 0; k < 8; ++k)
        s << (k ? " " : "") << d.groups[k];
    return s.str() + "]";
}

// Largest finite value, eight groups of 9999. It lives at namespace scope, so the c_str() pointers
// stored in table rows stay valid while a test runs.
const std::string k32Nines(32, '9');

TEST(CyDecimal, ReadsText)
{
    // The special column is 0 for a finite value, 1 for infinity and -1 for NaN; printed text
    // alone cannot tell a parsed NaN from zero. The window counts groups, not digits: in 1.2345...
    // the lone 1 takes a whole group, which leaves seven groups, or 28 fraction digits, and the
    // final 9999 is dropped. An exponent of 65536 cut to 16 bits would be 0 and print "1", hence
    // that row.
    struct Row {
        const char* text;
        const char* printed;
        int special;
    } rows[] = {
        {"", "0", 0},
        {nullptr, "0", 0},
        {" \t\r\n", "0", -1},  // nothing but blanks: NaN (sign 0 prints "0")
        {"-", "0", -1},
        {"abc", "0", -1},
        {".", "0", 0},
        {"12abc", "12", 0},
        {"1e3", "1000", 0},
        {"1.5E-2", "0.015", 0},
        {"12345.6789e2", "1234567.89", 0},
        {"9999e-1", "999.9", 0},
        {"1e", "1", 0},
        {"007", "7", 0},
        {"000", "0", 0},
        {" -+ 42", "-42", 0},
        {"-0.5", "-0.5", 0},
        {"-0", "0", 0},
        {"123456789012345678901234567890123", "Infinity", 1},
        {"-123456789012345678901234567890123", "Infinity", 1},
        // Fraction digits beyond the window go without rounding.
        {"1.23456789012345678901234567899999", "1.2345678901234567890123456789", 0},
        // A leading 0 costs a group: the 32nd place survives only from ".".
        // A zero integer part leaves the whole window to the fraction.
        {"0.00000000000000000000000000000001", "0.00000000000000000000000000000001", 0},
        {"0.000000000000000040000000400000004", "0.000000000000000040000000400000004", 0},
        {".00000000000000000000000000000001", "0.00000000000000000000000000000001", 0},
        // A shifted full window rounds the digit it loses half up.
        {"12345678901234567890123456789012e-1", "1234567890123456789012345678901", 0},
        {"12345678901234567890123456789015e-1", "1234567890123456789012345678902", 0},
        {"12345678901234567890123456789012e1", "Infinity", 1},
        // Exponents saturate instead of wrapping.
        {"1e99999", "Infinity", 1},
        {"1e65536", "Infinity", 1},
    };
    for (const Row& r : rows) {
        Cy_Decimal d;
        d.SetString(r.text);
        EXPECT_EQ(Text(d), r.printed) << (r.text ? r.text : "(null)");
        EXPECT_EQ(d.special, r.special) << (r.text ? r.text : "(null)");
    }

    // A large negative exponent leaves a tiny value, not zero or garbage;
    // beyond 10^-32000, where its text would no longer fit the stored form,
    // the value is zero.
    Cy_Decimal tiny;
    tiny.SetString("-1e-30000");
    EXPECT_EQ(tiny.special, 0);
    // Comparing with null compares with zero, so a negative result proves that the sign and a
    // nonzero digit both survived.
    EXPECT_LT(tiny.CompDecimal(nullptr), 0);
    EXPECT_LE(tiny.ToString().GetLength(), 32767);
    tiny.SetString("-1e-99999");
    EXPECT_EQ(tiny.special, 0);
    EXPECT_EQ(tiny.CompDecimal(nullptr), 0);

    // At the edge the text a tiny value prints must read back as the same
    // value: zero groups in front of its digits count toward the limit.
    for (const char* edge : {".000000007998e-31999", "7998e-32003", "1e-32000", "1e-32004"}) {
        Cy_Decimal first;
        first.SetString(edge);
        Cy_Decimal again;
        again.SetString(first.ToString().GetString());
        EXPECT_EQ(first.CompDecimal(&again), 0) << edge;
        EXPECT_EQ(first.ToString().Compare(again.ToString().GetString()), 0) << edge;
    }
}

TEST(CyDecimal, RecordForms)
{
    // "0.5" and ".5" must give one record, as a zero integer part takes no group when fraction
    // digits follow. Count is not always trimmed: "1." has a count of 8 with seven zero groups, so
    // equal values can have different records.
    struct Row {
        const char* text;
        const char* form;
    } rows[] = {
        {"", "0 0 0 0 [0 0 0 0 0 0 0 0]"},
        {"0", "0 1 1 1 [0 0 0 0 0 0 0 0]"},
        {"0.5", "0 1 0 1 [5000 0 0 0 0 0 0 0]"},
        {".5", "0 1 0 1 [5000 0 0 0 0 0 0 0]"},
        {"12", "0 1 1 1 [12 0 0 0 0 0 0 0]"},
        {"-123456.12", "0 -1 2 3 [12 3456 1200 0 0 0 0 0]"},
        {"1.", "0 1 1 8 [1 0 0 0 0 0 0 0]"},
        {"abc", "-1 0 0 0 [0 0 0 0 0 0 0 0]"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Form(Dec(r.text)), r.form) << r.text;

    Cy_Decimal d;
    d.SetMax();
    EXPECT_EQ(Form(d), "0 1 8 8 [9999 9999 9999 9999 9999 9999 9999 9999]");
    EXPECT_EQ(Text(d), k32Nines);
    // d still holds eight groups of 9999 here, so this also shows that SetInt32 clears the whole
    // record and not just the first group.
    d.SetInt32(0);
    EXPECT_EQ(Form(d), "0 0 0 0 [0 0 0 0 0 0 0 0]");
    d.SetInfinity(-1);
    EXPECT_EQ(Form(d), "1 -1 0 0 [0 0 0 0 0 0 0 0]");
}

TEST(CyDecimal, Int32AndDouble)
{
    // The lowest int32 is written as a subtraction because 2147483648 does not fit an int. Its
    // magnitude has no positive int32 counterpart, which makes it the edge case for splitting off
    // the sign.
    const int32_t ints[] = {0, 5, -9999, 10000, 123456789, -2147483647 - 1, 2147483647};
    for (int32_t v : ints) {
        Cy_Decimal d;
        d.SetInt32(v);
        EXPECT_EQ(Text(d), std::to_string(v));
        EXPECT_EQ(d.ToInt32(), v);
    }
    // Conversion cuts toward zero on both sides, so -2.9 gives -2 and not -3.
    EXPECT_EQ(Dec("2.9").ToInt32(), 2);
    EXPECT_EQ(Dec("-2.9").ToInt32(), -2);
    EXPECT_EQ(Dec(".9").ToInt32(), 0);
    EXPECT_EQ(Dec("99999999999").ToInt32(), int32_t(1215752191));  // wraps modulo 2^32
    EXPECT_EQ(Dec("+inf").ToInt32(), 0);

    // Doubles must arrive as their short decimal text: 0.1 prints as "0.1", without the tail of
    // its binary expansion. 1e40 needs 41 digits and so becomes infinity.
    struct Row {
        double value;
        const char* printed;
    } rows[] = {
        {0.1, "0.1"},          {-1234.5, "-1234.5"},
        {1e21, "1000000000000000000000"},
        {1e-7, "0.0000001"},   {-0.0, "0"},
        {1e40, "Infinity"},
    };
    for (const Row& r : rows) {
        Cy_Decimal d;
        d.SetDouble(r.value);
        EXPECT_EQ(Text(d), r.printed) << r.value;
        if (std::fabs(r.value) < 1e32) {
            EXPECT_EQ(d.ToDouble(), r.value) << r.value;
        }
    }
    Cy_Decimal d;
    d.SetDouble(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(Form(d), "-1 0 0 0 [0 0 0 0 0 0 0 0]");
    d.SetDouble(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(Form(d), "1 -1 0 0 [0 0 0 0 0 0 0 0]");
    EXPECT_EQ(d.ToDouble(), 0.0);
    // The nearest double to the 32 digits, not an accumulation of errors.
    EXPECT_EQ(Dec(".33333333333333333333333333333333").ToDouble(), 1.0 / 3);
    EXPECT_EQ(Dec("123456789.123456789").ToDouble(), 123456789.123456789);
}

TEST(CyDecimal, Compares)
{
    // 10000 against 9999.9999 shows that weight must be compared before groups: the first groups
    // are 1 and 9999, but the weights are 2 and 1. NaN equals itself and sorts below 1, unlike a
    // NaN double, which is unordered.
    struct Row {
        const char* a;
        const char* b;
        int order;
    } rows[] = {
        {"0.5", ".5", 0},       {"0", "", 0},          {"-0", "zero", 0},   {"0.50000", ".5", 0},
        {"2", "10", -1},        {"-2", "-10", 1},      {"1.0001", "1.00009", 1},
        {"1e-30", "zero", 1},   {"-1e-30", "0", -1},   {"-1", "1", -1},
        {"+inf", "1", 1},       {"-inf", "-1e30", -1}, {"5", "+inf", -1},   {"5", "-inf", 1},
        {"nan", "nan", 0},      {"nan", "1", -1},      {"1", "nan", 1},
        {"10000", "9999.9999", 1},
    };
    for (const Row& r : rows) {
        const Cy_Decimal a = Dec(r.a), b = Dec(r.b);
        const int got = a.CompDecimal(&b);
        // Only the sign of the result is checked, so CompDecimal may return any positive or
        // negative number.
        EXPECT_EQ((got > 0) - (got < 0), r.order) << r.a << " vs " << r.b;
    }
    EXPECT_GT(Dec("3").CompDecimal(nullptr), 0);
    EXPECT_EQ(Dec("0").CompDecimal(nullptr), 0);
}

// op is '+', '-', '*', '/' or '%'.
std::string Apply(const char* a, char op, const char* b)
{
    // The operation overwrites its left operand, so x is both input and result, while y stays
    // const.
    Cy_Decimal x = Dec(a);
    const Cy_Decimal y = Dec(b);
    switch (op) {
    case '+': x.AddDecimal(&y); break;
    case '-': x.SubDecimal(&y); break;
    case '*': x.MulDecimal(&y); break;
    case '/': x.DivDecimal(&y); break;
    default: x.ModDecimal(&y); break;
    }
    return Text(x);
}

// Holds borrowed pointers, so the strings behind a row must outlive the RunRows call.
struct OpRow {
    const char* a;
    char op;
    const char* b;
    const char* result;
};

void RunRows(const std::vector<OpRow>& rows)
{
    for (const OpRow& r : rows)
        EXPECT_EQ(Apply(r.a, r.op, r.b), r.result) << r.a << ' ' << r.op << ' ' << r.b;
}

TEST(CyDecimal, AddsAndSubtracts)
{
    // In the first row the large operand fills all eight groups with integer digits, so 0.5 is
    // rounded to 1 before the addition and 0.4999 to 0. Subtraction rounds the operand in the same
    // way: 10^31 - 0.5 becomes 10^31 - 1. A NaN on the right prints "NaN", but a left one from
    // SetNaN keeps sign 0 and prints "0".
    RunRows({
        // The smaller operand is rounded half up to the larger's window.
        {"12345678901234567890123456789012", '+', "0.5", "12345678901234567890123456789013"},
        {"12345678901234567890123456789012", '+', "0.4999", "12345678901234567890123456789012"},
        {"1234567890123456789012345678901.2", '+', "0.05", "1234567890123456789012345678901"},
        {"10000000000000000000000000000000", '-', "0.5", "9999999999999999999999999999999"},
        {"10000000000000000000000000000000", '-', "0.4999", "10000000000000000000000000000000"},
        // Carries move the window, or overflow it.
        {"9999.9999", '+', "0.0001", "10000"},
        {"99999999999999999999999999999999", '+', "1", "Infinity"},
        {"-99999999999999999999999999999999", '-', "1", "Infinity"},
        {".00000000000000000000000000000001", '+', "1", "1"},
        {"0.00000000000000000000000000000001", '+', "1", "1"},
        // Signs, cancellation and forms of zero.
        {"1.5", '-', "1.4", "0.1"},
        {"5", '-', "5", "0"},
        {"-5", '+', "3", "-2"},
        {"3", '-', "5", "-2"},
        {"-3", '-', "-5", "2"},
        {"zero", '+', "-7", "-7"},
        {"zero", '-', "7", "-7"},
        {"0", '-', "7", "-7"},
        {"7", '+', "zero", "7"},
        {"10000.5", '-', "10000", "0.5"},
        // Specials.
        {"+inf", '-', "+inf", "NaN"},
        {"+inf", '+', "-inf", "NaN"},
        {"+inf", '+', "+inf", "Infinity"},
        {"+inf", '+', "5", "Infinity"},
        {"1", '+', "nan", "NaN"},
        {"1", '-', "+inf", "Infinity"},
        {"nan", '+', "1", "0"},  // SetNaN's NaN stays as it was
    });
    // The infinity a subtraction makes takes the negated sign.
    Cy_Decimal x = Dec("1");
    const Cy_Decimal inf = Dec("+inf");
    x.SubDecimal(&inf);
    // Both infinities print "Infinity", so the sign can only be checked on the field.
    EXPECT_EQ(x.special, 1);
    EXPECT_EQ(x.sign, -1);
    x = Dec("4");
    x.AddDecimal(nullptr);
    EXPECT_EQ(Text(x), "4");
}

TEST(CyDecimal, Multiplies)
{
    // Squaring 9999999999999999.9999999999999999 is (10^16 - 10^-16)^2 = 10^32 - 2 + 10^-32, which
    // rounds to 99...98; rounding partial products could miss that. In the row with 0.5, the exact
    // product ends in 25 at the 33rd place, and half up makes it 3 at the 32nd.
    RunRows({
        {"0.5", '*', "0.5", "0.25"},
        {"1.5", '*', "0.5", "0.75"},
        {"2", '*', "0.0001", "0.0002"},
        {"99999999", '*', "99999999", "9999999800000001"},
        {"-99999999", '*', "99999999", "-9999999800000001"},
        {k32Nines.c_str(), '*', "10", "Infinity"},
        {"1e-20", '*', "1e-20", "0"},  // far below the window
        // Rounded once, half up, on the exact product.
        {".33333333333333333333333333333333", '*', "3", "0.99999999999999999999999999999999"},
        {".10000000000000000000000000000005", '*', "0.5", "0.05000000000000000000000000000003"},
        {"9999999999999999.9999999999999999", '*', "9999999999999999.9999999999999999",
         "99999999999999999999999999999998"},
        {"+inf", '*', "zero", "NaN"},
        {"+inf", '*', "0", "NaN"},
        {"-inf", '*', "2", "Infinity"},
        {"5", '*', "nan", "NaN"},
        {"5", '*', "zero", "0"},
        {"zero", '*', "5", "0"},
    });
    Cy_Decimal x = Dec("3");
    x.MulDecimal(nullptr);
    // A null factor counts as zero and leaves the sign 0 record, whereas AddDecimal with null
    // leaves the value as it was.
    EXPECT_EQ(Form(x), "0 0 0 0 [0 0 0 0 0 0 0 0]");
    x = Dec("2");
    const Cy_Decimal minusInf = Dec("-inf");
    x.MulDecimal(&minusInf);
    EXPECT_EQ(x.special, 1);
    EXPECT_EQ(x.sign, -1);
}

TEST(CyDecimal, Divides)
{
    // 100 / 7 puts 14 in one group and 28 fraction digits in the other seven; the next digit is 1,
    // so nothing is rounded up. 2 / 3 is followed by another 6, so its last digit becomes 7.
    RunRows({
        {"1", '/', "3", "0.33333333333333333333333333333333"},
        {"2", '/', "3", "0.66666666666666666666666666666667"},
        {"-2", '/', "3", "-0.66666666666666666666666666666667"},
        {"100", '/', "7", "14.2857142857142857142857142857"},
        {"1.5", '/', "1.6", "0.9375"},
        // Every quotient keeps 32 significant digits.
        {"1", '/', "1.0001", "0.99990000999900009999000099990001"},
        {"1e28", '/', "0.5", "20000000000000000000000000000"},
        {k32Nines.c_str(), '/', "0.5", "Infinity"},
        {"zero", '/', "zero", "0"},
        {"5", '/', "0", "Infinity"},
        {"5", '/', "zero", "0"},  // infinity with sign 0
        {"5", '/', "+inf", "0"},
        {"+inf", '/', "5", "Infinity"},
        {"+inf", '/', "+inf", "NaN"},
        {"1", '/', "1e-40", "Infinity"},
        {"1e-40", '/', "1e3", "0"},
    });
    // The window floats below 1: tiny quotients keep their digits.
    Cy_Decimal x = Dec("1");
    const Cy_Decimal allNines = Dec(k32Nines.c_str());
    x.DivDecimal(&allNines);
    // Weight -7 puts the first group at 10000^-8, so a 1 there is 10^-32, the rounded value of 1 /
    // (10^32 - 1).
    EXPECT_EQ(Form(x), "0 1 -7 1 [1 0 0 0 0 0 0 0]");
    x = Dec("1e-28");
    const Cy_Decimal three = Dec("3");
    x.DivDecimal(&three);
    EXPECT_EQ(Form(x), "0 1 -7 8 [3333 3333 3333 3333 3333 3333 3333 3333]");
    x = Dec("5");
    const Cy_Decimal zero = Dec("zero");
    x.DivDecimal(&zero);
    // A divisor with sign 0 gives an infinity with sign 0, which prints as "0". The null divisor
    // below acts like a zero with a sign instead, and the infinity keeps the sign of -5.
    EXPECT_EQ(Form(x), "1 0 0 0 [0 0 0 0 0 0 0 0]");
    x = Dec("-5");
    x.DivDecimal(nullptr);
    EXPECT_EQ(Form(x), "1 -1 0 0 [0 0 0 0 0 0 0 0]");
}

TEST(CyDecimal, Remainders)
{
    // The remainder takes the sign of the dividend: -10 % 3 is -1 and 7 % -2 is 1. With 7e-28 as
    // divisor the integer quotient has 59 digits, so the remainder cannot be derived from a
    // quotient rounded to 32.
    RunRows({
        {"14", '%', "7", "0"},
        {"100000", '%', "7", "5"},
        {"5.5", '%', "0.25", "0"},
        {"1e30", '%', "7", "1"},
        {"10.5", '%', "3", "1.5"},
        {"-10", '%', "3", "-1"},
        {"7", '%', "-2", "1"},
        {"3", '%', "7", "3"},
        {k32Nines.c_str(), '%', ".00000000000000000000000000000003", "0"},
        {"12345678901234567890123456789012", '%', "0.0000000000000000000000000007", "0.0000000000000000000000000006"},
        {"5", '%', "zero", "5"},
        {"5", '%', "+inf", "0"},
        {"+inf", '%', "5", "Infinity"},
        {"+inf", '%', "nan", "NaN"},
    });
    Cy_Decimal x = Dec("5");
    const Cy_Decimal signedZero = Dec("0");
    x.ModDecimal(&signedZero);
    // A zero with sign 1 gives NaN, while the sign 0 zero in the table leaves the dividend 5
    // unchanged.
    EXPECT_EQ(x.special, -1);
}

// Products, quotients and remainders against exact arithmetic
// (tools/gen_decimal_fixture.py).
TEST(CyDecimal, AgreesWithExactArithmetic)
{
    std::ifstream in(LUM_TEST_DATA_DIR "/decimal_ops.txt");
    ASSERT_TRUE(in.good()) << "missing " LUM_TEST_DATA_DIR "/decimal_ops.txt";
    std::string line;
    int rows = 0, failures = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string op, a, b, expected;
        // Each line is op, a, b and expected, separated by tabs, with the last field running to
        // the end of the line. A line with too few fields ends the test at once.
        ASSERT_TRUE(std::getline(fields, op, '\t') && std::getline(fields, a, '\t') &&
                    std::getline(fields, b, '\t') && std::getline(fields, expected))
            << line;
        ++rows;
        // Any op other than "mul" and "div" runs as a remainder, so a new operation in the fixture
        // needs its own branch here.
        const char symbol = op == "mul" ? '*' : op == "div" ? '/' : '%';
        const std::string got = Apply(a.c_str(), symbol, b.c_str());
        // The counter rises only on a mismatch, because && evaluates it second. The first 20
        // mismatches are reported in full and the rest are only counted, which keeps a broad
        // failure readable.
        if (got != expected && ++failures <= 20)
            ADD_FAILURE() << op << ' ' << a << ' ' << b << "\n  expected " << expected << "\n  got      " << got;
    }
    EXPECT_EQ(failures, 0);
    // Without this check an empty fixture would pass, since no rows means no failures.
    EXPECT_GT(rows, 1000) << "fixture truncated";
}

TEST(CyDecimal, ObjectAndStatics)
{
    Cy_Decimal d = Dec("12.5");
    EXPECT_STREQ(d.GetTypeName(), "Decimal");
    EXPECT_TRUE(d.IsInstanceOf("Decimal"));
    EXPECT_TRUE(d.IsInstanceOf(Cy_Object::_TypeCode()));

    Cy_Decimal copy;
    copy.FromObject(&d);
    EXPECT_EQ(Text(copy), "12.5");
    // Copying from itself, from null or from an object that is not a decimal must leave the value
    // alone, so 12.5 is still expected after all three calls.
    copy.FromObject(&copy);
    copy.FromObject(nullptr);
    Cy_Object plain;
    copy.FromObject(&plain);
    EXPECT_EQ(Text(copy), "12.5");

    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_FALSE(Cy_Decimal::_ZeroDecimal.IsNull());
    EXPECT_EQ(Text(*Cy_Decimal::_ZeroDecimal), "0");
    EXPECT_STREQ(Cy_Decimal::_ZeroString.GetString(), "0");

    Cy_DecimalPtr held(new Cy_Decimal(d));
    // The pointer must be the sole owner of the new object: a count of 2 here would keep it alive
    // after held is gone.
    EXPECT_EQ(held->GetRefCount(), 1);
    EXPECT_EQ(Text(*held), "12.5");
}

TEST(CyDecimal, PrintsAndFormats)
{
    EXPECT_EQ(Text(Dec("-0.5")), "-0.5");
    EXPECT_EQ(Text(Dec("-inf")), "Infinity");
    EXPECT_EQ(Text(Dec("1e-30")), "0.000000000000000000000000000001");
    EXPECT_EQ(Text(Dec("1e28")), "10000000000000000000000000000");
    EXPECT_EQ(Text(Dec("-12.3400")), "-12.34");
    // A value from far below the window prints every place, nothing more.
    const std::string tiny = Text(Dec("1e-999"));
    // "0." takes two characters and the 999 decimal places the rest, which makes 1001.
    EXPECT_EQ(tiny.size(), 1001u);
    EXPECT_EQ(tiny.substr(0, 4), "0.00");
    EXPECT_EQ(tiny.back(), '1');

    // The locale does not change this text: de_DE still gives a point and no grouping, while
    // ToCurrencyString below follows the locale's separators and pads to two decimals.
    EXPECT_STREQ(Dec("1234.5").ToLocaleString("de_DE").GetString(), "1234.5");
    EXPECT_STREQ(Dec("1234.5").ToCurrencyString("%n", "en_US").GetString(), "$1,234.50");
    EXPECT_STREQ(Dec("-1234.5").ToCurrencyString("%n", "de_DE").GetString(), "-1.234,50 \xE2\x82\xAC");
    EXPECT_STREQ(Dec("1").ToCurrencyString("%(n", "en_US").GetString(), "$1.00");
    // The + and ( flags both choose how a sign is shown. Together they give empty text, though (
    // alone formats normally.
    EXPECT_STREQ(Dec("1").ToCurrencyString("%+(n", "en_US").GetString(), "");
    EXPECT_STREQ(Dec("1").ToCurrencyString("%200n", "en_US").GetString(), "");  // beyond 127 bytes
}

}  // namespace
