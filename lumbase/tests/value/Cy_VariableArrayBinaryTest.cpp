/*
 * Pins the byte form in which Cy_VariableArrayBase saves named values, and what Load makes of it.
 * Save appends to a Cy_Buffer, with a header in front of the body when its second argument is 1,
 * and Load's last argument tells it whether to expect that header. The tests compare exact bytes,
 * read hand-written bytes back, and check that a refused Save returns -1 and leaves the buffer at
 * its old length.
 */
#include "lumbase/value/Cy_VariantArray.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Hex(const Cy_Buffer& b, int count = -1)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    const int n = count < 0 ? b.GetLength() : std::min(count, b.GetLength());
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ' ';
        out += digits[b.GetData()[i] >> 4];
        out += digits[b.GetData()[i] & 15];
    }
    return out;
}

TEST(CyVariableArrayBinary, ExactBytesWithAndWithoutHeader)
{
    Cy_VariableArrayBase list;
    EXPECT_GE(list.Add("v", Cy_Variant(int32_t(7))), 0);
    Cy_Buffer body;
    EXPECT_EQ(list.Save(body, 0, 0), 11);
    // The body is the count (00 01), the name's length (00 01), 'v' (76), the tag of INT32 (00 03)
    // and the value in four bytes, high byte first: 2 + 2 + 1 + 2 + 4 = 11.
    EXPECT_EQ(Hex(body), "00 01 00 01 76 00 03 00 00 00 07");
    Cy_Buffer framed;
    const unsigned char prefix[] = {0xAA};
    EXPECT_TRUE(framed.Append(prefix, 1));
    // Save returns the length of the whole buffer, so the byte already there counts too. The
    // header ends in the third argument (00 03) and the body's length (00 0B).
    EXPECT_EQ(list.Save(framed, 1, 3), 1 + 6 + 11);
    EXPECT_EQ(Hex(framed), "AA FE 10 00 03 00 0B 00 01 00 01 76 00 03 00 00 00 07");
}

TEST(CyVariableArrayBinary, RoundTripKeepsTheFirstOfARepeatedName)
{
    const unsigned char bytes[] = {0x00, 0x03,                          // three entries
                                   0x00, 0x01, 'a', 0x00, 0x03, 0, 0, 0, 1,  // a = 1
                                   0x00, 0x00,                          // no name: skipped
                                   0x00, 0x01, 'a', 0x00, 0x03, 0, 0, 0, 2}; // a again
    Cy_VariableArrayBase list;
    // The entry without a name is its zero length alone, with no tag or value, so Load steps over
    // two bytes there: 2 + 9 + 2 + 9 = 22.
    EXPECT_EQ(list.Load(bytes, sizeof bytes, 0), int(sizeof bytes));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetValue("a").ToInt32(), 1);
}

TEST(CyVariableArrayBinary, ABareArrayTagDoesNotLoseLaterVariables)
{
    Cy_VariableArrayBase list;
    Cy_VariantArray array;
    EXPECT_GE(array.Add(Cy_Variant(int32_t(1))), 0);
    Cy_Variant arrayValue;
    arrayValue.Set(array);
    EXPECT_GE(list.Add("arr", arrayValue), 0);
    EXPECT_GE(list.Add("after", Cy_Variant(Cy_XString("kept"))), 0);
    Cy_Buffer out;
    // An array is written as its tag without elements. Load must take nothing after that tag, or
    // it would read the start of the next variable as data.
    list.Save(out, 1, 9);
    Cy_VariableArrayBase back;
    EXPECT_EQ(back.Load(out.GetData(), out.GetLength(), 1), out.GetLength());
    EXPECT_EQ(back.GetValue("arr").GetTag(), CY_VT_EMPTY);
    EXPECT_STREQ(back.GetValue("after").ToString().GetString(), "kept");
}

TEST(CyVariableArrayBinary, MalformedInputFails)
{
    struct Row {
        std::vector<unsigned char> bytes;
        int withHeader;
        int result;
    } rows[] = {
        {{0xFE, 0x11, 0x00, 0x03, 0x00, 0x02, 0x00, 0x00}, 1, -1},  // foreign marker
        {{0xFE, 0x10, 0x00}, 1, -1},                                // short header
        {{0xFE, 0x10, 0x00, 0x03, 0x00, 0x09, 0x00, 0x00}, 1, -1},  // body not covered
        {{0xFE, 0x10, 0x00, 0x03, 0x80, 0x00}, 1, -1},              // 4-byte length cut off
        {{0x00}, 0, -1},                                            // count cut off
        {{0x00, 0x01, 0x00, 0x05, 'a'}, 0, -1},                     // name runs past the end
        {{0x00, 0x01, 0x00, 0x01, 'a', 0x00, 0x03, 0x00}, 0, -1},   // value cut off
        {{}, 0, 0},
    };
    for (const auto& r : rows) {
        Cy_VariableArrayBase list;
        EXPECT_EQ(list.Load(r.bytes.data(), int(r.bytes.size()), r.withHeader), r.result) << Hex(Cy_Buffer(r.bytes.data(), int(r.bytes.size())));
    }
}

TEST(CyVariableArrayBinary, NamesLongerThanTheirFieldAreRefused)
{
    Cy_VariableArrayBase list;
    EXPECT_GE(list.Add(std::string(70000, 'n').c_str(), Cy_Variant(int32_t(1))), 0);
    Cy_Buffer out;
    const unsigned char keep[] = {1, 2, 3};
    EXPECT_TRUE(out.Append(keep, 3));
    // 70000 is more than 65535, the most a two-byte length can state. The header must not stay
    // behind either.
    EXPECT_EQ(list.Save(out, 1, 0), -1);
    EXPECT_EQ(out.GetLength(), 3);
}

// The buffer holds the most a block can: the 40000-byte name passes the
// slack of its last capacity step, so appending the list is refused before
// any memory is asked for, with or without the header, and nothing of it
// stays behind.
TEST(CyVariableArrayBinary, SaveThatCannotGrowLeavesTheBuffer)
{
    constexpr int kLargestBlock = INT32_MAX - 32768 - 14;
    Cy_Buffer full;
    ASSERT_EQ(full.Extend(kLargestBlock), kLargestBlock);
    Cy_VariableArrayBase list;
    ASSERT_GE(list.Add(std::string(40000, 'n').c_str(), Cy_Variant(int32_t(1))), 0);
    for (int withHeader : {0, 1}) {
        EXPECT_EQ(list.Save(full, withHeader, 0), -1) << withHeader;
        EXPECT_EQ(full.GetLength(), kLargestBlock) << withHeader;
    }
    // The same list saves into an empty buffer, so the refusals above come from the full buffer
    // and not from the name.
    Cy_Buffer room;
    EXPECT_GT(list.Save(room, 1, 0), 40000);
}

}  // namespace
