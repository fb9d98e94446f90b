/*
 * Checks the text encoders and decoders against exact outputs: quoting, XML references, two
 * percent forms for URLs, and base64. The decoders that fill a target replace its old content and
 * return a status, while the overloads that return text leave the status out. Several functions
 * hand back the input block when there is nothing to change, which is tested by comparing buffer
 * pointers. The round trips then feed encoder output into the matching decoder, so a change to one
 * side of a pair has to be made on the other as well.
 */
#include "lumbase/text/Cy_TextEscape.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Str(const Cy_XString& s)
{
    return std::string(s.GetString(), size_t(s.GetLength()));
}

// Passes the length along, so a text with a zero byte inside reaches the function whole.
Cy_XString X(const std::string& s)
{
    return Cy_XString(s.data(), int(s.size()));
}

TEST(CyTextEscape, Quoting)
{
    // Just the backslash and the chosen quote are escaped; the double quote inside single quotes
    // stays bare.
    EXPECT_EQ(Str(CyQuoteStr(X("a'b\\c\""), '\'')), "'a\\'b\\\\c\"'");
    // A quote argument of 'x' gives double quotes.
    EXPECT_EQ(Str(CyQuoteStr(X("say \"hi\""), 'x')), "\"say \\\"hi\\\"\"");
    EXPECT_EQ(Str(CyQuoteStr(Cy_XString(), '"')), "\"\"");
    // This variant doubles the quote instead of putting a backslash before it, and the next case
    // shows that a backslash in the text is copied unchanged.
    EXPECT_EQ(Str(CySingleQuoteStr(X("O'Brien"), '\'')), "'O''Brien'");
    EXPECT_EQ(Str(CySingleQuoteStr(X("a\\\"b"), 'x')), "\"a\\\"\"b\"");
}

