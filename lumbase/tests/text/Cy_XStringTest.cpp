/*
 * Exercises the shared, reference-counted text of Cy_XString and its companions Cy_AString and
 * Cy_WString. Text is held as UTF-8 bytes: plain members count bytes, while those ending in W
 * count characters, and the Hangul constants make the two differ. Copies share one block until a
 * writer needs its own, so many tests check the reference count beside the text. An empty string
 * may have no block at all, which shows as a count of 0. Other tests pass a string its own text as
 * the argument, and two measure cost, by capacity growth and by bytes searched.
 */
#include "lumbase/text/Cy_XString.h"
#include "text/Cy_TextOccurrences_p.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// U+AC00 U+B098 U+B2E4: three Hangul syllables, three bytes each.
const char* const kGa = "\xEA\xB0\x80";
const char* const kNa = "\xEB\x82\x98";
const char* const kDa = "\xEB\x8B\xA4";

// Passing the length keeps embedded zero bytes in the comparison; building from the pointer alone
// would stop at the first one.
std::string Str(const Cy_XString& s)
{
    return std::string(s.GetString(), size_t(s.GetLength()));
}

Cy_XString X(const std::string& s)
{
    return Cy_XString(s.data(), int(s.size()));
}

TEST(CyXString, EmptyFormsAreNull)
{
    Cy_XString a, b(""), c("abc", 0);
    // A count of 0 means there is no block, yet GetString still returns a readable empty text and
    // not null.
    for (const Cy_XString* s : {&a, &b, &c}) {
        EXPECT_EQ(s->GetRefCount(), 0);
        EXPECT_STREQ(s->GetString(), "");
        EXPECT_TRUE(s->IsEmpty());
    }
    Cy_XString spaces("   ");
    spaces.TrimRight();
    EXPECT_EQ(spaces.GetRefCount(), 1);  // the block stays, with length 0
    EXPECT_EQ(spaces.GetLength(), 0);
    EXPECT_TRUE(spaces.IsEmpty());
    EXPECT_TRUE(Cy_XString::_CyNullString.IsEmpty());
}

TEST(CyXString, CopiesShareOneBlockAndWritersCopyFirst)
{
    Cy_XString a("hello");
    Cy_XString b = a;
    EXPECT_EQ(a.GetRefCount(), 2);
    EXPECT_EQ(a.GetString(), b.GetString());
    b = a;  // already sharing: no change
    EXPECT_EQ(a.GetRefCount(), 2);
    // The first write gives b a block of its own, so a keeps "hello" and both counts drop to 1.
    b.SetAtW(0, u'J');
    EXPECT_EQ(Str(a), "hello");
    EXPECT_EQ(Str(b), "Jello");
    EXPECT_EQ(a.GetRefCount(), 1);
    EXPECT_EQ(b.GetRefCount(), 1);
    Cy_XString whole = a.Mid(0);
    EXPECT_EQ(whole.GetString(), a.GetString());  // whole text: shared, not copied
}

// Texts shared by two threads and let go by both at the same time: each
// block is freed once, by whichever lets go last (the sanitizers see a
// block freed early or twice).
TEST(CyXString, SharedBlocksLetGoOnTwoThreadsAreFreedOnce)
{
    std::vector<Cy_XString> first, second;
    // Each text ends up with two references, one in each vector, so neither thread alone can free
    // its block.
    for (int i = 0; i < 4000; ++i) {
        first.emplace_back(std::to_string(i).c_str());
        second.push_back(first.back());
    }
    std::atomic<int> ready{0};
    auto letGo = [&ready](std::vector<Cy_XString>& held) {
        ready.fetch_add(1);
        // Both threads spin here until the other has arrived, which makes the releases overlap.
        // Without this, one could finish before the other starts.
        while (ready.load() < 2) {
        }
        for (Cy_XString& text : held)
            text.Release();
    };
    // std::thread copies its arguments unless they are wrapped. The lambda must work on the vector
    // itself, since a copy would hold a further reference to each block.
    std::thread other(letGo, std::ref(second));
    letGo(first);
    other.join();
}

