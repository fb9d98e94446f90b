// What the span tests share: the three span sets as the processors that
// pick them, a render buffer chosen through the processor probe for one of
// them, one call into any of the eight slots, and a fixture that puts the
// probe back after each test.
#pragma once

#include "lumengine/graphics/span/CyCPUFeature.h"
#include "lumengine/graphics/span/Cy_VGRenderBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace lumrt::spantest {

struct SetCase {
    const char* name;
    Cy_CPUFeatures features;
};

// A processor for each set: nothing, MMX with SSE, and SSE2.
inline constexpr SetCase kSets[] = {
    {"portable", {}},
    {"64-bit", {1, 1, 0, 0, 0}},
    {"128-bit", {1, 1, 1, 0, 0}},
};

inline Cy_VGRenderBuffer BufferFor(const SetCase& set, bool alpha)
{
    CyOverrideCPUFeatures(&set.features);
    Cy_VGRenderBuffer buffer;
    buffer.hasAlpha = alpha ? 1 : 0;
    buffer.SelectSpanFunctions();
    return buffer;
}

enum Slot {
    kSolidRect,
    kSpan,
    kSpanOpacity,
    kPremulSpan,
    kPremulSpanOpacity,
    kSolidCovers,
    kSpanCovers,
    kPremulSpanCovers,
    kSlotCount
};
inline constexpr const char* kSlotNames[kSlotCount] = {
    "BlendSolidRect",  "BlendSpan",       "BlendSpanOpacity",       "BlendPremulSpan",
    "BlendPremulSpanOpacity", "BlendSolidCovers", "BlendSpanCovers", "BlendPremulSpanCovers"};

// One run of count pixels; weight is BlendSolidRect's alpha or the
// opacity of the opacity slots. BlendSolidRect gets one row.
struct Run {
    uint32_t* dst;
    int32_t count;
    const uint32_t* src;
    const uint8_t* covers;
    Cy_Colorref colour;
    uint32_t weight;
};

inline void Call(const Cy_VGRenderBuffer& b, Slot slot, const Run& r)
{
    switch (slot) {
    case kSolidRect: b.BlendSolidRect(r.dst, &r.colour, r.weight, 1, r.count, 0); break;
    case kSpan: b.BlendSpan(r.dst, r.count, r.src); break;
    case kSpanOpacity: b.BlendSpanOpacity(r.dst, r.count, r.src, r.weight); break;
    case kPremulSpan: b.BlendPremulSpan(r.dst, r.count, r.src); break;
    case kPremulSpanOpacity: b.BlendPremulSpanOpacity(r.dst, r.count, r.src, r.weight); break;
    case kSolidCovers: b.BlendSolidCovers(r.dst, r.count, &r.colour, r.covers); break;
    case kSpanCovers: b.BlendSpanCovers(r.dst, r.count, r.src, r.covers); break;
    case kPremulSpanCovers: b.BlendPremulSpanCovers(r.dst, r.count, r.src, r.covers); break;
    case kSlotCount: break;
    }
}

// Puts the processor probe back, whatever a test forced.
class SpanFixture : public testing::Test {
protected:
    void TearDown() override { CyOverrideCPUFeatures(nullptr); }
};

// B, G, R, A as a pixel word.
constexpr uint32_t Px(uint32_t b, uint32_t g, uint32_t r, uint32_t a) { return b | g << 8 | r << 16 | a << 24; }

}  // namespace lumrt::spantest
