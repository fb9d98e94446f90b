// The drawing operations of the rasteriser context. Each one picks its road
// by the kind of the current matrix: the identity and whole-pixel
// translations hand integer geometry (moved by the truncated translation)
// to one of the pixel-aligned band sources; any other matrix describes the
// shape as a path, which goes through the matrix (and, for outlines, the
// dasher and the stroker) into the cell rasteriser. Every road ends in the
// fill loop.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGCornerTables.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <utility>

namespace {

// Translations beyond this many pixels put every shape off any target; held
// there so moved edges stay inside 32 bits.
constexpr double kFarOffset = double(1 << 30);
// A right angle's miter reaches sqrt(2) half widths from its corner.
constexpr double kThinAliasedMiterLimit = 1.5;

// The sum is taken in 64 bits and held at the ends of the 32-bit range, so an edge near the limit
// stops there and does not wrap to the other side: 2147483000 moved by 1000 gives 2147483647.
int32_t Moved(int32_t v, int64_t by)
{
    // Most drawing is unmoved: the edge stands as it is.
    if (by == 0)
        return v;
    // Both terms fit easily in 64 bits: by is a whole-pixel offset, a line width, or an offset
    // plus a mask's width or height.
    return int32_t(std::clamp<int64_t>(int64_t(v) + by, INT32_MIN, INT32_MAX));
}

// A rectangle with its edges in reverse order counts as empty, as does one of zero width or
// height. The shapes that test this draw nothing for it, whereas lines and DrawRectSource put
// reversed edges in order.
bool Empty(const Cy_VGRect& r) { return r.left >= r.right || r.top >= r.bottom; }

// Corner bits in the order the generators take the corners.
int CornerBits(bool topLeft, bool topRight, bool bottomRight, bool bottomLeft)
{
    // Top-left and bottom-right together give 1 + 4 = 5. SetRoundedRect tests the same bits by
    // value and DrawRoundFramePath by shifting, so the three have to change together.
    return (topLeft ? 1 : 0) | (topRight ? 2 : 0) | (bottomRight ? 4 : 0) | (bottomLeft ? 8 : 0);
}

// True when the border's two sides meet, so the outline is the whole shape.
bool BorderFills(const Cy_VGRect& r, int32_t width)
{
    // Doubled in 64 bits, since twice a large width would not fit in 32. On a side of 10 a width
    // of 5 fills the shape (10 >= 10), while a width of 4 still leaves a hole of 2.
    return 2 * int64_t(width) >= int64_t(r.right) - r.left || 2 * int64_t(width) >= int64_t(r.bottom) - r.top;
}

}  // namespace

// Returns false, with dx and dy untouched, when the matrix does more than translate. On true they
// hold the offset to pass to Moved for each edge, both zero for the identity.
bool Cy_VGRasterizer::WholePixelOffset(int64_t& dx, int64_t& dy) const
{
    // This leans on the order of the kind values: whatever sorts after kTranslate is taken to need
    // the path road.
    if (matrix.kind > Cy_VGTransform::kTranslate)
        return false;
    dx = dy = 0;
    if (matrix.kind == Cy_VGTransform::kTranslate) {
        // Endless translations are held off every target too.
        auto whole = [](double v) { return std::isnan(v) ? 0 : int64_t(std::clamp(v, -kFarOffset, kFarOffset)); };
        // The cast drops the fraction towards zero, so 2.7 moves by 2 and -2.7 by -2. NaN is
        // caught before the clamp because converting it to an integer is undefined; it counts as
        // no movement.
        dx = whole(matrix.tx);
        dy = whole(matrix.ty);
    }
    return true;
}

// Gives a band source the clip it has to respect. It is called again for each shape, because the
// sources are members reused from one drawing to the next and would otherwise keep the clip of an
// earlier one.
void Cy_VGRasterizer::UseSource(Cy_VGRenderer& source)
{
    // The clip box and the bound are intersected. When they do not overlap, the result has left >=
    // right or top >= bottom, which stands for an empty box.
    source.clipBox = Cy_VGRect{std::max(clipBox.left, bound.left), std::max(clipBox.top, bound.top),
                               std::min(clipBox.right, bound.right), std::min(clipBox.bottom, bound.bottom)};
    source.clipRegion = clipRegion;
}

// The common end of the band source and path roads. The source must already have its clip and its
// geometry, as nothing is set on it here.
void Cy_VGRasterizer::Draw(Cy_VGRenderer& source, uint32_t colour, Cy_VGColorSource* colourSource)
{
    if (!Drawing())
        return;
    // While collect_ is set, the colour and the colour source play no part: the shape alone is
    // turned into a region, and no band is filled.
    if (collect_) {
        // A clip is being built: the source goes into the region instead.
        *collect_ = Cy_VGRegionFromRenderer(source, &regionPool);
        return;
    }
    FillBands(&source, &colour, colourSource);
}

