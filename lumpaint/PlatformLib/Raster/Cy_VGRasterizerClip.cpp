// Clip regions from shapes: the same roads as the matching fills, with the
// band source drained into a new region instead of the target. The region
// is limited by the clip box and region in force, so narrowing a clip gives
// the intersection.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <new>

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

}  // namespace

std::unique_ptr<Cy_VGRegion> Cy_VGRasterizer::Collect(const std::function<void()>& draw)
{
    std::unique_ptr<Cy_VGRegion> region;
    collect_ = &region;
    bool failed = false;
    try {
        draw();
    } catch (...) {
        failed = true;
    }
    collect_ = nullptr;
    if (failed)
        return nullptr;
    if (!region) {
        // Nothing to sweep (an empty rectangle, too few points): an empty
        // region with an empty box.
        try {
            region.reset(regionPool.Take());
            region->box = Cy_VGRect{0, 0, 0, 0};
        } catch (...) {
            return nullptr;
        }
    }
    return region;
}

std::unique_ptr<Cy_VGRegion> Cy_VGRasterizer::CreateRectClip(const Cy_VGRect& rect)
{
    return Collect([&] { FillRect(rect, kOpaque, nullptr); });
}

std::unique_ptr<Cy_VGRegion> Cy_VGRasterizer::CreateRoundRectClip(const Cy_VGRect& rect, int32_t rx, int32_t ry)
{
    return Collect([&] {
        if (rect.left >= rect.right || rect.top >= rect.bottom)
            return;
        int64_t dx = 0, dy = 0;
        // The corner tables serve clips only for small radii.
        if (rx == ry && rx <= 8 && WholePixelOffset(dx, dy)) {
            FillRoundRect(rect, rx, ry, kOpaque, nullptr);
            return;
        }
        FillRoundRectPath(rect, rx, ry, 15, kOpaque, nullptr);
    });
}

std::unique_ptr<Cy_VGRegion> Cy_VGRasterizer::CreateRoundRectClipCorners(const Cy_VGRect& rect, int32_t rx,
                                                                         int32_t ry, bool topLeft, bool topRight,
                                                                         bool bottomRight, bool bottomLeft)
{
    return Collect(
        [&] { FillRoundRectCorners(rect, rx, ry, topLeft, topRight, bottomRight, bottomLeft, kOpaque, nullptr); });
}

std::unique_ptr<Cy_VGRegion> Cy_VGRasterizer::CreatePolygonClip(const double* points, int32_t count)
{
    return Collect([&] { FillPolygon(points, count, kOpaque, nullptr); });
}
