// Coverage regions: union over stacked, identical and empty regions, the
// bounding box of a union, and conversion into an 8-bit mask clipped to
// the image on every side.
#include "lumengine/graphics/bands/Cy_VGRegion.h"

#include "lummem/CyMem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using lumrt::Cy_VGMaskView;
using lumrt::Cy_VGRegion;
using lumrt::Cy_VGScanlineBand;

namespace {

// Regions are built from short lists of bands and spans, run through Union or ToMask, and compared
// as text. Region owns a region under test and destroys it, whether built from bands or returned
// by Union. Describe and Box turn bands and bounds into strings, so that one comparison checks
// rows, columns and covers together. Mask supplies an image whose prefilled bytes reveal what was
// written.
struct SpanInput {
    int left, right, cover;  // cover 0: per-pixel, covers left+1, left+2, ...
};

// Rows run from top up to but not including bottom, and the spans are given from left to right. A
// band without spans covers nothing.
struct BandInput {
    int top, bottom;
    std::vector<SpanInput> spans;
};

// A region made of the given bands, each added as a region builder adds it.
struct Region {
    explicit Region(std::initializer_list<BandInput> bands) : region(Cy_VGRegion::Create())
    {
        for (const BandInput& input : bands) {
            Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
            band->top = input.top;
            band->bottom = input.bottom;
            for (const SpanInput& span : input.spans) {
                if (span.cover) {
                    band->AddSpan(span.left, span.right, uint8_t(span.cover));
                } else {
                    std::vector<uint8_t> covers;
                    // The cover follows the column, so [6,9) gets 7, 8, 9 and a shift by one pixel
                    // shows up in the values.
                    for (int x = span.left; x < span.right; ++x)
                        covers.push_back(uint8_t(x + 1));
                    band->AddCovers(span.left, span.right, covers.data());
                }
            }
            // The band now belongs to the region, which may merge it into the previous one or drop
            // it, so it is not used after this.
            region->AddBand(band);
        }
    }
    // Takes over a region made elsewhere, such as the result of Union, and destroys it like a
    // built one.
    explicit Region(Cy_VGRegion* taken) : region(taken) {}
    ~Region() { Cy_VGRegion::Destroy(region); }
    Cy_VGRegion* operator->() const { return region; }
    Cy_VGRegion& operator*() const { return *region; }
    Cy_VGRegion* region;
};

// "top-bottom: [l,r)=c ..." per band, "; " between bands.
std::string Describe(const Cy_VGRegion& region)
{
    std::string text;
    for (int i = 0; i < region.count; ++i) {
        const Cy_VGScanlineBand& band = *region.bands[i];
        text += (i ? "; " : "") + std::to_string(band.top) + "-" + std::to_string(band.bottom) + ":";
        for (int s = 0; s < band.count; ++s) {
            const lumrt::Cy_VGSpan& span = *band.spans[s];
            text += " [" + std::to_string(span.left) + "," + std::to_string(span.right) + ")";
            // An equals sign marks one cover for the whole span, a colon one cover per pixel. The
            // covers array starts at the span's left edge, so covers[0] belongs to column left.
            if (span.cover) {
                text += "=" + std::to_string(span.cover);
            } else {
                for (int x = 0; x < span.Width(); ++x)
                    text += (x ? "," : ":") + std::to_string(span.covers[x]);
            }
        }
    }
    return text;
}

std::string Box(const Cy_VGRegion& region)
{
    return std::to_string(region.x1) + "," + std::to_string(region.y1) + "," + std::to_string(region.x2) + "," +
           std::to_string(region.y2) + (region.plainRect ? " plain" : "");
}

TEST(Cy_VGRegion, ANewRegionIsThePlainDeviceArea)
{
    Region region{};
    EXPECT_EQ(Box(*region), "0,0,16384,16384 plain");
    EXPECT_EQ(region->count, 0);
}

TEST(Cy_VGRegion, AddingBandsMergesRepeatsAndDropsEmptyOnes)
{
    // Rows 0-2 and 2-5 touch and have equal spans, so they join. The empty band is dropped but
    // still leaves row 5 uncovered, so 6-7 stays a band of its own.
    Region region{{0, 2, {{1, 4, 255}}}, {2, 5, {{1, 4, 255}}}, {5, 6, {}}, {6, 7, {{1, 4, 255}}}};
    EXPECT_EQ(Describe(*region), "0-5: [1,4)=255; 6-7: [1,4)=255");
    EXPECT_EQ(region->plainRect, 0);
}

TEST(Cy_VGRegion, UnionOfStackedRectanglesLeavesTheGapEmpty)
{
    // Rows 5 to 7 lie in neither region and must not appear as a band in the union.
    Region top{{2, 5, {{10, 20, 255}}}}, bottom{{8, 12, {{15, 30, 255}}}};
    Region both(Cy_VGRegion::Union(*top, *bottom));
    EXPECT_EQ(Describe(*both), "2-5: [10,20)=255; 8-12: [15,30)=255");
    // The box is that of the bands.
    EXPECT_EQ(Box(*both), "10,2,30,12");
    // The order of the operands must not change the result.
    Region swapped(Cy_VGRegion::Union(*bottom, *top));
    EXPECT_EQ(Describe(*swapped), Describe(*both));
}

TEST(Cy_VGRegion, UnionOfIdenticalRegionsKeepsTheBandsAndRaisesPartialCovers)
{
    Region a{{0, 3, {{0, 4, 128}, {6, 9, 0}}}, {3, 4, {{2, 5, 255}}}};
    Region b{{0, 3, {{0, 4, 128}, {6, 9, 0}}}, {3, 4, {{2, 5, 255}}}};
    Region both(Cy_VGRegion::Union(*a, *b));
    // The same rows and columns; pixels covered twice are added cell by
    // cell: 7 -> 7 + 7 - ((49 + 255) >> 8) = 13, 8 -> 15, 9 -> 17, 128 -> 192,
    // and 255 stays.
    EXPECT_EQ(Describe(*both), "0-3: [0,4):192,192,192,192 [6,9):13,15,17; 3-4: [2,5):255,255,255");
}

TEST(Cy_VGRegion, UnionOfOverlappingBandsSplitsTheRows)
{
    // Rows split at 4 and 6, where the second region begins and ends. Within them, columns 0-5 and
    // 10-15 have one source and keep a single cover. Columns 5-10 have two and become per-pixel:
    // 100 + 255 - ((25500 + 255) >> 8) = 255.
    Region a{{0, 10, {{0, 10, 100}}}}, b{{4, 6, {{5, 15, 255}}}};
    Region both(Cy_VGRegion::Union(*a, *b));
    EXPECT_EQ(Describe(*both),
              "0-4: [0,10)=100; 4-6: [0,5)=100 [5,10):255,255,255,255,255 [10,15)=255; 6-10: [0,10)=100");
    EXPECT_EQ(Box(*both), "0,0,15,10");
}

TEST(Cy_VGRegion, UnionWithAnEmptyRegionCopiesAndMergesTheBands)
{
    // Two adjacent identical bands, as a builder that does not merge leaves
    // them, come out as one.
    Region a{};
    // The bands are put into the array by hand, since AddBand would merge them at once and leave
    // Union nothing to join.
    Cy_VGScanlineBand* first = Cy_VGScanlineBand::Allocate();
    first->top = 1;
    first->bottom = 3;
    first->AddSpan(4, 8, 50);
    Cy_VGScanlineBand* second = Cy_VGScanlineBand::Allocate();
    second->top = 3;
    second->bottom = 6;
    second->AddSpan(4, 8, 50);
    a->bands = static_cast<Cy_VGScanlineBand**>(CyMemAlloc(2 * sizeof(Cy_VGScanlineBand*)));
    a->bands[0] = first;
    a->bands[1] = second;
    a->capacity = a->count = 2;
    // Cleared by hand here; adding a band through AddBand does this itself.
    a->plainRect = 0;

    Region empty{};
    for (const Cy_VGRegion* result : {Cy_VGRegion::Union(*a, *empty), Cy_VGRegion::Union(*empty, *a)}) {
        // Each result is destroyed at the end of its pass. The const comes only from the loop
        // variable, so casting it away is valid.
        Region owned(const_cast<Cy_VGRegion*>(result));
        EXPECT_EQ(Describe(*owned), "1-6: [4,8)=50");
        EXPECT_EQ(Box(*owned), "4,1,8,6");
    }
    // Two empty regions give an empty box, not the full device area a new region starts with,
    // though the result still counts as plain.
    Region none(Cy_VGRegion::Union(*empty, *empty));
    EXPECT_EQ(Box(*none), "0,0,0,0 plain");
}

TEST(Cy_VGRegion, ManyBandsGrowTheArray)
{
    Region a{}, b{};
    for (int i = 0; i < 300; ++i) {
        Cy_VGScanlineBand* band = Cy_VGScanlineBand::Allocate();
        // Every second row is left free and each band is one pixel wider than the last, so no two
        // can merge and all 300 must be stored.
        band->top = 2 * i;
        band->bottom = 2 * i + 1;
        band->AddSpan(0, 1 + i, 255);
        a->AddBand(band);
    }
    Region both(Cy_VGRegion::Union(*a, *b));
    ASSERT_EQ(both->count, 300);
    EXPECT_GE(both->capacity, 300);
    // The last band has i = 299, so its right edge is 1 + 299 = 300; this checks that the contents
    // came through along with the count.
    EXPECT_EQ(both->bands[299]->spans[0]->right, 300);
}

struct Mask {
    // The bytes start as 0xEE, a value the expected rows do not contain, so a byte left unwritten
    // is visible. The stride may exceed the width.
    Mask(int width, int height, int stride, int kind = 1)
        : bytes(size_t(stride * height), 0xEE), view{kind, width, height, stride, bytes.data()}
    {
    }
    std::string Row(int y) const
    {
        // Prints the whole stride, including the padding to the right of the image.
        std::string text;
        for (int x = 0; x < view.stride; ++x)
            text += (x ? " " : "") + std::to_string(bytes[size_t(y * view.stride + x)]);
        return text;
    }
    // Must stay declared before view, whose initializer takes the address of these bytes.
    std::vector<uint8_t> bytes;
    Cy_VGMaskView view;
};

TEST(Cy_VGRegion, ToMaskWritesOnlyInsideTheImage)
{
    // Bands above row 0, below the last row and past either side.
    Region region{{-2, 1, {{-3, 2, 200}}}, {1, 2, {{3, 9, 0}}}, {2, 9, {{1, 2, 255}, {4, 5, 0}}}, {9, 12, {{0, 8, 9}}}};
    // Six columns in a stride of eight: the last two bytes of each row are padding, which the
    // expected rows show cleared to 0 as well.
    Mask mask(6, 4, 8);
    ASSERT_TRUE(region->ToMask(&mask.view));
    // The first band spans rows -2 to 0 and columns -3 to 1, so only row 0 and columns 0 and 1
    // remain.
    EXPECT_EQ(mask.Row(0), "200 200 0 0 0 0 0 0");
    EXPECT_EQ(mask.Row(1), "0 0 0 4 5 6 0 0");  // covers of columns 3.. are 4, 5, 6
    EXPECT_EQ(mask.Row(2), "0 255 0 0 5 0 0 0");
    // The band for rows 2 to 8 is cut after this last row, and the one starting at row 9 leaves no
    // trace.
    EXPECT_EQ(mask.Row(3), "0 255 0 0 5 0 0 0");
}

TEST(Cy_VGRegion, ToMaskRefusesAMissingOrWrongImage)
{
    Region region{{0, 2, {{0, 2, 255}}}};
    EXPECT_FALSE(region->ToMask(nullptr));
    for (int kind : {0, 2, 4}) {
        Mask mask(2, 2, 8, kind);
        EXPECT_FALSE(region->ToMask(&mask.view)) << kind;
        // A refusal must come before any write: all 2 * 8 = 16 bytes keep their starting value.
        EXPECT_EQ(mask.bytes, std::vector<uint8_t>(16, 0xEE)) << kind;
    }
    // The kind is the accepted one here, so the missing pixels alone must cause the refusal.
    Mask none(2, 2, 4);
    none.view.pixels = nullptr;
    EXPECT_FALSE(region->ToMask(&none.view));
}

}  // namespace
