// The style pane's value texts over tables: alpha suffixes, colour words of
// every text length from 2 to 9 (the short parts never read past the end),
// font-type keywords toggled, gradation points, peg lists, positions,
// edges and the numbers a user types (clamped, or nothing).
#include "lumide/views/style/StyleValueText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace StyleValueTextTest_ns {

using namespace lumide::style;

// The percentage is multiplied by 2.55 and the fraction dropped: 50 gives 127.5, so 127 or 7F, and
// 10 gives 25.5, so 25 or 19.
TEST(StyleValueText, AppendAlphaScalesThePercentage)
{
    const struct {
        const char* alpha;
        // An empty optional means there is nothing to write, which differs from a valid alpha of
        // 0. A number too large to read falls here too, while 150 is clamped.
        std::optional<std::string> expected;
    } rows[] = {
        {"100", "#ff0000FF"}, {"50", "#ff00007F"}, {"10", "#ff000019"}, {"0", "#ff000000"},
        // Typed numbers are clamped; a non-number gives nothing to write.
        {"150", "#ff0000FF"}, {"-5", "#ff000000"}, {" 50 ", "#ff00007F"},
        {"", std::nullopt}, {"5x", std::nullopt}, {"abc", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, AppendAlpha("#ff0000", row.alpha)) << row.alpha;
}

// Red is the lowest byte of the word, then green, blue and alpha on top: "#123456" becomes 563412
// under an alpha of FF. Alpha stays FF until the text has eight characters. A text without the
// leading # or with a character that is no hex digit gives all bits set.
TEST(StyleValueText, ParseColorReadsOnlyTheDigitsThere)
{
    const struct {
        const char* text;
        uint32_t expected;
    } rows[] = {
        {"#12", 0xFF000012},
        {"#123", 0xFF000312},  // green from the one digit left, never past the end
        {"#1234", 0xFF003412},
        {"#12345", 0xFF053412},
        {"#123456", 0xFF563412},
        {"#1234567", 0x07563412},  // eight characters: alpha from position 7
        {"#12345678", 0x78563412},
        {"#ff000080", 0x800000FF},
        {"#ffffff", 0xFFFFFFFF},  // opaque white is the word -1 as well
        {"#", 0xFF000000},
        {"#12g4", 0xFFFFFFFF}, {"ff0000", 0xFFFFFFFF}, {"", 0xFFFFFFFF}, {"#12 4", 0xFFFFFFFF},
    };
    // The result is a signed word, and an opaque colour has its top bit set, so the cast brings it
    // to the type of the expected values.
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, static_cast<uint32_t>(ParseColor(row.text))) << row.text;
    // Splitting the word of a short text shows that the channels with no digits are 0 and the
    // alpha is opaque.
    const ColorBytes bytes = SplitColor(ParseColor("#12"));
    EXPECT_EQ(0x12, bytes.red);
    EXPECT_EQ(0, bytes.green);
    EXPECT_EQ(0, bytes.blue);
    EXPECT_EQ(0xFF, bytes.alpha);
}

TEST(StyleValueText, ColourTextsAndPercentages)
{
    EXPECT_EQ("#0a0b0c", ColorText(10, 11, 12));
    EXPECT_EQ("#0a0b0c80", ColorTextWithAlpha(10, 11, 12, 128));
    // 128 divided by 2.55 is 50.2, cut to 50, and 50 goes back to 127 below. A byte turned into a
    // percentage and back may therefore lose one.
    EXPECT_EQ(50, ByteToPercent(128));
    EXPECT_EQ(100, ByteToPercent(255));
    EXPECT_EQ(0, ByteToPercent(0));
    EXPECT_EQ(127, PercentToByte(50));
    EXPECT_EQ(255, PercentToByte(100));
    // Out-of-range percentages are clamped to 0 and 100 before scaling, so the result fits a byte.
    EXPECT_EQ(255, PercentToByte(400));
    EXPECT_EQ(0, PercentToByte(-1));
}

