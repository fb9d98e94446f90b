// CString: formatting with typed arguments (wrong and missing ones
// included), cutting and searching at the text's edges, tokens, trimming,
// replacing, the buffer protocol, case, UTF-8 both ways (surrogate pairs,
// malformed bytes).
#include "lumstrings/strings/CString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace cstring_test {

std::string Narrow(const CString& text) { return text.ToUtf8(); }

// Each call formats into a fresh CString and hands back UTF-8, so the cases share no state and can
// be compared with plain narrow literals.
template <class... Args>
std::string Formatted(const char16_t* format, const Args&... args)
{
    CString out;
    out.Format(format, args...);
    return Narrow(out);
}

}  // namespace cstring_test

using cstring_test::Formatted;
using cstring_test::Narrow;

TEST(CStringFormat, PlaceholdersAsTheCallersWriteThem)
{
    EXPECT_EQ(Formatted(u"%d items", 42), "42 items");
    EXPECT_EQ(Formatted(u"%s=%s", u"key", CString(u"value")), "key=value");
    EXPECT_EQ(Formatted(u"%.2f", 3.14159), "3.14");
    EXPECT_EQ(Formatted(u"%d%%", 75), "75%");
    EXPECT_EQ(Formatted(u"%x", 255), "ff");
    EXPECT_EQ(Formatted(u"%08X", 0xBEEFu), "0000BEEF");
    EXPECT_EQ(Formatted(u"%c%c", u'o', 'k'), "ok");
    // 4000000000 is above the largest signed 32-bit value, so %u has to read it unsigned or it
    // would print as a negative number.
    EXPECT_EQ(Formatted(u"%ld|%u", -7, 4000000000u), "-7|4000000000");
    EXPECT_EQ(Formatted(u"[%5d][%-5d][%05d][%+d]", 42, 42, 42, 42), "[   42][42   ][00042][+42]");
    EXPECT_EQ(Formatted(u"[%6s][%-6s][%.2s]", u"ab", u"ab", u"abcdef"), "[    ab][ab    ][ab]");
    // A star takes its value from the arguments, ahead of the number it shapes: width 4 for 7,
    // then precision 1 for 2.25. The tie 2.25 is exact in binary and goes to the even digit, hence
    // 2.2 and not 2.3.
    EXPECT_EQ(Formatted(u"[%*d][%.*f]", 4, 7, 1, 2.25), "[   7][2.2]");
    EXPECT_EQ(Formatted(u"%lld %I64d", INT64_C(-9000000000), INT64_C(9000000000)), "-9000000000 9000000000");
    // The narrow argument is read as UTF-8: its last two bytes become one UTF-16 unit and come
    // back as the same two bytes.
    EXPECT_EQ(Formatted(u"%s", "caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(Formatted(u"%e", 1234.5), "1.234500e+03");
    EXPECT_EQ(Formatted(u"%g", 0.0001), "0.0001");
}

TEST(CStringFormat, WrongAndMissingArgumentsPrintNothing)
{
    // Windows' sizes: %d cuts to 32 bits, %hd to 16.
    EXPECT_EQ(Formatted(u"%d", INT64_C(0x100000005)), "5");
    // 70000 - 65536 = 4464, the low 16 bits.
    EXPECT_EQ(Formatted(u"%hd", 70000), "4464");
    // Numbers convert among themselves.
    EXPECT_EQ(Formatted(u"%d", 2.9), "2");
    EXPECT_EQ(Formatted(u"%.1f", 3), "3.0");
    // The other family, or none, prints nothing and reads nothing.
    EXPECT_EQ(Formatted(u"<%d>", u"text"), "<>");
    // A number given to %s must not be taken for a pointer to text; 12 would be an unreadable
    // address.
    EXPECT_EQ(Formatted(u"<%s>", 12), "<>");
    EXPECT_EQ(Formatted(u"<%s><%d><%s>"), "<><><>");
    // The arguments run out in the middle of the format: the first placeholder is still filled,
    // only the second is empty.
    EXPECT_EQ(Formatted(u"<%s|%d>", u"only"), "<only|>");
    EXPECT_EQ(Formatted(u"%s", static_cast<const char16_t*>(nullptr)), "(null)");
    int target = 5;
    // In C's printf %n stores the count of characters written so far through its pointer. Here the
    // placeholder vanishes and the target keeps its 5.
    EXPECT_EQ(Formatted(u"a%nb", &target), "ab");
    EXPECT_EQ(target, 5);
    // Unknown or cut placeholders stay as written; widths are bounded.
    EXPECT_EQ(Formatted(u"%q %", 1), "%q %");
    // The result stops at 4096 characters in all, so a huge width in a format cannot ask for a
    // gigabyte of padding.
    EXPECT_EQ(Formatted(u"%999999999d", 1).size(), 4096u);
}

TEST(CStringFormat, AppendFormatAndSelfReference)
{
    CString text(u"n=");
    text.AppendFormat(u"%d;", 3);
    // The text is its own argument here and in the Format below, so the result has to be complete
    // before the old characters are overwritten or freed.
    text.AppendFormat(u"%s", text);
    EXPECT_EQ(Narrow(text), "n=3;n=3;");
    text.Format(u"[%s]", text);
    EXPECT_EQ(Narrow(text), "[n=3;n=3;]");
}

TEST(CStringCut, MidLeftRightClampToTheText)
{
    // A negative start moves to 0 without using up the count: (-3, 2) gives "ab", not an empty
    // text. A count past the end stops at the end, and a negative count gives nothing.
    struct Row {
        int first, count;
        const char* mid;
    } rows[] = {{0, 3, "abc"}, {2, 10, "cdef"}, {-3, 2, "ab"}, {6, 1, ""}, {9, 1, ""}, {1, -1, ""}, {1, 0, ""}};
    CString text(u"abcdef");
    for (const Row& row : rows)
        EXPECT_EQ(Narrow(text.Mid(row.first, row.count)), row.mid) << row.first << "," << row.count;
    EXPECT_EQ(Narrow(text.Mid(4)), "ef");
    EXPECT_EQ(Narrow(text.Left(2)), "ab");
    EXPECT_EQ(Narrow(text.Left(-1)), "");
    EXPECT_EQ(Narrow(text.Left(99)), "abcdef");
    EXPECT_EQ(Narrow(text.Right(2)), "ef");
    EXPECT_EQ(Narrow(text.Right(99)), "abcdef");
    // Reading at the length or before the start yields 0 instead of touching memory outside the
    // text.
    EXPECT_EQ(text.GetAt(6), 0);
    EXPECT_EQ(text[-1], 0);
    // A write past the end is dropped and does not lengthen the text; only the write at 0 shows in
    // the result.
    text.SetAt(9, u'x');
    text.SetAt(0, u'A');
    EXPECT_EQ(Narrow(text), "Abcdef");
}

TEST(CStringCut, FindSpanInsertDelete)
{
    CString text(u"a.b.c");
    EXPECT_EQ(text.Find(u'.'), 1);
    EXPECT_EQ(text.Find(u'.', 2), 3);
    EXPECT_EQ(text.Find(u"b.c"), 2);
    EXPECT_EQ(text.Find(u"x"), -1);
    EXPECT_EQ(text.Find(u"c", 99), -1);
    EXPECT_EQ(text.ReverseFind(u'.'), 3);
    // The answer is the earliest place in the text that holds any character of the set: b at 2,
    // although c stands first in the set.
    EXPECT_EQ(text.FindOneOf(u"cb"), 2);
    EXPECT_EQ(Narrow(CString(u"123abc").SpanIncluding(u"0123456789")), "123");
    EXPECT_EQ(Narrow(CString(u"key=value").SpanExcluding(u"=;")), "key");
    // Insert and Delete return the new length. An insert position past the end appends, so 99 puts
    // the bracket after the last character.
    EXPECT_EQ(text.Insert(0, u'['), 6);
    EXPECT_EQ(text.Insert(99, u"]"), 7);
    EXPECT_EQ(Narrow(text), "[a.b.c]");
    // "[a.b.c]" loses "a." and becomes "[b.c]" with 5 characters; the next call asks for 99 from
    // index 4 and removes just the closing bracket. A count of 0 changes nothing, even at a
    // negative position.
    EXPECT_EQ(text.Delete(1, 2), 5);
    EXPECT_EQ(text.Delete(4, 99), 4);
    EXPECT_EQ(text.Delete(-5, 0), 4);
    EXPECT_EQ(Narrow(text), "[b.c");
}

TEST(CStringTokens, TokenizeSkipsDelimiterRuns)
{
    struct Row {
        const char16_t* text;
        const char16_t* delimiters;
        std::vector<std::string> tokens;
    } rows[] = {
        {u"a,b,,c", u",", {"a", "b", "c"}},
        {u",,lead and trail,,", u",", {"lead and trail"}},
        {u"one two\tthree", u" \t", {"one", "two", "three"}},
        {u"", u",", {}},
        {u",,,", u",", {}},
        {u"whole", u"", {"whole"}},
    };
    for (const Row& row : rows) {
        CString text(row.text);
        std::vector<std::string> tokens;
        int at = 0;
        // Tokenize moves the position on and sets it to -1 only when no token was left. The last
        // token therefore still arrives with a valid position, and the test on -1 comes before the
        // push, so the empty closing result is not recorded.
        for (CString token = text.Tokenize(row.delimiters, at); at != -1; token = text.Tokenize(row.delimiters, at))
            tokens.push_back(Narrow(token));
        EXPECT_EQ(tokens, row.tokens) << Narrow(CString(row.text));
    }
    // A negative position counts as finished, so calling again after the end keeps giving an empty
    // token and -1.
    int at = -4;
    EXPECT_TRUE(CString(u"a").Tokenize(u",", at).IsEmpty());
    EXPECT_EQ(at, -1);
}

TEST(CStringEdit, TrimReplaceRemove)
{
    // The columns are the results of Trim, TrimLeft and TrimRight. The second row shows that the
    // ideographic, no-break and em spaces count as white space too.
    struct TrimRow {
        const char16_t* text;
        const char* both;
        const char* left;
        const char* right;
    } trims[] = {
        {u"  a b \t\r\n", "a b", "a b \t\r\n", "  a b"},
        {u"\u3000\u00A0x\u2003", "x", "x\u2003", "\u3000\u00A0x"},
        {u"", "", "", ""},
        {u" \n ", "", "", ""},
    };
    for (const TrimRow& row : trims) {
        EXPECT_EQ(Narrow(CString(row.text).Trim()), CString(row.both).ToUtf8());
        EXPECT_EQ(Narrow(CString(row.text).TrimLeft()), CString(row.left).ToUtf8());
        EXPECT_EQ(Narrow(CString(row.text).TrimRight()), CString(row.right).ToUtf8());
    }
    EXPECT_EQ(Narrow(CString(u"xxaxx").Trim(u'x')), "a");
    // The argument is a set, not a sequence: characters go from each end as long as they belong to
    // it, in whatever order they stand.
    EXPECT_EQ(Narrow(CString(u"<[a]>").Trim(u"<>[]")), "a");
    EXPECT_EQ(Narrow(CString(u"0012").TrimLeft(u'0')), "12");

    // Matches are taken from left to right without overlap, and the replacement is not searched
    // again: "aaaa" with "aa" to "a" has two matches and ends as "aa". An empty search text
    // matches nothing, and a null replacement deletes.
    struct ReplaceRow {
        const char16_t* text;
        const char16_t* from;
        const char16_t* to;
        int count;
        const char* result;
    } replaces[] = {
        {u"a-b-c", u"-", u"--", 2, "a--b--c"},
        {u"aaaa", u"aa", u"a", 2, "aa"},
        {u"abc", u"", u"x", 0, "abc"},
        {u"abc", u"b", u"", 1, "ac"},
        {u"abc", u"abcd", u"x", 0, "abc"},
        {u"abab", u"ab", nullptr, 2, ""},
    };
    for (const ReplaceRow& row : replaces) {
        CString text(row.text);
        EXPECT_EQ(text.Replace(row.from, row.to), row.count);
        EXPECT_EQ(Narrow(text), row.result);
    }
    CString path(u"a\\b\\c");
    EXPECT_EQ(path.Replace(u'\\', u'/'), 2);
    EXPECT_EQ(Narrow(path), "a/b/c");
    EXPECT_EQ(path.Remove(u'/'), 2);
    EXPECT_EQ(Narrow(path), "abc");
}

TEST(CStringEdit, CaseCompareAndCollate)
{
    CString text(u"Stra\u00DFe \u00C9t\u00E9 \u0414\u043E\u043C");
    // Each conversion works on a copy, so the lower-case line starts from the mixed text again.
    // The sharp s stays as it is in upper case instead of growing to SS.
    EXPECT_EQ(Narrow(CString(text).MakeUpper()), CString(u"STRA\u00DFE \u00C9T\u00C9 \u0414\u041E\u041C").ToUtf8());
    EXPECT_EQ(Narrow(CString(text).MakeLower()), CString(u"stra\u00DFe \u00E9t\u00E9 \u0434\u043E\u043C").ToUtf8());
    // The comparisons give exactly -1, 0 or 1, not just a sign. Compare goes by code unit, so b
    // (0x62) is greater than B (0x42).
    EXPECT_EQ(CString(u"abc").Compare(u"abd"), -1);
    EXPECT_EQ(CString(u"abc").Compare(u"abc"), 0);
    EXPECT_EQ(CString(u"b").Compare(u"B"), 1);
    EXPECT_EQ(CString(u"ABC").CompareNoCase(u"abc"), 0);
    EXPECT_EQ(CString(u"apple").Collate(u"banana"), -1);
    EXPECT_EQ(CString(u"Same").Collate(u"Same"), 0);
    EXPECT_EQ(CString(u"APPLE").CollateNoCase(u"apple"), 0);
    EXPECT_TRUE(CString(u"a") < CString(u"b"));
    EXPECT_TRUE(CString(u"ab") == u"ab");
    EXPECT_EQ(Narrow(u'<' + CString(u"x") + u">" + u'!'), "<x>!");
}

TEST(CStringBuffer, GetBufferAndReleaseBuffer)
{
    CString text(u"abc");
    char16_t* buffer = text.GetBuffer(8);
    // This overwrites the old terminator, so a new one must follow: ReleaseBuffer without a length
    // finds the end by looking for the 0.
    buffer[3] = u'd';
    buffer[4] = 0;
    text.ReleaseBuffer();
    EXPECT_EQ(Narrow(text), "abcd");

    // The length is 2 at once, cutting "abcd" to "ab". The release with 99 cannot make the text
    // longer than that.
    buffer = text.GetBufferSetLength(2);
    EXPECT_EQ(text.GetLength(), 2);
    buffer[0] = u'x';
    text.ReleaseBuffer(99);
    EXPECT_EQ(Narrow(text), "xb");
    text.GetBuffer(0);
    text.ReleaseBuffer(1);
    EXPECT_EQ(Narrow(text), "x");
}

TEST(CStringUtf8, RoundTripsAndReplacesMalformedBytes)
{
    // Each byte that cannot be part of a valid sequence becomes its own U+FFFD. The rows cover a
    // stray continuation byte, an overlong form, an encoded surrogate (three bytes, three marks),
    // a value above U+10FFFF and a sequence cut off by the end. The last row needs explicit
    // lengths, since a plain literal would end at its inner nul.
    struct Row {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // what ToUtf8 gives again
    } rows[] = {
        {"plain", u"plain", "plain"},
        {"\xED\x95\x9C\xEA\xB8\x80", u"\uD55C\uAE00", "\xED\x95\x9C\xEA\xB8\x80"},
        {"\xF0\x9F\x98\x80!", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
        {"a\x80z", u"a\uFFFDz", "a\xEF\xBF\xBDz"},
        {"\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut\xE2\x82", u"cut\uFFFD\uFFFD", "cut\xEF\xBF\xBD\xEF\xBF\xBD"},
        {std::string("nul\0in", 6), std::u16string(u"nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const Row& row : rows) {
        CString text(std::string_view(row.utf8));
        EXPECT_EQ(text.str(), row.utf16) << row.utf8;
        EXPECT_EQ(text.ToUtf8(), row.back) << row.utf8;
    }
    // A lone surrogate has no UTF-8 form.
    EXPECT_EQ(CString(std::u16string(u"x\xD800y")).ToUtf8(), "x\xEF\xBF\xBDy");
    EXPECT_EQ(CString(std::u16string(u"\xDC00")).ToUtf8(), "\xEF\xBF\xBD");
    EXPECT_EQ(Narrow(CString("ok")), "ok");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)).GetLength(), 0);
    CString assigned;
    // Five bytes, but three UTF-16 units: GetLength counts units.
    assigned = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(assigned.GetLength(), 3);
}
