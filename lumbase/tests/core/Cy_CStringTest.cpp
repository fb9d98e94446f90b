/*
 * Pins down the rules of the C string helpers: comparing, searching, trimming, padding, bounded
 * copies, replacing and brace stripping. Trimming, padding and brace stripping edit the caller's
 * buffer, so those tests work on local arrays and not on literals. Capacities passed to the
 * padding and copying calls include the terminator. Replacing may hand back another block, so its
 * texts come from the pool through PoolCopy and go back to it after the checks.
 */
#include "lumbase/core/Cy_CString.h"

#include "lummempool/CyMemPool.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

// A pool copy of a text, as cy_replace requires.
char* PoolCopy(const char* text)
{
    // One byte more for the terminator. The caller owns the block until cy_replace takes it over.
    char* p = static_cast<char*>(CyMemAlloc(std::strlen(text) + 1));
    std::strcpy(p, text);
    return p;
}

TEST(CyCString, ComparisonsTreatNullAsEmptyAndOrderItFirst)
{
    // Results are exactly -1, 0 or 1, not just a sign. Bytes compare as unsigned, so 0xE9 sorts
    // after z, and a text sorts after its own prefix.
    struct Row {
        const char* a;
        const char* b;
        int cmp, icmp;
    } rows[] = {
        {nullptr, "", 0, 0},     {nullptr, "a", -1, -1}, {"a", nullptr, 1, 1}, {"abc", "abd", -1, -1},
        {"ABC", "abc", -1, 0},   {"\xE9", "z", 1, 1},    {"ab", "abc", -1, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.a ? r.a : "(null)") + " vs " + (r.b ? r.b : "(null)"));
        EXPECT_EQ(cy_strcmp(r.a, r.b), r.cmp);
        EXPECT_EQ(cy_stricmp(r.a, r.b), r.icmp);
    }
    EXPECT_EQ(cy_strncmp("abcX", "abcY", 3), 0);
    EXPECT_EQ(cy_strnicmp("ABCX", "abcY", 3), 0);
    EXPECT_EQ(cy_strnicmp("ABCX", "abcY", 4), -1);
}

TEST(CyCString, CountsAndFinds)
{
    EXPECT_EQ(cy_countstr("aaaa", "aa"), 2);
    EXPECT_EQ(cy_countstr("aaaa", ""), 0);
    EXPECT_EQ(cy_countstr(nullptr, "a"), 0);
    EXPECT_STREQ(cy_stristr("Hello World", "WORLD"), "World");
    EXPECT_EQ(cy_stristr("Hello", "xyz"), nullptr);
    const char* t = "abc";
    EXPECT_EQ(cy_stristr(t, ""), t);
    EXPECT_EQ(cy_strpos("abcabc", "ca"), 2);
    EXPECT_EQ(cy_strpos("abc", "x"), -1);
}

TEST(CyCString, FindBraceRespectsNestingQuotesAndEscapes)
{
    const char* nested = "( a ( b ) \"c)\" )";
    EXPECT_EQ(cy_findbrace(nested, 0), int(std::strlen(nested)) - 1);
    const char* quoted = "\"a\\\"b\"";
    EXPECT_EQ(cy_findbrace(quoted, 0), 5);
    EXPECT_EQ(cy_findbrace("[x", 0), -1);
    EXPECT_EQ(cy_findbrace("x]", 0), -1);
    EXPECT_EQ(cy_findbrace("\"ab\\", 0), -1);  // backslash at the very end
    EXPECT_EQ(cy_findbrace("{a{b}c}", 0), 6);
}

TEST(CyCString, TrimmingInPlace)
{
    // The return values differ: cy_ltrim answers minus the number of characters dropped, while
    // cy_rtrim and cy_trim answer the length left.
    char a[] = "  ab";
    EXPECT_EQ(cy_ltrim(a), -2);
    EXPECT_STREQ(a, "ab");
    char b[] = "ab";
    EXPECT_EQ(cy_ltrim(b), 0);
    char c[] = "ab \t\r\n";
    EXPECT_EQ(cy_rtrim(c), 2);
    EXPECT_STREQ(c, "ab");
    char d[] = " \t x y \n";
    EXPECT_EQ(cy_trim(d), 3);
    EXPECT_STREQ(d, "x y");
    EXPECT_EQ(cy_findskip("  x ", 4), 2);
    EXPECT_EQ(cy_findrskip("  x ", 4), 1);
    EXPECT_EQ(cy_findrskip("x", 0), 0);
    const char* s = "  x";
    EXPECT_EQ(cy_skipspace(s, 3), s + 2);
    EXPECT_EQ(cy_skipspace(s, 1), s + 1);
    char e[] = " a,b c ";
    EXPECT_EQ(cy_packstr(e, ","), 3);
    EXPECT_STREQ(e, "abc");
}

TEST(CyCString, PaddingStaysInsideTheBuffer)
{
    char buf[8] = "ab";
    EXPECT_EQ(cy_lpad(buf, sizeof buf, '0', 5), 5);
    EXPECT_STREQ(buf, "000ab");
    // Eight bytes hold seven characters and the terminator, so a width of 100 stops at 7.
    EXPECT_EQ(cy_rpad(buf, sizeof buf, '-', 100), 7);  // capacity wins
    EXPECT_STREQ(buf, "000ab--");
    EXPECT_EQ(cy_lpad(buf, sizeof buf, '0', 3), 7);
    char small[4] = "abc";
    EXPECT_EQ(cy_lpad(small, sizeof small, 'x', 10), 3);
    EXPECT_STREQ(small, "abc");
}

TEST(CyCString, SubstringsAreBoundedByTheirTarget)
{
    char out[4];
    EXPECT_STREQ(cy_substr("abcdef", 1, 2, out, sizeof out), "bc");
    EXPECT_STREQ(cy_substr("abcdef", 1, 99, out, sizeof out), "bcd");  // cut to capacity
    EXPECT_STREQ(cy_substr("abc", 3, 1, out, sizeof out), "");
    EXPECT_STREQ(cy_substr("abc", 0, 0, out, sizeof out), "");
    EXPECT_STREQ(cy_right("abcdef", 2, out, sizeof out), "ef");
    EXPECT_STREQ(cy_right("ab", 5, out, sizeof out), "ab");
    EXPECT_EQ(cy_right("ab", 1, nullptr, 4), nullptr);
    char big[16];
    EXPECT_STREQ(cy_strcpy(big, sizeof big, nullptr), "");
    EXPECT_STREQ(cy_strcat(cy_strcpy(big, 6, "abc"), 6, "defg"), "abcde");
}

TEST(CyCString, SwapCase)
{
    // Despite its name, cy_strrev keeps the order of the characters and swaps the case of letters;
    // the digit stays.
    char s[] = "aB1";
    cy_strrev(s);
    EXPECT_STREQ(s, "Ab1");
}

TEST(CyCString, ReplaceGrowsThroughThePoolAndShrinksInPlace)
{
    // Six characters do not fit the block made for four, so the text moves. The test frees just
    // the pointer it gets back.
    char* grown = cy_replace(PoolCopy("abab"), "ab", "xyz");
    EXPECT_STREQ(grown, "xyzxyz");
    CyMemFree(grown);

    char* text = PoolCopy("abab");
    EXPECT_EQ(cy_replace(text, "ab", "x"), text);
    EXPECT_STREQ(text, "xx");
    EXPECT_EQ(cy_replace(text, "q", "z"), text);
    EXPECT_EQ(cy_replace(text, nullptr, "z"), text);
    EXPECT_STREQ(cy_replace(text, "x", nullptr), "");
    CyMemFree(text);

    char* empty = PoolCopy("");
    // For an empty text the answer is null, but the block passed in still belongs to the caller,
    // who has to keep its pointer to free it.
    EXPECT_EQ(cy_replace(empty, "a", "b"), nullptr);
    EXPECT_EQ(cy_replace(nullptr, "a", "b"), nullptr);
    CyMemFree(empty);
}

TEST(CyCString, TrimBraceStripsOneLevel)
{
    // After leading blanks, the text between the opening mark and its partner is kept and the rest
    // dropped. Without a partner, as in "(x", just the opening mark goes.
    struct Row {
        const char* in;
        int unescape;
        const char* out;
    } rows[] = {
        {"  \"a\\nb\"  ", 1, "a\nb"},
        {"\"a\\nb\"", 0, "a\\nb"},
        {"'x\\'y' tail", 1, "x'y"},
        {"[x]", 0, "x"},
        {"(x", 0, "x"},
        {"{a{b}c} rest", 0, "a{b}c"},
        {" plain ", 0, "plain"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        char buf[64];
        std::strcpy(buf, r.in);
        EXPECT_EQ(cy_trimbrace(buf, r.unescape), int(std::strlen(r.out)));
        EXPECT_STREQ(buf, r.out);
    }
}

}  // namespace
