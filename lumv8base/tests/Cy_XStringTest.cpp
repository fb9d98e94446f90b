// The runtime's text: sharing and copy on write, the block's release, the
// formatter's wide conventions and exact outputs, and the UTF-8 edges.
#include "lumv8base/text/Cy_Utf.h"
#include "lumv8base/text/Cy_XString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace lumrt {
namespace {

// Checks the runtime's UTF-16 text from outside: the tests build texts, change or format them, and
// compare the outcome with exact values. Most results pass through one helper that turns them into
// UTF-8, so a failure prints readable text; that conversion gets its own test at the end. The
// sharing checks look at the block pointer and its count instead, because a needless copy would
// still show the right characters.
std::string Utf8(const Cy_XString& s)
{
    return s.ToUtf8String();
}

TEST(Cy_XString, CopiesShareTheBlockAndAWriterCopiesItFirst)
{
    Cy_XString a(u"face");
    Cy_XString b(a);
    ASSERT_EQ(a.GetHeap(), b.GetHeap());
    EXPECT_EQ(a.GetHeap()->GetRefCount(), 2);
    // b has to leave the shared block before it grows, or a would change as well. Leaving also
    // gives back b's count, so the count on a's block falls from 2 to 1.
    b.ConcatInPlace(u"s");
    EXPECT_NE(a.GetHeap(), b.GetHeap());
    EXPECT_EQ(Utf8(a), "face");
    EXPECT_EQ(Utf8(b), "faces");
    EXPECT_EQ(a.GetHeap()->GetRefCount(), 1);
    // Appending a text to itself reads the old block while it grows.
    b.ConcatInPlace(b);
    EXPECT_EQ(Utf8(b), "facesfaces");
    // Asking for 2 units cuts "face" to "fa" and leaves a terminator at index 2.
    char16_t* raw = a.GetSafeDataBuffer(2);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(Utf8(a), "fa");
    EXPECT_EQ(raw[2], 0);
}

TEST(Cy_XString, TheEmptyTextHasNoBlockAndEqualsEveryEmptyText)
{
    Cy_XString empty;
    Cy_XString set(u"");
    EXPECT_EQ(empty.GetHeap(), nullptr);
    EXPECT_EQ(set.GetHeap(), nullptr);
    EXPECT_TRUE(empty == set);
    EXPECT_TRUE(empty == Cy_XString::_CyNullString);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_EQ(empty.GetString()[0], 0);
    EXPECT_EQ(empty.GetAt(0), 0);
    EXPECT_EQ(empty.Find(u'a'), -1);
    EXPECT_EQ(empty.Mid(3).GetLength(), 0);
}

TEST(Cy_XString, SearchAndSlicesStayInsideTheText)
{
    const Cy_XString s(u"alpha beta alpha");
    // The text is 16 units long and its second "alpha" starts at 11, so index 16 is one past the
    // end and reads as 0, just as -1 does. An empty needle is found where the search starts, here
    // at 3.
    struct Row { int32_t got; int32_t expected; } rows[] = {
        {s.Find(u'a'), 0}, {s.Find(u'a', 1), 4}, {s.Find(u"alpha", 1), 11}, {s.Find(u"gamma"), -1},
        {s.ReverseFind(u'a'), 15}, {s.ReverseFind(u'z'), -1}, {s.GetAt(-1), 0}, {s.GetAt(16), 0},
        {s.Find(u"", 3), 3},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected);
    EXPECT_EQ(Utf8(s.Mid(6, 4)), "beta");
    EXPECT_EQ(Utf8(s.Mid(11, 100)), "alpha");
    // A start before the text moves to 0 while the count stays 5. If the five missing units were
    // charged to the count, the slice would be empty.
    EXPECT_EQ(Utf8(s.Mid(-5, 5)), "alpha");
    EXPECT_EQ(Utf8(s.Left(0)), "");
    Cy_XString t(u" \t pad \r\n");
    t.Trim();
    EXPECT_EQ(Utf8(t), "pad");
    EXPECT_EQ(Utf8(Cy_XString(u"a") + u"b" + Cy_XString(u"c")), "abc");
    EXPECT_EQ(Utf8(u"x" + Cy_XString(u"y")), "xy");
}

TEST(Cy_XString, FormatGivesTheStopwatchTextsExactly)
{
    const Cy_XString label(u"render");
    // "5.00" has four characters, so width 5 puts one space before it; "0.000000" is already wider
    // and gets none.
    struct Row { const char16_t* format; double value; const char* expected; } rows[] = {
        {u"[%5.6f sec] : %s", 0.0, "[0.000000 sec] : render"},
        {u"[%5.6f sec] : %s", 0.02, "[0.020000 sec] : render"},
        {u"[%5.2f fps] : %s", 50.0, "[50.00 fps] : render"},
        {u"[%5.2f fps] : %s", 5.0, "[ 5.00 fps] : render"},
    };
    for (const Row& row : rows) {
        Cy_XString out;
        EXPECT_EQ(out.Format(row.format, row.value, label.GetString()), static_cast<int>(std::strlen(row.expected)));
        EXPECT_EQ(Utf8(out), row.expected) << Utf8(Cy_XString(row.format));
    }
}

TEST(Cy_XString, FormatFollowsTheWideConventions)
{
    Cy_XString out;
    out.Format(u"%d|%5d|%-4d|%04x|%X|%u|%lld|%c|%S|%hs|%%|%-6s|%.2s|%s|%ls", -7, 42, 3, 255, 0xABCu, 4000000000u,
               -1234567890123LL, u'\u00e9', "utf8 \xc3\xa9", "h", u"ab", u"wxyz", static_cast<const char16_t*>(nullptr),
               u"l");
    EXPECT_EQ(Utf8(out), "-7|   42|3   |00ff|ABC|4000000000|-1234567890123|\xc3\xa9|utf8 \xc3\xa9|h|%|ab    |wx|(null)|l");
    // Star width and precision, a negative star width aligning left.
    out.Format(u"[%*d][%*d][%.*f]", 4, 1, -4, 2, 3, 3.14159);
    EXPECT_EQ(Utf8(out), "[   1][2   ][3.142]");
    // %n never writes through its argument; an unknown conversion stays.
    int untouched = 77;
    out.Format(u"a%nb%qc", &untouched);
    EXPECT_EQ(untouched, 77);
    EXPECT_EQ(Utf8(out), "ab%qc");
    // A number wider than the small buffer.
    out.Format(u"%300d", 5);
    EXPECT_EQ(out.GetLength(), 300);
    EXPECT_EQ(out.GetAt(299), u'5');
    out.Format(u"%s", u"");
    EXPECT_TRUE(out.IsEmpty());
}

TEST(Cy_XString, Utf8CrossesBothWaysAndReplacesWhatIsMalformed)
{
    // The overlong pair gives two U+FFFD and the encoded surrogate three, one for each byte. Some
    // literals are split after an escape because a following letter from a to f would be read as
    // another hex digit.
    struct Row { const char* in; std::u16string expected; } rows[] = {
        {"plain", u"plain"},
        {"\xe2\x82\xac", u"\u20ac"},
        {"\xf0\x9f\x98\x80", u"\U0001F600"},
        {"\xc3", u"\ufffd"},                 // cut sequence
        {"\xc0\xaf", u"\ufffd\ufffd"},       // overlong
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},  // encoded surrogate
        {"\xff", u"\ufffd"},
        // ASCII runs longer than a word, broken at and off its edges
        {"abcdefgh\xc3\xa9" "abcdefghi", u"abcdefgh\u00e9abcdefghi"},
        {"abcdefg\xe2\x82\xac" "abcdefgh", u"abcdefg\u20acabcdefgh"},
        {"abcdefghijklmnop\xc3", u"abcdefghijklmnop\ufffd"},
        {"abcdefghijklmno\x80p", u"abcdefghijklmno\ufffdp"},
    };
    for (const Row& row : rows) {
        Cy_XString s;
        ASSERT_EQ(s.SetUtf8(row.in), 0);
        EXPECT_EQ(std::u16string(s.GetString(), s.GetLength()), row.expected) << row.in;
    }
    Cy_XString pair(u"\U0001F600");
    EXPECT_EQ(Utf8(pair), "\xf0\x9f\x98\x80");
    // A high surrogate with no low one behind it becomes U+FFFD, three bytes in UTF-8, and the x
    // after it survives.
    const char16_t lone[] = {0xD800, u'x', 0};
    EXPECT_EQ(Utf8(Cy_XString(lone)), "\xef\xbf\xbdx");
    // A cut output still reports the whole size and stays terminated.
    char small[4];
    // Four bytes hold at most three of text and the terminator, yet the result is 6, the size of
    // the whole text without a terminator.
    EXPECT_EQ(Cy_XString(u"abcdef").ToUtf8(small, 4), 6);
    EXPECT_EQ(small[3], 0);
}

}  // namespace
}  // namespace lumrt
