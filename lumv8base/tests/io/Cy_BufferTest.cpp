// Byte buffers: sharing, edits at the edges, code-page text and Base64.
#include "lumv8base/io/Cy_Buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace lumrt {
namespace {

// Drives the byte buffer through sharing, editing, text encoding and Base64, and compares its
// content as a string after each step. The string is built from pointer and length, so zero bytes
// inside the data are compared too. Edits return 0 or -1, and a refused call is expected to leave
// the old content in place.
std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), static_cast<size_t>(buffer.GetLength()));
}

TEST(CyBuffer, CopiesShareUntilOneWrites)
{
    Cy_Buffer a("abc", 3);
    Cy_Buffer b(a);
    EXPECT_EQ(a.GetHeap(), b.GetHeap());
    ASSERT_EQ(0, b.Append("de", 2));
    EXPECT_EQ("abc", Bytes(a));
    EXPECT_EQ("abcde", Bytes(b));
    EXPECT_NE(a.GetHeap(), b.GetHeap());

    // A position outside the content is moved to the nearest end, so -3 inserts in front and 99 at
    // the back. Zero bytes to insert is a success that changes nothing.
    struct Row {
        int32_t position;
        const char* data;
        int32_t length;
        const char* expected;
    } inserts[] = {{0, "X", 1, "Xabc"}, {-3, "X", 1, "Xabc"}, {2, "XY", 2, "abXYc"}, {99, "X", 1, "abcX"}, {1, "", 0, "abc"}};
    for (const Row& row : inserts) {
        Cy_Buffer c("abc", 3);
        EXPECT_EQ(0, c.Insert(row.position, row.data, row.length));
        EXPECT_EQ(row.expected, Bytes(c));
    }
    Cy_Buffer c("abcdef", 6);
    EXPECT_EQ(-1, c.Insert(0, nullptr, 2));
    EXPECT_EQ(-1, c.Append("x", -1));
    EXPECT_EQ(0, c.Delete(1, 2));
    EXPECT_EQ("adef", Bytes(c));
    // The count is cut to the two bytes left. A start outside the content is no error: it returns
    // 0 and deletes nothing.
    EXPECT_EQ(0, c.Delete(2, 100));
    EXPECT_EQ(0, c.Delete(9, 1));
    EXPECT_EQ(0, c.Delete(-1, 1));
    EXPECT_EQ("ad", Bytes(c));
    // Appending the buffer's own bytes while it grows.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(0, c.Append(c.GetData(), c.GetLength()));
    // Four doublings turn 2 bytes into 32, which is "ad" sixteen times.
    std::string doubled;
    for (int i = 0; i < 16; ++i)
        doubled += "ad";
    EXPECT_EQ(doubled, Bytes(c));
    // A zero byte follows the content without being part of the length.
    EXPECT_EQ(0, c.GetData()[c.GetLength()]);

    // Growing from 32 to 36 bytes keeps the old content and fills the four new bytes with zeros.
    uint8_t* room = c.GetSafeBuff(36);
    ASSERT_NE(nullptr, room);
    EXPECT_EQ(36, c.GetLength());
    EXPECT_EQ(std::string(4, '\0'), Bytes(c).substr(32));
    EXPECT_EQ(nullptr, c.GetSafeBuff(-1));
    EXPECT_EQ(36, c.GetLength());
}

TEST(CyBuffer, TextInACodePage)
{
    Cy_Buffer buffer("<", 1);
    ASSERT_EQ(0, buffer.AppendText(Cy_XString(u"\u00E9\U0001F600"), 65001));
    EXPECT_EQ("<\xC3\xA9\xF0\x9F\x98\x80", Bytes(buffer));
    EXPECT_EQ(0, buffer.AppendText(Cy_XString(), 65001));
    EXPECT_EQ(-1, buffer.AppendText(Cy_XString(u"x"), 12345));
    // One byte for "<", two for the accented letter and four for the emoji, which is a surrogate
    // pair in the source text. The failed call added nothing.
    EXPECT_EQ(7, buffer.GetLength());
}

TEST(CyBuffer, Base64BothWays)
{
    // The last row needs its explicit length, because a string built from the literal alone would
    // stop at the zero byte.
    struct Row {
        std::string bytes;
        const char16_t* text;
    } rows[] = {{"", u""},         {"f", u"Zg=="},         {"fo", u"Zm8="},
                {"foo", u"Zm9v"},  {"foob", u"Zm9vYg=="}, {std::string("\xFF\xFE\x00", 3), u"//4A"}};
    for (const Row& row : rows) {
        Cy_Buffer bytes(row.bytes.data(), static_cast<int32_t>(row.bytes.size()));
        EXPECT_EQ(std::u16string(row.text), std::u16string(bytes.EncodeBase64().GetString()));
        Cy_Buffer back;
        ASSERT_EQ(0, back.DecodeBase64(row.text));
        EXPECT_EQ(row.bytes, Bytes(back));
    }
    // Spaces, line breaks and absent padding are accepted. "Zm9vY" fails because the single
    // left-over character carries only 6 bits, less than a byte, and "Zg==Zg==" because data
    // follows the padding.
    struct Bad {
        const char16_t* text;
        int result;
        const char* bytes;
    } decodes[] = {
        {u"Zm9v\r\nYg", 0, "foob"}, {u" Zm8 ", 0, "fo"}, {u"Zm9vY", -1, "keep"},
        {u"Zm9v!", -1, "keep"},     {u"Zg==Zg==", -1, "keep"}, {u"Zm\u00E9v", -1, "keep"},
    };
    for (const Bad& row : decodes) {
        Cy_Buffer buffer("keep", 4);
        EXPECT_EQ(row.result, buffer.DecodeBase64(row.text)) << Cy_XString(row.text).ToUtf8String();
        EXPECT_EQ(row.bytes, Bytes(buffer));
    }
}

}  // namespace
}  // namespace lumrt