// Opens a path on the shared cell rasteriser and returns the sink that takes its vertices. Each
// path has to be closed with EndPath before another begins, since there is one cell rasteriser and
// the Reset here would cut into the first path.
Cy_VGRendererSink Cy_VGRasterizer::BeginPath(int32_t fillRule)
{
    // Clip and fill rule are in place before the Reset and before the first vertex arrives.
    UseSource(cellRasterizer);
    cellRasterizer.fillRule = fillRule;
    cellRasterizer.Reset();
    return Cy_VGRendererSink(&cellRasterizer);
}

// Draws what was added since BeginPath, then puts the cell rasteriser back to its resting state:
// even-odd and pixelCentres off. DrawLine reads the resting fill rule, and the bars under text add
// vertices without BeginPath, so both depend on this being done after every path.
void Cy_VGRasterizer::EndPath(uint32_t colour, Cy_VGColorSource* source)
{
    // The fill comes before FinishPath and before the rule is put back, because it still needs the
    // path and the rule it was begun with.
    Draw(cellRasterizer, colour, source);
    cellRasterizer.FinishPath();
    cellRasterizer.fillRule = Cy_VGPathRenderer::kEvenOdd;
    cellRasterizer.pixelCentres = false;
}

// ---- integer band sources ----

void Cy_VGRasterizer::DrawRectSource(const Cy_VGRect& rect, int64_t dx, int64_t dy, uint32_t colour,
                                     Cy_VGColorSource* source)
{
    // The four edges are moved separately, so at the ends of the 32-bit range one edge can be held
    // while the opposite one still moves.
    const Cy_VGRect moved{Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx), Moved(rect.bottom, dy)};
    // In one colour, when BoxOnly allows it, the box is filled without a band source. This way
    // does not pass through Draw and its Drawing() test, so callers have to make that test first,
    // as FillRect and DrawEdgeLine do.
    if (!source && BoxOnly()) {
        // Corners in either order, as the rectangle source takes them.
        FillSolidBox(Cy_VGRect{std::min(moved.left, moved.right), std::min(moved.top, moved.bottom),
                               std::max(moved.left, moved.right), std::max(moved.top, moved.bottom)},
                     colour);
        return;
    }
    UseSource(rectSource);
    rectSource.SetRect(moved.left, moved.top, moved.right, moved.bottom);
    Draw(rectSource, colour, source);
}

// The rectangle road for edges that are not whole pixels or for a matrix beyond translation.
// Corners may come in either order; they are sorted into the shared rectangle generator, so (8, 2)
// to (3, 6) becomes 3..8 by 2..6.
void Cy_VGRasterizer::FillRectPath(double x0, double y0, double x1, double y1, uint32_t colour,
                                   Cy_VGColorSource* source)
{
    Cy_VGRendererSink sink = BeginPath(Cy_VGPathRenderer::kEvenOdd);
    rectangle.x0 = std::min(x0, x1);
    rectangle.y0 = std::min(y0, y1);
    rectangle.x1 = std::max(x0, x1);
    rectangle.y1 = std::max(y0, y1);
    rectangle.Generate(&sink, true);
    EndPath(colour, source);
}

// ---- lines along an edge ----

// The band [x0, x1) x [y0, y0 + width) of a horizontal line, or its
// transpose for a vertical one; centre is the row (column) of its centre
// line.
void Cy_VGRasterizer::DrawEdgeLine(bool vertical, int32_t y0, int32_t x0, int32_t x1, int32_t width, double centre,
                                   int32_t cap, uint32_t colour, Cy_VGColorSource* source)
{
    // For a vertical line the names swap their sense: y0 is the left column of the band, and x0
    // and x1 are its top and bottom rows.
    if (!Drawing() || width <= 0)
        return;
    if (x0 > x1)
        std::swap(x0, x1);
    // Kept in 64 bits because y0 + width can pass the 32-bit range; the rect lambda clamps it once
    // the rectangle is built.
    const int64_t y1 = int64_t(y0) + width;
    auto rect = [&](int64_t a0, int64_t a1) {
        const int32_t l = int32_t(std::clamp<int64_t>(a0, INT32_MIN, INT32_MAX));
        const int32_t r = int32_t(std::clamp<int64_t>(a1, INT32_MIN, INT32_MAX));
        const int32_t b = int32_t(std::clamp<int64_t>(y1, INT32_MIN, INT32_MAX));
        return vertical ? Cy_VGRect{y0, l, b, r} : Cy_VGRect{l, y0, r, b};
    };
    int64_t dx = 0, dy = 0;
    const bool whole = WholePixelOffset(dx, dy);
    // Cap 0 ends the line exactly at x0 and x1, so at whole pixels it is a plain rectangle. A line
    // of no length draws nothing here, which is why the return stands outside the inner test.
    if (cap == 0 && whole) {
        if (x0 < x1)
            DrawRectSource(rect(x0, x1), dx, dy, colour, source);
        return;
    }
    // Cap 1 lengthens the line by half its width at each end, which still leaves a rectangle, so
    // no stroker is needed under any matrix.
    if (cap == 1) {
        const int32_t half = width >> 1;
        // With an even width the ends stay on whole pixels: width 4 from 10 to 20 covers 8 to 22.
        // Width 3 would cover 8.5 to 21.5, so odd widths take the path, where the half pixels can
        // be kept.
        if (whole && (width & 1) == 0) {
            DrawRectSource(rect(int64_t(x0) - half, int64_t(x1) + half), dx, dy, colour, source);
            return;
        }
        const double h = width / 2.0;
        if (vertical)
            FillRectPath(y0, x0 - h, double(y1), x1 + h, colour, source);
        else
            FillRectPath(x0 - h, y0, x1 + h, double(y1), colour, source);
        return;
    }
    // Points are stored as x, y pairs. The remaining cases, other caps or cap 0 under a matrix
    // beyond translation, are stroked along the centre line, which is why the callers pass centre
    // as well as the band's edge.
    const double line[4] = {vertical ? centre : double(x0), vertical ? double(x0) : centre,
                            vertical ? centre : double(x1), vertical ? double(x1) : centre};
    StrokePoints(line, 2, width, false, nullptr, cap, 1, Cy_VGPathRenderer::kNonZero, colour, source);
}

