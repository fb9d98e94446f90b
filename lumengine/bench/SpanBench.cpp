// Span blending throughput of the runtime's three sets beside their peers,
// every side over the same pixels in the same run, interleaved round by
// round; printed are the min and median of each side's rounds.
//
//   fills    a 4096 x 2048 bitmap (32 MB): an opaque colour at full cover
//            (BlendSolidCovers), an opaque source copied (BlendSpan) and a
//            colour at alpha 128 (BlendSolidRect), beside memset, memcpy
//            and pixman's fill and composites of the same bytes, the
//            memory-bandwidth floor
//   covers   1024 x 256 pixels (in cache) of per-pixel covers, a shape's
//            mix of empty, full and edge runs and a glyph's all-partial
//            covers: BlendSolidCovers, BlendSpanCovers and
//            BlendPremulSpanCovers of each set beside the native engine's
//            span routines (its widest build) and, for the solid colour
//            and premultiplied sources, pixman_image_composite32 OVER with
//            an a8 mask; the goal is the 128-bit set at 3x the portable one
//
// Checks before the clock: the three sets give the same bytes; the peers
// (other rounding: pixman divides by 255) stay within 3 per byte of them.
//
//   lumengine_span_bench [rounds]
#include "lumengine/graphics/span/CyCPUFeature.h"
#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using lum_bench::Samples;
using lum_bench::Time;
using lumrt::Cy_Colorref;
using lumrt::Cy_VGRenderBuffer;

// The passes of a covers run: 1 while the sides are checked (the peers'
// rounding differences would add up over passes), kPasses on the clock.
constexpr int kPasses = 4;
int g_passes = 1;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    std::exit(1);
}

struct SetCase {
    const char* name;
    lumrt::Cy_CPUFeatures features;
};
const SetCase kSets[] = {{"portable", {}}, {"64-bit", {1, 1, 0, 0, 0}}, {"128-bit", {1, 1, 1, 0, 0}}};

Cy_VGRenderBuffer Buffer(const SetCase& set, bool alpha, uint32_t* pixels, int width, int height)
{
    lumrt::CyOverrideCPUFeatures(&set.features);
    Cy_VGRenderBuffer b;
    b.pixels = pixels;
    b.stride = width;
    b.height = height;
    b.hasAlpha = alpha ? 1 : 0;
    b.SelectSpanFunctions();
    lumrt::CyOverrideCPUFeatures(nullptr);
    return b;
}

// One side of a comparison: run() draws into out, which starts as a copy
// of the workload's destination before every run; exact sides must give
// the first side's bytes, the others come within the tolerance.
struct Side {
    Side(std::string n, std::function<void(uint32_t* out)> r) : name(std::move(n)), run(std::move(r)) {}
    std::string name;
    std::function<void(uint32_t* out)> run;
    bool exact = true;
    bool alphaChecked = true;  // false: the fourth byte is not compared
    bool checked = true;       // false: other bytes (the bandwidth floors)
    Samples samples;
};

int MaxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, bool alpha)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        for (int c = 0; c < (alpha ? 4 : 3); ++c) {
            const int d = int((a[i] >> (8 * c)) & 255u) - int((b[i] >> (8 * c)) & 255u);
            worst = std::max(worst, d < 0 ? -d : d);
        }
    }
    return worst;
}

// Runs the sides over `initial` round by round and prints them, relative
// to side `base`.
void Compare(const char* title, const std::vector<uint32_t>& initial, std::vector<Side>& sides, int rounds,
             size_t base, double bytesPerRun)
{
    std::vector<uint32_t> out(initial.size()), first;
    for (size_t i = 0; i < sides.size(); ++i) {
        out = initial;
        sides[i].run(out.data());
        if (i == 0) {
            first = out;
            continue;
        }
        if (!sides[i].checked)
            continue;
        const int diff = MaxDifference(out, first, sides[i].alphaChecked);
        if (sides[i].exact ? diff != 0 : diff > 3)
            Fail(std::string(title) + ": " + sides[i].name + " differs by " + std::to_string(diff));
    }
    g_passes = kPasses;
    for (int round = 0; round < rounds; ++round) {
        for (Side& side : sides) {
            out = initial;
            side.samples.seconds.push_back(Time([&] { side.run(out.data()); }));
        }
    }
    g_passes = 1;
    std::printf("\n%s\n  %-44s %10s %10s %9s %8s\n", title, "side", "min ms", "median ms", "GB/s",
                ("x " + sides[base].name.substr(0, 6)).c_str());
    for (const Side& side : sides) {
        const double median = side.samples.Median();
        std::printf("  %-44s %10.3f %10.3f %9.2f %8.2f\n", side.name.c_str(), side.samples.Min() * 1e3,
                    median * 1e3, bytesPerRun / median / 1e9, sides[base].samples.Median() / median);
    }
}

