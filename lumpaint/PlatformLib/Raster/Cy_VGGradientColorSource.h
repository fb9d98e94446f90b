// The gradient colour source: vertical, horizontal, diagonal and radial
// gradients over a ramp of colours, under any 3x3 transform. Positions
// along the ramp are 16.16 fixed point (0x10000 is one ramp entry); the
// ramp is set up for each fill and, for unmapped horizontal and diagonal
// gradients, answered directly without copying. A ramp depends only on its
// length, its end colours and its stops, so the source keeps the ramp it
// last built and a few small ones before it: a fill with the same inputs
// (the next button of a style, the next repaint) finds its ramp ready.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGColorSource.h"

#include <array>
#include <cstdint>
#include <vector>

// One colour stop: position 0.0 at the first point, 1.0 at the second.
struct Cy_VGGradientStop {
    float position;
    uint32_t colour;
};
static_assert(sizeof(Cy_VGGradientStop) == 8, "stops are 8-byte records");

// round(sqrt(n) * 2048) for n below 1024: the radial gradients' root table.
extern const uint16_t g_VGSqrtTable[1024];

class Cy_VGGradientColorSource : public Cy_VGColorSource {
public:
    enum Kind : int32_t { kVertical = 0, kHorizontal = 1, kDiagonal = 2, kRadial = 3 };

    // Points and ramps are held to sizes no real drawing reaches, so every
    // position stays within 64-bit arithmetic.
    static constexpr int32_t kCoordinateLimit = 1 << 20;
    static constexpr int32_t kMaxRampLength = 1 << 20;

    // Ramps kept beside the current one, and the longest kept.
    static constexpr int kKeptRamps = 4;
    static constexpr int32_t kMaxKeptRampLength = 4096;

    // False (and a source that answers the first colour) for an unknown
    // kind or a diagonal gradient without width.
    bool Init(const Cy_VGTransform& current, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              uint32_t startColour, uint32_t endColour, const Cy_VGGradientStop* stops, int32_t stopCount);
    void BuildRamp(const Cy_VGGradientStop* stops, int32_t stopCount);

    bool GenerateSpan(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer) override;

    // Integer square root through the table: exact to the table's
    // precision for every 64-bit value.
    static uint32_t FastSqrt(uint64_t value);

    int32_t kind = kVertical;
    uint32_t firstColour = 0;
    uint32_t lastColour = 0;
    int32_t length = 0;
    int64_t rampStart = 0;
    int64_t xStep = 0;
    int64_t yStep = 0;
    bool antiDiagonal = false;
    int32_t centreX = 0;
    int32_t centreY = 0;
    // The end colours and every stop opaque: so is every colour answered,
    // the ramp's steps between opaque colours being opaque.
    bool opaqueColours = false;
    std::vector<uint32_t> ramp;  // read only outside the source

private:
    // What a ramp is built from; length -1 for no ramp.
    struct RampKey {
        int32_t length = -1;
        uint32_t first = 0;
        uint32_t last = 0;
        std::vector<Cy_VGGradientStop> stops;

        bool Is(int32_t length, uint32_t first, uint32_t last, const Cy_VGGradientStop* stops, int32_t count) const;
    };
    struct KeptRamp {
        RampKey key;
        std::vector<uint32_t> colours;
        uint64_t used = 0;
    };

    // Makes the ramp of the inputs current: true when it was ready (the
    // current one, or a kept one swapped in), false when ramp is to be
    // built, its storage then being the current one's or the least recently
    // used kept one's (the current ramp kept in its place when small).
    bool FindRamp(const Cy_VGGradientStop* stops, int32_t stopCount);
    uint32_t ColourAt(int64_t position) const;
    // n colours at positions p, p + step, ...: the first colour before the
    // ramp, the last past it; runs of either are filled, not looked up.
    void FillRampRun(uint32_t* out, int32_t n, int64_t p, int64_t step) const;
    uint32_t RadialColour(int64_t dx, int64_t dy) const;
    int64_t Position(int64_t x, int64_t y) const;
    void Interpolate(int32_t from, int32_t count, uint32_t a, uint32_t b);

    RampKey key_;
    std::array<KeptRamp, kKeptRamps> kept_;
    uint64_t uses_ = 0;

    std::vector<int64_t> samplesX_;
    std::vector<int64_t> samplesY_;
};
