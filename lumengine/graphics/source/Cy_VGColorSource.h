// The colour sources of the runtime's renderer: the request the render
// core makes for the colours of one span, and the boxes, transforms and
// buffers every source is mapped with. The gradient and the image sources
// derive from it.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/geometry/Cy_VGTransform.h"
#include "lumengine/graphics/span/Cy_Colorref.h"

#include <cstdint>

namespace lumrt {

// The answer to one span request: rows [y, yEnd) and columns [x0, x1), a
// part of the request that starts at its first row. When the source
// answers true, colours holds x1 - x0 pixels that apply to every answered
// row; when it answers false, every answered pixel has the one colour.
struct Cy_VGSourceSpan {
    int32_t y = 0;
    int32_t yEnd = 0;
    int32_t x0 = 0;
    int32_t x1 = 0;
    Cy_Colorref colour;
    const uint32_t* colours = nullptr;
};

class Cy_VGColorSource
{
public:
    Cy_VGColorSource() = default;
    virtual ~Cy_VGColorSource();
    Cy_VGColorSource(const Cy_VGColorSource&) = delete;
    Cy_VGColorSource& operator=(const Cy_VGColorSource&) = delete;

    // The colours of rows [y, yEnd), columns [x0, x1). This one answers
    // the whole request in the constant colour.
    virtual bool GenerateSpan(int32_t y, int32_t yEnd, int32_t x0, int32_t x1, Cy_VGSourceSpan& result);
    // Whether the colours are premultiplied by their alpha; the render core
    // picks its span functions by it.
    virtual bool IsPremultiplied() const;

    // Maps the source box onto the destination box and then through the
    // transform; equal boxes take the transform alone. Keeps the inverse
    // for the spans and, for a projective inverse, room for one sample
    // every four pixels of the mapped box.
    void SetMapping(const Cy_VGTransform& transform, const Cy_Rect& sourceBox, const Cy_Rect& destBox);

    Cy_Colorref ConstantColour() const { return constantColour; }
    void SetConstantColour(Cy_Colorref colour) { constantColour = colour; }
    const Cy_Rect& SourceBox() const { return sourceBox; }
    const Cy_Rect& DestBox() const { return destBox; }
    const Cy_Rect& DeviceBox() const { return deviceBox; }
    const Cy_VGTransform& Forward() const { return forward; }
    const Cy_VGTransform& Inverse() const { return inverse; }

protected:
    // Room for n colours, grown in steps of 64 and kept for later spans;
    // null when memory ran out.
    uint32_t* SpanBuffer(int32_t n);

    // Room for n projective samples in each of sampleX and sampleY; false
    // (buffers as they were) when memory ran out.
    bool ReserveSamples(int32_t n);

    Cy_Colorref constantColour;
    Cy_Rect destBox;
    Cy_Rect sourceBox;
    Cy_Rect deviceBox;
    Cy_VGTransform forward;
    Cy_VGTransform inverse;
    int32_t spanCapacity = 0;
    uint32_t* spanColours = nullptr;
    int32_t sampleCount = 0;
    int32_t* sampleX = nullptr;
    int32_t* sampleY = nullptr;
};

}  // namespace lumrt
