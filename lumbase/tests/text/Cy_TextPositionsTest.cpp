// Character positions answered from a block's text facts against a plain
// walk from the start over the same bytes, in every reading order, after
// appends and after in-place edits; and the bytes a loop over positions
// walks.
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"
#include "text/Cy_TextPositions_p.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += piece;
    return out;
}

// Texts large enough to hold facts (over 1006 bytes), and a few that are not.
struct Sample {
    const char* name;
    std::string bytes;
};

std::vector<Sample> Samples()
{
    return {
        {"ascii", Repeat("abcdefghij", 120)},
        {"short ascii", "abc"},
        {"mixed", Repeat("a\xC3\xA9\xE2\x82\xAC" "bc", 150)},
        {"ascii then mixed", Repeat("x", 1100) + Repeat("\xEA\xB0\x80y", 30)},
        {"short mixed", "\xEA\xB0\x80z\xC3\xA9"},
        {"surrogate halves", Repeat("\xED\xA0\xBD\xED\xB8\x80-", 150)},
        // Lone continuation bytes and 4-byte leads take three bytes each.
        {"invalid bytes", Repeat("q\x80\xFF\xF0\x9F\x98\x80r\xBF", 110)},
        {"invalid after mixed", Repeat("\xC3\xA9x", 400) + "\xBF" + Repeat("\xC3\xA9y", 100)},
        {"cut off at the end", Repeat("m\xC3\xA9", 400) + "\xE2\x82"},
        {"two-byte lead at the end", Repeat("n", 1100) + "\xC3"},
        {"zero byte", Repeat("ab", 400) + std::string("\0cd", 3) + Repeat("\xC3\xA9", 200)},
        {"zero inside a character", Repeat("k", 1015) + std::string("\xE2\0z", 3) + Repeat("w", 20)},
        {"zero first", std::string("\0", 1) + Repeat("v", 1100)},
    };
}

Cy_XString X(const std::string& s)
{
    return Cy_XString(s.data(), int(s.size()));
}

// Every position member of text against a walk from the start over the
// same bytes, reading the character indexes (and as many byte offsets) in
// the given order.
void ExpectPlainWalkAnswers(const Cy_XString& text, const std::vector<int>& order, const std::string& what)
{
    const char* s = text.GetString();
    const int length = text.GetLength();
    const int count = CyGetWCharCount(s, length);
    auto offsetOf = [&](int index) { return length == 0 || index < 0 ? -1 : CyGetXCharPos(s, length, index); };
    for (int index : order) {
        ASSERT_EQ(text.GetLengthW(), count) << what;
        ASSERT_EQ(text.GetAtW(index), index < 0 ? 0 : CyGetWChar(s, length, index)) << what << " at " << index;
        const int offset = offsetOf(index), next = offset < 0 ? -1 : offsetOf(index + 1);
        const Cy_XString one = text.MidW(index, 1);
        const Cy_XString piece = offset < 0 ? Cy_XString() : text.Mid(offset, (next < 0 ? length : next) - offset);
        ASSERT_EQ(std::string(one.GetString(), size_t(one.GetLength())),
                  std::string(piece.GetString(), size_t(piece.GetLength())))
            << what << " at " << index;
        // The same order over byte offsets, from before the start to past the end.
        const int bytes = index < 0 ? index : int(int64_t(index) * (length + 1) / (count + 2));
        ASSERT_EQ(text.CharsBefore(bytes), bytes <= 0 ? 0 : CyGetWCharCount(s, std::min(bytes, length)))
            << what << " bytes " << bytes;
    }
}

// Reads every position once, so that the block learns what it can.
void Teach(const Cy_XString& text)
{
    for (int j = 0; j <= text.GetLengthW(); ++j)
        (void)text.GetAtW(j);
    (void)text.CharsBefore(text.GetLength());
}

std::vector<int> Orders(int count, int which)
{
    std::vector<int> order;
    if (which == 0) {
        for (int k = -1; k <= count + 2; ++k)
            order.push_back(k);
    } else if (which == 1) {
        for (int k = count + 2; k >= -1; --k)
            order.push_back(k);
    } else if (which == 2) {
        uint32_t seed = 12345;
        for (int k = 0; k < count + 8; ++k) {
            seed = seed * 1103515245u + 12345u;
            order.push_back(int(seed >> 8) % (count + 4) - 1);
        }
    } else {
        // A few positions everywhere: both ends, then every 13th backwards
        // and every 11th forwards.
        for (int k : {-1, 0, 1, count - 1, count, count + 2})
            order.push_back(k);
        for (int k = count; k >= 0; k -= 13)
            order.push_back(k);
        for (int k = 2; k < count; k += 11)
            order.push_back(k);
    }
    return order;
}