// Pixels of an image with transparency: stretches (1 to 64 pixels) of
// opaque, clear and partly transparent pixels, seven in ten opaque.
std::vector<uint32_t> RandomPixels(std::mt19937& random, size_t n, bool premultiplied)
{
    std::vector<uint32_t> pixels(n);
    uint32_t kind = 0;
    size_t left = 0;
    for (uint32_t& p : pixels) {
        if (left == 0) {
            kind = random() % 10;
            left = 1 + random() % 64;
        }
        --left;
        const uint32_t a = kind < 7 ? 255 : kind == 7 ? 0 : random() & 255;
        uint32_t px = random() & 0x00FFFFFFu;
        if (premultiplied) {
            uint32_t out = 0;
            for (int c = 0; c < 3; ++c)
                out |= (((px >> (8 * c)) & 255u) * a / 255) << (8 * c);
            px = out;
        }
        p = px | a << 24;
    }
    return pixels;
}

// A shape's covers: empty runs, full runs and short edge ramps; or a
// glyph's, every cover partial.
std::vector<uint8_t> Covers(std::mt19937& random, size_t n, bool glyph)
{
    std::vector<uint8_t> covers(n);
    for (size_t i = 0; i < n;) {
        const uint32_t kind = random() % 10;
        size_t len = glyph ? n : kind < 3 ? 4 + random() % 60 : kind < 7 ? 8 + random() % 120 : 1 + random() % 6;
        len = std::min(len, n - i);
        for (size_t j = 0; j < len; ++j, ++i)
            covers[i] = glyph || kind >= 7 ? uint8_t(1 + random() % 254) : kind < 3 ? 0 : 255;
    }
    return covers;
}

pixman_image_t* Bits(pixman_format_code_t format, int width, int height, void* bits, int stride)
{
    return pixman_image_create_bits(format, width, height, static_cast<uint32_t*>(bits), stride);
}

pixman_image_t* Solid(const Cy_Colorref& c)
{
    // pixman's colours are premultiplied 16-bit channels.
    auto channel = [&](uint8_t v) { return uint16_t(v * c.alpha / 255 * 257); };
    const pixman_color_t colour{channel(c.red), channel(c.green), channel(c.blue), uint16_t(c.alpha * 257)};
    return pixman_image_create_solid_fill(&colour);
}

void Fills(int rounds)
{
    constexpr int kW = 4096, kH = 2048;
    const size_t n = size_t(kW) * kH;
    const double bytes = double(n) * 4;
    std::mt19937 random(38);
    const std::vector<uint32_t> initial = RandomPixels(random, n, false);
    std::vector<uint32_t> opaque = RandomPixels(random, n, false);
    for (uint32_t& p : opaque)
        p |= 0xFF000000u;
    const std::vector<uint8_t> full(kW, 255);
    const Cy_Colorref colour{0x40, 0x80, 0x20, 0xFF};
    const Cy_Colorref half{0x40, 0x80, 0x20, 0x80};
    auto floor = [](const char* name, std::function<void(uint32_t*)> run) {
        Side side{name, std::move(run)};
        side.checked = false;
        return side;
    };
    auto composite = [&](pixman_image_t* src, uint32_t* out) {
        pixman_image_t* dst = Bits(PIXMAN_x8r8g8b8, kW, kH, out, kW * 4);
        pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH);
        pixman_image_unref(dst);
        pixman_image_unref(src);
    };

    std::vector<Side> sides;
    for (const SetCase& set : kSets) {
        sides.push_back({std::string(set.name) + " BlendSolidCovers, cover 255", [&, set](uint32_t* out) {
                             const Cy_VGRenderBuffer b = Buffer(set, false, out, kW, kH);
                             for (int y = 0; y < kH; ++y)
                                 b.BlendSolidCovers(out + size_t(y) * kW, kW, &colour, full.data());
                         }});
    }
    sides.push_back(floor("memset of the same bytes", [&](uint32_t* out) { std::memset(out, 0x7F, bytes); }));
    sides.push_back({"pixman_fill", [&](uint32_t* out) { pixman_fill(out, kW, 32, 0, 0, kW, kH, colour.Pixel()); }});
    Compare("opaque colour at full cover, 4096 x 2048, no alpha", initial, sides, rounds, 3, bytes);

    sides.clear();
    for (const SetCase& set : kSets) {
        sides.push_back({std::string(set.name) + " BlendSpan, opaque source", [&, set](uint32_t* out) {
                             const Cy_VGRenderBuffer b = Buffer(set, false, out, kW, kH);
                             for (int y = 0; y < kH; ++y)
                                 b.BlendSpan(out + size_t(y) * kW, kW, opaque.data() + size_t(y) * kW);
                         }});
    }
    sides.push_back({"memcpy of the same bytes", [&](uint32_t* out) { std::memcpy(out, opaque.data(), bytes); }});
    sides.push_back({"pixman composite OVER, opaque source", [&](uint32_t* out) {
                         composite(Bits(PIXMAN_a8r8g8b8, kW, kH, opaque.data(), kW * 4), out);
                     }});
    sides.back().alphaChecked = false;
    Compare("opaque source copied, 4096 x 2048, no alpha", initial, sides, rounds, 3, bytes);

    sides.clear();
    for (const SetCase& set : kSets) {
        sides.push_back({std::string(set.name) + " BlendSolidRect, alpha 128", [&, set](uint32_t* out) {
                             const Cy_VGRenderBuffer b = Buffer(set, false, out, kW, kH);
                             b.BlendSolidRect(out, &colour, 128, kH, kW, 0);
                         }});
    }
    sides.push_back(floor("memcpy of the same bytes", [&](uint32_t* out) { std::memcpy(out, opaque.data(), bytes); }));
    sides.push_back({"pixman composite OVER, solid alpha 128", [&](uint32_t* out) { composite(Solid(half), out); }});
    sides.back().exact = false;
    sides.back().alphaChecked = false;
    Compare("colour at alpha 128, 4096 x 2048, no alpha", initial, sides, rounds, 3, bytes);
}

