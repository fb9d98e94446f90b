// The eight span functions of every set in both formats: exact bytes for
// the cases the callers lean on, the places where SIMD code tends to part
// from the scalar formulas, and random runs on which every set must give
// the portable set's bytes; the rows form of BlendSolidCovers against the
// portable function row by row. Each run is tried at four alignments of the
// destination, between guard pixels that must stay as they were.
#include "lumengine/graphics/span/Cy_VGAlphaTable.h"

#include "SpanTestSets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using namespace spantest;

class VGSpanTest : public SpanFixture {};

constexpr uint32_t kGuard = 0xDEADBEEFu;
constexpr int kRoom = 112;  // pixels of a test row: 4 guards, up to 100 of run, guards

struct Row {
    const char* what;
    Slot slot;
    bool alpha;
    std::vector<uint32_t> dst;
    std::vector<uint32_t> src;  // as many as dst, or none
    std::vector<uint8_t> covers;
    Cy_Colorref colour;
    uint32_t weight;  // BlendSolidRect's alpha or the opacity
    std::vector<uint32_t> expected;
};

constexpr Cy_Colorref Colour(uint8_t b, uint8_t g, uint8_t r, uint8_t a) { return Cy_Colorref{b, g, r, a}; }

// Runs dst through one slot of one buffer with the run starting `shift`
// pixels past a 16-byte boundary; answers the run and checks the guards.
std::vector<uint32_t> Blend(const Cy_VGRenderBuffer& b, Slot slot, int shift, std::vector<uint32_t> dst,
                            const std::vector<uint32_t>& src, const std::vector<uint8_t>& covers,
                            const Cy_Colorref& colour, uint32_t weight)
{
    alignas(16) std::array<uint32_t, kRoom> row;
    row.fill(kGuard);
    const int at = 4 + shift;
    std::copy(dst.begin(), dst.end(), row.begin() + at);
    // Sources at another phase than the destination.
    alignas(16) std::array<uint32_t, kRoom> source{};
    std::copy(src.begin(), src.end(), source.begin() + 3);
    std::array<uint8_t, kRoom> cover{};
    std::copy(covers.begin(), covers.end(), cover.begin() + 1);
    Call(b, slot, {row.data() + at, int32_t(dst.size()), source.data() + 3, cover.data() + 1, colour, weight});
    for (int i = 0; i < kRoom; ++i) {
        if (i < at || i >= at + int(dst.size())) {
            EXPECT_EQ(row[size_t(i)], kGuard) << "guard " << i;
        }
    }
    return std::vector<uint32_t>(row.begin() + at, row.begin() + at + int(dst.size()));
}

std::string Hex(const std::vector<uint32_t>& pixels)
{
    std::string out;
    char word[12];
    for (uint32_t p : pixels) {
        std::snprintf(word, sizeof word, " %08x", p);
        out += word;
    }
    return out;
}