TEST(CyTextPositions, AnswersMatchAPlainWalkInEveryOrder)
{
    for (const Sample& sample : Samples()) {
        const Cy_XString text = X(sample.bytes);
        const int count = CyGetWCharCount(sample.bytes.data(), int(sample.bytes.size()));
        // One block read in all three orders in turn, and a fresh one read
        // at random first.
        for (int which : {0, 1, 2})
            ExpectPlainWalkAnswers(text, Orders(count, which),
                                   std::string(sample.name) + " order " + char('0' + which));
        ExpectPlainWalkAnswers(X(sample.bytes), Orders(count, 2), std::string(sample.name) + " fresh");
    }
    ExpectPlainWalkAnswers(Cy_XString(), {-1, 0, 1}, "null");
    Cy_XString emptied(Repeat(" ", 200).c_str());
    ExpectPlainWalkAnswers(emptied, Orders(200, 0), "spaces");
    emptied.TrimRight();
    ASSERT_EQ(emptied.GetRefCount(), 1);  // the block stays, with length 0
    ExpectPlainWalkAnswers(emptied, {-1, 0, 1}, "emptied");
}

// Appends in place keep what is known about the text before them; the
// answers follow the text as it grows, whatever was asked before.
TEST(CyTextPositions, AppendsKeepTheFactsTrue)
{
    for (const Sample& sample : Samples()) {
        Cy_XString text;
        const std::string& all = sample.bytes;
        for (size_t at = 0; at < all.size(); at += 7) {
            text.Append(all.data() + at, int(std::min<size_t>(7, all.size() - at)));
            const int count = CyGetWCharCount(text.GetString(), text.GetLength());
            ExpectPlainWalkAnswers(text, {count - 1, count, count / 2, count + 1},
                                   std::string(sample.name) + " append");
        }
        // Appended after a truncated last character: its lead byte now takes
        // the appended bytes in.
        Cy_XString grown = X(all);
        ExpectPlainWalkAnswers(grown, Orders(CyGetWCharCount(all.data(), int(all.size())), 0), sample.name);
        grown += "\xA9z";
        const int count = CyGetWCharCount(grown.GetString(), grown.GetLength());
        ExpectPlainWalkAnswers(grown, Orders(count, 1), std::string(sample.name) + " grown");
    }
}

// Each writer that changes bytes the facts describe, on a private block and
// on a shared one (whose other holder keeps its own answers).
TEST(CyTextPositions, EditsInPlaceForgetWhatTheyChange)
{
    using Edit = void (*)(Cy_XString&);
    const Edit edits[] = {
        [](Cy_XString& t) { t.SetAtW(5, u'\u20AC'); },
        [](Cy_XString& t) { t.SetAt(3, char(0xC3)); },
        [](Cy_XString& t) { t.SetAt(3, 0); },
        [](Cy_XString& t) { t.Insert(2, "\xEA\xB0\x80"); },
        [](Cy_XString& t) { t.DeleteW(1, 4); },
        [](Cy_XString& t) { t.ReplaceW(0, 2, "\xC3\xA9\xC3\xA9\xC3\xA9"); },
        [](Cy_XString& t) { t.Replace(u'a', u'\u00E9'); },
        [](Cy_XString& t) { t.Replace(u'b', u'X'); },
        [](Cy_XString& t) { t.Remove(u'c'); },
        [](Cy_XString& t) { t.TrimLeft("ab"); },
        [](Cy_XString& t) { t.TrimRight(char(0xAC)); },
        [](Cy_XString& t) {
            if (t.GetLength() > 20)
                t.Set(t.GetString() + 4, t.GetLength() - 10);
        },
        [](Cy_XString& t) { t.Delete(t.GetLength() / 2, t.GetLength()); },
    };
    for (const Sample& sample : Samples()) {
        for (const Edit& edit : edits) {
            for (bool shared : {false, true}) {
                Cy_XString text = X(sample.bytes);
                const int count = CyGetWCharCount(sample.bytes.data(), int(sample.bytes.size()));
                Teach(text);
                Cy_XString other = text;
                if (!shared)
                    other = Cy_XString();
                edit(text);
                const int edited = CyGetWCharCount(text.GetString(), text.GetLength());
                ExpectPlainWalkAnswers(text, Orders(edited, 3), std::string(sample.name) + " edited");
                if (shared)
                    ExpectPlainWalkAnswers(other, Orders(count, 3), std::string(sample.name) + " other holder");
            }
        }
    }
}

