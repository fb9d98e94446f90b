// Hit regions: building them through the general rasterising road and
// searching their bands.
#include "lumcore/PlatformLib/Canvas/Cy_HitTest.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRegionOps.h"

#include <algorithm>
#include <cmath>

// Builds hit regions and answers point and rectangle queries against them. A Set operation empties
// the one rasteriser with Begin, lets a generator, the stroker or the polygon loop feed it, and
// has Finish sweep the result into region_. The queries binary-search the region's bands by row
// and then scan spans within the bands they reach. The combining operations put a newly built
// region in place of the old one.
Cy_HitTest::Cy_HitTest()
{
    // The rasteriser holds the address of this object's own transform_, so the object must stay
    // where it was built; the deleted copy operations see to that. transform_ is declared before
    // the rasteriser and therefore outlives it.
    rasterizer_.matrix = &transform_;
    stroker_.SetWidth(2.0);
    frame_.width = 2;
    frame_.cornerStyle = kCornerRound;
    roundFrame_.width = 2;
    roundFrame_.cornerStyle = kCornerRound;
}

Cy_HitTest::~Cy_HitTest() = default;

void Cy_HitTest::Begin()
{
    region_.reset();
    rasterizer_.Reset();
    polygonState_ = 0;
}

void Cy_HitTest::Finish()
{
    // The rasteriser closes a contour left open when it is swept.
    region_ = Cy_VGRegionFromRenderer(rasterizer_);
    rasterizer_.Reset();
}

void Cy_HitTest::SetRect(const Cy_Rect& rect, int fill)
{
    const double l = std::min(rect.left, rect.right), r = std::max(rect.left, rect.right);
    const double t = std::min(rect.top, rect.bottom), b = std::max(rect.top, rect.bottom);
    Begin();
    Cy_VGRendererSink sink(&rasterizer_);
    if (fill) {
        rect_.x0 = l, rect_.y0 = t, rect_.x1 = r, rect_.y1 = b;
        rect_.Generate(&sink, true);
    } else {
        frame_.x0 = l, frame_.y0 = t, frame_.x1 = r, frame_.y1 = b;
        frame_.Generate(&sink, true);
    }
    Finish();
}

void Cy_HitTest::SetRoundRect(const Cy_Rect& rect, int rx, int ry, int fill)
{
    Begin();
    Cy_VGRendererSink sink(&rasterizer_);
    if (fill) {
        roundRect_.SetRect(rect.left, rect.top, rect.right, rect.bottom);
        roundRect_.SetRadius(rx, ry);
        roundRect_.Generate(&sink, true);
    } else {
        roundFrame_.x0 = rect.left, roundFrame_.y0 = rect.top;
        roundFrame_.x1 = rect.right, roundFrame_.y1 = rect.bottom;
        std::fill(std::begin(roundFrame_.rx), std::end(roundFrame_.rx), double(rx));
        std::fill(std::begin(roundFrame_.ry), std::end(roundFrame_.ry), double(ry));
        roundFrame_.Generate(&sink, true);
    }
    Finish();
}

