// The text view's reading of bytes: the code page the first bytes and the
// byte rule give, and the decoded text, over the forms the rule lets
// through that UTF-8 has no character for and a form cut off by the end.
#include "lumide/views/text/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

using lumide::views::AnsiCodePageOfCharset;
using lumide::views::DecodeTextBytes;
using lumide::views::DetectTextCodePage;

TEST(TextEncoding, FirstBytesGiveTheCodePageAndText)
{
    struct Row {
        std::string bytes;
        uint32_t codePage;
        std::string text;
    };
    const Row rows[] = {
        {"\xEF\xBB\xBF" "abc", 65001, "abc"},
        {std::string("\xFF\xFE\x61\x00", 4), 1200, "a"},
        {"h\xC3\xA9", 65001, "h\xC3\xA9"},
        // A stray byte: the options' page, windows-1252 by default.
        {"h\xE9llo", 1252, "h\xC3\xA9llo"},
        {"\x80", 1252, "\xE2\x82\xAC"},
        // Five and six bytes, above U+10FFFF and overlong: one U+FFFD each.
        {"\xF8\x88\x80\x80\x80", 65001, "\xEF\xBF\xBD"},
        {"\xFC\x84\x80\x80\x80\x80z", 65001, "\xEF\xBF\xBDz"},
        {"\xF4\x90\x80\x80", 65001, "\xEF\xBF\xBD"},
        {"\xC0\xAF", 65001, "\xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80", 65001, "\xF0\x9F\x98\x80"},
        // A lead byte at the end is no form: the fallback.
        {"ab\xC3", 1252, "ab\xC3\x83"},
        {"ab\xF8\x88", 1252, "ab\xC3\xB8\xCB\x86"},
        {"", 65001, ""},
        // UTF-16: a pair, a lone surrogate and an odd last byte.
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), 1200, "\xF0\x9F\x98\x80"},
        {std::string("\xFF\xFE\x00\xD8\x62\x00\x63", 7), 1200, "\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        // A marked file is UTF-8 whatever follows.
        {"\xEF\xBB\xBF\xE9", 65001, "\xEF\xBF\xBD"},
    };
    for (const Row& row : rows) {
        const auto decoded = DecodeTextBytes(row.bytes, 1252);
        EXPECT_EQ(decoded.codePage, row.codePage) << testing::PrintToString(row.bytes);
        EXPECT_EQ(DetectTextCodePage(row.bytes, 1252), row.codePage) << testing::PrintToString(row.bytes);
        EXPECT_EQ(decoded.text, row.text) << testing::PrintToString(row.bytes);
    }
}

// The options' script font names the page; a set without one is western.
TEST(TextEncoding, TheFallbackIsTheOptionsPage)
{
    EXPECT_EQ(AnsiCodePageOfCharset(0), 1252u);
    EXPECT_EQ(AnsiCodePageOfCharset(1), 1252u);
    EXPECT_EQ(AnsiCodePageOfCharset(204), 1251u);
    EXPECT_EQ(AnsiCodePageOfCharset(129), 949u);
    const auto cyrillic = DecodeTextBytes("\xC0", 1251);
    EXPECT_EQ(cyrillic.codePage, 1251u);
    EXPECT_EQ(cyrillic.text, "\xD0\x90");
}
