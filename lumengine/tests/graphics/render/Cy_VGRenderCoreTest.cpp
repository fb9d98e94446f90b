// The render core over a rasteriser that serves bands from a list and a
// render buffer that logs every span call before doing it: the opacity
// that stops a drawing before the sweep and the one folded into covers,
// the weights and plain stores of a solid colour, the requests and blends
// of a colour source and its fallback colour, and the hatch rows, their
// runs and the band's covers that weigh them; a mask on whole pixels,
// whose rows the core blends without bands, against the same mask swept
// band by band.
#include "lumengine/graphics/render/Cy_VGRenderCore.h"

#include "lumengine/graphics/raster/Cy_VGRasterizer_AlphaMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace lumrt {
namespace {

constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 12;
constexpr int32_t kStride = 72;  // wider than the rows, so a wrong skip shows
constexpr uint32_t kBackground = 0xFF102030u;

// A span covers columns left to right - 1. With cover 0, covers has to hold right - left bytes,
// because its data pointer goes to AddCovers as it is and no length is checked.
struct SpanInput {
    int32_t left, right;
    int cover;                   // 1..255 uniform; 0 per-pixel, from covers
    std::vector<uint8_t> covers;
};

struct BandInput {
    int32_t top, bottom;
    std::vector<SpanInput> spans;
};

// Serves the listed bands in order, one a NextBand.
class ListRasterizer : public Cy_VGRasterizer
{
public:
    // The base is constructed before the members painter and transform, so at this point their
    // addresses may be kept but not read through. The band list is copied, so a temporary list in
    // the caller is fine.
    explicit ListRasterizer(std::vector<BandInput> bands) : Cy_VGRasterizer(&painter, &transform), bands_(bands) {}

    bool PrepareScan() override
    {
        // The tests read this count to tell a drawing that returned before the sweep (0) from one
        // that swept and then blended nothing (1).
        ++prepared;
        // Rewinding here lets one object be swept again from its first band.
        next_ = 0;
        return true;
    }
    bool NextBand(Cy_VGScanlineBand& band) override
    {
        // This comes before the end-of-list check, so the final call, the one that returns false,
        // passes through it as well.
        EmptyBand(band);
        if (next_ >= bands_.size())
            return false;
        const BandInput& input = bands_[next_++];
        band.top = input.top;
        band.bottom = input.bottom;
        for (const SpanInput& span : input.spans) {
            if (span.cover)
                band.AddSpan(span.left, span.right, uint8_t(span.cover));
            else
                band.AddCovers(span.left, span.right, span.covers.data());
        }
        // A listed band without spans still returns true, so the core has to cope with an empty
        // band in the middle of a sweep; false means the list is used up and nothing else.
        return true;
    }

