// Raw images: row layout of the four formats, sizes refused before they
// allocate, Create's no-change answer, the in-use state bits, the alpha
// plane of a 32-bit image and a region written into an 8-bit image.
#include "lumengine/graphics/image/Cy_RawImage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

using lumrt::Cy_RawImage;
using lumrt::Cy_VGRegion;
using lumrt::Cy_VGScanlineBand;

namespace {

// A row is width times bytes per pixel, rounded up to a multiple of 4, and length is stride times
// height. For 5 x 2 in format 3 that is 15 bytes, rounded to 16, and 32 in all. A 0 x 0 request
// becomes 1 x 1, and the out-of-range format 9 is laid out with 4 bytes per pixel.
TEST(Cy_RawImage, SetFormatLaysRowsOutOnFourByteBoundaries)
{
    struct Row {
        int width, height, format;
        int expectWidth, expectHeight, stride, length;
    } rows[] = {
        {5, 2, 1, 5, 2, 8, 16}, {5, 2, 2, 5, 2, 12, 24}, {5, 2, 3, 5, 2, 16, 32},
        {5, 2, 4, 5, 2, 20, 40}, {0, 0, 4, 1, 1, 4, 4},  {6, 1, 2, 6, 1, 12, 12},
        {4, 3, 3, 4, 3, 12, 36}, {3, 1, 9, 3, 1, 12, 12},
    };
    for (const Row& row : rows) {
        Cy_RawImage image;
        EXPECT_TRUE(image.SetFormat(row.width, row.height, row.format));
        EXPECT_EQ(image.width, row.expectWidth);
        EXPECT_EQ(image.height, row.expectHeight);
        EXPECT_EQ(image.stride, row.stride) << row.width << " x " << row.height << " format " << row.format;
        EXPECT_EQ(image.length, row.length) << row.width << " x " << row.height << " format " << row.format;
        // SetFormat settles the layout only; the buffer comes from Create.
        EXPECT_EQ(image.pixels, nullptr);
    }
    Cy_RawImage image;
    EXPECT_TRUE(image.SetFormat(5, 2, 1));
    // False here means nothing changed. A refused size gives the same answer, so a caller can't
    // tell the two apart from the result alone.
    EXPECT_FALSE(image.SetFormat(5, 2, 1));
}

TEST(Cy_RawImage, SizesPastTheDecodersLimitAreRefusedAndAllocateNothing)
{
    // 16384 x 16384 x 4 bytes is the limit itself.
    Cy_RawImage image;
    // The stride is 16384 * 4 = 65536 bytes, and 65536 * 16384 is 2^30, which is still accepted.
    EXPECT_TRUE(image.SetFormat(16384, 16384, 4));
    EXPECT_EQ(image.length, 1 << 30);

    struct Row {
        int width, height, format;
    } rows[] = {
        {16384, 16385, 4},       // one row past the limit
        {65536, 65536, 4},       // 2^34: wraps to 0 in 32 bits
        {INT_MAX, 1, 4},         // the stride alone passes 32 bits
        {INT_MAX, 1, 1},         // rounding the stride up passes 32 bits
        {46341, 46341, 1},       // stride x height just past 2^31
        {-1, 5, 4}, {5, -1, 1},  // negative sizes
    };
    for (const Row& row : rows) {
        // Each pass starts from a small live image. The 7 differs from the fill byte 0x5A, so a
        // refusal that refilled or replaced the buffer would show up in the checks below.
        ASSERT_TRUE(image.Create(3, 2, 1, 0x5A));
        image.pixels[0] = 7;
        EXPECT_FALSE(image.SetFormat(row.width, row.height, row.format)) << row.width << " x " << row.height;
        EXPECT_FALSE(image.Create(row.width, row.height, row.format, 0)) << row.width << " x " << row.height;
        // The image is left as it was, pixels and all.
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.length, 8);
        ASSERT_NE(image.pixels, nullptr);
        EXPECT_EQ(image.pixels[0], 7);
        EXPECT_EQ(image.pixels[1], 0x5A);
        image.Clear();
        // Create answers false for an unchanged layout, so the layout is moved off 3 x 2 here;
        // otherwise the ASSERT_TRUE at the top of the next pass could fail.
        image.SetFormat(0, 0, 0);
    }
}

TEST(Cy_RawImage, CreateTwiceWithTheSameSizeDoesNotRefill)
{
    Cy_RawImage image;
    // An image without pixels reads 0x22. Once Create has made a buffer, the low four bits turn
    // from 2 to 1.
    EXPECT_EQ(image.State(), 0x22u);
    EXPECT_TRUE(image.Create(5, 2, 1, 0x11));
    EXPECT_EQ(image.State() & 0x0F, 1u);
    EXPECT_EQ(image.ownsPixels, 1);
    EXPECT_EQ(std::vector<uint8_t>(image.pixels, image.pixels + image.length), std::vector<uint8_t>(16, 0x11));
    image.pixels[3] = 0x99;
    // The layout matches, so the new fill byte 0x22 is ignored and the old contents stay. Callers
    // that need a blank buffer can't count on Create for it.
    EXPECT_FALSE(image.Create(5, 2, 1, 0x22));
    EXPECT_EQ(image.pixels[3], 0x99);
    EXPECT_EQ(image.pixels[4], 0x11);

    // Another size clears and allocates afresh.
    EXPECT_TRUE(image.Create(2, 2, 4, 0));
    EXPECT_EQ(std::vector<uint8_t>(image.pixels, image.pixels + image.length), std::vector<uint8_t>(16, 0));
}