TEST(CyXString, Construction)
{
    EXPECT_EQ(Str(Cy_XString(u'\uAC00', 2)), std::string(kGa) + kGa);
    // Repeating a zero character gives an empty string, while Set with a single zero character,
    // below, stores one zero byte.
    EXPECT_TRUE(Cy_XString(u'\0', 3).IsEmpty());
    // A length of -1 means the text runs up to its terminator.
    EXPECT_EQ(Str(Cy_XString(u"A\u00E9", -1)), "A\xC3\xA9");
    Cy_XString s;
    EXPECT_EQ(Str(*s.Set(u'\0')), std::string(1, '\0'));
    EXPECT_EQ(Str(*s.Set(true)), "true");
    // The two bytes are U+AC00 in code page 949 and become three bytes of UTF-8.
    EXPECT_EQ(Str(*s.Set(949u, "\xB0\xA1", 2)), kGa);
    EXPECT_EQ(Str(*s.Set(uint32_t(4000000000u))), "4000000000");
}

TEST(CyXString, SetFromItsOwnText)
{
    Cy_XString s("abcdef");
    // The source lies inside the string's own block, so its bytes have to be taken before that
    // block is overwritten or let go. The steps below hold the same rule for append, insert and
    // replace.
    s.Set(s.GetString() + 2, 3);
    EXPECT_EQ(Str(s), "cde");
    s += s.GetString();
    EXPECT_EQ(Str(s), "cdecde");
    // Inserting the first two bytes, "cd", after the first "c" of "cdecde" gives c + cd + decde.
    s.Insert(1, s.GetString(), 2);
    EXPECT_EQ(Str(s), "ccddecde");
    s.Replace(s.GetString(), "x");
    EXPECT_EQ(Str(s), "x");
}

// Text built by appends grows its block by half again at least (32 KiB steps
// copied the whole text on each), in every string kind.
TEST(CyXString, AppendsGrowGeometrically)
{
    Cy_XString x;
    Cy_AString a;
    Cy_WString w;
    const std::string chunk(1000, 'x');
    const std::u16string wideChunk(500, u'y');
    // Records how often a capacity changes and checks that a new one is at least one and a half
    // times the last.
    struct Watch {
        int capacity = 0, growths = 0;
        void See(int now)
        {
            if (now == capacity)
                return;
            // Widened to 64 bits so that the sum can't overflow an int.
            EXPECT_GE(int64_t(now), int64_t(capacity) + capacity / 2) << "after " << capacity;
            capacity = now;
            ++growths;
        }
    } wx, wa, ww;
    for (int n = 0; n < 2000; ++n) {
        x += chunk.c_str();
        a.ConcatInPlace(chunk.c_str(), int(chunk.size()));
        w.ConcatInPlace(wideChunk.c_str(), int(wideChunk.size()));
        wx.See(x.GetCapacity());
        wa.See(a.GetCapacity());
        ww.See(w.GetCapacity());
    }
    EXPECT_EQ(x.GetLength(), 2000000);
    EXPECT_EQ(a.GetLength(), 2000000);
    EXPECT_EQ(w.GetLength(), 1000000);
    // Growing by half from 1,000 to 2,000,000 takes about 19 steps, so the bound leaves room for a
    // different start size.
    for (const Watch* watch : {&wx, &wa, &ww})
        EXPECT_LT(watch->growths, 40);  // 32 KiB steps would need more than 60
}

TEST(CyXString, InsertClampsItsPosition)
{
    Cy_XString s("ab");
    // Insert returns the new length. A position below 0 counts as 0, and one past the end counts
    // as the end.
    EXPECT_EQ(s.Insert(-5, "x"), 3);
    EXPECT_EQ(Str(s), "xab");
    s = "ab";
    s.Insert(99, "x");
    EXPECT_EQ(Str(s), "abx");
    s.Insert(1, u'\u00E9');
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // \xA9 escape.
    EXPECT_EQ(Str(s), "a\xC3\xA9" "bx");
}