void Cy_VGRasterizer::DrawEdgeLineBelow(int32_t y, int32_t x0, int32_t x1, int32_t width, int32_t cap,
                                        uint32_t colour, Cy_VGColorSource* source)
{
    // The band starts at row y: y = 10 with width 3 covers rows 10 to 12, with the centre line at
    // 11.5.
    DrawEdgeLine(false, y, x0, x1, width, y + width / 2.0, cap, colour, source);
}

void Cy_VGRasterizer::DrawEdgeLineAbove(int32_t y, int32_t x0, int32_t x1, int32_t width, int32_t cap,
                                        uint32_t colour, Cy_VGColorSource* source)
{
    // The band ends just before row y: y = 10 with width 3 covers rows 7 to 9, with the centre
    // line at 8.5. Moved keeps the subtraction from wrapping near the lowest coordinate.
    DrawEdgeLine(false, Moved(y, -int64_t(width)), x0, x1, width, y - width / 2.0, cap, colour, source);
}

void Cy_VGRasterizer::DrawEdgeLineRight(int32_t x, int32_t y0, int32_t y1, int32_t width, int32_t cap,
                                        uint32_t colour, Cy_VGColorSource* source)
{
    // As DrawEdgeLineBelow with the axes exchanged: the band starts at column x and grows to the
    // right.
    DrawEdgeLine(true, x, y0, y1, width, x + width / 2.0, cap, colour, source);
}

void Cy_VGRasterizer::DrawEdgeLineLeft(int32_t x, int32_t y0, int32_t y1, int32_t width, int32_t cap,
                                       uint32_t colour, Cy_VGColorSource* source)
{
    // As DrawEdgeLineAbove with the axes exchanged: the band's last column is x - 1.
    DrawEdgeLine(true, Moved(x, -int64_t(width)), y0, y1, width, x - width / 2.0, cap, colour, source);
}

// ---- stroked lines ----

// The stroker (behind the dasher when a pattern is given) set up for one
// outline; false when the pattern cuts nothing usable.
bool Cy_VGRasterizer::BeginStroke(double width, const Cy_VGDashPattern* pattern, int32_t cap, int32_t join)
{
    // The dasher is touched only when there is a pattern, and an unusable pattern stops here
    // before the stroker is changed.
    if (pattern) {
        dasher.SetPattern(*pattern);
        if (!dasher.Usable())
            return false;
        dasher.RemoveAll();
    }
    stroker.SetWidth(width);
    stroker.lineCap = cap;
    stroker.lineJoin = join;
    stroker.RemoveAll();
    // This comes last because the stroker's reach is read from the settings made above. The dasher
    // gets the same box, so both stages judge an outline against the same area.
    stroker.cullBox = dasher.cullBox = StrokeCullBox(stroker);
    return true;
}