// A keyword that is present in any letter case is cut out and the rest of the text left alone; a
// missing one is appended after a blank, even to an empty text. That is why "" becomes " bold".
TEST(StyleValueText, FontTypeKeywordToggles)
{
    const struct {
        const char* type;
        const char* keyword;
        const char* expected;
    } rows[] = {
        {"bold italic", "bold", " italic"},  // the blank before the removed keyword stays
        {"", "bold", " bold"},
        {"italic", "bold", "italic bold"},
        {"Bold", "bold", ""},
        {" bold ", "bold", ""},  // only blanks left: emptied
        {"italic BOLD", "bold", "italic "},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, ToggleFontTypeKeyword(row.type, row.keyword)) << row.type << " / " << row.keyword;
}

TEST(StyleValueText, LinearDirectionsFromPoints)
{
    // The arguments are the start's x and y, then the end's x and y. Left is the pair 100,0 to
    // 0,50, the same points LinearPoints returns for it below, while 100,50 to 0,50 gives no
    // direction.
    EXPECT_EQ(LinearDirection::kLeft, DirectionFromPoints(100, 0, 0, 50));
    EXPECT_EQ(LinearDirection::kNone, DirectionFromPoints(100, 50, 0, 50));
    EXPECT_EQ(LinearDirection::kRight, DirectionFromPoints(0, 50, 100, 50));
    EXPECT_EQ(LinearDirection::kTop, DirectionFromPoints(50, 100, 50, 0));
    EXPECT_EQ(LinearDirection::kBottom, DirectionFromPoints(50, 0, 50, 100));
    EXPECT_STREQ("100 0", LinearPoints(LinearDirection::kLeft).start);
    EXPECT_STREQ("0 50", LinearPoints(LinearDirection::kLeft).end);
}

TEST(StyleValueText, PegPositionAndEdgeTexts)
{
    // Offsets are fractions of 1 and are shown as whole percentages, so 0.25 becomes 25%.
    EXPECT_EQ("[25%, #ff0000][75%, #0000ff]", PegListText({{0.25, 255, 0, 0}, {0.75, 0, 0, 255}}));
    // Offsets outside 0 to 1 are clamped: -3 shows as 0% and 7 as 100%.
    EXPECT_EQ("[0%, #000000][100%, #010203]", PegListText({{-3, 0, 0, 0}, {7, 1, 2, 3}}));
    EXPECT_EQ("", PegListText({}));
    EXPECT_EQ("30 top", PositionText("30", "top"));
    // Unlike the alpha, an edge always yields a text: the leading number counts, so "7a" is 7, a
    // part with no number is 0, and a number too large stops at the greatest 32-bit int.
    const struct {
        const char *x, *y, *expected;
    } edges[] = {{"", "4", "0,4"}, {"12", "", "12,0"}, {"7a", " 3", "7,3"}, {"99999999999", "x", "2147483647,0"}};
    for (const auto& row : edges)
        EXPECT_EQ(row.expected, EdgeText(row.x, row.y)) << row.x << "," << row.y;
}

TEST(StyleValueText, ItemCodesNameTheirChoices)
{
    const StyleItem* bold = FindStyleItem(3);
    ASSERT_NE(nullptr, bold);
    EXPECT_EQ(StyleItemKind::kFontType, bold->kind);
    EXPECT_STREQ("font", bold->property);
    EXPECT_STREQ("dotted", FindStyleItem(102)->keyword);
    EXPECT_STREQ("focusborder", FindStyleItem(150)->property);
    EXPECT_EQ(StyleItemKind::kCorner, FindStyleItem(128)->kind);
    EXPECT_STREQ("rightbottom", FindStyleItem(128)->part);
    EXPECT_STREQ("valign", FindStyleItem(37)->part);
    EXPECT_EQ(16, FindStyleItem(7)->flag);
    // Codes have gaps, and one without an item gives null, so a caller with an arbitrary code has
    // to test the result.
    EXPECT_EQ(nullptr, FindStyleItem(8));
}

}  // namespace StyleValueTextTest_ns