TEST(CyXString, CharacterMembersOnHangul)
{
    const std::string two = std::string(kGa) + kNa;
    Cy_XString s = X(two);
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_EQ(s.GetLengthW(), 2);
    EXPECT_EQ(s.GetAtW(1), u'\uB098');
    EXPECT_EQ(s.GetAtW(2), 0);

    // Every case starts again from a shared copy of s, so an edit that wrote into the shared block
    // would spoil the cases after it.
    Cy_XString t = s;
    t.InsertW(2, "z");
    EXPECT_EQ(Str(t), two + "z");
    t = s;
    t.ReplaceW(1, 1, kDa);
    EXPECT_EQ(Str(t), std::string(kGa) + kDa);
    t = s;
    // Five characters are asked for and two exist: the count is cut to fit. The result is the
    // length left, and an emptied string gives up its block.
    EXPECT_EQ(t.DeleteW(0, 5), 0);
    EXPECT_EQ(t.GetRefCount(), 0);
    EXPECT_EQ(Str(s.MidW(1, 1)), kNa);
    t = s;
    t.InsertW(1, u'x');
    EXPECT_EQ(Str(t), std::string(kGa) + "x" + kNa);
    EXPECT_EQ(Str(s.LeftW(1)), kGa);
    EXPECT_EQ(Str(s.RightW(1)), kNa);
    EXPECT_EQ(Str(s.LeftW(5)), two);
}

TEST(CyXString, SetAtWResizesTheCharacter)
{
    // The new character may take more or fewer bytes than the old one, so the tail has to move:
    // "c" shifts by two bytes when "b" becomes a three-byte syllable, and back again in the third
    // row.
    struct Row {
        std::string before;
        int index;
        char16_t ch;
        std::string after;
    } rows[] = {
        {"abc", 1, u'Z', "aZc"},
        {"abc", 1, u'\uAC00', std::string("a") + kGa + "c"},
        {std::string("a") + kGa + "c", 1, u'Z', "aZc"},
        {"abc", 3, u'Z', "abc"},  // no character there
    };
    for (const auto& r : rows) {
        Cy_XString s = X(r.before);
        s.SetAtW(r.index, r.ch);
        EXPECT_EQ(Str(s), r.after);
    }
}

TEST(CyXString, RemoveMatchesWholeCharacters)
{
    // U+B098 and U+B2E4 share their lead byte.
    Cy_XString s = X(std::string(kGa) + kNa + kDa);
    // A search for the lead byte alone would also hit the syllable after it and report 2.
    EXPECT_EQ(s.Remove(u'\uB098'), 1);
    EXPECT_EQ(Str(s), std::string(kGa) + kDa);
    Cy_XString a("a-b-c");
    EXPECT_EQ(a.Remove(u'-'), 2);
    EXPECT_EQ(Str(a), "abc");
}

TEST(CyXString, ReplaceAll)
{
    // Matches don't overlap: "aaa" holds "aa" once and keeps its last letter. An empty search text
    // matches nothing, and a null replacement deletes.
    struct Row {
        const char* text;
        const char* from;
        const char* to;
        int count;
        const char* result;
    } rows[] = {
        {"ababab", "ab", "xyz", 3, "xyzxyzxyz"},
        {"aaa", "aa", "b", 1, "ba"},
        {"abc", "x", "y", 0, "abc"},
        {"abc", "", "y", 0, "abc"},
        {"abc", "b", nullptr, 1, "ac"},
        {"aaa", "a", "", 3, ""},
    };
    for (const auto& r : rows) {
        Cy_XString s(r.text);
        EXPECT_EQ(s.Replace(r.from, r.to), r.count) << r.text;
        EXPECT_EQ(Str(s), r.result);
    }
    Cy_XString w = X(std::string("a") + kGa + "a");
    EXPECT_EQ(w.Replace(u'a', u'b'), 2);
    EXPECT_EQ(w.Replace(u'\uAC00', u'c'), 1);  // different widths
    EXPECT_EQ(Str(w), "bcb");
}

