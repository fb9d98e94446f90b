// CTokenizer over the texts the adaptors split: tool output lines, option
// lists, quoted names.
#include "vcs/common/text/CTokenizer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Splits texts with a tokenizer that keeps a position, so each read starts where the one before it
// stopped. The helper drains a tokenizer through HasMoreTokens and NextToken, which lets a table
// row compare a whole split at once. The other tests make several calls on one object, because
// what they check is the position a read leaves behind or the default it gives back.
std::vector<CString> Tokens(const CString& text, const CString& delimiters)
{
    CTokenizer tokenizer(text, delimiters);
    std::vector<CString> out;
    while (tokenizer.HasMoreTokens())
        out.push_back(tokenizer.NextToken());
    return out;
}

TEST(Tokenizer, SplitsAtEveryDelimiter)
{
    struct Row {
        const char16_t* text;
        const char16_t* delimiters;
        std::vector<CString> tokens;
    };
    // The delimiters are a set of characters, so \r\n counts as two of them and leaves an empty
    // token between l1 and l2. A delimiter ends a token but opens none at the end of the text:
    // "a," gives one token, not two.
    const Row rows[] = {
        {u"a,,b", u",", {u"a", u"", u"b"}},
        {u"a,", u",", {u"a"}},
        {u"l1\r\nl2", u"\r\n", {u"l1", u"", u"l2"}},
        {u",", u",", {u""}},
        {u"", u",", {}},
        {u"a;b,c", u",;", {u"a", u"b", u"c"}},
        {u"abc", u"", {u"abc"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Tokens(row.text, row.delimiters), row.tokens) << CString(row.text).ToUtf8();
}

TEST(Tokenizer, QuotedTokenSkipsToTheNextDelimiter)
{
    CTokenizer tokenizer(u"x\"a b\"y,z", u",");
    // The x before the opening quote and the y after the closing one are both dropped; the read
    // also passes the comma, so z comes next.
    EXPECT_EQ(tokenizer.NextQuotedToken(1), CString(u"a b"));
    EXPECT_EQ(tokenizer.NextToken(), CString(u"z"));
    EXPECT_EQ(tokenizer.HasMoreTokens(), 0);

    // Without a closing quote the token runs to the end; quoted 0 is
    // NextToken.
    CTokenizer open(u"\"abc", u",");
    EXPECT_EQ(open.NextQuotedToken(1), CString(u"abc"));
    EXPECT_EQ(open.HasMoreTokens(), 0);
    CTokenizer plain(u"\"a\",b", u",");
    EXPECT_EQ(plain.NextQuotedToken(0), CString(u"\"a\""));
}

TEST(Tokenizer, ReadsNumbersAndFlags)
{
    struct Row {
        const char16_t* text;
        int asInt;     // default 7
        double asDouble;  // default -1
        int asBool;    // default 9
    };
    // "1,5" gives 1 as an integer but 1.5 as a double, since the comma is read as a decimal sign;
    // the delimiter is therefore ";" here. An integer too large for 32 bits stops at 2147483647.
    const Row rows[] = {
        {u"12x", 12, 12, 1},
        {u"x", 7, -1, 9},
        {u"1,5", 1, 1.5, 1},
        {u"0", 0, 0, 0},
        {u"2", 2, 2, 1},
        {u"TRUE", 7, -1, 1},
        {u"false", 7, -1, 0},
        {u"no", 7, -1, 9},
        {u" -3", -3, -3, 1},
        {u"", 7, -1, 9},
        {u"99999999999", 2147483647, 99999999999.0, 1},
    };
    for (const Row& row : rows) {
        const std::string name = CString(row.text).ToUtf8();
        CTokenizer tokenizer(row.text, u";");
        EXPECT_EQ(tokenizer.NextInt(7), row.asInt) << name;
        // Each read uses up the token, so the text is set again before the same row is read as
        // another type.
        tokenizer.SetText(row.text);
        EXPECT_EQ(tokenizer.NextDouble(-1), row.asDouble) << name;
        tokenizer.SetText(row.text);
        EXPECT_EQ(tokenizer.NextBool(9), row.asBool) << name;
    }
    CTokenizer floats(u"1,5", u";");
    EXPECT_EQ(floats.NextFloat(0), 1.5f);
    CTokenizer longs(u"-2147483648;x", u";");
    EXPECT_EQ(longs.NextLong(5), INT32_MIN);
    EXPECT_EQ(longs.NextLong(5), 5);
}

TEST(Tokenizer, DelimitersKeepThePositionAndTextResetsIt)
{
    CTokenizer tokenizer(u"a,b;c,d", u",");
    EXPECT_EQ(tokenizer.NextToken(), CString(u"a"));
    tokenizer.SetDelimiters(u";");
    // The position after "a," stays, and only the end of the next token is looked for with the new
    // set.
    EXPECT_EQ(tokenizer.NextToken(), CString(u"b"));
    EXPECT_EQ(tokenizer.NextToken(), CString(u"c,d"));
    tokenizer.SetText(u"e,f");
    EXPECT_EQ(tokenizer.GetPosition(), 0);
    // The ";" set earlier still holds after SetText, so the comma does not split.
    EXPECT_EQ(tokenizer.NextToken(), CString(u"e,f"));
}

}  // namespace
