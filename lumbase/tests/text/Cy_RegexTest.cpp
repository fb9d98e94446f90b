/*
 * Runs the regex replace, match and filter calls on literal texts and compares exact results;
 * offsets and lengths are in bytes of UTF-8, not characters. A failed compile leaves an error
 * code, message and offset behind that the next good compile resets, so the error checks depend on
 * the order of the calls. Filter patterns work differently: a compile gives a handle, the handle
 * is used for matching, and the caller closes it. Where a replace changes nothing, comparing
 * buffer pointers shows that the same block came back rather than an equal copy.
 */
#include "lumbase/text/Cy_Regex.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Takes the length from the string instead of stopping at a zero byte, so a comparison covers the
// whole text.
std::string Str(const Cy_XString& s)
{
    return std::string(s.GetString(), size_t(s.GetLength()));
}

Cy_XString X(const std::string& s)
{
    return Cy_XString(s.data(), int(s.size()));
}

std::vector<int> Values(const Cy_IntArrayBase& a)
{
    std::vector<int> v;
    for (int i = 0; i < a.GetCount(); ++i)
        v.push_back(a.GetAt(i));
    return v;
}

TEST(CyRegex, ReplaceTemplates)
{
    // A maxCount of 0 sets no limit: "abab" becomes "[ba][ba]" with 0 but "[ba]ab" with 1. A bare
    // backslash reads one digit, so in the twelve-group row \{12} gives "l", \{1} gives "a", and
    // \12 gives group 1 followed by a plain "2".
    const struct {
        const char *text, *pattern, *tmpl;
        int flags, start, maxCount;
        const char* out;
    } cases[] = {
        {"xaby", "(a)(b)", "\\1-\\0", 0, 0, 1, "xa-aby"},
        {"abab", "(a)(b)", "[\\2\\1]", 0, 0, 0, "[ba][ba]"},
        {"abab", "(a)(b)", "[\\2\\1]", 0, 0, 1, "[ba]ab"},
        {"abcdefghijkl", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)", "\\{12}\\{1}\\12", 0, 0, 0, "la" "a2"},
        {"ab", "(a)", "\\{x}\\{}\\{3\\\\\\", 0, 0, 0, "\\{x}\\{}\\{3\\b"},  // literal \{, \\, final backslash
        {"ab", "(a)", "<\\q\\5\\{99}>", 0, 0, 0, "<>b"},                    // unknown escape, missing groups
        {"ab", "(x)?a", "[\\1]", 0, 0, 0, "[]b"},                            // group that took no part
        {"AbA", "a", "-", CY_REGEX_CASELESS, 0, 0, "-b-"},
        {"a\nb", "^b", "B", CY_REGEX_MULTILINE, 0, 0, "a\nB"},
        {"a\nb", "a.b", "x", CY_REGEX_DOTALL, 0, 0, "x"},
        {"ab", "a # comment", "x", CY_REGEX_EXTENDED, 0, 0, "xb"},
        {"ab", "(a)", "[\\1]", CY_REGEX_NO_AUTO_CAPTURE, 0, 0, "[]b"},
        {"abc", "x*", "-", 0, 0, 0, "abc"},                                  // empty matches never count
        {"\xEA\xB0\x80\xEB\x82\x98", "\xEB\x82\x98", "n", 0, 0, 0, "\xEA\xB0\x80n"},
        {"\xEA\xB0\x80\xEB\x82\x98", ".", "_", 0, 0, 0, "__"},               // one character, three bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str(CyRegexReplace(X(c.text), c.pattern, c.tmpl, c.flags, c.start, c.maxCount)), c.out)
            << c.pattern << " / " << c.tmpl;
}

TEST(CyRegex, ReplaceKeepsTextBeforeStart)
{
    // The "a" characters sit at bytes 0, 2 and 4. Start 1 keeps the first and replaces two; start
    // 3 reaches just the last.
    EXPECT_EQ(Str(CyRegexReplace(X("aXaXa"), "a", "b", 0, 1, 0)), "aXbXb");
    EXPECT_EQ(Str(CyRegexReplace(X("aXaXa"), "a", "b", 0, 3, 1)), "aXaXb");
    // A start inside a character moves to the next character.
    EXPECT_EQ(Str(CyRegexReplace(X("\xEA\xB0\x80\xEA\xB0\x80"), "\xEA\xB0\x80", "g", 0, 1, 0)), "\xEA\xB0\x80g");

    const Cy_XString text("abc");
    // A negative start counts as 0, so the first character is still replaced.
    EXPECT_EQ(Str(CyRegexReplace(text, "a", "z", 0, -5, 0)), "zbc");
    for (int start : {1, 3, 99})  // nothing replaced: the same block
        EXPECT_EQ(CyRegexReplace(text, "a", "z", 0, start, 0).GetString(), text.GetString()) << start;
}

TEST(CyRegex, ReplaceWithCallback)
{
    // The callback gets the matched text, and what it returns takes the place of the match.
    struct Upper : Cy_XStringReplace {
        Cy_XString operator()(const Cy_XString& matched) const override
        {
            std::string s = Str(matched);
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char can hold for bytes above 0x7F.
            for (char& c : s)
                c = char(toupper(static_cast<unsigned char>(c)));
            return X("<" + s + ">");
        }
    };
    // Start 3 skips "ab" and the limit of 1 leaves "ef" alone, so the callback changes just the
    // middle word.
    EXPECT_EQ(Str(CyRegexReplace(X("ab cd ef"), "[a-z]+", Upper(), 0, 3, 1)), "ab <CD> ef");
    // The base class can be used directly and leaves the text as it was.
    EXPECT_EQ(Str(CyRegexReplace(X("ab cd"), "[a-z]+", Cy_XStringReplace(), 0, 0, 0)), "ab cd");
}

TEST(CyRegex, CompileErrorsAreRecorded)
{
    const Cy_XString text("abc");
    const Cy_XString same = CyRegexReplace(text, "a(b", "x", 0, 0, 0);
    // A pattern that does not compile gives the input block back, so the caller learns of the
    // failure from the error functions and not from the result.
    EXPECT_EQ(same.GetString(), text.GetString());
    EXPECT_EQ(CyGetRegExpErrorCode(), 14);  // missing )
    ASSERT_NE(CyGetRegExpErrorMsg(), nullptr);
    // The offset is a position in the pattern: "a(b" is three bytes long, and the missing
    // parenthesis is noticed at its end.
    EXPECT_EQ(CyGetRegExpErrorOffset(), 3);

    EXPECT_EQ(CyRegexMatch(text, "b", 0, 0, nullptr, nullptr), 1);  // a good compile clears them
    EXPECT_EQ(CyGetRegExpErrorCode(), 0);
    EXPECT_EQ(CyGetRegExpErrorMsg(), nullptr);
    EXPECT_EQ(CyGetRegExpErrorOffset(), 0);

    // The result -1 also means "no match", so the error code is what tells a bad pattern from a
    // text without a match.
    EXPECT_EQ(CyRegexMatch(text, "*", 0, 0, nullptr, nullptr), -1);
    EXPECT_NE(CyGetRegExpErrorCode(), 0);
    // A pattern that is not UTF-8 is refused by PCRE's own check.
    EXPECT_EQ(CyRegexMatch(text, "a\xC0", 0, 0, nullptr, nullptr), -1);
    EXPECT_NE(CyGetRegExpErrorCode(), 0);
}

TEST(CyRegex, Match)
{
    Cy_IntArrayBase groups;
    int length = -1;
    EXPECT_EQ(CyRegexMatch(X("xxaby"), "(a)(z)?(b)", 0, 0, &length, &groups), 2);
    EXPECT_EQ(length, 2);
    // Pairs of start and end offsets, the whole match first: 2 to 4, then "a" at 2 to 3, -1 twice
    // for the group that took no part, and "b" at 3 to 4.
    EXPECT_EQ(Values(groups), (std::vector<int>{2, 4, 2, 3, -1, -1, 3, 4}));

    // Without groups the array is left as it was.
    EXPECT_EQ(CyRegexMatch(X("xxab"), "ab", 0, 0, &length, &groups), 2);
    // These eight values still belong to the earlier match, so a caller that reuses an array must
    // not read them as the result of a pattern without groups.
    EXPECT_EQ(groups.GetCount(), 8);

    // The search begins at byte 1 and finds the second "ab"; the result 2 is counted from the
    // start of the text, not from the start position.
    EXPECT_EQ(CyRegexMatch(X("abab"), "ab", 0, 1, &length, nullptr), 2);
    EXPECT_EQ(CyRegexMatch(X("abab"), "ab", 0, 3, &length, nullptr), -1);
    EXPECT_EQ(CyRegexMatch(X("abab"), "ab", 0, 10, &length, nullptr), -1);
    EXPECT_EQ(CyRegexMatch(X("abab"), "z*", 0, 0, &length, nullptr), -1);  // only empty matches
    // The match is one character but three bytes, and the length reports bytes.
    EXPECT_EQ(CyRegexMatch(X("a\xEA\xB0\x80"), "\\x{AC00}", 0, 0, &length, nullptr), 1);
    EXPECT_EQ(length, 3);
}

TEST(CyRegex, EngineTextAndBadUtf8)
{
    // Encoded surrogate halves are engine text: they are searched.
    const std::string pair = "\xED\xA0\xBD\xED\xB8\x80";
    int length = 0;
    // One byte for "a" and three for each half put "b" at offset 7.
    EXPECT_EQ(CyRegexMatch(X("a" + pair + "b"), "b", 0, 0, &length, nullptr), 7);
    // Each half counts as a character of its own, so the dot matches three times: two halves and
    // the "x".
    EXPECT_EQ(Str(CyRegexReplace(X(pair + "x"), ".", "-", 0, 0, 0)), "---");

    // Malformed text never reaches PCRE unchecked: it matches nothing.
    const std::string bad[] = {
        std::string("a\xEA\xB0", 3),       // cut short
        std::string("a\x80", 2),           // stray continuation byte
        std::string("a\xC0\x81", 3),       // overlong
        std::string("a\xF7\xBF\xBF\xBF", 5),  // above U+10FFFF
        std::string("a\xF8\x88\x80\x80\x80", 6),
    };
    // The leading "a" is well formed in each text and would match by itself, so one bad sequence
    // anywhere rules out the whole text.
    for (const auto& text : bad) {
        EXPECT_EQ(CyRegexMatch(X(text), "a", CY_REGEX_CASELESS, 0, &length, nullptr), -1);
        EXPECT_EQ(Str(CyRegexReplace(X(text), "a", "b", 0, 0, 0)), text);
    }
}

TEST(CyRegex, RunawayBacktrackingIsBounded)
{
    // The nested repeats can split thirty letters in about 2^29 ways before the "!" makes the
    // match fail. No match is also the true answer, so what this shows is that the call ends.
    const std::string text(30, 'a');
    EXPECT_EQ(CyRegexMatch(X(text + "!"), "(a+)+$", 0, 0, nullptr, nullptr), -1);
    EXPECT_EQ(Str(CyRegexReplace(X(text + "!"), "(a+)+$", "x", 0, 0, 0)), text + "!");
    // Deep recursion stops at its bound instead of exhausting the stack.
    const std::string deep(200000, 'a');
    EXPECT_EQ(CyRegexMatch(X(deep), "(a|b)*c", 0, 0, nullptr, nullptr), -1);
}

TEST(CyRegex, FilterPatterns)
{
    EXPECT_EQ(FindPatternCompile("a(", 1), nullptr);
    EXPECT_EQ(FindPatternCompile(nullptr, 1), nullptr);
    EXPECT_EQ(IsMatchedPattern(nullptr, "abc"), 0);

    // A second argument of 0 ignores case and 1 respects it, which is why "notes.TXT" matches here
    // and not with the exact handle below.
    void* txt = FindPatternCompile("\\.txt$", 0);
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(IsMatchedPattern(txt, "notes.TXT"), 1);
    EXPECT_EQ(IsMatchedPattern(txt, "notes.txt.bak"), 0);
    FindPatternClose(txt);

    void* exact = FindPatternCompile("\\.txt$", 1);
    EXPECT_EQ(IsMatchedPattern(exact, "notes.TXT"), 0);
    FindPatternClose(exact);

    void* empty = FindPatternCompile("^$", 1);  // can only match the empty text
    // In regex terms "^$" does match the empty text, yet the result is 0, so such a filter cannot
    // be used to pick out empty names.
    EXPECT_EQ(IsMatchedPattern(empty, ""), 0);
    EXPECT_EQ(IsMatchedPattern(empty, "a"), 0);
    FindPatternClose(empty);

    // 0xB0 is the middle byte of the three-byte character below, so a filter can match inside a
    // character.
    void* bytes = FindPatternCompile("\xB0", 1);  // plain bytes, no UTF-8 check
    EXPECT_EQ(IsMatchedPattern(bytes, "\xEA\xB0\x80"), 1);
    EXPECT_EQ(IsMatchedPattern(bytes, "\xC0"), 0);
    FindPatternClose(bytes);
    // Closing null is accepted, so the result of a failed compile can be passed on without a
    // check.
    FindPatternClose(nullptr);
}

}  // namespace