    int prepared = 0;

private:
    Cy_VGPainterClip painter;
    Cy_VGTransform transform;
    std::vector<BandInput> bands_;
    size_t next_ = 0;
};

// The span calls the core made, as text, and the functions they go on to.
std::vector<std::string> g_calls;
// The functions SelectSpanFunctions chose, saved before the loggers take their places. The loggers
// are plain functions without a fixture pointer, so what they need is kept in these globals.
Cy_VGSpanFunctions g_real;
const uint32_t* g_origin;

// Turns a destination pointer back into "column,row". An offset of 154 gives 154 % 72 = 10 and 154
// / 72 = 2, so "10,2". This holds only for pointers into the fixture's own buffer.
std::string Where(const uint32_t* dst)
{
    const ptrdiff_t at = dst - g_origin;
    return std::to_string(at % kStride) + "," + std::to_string(at / kStride);
}

std::string List(const uint8_t* covers, int32_t n)
{
    std::string text;
    for (int32_t i = 0; i < n; ++i)
        text += (i ? "," : "") + std::to_string(covers[i]);
    return text;
}

// The arguments come as rows then cols, but the text is written as cols x rows. skip is the
// distance from the end of one row to the start of the next: a 5-pixel-wide rectangle in a
// 72-pixel stride logs skip67.
void LogSolidRect(uint32_t* dst, const Cy_Colorref* colour, uint32_t alpha, int32_t rows, int32_t cols, int32_t skip)
{
    g_calls.push_back("SolidRect " + Where(dst) + " " + std::to_string(cols) + "x" + std::to_string(rows) + " w" +
                      std::to_string(alpha) + " skip" + std::to_string(skip));
    g_real.BlendSolidRect(dst, colour, alpha, rows, cols, skip);
}
// Logged once a call, and the per-pixel calls are made row by row, so a band of two rows shows as
// two entries where a uniform rectangle shows as one.
void LogSolidCovers(uint32_t* dst, int32_t count, const Cy_Colorref* colour, const uint8_t* covers)
{
    g_calls.push_back("SolidCovers " + Where(dst) + " " + List(covers, count));
    g_real.BlendSolidCovers(dst, count, colour, covers);
}
// Premul picks both the logged name and the saved function, so the two cannot drift apart. The
// tests rely on the name to see which family the core chose for a source.
template <bool Premul>
void LogSpan(uint32_t* dst, int32_t count, const uint32_t* src)
{
    g_calls.push_back(std::string(Premul ? "PremulSpan " : "Span ") + Where(dst) + " n" + std::to_string(count));
    (Premul ? g_real.BlendPremulSpan : g_real.BlendSpan)(dst, count, src);
}
// The number after "c" is the weight the core passes for the whole run, which for a uniform span
// is its cover after folding in the core's opacity.
template <bool Premul>
void LogSpanOpacity(uint32_t* dst, int32_t count, const uint32_t* src, uint32_t opacity)
{
    g_calls.push_back(std::string(Premul ? "PremulSpanOpacity " : "SpanOpacity ") + Where(dst) + " n" +
                      std::to_string(count) + " c" + std::to_string(opacity));
    (Premul ? g_real.BlendPremulSpanOpacity : g_real.BlendSpanOpacity)(dst, count, src, opacity);
}
template <bool Premul>
void LogSpanCovers(uint32_t* dst, int32_t count, const uint32_t* src, const uint8_t* covers)
{
    g_calls.push_back(std::string(Premul ? "PremulSpanCovers " : "SpanCovers ") + Where(dst) + " " +
                      List(covers, count));
    (Premul ? g_real.BlendPremulSpanCovers : g_real.BlendSpanCovers)(dst, count, src, covers);
}

// The order in SetUp matters: describe the buffer, let it select its functions, save those, then
// install the loggers. Pixels are really blended, so a test can check both the calls and the
// result.
struct RenderCore : ::testing::Test {
    void SetUp() override
    {
        // The log is global and outlives a test, so entries from the one before would otherwise
        // show up here.
        g_calls.clear();
        core.renderBuffer.pixels = pixels.data();
        core.renderBuffer.stride = kStride;
        core.renderBuffer.height = kHeight;
        core.renderBuffer.hasAlpha = 1;
        // Must run before the copy below, since it fills in the function pointers that the copy
        // takes.
        core.renderBuffer.SelectSpanFunctions();
        const Cy_VGRenderBuffer& b = core.renderBuffer;
        // Filled by position, so this list has to follow the field order of Cy_VGSpanFunctions.
        // The last entry, BlendSolidCoverRows, is saved but gets no logger below, so a call
        // through it would leave no trace in g_calls.
        g_real = {b.BlendSolidRect, b.BlendSpan, b.BlendSpanOpacity, b.BlendPremulSpan, b.BlendPremulSpanOpacity,
                  b.BlendSolidCovers, b.BlendSpanCovers, b.BlendPremulSpanCovers, b.BlendSolidCoverRows};
        g_origin = pixels.data();
        // Installed after the copy into g_real; the other way round, each logger would forward to
        // itself without end.
        core.renderBuffer.BlendSolidRect = LogSolidRect;
        core.renderBuffer.BlendSolidCovers = LogSolidCovers;
        core.renderBuffer.BlendSpan = LogSpan<false>;
        core.renderBuffer.BlendPremulSpan = LogSpan<true>;
        core.renderBuffer.BlendSpanOpacity = LogSpanOpacity<false>;
        core.renderBuffer.BlendPremulSpanOpacity = LogSpanOpacity<true>;
        core.renderBuffer.BlendSpanCovers = LogSpanCovers<false>;
        core.renderBuffer.BlendPremulSpanCovers = LogSpanCovers<true>;
    }

    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y * kStride + x)]; }
    // Looks at the whole allocation, including columns 64 to 71 past the drawn width, so a write
    // into the padding counts as a touch too.
    bool Untouched() const
    {
        for (uint32_t p : pixels)
            if (p != kBackground)
                return false;
        return true;
    }

    // Declared before core and so destroyed after it: the buffer the core points to outlives the
    // core. The vector must not be resized after SetUp, or the raw pointers in core and g_origin
    // would dangle.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kStride * kHeight), kBackground);
    Cy_VGRenderCore core;
};

