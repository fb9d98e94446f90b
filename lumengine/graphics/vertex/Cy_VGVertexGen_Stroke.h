// The stroker: it stores one path (one contour) pushed into it and, on
// Generate, pushes the outline of that path stroked with a half width,
// caps and joins. An open path gives one closed contour (start cap, one
// side, end cap, the other side), a closed path two (outer side ended by
// 0x5F, inner side ended by 0x6F), meant for the non-zero rule.
//
// The stored path survives Generate; its owner empties it with Clear
// before the next path.
#pragma once

#include "lumengine/graphics/vertex/Cy_VGVertexGen_MathStroke.h"
#include "lumengine/graphics/vertex/Cy_VGVertexSequence.h"

#include <cstdint>

namespace lumrt {

class Cy_VGVertexGen_Stroke : public Cy_VGVertexContainer
{
public:
    Cy_VGVertexGen_MathStroke math;
    Cy_VGVertexSequence source;
    Cy_VGPointArray output;
    int32_t closed = 0;

    void Clear()
    {
        source.RemoveAll();
        closed = 0;
    }

    void PushVertex(double x, double y, uint32_t cmd) override;
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;

private:
    void PushOutput(Cy_VGVertexContainer& sink, bool& contourStarted);
};

}  // namespace lumrt
