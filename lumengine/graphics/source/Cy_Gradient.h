// A gradient fill: a linear or radial colour ramp from a start point to an
// end point, with colour stops (pegs) between them. Its points are given
// as percentages of the box of the shape it fills; CalcGradientPosition
// places them on a box, and GetGradientColorSource gives the colour source
// that draws the gradient under a transform, kept while box and transform
// stay the same.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/geometry/Cy_VGTransform.h"
#include "lumengine/graphics/source/Cy_VGGradientColorSource.h"
#include "lumengine/graphics/span/Cy_Colorref.h"

#include <cstdint>

namespace lumrt {

class LUMRT_API Cy_Gradient
{
public:
    enum : int32_t { kLinear = 1, kRadial = 2 };

    Cy_Gradient() = default;
    ~Cy_Gradient();
    Cy_Gradient(const Cy_Gradient&) = delete;
    Cy_Gradient& operator=(const Cy_Gradient&) = delete;

    // Inserts a stop before the first one placed strictly after it (stops
    // at one position keep the order they came in); answers its index, or
    // -1 when memory ran out.
    int AddPeg(double position, Cy_Colorref colour);
    // Removes the first stop at exactly this position: 1, or 0 for none.
    int DelPeg(double position);
    // Removes every stop; answers how many there were.
    int DeleteAllPeg();

    int32_t PegCount() const { return pegCount; }
    const Cy_GradientPeg* Pegs() const { return pegs; }

    // Places the points on the box (a start percentage of 0 or less takes
    // the box's left or top edge) and drops the colour source; the same
    // box as last time changes nothing.
    void CalcGradientPosition(const Cy_Rect& box);

    // The colour source for the transform, or null when there is nothing
    // to draw (the points coincide, or the gradient is too long to ramp).
    // A type other than linear and radial builds nothing and answers the
    // source there is.
    Cy_VGGradientColorSource* GetGradientColorSource(const Cy_VGTransform& transform);

    // The colour half-way along the gradient.
    Cy_Colorref GetMidColor() const;

    // Device points, set by CalcGradientPosition.
    Cy_Point start;
    Cy_Point end;
    Cy_Colorref startColour;
    Cy_Colorref endColour;
    int32_t type = 0;

private:
    Cy_Rect cachedBox;
    Cy_VGTransform cachedTransform;
    Cy_VGGradientColorSource* colourSource = nullptr;

public:
    // The points as percentages (0..100) of the box's width and height.
    double startXPercent = 0;
    double startYPercent = 0;
    double endXPercent = 0;
    double endYPercent = 0;

private:
    void DropColourSource();

    int32_t pegCount = 0;
    int32_t pegCapacity = 0;
    Cy_GradientPeg* pegs = nullptr;
};

}  // namespace lumrt