// Answers each request as told and logs it.
class ScriptedSource : public Cy_VGColorSource
{
public:
    bool GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result) override
    {
        // The request is recorded as it arrived, before the answer is shaped, so the log shows
        // what the core asked for and not what it was given.
        requests.push_back(std::to_string(y) + "-" + std::to_string(yEnd) + " " + std::to_string(x0) + "-" +
                           std::to_string(x1));
        result.y = y;
        // The answer may stop short but never runs past yEnd. With 2 rows an answer, request 2-5
        // ends at 4 and the follow-up 4-5 ends at min(5, 6) = 5. With -1, yEnd equals y and the
        // answer holds no rows.
        result.yEnd = rowsPerAnswer < 0 ? y : rowsPerAnswer == 0 ? yEnd : std::min(yEnd, y + rowsPerAnswer);
        result.x0 = x0 + skipLeft;
        result.x1 = empty ? result.x0 : x1;
        // When not told to set a colour, the source leaves result.colour as the core handed it
        // over, which is how the default fallback can be tested.
        if (setFallback)
            result.colour = fallback;
        // The pointer moves with x0, so the first colour belongs to the answered left edge and not
        // to the requested one. The same row serves for all rows of the answer, and requests may
        // be at most 64 pixels wide.
        result.colours = row.data() + skipLeft;
        return givesPixels;
    }
    bool IsPremultiplied() const override { return premultiplied; }

    int rowsPerAnswer = 0;  // 0: every row asked for; -1: none at all
    int32_t skipLeft = 0;
    bool empty = false;
    bool givesPixels = true;
    bool premultiplied = false;
    bool setFallback = false;
    Cy_Colorref fallback;
    std::vector<uint32_t> row = std::vector<uint32_t>(kWidth, 0xFF402010u);
    std::vector<std::string> requests;
};

const std::vector<BandInput> kOneBand = {{2, 4, {{10, 14, 255, {}}}}};

TEST_F(RenderCore, OpacityZeroAndMissingPatternsDrawNothingAndNeverSweep)
{
    // A style the core does draw, so opacity 0 is the one reason for its row to stay empty. Styles
    // 0 and 9 lie just outside 1 and 8, which later tests draw with.
    const Cy_HatchPattern cross{{255, 255, 255, 255}, 6};
    const Cy_HatchPattern style0{{255, 255, 255, 255}, 0};
    const Cy_HatchPattern style9{{255, 255, 255, 255}, 9};
    const Cy_HatchPattern negative{{255, 255, 255, 255}, -1};
    ScriptedSource source;
    struct Row {
        const char* what;
        uint8_t opacity;
        int op;  // 0 colour, 1 source, 2 hatch
        const Cy_HatchPattern* pattern;
    } rows[] = {
        {"colour at opacity 0", 0, 0, nullptr},       {"source at opacity 0", 0, 1, nullptr},
        {"hatch at opacity 0", 0, 2, &cross},         {"hatch without pattern", 255, 2, nullptr},
        {"hatch style 0", 255, 2, &style0},           {"hatch style 9", 255, 2, &style9},
        {"hatch style -1", 255, 2, &negative},
    };
    for (const Row& row : rows) {
        ListRasterizer ras(kOneBand);
        // Set for each row because the core is shared by the whole loop and keeps the value of the
        // row before.
        core.opacity = row.opacity;
        if (row.op == 0)
            core.RenderScanlines(ras, Cy_Colorref{255, 255, 255, 255});
        else if (row.op == 1)
            core.RenderScanlinesSource(ras, source);
        else
            core.RenderScanlinesHatch(ras, row.pattern);
        EXPECT_EQ(ras.prepared, 0) << row.what;
        EXPECT_TRUE(Untouched()) << row.what;
    }
    // The log alone would not prove that nothing was drawn, since an opaque colour at full cover
    // is stored without a logged call; the pixel check above closes that gap.
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(source.requests.empty());
}

