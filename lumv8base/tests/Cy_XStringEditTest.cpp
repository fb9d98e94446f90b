// The text's searches without case, edits, number readings and its XML
// and quoted forms.
#include "lumv8base/text/Cy_XString.h"

#include <gtest/gtest.h>

#include <string>

namespace lumrt {
namespace {

// Checks the text class by literal results: searches and slices, edits in place, number and truth
// readings, and the XML and quoted forms. U copies a text by its counted length, so a comparison
// covers the whole text and not just the part before a zero. The tables print the input text when
// a row fails.
std::u16string U(const Cy_XString& text)
{
    return std::u16string(text.GetString(), static_cast<size_t>(text.GetLength()));
}

TEST(CyXStringEdit, SearchesAndSlices)
{
    Cy_XString text(u"Hello, World");
    EXPECT_EQ(7, text.FindNoCase(u"wORLD"));
    // The match starts at 7, so a search from 8 misses it.
    EXPECT_EQ(-1, text.FindNoCase(u"world", 8));
    EXPECT_EQ(0, text.FindNoCase(u""));
    // The earliest position wins, not the order of the set: the o at 4 comes before the comma at
    // 5. From 6 on, the next hit is the o at 8.
    EXPECT_EQ(4, text.FindOneOf(u",o"));
    EXPECT_EQ(8, text.FindOneOf(u",o", 6));
    EXPECT_EQ(-1, text.FindOneOf(u"xyz"));
    EXPECT_EQ(-1, text.FindOneOf(nullptr));
    EXPECT_EQ(u"World", U(text.Right(5)));
    EXPECT_EQ(u"Hello, World", U(text.Right(99)));
    EXPECT_EQ(u"", U(text.Right(0)));
    EXPECT_EQ(0, text.CompareNoCase(u"hello, world"));
    // An empty text sorts before any other, and a null argument compares as empty.
    EXPECT_EQ(-1, Cy_XString().CompareNoCase(u"a"));
    EXPECT_EQ(0, Cy_XString().CompareNoCase(nullptr));
    EXPECT_EQ(1, text.CompareNoCase(u"hello"));
    // Only A-Z fold.
    EXPECT_NE(0, Cy_XString(u"\u00C9").CompareNoCase(u"\u00E9"));

    Cy_XString padded(u" \t x \r\n");
    padded.TrimLeft();
    EXPECT_EQ(u"x \r\n", U(padded));
    padded.TrimRight();
    EXPECT_EQ(u"x", U(padded));
}

TEST(CyXStringEdit, EditsInPlaceLeaveSharedCopiesAlone)
{
    Cy_XString text(u"abcdef");
    Cy_XString copy(text);
    // text and copy start out with the same content, and the edit must not show through in copy.
    EXPECT_EQ(8, text.Insert(2, u"XY"));
    EXPECT_EQ(u"abXYcdef", U(text));
    EXPECT_EQ(u"abcdef", U(copy));
    // Insert clamps its index: -4 puts the text at the front and 99 at the end, so the length goes
    // from 8 to 9 to 10.
    EXPECT_EQ(9, text.Insert(-4, u"<"));
    EXPECT_EQ(10, text.Insert(99, u">"));
    EXPECT_EQ(u"<abXYcdef>", U(text));
    EXPECT_EQ(7, text.Delete(3, 3));
    EXPECT_EQ(u"<abdef>", U(text));
    // The count is cut at the end: from index 5 of seven units only two go, leaving 5. A negative
    // index deletes nothing, unlike Insert, which clamps it.
    EXPECT_EQ(5, text.Delete(5, 99));
    EXPECT_EQ(5, text.Delete(-1, 2));
    EXPECT_EQ(u"<abde", U(text));

    struct Row {
        const char16_t* text;
        const char16_t* from;
        const char16_t* to;
        int32_t count;
        const char16_t* result;
    } rows[] = {
        {u"a.b.c", u".", u"::", 2, u"a::b::c"}, {u"aaaa", u"aa", u"a", 2, u"aa"}, {u"abc", u"", u"x", 0, u"abc"},
        {u"abc", u"d", u"x", 0, u"abc"},         {u"abab", u"ab", u"", 2, u""},     {u"abc", u"b", nullptr, 1, u"ac"},
    };
    for (const Row& row : rows) {
        Cy_XString edit(row.text);
        // Matches do not overlap and replaced text is not searched again: "aaaa" holds two "aa"
        // and ends as "aa", not "a". An empty search text changes nothing, and a null replacement
        // deletes the matches.
        EXPECT_EQ(row.count, edit.Replace(row.from, row.to)) << Cy_XString(row.text).ToUtf8String();
        EXPECT_EQ(std::u16string(row.result), U(edit));
    }
}

TEST(CyXStringEdit, NumbersAndTruth)
{
    struct Long {
        const char16_t* text;
        int radix;
        int32_t value;
    } longs[] = {
        {u"  -42xyz", 10, -42}, {u"+7", 10, 7},         {u"ff", 16, 255},           {u"0xFF", 16, 255},
        {u"0x1A", 0, 26},       {u"017", 0, 15},        {u"19", 0, 19},            {u"101", 2, 5},
        {u"zz", 36, 1295},      {u"99999999999", 10, INT32_MAX}, {u"-99999999999", 10, INT32_MIN},
        {u"-2147483648", 10, INT32_MIN}, {u"abc", 10, 0}, {u"", 10, 0},             {u"12", 1, 0},
        {u"0x", 16, 0},
    };
    // Radix 0 takes the base from the prefix, so "017" is 1 * 8 + 7 = 15 and "19" stays decimal.
    // Values out of range stop at the int32_t limits, and radix 1 reads as 0.
    for (const Long& row : longs)
        EXPECT_EQ(row.value, Cy_XString(row.text).StrToLong(row.radix)) << Cy_XString(row.text).ToUtf8String();

    struct Double {
        const char16_t* text;
        double value;
    } doubles[] = {{u"1.5e3", 1500}, {u" -0.25x", -0.25}, {u"1,5", 1}, {u"", 0}, {u"x", 0}};
    // Reading stops at the first character that does not fit, so the comma in "1,5" ends the
    // number at 1.
    for (const Double& row : doubles)
        EXPECT_EQ(row.value, Cy_XString(row.text).StrToDouble()) << Cy_XString(row.text).ToUtf8String();

    struct Truth {
        const char16_t* text;
        bool value;
    } truths[] = {{u"true", true}, {u" TRUE ", true}, {u"false", false}, {u"1", true},
                  {u"0", false},   {u"0.5", true},    {u"", false},      {u"yes", false}};
    // Anything but the two words is judged as a number that is not zero: "0.5" is true without
    // being cut to 0, and "yes" is false.
    for (const Truth& row : truths)
        EXPECT_EQ(row.value, Cy_XString(row.text).StrToBoolean()) << Cy_XString(row.text).ToUtf8String();
    EXPECT_EQ(u"true", U(XStrTab::_true_str));
    EXPECT_EQ(u"false", U(XStrTab::_false_str));
}

TEST(CyXStringEdit, XmlAndQuotedForms)
{
    EXPECT_EQ(u"a &amp; &lt;b&gt; &quot;c&quot; &apos;d&apos;", U(Cy_XString(u"a & <b> \"c\" 'd'").XmlEncode()));
    struct Row {
        const char16_t* text;
        const char16_t* decoded;
    } rows[] = {
        {u"&lt;a&gt; &amp;amp;", u"<a> &amp;"},
        {u"&#65;&#x42;&#X43;", u"ABC"},
        {u"&#x1F600;", u"\U0001F600"},
        {u"&nope; &amp", u"&nope; &amp"},
        {u"&#0; &#xD800; &#x110000; &#;", u"&#0; &#xD800; &#x110000; &#;"},
        {u"&#99999999999999;", u"&#99999999999999;"},
        {u"& this is no reference;", u"& this is no reference;"},
    };
    // Decoding is a single pass, so "&amp;amp;" gives "&amp;" and not "&". References that are
    // unknown, unterminated, zero, a surrogate or above 0x10FFFF stay as written.
    for (const Row& row : rows)
        EXPECT_EQ(std::u16string(row.decoded), U(Cy_XString(row.text).XmlDecode()))
            << Cy_XString(row.text).ToUtf8String();

    Cy_XString raw(u"say \"hi\" \\ bye");
    Cy_XString quoted = raw.Quote();
    EXPECT_EQ(u"\"say \\\"hi\\\" \\\\ bye\"", U(quoted));
    EXPECT_EQ(U(raw), U(quoted.Unquote()));
    EXPECT_EQ(u"plain", U(Cy_XString(u"plain").Unquote()));
    // A lone quote is not a pair, so it must stay, while two quotes unquote to the empty text.
    EXPECT_EQ(u"\"", U(Cy_XString(u"\"").Unquote()));
    EXPECT_EQ(u"", U(Cy_XString(u"\"\"").Unquote()));
}

}  // namespace
}  // namespace lumrt