void Cy_HitTest::SetPolygon(const Cy_PainterPath& path, int close, int fill)
{
    const int count = path.GetCount();
    // Tested before Begin, which would drop region_: a path of two points leaves the earlier
    // region answering.
    if (count < 3)
        return;
    Begin();
    if (fill) {
        // A point that is not finite has no place: the polygon covers
        // nothing, as the outline road drops such a contour.
        for (int i = 0; i < count; ++i) {
            const Cy_PointF& p = path.GetPoint(i);
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                // Begin has already dropped the old region and no vertex has been added yet, so
                // this sweeps an empty rasteriser. Checking all points in a pass of their own
                // means no half-built contour has to be undone.
                Finish();
                return;
            }
        }
        for (int i = 0; i < count; ++i) {
            const Cy_PointF& p = path.GetPoint(i);
            rasterizer_.AddVertex(p.x, p.y, i == 0 ? Cy_VGPathSink::kMoveTo : Cy_VGPathSink::kLineTo);
            polygonState_ = i == 0 ? 1 : 2;
        }
        rasterizer_.AddVertex(0, 0, Cy_VGPathSink::kEndPolyClose);
        polygonState_ = 3;
    } else {
        stroker_.RemoveAll();
        for (int i = 0; i < count; ++i) {
            const Cy_PointF& p = path.GetPoint(i);
            stroker_.AddVertex(p.x, p.y, i == 0 ? Cy_VGPathSink::kMoveTo : Cy_VGPathSink::kLineTo);
        }
        // Only the outline looks at close; the filled branch ends its contour with the closing
        // command either way.
        if (close)
            stroker_.AddVertex(0, 0, Cy_VGPathSink::kEndPolyClose);
        Cy_VGRendererSink sink(&rasterizer_);
        stroker_.Generate(&sink, true);
        stroker_.RemoveAll();
    }
    Finish();
}

namespace {

// The first band whose end row lies below y.
std::vector<Cy_VGScanline>::const_iterator FirstBandBelow(const std::vector<Cy_VGScanline>& rows, int32_t y)
{
    // Needs the bands sorted by end row. With bands covering rows 0 to 3 (endRow 4) and 6 to 8
    // (endRow 9), y = 4 passes over the first, since 4 < 4 fails, and finds the second.
    return std::upper_bound(rows.begin(), rows.end(), y,
                            [](int32_t row, const Cy_VGScanline& band) { return row < band.endRow; });
}

}  // namespace

int Cy_HitTest::HitTest(int x, int y) const
{
    if (!region_ || region_->rows.empty())
        return 0;
    const auto band = FirstBandBelow(region_->rows, y);
    // The search compares end rows only, so the band found may start below y. In a gap such as row
    // 4 between endRow 4 and firstRow 6, 4 < 6 answers 0.
    if (band == region_->rows.end() || y < band->firstRow)
        return 0;
    for (const Cy_VGSpan& s : band->spans)
        if (s.x0 <= x && x < s.x1)
            return 1;
    return 0;
}

int Cy_HitTest::HitTest(const Cy_Rect& rect) const
{
    if (!region_ || rect.top >= rect.bottom)
        return 0;
    // Walks down from the first band that reaches past rect.top and stops once a band starts at or
    // ends beyond rect.bottom, as later bands lie lower still. For rows 5 to 7 (bottom 8), a band
    // with endRow 6 is scanned, then one with endRow 9, and the walk ends.
    for (auto band = FirstBandBelow(region_->rows, rect.top); band != region_->rows.end(); ++band) {
        if (band->firstRow >= rect.bottom)
            return 0;
        for (const Cy_VGSpan& s : band->spans)
            if (s.x0 <= rect.right && rect.left < s.x1)
                return 1;
        if (band->endRow >= rect.bottom)
            return 0;
    }
    return 0;
}

void Cy_HitTest::Copy(Cy_HitTest* other)
{
    // The clone gives each object a region of its own. Unlike the three operations below, this one
    // also works while this object has no region yet.
    if (other && other->region_)
        region_ = Cy_VGCloneRegion(*other->region_);
}

void Cy_HitTest::Intersect(Cy_HitTest* other)
{
    // The result is complete before the assignment frees the old region, so other may be this same
    // object.
    if (region_ && other && other->region_)
        region_ = Cy_VGRegionOps::Intersect(*region_, *other->region_);
}

void Cy_HitTest::Union(Cy_HitTest* other)
{
    if (region_ && other && other->region_)
        region_ = Cy_VGRegionOps::Unite(*region_, *other->region_);
}

void Cy_HitTest::Difference(Cy_HitTest* other)
{
    if (region_ && other && other->region_)
        region_ = Cy_VGRegionOps::Subtract(*region_, *other->region_);
}