TEST(CyTextEscape, UnQuote)
{
    // An octal escape ends after three digits, so \0101 is byte 8 followed by a plain "1". The
    // value of \477 is 319, or 0x13F, and its low eight bits 0x3F are "?".
    const struct {
        std::string in, out;
    } cases[] = {
        {"\"a\\n\\r\\t\\b\\f\\a\\v\\\\\\\"\\'z\"", "a\n\r\t\b\f\a\v\\\"'z"},
        {"'\\x41\\x4g'", "A" "x4g"},            // \x4 + non-hex drops only the backslash
        {"'\\101\\0101\\7'", "A" "\x08" "1\x07"},  // up to three octal digits
        {"'\\477'", "?"},                      // octal value cut to 8 bits (0x13F)
        {"'a\\\nb\\\r\nc\\\rd'", "abcd"},      // line continuations
        {"'a\\qb'", "aqb"},                    // unknown escape: backslash dropped
        {"'it's'", "it's"},                    // unescaped inner quote copied
        {"'ab\\0cd'", "ab"},                   // cut at the first zero byte
        {"\"abc'", ""},                        // wrong closing quote
        {"\"abc", ""},                         // no closing quote
        {"'ab\\'", "ab'"},                     // escape consumes the last byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(CyUnQuoteStr(X(c.in))), c.out) << c.in;

    // Text that does not begin with a quote is returned as it is, unlike text with an opening
    // quote and no proper closing one, which gives an empty result.
    const Cy_XString plain("plain 'text'");
    const Cy_XString same = CyUnQuoteStr(plain);
    EXPECT_EQ(same.GetString(), plain.GetString());  // returned shared
    EXPECT_TRUE(CyUnQuoteStr(Cy_XString()).IsEmpty());
}

TEST(CyTextEscape, EncodeXml)
{
    // Space, tab and line breaks are written as numeric references too, not just the markup
    // characters.
    EXPECT_EQ(Str(CyEncodeXml(X("\t\n\r \"&'<>"))), "&#9;&#10;&#13;&#32;&quot;&amp;&apos;&lt;&gt;");
    // Other control characters are dropped, so encoding such a text loses them for good; 0x7F and
    // multi-byte characters pass through.
    EXPECT_EQ(Str(CyEncodeXml(X(std::string("\x01\x02\x1F<", 4)))), "&lt;");
    EXPECT_EQ(Str(CyEncodeXml(X(std::string("a\0b\x7F\xEA\xB0\x80", 7)))), std::string("ab\x7F\xEA\xB0\x80"));
    Cy_XString dropped = CyEncodeXml(X("\x01\x02"));
    EXPECT_TRUE(dropped.IsEmpty());

    // The words are joined by underscores because a space would be encoded and a new text
    // returned.
    const Cy_XString plain("nothing_to_change");
    EXPECT_EQ(CyEncodeXml(plain).GetString(), plain.GetString());
}

TEST(CyTextEscape, DecodeXml)
{
    // The result is 1 in the rows that decode a named reference and 0 in those with numeric ones
    // or none, so 0 does not mean the text is unchanged. For &#65601; the value is 0x10041, and
    // its low 16 bits 0x41 give "A".
    const struct {
        std::string in, out;
        int result;
    } cases[] = {
        {"&LT;", "<", 1},
        {"&lt;&Gt;&amp;&QUOT;&apos;x", "<>&\"'x", 1},
        {"&#65;", "A", 0},
        {"&#x41;&#X62;", "Ab", 0},
        {"&#xAC00;", "\xEA\xB0\x80", 0},
        {"&#x1;b", "b", 0},                    // control character: nothing written
        {"&#9;", "\t", 0},
        {"&#65601;", "A", 0},                  // cut to 16 bits
        {"a&#0;b", "ab", 0},
        {"&#65", "&#65", 0},                   // no semicolon: ampersand copied
        {"a & b&unknown;", "a & b&unknown;", 0},
        {"&amp", "&amp", 0},
    };
    for (const auto& c : cases) {
        // The old content shows that decoding replaces the target and does not append to it.
        Cy_XString target("old");
        EXPECT_EQ(CyDecodeXml(target, c.in.data(), int(c.in.size())), c.result) << c.in;
        EXPECT_EQ(Str(target), c.out) << c.in;
    }
    Cy_XString target("old");
    // With length 0 nothing is read from the source, but the target is still emptied.
    EXPECT_EQ(CyDecodeXml(target, "&lt;", 0), 0);
    EXPECT_TRUE(target.IsEmpty());

    EXPECT_EQ(Str(CyDecodeXml(X("&#65;"))), "A");
    const Cy_XString plain("no entities");
    EXPECT_EQ(CyDecodeXml(plain).GetString(), plain.GetString());
}

// Only an ampersand that would begin a reference is protected, and the
// decoder then gives the text back.
TEST(CyTextEscape, ProtectXmlReferences)
{
    // A reference without its semicolon is left alone, as in "&#x41". A "&#" is protected even
    // with no digits, and in "&# x &apos;" even with other text before the next semicolon.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},           {"a & b", "a & b"},           {"&amp;", "&amp;amp;"},
        {"&LT;&gt", "&amp;LT;&gt"},   {"&#65;", "&amp;#65;"},       {"&#x41", "&#x41"},
        {"&#;", "&amp;#;"},           {"&&quot;", "&&amp;quot;"},   {"&# x &apos;", "&amp;# x &amp;apos;"},
        {"&", "&"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Str(CyProtectXmlReferences(X(c.in))), c.out) << c.in;
        // This holds because the decoder does not read its own output again: "&amp;amp;" becomes
        // "&amp;" and stops there.
        EXPECT_EQ(Str(CyDecodeXml(CyProtectXmlReferences(X(c.in)))), c.in) << c.in;
    }
    const Cy_XString plain("a & b");
    EXPECT_EQ(CyProtectXmlReferences(plain).GetString(), plain.GetString());
}

