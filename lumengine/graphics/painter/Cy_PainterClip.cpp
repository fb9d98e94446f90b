// The painter's clip: rectangles and rounded rectangles become coverage
// regions under the current transform, and the clip stack saves and
// restores the region pointer. A region installed by a Set call replaces
// the current one without releasing it when the caller pushed it first
// (the matching pop releases whatever replaced it); one the stack does not
// hold has no other owner and goes at once.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include <algorithm>

namespace lumrt {

namespace {

Cy_Rect BoxOf(const Cy_VGRegion& region)
{
    return {region.x1, region.y1, region.x2, region.y2};
}

}  // namespace

void Cy_Painter::InstallClipRegion(Cy_VGRegion* region)
{
    if (!region)
        return;
    ReplaceClipRegion(region);
    clip.box = InsideDevice(BoxOf(*region));
}

void Cy_Painter::ReplaceClipRegion(Cy_VGRegion* region)
{
    Cy_VGRegion* current = ClipRegion();
    if (current == region)
        return;
    bool saved = false;
    for (int32_t i = 0; i < clipStack.Count() && !saved; ++i)
        saved = clipStack[i] == current;
    if (!saved)
        Cy_VGRegion::Destroy(current);
    clip.region = region;
}

void Cy_Painter::LimitClipRadii(const Cy_Rect& r, int& rx, int& ry, int corners)
{
    // In 64 bits: a rectangle may span the whole 32-bit range.
    const int64_t width = int64_t(r.right) - r.left, height = int64_t(r.bottom) - r.top;
    const bool sharedVertical = ((corners & kCornerTopLeft) && (corners & kCornerBottomLeft)) ||
                                ((corners & kCornerTopRight) && (corners & kCornerBottomRight));
    const bool sharedHorizontal = ((corners & kCornerTopLeft) && (corners & kCornerTopRight)) ||
                                  ((corners & kCornerBottomLeft) && (corners & kCornerBottomRight));
    rx = int(std::min<int64_t>(rx, sharedVertical ? width >> 1 : width));
    ry = int(std::min<int64_t>(ry, sharedHorizontal ? height >> 1 : height));
}

void Cy_Painter::SetClippingRect(Cy_Rect r)
{
    InstallClipRegion(MakeRectRegion(r));
}

void Cy_Painter::SetClippingRoundRect(Cy_Rect r, int rx, int ry, int corners)
{
    LimitClipRadii(r, rx, ry, corners);
    Cy_VGRegion* region;
    if (rx > 0 && ry > 0 && corners != 0) {
        if (corners == kCornersAll)
            region = MakeRoundRectRegion(r, rx, ry);
        else
            region = MakeRoundRectRegionCorners(r, rx, ry, corners & kCornerTopLeft, corners & kCornerTopRight,
                                                corners & kCornerBottomRight, corners & kCornerBottomLeft);
    } else {
        region = MakeRectRegion(r);
    }
    InstallClipRegion(region);
}

void Cy_Painter::PushClip()
{
    clipStack.Push(ClipRegion());
}

void Cy_Painter::PopClip()
{
    if (!clipStack.Count())
        return;
    Cy_VGRegion* saved = clipStack.Pop();
    if (ClipRegion() != saved) {
        ReplaceClipRegion(saved);
        clip.box = saved ? InsideDevice(BoxOf(*saved)) : masterClipBox;
    }
}

}  // namespace lumrt