// Readers on two threads teach one shared block what they walk; each keeps
// getting the plain walk's answers.
TEST(CyTextPositions, ReadersOnTwoThreadsShareTheFacts)
{
    const std::string bytes = Repeat("a\xC3\xA9\xE2\x82\xAC" "bcd", 200);
    const Cy_XString text = X(bytes);
    const int count = CyGetWCharCount(bytes.data(), int(bytes.size()));
    std::vector<char16_t> expected;
    for (int k = 0; k < count; ++k)
        expected.push_back(CyGetWChar(bytes.data(), int(bytes.size()), k));
    std::vector<int> wrong(2, 0);
    auto reader = [&](int which) {
        Cy_XString mine = text;
        for (int round = 0; round < 3; ++round)
            for (int k = 0; k < count; ++k) {
                const int index = which == 0 ? k : count - 1 - (k * 7919) % count;
                if (mine.GetAtW(index) != expected[size_t(index)] || mine.GetLengthW() != count)
                    ++wrong[size_t(which)];
            }
    };
    std::thread first(reader, 0), second(reader, 1);
    first.join();
    second.join();
    EXPECT_EQ(wrong[0], 0);
    EXPECT_EQ(wrong[1], 0);
}

// A loop over the positions of a 40,000-character text walks it about once,
// not once per position.
TEST(CyTextPositions, LoopsOverPositionsWalkTheTextOnce)
{
    const Cy_XString mixed = X(Repeat("abc\xC3\xA9" "fghi\xE2\x82\xAC,", 4000));
    const Cy_XString plain = X(Repeat("abcdefghi,", 4000));
    for (const Cy_XString* text : {&mixed, &plain}) {
        const int64_t bytes = text->GetLength();
        int64_t before = lum::CyTextBytesWalked();
        int64_t sum = 0;
        for (int j = 0; j < text->GetLengthW(); ++j)
            sum += text->GetAtW(j);
        EXPECT_GT(sum, 0);
        EXPECT_LE(lum::CyTextBytesWalked() - before, 3 * bytes) << "charCodeAt loop";

        before = lum::CyTextBytesWalked();
        int pieces = 0;
        for (int j = 0; j + 5 <= text->GetLengthW(); j += 5)
            pieces += text->MidW(j, 5).GetLength() > 0 ? 1 : 0;
        EXPECT_EQ(pieces, 8000);
        EXPECT_LE(lum::CyTextBytesWalked() - before, 3 * bytes) << "substring walk";

        before = lum::CyTextBytesWalked();
        int found = 0;
        for (int at = text->FindW(","); at >= 0; at = text->FindW(",", at + 1))
            ++found;
        EXPECT_EQ(found, 4000);
        EXPECT_LE(lum::CyTextBytesWalked() - before, 3 * bytes) << "indexOf with a start";
    }
    // Backwards, a text of one-byte characters needs no walk at all.
    int64_t before = lum::CyTextBytesWalked();
    for (int j = plain.GetLengthW() - 1; j >= 0; --j)
        ASSERT_NE(plain.GetAtW(j), 0);
    EXPECT_LE(lum::CyTextBytesWalked() - before, int64_t(plain.GetLength()));
}

// Going back a little or all the way: well-formed text is walked backwards
// from the nearest cursor, not again from the start.
TEST(CyTextPositions, WalksGoBackFromTheNearestCursor)
{
    const Cy_XString mixed = X(Repeat("abc\xC3\xA9" "fghi\xE2\x82\xAC,", 4000));
    const int64_t bytes = mixed.GetLength();
    int64_t before = lum::CyTextBytesWalked();
    int64_t sum = 0;
    for (int j = mixed.GetLengthW() - 1; j >= 0; --j)
        sum += mixed.GetAtW(j);
    EXPECT_GT(sum, 0);
    EXPECT_LE(lum::CyTextBytesWalked() - before, 3 * bytes) << "backward loop";

    // Words read a character at a time, each cut out once its end is seen.
    const Cy_XString words = X(Repeat("\xC3\xA9t\xC3\xA9 caf\xC3\xA9 na\xC3\xAFve ", 2000));
    before = lum::CyTextBytesWalked();
    const int wordLengths[] = {3, 4, 5};
    int start = 0, found = 0;
    for (int j = 0; j < words.GetLengthW(); ++j)
        if (words.GetAtW(j) == u' ') {
            found += words.MidW(start, j - start).GetLengthW() == wordLengths[found % 3] ? 1 : 0;
            start = j + 1;
        }
    EXPECT_EQ(found, 6000);
    EXPECT_LE(lum::CyTextBytesWalked() - before, 6 * int64_t(words.GetLength())) << "word scan";
}

}  // namespace
