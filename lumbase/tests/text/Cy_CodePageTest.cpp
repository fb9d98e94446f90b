#include "lumbase/text/Cy_CodePage.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Narrow(const std::u16string& text)
{
    std::string out(text.size() * 3 + 1, '\0');
    out.resize(size_t(CyToXChars(out.data(), text.data(), int(text.size()))));
    return out;
}

TEST(CyCodePage, NameLookups)
{
    struct Row {
        const char* name;
        uint32_t codePage;
    } rows[] = {
        {"UTF-8", 65001}, {"utf_8", 65001}, {"Utf8", 65001}, {"KS_C_5601-1987", 949},
        {"iso8859_1", 1252}, {"ANSI_X3.4-1986", 1252}, {"x0212", 932}, {"no-such", 0}, {"", 0}, {nullptr, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(cy_findcodepage(r.name), r.codePage) << (r.name ? r.name : "(null)");

    EXPECT_STREQ(cy_findcharset(949), "euc-kr");
    EXPECT_STREQ(cy_findcharset(1252), "iso-8859-1");
    EXPECT_STREQ(cy_findcharset(20932), "euc-jp");
    EXPECT_STREQ(cy_findcharset(437), "ASCII");
}

TEST(CyCodePage, LocaleIdentifiers)
{
    EXPECT_EQ(CyLangToLCID("ko"), 1042u);
    EXPECT_EQ(CyLangToLCID("ZH"), 4u);
    EXPECT_EQ(CyLangToLCID("es"), 1034u);
    EXPECT_EQ(CyLangToLCID("es-ES"), 3082u);
    EXPECT_EQ(CyLangToLCID("xx"), 1024u);
    EXPECT_EQ(CyLangToLCID(""), 1109u);
    EXPECT_STREQ(CyLCIDToLang(1042), "ko-KR");
    EXPECT_STREQ(CyLCIDToLang(2087), "");
    EXPECT_STREQ(CyLCIDToLang(9999), "en");
    EXPECT_EQ(CyCPtoLCID(949), 1042u);
    EXPECT_EQ(CyCPtoLCID(65001), 1024u);
    EXPECT_EQ(cy_activecodepage(51949), 949u);
    EXPECT_EQ(cy_activecodepage(437), 1252u);
    EXPECT_EQ(cy_codepagecharset(28597), 161);
    EXPECT_EQ(cy_codepagecharset(65001), 1);
}

TEST(CyCodePage, LocaleCodePageIsFoundLazily)
{
    const uint32_t before = CySetLocaleCP(0);
    EXPECT_EQ(CyGetLocaleCP(), 65001u);  // the process code page
    EXPECT_EQ(CySetLocaleCP(949), 65001u);
    EXPECT_EQ(CyGetLocaleCP(), 949u);
    CySetLocaleCP(before);
    const uint32_t lcid = CySetLCID(1042);
    EXPECT_EQ(CyGetLCID(), 1042u);
    CySetLCID(lcid);
}

TEST(CyCodePage, Utf8ToUtf16FollowsTheEngineRules)
{
    struct Row {
        std::string bytes;
        std::u16string units;
    } rows[] = {
        {"A\xC3" "B", u"A?"},                  // a 2-byte lead with no continuation eats the next byte
        {"\xE0\x80", u"?"},                    // cut off by the end
        {"\x80", u""},                         // stray continuation: nothing
        {"\xC3\xA9", u"\u00E9"},
        {"\xEA\xB0\x80", u"\uAC00"},
        {"\xE4\x41\x42", u"?B"},               // 3-byte lead, bad second byte: two bytes consumed
        {"\xE4\xB8\x41", u"?"},                // bad third byte: three consumed
        {"\xF0\x9F\x98\x80", u"\U0001F600"},   // standard 4-byte UTF-8 from outside
        {"\xED\xA0\xBD\xED\xB8\x80", u"\U0001F600"},  // the engine's own form
        {"\xF0\x9F\x98", u"?"},                // 4-byte sequence cut off
        {"\xF8\x41", u"A"},                    // invalid lead skipped
        // Overlong forms decode to the replacement, never to the character
        // they spell, consuming what a shortest form would.
        {"\xC1\x81", u"?"},
        {"\xC0\xBD=", u"?="},
        {"\xC0\x80", u"?"},
        {"\xE0\x80\xAF", u"?"},
        {"\xE0\x80\xAEx", u"?x"},
        {"\xE0\x9F\xBF", u"?"},                // the largest overlong 3-byte form
        {"\xC2\x80", u"\u0080"},               // the smallest shortest forms
        {"\xE0\xA0\x80", u"\u0800"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bytes);
        EXPECT_EQ(CyToU16String(r.bytes.data(), int(r.bytes.size())), r.units);
    }
    EXPECT_EQ(CyToU16String(nullptr, -1), u"");
    EXPECT_EQ(CyToU16String("A\xC3\xA9\0B", -1), u"A\u00E9");  // up to the terminating zero
}

TEST(CyCodePage, Utf16ToEngineText)
{
    EXPECT_EQ(Narrow(u"\u00E9"), "\xC3\xA9");
    EXPECT_EQ(Narrow(u"\U0001F600"), "\xED\xA0\xBD\xED\xB8\x80");  // six bytes
    EXPECT_EQ(CyToXChars(nullptr, u"a\u00E9\uAC00", -1), 6);
    char one[4];
    EXPECT_EQ(CyWChar2XChar(u'\uAC00', one), 3);
    EXPECT_STREQ(one, "\xEA\xB0\x80");
    EXPECT_EQ(CyXChar2WChar("\xEA\xB0\x80"), u'\uAC00');
    EXPECT_EQ(CyXChar2WChar("\x80"), u'?');
    EXPECT_EQ(CyXChar2WChar("\xEA"), u'\xA000');  // stops at the terminator
    EXPECT_EQ(CyXChar2WChar("\xC0\xAF"), u'?');  // overlong forms
    EXPECT_EQ(CyXChar2WChar("\xE0\x80\xAE"), u'?');
    EXPECT_EQ(CyGetWChar("a\xC1\x81", 3, 1), u'?');
}

TEST(CyCodePage, StandardAndEngineUtf8ConvertBothWays)
{
    const std::string standard = "a\xF0\x9F\x98\x80" "b";
    const std::string engine = "a\xED\xA0\xBD\xED\xB8\x80" "b";
    EXPECT_TRUE(CyHasFourByteChars(standard.data(), int(standard.size())));
    EXPECT_FALSE(CyHasFourByteChars(engine.data(), int(engine.size())));
    std::string out(standard.size() * 3 / 2 + 1, '\0');
    out.resize(size_t(CyUtf8ToXChars(out.data(), standard.data(), int(standard.size()))));
    EXPECT_EQ(out, engine);
    EXPECT_TRUE(CyHasSurrogatePairs(out.data(), int(out.size())));
    out.resize(size_t(CyXCharsToUtf8(out.data(), out.data(), int(out.size()))));
    EXPECT_EQ(out, standard);
    // A lone surrogate has no standard form and stays as it is.
    std::string lone = "\xED\xA0\xBD" "x";
    EXPECT_EQ(CyXCharsToUtf8(lone.data(), lone.data(), int(lone.size())), 4);
}

// The scans pass ASCII a word at a time: a sequence is found wherever it
// starts against the word boundaries, also after other non-ASCII bytes,
// and a sequence cut off by the end is none.
TEST(CyCodePage, FourByteAndSurrogateScansAtEveryOffset)
{
    const std::string four = "\xF0\x9F\x98\x80";
    const std::string pair = "\xED\xA0\xBD\xED\xB8\x80";
    for (size_t at = 0; at < 20; ++at) {
        for (const char* before : {"", "\xC3\xA9"}) {
            const std::string head = std::string(before) + std::string(at, 'a');
            const std::string standard = head + four + std::string(at % 9, 'b');
            const std::string engine = head + pair + std::string(at % 9, 'b');
            EXPECT_TRUE(CyHasFourByteChars(standard.data(), int(standard.size()))) << at;
            EXPECT_FALSE(CyHasSurrogatePairs(standard.data(), int(standard.size()))) << at;
            EXPECT_TRUE(CyHasSurrogatePairs(engine.data(), int(engine.size()))) << at;
            EXPECT_FALSE(CyHasFourByteChars(engine.data(), int(engine.size()))) << at;
            const std::string cut = head + four.substr(0, 3);
            EXPECT_FALSE(CyHasFourByteChars(cut.data(), int(cut.size()))) << at;
            EXPECT_TRUE(CyHasFourByteChars(standard.c_str(), -1)) << at;
        }
    }
    EXPECT_FALSE(CyHasFourByteChars(nullptr, 0));
    EXPECT_FALSE(CyHasSurrogatePairs(nullptr, -1));
}

// Well-formed UTF-8 runs to the start of the first sequence that is not,
// wherever it stands against the 8-byte words the scan skips.
TEST(CyCodePage, Utf8ValidEndStopsAtTheFirstFault)
{
    const struct {
        std::string bytes;
        int end;
    } rows[] = {
        {"plain", 5},
        {"a\xC3\xA9\xEA\xB0\x80\xF0\x9F\x98\x80", 10},
        {"\xED\xA0\xBD\xED\xB8\x80", 6},  // surrogate halves: the engine's form
        {"ab\xFF", 2},
        {"ab\x80", 2},
        {"ab\xC0\xAF", 2},
        {"ab\xC1\x81", 2},
        {"ab\xE0\x9F\xBF", 2},
        {"ab\xF0\x8F\xBF\xBF", 2},
        {"ab\xF4\x90\x80\x80", 2},
        {"ab\xF5\x80\x80\x80", 2},
        {"ab\xE4\xB8", 2},
        {"ab\xC3(", 2},
    };
    for (const auto& row : rows) {
        for (int pad : {0, 5, 13}) {
            const std::string text = std::string(size_t(pad), 'x') + row.bytes;
            SCOPED_TRACE(text);
            EXPECT_EQ(CyUtf8ValidEnd(text.data(), 0, int(text.size())), pad + row.end);
            EXPECT_EQ(CyIsValidUtf8(text.data(), int(text.size())), row.end == int(row.bytes.size()));
        }
    }
}

TEST(CyCodePage, CharacterWalks)
{
    EXPECT_EQ(CyGetXCharPos("abc", 3, 2), 2);
    EXPECT_EQ(CyGetXCharPos("abc", 3, 3), -1);
    EXPECT_EQ(CyGetXCharPos("\xEA\xB0\x80z", -1, 1), 3);
    EXPECT_EQ(CyGetWCharCount("\x41\xE4", 2), 2);
    EXPECT_EQ(CyGetWChar("a\xEA\xB0\x80", 4, 1), u'\uAC00');
    EXPECT_EQ(CyGetWChar("a\xEA\xB0", 3, 1), u'?');  // cut off inside the span
    EXPECT_EQ(CyGetWChar("ab", 2, 5), 0);
    EXPECT_EQ(CyGetWCharLength(u"a\u00E9\uAC00", -1), 6);
    EXPECT_EQ(CyGetXCharLen(nullptr), 0);
    EXPECT_EQ(CyGetWCharRequireSize('\xC3'), 2);
    EXPECT_EQ(CyGetWCharRequireSize('\xF0'), 3);
    EXPECT_EQ(cy_findchar("abc", 'c'), 2);
    EXPECT_EQ(cy_findchar("abc", 'z'), -1);
    EXPECT_EQ(cy_findchar(nullptr, 'a'), -1);
}

TEST(CyCodePage, CodePageConversionsStayInsideTheirBuffers)
{
    char dst[4];
    // The terminator counts against the capacity: three bytes fit, not four.
    EXPECT_EQ(CyToAscii(dst, sizeof dst, u"abc", 3, 1252), 3);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(CyToAscii(dst, sizeof dst, u"abcd", 4, 1252), 0);
    EXPECT_STREQ(dst, "");
    EXPECT_EQ(CyToAscii(dst, 0, u"a", 1, 1252), 0);
    EXPECT_EQ(CyToAscii(nullptr, 0, u"\uAC00", 1, 949), 2);

    char16_t units[3];
    EXPECT_EQ(CyToUnicode(units, 3, "\xB0\xA1\xB3\xAA", 4, 949), 2);
    EXPECT_EQ(std::u16string(units), u"\uAC00\uB098");
    EXPECT_EQ(CyToUnicode(units, 2, "abc", 3, 1252), 0);

    char out[8];
    EXPECT_EQ(Cy_ConvCodePage(out, sizeof out, "\xB0\xA1", 2, 949, 65001), 3);
    EXPECT_STREQ(out, "\xEA\xB0\x80");
    EXPECT_EQ(Cy_ConvCodePage(out, 3, "\xB0\xA1", 2, 949, 65001), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Cy_ConvCodePage(out, sizeof out, "", 0, 949, 65001), 0);
    EXPECT_EQ(Cy_ConvCodePage(nullptr, 8, "a", 1, 949, 65001), 0);
}

}  // namespace
