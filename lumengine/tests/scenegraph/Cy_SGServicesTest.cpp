// The scene-graph nodes' small helpers: the guarded copy, the rectangle
// tests, and the change-detecting setters.
#include "lumengine/scenegraph/Cy_SGServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace lumrt {
namespace {

// Calls the helpers with small literal values and checks both the return value and what was
// written. The tests share no state, but order matters inside the setter test: each call is judged
// against what the previous one stored, with 1 for a change and 0 for none.
TEST(Cy_SGServices, CyMemCopyGuardsNullPointers)
{
    char destination[4] = {'a', 'b', 'c', 'd'};
    const char source[4] = {'w', 'x', 'y', 'z'};
    EXPECT_EQ(CyMemCopy(destination, nullptr, 4), destination);
    EXPECT_EQ(std::memcmp(destination, "abcd", 4), 0);
    EXPECT_EQ(CyMemCopy(nullptr, source, 4), nullptr);
    // Three of four bytes are copied, so the surviving 'd' shows that the count is respected.
    EXPECT_EQ(CyMemCopy(destination, source, 3), destination);
    EXPECT_EQ(std::memcmp(destination, "wxyd", 4), 0);
}

TEST(Cy_SGServices, RectangleContainmentDeflateAndZoom)
{
    const Cy_Rect r{0, 0, 10, 10};
    // Shared edges count as inside, so even the empty rectangle at the corner (10,10) is
    // contained, while one unit past an edge is not.
    struct Contains { Cy_Rect inner; int expected; } contains[] = {
        {{0, 0, 10, 10}, 1}, {{2, 2, 5, 5}, 1}, {{-1, 0, 5, 5}, 0}, {{0, 0, 11, 10}, 0}, {{10, 10, 10, 10}, 1},
    };
    for (const auto& row : contains)
        EXPECT_EQ(CyRectContains(r, row.inner), row.expected);

    // Each side moves inward by dx or dy, and negative amounts grow the rectangle. With dx 5 left
    // and right meet at 5: the result is false, yet the rectangle is still written.
    struct Deflate { Cy_Rect in; int dx, dy; Cy_Rect out; bool nonEmpty; } deflates[] = {
        {{0, 0, 10, 10}, 2, 3, {2, 3, 8, 7}, true},
        {{0, 0, 10, 10}, 5, 0, {5, 0, 5, 10}, false},
        {{0, 0, 10, 10}, -1, -1, {-1, -1, 11, 11}, true},
    };
    for (const auto& row : deflates) {
        Cy_Rect got = row.in;
        EXPECT_EQ(CyRectDeflate(got, row.dx, row.dy), row.nonEmpty);
        EXPECT_EQ(got, row.out);
    }

    // Halves round to the even neighbour: at 150 percent 3 becomes 4.5 and then 4, while 5 becomes
    // 7.5 and then 8. In the last row INT_MAX / 2 times 200 exceeds 32 bits although the result
    // fits, so the product needs a wider type.
    struct Zoom { Cy_Rect in; int percent; Cy_Rect out; } zooms[] = {
        {{1, 1, 3, 3}, 50, {0, 0, 2, 2}},
        {{10, 20, 30, 40}, 100, {10, 20, 30, 40}},
        {{3, 3, 5, 5}, 150, {4, 4, 8, 8}},
        {{INT_MAX / 2, 0, INT_MAX / 2, 1}, 200, {INT_MAX - 1, 0, INT_MAX - 1, 2}},
    };
    for (const auto& row : zooms) {
        Cy_Rect got = row.in;
        CyRectZoom(got, row.percent);
        EXPECT_EQ(got, row.out);
    }
}

TEST(Cy_SGServices, ChangeDetectingSettersStoreOnlyWhatChanged)
{
    int32_t box[4] = {1, 2, 3, 4};
    const int32_t next[4] = {1, 2, 3, 5};
    EXPECT_EQ(CySetBox(box, next), 1);
    EXPECT_EQ(CySetBox(box, next), 0);
    EXPECT_EQ(box[3], 5);

    Cy_Rect rect;
    EXPECT_EQ(CySetRect(rect, {1, 2, 3, 4}), 1);
    EXPECT_EQ(CySetRect(rect, {1, 2, 3, 4}), 0);

    Cy_VGFontInfo font;
    Cy_VGFontInfo bold;
    bold.face.Set(u"DejaVu Sans");
    bold.height = -12;
    bold.flags = Cy_VGFontInfo::kBold;
    EXPECT_EQ(CySetFont(font, bold), 1);
    EXPECT_EQ(CySetFont(font, bold), 0);
    Cy_VGFontInfo sameNames = bold;
    sameNames.face.Set(u"DejaVu Sans");  // another block, the same names
    EXPECT_EQ(CySetFont(font, sameNames), 0);
    Cy_VGFontInfo italic = bold;
    italic.flags = Cy_VGFontInfo::kItalic;
    // Only the flags differ here, and that alone counts as a change.
    EXPECT_EQ(CySetFont(font, italic), 1);
    EXPECT_EQ(font.flags, static_cast<uint32_t>(Cy_VGFontInfo::kItalic));

    // Texts compare by their shared block: an equal text in another block
    // counts as a change, the same block does not.
    Cy_XString stored;
    const Cy_XString text(u"label");
    EXPECT_EQ(CySetText(stored, text), 1);
    EXPECT_EQ(stored.GetHeap(), text.GetHeap());
    EXPECT_EQ(text.GetHeap()->GetRefCount(), 2);
    EXPECT_EQ(CySetText(stored, text), 0);
    // Storing the new block drops the share in the old one, so the count of text falls from 2 back
    // to 1.
    EXPECT_EQ(CySetText(stored, Cy_XString(u"label")), 1);
    EXPECT_EQ(text.GetHeap()->GetRefCount(), 1);
    EXPECT_EQ(CySetText(stored, Cy_XString()), 1);
    EXPECT_EQ(CySetText(stored, Cy_XString()), 0);
}

}  // namespace
}  // namespace lumrt