TEST(CyTextEscape, EncodeUrl)
{
    // With 1 the characters that structure a URL are encoded, as a single component needs; with 0
    // they are kept, as a whole address needs.
    EXPECT_EQ(Str(CyEncodeUrl(X("/?#"), 1)), "%2F%3F%23");
    EXPECT_EQ(Str(CyEncodeUrl(X("/?#"), 0)), "/?#");
    EXPECT_EQ(Str(CyEncodeUrl(X("$&+,:;=@"), 1)), "%24%26%2B%2C%3A%3B%3D%40");
    // These results are the same in both modes. The percent sign has to be encoded in each, or a
    // literal "%41" would later decode to "A".
    for (int component : {0, 1}) {
        EXPECT_EQ(Str(CyEncodeUrl(X("a b%"), component)), "a%20b%25");
        EXPECT_EQ(Str(CyEncodeUrl(X("Az09!'()*-._~"), component)), "Az09!'()*-._~");
    }
    EXPECT_EQ(Str(CyEncodeUrl(X("\xEA\xB0\x80"), 0)), "%EA%B0%80");
    const Cy_XString plain("abc");
    EXPECT_EQ(CyEncodeUrl(plain, 1).GetString(), plain.GetString());
}

TEST(CyTextEscape, EscapeUrl)
{
    EXPECT_EQ(Str(CyEscapeUrl(X("\xEA\xB0\x80"))), "%uAC00");
    // Characters above ASCII take %u and four digits, even U+00E9, which would fit in two; ASCII
    // characters take the short form.
    EXPECT_EQ(Str(CyEscapeUrl(X("a@*+-./_ ~?\xC3\xA9"))), "a@*+-./_%20%7E%3F%u00E9");
    EXPECT_EQ(Str(CyEscapeUrl(X("\xED\xA0\xBD\xED\xB8\x80"))), "%uD83D%uDE00");  // engine surrogate halves
    // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten 0x200
    // give DE00.
    EXPECT_EQ(Str(CyEscapeUrl(X("\xF0\x9F\x98\x80"))), "%uD83D%uDE00");          // standard 4-byte form
    EXPECT_EQ(Str(CyEscapeUrl(X("\x80\xEA"))), "%80%EA");                        // stray bytes
}

TEST(CyTextEscape, DecodeUrl)
{
    // A plus sign stays a plus and does not become a space. On a bad escape the result is 0, but
    // the target keeps what was decoded before it: "ab%zz" leaves "ab".
    const struct {
        std::string in, out;
        int result;
    } cases[] = {
        {"%uAC00+%41%2f", "\xEA\xB0\x80+A/", 1},
        {"%u00E9", "\xC3\xA9", 1},
        {"%u00", "", 0},      // too few digits
        {"ab%4", "ab", 0},
        {"ab%zz", "ab", 0},
        {"a%00b", "a", 1},    // cut at the first zero byte
        {"", "", 1},
    };
    for (const auto& c : cases) {
        Cy_XString target("old");
        EXPECT_EQ(CyDecodeUrl(target, c.in.data(), int(c.in.size()), 0), c.result) << c.in;
        EXPECT_EQ(Str(target), c.out) << c.in;
    }
    EXPECT_EQ(Str(CyDecodeUrl(X("%41%u0042"), 0)), "AB");
}

TEST(CyTextEscape, RoundTrips)
{
    // Control characters are left out because XML encoding drops them. The last sample uses
    // surrogate halves: the four-byte form escapes to the same text, so it could not come back as
    // it was.
    const std::string samples[] = {"plain", "a b&c<d>'\"", "\xEA\xB0\x80 /?#%+", "\xED\xA0\xBD\xED\xB8\x80"};
    for (const auto& s : samples) {
        EXPECT_EQ(Str(CyDecodeXml(CyEncodeXml(X(s)))), s);
        EXPECT_EQ(Str(CyDecodeUrl(CyEncodeUrl(X(s), 1), 0)), s);
        EXPECT_EQ(Str(CyDecodeUrl(CyEscapeUrl(X(s)), 0)), s);
        EXPECT_EQ(Str(CyUnQuoteStr(CyQuoteStr(X(s), '\''))), s);
    }
}

TEST(CyTextEscape, DecodeBase64)
{
    EXPECT_TRUE(CyDecodeBase64(Cy_XString()).IsEmpty());
    const Cy_Buffer bytes = CyDecodeBase64(X("QUJD"));
    // Stops the test on a wrong length, since the next check reads three bytes straight from the
    // buffer.
    ASSERT_EQ(bytes.GetLength(), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), 3), "ABC");
}

}  // namespace