// Finds the part of the path's own space that can show on the target: the visible box taken back
// through the inverse matrix, then widened by the stroker's reach. Under the identity, a clip of 0
// to 100 and a reach of 5 give -6 to 106.
Cy_VGCullBox Cy_VGRasterizer::StrokeCullBox(const Cy_VGStroker& stroker) const
{
    Cy_VGCullBox box;
    const double reach = stroker.Reach();
    Cy_VGTransform back = matrix;
    // Without a finite reach or a usable inverse, or under perspective, no box is worked out and
    // the default one is returned. Invert works on the copy, so the drawing matrix stays as it
    // was.
    if (!std::isfinite(reach) || matrix.kind == Cy_VGTransform::kPerspective || !back.Invert())
        return box;
    // One pixel of margin is added on each side in target space, before the corners go back
    // through the matrix and are scaled by it.
    const double left = double(std::max(clipBox.left, bound.left)) - 1;
    const double top = double(std::max(clipBox.top, bound.top)) - 1;
    const double right = double(std::min(clipBox.right, bound.right)) + 1;
    const double bottom = double(std::min(clipBox.bottom, bound.bottom)) + 1;
    // Starting inside out lets the first corner set all four sides.
    box.x0 = box.y0 = HUGE_VAL;
    box.x1 = box.y1 = -HUGE_VAL;
    // All four corners are needed: under a rotation or a skew, two opposite ones would not give
    // the extremes.
    for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {right, bottom}, {left, bottom}}) {
        double ux = x, uy = y;
        back.TransformPoint(ux, uy);
        box.x0 = std::min(box.x0, ux);
        box.y0 = std::min(box.y0, uy);
        box.x1 = std::max(box.x1, ux);
        box.y1 = std::max(box.y1, uy);
    }
    box.x0 -= reach;
    box.y0 -= reach;
    box.x1 += reach;
    box.y1 += reach;
    // An extreme matrix can send a corner to infinity or NaN; the box is then left inactive.
    box.active = std::isfinite(box.x0) && std::isfinite(box.y0) && std::isfinite(box.x1) && std::isfinite(box.y1);
    return box;
}

// Runs the points through the dasher, when there is a pattern, then the stroker, then the cell
// rasteriser, each stage feeding the next. points holds count pairs of x and y. The stroker's
// miter limit may be changed for this one call and is put back on every way out.
void Cy_VGRasterizer::StrokePoints(const double* points, int32_t count, double width, bool close,
                                   const Cy_VGDashPattern* pattern, int32_t cap, int32_t join, int32_t fillRule,
                                   uint32_t colour, Cy_VGColorSource* source, bool antiAliased)
{
    // Without smoothing, a bevel or round join of a stroke under two pixels
    // wide shows only as a corner pixel missing from a shape drawn through
    // whole-pixel points (its corners' pixel centres lie on the corner):
    // such joins keep their corner as a miter up to a right angle's.
    const double miterLimit = stroker.miterLimit;
    // This has to come before BeginStroke, which sets the join and asks the stroker for its reach.
    if (!antiAliased && width < 2 && join != Cy_VGStroker::kMiterJoin) {
        join = Cy_VGStroker::kMiterJoin;
        stroker.miterLimit = kThinAliasedMiterLimit;
    }
    // A destructor does the restoring because the function can leave by the early return, after a
    // failed allocation or at its end. The limit was saved before the change above.
    struct Restore {
        Cy_VGStroker& stroker;
        double limit;
        ~Restore() { stroker.miterLimit = limit; }
    } restore{stroker, miterLimit};
    // Written as !(width > 0) so that a NaN width is turned away too. BeginStroke stands last, so
    // the stroker and dasher are set up only for input that can be drawn.
    if (!Drawing() || !points || count < 2 || !(width > 0) || !BeginStroke(width, pattern, cap, join))
        return;
    try {
        Cy_VGPathSink& in = pattern ? static_cast<Cy_VGPathSink&>(dasher) : stroker;
        in.AddVertex(points[0], points[1], Cy_VGPathSink::kMoveTo);
        for (int32_t i = 1; i < count; ++i)
            in.AddVertex(points[2 * i], points[2 * i + 1], Cy_VGPathSink::kLineTo);
        if (close)
            in.AddVertex(0, 0, Cy_VGPathSink::kEndPolyClose);
        // The stroker holds no vertices until the dasher has handed over its dashes, so this step
        // has to precede the stroker's Generate.
        if (pattern)
            dasher.Generate(&stroker, true);
        Cy_VGRendererSink sink = BeginPath(fillRule);
        // Set after BeginPath and for this path alone; EndPath switches it off again.
        cellRasterizer.pixelCentres = !antiAliased;
        stroker.Generate(&sink, true);
    } catch (const std::bad_alloc&) {
        // EndPath is not reached on this way out, so the flag is cleared here; otherwise the next
        // path would inherit it.
        cellRasterizer.pixelCentres = false;
        return;  // out of memory: nothing is drawn
    }
    EndPath(colour, source);
}

// As StrokePoints, but the outline comes from a generator whose fields the caller has already
// filled in. There is no unsmoothed form here, so joins and miter limit are used as given.
void Cy_VGRasterizer::StrokeShape(Cy_VGPathGenerator& shape, double width, const Cy_VGDashPattern* pattern,
                                  int32_t cap, int32_t join, uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || !(width > 0) || !BeginStroke(width, pattern, cap, join))
        return;
    try {
        // With a pattern the shape goes to the dasher and the dashes to the stroker; without one
        // the shape goes to the stroker directly.
        if (pattern) {
            shape.Generate(&dasher, true);
            dasher.Generate(&stroker, true);
        } else {
            shape.Generate(&stroker, true);
        }
        Cy_VGRendererSink sink = BeginPath(Cy_VGPathRenderer::kNonZero);
        stroker.Generate(&sink, true);
    } catch (const std::bad_alloc&) {
        return;  // out of memory: nothing is drawn
    }
    EndPath(colour, source);
}