TEST_F(RenderCore, SolidColourWeightsFoldedOpacityAndPlainStores)
{
    const SpanInput perPixel{10, 13, 0, {255, 128, 1}};
    struct Row {
        const char* what;
        // The two are applied at different places. Opacity is folded into the cover: per-pixel
        // covers 255,128,1 at opacity 128 become 128,64,0. The colour's alpha joins a uniform
        // weight, but for per-pixel covers it stays with the colour, so alpha 200 leaves the
        // logged covers unchanged.
        uint8_t alpha, opacity;
        SpanInput span;
        std::vector<std::string> calls;
    } rows[] = {
        {"alpha 255 over cover 254", 255, 255, {10, 15, 254, {}}, {"SolidRect 10,2 5x2 w254 skip67"}},
        {"opacity 128 on cover 1 keeps 1", 255, 128, {10, 15, 1, {}}, {"SolidRect 10,2 5x2 w1 skip67"}},
        {"opacity 128 on cover 255", 255, 128, {10, 15, 255, {}}, {"SolidRect 10,2 5x2 w128 skip67"}},
        {"alpha 128 at full cover", 128, 255, {10, 15, 255, {}}, {"SolidRect 10,2 5x2 w128 skip67"}},
        {"alpha 1 at cover 1 weighs 0", 1, 255, {10, 15, 1, {}}, {}},
        {"alpha 0 uniform", 0, 255, {10, 15, 255, {}}, {}},
        {"alpha 0 per-pixel", 0, 255, perPixel, {}},
        {"per-pixel covers", 200, 255, perPixel, {"SolidCovers 10,2 255,128,1", "SolidCovers 10,3 255,128,1"}},
        // Per-pixel covers may fold to 0; a uniform one may not.
        {"per-pixel at opacity 128", 200, 128, perPixel, {"SolidCovers 10,2 128,64,0", "SolidCovers 10,3 128,64,0"}},
    };
    for (const Row& row : rows) {
        g_calls.clear();
        // The band is two rows high: a uniform span has to arrive as one 2-row rectangle,
        // per-pixel covers as one call for row 2 and one for row 3.
        ListRasterizer ras({{2, 4, {row.span}}});
        core.opacity = row.opacity;
        core.RenderScanlines(ras, Cy_Colorref{40, 80, 120, row.alpha});
        // A colour with alpha 0 still sweeps once, unlike opacity 0, which returns before
        // PrepareScan.
        EXPECT_EQ(ras.prepared, 1) << row.what;
        EXPECT_EQ(g_calls, row.calls) << row.what;
    }
}

TEST_F(RenderCore, OpaqueFullCoverIsStoredAndOnlyInsideTheSpans)
{
    const Cy_Colorref colour{40, 80, 120, 255};
    ListRasterizer ras({{2, 4, {{10, 14, 255, {}}, {20, 22, 255, {}}}}, {7, 8, {{0, 64, 255, {}}}}});
    core.RenderScanlines(ras, colour);
    // Alpha, cover and opacity are all full, so the pixels have to be written without any of the
    // logged blend functions.
    EXPECT_TRUE(g_calls.empty());
    for (int32_t y = 0; y < kHeight; ++y)
        for (int32_t x = 0; x < kStride; ++x) {
            // The loop runs over the stride, not the width, so row 7 also checks that a span
            // ending at column 64 leaves the padding at 64 to 71 alone.
            const bool in = ((y == 2 || y == 3) && ((x >= 10 && x < 14) || (x >= 20 && x < 22))) ||
                            (y == 7 && x < 64);
            ASSERT_EQ(At(x, y), in ? colour.Pixel() : kBackground) << x << "," << y;
        }
}

TEST_F(RenderCore, BandsWithoutSpansArePassedOver)
{
    // The empty bands stand before and after the one with a span, so neither may end the sweep
    // early or repeat the spans of its neighbour. The one-pixel span leaves a skip of 72 - 1 = 71.
    ListRasterizer ras({{0, 1, {}}, {3, 4, {{5, 6, 100, {}}}}, {5, 9, {}}});
    core.RenderScanlines(ras, Cy_Colorref{0, 0, 0, 255});
    EXPECT_EQ(g_calls, (std::vector<std::string>{"SolidRect 5,3 1x1 w100 skip71"}));
}

