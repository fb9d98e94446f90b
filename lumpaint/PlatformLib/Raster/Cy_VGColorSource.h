// Colour sources: what a fill takes its colours from. The renderer asks a
// source, run by run, for the colours of the pixels [x0, x1) of a row; the
// source answers one constant colour or a buffer of colours, and for how
// many rows the answer holds. The base class alone is the solid-colour
// source; it also keeps the mapping of a source into device space that the
// gradient and image sources share.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGTransform.h"

#include <cstdint>
#include <vector>

// The answer of GenerateSpan: rows [y0, y1) and columns [x0, x1); colours
// points at x1 - x0 colours (into the source's own storage, valid until the
// next call on the source) or is null when colour is the one colour.
struct Cy_VGSpanColors {
    int32_t y0 = 0;
    int32_t y1 = 0;
    int32_t x0 = 0;
    int32_t x1 = 0;
    uint32_t colour = 0;
    const uint32_t* colours = nullptr;
    // Every one of colours is opaque: a run under full cover takes them as
    // they are instead of blending each.
    bool opaque = false;
};

class Cy_VGColorSource {
public:
    Cy_VGColorSource() = default;
    explicit Cy_VGColorSource(uint32_t solid) : colour(solid) {}
    virtual ~Cy_VGColorSource() = default;
    Cy_VGColorSource(const Cy_VGColorSource&) = delete;
    Cy_VGColorSource& operator=(const Cy_VGColorSource&) = delete;

    // True when answer.colours holds x1 - x0 colours; false when
    // answer.colour is the colour of the whole run. The solid form writes
    // only answer.colour.
    virtual bool GenerateSpan(int32_t y0, int32_t y1, int32_t x0, int32_t x1, Cy_VGSpanColors& answer);
    virtual bool IsPremultiplied() const { return false; }

    // Maps the source rectangle onto the target rectangle (when they differ)
    // and then through the current transform; keeps the inverse for
    // sampling. A singular mapping inverts to all zeros, so every pixel
    // reads the source origin.
    void SetGeometry(const Cy_VGTransform& current, const Cy_VGRect& source, const Cy_VGRect& target);

    uint32_t colour = 0;
    Cy_VGRect targetRect;
    Cy_VGRect sourceRect;
    Cy_VGRect deviceBounds;
    Cy_VGTransform forward;
    Cy_VGTransform inverse;

protected:
    // The span buffer, grown to a multiple of 64 entries and kept.
    uint32_t* SpanBuffer(int32_t count);

private:
    std::vector<uint32_t> spanBuffer_;
};
