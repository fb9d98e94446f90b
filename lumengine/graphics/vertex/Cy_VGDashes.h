// Dashed pens. The general dasher stores one path, walks it by arc length
// through the pen's pattern and hands each dash to the painter's stroke,
// which strokes it with the pen's width, caps and joins. The rectangle
// shortcut draws the dashes of an axis-aligned frame in whole pixels as
// small filled rectangles, continuing the pattern clockwise round it.
//
// A pattern with a zero or negative length (or, for the frame, a period of
// 0) would never advance its walk; such pens draw their lines solid.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/vertex/Cy_VGVertexGen_Stroke.h"

#include <cstdint>

namespace lumrt {

inline constexpr int32_t kVGMaxDashes = 32;

// A pen's dash record: even entries are dashes, odd ones gaps, in pixels.
struct Cy_VGDashPattern
{
    int32_t count = 0;
    int32_t offset = 0;  // distance into the pattern where a path starts
    int32_t period = 0;  // the sum of the lengths, for the frame shortcut
    int32_t lengths[kVGMaxDashes] = {};
};

// True when every one of the pattern's lengths moves the walk on.
bool VGDashPatternWalks(const Cy_VGDashPattern& pattern);

class Cy_VGVertexGen_DashStroke : public Cy_VGVertexContainer
{
public:
    Cy_VGVertexGen_Stroke* stroke = nullptr;
    const Cy_VGDashPattern* pattern = nullptr;  // null: nothing is drawn
    double dashStart = 0;  // distance consumed inside the current entry
    int32_t dashIndex = 0;
    Cy_VGVertexSequence source;
    int32_t closed = 0;

    void Clear()
    {
        source.RemoveAll();
        closed = 0;
    }

    void PushVertex(double x, double y, uint32_t cmd) override;
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;

    // Sets dashIndex and dashStart for a phase: distance into the pattern.
    void CalcDashStart(double distance);

private:
    void GenerateSolid(Cy_VGVertexContainer& sink, bool moveFirst);
    void NextEntry() { dashIndex = dashIndex + 1 < pattern->count ? dashIndex + 1 : 0; }
};

class Cy_VGVertexGen_DashedRectStroke : public Cy_VGVertexContainer
{
public:
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // outer rectangle, ordered
    int32_t width = 0;
    const Cy_VGDashPattern* pattern = nullptr;
    int32_t topPhase = 0, rightPhase = 0, leftPhase = 0, bottomPhase = 0;

    // Orders the rectangle and computes the phase at the start of each side
    // so that the pattern runs on clockwise round the corners.
    void SetUp(const Cy_Rect& rect, int32_t width, const Cy_VGDashPattern* pattern);
    // One closed rectangle per visible dash: top, right, bottom, left.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;
};

}  // namespace lumrt