TEST_F(RenderCore, ColourSourceRequestsAndBlends)
{
    // Three rows, so that two rows an answer leaves a remainder and forces a second, shorter
    // request.
    const std::vector<BandInput> uniform = {{2, 5, {{10, 14, 255, {}}}}};
    const std::vector<BandInput> partial = {{2, 4, {{10, 14, 100, {}}}}};
    // The cover 0 marks the four bytes as per-pixel covers. With skipLeft 1 the source answers
    // from column 11, so the core has to step over the first cover as well and pass 20,30,40.
    const std::vector<BandInput> perPixel = {{2, 4, {{10, 14, 0, {10, 20, 30, 40}}}}};
    struct Row {
        const char* what;
        std::vector<BandInput> bands;
        int rowsPerAnswer;
        bool premultiplied;
        int32_t skipLeft;
        std::vector<std::string> requests, calls;
    } rows[] = {
        {"one row an answer: asked once a row",
         uniform, 1, false, 0, {"2-5 10-14", "3-5 10-14", "4-5 10-14"},
         {"Span 10,2 n4", "Span 10,3 n4", "Span 10,4 n4"}},
        {"one answer for the band", uniform, 0, false, 0, {"2-5 10-14"},
         {"Span 10,2 n4", "Span 10,3 n4", "Span 10,4 n4"}},
        {"two rows, then the last", uniform, 2, true, 0, {"2-5 10-14", "4-5 10-14"},
         {"PremulSpan 10,2 n4", "PremulSpan 10,3 n4", "PremulSpan 10,4 n4"}},
        {"uniform cover below 255", partial, 0, false, 0, {"2-4 10-14"},
         {"SpanOpacity 10,2 n4 c100", "SpanOpacity 10,3 n4 c100"}},
        {"premultiplied, cover below 255", partial, 0, true, 0, {"2-4 10-14"},
         {"PremulSpanOpacity 10,2 n4 c100", "PremulSpanOpacity 10,3 n4 c100"}},
        {"per-pixel covers from the answered left", perPixel, 0, false, 1, {"2-4 10-14"},
         {"SpanCovers 11,2 20,30,40", "SpanCovers 11,3 20,30,40"}},
        {"premultiplied per-pixel covers", perPixel, 0, true, 0, {"2-4 10-14"},
         {"PremulSpanCovers 10,2 10,20,30,40", "PremulSpanCovers 10,3 10,20,30,40"}},
    };
    for (const Row& row : rows) {
        g_calls.clear();
        ListRasterizer ras(row.bands);
        ScriptedSource source;
        source.rowsPerAnswer = row.rowsPerAnswer;
        source.premultiplied = row.premultiplied;
        source.skipLeft = row.skipLeft;
        // The opacity is left at the core's default here, and the expected covers show that it
        // changes none of them.
        core.RenderScanlinesSource(ras, source);
        EXPECT_EQ(source.requests, row.requests) << row.what;
        EXPECT_EQ(g_calls, row.calls) << row.what;
    }
    // Row 4 was last written at full cover: the opaque source row itself.
    EXPECT_EQ(At(10, 4), 0xFF402010u);
}

TEST_F(RenderCore, ColourSourceFallbackColour)
{
    struct Row {
        const char* what;
        bool setFallback;
        Cy_Colorref fallback;
        SpanInput span;
        std::vector<std::string> calls;
        // 0 means that the pixel is not compared and the logged calls alone decide the case.
        uint32_t pixel;  // at (10, 2) afterwards
    } rows[] = {
        {"unset: opaque black, stored", false, {}, {10, 14, 255, {}}, {}, 0xFF000000u},
        {"alpha 128 at full cover", true, {0, 0, 255, 128}, {10, 14, 255, {}}, {"SolidRect 10,2 4x2 w128 skip68"}, 0},
        {"alpha 255 at cover 254", true, {0, 0, 255, 255}, {10, 14, 254, {}}, {"SolidRect 10,2 4x2 w254 skip68"}, 0},
        {"alpha 0", true, {0, 0, 255, 0}, {10, 14, 255, {}}, {}, kBackground},
        {"per-pixel covers", true, {0, 0, 255, 200}, {10, 12, 0, {7, 9}},
         {"SolidCovers 10,2 7,9", "SolidCovers 10,3 7,9"}, 0},
    };
    for (const Row& row : rows) {
        g_calls.clear();
        // The pixel check needs a fresh background: the first case stores black at (10, 2), and
        // the alpha 0 case expects to find the background there.
        std::fill(pixels.begin(), pixels.end(), kBackground);
        ListRasterizer ras({{2, 4, {row.span}}});
        ScriptedSource source;
        // The source still fills in the answered rectangle but returns false, so the core has to
        // paint that rectangle in result.colour instead of reading colours.
        source.givesPixels = false;
        source.setFallback = row.setFallback;
        source.fallback = row.fallback;
        core.RenderScanlinesSource(ras, source);
        EXPECT_EQ(g_calls, row.calls) << row.what;
        if (row.pixel)
            EXPECT_EQ(At(10, 2), row.pixel) << row.what;
    }
}

