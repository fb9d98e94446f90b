// Dashed pens. The general dasher stores one path, walks it by arc length
// through the pen's pattern and hands each dash to the painter's stroke,
// which strokes it with the pen's width, caps and joins. The rectangle
// shortcut draws the dashes of an axis-aligned frame in whole pixels as
// small filled rectangles, continuing the pattern clockwise round it.
//
// A pattern with a zero or negative length (or, for the frame, a period of
// 0) would never advance its walk; such pens draw their lines solid.
//
// A path can be far longer than the clip it is seen through (a frame
// millions of pixels wide, of which a few show); given the visible box, the
// dasher passes over whole pattern turns that lie outside it by arithmetic
// alone, so their cost does not grow with the number of hidden dashes.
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
        m_cull = false;
    }

    // Where dashes can show, in the path's coordinates. A dash whose centre
    // line keeps further than the stroke's reach outside it makes no
    // vertices; the dashes that do show are made exactly as without it.
    // Clear forgets the box.
    void SetVisibleBox(const Cy_RectF& box)
    {
        m_visible = box;
        m_cull = true;
    }

    void PushVertex(double x, double y, uint32_t cmd) override;
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;

    // Sets dashIndex and dashStart for a phase: distance into the pattern.
    void CalcDashStart(double distance);

private:
    void GenerateSolid(Cy_VGVertexContainer& sink, bool moveFirst);
    // The length of whole pattern turns that can be passed over from the
    // start of a gap, rest before the end of the segment a-b, without
    // passing a dash that could show.
    double HiddenTurns(const Cy_VGVertexDist& a, const Cy_VGVertexDist& b, double rest, double period) const;

    Cy_RectF m_visible;
    bool m_cull = false;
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
    // so that the pattern runs on clockwise round the corners. It forgets
    // any visible box.
    void SetUp(const Cy_Rect& rect, int32_t width, const Cy_VGDashPattern* pattern);
    // Where dashes can show, in the rectangle's coordinates: dashes outside
    // it are passed over, whole pattern turns at a time.
    void SetVisibleBox(const Cy_RectF& box)
    {
        m_visible = box;
        m_cull = true;
    }
    // One closed rectangle per visible dash: top, right, bottom, left.
    void Generate(Cy_VGVertexContainer& sink, bool moveFirst) override;

private:
    Cy_RectF m_visible;
    bool m_cull = false;
};

}  // namespace lumrt