// The filling counterpart of StrokeShape: the generator, set up by the caller, feeds the cell
// rasteriser with no stroker between them.
void Cy_VGRasterizer::FillShape(Cy_VGPathGenerator& shape, int32_t fillRule, uint32_t colour,
                                Cy_VGColorSource* source)
{
    if (!Drawing())
        return;
    Cy_VGRendererSink sink = BeginPath(fillRule);
    shape.Generate(&sink, true);
    EndPath(colour, source);
}

void Cy_VGRasterizer::DrawLine(double x0, double y0, double x1, double y1, double width, int32_t cap,
                               uint32_t colour, Cy_VGColorSource* source)
{
    const double line[4] = {x0, y0, x1, y1};
    // A single segment needs no winding rule of its own.
    StrokePoints(line, 2, width, false, nullptr, cap, 1, cellRasterizer.fillRule, colour, source);
}

void Cy_VGRasterizer::DrawPolyline(const double* points, int32_t count, double width, bool close, int32_t cap,
                                   int32_t join, uint32_t colour, Cy_VGColorSource* source, bool antiAliased)
{
    StrokePoints(points, count, width, close, nullptr, cap, join, Cy_VGPathRenderer::kNonZero, colour, source,
                 antiAliased);
}

void Cy_VGRasterizer::DrawDashedPolyline(const double* points, int32_t count, double width, bool close,
                                         const Cy_VGDashPattern* pattern, int32_t cap, int32_t join,
                                         uint32_t colour, Cy_VGColorSource* source, bool antiAliased)
{
    // A missing pattern draws nothing. Passed on as null, it would make StrokePoints draw a solid
    // line.
    if (!pattern)
        return;
    StrokePoints(points, count, width, close, pattern, cap, join, Cy_VGPathRenderer::kNonZero, colour, source,
                 antiAliased);
}

// ---- fills ----

void Cy_VGRasterizer::FillRect(const Cy_VGRect& rect, uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect))
        return;
    int64_t dx = 0, dy = 0;
    // The integer rectangle is used when the matrix allows it; otherwise the same edges become a
    // path.
    if (WholePixelOffset(dx, dy)) {
        DrawRectSource(rect, dx, dy, colour, source);
        return;
    }
    FillRectPath(rect.left, rect.top, rect.right, rect.bottom, colour, source);
}

void Cy_VGRasterizer::FillRoundRect(const Cy_VGRect& rect, int32_t rx, int32_t ry, uint32_t colour,
                                    Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect))
        return;
    int64_t dx = 0, dy = 0;
    // The corner tables are asked for equal radii up to 24. Unequal or larger radii take the path
    // even when the matrix is a whole-pixel move.
    if (rx == ry && rx <= 24 && WholePixelOffset(dx, dy)) {
        // A negative radius means square corners, matching SetRoundedRect, which also raises
        // negative radii to 0.
        const int32_t r = std::max(rx, 0);
        UseSource(cornerRectSource);
        cornerRectSource.SetBox(Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx),
                                Moved(rect.bottom, dy), 0, Cy_VGRoundFillTable(r), r);
        Draw(cornerRectSource, colour, source);
        return;
    }
    // 15 is 1 + 2 + 4 + 8, all four corners rounded.
    FillRoundRectPath(rect, rx, ry, 15, colour, source);
}

void Cy_VGRasterizer::FillRoundRectCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry, bool topLeft,
                                           bool topRight, bool bottomRight, bool bottomLeft, uint32_t colour,
                                           Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect))
        return;
    const int corners = CornerBits(topLeft, topRight, bottomRight, bottomLeft);
    FillRoundRectPath(rect, rx, ry, corners, colour, source);
}

// corners: 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left; the
// others get radius 0. The generator scales the radii down together until
// neighbouring corners fit along each side.
void Cy_VGRasterizer::SetRoundedRect(double x0, double y0, double x1, double y1, double rx, double ry, int corners)
{
    rx = std::max(rx, 0.0);
    ry = std::max(ry, 0.0);
    // Yields the radius for a chosen corner and 0 for the others: with corners = 5, the first and
    // third pairs get rx and ry, and the second and fourth stay square.
    auto pick = [&](int bit, double r) { return (corners & bit) ? r : 0.0; };
    roundedRect.SetRect(x0, y0, x1, y1);
    roundedRect.rx1 = pick(1, rx);
    roundedRect.ry1 = pick(1, ry);
    roundedRect.rx2 = pick(2, rx);
    roundedRect.ry2 = pick(2, ry);
    roundedRect.rx3 = pick(4, rx);
    roundedRect.ry3 = pick(4, ry);
    roundedRect.rx4 = pick(8, rx);
    roundedRect.ry4 = pick(8, ry);
}