TEST_F(RenderCore, ColourSourceEmptyAnswersDrawNothing)
{
    // The two sources are empty in different directions: this one answers all rows but with x1
    // equal to x0, the other answers a full width but no rows. Both return true, so the fallback
    // colour plays no part.
    ScriptedSource empty;
    empty.empty = true;
    ScriptedSource noRows;
    noRows.rowsPerAnswer = -1;
    for (ScriptedSource* source : {&empty, &noRows}) {
        ListRasterizer ras(kOneBand);
        core.RenderScanlinesSource(ras, *source);
        // One request: an empty rectangle costs it and no more; an answer
        // of no rows ends the span instead of asking for ever.
        EXPECT_EQ(source->requests, (std::vector<std::string>{"2-4 10-14"}));
    }
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Untouched());
}

TEST_F(RenderCore, HatchRowsAreLaidInRunsAlignedToEight)
{
    // Style 8, the checkerboard, over one span [13, 30): runs [13, 16),
    // [16, 24), [24, 30), each without its leading line pixels.
    const Cy_HatchPattern checker{{255, 255, 255, 255}, 8};
    ListRasterizer ras({{0, 2, {{13, 30, 255, {}}}}});
    core.RenderScanlinesHatch(ras, &checker);
    EXPECT_EQ(ras.prepared, 1);
    // Row 0 has cover on even columns and row 1 on odd ones. In row 0 the run [13, 16) is 0,255,0:
    // the zero at 13 is dropped, so the call starts at 14, while the zero at 15 is still passed
    // on. In row 1 the same run starts with cover and is kept whole.
    EXPECT_EQ(g_calls, (std::vector<std::string>{
                           "SolidCovers 14,0 255,0",
                           "SolidCovers 16,0 255,0,255,0,255,0,255,0",
                           "SolidCovers 24,0 255,0,255,0,255,0",
                           "SolidCovers 13,1 255,0,255",
                           "SolidCovers 17,1 255,0,255,0,255,0,255",
                           "SolidCovers 25,1 255,0,255,0,255",
                       }));
    EXPECT_EQ(At(13, 0), kBackground);
    EXPECT_EQ(At(14, 0), 0xFFFFFFFFu);
    EXPECT_EQ(At(13, 1), 0xFFFFFFFFu);
    EXPECT_EQ(At(30, 1), kBackground);
}

TEST_F(RenderCore, HatchIsWeighedByTheBandsCovers)
{
    // Style 2 (a line at every column 7 mod 8) over an edge span of cover
    // 128, a gap, and per-pixel covers across the line at column 15.
    const Cy_HatchPattern lines{{255, 255, 255, 255}, 2};
    // Opacity is folded into the band's covers before they reach the blend: 128 becomes 64 and 200
    // becomes 100 at opacity 128, in the same runs as at full opacity.
    struct Row {
        uint8_t opacity;
        std::vector<std::string> calls;
    } rows[] = {
        {255, {"SolidCovers 0,0 128,128,128,128", "SolidCovers 12,0 40,80,120", "SolidCovers 16,0 200,240"}},
        {128, {"SolidCovers 0,0 64,64,64,64", "SolidCovers 12,0 20,40,60", "SolidCovers 16,0 100,120"}},
    };
    for (const Row& row : rows) {
        g_calls.clear();
        // The second span crosses the boundary at column 16, so it is split into 12 to 15 and 16
        // to 17. Its cover 160 falls on column 15, which the pattern leaves out, and so appears in
        // no call.
        ListRasterizer ras({{0, 1, {{0, 4, 128, {}}, {12, 18, 0, {40, 80, 120, 160, 200, 240}}}}});
        core.opacity = row.opacity;
        core.RenderScanlinesHatch(ras, &lines);
        EXPECT_EQ(g_calls, row.calls) << int(row.opacity);
    }
    // The gap between the spans stays as it was.
    for (int32_t x = 4; x < 12; ++x)
        EXPECT_EQ(At(x, 0), kBackground) << x;
}

