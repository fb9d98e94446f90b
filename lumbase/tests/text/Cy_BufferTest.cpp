/*
 * Exercises a byte buffer from its storage upwards: capacity classes, blocks shared between
 * copies, growth and its failures, then editing, Base64, hex, byte order marks and text
 * conversion. Bytes and Str carry data between std::string and the buffer by explicit length, so
 * zero bytes can take part in the comparisons. The tests share no state and can run in any order.
 */
#include "lumbase/text/Cy_Buffer.h"

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// A plain literal passed here first becomes a std::string and ends at its first zero, which is why
// rows with embedded zeros build the string with a length.
Cy_Buffer Bytes(const std::string& s)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(s.data()), int(s.size()));
}

std::string Str(const Cy_Buffer& b)
{
    return std::string(reinterpret_cast<const char*>(b.GetData()), size_t(b.GetLength()));
}

TEST(CySharedBuffer, CapacityClasses)
{
    // Room is rounded up to a class: 7 gives 14 and 49 gives 110. From 32750 on, the listed
    // classes lie 32768 apart, so 32751 gives 65518 and 65519 gives 98286. A size no block can
    // hold gives -1.
    struct Row {
        int64_t room;
        int32_t capacity;
    } rows[] = {
        {0, 6},          {6, 6},          {7, 14},         {31, 48},        {47, 48},
        {49, 110},       {32750, 32750},  {32751, 65518},  {65518, 65518},  {65519, 98286},
        {INT32_MAX, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Cy_SharedBuffer::CapacityClass(r.room), r.capacity) << r.room;
}

TEST(CySharedBuffer, CopiesShareAndWritersCopyFirst)
{
    Cy_Buffer a = Bytes("abc");
    EXPECT_EQ(a.GetRefCount(), 1);
    Cy_Buffer b = a;
    EXPECT_EQ(a.GetRefCount(), 2);
    EXPECT_EQ(a.GetData(), b.GetData());
    // The block has two owners at this point, so the write must first give b a copy of its own; a
    // keeps "abc" and its count falls back to 1.
    b.SetAt(0, 'X');
    EXPECT_NE(a.GetData(), b.GetData());
    EXPECT_EQ(Str(a), "abc");
    EXPECT_EQ(Str(b), "Xbc");
    EXPECT_EQ(a.GetRefCount(), 1);
    const Cy_Buffer& same = a;
    a = same;  // self-assignment keeps the count
    EXPECT_EQ(a.GetRefCount(), 1);
}

TEST(CySharedBuffer, GrowthKeepsBytesAndTerminators)
{
    Cy_Buffer b;
    for (int i = 0; i < 1000; ++i) {
        const unsigned char byte = (unsigned char)('a' + i % 26);
        ASSERT_TRUE(b.Append(&byte, 1));
    }
    EXPECT_EQ(b.GetLength(), 1000);
    EXPECT_EQ(b.GetCapacity(), 1006);
    EXPECT_EQ(b.GetData()[999], 'a' + 999 % 26);
    // Two zero bytes follow the data, enough to end text made of two-byte units as well as single
    // bytes.
    EXPECT_EQ(b.GetData()[1000], 0);
    EXPECT_EQ(b.GetData()[1001], 0);
}

// Past the small classes a block grew by 32 KiB at a time, so a long run of
// appends copied the whole buffer again and again wherever the pool could not
// extend it in place. Every growth now gives at least half as much room again.
TEST(CySharedBuffer, AppendsGrowGeometrically)
{
    Cy_Buffer b;
    unsigned char chunk[1000];
    for (int i = 0; i < 1000; ++i)
        chunk[i] = (unsigned char)i;
    int capacity = 0, growths = 0;
    for (int n = 0; n < 4000; ++n) {
        ASSERT_TRUE(b.Append(chunk, 1000));
        // A changed capacity is taken as one growth. With steps of at least one half, going from
        // 1000 to 4000000 bytes takes about 22 of them, well inside the limit of 40.
        if (b.GetCapacity() != capacity) {
            EXPECT_GE(int64_t(b.GetCapacity()), int64_t(capacity) + capacity / 2) << "after " << capacity;
            capacity = b.GetCapacity();
            ++growths;
        }
    }
    EXPECT_EQ(b.GetLength(), 4000000);
    EXPECT_LT(growths, 40);  // 32 KiB steps would need more than 120
    EXPECT_EQ(b.GetData()[3999999], (unsigned char)999);
    EXPECT_EQ(b.GetData()[b.GetLength()], 0);
    EXPECT_EQ(b.Extend(10), 4000010);
}

// A growth that cannot be served is reported and leaves the bytes, the block
// and its sharing as they were; sizes past the largest block fail before any
// memory is asked for.
TEST(CyBuffer, FailedGrowthReportsAndKeepsTheBytes)
{
    const unsigned char xy[] = {'x', 'y'};
    // The buffer already holds 3 bytes. Adding INT32_MAX - 16 still fits an int but not a block,
    // while adding INT32_MAX or INT32_MAX - 2 overflows the int sum. The last two rows claim far
    // more bytes than xy has, so the size must be refused before the source is read.
    struct Row {
        const char* what;
        int pos;  // -1: Append
        const unsigned char* data;
        int length;
    } rows[] = {
        {"append past the largest block", -1, nullptr, INT32_MAX - 16},
        {"insert past the largest block", 1, nullptr, INT32_MAX - 16},
        {"append past INT32_MAX", -1, xy, INT32_MAX},
        {"insert past INT32_MAX", 0, xy, INT32_MAX - 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        Cy_Buffer b = Bytes("abc");
        // The second owner makes a needless copy visible: a failed call that had already detached
        // b would change its address or the count of 2.
        const Cy_Buffer share = b;
        const bool stored = r.pos < 0 ? b.Append(r.data, r.length) : b.Insert(r.pos, r.data, r.length);
        EXPECT_FALSE(stored);
        EXPECT_EQ(Str(b), "abc");
        EXPECT_EQ(b.GetData(), share.GetData());
        EXPECT_EQ(b.GetRefCount(), 2);
        // Extend answers the resulting length, so a failure shows as the unchanged 3, not as a
        // negative code.
        EXPECT_EQ(b.Extend(INT32_MAX - 16), 3);
    }
    Cy_Buffer b = Bytes("abc");
    EXPECT_TRUE(b.Append(xy, 0));  // nothing to add
    // A length of zero or less counts as success with nothing to do, even with a null source.
    EXPECT_TRUE(b.Insert(1, nullptr, -5));
    EXPECT_EQ(Str(b), "abc");
}

TEST(CyBuffer, EditingClampsPositions)
{
    Cy_Buffer b = Bytes("abc");
    const unsigned char xy[] = {'x', 'y'};
    // Position 100 is cut to the length 3, which turns the insert into an append.
    EXPECT_TRUE(b.Insert(100, xy, 2));
    EXPECT_EQ(Str(b), "abcxy");
    // The position moves up to 0 but the count stays 2, so "ab" goes.
    EXPECT_EQ(b.Delete(-5, 2), 2);
    EXPECT_EQ(Str(b), "cxy");
    Cy_Buffer c = Bytes("abcd");
    EXPECT_EQ(c.Delete(1, 100), 3);
    EXPECT_EQ(Str(c), "a");
    // The count is cut to what lies behind the position, here 1 - 5 = -4, and that number is
    // returned without touching the bytes.
    EXPECT_EQ(c.Delete(5, 1), -4);  // nothing to delete: the cut count
    c.Set(nullptr, 0);
    EXPECT_EQ(c.GetLength(), 0);
    EXPECT_EQ(c.GetAt(0), 0);
    EXPECT_EQ(c.Extend(3), 3);
}

TEST(CyBuffer, InsertFromItsOwnBytes)
{
    Cy_Buffer b = Bytes("abcdef");
    // The source lies inside the block being changed. Making room shifts those bytes or moves them
    // to a new block, so they must be picked up correctly despite the move.
    EXPECT_TRUE(b.Insert(0, b.GetData() + 3, 3));
    EXPECT_EQ(Str(b), "defabcdef");
}

TEST(CyBuffer, Base64)
{
    struct Row {
        std::string bytes;
        const char* text;
    } rows[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
                {std::string("\xFB\xFF\x00", 3), "+/8A"}};
    for (const auto& r : rows) {
        EXPECT_STREQ(Bytes(r.bytes).EncodeBase64().GetString(), r.text);
        Cy_Buffer back;
        // A length of -1 reads up to the terminating zero here; the hex decoder gives an empty
        // result for a negative length.
        back.DecodeBase64(r.text, -1);
        EXPECT_EQ(Str(back), r.bytes) << r.text;
    }
    Cy_Buffer b;
    EXPECT_EQ(Str(*b.DecodeBase64("  Zm9v\r\nYmFy", -1)), "foobar");
    EXPECT_EQ(Str(*b.DecodeBase64("Zm9vYmFy", 4)), "foo");
    EXPECT_EQ(Str(*b.DecodeBase64("  Zm9vYmFy", 6)), "foo");  // blanks count against the length
    // One character carries 6 bits, too few for a byte.
    EXPECT_EQ(b.DecodeBase64("Z", -1)->GetLength(), 0);
    EXPECT_EQ(b.DecodeBase64(nullptr, -1)->GetLength(), 0);
}

TEST(CyBuffer, HexKeepsOnlyWhatWasDecoded)
{
    EXPECT_STREQ(Bytes("\x0A\xFF").EncodeHexString().GetString(), "0AFF");
    Cy_Buffer b;
    // The length covers the two leading blanks as well as the four digits.
    EXPECT_EQ(Str(*b.DecodeHexString("  0aff", 6)), "\x0A\xFF");
    EXPECT_EQ(Str(*b.DecodeHexString("0AF", -1)), "");  // negative length
    // The odd last digit makes no byte and is dropped.
    EXPECT_EQ(Str(*b.DecodeHexString("0AF", 3)), "\x0A");
    // Decoding ends at the first character that is not a digit, so the FF behind it is not picked
    // up.
    EXPECT_EQ(Str(*b.DecodeHexString("0AzzFF", 6)), "\x0A");
    EXPECT_EQ(b.DecodeHexString("zz", 2)->GetLength(), 0);
}

TEST(CyBuffer, ByteOrderMarks)
{
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // escape.
    Cy_Buffer b = Bytes("\xEF\xBB\xBF" "A");
    EXPECT_EQ(b.CheckBOM(), 65001u);
    // Only the mark is exchanged, three bytes for two; the text behind it is not converted.
    EXPECT_TRUE(b.SetBOM(1200));
    EXPECT_EQ(Str(b), "\xFF\xFE" "A");
    EXPECT_TRUE(b.SetBOM(0));
    EXPECT_EQ(Str(b), "A");
    EXPECT_TRUE(b.SetBOM(65001));
    // Setting the same mark again must replace it, not add a second one.
    EXPECT_TRUE(b.SetBOM(65001));
    EXPECT_EQ(Str(b), "\xEF\xBB\xBF" "A");
    Cy_Buffer plain = Bytes("A");
    EXPECT_TRUE(plain.SetBOM(0));
    EXPECT_EQ(Str(plain), "A");
}

TEST(CyBuffer, ToStringDetectsTheEncoding)
{
    // Without a mark, E9 00 is detected as UTF-16 and gives U+00E9, while 41 00 stays two single
    // bytes, zero included. In the last row a 4-byte character becomes two surrogates of three
    // bytes each.
    struct Row {
        std::string bytes;
        uint32_t codePage;
        std::string text;
    } rows[] = {
        {"\xEF\xBB\xBF" "A", Cy_Buffer::kAutoDetect, "A"},
        {std::string("\xFF\xFE" "A\0", 4), Cy_Buffer::kAutoDetect, "A"},
        {std::string("\xE9\0", 2), Cy_Buffer::kAutoDetect, "\xC3\xA9"},
        {std::string("A\0", 2), Cy_Buffer::kAutoDetect, std::string("A\0", 2)},
        {std::string("A\0B\0\0\0C\0", 8), 1200, "AB"},  // stops at U+0000
        {std::string("A\0B", 3), 1200, "A"},           // odd byte dropped
        {"\xFF\xFE" "AB", 65001, "\xFF\xFE" "AB"},      // a UTF-16 mark kept as bytes
        {"\xB0\xA1", 949, "\xEA\xB0\x80"},
        {"\xF0\x9F\x98\x80", Cy_Buffer::kAutoDetect, "\xED\xA0\xBD\xED\xB8\x80"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.bytes);
        Cy_XString s = Bytes(r.bytes).ToString(r.codePage);
        EXPECT_EQ(std::string(s.GetString(), size_t(s.GetLength())), r.text);
    }
}

TEST(CyBuffer, AppendStrEncodes)
{
    Cy_XString text(u"A\uAC00\U0001F600", -1);
    Cy_Buffer b;
    ASSERT_TRUE(b.AppendStr(text, 65001));
    EXPECT_EQ(Str(b), "A\xEA\xB0\x80\xF0\x9F\x98\x80");  // standard UTF-8 leaves the engine
    Cy_Buffer w;
    ASSERT_TRUE(w.AppendStr(Cy_XString("A\xEA\xB0\x80", -1), 1200));
    // Low byte first and no byte order mark in front: U+AC00 is written as 00 AC.
    EXPECT_EQ(Str(w), std::string("A\0\x00\xAC", 4));
    Cy_Buffer k;
    ASSERT_TRUE(k.AppendStr(Cy_XString("\xEA\xB0\x80", -1), 949));
    EXPECT_EQ(Str(k), "\xB0\xA1");
}

}  // namespace