void Cy_VGRasterizer::FillRoundRectPath(const Cy_VGRect& rect, double rx, double ry, int corners, uint32_t colour,
                                        Cy_VGColorSource* source)
{
    SetRoundedRect(rect.left, rect.top, rect.right, rect.bottom, rx, ry, corners);
    FillShape(roundedRect, Cy_VGPathRenderer::kEvenOdd, colour, source);
}

void Cy_VGRasterizer::FillPolygon(const double* points, int32_t count, uint32_t colour, Cy_VGColorSource* source)
{
    // Fewer than three points enclose no area. AddPolygon reads points[0] without a test, so this
    // check has to come first.
    if (!Drawing() || !points || count < 3)
        return;
    AddPolygon(points, count);
    EndPath(colour, source);
}

// Opens the path but does not end it; the caller has to follow with EndPath, as FillPolygon does.
void Cy_VGRasterizer::AddPolygon(const double* points, int32_t count)
{
    Cy_VGRendererSink sink = BeginPath(Cy_VGPathRenderer::kNonZero);
    sink.AddVertex(points[0], points[1], Cy_VGPathSink::kMoveTo);
    for (int32_t i = 1; i < count; ++i)
        sink.AddVertex(points[2 * i], points[2 * i + 1], Cy_VGPathSink::kLineTo);
    // The outline is closed by a line back to the first point. If the caller already repeated that
    // point at the end, this adds a line of no length.
    sink.AddVertex(points[0], points[1], Cy_VGPathSink::kLineTo);
}

void Cy_VGRasterizer::FillEllipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry, uint32_t colour,
                                  Cy_VGColorSource* source)
{
    // The integers widen to double without loss, and DrawPoint makes the Drawing() test.
    DrawPoint(cx, cy, rx, ry, colour, source);
}

void Cy_VGRasterizer::DrawPoint(double x, double y, double rx, double ry, uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing())
        return;
    ellipse.cx = x;
    ellipse.cy = y;
    ellipse.rx = rx;
    ellipse.ry = ry;
    FillShape(ellipse, Cy_VGPathRenderer::kEvenOdd, colour, source);
}

void Cy_VGRasterizer::FillRing(double cx, double cy, double rx, double ry, double width, uint32_t colour,
                               Cy_VGColorSource* source)
{
    if (!Drawing() || !(width > 0))
        return;
    ring.cx = cx;
    ring.cy = cy;
    ring.rx = rx;
    ring.ry = ry;
    ring.width = width;
    // Under even-odd, the area inside both of the ring's contours counts as outside, which keeps
    // the middle open.
    FillShape(ring, Cy_VGPathRenderer::kEvenOdd, colour, source);
}

void Cy_VGRasterizer::DrawEllipse(double cx, double cy, double rx, double ry, double width, uint32_t colour,
                                  Cy_VGColorSource* source)
{
    // The same ellipse generator serves DrawPoint, so its fields are set afresh each time.
    // StrokeShape makes the tests for width and Drawing().
    ellipse.cx = cx;
    ellipse.cy = cy;
    ellipse.rx = rx;
    ellipse.ry = ry;
    StrokeShape(ellipse, width, nullptr, 0, 1, colour, source);
}

// ---- outlines ----

void Cy_VGRasterizer::DrawRectFrame(const Cy_VGRect& rect, int32_t width, int32_t join, uint32_t colour,
                                    Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect) || width <= 0)
        return;
    // Past this test both sides are longer than twice the width, so the frames below always have
    // an opening. A rectangle 10 wide with width 5 is filled instead.
    if (BorderFills(rect, width)) {
        FillRect(rect, colour, source);
        return;
    }
    int64_t dx = 0, dy = 0;
    if (WholePixelOffset(dx, dy)) {
        // The one-colour shortcut for square corners, the frame's equivalent of the FillSolidBox
        // way in DrawRectSource. Drawing() was tested at the top, as this does not pass through
        // Draw.
        if (join == 0 && !source && BoxOnly()) {
            FillSolidFrame(Cy_VGRect{Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx),
                                     Moved(rect.bottom, dy)},
                           width, colour);
            return;
        }
        if (join == 0) {
            UseSource(borderSource);
            borderSource.SetBox(Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx),
                                Moved(rect.bottom, dy), width, nullptr, 0);
            Draw(borderSource, colour, source);
            return;
        }
        // Joins 1 and 2 have corner tables for widths 1 to 8. Thicker frames and other joins fall
        // through to the path below, even at whole pixels.
        if ((join == 1 || join == 2) && width <= 8) {
            const Cy_VGCornerTable* table = Cy_VGFrameTable(join, width);
            UseSource(cornerFrameSource);
            cornerFrameSource.SetBox(Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx),
                                     Moved(rect.bottom, dy), width, table, table->rowCount);
            Draw(cornerFrameSource, colour, source);
            return;
        }
    }
    // The generator gets the unmoved rectangle, because the path is taken through the matrix
    // later; adding dx and dy here would move the frame twice.
    frame.x0 = rect.left;
    frame.y0 = rect.top;
    frame.x1 = rect.right;
    frame.y1 = rect.bottom;
    frame.width = width;
    frame.cornerStyle = join;
    FillShape(frame, Cy_VGPathRenderer::kEvenOdd, colour, source);
}