TEST_F(VGSpanTest, ExactBytesInEverySet)
{
    const uint32_t black0 = Px(0, 0, 0, 0), black255 = Px(0, 0, 0, 255);
    const Row rows[] = {
        // BlendSolidRect: the opacity loses 255, an opaque pixel ends at
        // 254, a clear one at 127; without alpha the fourth byte stays.
        {"rect white at 128, alpha", kSolidRect, true, {black255, black0, Px(0, 0, 0, 9)}, {}, {},
         Colour(255, 255, 255, 255), 128, {Px(127, 127, 127, 254), Px(127, 127, 127, 127), Px(127, 127, 127, 131)}},
        {"rect white at 128, no alpha", kSolidRect, false, {black255, black0, Px(0, 0, 0, 9)}, {}, {},
         Colour(255, 255, 255, 255), 128, {Px(127, 127, 127, 255), Px(127, 127, 127, 0), Px(127, 127, 127, 9)}},
        // BlendSpan: half blue over red; an opaque source is copied whole.
        {"span half blue, alpha", kSpan, true, {Px(0, 0, 255, 0x40), Px(1, 2, 3, 4)}, {Px(255, 0, 0, 128), Px(10, 20, 30, 255)},
         {}, {}, 0, {Px(127, 0, 127, 160), Px(10, 20, 30, 255)}},
        {"span half blue, no alpha", kSpan, false, {Px(0, 0, 255, 0x40), Px(1, 2, 3, 4)}, {Px(255, 0, 0, 128), Px(10, 20, 30, 255)},
         {}, {}, 0, {Px(127, 0, 127, 0x40), Px(10, 20, 30, 255)}},
        // BlendSpanOpacity: opacity 254 weighs an opaque source 254 (no
        // copy), opacity 0 weighs it 0.
        {"opacity 254, alpha", kSpanOpacity, true, {black0}, {Px(255, 255, 255, 255)}, {}, {}, 254,
         {Px(253, 253, 253, 254)}},
        {"opacity 254, no alpha", kSpanOpacity, false, {black0}, {Px(255, 255, 255, 255)}, {}, {}, 254,
         {Px(253, 253, 253, 0)}},
        {"opacity 0", kSpanOpacity, true, {Px(9, 8, 7, 6)}, {Px(255, 255, 255, 255)}, {}, {}, 0, {Px(9, 8, 7, 6)}},
        {"opacity 0, no alpha", kSpanOpacity, false, {Px(9, 8, 7, 6)}, {Px(255, 255, 255, 255)}, {}, {}, 0,
         {Px(9, 8, 7, 6)}},
        // BlendSolidCovers: cover 255 stores an opaque colour, a colour of
        // alpha 128 weighs 128 at full cover, cover 0 changes nothing and
        // cover 1 of an opaque colour weighs 1.
        {"opaque colour", kSolidCovers, false, {Px(1, 2, 3, 4), Px(1, 2, 3, 4), Px(255, 255, 255, 0)}, {},
         {255, 0, 1}, Colour(10, 20, 30, 255), 0, {Px(10, 20, 30, 255), Px(1, 2, 3, 4), Px(254, 254, 254, 0)}},
        {"opaque colour, alpha", kSolidCovers, true, {Px(1, 2, 3, 4), Px(1, 2, 3, 4), Px(255, 255, 255, 0)}, {},
         {255, 0, 1}, Colour(10, 20, 30, 255), 0, {Px(10, 20, 30, 255), Px(1, 2, 3, 4), Px(254, 254, 254, 1)}},
        {"colour of alpha 128, alpha", kSolidCovers, true, {black0, Px(1, 2, 3, 4)}, {}, {255, 0},
         Colour(255, 255, 255, 128), 0, {Px(127, 127, 127, 128), Px(1, 2, 3, 4)}},
        {"colour of alpha 128, no alpha", kSolidCovers, false, {black0, Px(1, 2, 3, 4)}, {}, {255, 0},
         Colour(255, 255, 255, 128), 0, {Px(127, 127, 127, 0), Px(1, 2, 3, 4)}},
        // BlendPremulSpanCovers: full cover of an opaque source copies it.
        {"premultiplied full cover", kPremulSpanCovers, true, {Px(1, 2, 3, 4)}, {Px(10, 20, 30, 255)}, {255}, {}, 0,
         {Px(10, 20, 30, 255)}},
        {"premultiplied full cover, no alpha", kPremulSpanCovers, false, {Px(1, 2, 3, 4)}, {Px(10, 20, 30, 255)},
         {255}, {}, 0, {Px(10, 20, 30, 255)}},

        // Where 16-bit SIMD code tends to part from the formulas, each set
        // gives the formulas' bytes:
        // 1. the fourth byte of the no-alpha format is kept, not set to 255;
        {"no alpha keeps the fourth byte", kSolidCovers, false, {Px(0, 0, 0, 0x11)}, {}, {128},
         Colour(255, 255, 255, 255), 0, {Px(127, 127, 127, 0x11)}},
        {"no alpha keeps it under a source", kSpanCovers, false, {Px(0, 0, 0, 0x11)}, {Px(255, 255, 255, 255)}, {127},
         {}, 0, {Px(126, 126, 126, 0x11)}},
        // 2. premultiplied sums keep their low 8 bits (a source brighter than
        //    its alpha), rather than stopping at 255;
        {"premultiplied sum wraps", kPremulSpan, false, {Px(255, 255, 255, 255)}, {Px(255, 255, 255, 128)}, {}, {}, 0,
         {Px(125, 125, 125, 255)}},
        {"premultiplied sum wraps at an opacity", kPremulSpanOpacity, true, {Px(255, 255, 255, 255)},
         {Px(255, 255, 255, 128)}, {}, {}, 254, {Px(125, 125, 125, 255)}},
        {"premultiplied sum wraps under covers", kPremulSpanCovers, true, {Px(255, 0, 255, 255)},
         {Px(255, 0, 255, 128)}, {255}, {}, 0, {Px(125, 0, 125, 255)}},
        // 3. an opaque pixel beside a partial one is copied, not blended at
        //    255 (which would give 254 here), and a clear one beside it kept;
        {"opaque beside partial", kSpan, true, {black0, black0, Px(5, 5, 5, 5), black0},
         {Px(255, 255, 255, 255), Px(255, 255, 255, 128), Px(255, 255, 255, 0), Px(255, 255, 255, 255)}, {}, {}, 0,
         {Px(255, 255, 255, 255), Px(127, 127, 127, 128), Px(5, 5, 5, 5), Px(255, 255, 255, 255)}},
        {"opaque beside partial, no alpha", kSpan, false, {black0, black0, Px(5, 5, 5, 5), black0},
         {Px(255, 255, 255, 255), Px(255, 255, 255, 128), Px(255, 255, 255, 0), Px(255, 255, 255, 255)}, {}, {}, 0,
         {Px(255, 255, 255, 255), Px(127, 127, 127, 0), Px(5, 5, 5, 5), Px(255, 255, 255, 255)}},
        {"premultiplied clear beside partial", kPremulSpan, false, {Px(200, 200, 200, 7), Px(200, 200, 200, 7)},
         {Px(0, 0, 0, 0), Px(64, 64, 64, 128)}, {}, {}, 0, {Px(200, 200, 200, 7), Px(163, 163, 163, 7)}},
        {"full cover beside partial", kSolidCovers, false, {black0, black0, black0}, {}, {255, 128, 0},
         Colour(255, 255, 255, 255), 0, {Px(255, 255, 255, 255), Px(127, 127, 127, 0), black0}},
        // 4. in the alpha format, covers whose weight comes to 0 or 255 skip
        //    and copy like every other weight 0 and 255.
        {"weight 255 under covers copies", kSpanCovers, true, {black0, black0}, {Px(255, 255, 255, 255), Px(0, 0, 0, 128)},
         {255, 255}, {}, 0, {Px(255, 255, 255, 255), Px(0, 0, 0, 128)}},
        {"weight 0 under covers skips", kPremulSpanCovers, true, {Px(200, 200, 200, 200)}, {Px(0, 0, 0, 1)}, {100}, {},
         0, {Px(200, 200, 200, 200)}},
        {"weight 0 under covers skips, straight", kSpanCovers, true, {Px(200, 200, 200, 200)}, {Px(90, 90, 90, 1)},
         {100}, {}, 0, {Px(200, 200, 200, 200)}},
    };
    for (const Row& row : rows) {
        for (const SetCase& set : kSets) {
            const Cy_VGRenderBuffer b = BufferFor(set, row.alpha);
            for (int shift = 0; shift < 4; ++shift) {
                const std::vector<uint32_t> got =
                    Blend(b, row.slot, shift, row.dst, row.src, row.covers, row.colour, row.weight);
                EXPECT_EQ(got, row.expected) << row.what << ", " << set.name << " set, shift " << shift << ":"
                                             << Hex(got) << " instead of" << Hex(row.expected);
            }
        }
    }
}