TEST(Cy_RawImage, EndUseClearsOnlyWhatItsOwnerAskedToClear)
{
    Cy_RawImage image;
    ASSERT_TRUE(image.Create(4, 4, 4, 0));
    // Only the high four bits are replaced here. The low four still read 1, so EndUse keeps the
    // pixels, answers false and puts the high bits back to 2, giving 0x21.
    image.SetState(0xF0, 0x10 | 0x40);
    EXPECT_FALSE(image.EndUse());
    EXPECT_EQ(image.State(), 0x21u);
    EXPECT_NE(image.pixels, nullptr);

    // This time the low four bits become 2 as well, which is what makes EndUse release the buffer
    // and answer true. The state ends where a new image starts, at 0x22.
    image.SetState(0xFF, 0x10 | 0x02);
    EXPECT_TRUE(image.EndUse());
    EXPECT_EQ(image.State(), 0x22u);
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(image.ownsPixels, 0);
}

TEST(Cy_RawImage, PixelsNotOwnedAreNotFreed)
{
    std::vector<uint8_t> outside(16, 3);
    Cy_RawImage image;
    // Using SetFormat rather than Create leaves the image without ownership of the pixels set
    // next. Clear must then drop the pointer only, since the bytes belong to the vector.
    image.SetFormat(4, 1, 4);
    image.pixels = outside.data();
    image.Clear();
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(outside[0], 3);
}

TEST(Cy_RawImage, CopyAlphaToMaskTakesTheFourthByteIntoMaskRows)
{
    Cy_RawImage source;
    ASSERT_TRUE(source.Create(5, 2, 4, 0));
    // Rows of five 4-byte pixels are 20 bytes and need no padding, so pixel i starts at byte 4 * i
    // across both rows. The 0xB0 in the first byte would appear in the mask if the wrong channel
    // were copied.
    for (int i = 0; i < 10; ++i) {
        source.pixels[4 * i] = 0xB0;
        source.pixels[4 * i + 3] = uint8_t(10 + i);
    }
    std::vector<uint8_t> mask(16, 0xEE);
    Cy_RawImage::CopyAlphaToMask(source, mask.data());
    // Mask rows are 8 bytes apart for a width of 5, so the second row starts at index 8 and the
    // three spare bytes of each row keep their 0xEE.
    EXPECT_EQ(mask, (std::vector<uint8_t>{10, 11, 12, 13, 14, 0xEE, 0xEE, 0xEE, 15, 16, 17, 18, 19, 0xEE, 0xEE, 0xEE}));

    // An 8-bit source has no fourth byte to take, so the call leaves the target alone.
    Cy_RawImage plane;
    ASSERT_TRUE(plane.Create(5, 2, 1, 1));
    std::vector<uint8_t> untouched(16, 0xEE);
    Cy_RawImage::CopyAlphaToMask(plane, untouched.data());
    EXPECT_EQ(untouched, std::vector<uint8_t>(16, 0xEE));
}

TEST(Cy_RawImage, ARegionIsWrittenIntoAnEightBitImageOnly)
{
    Cy_VGRegion* region = Cy_VGRegion::Create();
    Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
    // The band runs past the bottom of the 3-row image, so it has to be cut to rows 1 and 2. Row 0
    // lies above it and must come out as 0, not as the old 0x77, and so must the padding byte of
    // each row.
    band->top = 1;
    band->bottom = 9;
    band->AddSpan(1, 3, 128);
    region->AddBand(band);

    Cy_RawImage mask;
    ASSERT_TRUE(mask.Create(3, 3, 1, 0x77));
    lumrt::Cy_VGMaskView view = mask.MaskView();
    ASSERT_TRUE(region->ToMask(&view));
    EXPECT_EQ(std::vector<uint8_t>(mask.pixels, mask.pixels + mask.length),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 128, 128, 0, 0, 128, 128, 0}));

    Cy_RawImage colour;
    ASSERT_TRUE(colour.Create(3, 3, 4, 0x77));
    // A view of a 32-bit image is refused before anything is written: all 36 bytes (stride 12 by 3
    // rows) keep their fill.
    view = colour.MaskView();
    EXPECT_FALSE(region->ToMask(&view));
    EXPECT_EQ(std::vector<uint8_t>(colour.pixels, colour.pixels + colour.length), std::vector<uint8_t>(36, 0x77));
    Cy_VGRegion::Destroy(region);
}

}  // namespace