void Cy_VGRasterizer::DrawDashedRectFrame(const Cy_VGRect& rect, int32_t width, const Cy_VGDashPattern* pattern,
                                          int32_t cap, int32_t join, uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect) || width <= 0 || !Cy_VGDashFrameRenderer::PatternUsable(pattern))
        return;
    // The dash frame sources cover cap 0 and join 0 up to width 8. Anything else goes through the
    // dasher and stroker.
    if (width > 8 || cap != 0 || join != 0) {
        // A stroke lies half on each side of its line, so the line is inset by half the width to
        // keep the outer edge on rect: a side from 0 to 20 with width 4 is stroked along 2 to 18.
        const double h = width / 2.0;
        rectangle.x0 = rect.left + h;
        rectangle.y0 = rect.top + h;
        rectangle.x1 = rect.right - h;
        rectangle.y1 = rect.bottom - h;
        StrokeShape(rectangle, width, pattern, cap, join, colour, source);
        return;
    }
    int64_t dx = 0, dy = 0;
    if (WholePixelOffset(dx, dy)) {
        UseSource(frameSource);
        frameSource.SetBox(Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx), Moved(rect.bottom, dy),
                           width, nullptr, 0);
        frameSource.SetPattern(pattern);
        Draw(frameSource, colour, source);
        return;
    }
    dashedFrame.x0 = rect.left;
    dashedFrame.y0 = rect.top;
    dashedFrame.x1 = rect.right;
    dashedFrame.y1 = rect.bottom;
    dashedFrame.width = width;
    dashedFrame.SetPattern(pattern);
    FillShape(dashedFrame, Cy_VGPathRenderer::kNonZero, colour, source);
}

void Cy_VGRasterizer::DrawRoundRectFrame(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width,
                                         uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect) || width <= 0)
        return;
    if (BorderFills(rect, width)) {
        FillRoundRect(rect, rx, ry, colour, source);
        return;
    }
    int64_t dx = 0, dy = 0;
    // Given the test above, width <= 1 means exactly 1 here. One-pixel rings with equal radii from
    // 1 to 8 come from a table; everything else, radius 0 included, is built as a path.
    if (width <= 1 && rx == ry && rx >= 1 && rx <= 8 && WholePixelOffset(dx, dy)) {
        const Cy_VGCornerTable* table = Cy_VGRingTable(rx);
        UseSource(cornerFrameSource);
        cornerFrameSource.SetBox(Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx),
                                 Moved(rect.bottom, dy), width, table, table->rowCount);
        Draw(cornerFrameSource, colour, source);
        return;
    }
    DrawRoundFramePath(rect, rx, ry, width, 15, 0, colour, source);
}

void Cy_VGRasterizer::DrawRoundRectFrameCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width,
                                                bool topLeft, bool topRight, bool bottomRight, bool bottomLeft,
                                                int32_t join, uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect) || width <= 0)
        return;
    if (BorderFills(rect, width)) {
        // The border leaves no opening, so the fill keeps the chosen corners; join has no part in
        // it.
        FillRoundRectCorners(rect, rx, ry, topLeft, topRight, bottomRight, bottomLeft, colour, source);
        return;
    }
    const int corners = CornerBits(topLeft, topRight, bottomRight, bottomLeft);
    DrawRoundFramePath(rect, rx, ry, width, corners, join, colour, source);
}

void Cy_VGRasterizer::DrawRoundFramePath(const Cy_VGRect& rect, double rx, double ry, int32_t width, int corners,
                                         int32_t join, uint32_t colour, Cy_VGColorSource* source)
{
    // Radii past half a side would fold the outer contour over itself.
    rx = std::clamp(rx, 0.0, (double(rect.right) - rect.left) / 2);
    // On a rectangle 30 by 10, a radius of 8 both ways stays 8 across but becomes 5 down.
    ry = std::clamp(ry, 0.0, (double(rect.bottom) - rect.top) / 2);
    roundedFrame.x0 = rect.left;
    roundedFrame.y0 = rect.top;
    roundedFrame.x1 = rect.right;
    roundedFrame.y1 = rect.bottom;
    for (int i = 0; i < 4; ++i) {
        // Bit i belongs to corner i, in the order CornerBits packs them: top-left, top-right,
        // bottom-right, bottom-left.
        roundedFrame.rx[i] = (corners & (1 << i)) ? rx : 0.0;
        roundedFrame.ry[i] = (corners & (1 << i)) ? ry : 0.0;
    }
    roundedFrame.width = width;
    roundedFrame.cornerStyle = join;
    FillShape(roundedFrame, Cy_VGPathRenderer::kEvenOdd, colour, source);
}