TEST(CyXString, RangeReplaceAndDelete)
{
    Cy_XString s("abcdef");
    // This Replace returns the number of bytes taken out, not the new length.
    EXPECT_EQ(s.Replace(1, 2, "XYZ"), 2);
    EXPECT_EQ(Str(s), "aXYZdef");
    // Only two bytes follow position 5, so the count of 99 is cut to 2.
    EXPECT_EQ(s.Replace(5, 99, nullptr), 2);
    EXPECT_EQ(Str(s), "aXYZd");
    EXPECT_EQ(s.Replace(9, 1, "q"), 0);
    // A negative count comes straight back and the text stays as it was.
    EXPECT_EQ(s.Replace(1, -2, "q"), -2);
    // Delete returns the length left. The start of -3 becomes 0 and the count stays 2, so "aX"
    // goes and three bytes remain.
    EXPECT_EQ(s.Delete(-3, 2), 3);
    EXPECT_EQ(Str(s), "YZd");
    EXPECT_EQ(s.Delete(0, 3), 0);
    EXPECT_EQ(s.GetRefCount(), 0);
}

TEST(CyXString, Find)
{
    Cy_XString s("abab");
    EXPECT_EQ(s.ReverseFind("ab", 3), 2);  // the match may run past the end position
    // The two directions differ on an empty pattern: backward finds nothing, forward matches at
    // the start position.
    EXPECT_EQ(s.ReverseFind(""), -1);
    EXPECT_EQ(s.ReverseFind(u'b'), 3);
    EXPECT_EQ(s.Find("ab", 1), 2);
    EXPECT_EQ(s.Find("", 1), 1);
    EXPECT_EQ(s.Find("ab", 4), -1);
    EXPECT_EQ(s.Findi("AB", 1), 2);
    // The bytes are 0-2 for the first syllable, 3 for x, 4-6 for the second and 7 for x. Find
    // therefore answers 4 where FindW counts characters and finds the last x at 3.
    Cy_XString h = X(std::string(kGa) + "x" + kNa + "x");
    EXPECT_EQ(h.Find(u'\uB098'), 4);
    EXPECT_EQ(h.FindW("x", 2), 3);
    EXPECT_EQ(h.FindiW("X", 0), 1);
    EXPECT_EQ(h.ReverseFindW("x", -1), 3);
    EXPECT_EQ(h.ReverseFindW("x", 2), 1);
}

// The backward search against a byte-by-byte reference, over patterns that
// nearly match everywhere, overlap themselves or run past the end position,
// and the bytes it goes over: one pass, whatever the pattern's length.
TEST(CyXString, ReverseFindIsOnePassAndAnswersAsTheByteComparison)
{
    // The end position limits where a match may start, not where it stops. A negative or too large
    // one means the whole text.
    auto reference = [](const std::string& text, const std::string& pattern, int end) {
        if (pattern.empty())
            return -1;
        if (end < 0 || end > int(text.size()))
            end = int(text.size());
        // Near the end of the text compare sees fewer bytes than the pattern has, which counts as
        // unequal, so a match can't run off the text.
        for (int i = end - 1; i >= 0; --i)
            if (text.compare(size_t(i), pattern.size(), pattern) == 0)
                return i;
        return -1;
    };
    const std::string as(300, 'a');
    struct Case {
        std::string text, pattern;
    } const cases[] = {
        {"abab", "ab"},          {"abcabc", "c"},         {"abcabc", "abcabc"},  {"abc", "abcd"},
        {"aaaa", "aa"},          {"abaababaab", "abaab"}, {as, as.substr(1) + "b"}, {as + "b" + as, "a" + as.substr(100) + "b"},
        {as, std::string(80, 'a')}, {"xyz", "q"},         {"ab\xea\xb0\x80" "ab", "\xb0"},
    };
    for (const Case& c : cases) {
        const Cy_XString text(c.text.c_str(), int(c.text.size()));
        // The ends lie below, at and beyond the 300 bytes of the long texts, along with the -1
        // that stands for no limit.
        for (int end : {-1, 0, 1, 2, 3, 5, 150, 299, 300, 301, 700}) {
            SCOPED_TRACE(c.pattern.substr(0, 12) + " in " + c.text.substr(0, 12) + " before " + std::to_string(end));
            EXPECT_EQ(text.ReverseFind(c.pattern.c_str(), end), reference(c.text, c.pattern, end));
        }
    }

    // A megabyte of one letter and a pattern of 128 Ki that ends in another:
    // compared at every start, that is 2^37 byte comparisons.
    const std::string mega(size_t(1) << 20, 'a');
    const std::string needle = std::string((size_t(1) << 17) - 1, 'a') + "b";
    const Cy_XString text(mega.c_str(), int(mega.size()));
    // The counter keeps running from call to call, so only its difference belongs to this search.
    const int64_t before = lum::CyTextLastOccurrenceBytes();
    EXPECT_EQ(text.ReverseFind(needle.c_str()), -1);
    EXPECT_LE(lum::CyTextLastOccurrenceBytes() - before, int64_t(mega.size()));
    // In a text of one letter the last match begins exactly one pattern length before the end.
    EXPECT_EQ(text.ReverseFind(mega.substr(0, 1000).c_str()), int(mega.size()) - 1000);
}

TEST(CyXString, SubStrings)
{
    Cy_XString s("abcdef");
    EXPECT_EQ(Str(s.Mid(2, 2)), "cd");
    // A negative start becomes 0 without shortening the count.
    EXPECT_EQ(Str(s.Mid(-1, 2)), "ab");
    EXPECT_EQ(Str(s.Mid(4)), "ef");
    EXPECT_TRUE(s.Mid(6).IsEmpty());
    EXPECT_TRUE(s.Mid(1, 0).IsEmpty());
    EXPECT_EQ(Str(s.Left(2)), "ab");
    EXPECT_EQ(Str(s.Right(2)), "ef");
    EXPECT_EQ(Str(s.Right(10)), "abcdef");
    EXPECT_TRUE(s.Left(0).IsEmpty());
}

TEST(CyXString, TrimmingWithSets)
{
    Cy_XString s("xyxy");
    s.TrimLeft("xy");
    EXPECT_EQ(Str(s), "xyxy");  // made only of set characters: left alone
    s.TrimRight("xy");
    EXPECT_EQ(s.GetLength(), 0);
    EXPECT_EQ(s.GetRefCount(), 1);
    Cy_XString t("xyxy");
    // TrimLeft alone leaves such a text untouched, but Trim also works from the right, and that
    // empties it.
    t.Trim("xy");
    EXPECT_TRUE(t.IsEmpty());
    Cy_XString u = X(std::string(kGa) + "ab" + kGa);
    u.Trim(kGa);
    EXPECT_EQ(Str(u), "ab");
    Cy_XString v("--a-b--");
    v.Trim('-');
    EXPECT_EQ(Str(v), "a-b");
    Cy_XString w(" \t a b \r\n");
    w.Trim();
    EXPECT_EQ(Str(w), "a b");
    // The text holds a backslash and a "t", not a tab. TrimBrace(1) drops the blanks and quotes
    // and also turns the escape into a real tab.
    Cy_XString q("  \"a\\tb\" ");
    q.TrimBrace(1);
    EXPECT_EQ(Str(q), "a\tb");
}

TEST(CyXString, AppendAndConcatenate)
{
    Cy_XString s;
    s += "ab";
    s += u'\u00E9';
    s += u"\uAC00";
    s += int32_t(-12);
    s += 2.5;
    s.Append("xyz", 2);
    // The integer and the double are appended as "-12" and "2.5", which run together as "-122.5".
    EXPECT_EQ(Str(s), std::string("ab\xC3\xA9") + kGa + "-122.5xy");
    EXPECT_EQ(Str(Cy_XString("a") + "b"), "ab");
    EXPECT_EQ(Str("a" + Cy_XString("b")), "ab");
    EXPECT_TRUE(Cy_XString("a") == "a");
    EXPECT_TRUE(Cy_XString() == Cy_XString(""));
    EXPECT_TRUE(Cy_XString("a") != Cy_XString("b"));
    EXPECT_TRUE(Cy_XString("a") < Cy_XString("b"));
}

TEST(CyXString, Format)
{
    Cy_XString s;
    EXPECT_STREQ(s.Format("%s-%d", "a", 5), "a-5");
    EXPECT_EQ(Str(*[&] { s.Format("%s%s", kGa, "!"); return &s; }()), std::string(kGa) + "!");
    // The argument points into the text being replaced, so the result has to be complete before
    // the old block goes.
    s.Format("[%s]", s.GetString());  // its own text as an argument
    EXPECT_EQ(Str(s), std::string("[") + kGa + "!]");
    // An empty result is reported as a null pointer, not as an empty text.
    EXPECT_EQ(s.Format("%s", ""), nullptr);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CyXString, CodePageConversion)
{
    Cy_XString s;
    // When the source is already UTF-8 the return is the length passed in: -1 here, 4 further
    // down. From page 949 it is the number of bytes stored.
    EXPECT_EQ(s.ConvertCodePageFrom("abc", -1, 65001), -1);
    EXPECT_EQ(Str(s), "abc");
    EXPECT_EQ(s.ConvertCodePageFrom("\xB0\xA1", 2, 949), 3);
    EXPECT_EQ(Str(s), kGa);
    EXPECT_EQ(s.ConvertCodePageFrom("\xF0\x9F\x98\x80", 4, 65001), 4);
    // U+1F600 is kept as its two surrogates, D83D and DE00, in three bytes each. Converting to
    // 65001 joins them into the usual four-byte form.
    EXPECT_EQ(Str(s), "\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_STREQ(s.ConvertCodePageTo(65001).GetString(), "\xF0\x9F\x98\x80");
    EXPECT_STREQ(Cy_XString(kGa).ConvertCodePageTo(949).GetString(), "\xB0\xA1");
    EXPECT_EQ(Cy_XString("A").ConvertCodePageTo(1200).GetLength(), 2);
    EXPECT_EQ(s.ConvertCodePageFrom(nullptr, 3, 949), 0);
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CyAWString, Companions)
{
    Cy_AString a(949u, kGa, -1);
    EXPECT_STREQ(a.GetString(), "\xB0\xA1");
    // Cy_AString takes the target page first and the source page last.
    EXPECT_EQ(a.ConvertCodePageFrom(65001, "\xB0\xA1", 2, 949), 3);
    EXPECT_STREQ(a.GetString(), kGa);
    EXPECT_EQ(a.ConvertCodePageFrom(949, "xy", -1, 949), -1);
    EXPECT_STREQ(Cy_AString('z', 3).GetString(), "zzz");
    a.ConcatInPlace(a.GetString(), 1);
    EXPECT_STREQ(a.GetString(), "xyx");

    Cy_WString w(std::string(kGa).append("\xF0\x9F\x98\x80").c_str(), -1);
    EXPECT_EQ(std::u16string(w.GetString()), u"\uAC00\U0001F600");
    // The emoji takes two UTF-16 units, so two characters have length 3.
    EXPECT_EQ(w.GetLength(), 3);
    w.ConcatInPlace(u"!", -1);
    EXPECT_EQ(w.GetAt(3), u'!');
    // Reading at the length gives 0.
    EXPECT_EQ(w.GetAt(4), 0);
    Cy_WString copy = w;
    copy.SetAt(0, u'A');
    EXPECT_EQ(w.GetAt(0), u'\uAC00');
    EXPECT_EQ(std::u16string(Cy_WString(u'-', 2).GetString()), u"--");
}

}  // namespace
