// The painter's clip: rectangles and rounded rectangles become coverage
// regions under the current transform, and the clip stack saves and
// restores the region pointer. A region installed by a Set call replaces
// the current one without releasing it: the caller pushed it first, and
// the matching pop releases whatever replaced it.
#include "lumengine/graphics/painter/Cy_Painter.h"

#include <algorithm>

namespace lumrt {

namespace {

Cy_Rect BoxInside(const Cy_VGRegion& region, const Cy_Rect& device)
{
    return {std::max(region.x1, device.left), std::max(region.y1, device.top), std::min(region.x2, device.right),
            std::min(region.y2, device.bottom)};
}

}  // namespace

void Cy_Painter::InstallClipRegion(Cy_VGRegion* region)
{
    if (!region)
        return;
    clip.region = region;
    clip.box = BoxInside(*region, deviceRect);
}

void Cy_Painter::LimitClipRadii(const Cy_Rect& r, int& rx, int& ry, int corners)
{
    const int width = r.right - r.left, height = r.bottom - r.top;
    const bool sharedVertical = ((corners & kCornerTopLeft) && (corners & kCornerBottomLeft)) ||
                                ((corners & kCornerTopRight) && (corners & kCornerBottomRight));
    const bool sharedHorizontal = ((corners & kCornerTopLeft) && (corners & kCornerTopRight)) ||
                                  ((corners & kCornerBottomLeft) && (corners & kCornerBottomRight));
    rx = std::min(rx, sharedVertical ? width >> 1 : width);
    ry = std::min(ry, sharedHorizontal ? height >> 1 : height);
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
    Cy_VGRegion* saved = clipStack.Top();
    if (ClipRegion() != saved) {
        Cy_VGRegion::Destroy(ClipRegion());
        clip.region = saved;
        clip.box = saved ? BoxInside(*saved, deviceRect) : masterClipBox;
    }
    clipStack.Pop();
}

}  // namespace lumrt