void Cy_VGRasterizer::DrawRoundRectStroke(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width,
                                          const Cy_VGDashPattern* pattern, int32_t cap, int32_t join,
                                          uint32_t colour, Cy_VGColorSource* source)
{
    DrawRoundRectStrokeCorners(rect, rx, ry, width, pattern, cap, true, true, true, true, join, colour, source);
}

void Cy_VGRasterizer::DrawRoundRectStrokeCorners(const Cy_VGRect& rect, int32_t rx, int32_t ry, int32_t width,
                                                 const Cy_VGDashPattern* pattern, int32_t cap, bool topLeft,
                                                 bool topRight, bool bottomRight, bool bottomLeft, int32_t join,
                                                 uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect) || width <= 0)
        return;
    if (BorderFills(rect, width)) {
        FillRoundRectCorners(rect, rx, ry, topLeft, topRight, bottomRight, bottomLeft, colour, source);
        return;
    }
    // The stroke runs along a line inset by half the width, so its outer edge follows rect.
    const double h = width / 2.0;
    // Radii shrink by the same inset to keep the outer curve: a radius of 6 with width 4 gives 4
    // on the centre line, while a radius of 2 gives 0. If either radius is used up, all four
    // corners become square.
    const double r1 = rx - h, r2 = ry - h;
    // Corners whose radii do not outlast the inset stay square.
    const int corners = r1 > 0 && r2 > 0 ? CornerBits(topLeft, topRight, bottomRight, bottomLeft) : 0;
    SetRoundedRect(rect.left + h, rect.top + h, rect.right - h, rect.bottom - h, r1, r2, corners);
    StrokeShape(roundedRect, width, pattern, cap, join, colour, source);
}

// ---- dots and masks ----

void Cy_VGRasterizer::DrawDotGrid(const Cy_VGRect& rect, int32_t stepX, int32_t stepY, uint32_t colour,
                                  Cy_VGColorSource* source)
{
    if (!Drawing() || Empty(rect))
        return;
    int64_t dx = 0, dy = 0;
    // The grid has no path form, so under any matrix beyond translation nothing is drawn.
    if (!WholePixelOffset(dx, dy))
        return;
    UseSource(dotGridSource);
    dotGridSource.SetBox(Moved(rect.left, dx), Moved(rect.top, dy), Moved(rect.right, dx), Moved(rect.bottom, dy),
                         stepX, nullptr, 0);
    dotGridSource.secondValue = stepY;
    Draw(dotGridSource, colour, source);
}

void Cy_VGRasterizer::FillAlphaMask(const uint8_t* mask, int32_t x, int32_t y, int32_t width, int32_t height,
                                    const Cy_VGRect* hole, uint32_t colour, Cy_VGColorSource* source)
{
    if (!Drawing() || !mask || width <= 0 || height <= 0)
        return;
    int64_t dx = 0, dy = 0;
    // The direct fill takes one colour at whole pixels, and not while a clip is being collected,
    // because it bypasses Draw, where collecting happens.
    if (!collect_ && !source && WholePixelOffset(dx, dy)) {
        // The far edges add offset and size in 64 bits and are clamped once, so x + width cannot
        // overflow on the way.
        const Cy_VGRect box{Moved(x, dx), Moved(y, dy), Moved(x, dx + width), Moved(y, dy + height)};
        // Mask rows have to be padded to a multiple of 4 bytes: a width of 5 gives (5 + 3) & ~3 =
        // 8, and a width of 8 stays 8. Moved keeps the + 3 from overflowing at the largest widths.
        const int32_t stride = Moved(width, 3) & ~3;
        if (!hole) {
            FillMaskWithColor(mask, stride, box, nullptr, colour);
            return;
        }
        // The hole is given in the same coordinates as the mask, so it takes the same offset.
        const Cy_VGRect moved{Moved(hole->left, dx), Moved(hole->top, dy), Moved(hole->right, dx),
                              Moved(hole->bottom, dy)};
        FillMaskWithColor(mask, stride, box, &moved, colour);
        return;
    }
    UseSource(rectSource);
    UseSource(cellRasterizer);
    // Set by hand because this road does not go through BeginPath.
    cellRasterizer.fillRule = Cy_VGPathRenderer::kEvenOdd;
    // The position and the hole are passed unmoved here, unlike in the direct fill above, where
    // the offset is already added.
    maskSource.SetMask(x, y, width, height, hole, mask);
    Draw(maskSource, colour, source);
}