enum CoverSlot { kSolid, kStraight, kPremul };
const char* const kCoverSlotNames[] = {"BlendSolidCovers", "BlendSpanCovers", "BlendPremulSpanCovers"};

void CoverSpans(int rounds, CoverSlot slot, bool alpha, bool glyph)
{
    constexpr int kW = 1024, kH = 256;
    const size_t n = size_t(kW) * kH;
    std::mt19937 random(120 + unsigned(slot) * 4 + (alpha ? 2 : 0) + (glyph ? 1 : 0));
    std::vector<uint32_t> initial = RandomPixels(random, n, true);
    if (!alpha)
        for (uint32_t& p : initial)
            p |= 0xFF000000u;
    const std::vector<uint32_t> src = RandomPixels(random, n, slot == kPremul);
    const std::vector<uint8_t> covers = Covers(random, n, glyph);
    const Cy_Colorref colour{0x30, 0x60, 0x90, 0xFF};
    const uint32_t colourWord = colour.Pixel();

    std::vector<Side> sides;
    for (const SetCase& set : kSets) {
        sides.push_back({std::string(set.name) + " set", [&, set](uint32_t* out) {
                             const Cy_VGRenderBuffer b = Buffer(set, alpha, out, kW, kH);
                             for (int r = 0; r < g_passes; ++r) {
                                 for (int y = 0; y < kH; ++y) {
                                     uint32_t* d = out + size_t(y) * kW;
                                     const uint8_t* c = covers.data() + size_t(y) * kW;
                                     const uint32_t* s = src.data() + size_t(y) * kW;
                                     if (slot == kSolid)
                                         b.BlendSolidCovers(d, kW, &colour, c);
                                     else if (slot == kStraight)
                                         b.BlendSpanCovers(d, kW, s, c);
                                     else
                                         b.BlendPremulSpanCovers(d, kW, s, c);
                                 }
                             }
                         }});
    }
    sides.push_back({"native engine's span routines", [&](uint32_t* out) {
                         Cy_VGSurface surface;
                         surface.Bind(out, kW, kH, alpha);
                         for (int r = 0; r < g_passes; ++r) {
                             for (int y = 0; y < kH; ++y) {
                                 uint32_t* d = out + size_t(y) * kW;
                                 const uint8_t* c = covers.data() + size_t(y) * kW;
                                 const uint32_t* s = src.data() + size_t(y) * kW;
                                 if (slot == kSolid)
                                     surface.BlendColorMask(d, kW, &colourWord, c);
                                 else if (slot == kStraight)
                                     surface.BlendSpanMask(d, kW, s, c);
                                 else
                                     surface.BlendPremulSpanMask(d, kW, s, c);
                             }
                         }
                     }});
    sides.back().exact = false;
    sides.back().alphaChecked = alpha;
    if (slot != kStraight) {
        sides.push_back({"pixman composite OVER with an a8 mask", [&](uint32_t* out) {
                             pixman_image_t* s = slot == kSolid
                                                     ? Solid(colour)
                                                     : Bits(PIXMAN_a8r8g8b8, kW, kH,
                                                            const_cast<uint32_t*>(src.data()), kW * 4);
                             pixman_image_t* m = Bits(PIXMAN_a8, kW, kH, const_cast<uint8_t*>(covers.data()), kW);
                             pixman_image_t* d = Bits(alpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, kW, kH, out, kW * 4);
                             for (int r = 0; r < g_passes; ++r)
                                 pixman_image_composite32(PIXMAN_OP_OVER, s, m, d, 0, 0, 0, 0, 0, 0, kW, kH);
                             pixman_image_unref(d);
                             pixman_image_unref(m);
                             pixman_image_unref(s);
                         }});
        sides.back().exact = false;
        sides.back().alphaChecked = alpha;
    }
    const std::string title = std::string(kCoverSlotNames[slot]) + (alpha ? ", alpha" : ", no alpha") +
                              (glyph ? ", glyph covers" : ", shape covers") + ", 1024 x 256, 4 passes";
    Compare(title.c_str(), initial, sides, rounds, 0, double(n) * 4 * kPasses);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // The native engine's widest build, as it runs on this processor.
    CySetSimdLevel(-1);
    Fills(rounds);
    for (const CoverSlot slot : {kSolid, kStraight, kPremul})
        for (const bool alpha : {false, true})
            for (const bool glyph : {false, true})
                CoverSpans(rounds, slot, alpha, glyph);
    return 0;
}
