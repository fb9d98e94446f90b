// Character-set names, the thread's own locale, name patterns and error
// texts.
#include "lumv8base/core/Cy_CodePage.h"
#include "lumv8base/core/Cy_Pattern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <thread>

namespace lumrt {
namespace {

// Runs tables of names, patterns and texts through the lookup functions and compares the answers,
// with 0 or null standing for nothing found. The locale test does its work in a second thread and
// then looks at the first one, which must be unaffected. Compiled patterns are raw handles that
// the caller closes.
TEST(CyCodePage, NamesFoundWhateverTheirCase)
{
    // Case and the choice of hyphen, underscore or neither do not matter for the UTF-8 names, but
    // a trailing space does: nothing is trimmed, so "utf-8 " gives 0.
    struct Row {
        const char* name;
        uint32_t codePage;
    } rows[] = {{"UTF-8", 65001},         {"utf_8", 65001},  {"Utf8", 65001},     {"KS_C_5601-1987", 949},
                {"iso8859_1", 1252},      {"Shift_JIS", 932}, {"x0212", 932},     {"ansi_x3.4-1986", 1252},
                {"iso-8859-8-i", 38598},  {"utf-16", 1200},   {"nope", 0},        {"", 0},
                {nullptr, 0},             {"utf-8 ", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(row.codePage, cy_findcodepage(row.name)) << (row.name ? row.name : "(null)");
    EXPECT_EQ(65001u, CyGetLocaleCP());
}

TEST(CyCodePage, LocaleChangesOnlyTheCallingThread)
{
    std::string selected, inThread, unknown, back;
    // The worker only records what it saw. The strings are captured by reference, so they may be
    // read only after the join, and the skip has to stand in the test body because it returns from
    // the function it is in.
    std::thread worker([&] {
        const char* name = cy_setlocale(LC_NUMERIC, "de_DE");
        selected = name ? name : "(null)";
        char text[16];
        snprintf(text, sizeof text, "%.1f", 1.5);
        inThread = text;
        const char* none = cy_setlocale(LC_ALL, "xx_YY");
        unknown = none ? none : "(null)";
        // A null name asks without selecting. Coming after the failed "xx_YY" call, it shows that
        // a failure leaves the earlier locale in place.
        const char* asked = cy_setlocale(LC_NUMERIC, nullptr);
        back = asked ? asked : "(null)";
    });
    worker.join();
    if (selected == "(null)")
        GTEST_SKIP() << "the system has no de_DE locale (scripts/setup.sh builds one)";
    EXPECT_EQ("de_DE.UTF-8", selected);
    EXPECT_EQ("1,5", inThread);
    EXPECT_EQ("(null)", unknown);
    EXPECT_EQ("de_DE.UTF-8", back);
    char text[16];
    snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_EQ(std::string("1.5"), text);
    EXPECT_EQ(nullptr, cy_setlocale(12345, "C"));
}

TEST(CyPattern, NonEmptyMatchesAnywhere)
{
    // An empty match does not count: "x*" could match nothing at the start of "abc" and still
    // gives 0, while in "axb" the search goes on to the real x. "^$" can match only emptiness, so
    // it gives 0 as well.
    struct Row {
        const char16_t* pattern;
        int caseSensitive;
        const char16_t* text;
        int match;
    } rows[] = {
        {u"a.c", 1, u"xxabcxx", 1}, {u"ABC", 0, u"xabc", 1}, {u"ABC", 1, u"abc", 0}, {u"^$", 1, u"", 0},
        {u"x*", 1, u"abc", 0},      {u"x*", 1, u"axb", 1},   {u"b$", 1, u"ab", 1},   {u"^b", 1, u"ab", 0},
        {u"\u00E9+", 1, u"caf\u00E9", 1},
    };
    for (const Row& row : rows) {
        void* compiled = FindPatternCompile(Cy_XString(row.pattern), row.caseSensitive);
        // A null handle also answers 0, so without this check a pattern that failed to compile
        // would pass the rows that expect no match.
        ASSERT_NE(nullptr, compiled) << Cy_XString(row.pattern).ToUtf8String();
        EXPECT_EQ(row.match, IsMatchedPattern(compiled, Cy_XString(row.text)))
            << Cy_XString(row.pattern).ToUtf8String() << " in " << Cy_XString(row.text).ToUtf8String();
        FindPatternClose(compiled);
    }
    EXPECT_EQ(nullptr, FindPatternCompile(Cy_XString(u"(a"), 1));
    EXPECT_EQ(0, IsMatchedPattern(nullptr, Cy_XString(u"a")));
    FindPatternClose(nullptr);
}

TEST(CyCodePage, SystemErrorTexts)
{
    EXPECT_EQ(u"The file or named object was not found.", std::u16string(CySysErrorStr(2).GetString()));
}

}  // namespace
}  // namespace lumrt