TEST_F(RenderCore, HatchInATransparentColourBlendsNothing)
{
    const Cy_HatchPattern clear{{255, 255, 255, 0}, 1};
    ListRasterizer ras({{0, 8, {{0, 16, 255, {}}}}});
    core.RenderScanlinesHatch(ras, &clear);
    // As with a solid colour, alpha 0 is found out during the sweep and not before it; only
    // opacity 0 or an unusable pattern skips PrepareScan.
    EXPECT_EQ(ras.prepared, 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(Untouched());
}

TEST_F(RenderCore, SweepsGiveTheirBandsBack)
{
    // Many sweeps of every kind: the pools hold no more chunks afterwards
    // than after the first, so no band or span is left behind.
    const Cy_HatchPattern grid{{255, 255, 255, 255}, 5};
    ScriptedSource source;
    // 200 turns of three sweeps make 600 sweeps a round, so that even a single span lost in a
    // sweep adds up. The first drawing mixes a uniform span with 19 per-pixel covers for columns
    // 41 to 59.
    auto round = [&] {
        for (int i = 0; i < 200; ++i) {
            ListRasterizer a({{0, 4, {{0, 40, 255, {}}, {41, 60, 0, std::vector<uint8_t>(19, 90)}}}});
            core.RenderScanlines(a, Cy_Colorref{1, 2, 3, 200});
            ListRasterizer b({{0, 4, {{0, 40, 255, {}}}}});
            core.RenderScanlinesSource(b, source);
            ListRasterizer c({{0, 4, {{0, 60, 255, {}}}}});
            core.RenderScanlinesHatch(c, &grid);
        }
    };
    // The first round lets the pools grow to what the sweeps need. They are static and shared with
    // other tests, so the counts are compared with those after this round and not with fixed
    // numbers.
    round();
    const int spans = Cy_VGScanlineBand::s_SpanPool.ChunkCount();
    const int bands = Cy_VGScanlineBand::s_BandPool.ChunkCount();
    round();
    EXPECT_EQ(Cy_VGScanlineBand::s_SpanPool.ChunkCount(), spans);
    EXPECT_EQ(Cy_VGScanlineBand::s_BandPool.ChunkCount(), bands);
}

// The alpha-mask rasteriser's sweep with its cover grid hidden, so that
// the core takes the band road.
class BandsOnly : public Cy_VGRasterizer
{
public:
    // The inner rasteriser is held by reference and must outlive this object. Only PrepareScan and
    // NextBand are passed on to it; whatever else the core asks is answered by the base class.
    BandsOnly(const Cy_VGPainterClip* clip, const Cy_VGTransform* transform, Cy_VGRasterizer& inner)
        : Cy_VGRasterizer(clip, transform), inner_(inner)
    {
    }
    bool PrepareScan() override { return inner_.PrepareScan(); }
    bool NextBand(Cy_VGScanlineBand& band) override { return inner_.NextBand(band); }

private:
    Cy_VGRasterizer& inner_;
};

// Masks of 1 to 19 columns (glyph rows and longer ones, with zeros at
// their ends and inside) at whole-pixel places, snapped and not, cut by
// the clip box on each side, in both formats, at full and half opacity
// and with opaque and translucent colours: the grid road leaves exactly
// the pixels the bands leave, and the sweep where the bands end it.
TEST(RenderCoreGrid, WholePixelMasksGiveTheBandsPixels)
{
    struct Place {
        const char* what;
        Cy_VGTransform transform;
        bool snapped;
        int32_t x, y;
        Cy_Rect clip;
    };
    // Half-pixel offsets become whole places only through SetMaskSnapped, which is why this
    // transform is used with snapped set. Normalize follows the changes to the fields.
    Cy_VGTransform half;
    half.tx = 0.5;
    half.ty = -1.5;
    half.Normalize();
    Cy_VGTransform whole;
    whole.tx = 3;
    whole.Normalize();
    // The cuts depend on the width. In "cut on the left and top", widths 1 and 4 lie wholly left
    // of column 6, and width 7 keeps columns 6 to 8 of its 2 to 8. "At the buffer's last pixels"
    // ends on row 11, the last one, and its widths from 13 up are cut at the stride.
    const Place places[] = {
        {"identity", {}, false, 5, 2, {0, 0, kWidth, kHeight}},
        {"whole translation", whole, false, 40, 4, {0, 0, kWidth, kHeight}},
        {"snapped half translation", half, true, 20, 6, {0, 0, kWidth, kHeight}},
        {"cut on the left and top", {}, false, 2, 1, {6, 3, kWidth, kHeight}},
        {"cut on the right and bottom", {}, false, 50, 7, {0, 0, 56, 10}},
        {"at the buffer's last pixels", {}, false, kWidth - 3, kHeight - 5, {0, 0, kStride, kHeight}},
        {"wholly above the clip box", {}, false, 5, 0, {0, 8, kWidth, kHeight}},
    };
    // 100 bytes are just enough for the widest mask: width 19 has rows (19 + 3) & ~3 = 20 bytes
    // apart, and there are five of them.
    std::vector<uint8_t> mask(size_t(20) * 5);
    // Zeros win over full covers: index 35 divides by both 7 and 5 and gives 0, index 5 gives 255,
    // and index 8 gives 296 % 256 = 40. Zero, full and partial covers therefore all occur.
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = uint8_t(i % 7 == 0 ? 0 : i % 5 == 0 ? 255 : (i * 37) % 256);
    for (const bool alpha : {false, true}) {
        for (const Place& place : places) {
            // The widths are 1, 4, 7, 10, 13, 16 and 19, on both sides of 8 and 16.
            for (int32_t width = 1; width <= 19; width += 3) {
                for (const uint8_t opacity : {uint8_t(255), uint8_t(128)}) {
                    for (const Cy_Colorref colour : {Cy_Colorref{20, 90, 200, 255}, Cy_Colorref{200, 10, 60, 100}}) {
                        SCOPED_TRACE(std::string(place.what) + ", width " + std::to_string(width) +
                                     (alpha ? ", alpha" : "") + ", opacity " + std::to_string(opacity) +
                                     ", colour alpha " + std::to_string(colour.alpha));
                        Cy_VGPainterClip clip;
                        clip.box = place.clip;
                        std::vector<uint32_t> viaGrid(size_t(kStride) * kHeight), viaBands;
                        // The background differs from pixel to pixel and its top byte runs through
                        // all values from 0 to 255, so a shifted write or a wrongly blended alpha
                        // shows. The added i stays below 864 and never carries into that byte.
                        for (size_t i = 0; i < viaGrid.size(); ++i)
                            viaGrid[i] = 0x01000000u * uint32_t(i % 256) + kBackground % 0x01000000u + uint32_t(i);
                        viaBands = viaGrid;
                        // Each call builds its own core and rasteriser, so the two roads share the
                        // mask, clip and transform but no state of a sweep.
                        auto draw = [&](std::vector<uint32_t>& pixels, bool bands) {
                            Cy_VGRenderCore core;
                            core.renderBuffer.pixels = pixels.data();
                            core.renderBuffer.stride = kStride;
                            core.renderBuffer.height = kHeight;
                            core.renderBuffer.hasAlpha = alpha ? 1 : 0;
                            core.renderBuffer.SelectSpanFunctions();
                            core.opacity = opacity;
                            Cy_VGRasterizer_AlphaMask raster(&clip, &place.transform);
                            if (place.snapped)
                                raster.SetMaskSnapped(place.x, place.y, 0, 0, width, 5, mask.data());
                            else
                                raster.SetMask(place.x, place.y, 0, 0, width, 5, mask.data());
                            BandsOnly banded(&clip, &place.transform, raster);
                            if (bands)
                                core.RenderScanlines(banded, colour);
                            else
                                core.RenderScanlines(raster, colour);
                            // Read from the inner rasteriser on both roads; BandsOnly drives that
                            // same object, so its row tells where either sweep stopped.
                            return raster.CurrentRow();
                        };
                        // Mask rows are (width + 3) & ~3 apart; the mask
                        // above holds 20-wide rows, read here as narrower
                        // ones, which changes nothing for the comparison.
                        const int32_t endGrid = draw(viaGrid, false);
                        const int32_t endBands = draw(viaBands, true);
                        // This one does not stop the test, so the pixels are still compared when
                        // the end rows differ; a difference in pixels ends it at the first failing
                        // combination.
                        EXPECT_EQ(endGrid, endBands);
                        ASSERT_EQ(viaGrid, viaBands);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumrt
