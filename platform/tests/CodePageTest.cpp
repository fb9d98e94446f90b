#include "platform/codepage/CodePage.h"
#include "platform/codepage/LocaleInfo.h"

#include "platform/error/LastError.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string ToBytes(uint32_t cp, const std::u16string& text)
{
    int n = plat::WideCharToMultiByte(cp, text.data(), int(text.size()), nullptr, 0);
    std::string out(size_t(n), '\0');
    if (n > 0) {
        EXPECT_EQ(plat::WideCharToMultiByte(cp, text.data(), int(text.size()), out.data(), n), n);
    }
    return out;
}

std::u16string ToUnits(uint32_t cp, const std::string& bytes)
{
    int n = plat::MultiByteToWideChar(cp, bytes.data(), int(bytes.size()), nullptr, 0);
    std::u16string out(size_t(n), u'\0');
    if (n > 0) {
        EXPECT_EQ(plat::MultiByteToWideChar(cp, bytes.data(), int(bytes.size()), out.data(), n), n);
    }
    return out;
}

struct RoundTrip {
    uint32_t codePage;
    std::u16string text;
    std::string bytes;
};

TEST(CodePage, ConvertsBothWaysExactly)
{
    const RoundTrip cases[] = {
        {65001, u"A\u00E9\uAC00", "A\xC3\xA9\xEA\xB0\x80"},
        {65001, u"\U0001F600", "\xF0\x9F\x98\x80"},
        {1200, u"A\uAC00", std::string("A\0\x00\xAC", 4)},
        {1201, u"A\uAC00", std::string("\0A\xAC\x00", 4)},
        {949, u"\uAC00\uB098", "\xB0\xA1\xB3\xAA"},
        {932, u"\u3042", "\x82\xA0"},
        {936, u"\u4E2D", "\xD6\xD0"},
        {950, u"\u4E2D", "\xA4\xA4"},
        {1252, u"\u20AC", "\x80"},
        {1251, u"\u0416", "\xC6"},
        {28591, u"\u00E9", "\xE9"},
        {20127, u"abc", "abc"},
        {51949, u"\uAC00", "\xB0\xA1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(ToBytes(c.codePage, c.text), c.bytes);
        EXPECT_EQ(ToUnits(c.codePage, c.bytes), c.text);
    }
}

// DOS Arabic and HZ are converted without iconv, which lacks both here.
// The byte forms below are those Python's cp720 and hz codecs give.
TEST(CodePage, DosArabicAndHzConvertBothWays)
{
    const RoundTrip cases[] = {
        {720, u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629 \u00E9\u2591\u00A0",
         "\x9F\xE9\xE3\xA9\xA0\xEF\xA1 \x82\xB0\xFF"},
        {720, u"\u0080\u0081\u0084\u008D\u0090", "\x80\x81\x84\x8D\x90"},  // unassigned bytes
        {52936, u"\u4E2D\u6587 ab~c \u4E2D", "~{VPND~} ab~~c ~{VP~}"},
        {52936, u"a\nb", "a\nb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ToBytes(c.codePage, c.text), c.bytes);
        EXPECT_EQ(ToUnits(c.codePage, c.bytes), c.text);
    }
    // Every byte of DOS Arabic decodes to one character and encodes back.
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    std::u16string units = ToUnits(720, all);
    ASSERT_EQ(units.size(), 256u);
    EXPECT_EQ(units[0x9F], u'\u0627');
    EXPECT_EQ(ToBytes(720, units), all);
    EXPECT_TRUE(plat::IsValidCodePage(720));
    EXPECT_TRUE(plat::IsValidCodePage(52936));
}

TEST(CodePage, DosArabicAndHzFaults)
{
    EXPECT_EQ(ToBytes(720, u"a\u4E2D\U0001F600b"), "a??b");
    EXPECT_EQ(ToBytes(52936, u"\u4E2D\u20AC\u4E2D"), "~{VP~}?~{VP~}");  // no euro in GB2312
    EXPECT_EQ(ToBytes(52936, u"\U0001F600"), "?");
    const std::pair<std::string, std::u16string> reads[] = {
        {"a~\nb", u"ab"},                  // a tilde before a line feed joins the lines
        {"~{VP\nVP", u"\u4E2D\nVP"},        // a line ends GB mode
        {"~}a~}", u"a"},                    // leaving GB mode outside it is harmless
        {"~xa", u"?xa"},                    // an unknown escape
        {"~{VP~", u"\u4E2D?"},              // a tilde at the end
        {"~{V", u"?"},                      // half a pair
        {"~{\x7F~}a", u"?a"},               // bytes outside 0x21..0x7E in GB mode
        {"~{*!~}", u"?"},                   // a pair GB2312 leaves unassigned
        {"\xD6\xD0", u"??"},                // eight-bit bytes are not HZ
    };
    for (const auto& [bytes, text] : reads) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ToUnits(52936, bytes), text);
    }
}

TEST(CodePage, UnconvertibleBecomesQuestionMark)
{
    EXPECT_EQ(ToBytes(1252, u"a\uAC00b"), "a?b");
    EXPECT_EQ(ToBytes(949, u"x\U0001F600y"), "x?y");  // one character, one mark
    EXPECT_EQ(ToBytes(65001, u"a\xD800" u"b"), "a?b");  // lone surrogate
    EXPECT_EQ(ToUnits(65001, "a\xFF" "b"), u"a?b");
    EXPECT_EQ(ToUnits(65001, "\xE0\x80\x80"), u"???");  // overlong
    EXPECT_EQ(ToUnits(949, "a\xFF"), u"a?");
}

TEST(CodePage, EngineSurrogateHalvesDecodeUnitByUnit)
{
    EXPECT_EQ(ToUnits(65001, "\xED\xA0\xBD\xED\xB8\x80"), u"\U0001F600");
}

TEST(CodePage, NegativeCountIncludesTheTerminator)
{
    char out[8] = {};
    EXPECT_EQ(plat::WideCharToMultiByte(65001, u"ab", -1, out, sizeof out), 3);
    EXPECT_STREQ(out, "ab");
    char16_t units[8] = {};
    EXPECT_EQ(plat::MultiByteToWideChar(65001, "ab", -1, units, 8), 3);
    EXPECT_EQ(std::u16string(units), u"ab");
}

TEST(CodePage, FailuresReportTheWindowsErrors)
{
    char small[2];
    EXPECT_EQ(plat::WideCharToMultiByte(65001, u"abc", 3, small, 2), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(plat::WideCharToMultiByte(4242, u"abc", 3, nullptr, 0), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    EXPECT_EQ(plat::MultiByteToWideChar(65001, nullptr, 3, nullptr, 0), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(plat::IsValidCodePage(4242));
    EXPECT_TRUE(plat::IsValidCodePage(949));
}

TEST(CodePage, ProcessCodePageDefaultsToUtf8)
{
    EXPECT_EQ(plat::GetACP(), 65001u);
    plat::SetACP(949);
    EXPECT_EQ(ToBytes(plat::CP_ACP, u"\uAC00"), "\xB0\xA1");
    plat::SetACP(0);
    EXPECT_EQ(plat::GetACP(), 65001u);
}

TEST(CodePage, StatefulEncodingsReturnToTheInitialState)
{
    // ISO-2022-JP shifts into JIS X 0208 and must shift back at the end.
    std::string jis = ToBytes(50220, u"\u3042");
    ASSERT_GE(jis.size(), 3u);
    EXPECT_EQ(jis.substr(jis.size() - 3), "\x1B(B");
    EXPECT_EQ(ToUnits(50220, jis), u"\u3042");
}

}  // namespace

TEST(LocaleInfo, ListSeparatorIsACommaUnlessSet)
{
    char16_t buffer[20] = {};
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, nullptr, 0), 2);
    ASSERT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 20), 2);
    EXPECT_EQ(std::u16string(buffer), u",");

    plat::SetLocaleListSeparator(u"; ");
    ASSERT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 20), 3);
    EXPECT_EQ(std::u16string(buffer), u"; ");
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 2), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INSUFFICIENT_BUFFER);
    plat::SetLocaleListSeparator(u"");
    ASSERT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 20), 1);
    EXPECT_EQ(buffer[0], u'\0');
    plat::SetLocaleListSeparator(nullptr);
    ASSERT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SLIST, buffer, 20), 2);
    EXPECT_EQ(std::u16string(buffer), u",");

    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, 0x0001, buffer, 20), 0);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_FLAGS);
}