TEST_F(VGSpanTest, SolidRectSkipsToTheNextRow)
{
    // A 3 x 5 block inside a 7 x 5 bitmap, rows 9 pixels apart.
    constexpr int kStride = 9;
    for (const SetCase& set : kSets) {
        for (const bool alpha : {false, true}) {
            std::vector<uint32_t> bitmap(size_t(kStride) * 5, Px(0, 0, 0, 255));
            const Cy_Colorref white = Colour(255, 255, 255, 255);
            const Cy_VGRenderBuffer b = BufferFor(set, alpha);
            b.BlendSolidRect(bitmap.data() + kStride + 1, &white, 128, 3, 5, kStride - 5);
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < kStride; ++x) {
                    const bool inside = y >= 1 && y <= 3 && x >= 1 && x <= 5;
                    const uint32_t want = inside ? Px(127, 127, 127, alpha ? 254 : 255) : Px(0, 0, 0, 255);
                    EXPECT_EQ(bitmap[size_t(y * kStride + x)], want) << set.name << " " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(VGSpanTest, EmptyRunsChangeNothing)
{
    for (const SetCase& set : kSets) {
        for (const bool alpha : {false, true}) {
            const Cy_VGRenderBuffer b = BufferFor(set, alpha);
            for (int slot = 0; slot < kSlotCount; ++slot) {
                alignas(16) std::array<uint32_t, 8> row;
                row.fill(kGuard);
                const uint32_t src[4] = {Px(1, 2, 3, 128), Px(1, 2, 3, 255), 0, 0};
                const uint8_t covers[4] = {128, 255, 0, 0};
                Call(b, Slot(slot), {row.data() + 1, 0, src, covers, Colour(9, 9, 9, 128), 100});
                for (uint32_t p : row)
                    EXPECT_EQ(p, kGuard) << set.name << " " << kSlotNames[slot];
            }
            alignas(16) std::array<uint32_t, 8> row;
            row.fill(kGuard);
            const Cy_Colorref colour = Colour(9, 9, 9, 255);
            b.BlendSolidRect(row.data(), &colour, 100, 0, 4, 0);
            b.BlendSolidRect(row.data(), &colour, 100, 2, 0, 4);
            for (uint32_t p : row)
                EXPECT_EQ(p, kGuard) << set.name;
        }
    }
}

// Source alphas, covers and colour channels drawn mostly from the values
// where the functions branch (0, 1, 254, 255), the rest uniform.
uint32_t Pick(std::mt19937& random)
{
    static constexpr uint32_t kEdges[] = {0, 1, 254, 255, 128};
    const uint32_t r = random();
    return r % 3 == 0 ? kEdges[(r >> 8) % 5] : (r >> 8) & 255u;
}

TEST_F(VGSpanTest, RandomRunsGiveThePortableBytes)
{
    std::mt19937 random(120);
    const SetCase& portableSet = kSets[0];
    for (const bool alpha : {false, true}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            for (int trial = 0; trial < 300; ++trial) {
                const int count = 1 + int(random() % 100);
                const bool premulValid = trial % 2 == 0;
                // Every other trial the alphas and covers come in stretches
                // of one value (1 to 40 pixels, half of them 255), as in
                // images and shapes.
                const bool stretches = trial % 4 >= 2;
                const size_t n = size_t(count);
                std::vector<uint32_t> dst(n), src(n);
                std::vector<uint8_t> covers(n);
                uint32_t stretchAlpha = 0, stretchCover = 0;
                auto stretchValue = [&] { return random() % 2 ? 255u : Pick(random); };
                for (int i = 0, alphaLeft = 0, coverLeft = 0; i < count; ++i, --alphaLeft, --coverLeft) {
                    if (alphaLeft <= 0) {
                        alphaLeft = 1 + int(random() % 40);
                        stretchAlpha = stretchValue();
                    }
                    if (coverLeft <= 0) {
                        coverLeft = 1 + int(random() % 40);
                        stretchCover = stretchValue();
                    }
                    dst[size_t(i)] = Px(Pick(random), Pick(random), Pick(random), Pick(random));
                    const uint32_t a = stretches ? stretchAlpha : Pick(random);
                    // Premultiplied sources keep their channels at or below
                    // their alpha on every other trial.
                    auto channel = [&] { return premulValid && slot >= kPremulSpan ? Pick(random) % (a + 1) : Pick(random); };
                    src[size_t(i)] = Px(channel(), channel(), channel(), a);
                    covers[size_t(i)] = uint8_t(stretches ? stretchCover : Pick(random));
                }
                const Cy_Colorref colour =
                    Colour(uint8_t(Pick(random)), uint8_t(Pick(random)), uint8_t(Pick(random)),
                           trial % 3 == 0 ? 255 : uint8_t(1 + random() % 254));
                const uint32_t weight = slot == kSolidRect ? 1 + random() % 254 : random() % 255;
                const int shift = int(random() % 4);
                const std::vector<uint32_t> want = Blend(BufferFor(portableSet, alpha), Slot(slot), shift, dst, src,
                                                         covers, colour, weight);
                for (const SetCase& set : kSets) {
                    const std::vector<uint32_t> got =
                        Blend(BufferFor(set, alpha), Slot(slot), shift, dst, src, covers, colour, weight);
                    ASSERT_EQ(got, want) << kSlotNames[slot] << (alpha ? " alpha" : " no alpha") << ", " << set.name
                                         << " set, trial " << trial << ":" << Hex(got) << " instead of"
                                         << Hex(want);
                }
            }
        }
    }
}

// Masks of a few pixels a row, as glyphs are, at every count around the
// group sizes, with and without room past the run: each row must come out
// as the portable BlendSolidCovers makes it, the room keep its pixels and
// every other pixel stay untouched. The covers, and the last row's room,
// end where their buffers end, so a touch past them shows under the
// address sanitiser.
TEST_F(VGSpanTest, CoverRowsGiveTheCoversBytes)
{
    std::mt19937 random(7);
    const Cy_VGRenderBuffer portable = BufferFor(kSets[0], false);
    const Cy_VGRenderBuffer portableAlpha = BufferFor(kSets[0], true);
    constexpr int32_t kStride = 30, kRows = 3, kLeft = 5;
    for (const SetCase& set : kSets) {
        for (const bool alpha : {false, true}) {
            const Cy_VGRenderBuffer b = BufferFor(set, alpha);
            ASSERT_NE(b.BlendSolidCoverRows, nullptr) << set.name;
            for (int32_t count = 1; count <= 18; ++count) {
                for (const int32_t room : {count, count + 1, count + 3, count + 7}) {
                    const Cy_Colorref colour = Colour(uint8_t(Pick(random)), uint8_t(Pick(random)),
                                                      uint8_t(Pick(random)),
                                                      count % 2 ? 255 : uint8_t(1 + random() % 254));
                    const int32_t coverStride = count + int32_t(random() % 3);
                    std::vector<uint8_t> covers(size_t((kRows - 1) * coverStride + count));
                    for (uint8_t& c : covers)
                        c = uint8_t(Pick(random));
                    const int32_t fits = std::min(room, kStride - kLeft);
                    if (fits < count)
                        continue;
                    std::vector<uint32_t> pixels(size_t(kStride * (kRows - 1) + kLeft + fits));
                    for (uint32_t& p : pixels)
                        p = Px(Pick(random), Pick(random), Pick(random), Pick(random));
                    std::vector<uint32_t> want = pixels, got = pixels;
                    for (int32_t y = 0; y < kRows; ++y)
                        (alpha ? portableAlpha : portable)
                            .BlendSolidCovers(want.data() + y * kStride + kLeft, count, &colour,
                                              covers.data() + y * coverStride);
                    b.BlendSolidCoverRows(got.data() + kLeft, kStride, count, kRows, fits, &colour, covers.data(),
                                          coverStride);
                    ASSERT_EQ(got, want) << set.name << (alpha ? " alpha" : " no alpha") << ", count " << count
                                         << ", room " << room << ":" << Hex(got) << " instead of" << Hex(want);
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumrt
