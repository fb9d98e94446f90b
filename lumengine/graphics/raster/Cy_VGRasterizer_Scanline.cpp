// The outline rasteriser: vertex intake, the clip-box clipper and the
// sweep of sorted cells into bands.
#include "lumengine/graphics/raster/Cy_VGRasterizer_Scanline.h"

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "lumengine/graphics/raster/Cy_VGBandRefill.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

// A point past a corner carries two bits: right and below gives 3. ClipLine's case numbers are
// built from these values.
constexpr int32_t kFlagRight = 1, kFlagBelow = 2, kFlagLeft = 4, kFlagAbove = 8;
constexpr int32_t kFlagsY = kFlagBelow | kFlagAbove;

// Pixels to subpixels, rounding half away from zero; |v| <= kVGCoordLimit.
inline int32_t Fixed(double v)
{
    const double s = v * 256.0;
    return int32_t(s < 0 ? s - 0.5 : s + 0.5);
}

inline bool WithinLimit(double x, double y)
{
    return std::abs(x) <= kVGCoordLimit && std::abs(y) <= kVGCoordLimit;
}

inline double ToLimit(double v)
{
    return std::clamp(v, -kVGCoordLimit, kVGCoordLimit);
}

// rnd(a * b / c) in double precision.
inline int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    // The product of two 32-bit differences can overflow int64_t, so it is formed in double.
    // Callers must keep c from being zero.
    const double v = double(a) * double(b) / double(c);
    return int64_t(v < 0 ? v - 0.5 : v + 0.5);
}

inline int32_t ClampClip(int32_t v)
{
    return std::clamp(v, -Cy_VGRasterizer_Scanline::kClipLimit, Cy_VGRasterizer_Scanline::kClipLimit);
}

}  // namespace

Cy_VGRasterizer_Scanline::Cy_VGRasterizer_Scanline(const Cy_VGPainterClip* painter, const Cy_VGTransform* transform)
    : Cy_VGRasterizer(painter, transform)
{
    Reset();
}

void Cy_VGRasterizer_Scanline::Reset()
{
    m_cells.Reset();
    m_status = kNothing;
    m_refused = false;
    const Cy_Rect& box = ClipBox();
    // The box may arrive with its sides swapped. Ordering them keeps a point from being both left
    // and right of it, which ClipLine's switch has no case for.
    const int32_t x1 = ClampClip(std::min(box.left, box.right)), x2 = ClampClip(std::max(box.left, box.right));
    const int32_t y1 = ClampClip(std::min(box.top, box.bottom)), y2 = ClampClip(std::max(box.top, box.bottom));
    m_clipX1 = x1 * 256;
    m_clipY1 = y1 * 256;
    m_clipX2 = x2 * 256;
    m_clipY2 = y2 * 256;
    m_clipRight = x2;
    // The last point stays (a line may follow without a move), but its
    // flags must be those of the new box: stale ones would let a segment
    // outside the box through unclipped.
    m_lastFlags = ClipFlags(m_lastX, m_lastY);
}

bool Cy_VGRasterizer_Scanline::MapVertex(double& x, double& y)
{
    if (m_transform)
        m_transform->TransformPoint(x, y);
    // Tested after the transform, so a finite input that overflows on its way to device space is
    // refused too.
    return std::isfinite(x) && std::isfinite(y);
}

void Cy_VGRasterizer_Scanline::PushVertex(double x, double y, uint32_t cmd)
{
    if (cmd == VGCmdMoveTo) {
        // Sorted cells mean the previous shape has been prepared for drawing. Until then a move
        // adds another contour to the same shape. Reset also clears m_refused, so this test comes
        // first.
        if (m_cells.Sorted())
            Reset();
        if (m_refused)
            return;
        if (!MapVertex(x, y)) {
            m_refused = true;
            return;
        }
        m_startDX = m_lastDX = x;
        m_startDY = m_lastDY = y;
        m_startX = m_lastX = Fixed(ToLimit(x));
        m_startY = m_lastY = Fixed(ToLimit(y));
        m_lastFlags = ClipFlags(m_lastX, m_lastY);
        m_status = kMoved;
    } else if (VGCmdIsVertex(cmd)) {
        if (m_refused)
            return;
        if (!MapVertex(x, y)) {
            m_refused = true;
            return;
        }
        LineToDevice(x, y);
        m_status = kLined;
    } else if (VGCmdClosesContour(cmd)) {
        // Closing needs a line since the last move or close, so a repeated close does nothing. The
        // stored start rounds to the same subpixel as the move did, which leaves no gap.
        if (m_status != kLined || m_refused)
            return;
        LineToDevice(m_startDX, m_startDY);
        m_status = kClosed;
    }
}

// Leaves m_status and the contour's start point alone. The doubles are updated so that a following
// PushVertex line starts from here.
void Cy_VGRasterizer_Scanline::MoveToFixed(int32_t x, int32_t y)
{
    m_lastX = x;
    m_lastY = y;
    m_lastFlags = ClipFlags(x, y);
    m_lastDX = x / 256.0;
    m_lastDY = y / 256.0;
}

void Cy_VGRasterizer_Scanline::LineToFixed(int32_t x, int32_t y)
{
    ClipLine(x, y);
    m_lastDX = x / 256.0;
    m_lastDY = y / 256.0;
}

void Cy_VGRasterizer_Scanline::LineToDevice(double x, double y)
{
    // Tested in doubles because m_lastX and m_lastY may already be pinned to the limit and no
    // longer show where the edge came from.
    if (WithinLimit(x, y) && WithinLimit(m_lastDX, m_lastDY))
        ClipLine(Fixed(x), Fixed(y));
    else
        LineBeyondLimit(x, y);
    m_lastDX = x;
    m_lastDY = y;
}

void Cy_VGRasterizer_Scanline::LineBeyondLimit(double x, double y)
{
    // Cut the edge where it crosses the limit lines and pull each part onto
    // the limit square. A part beyond a side lies beyond the clip box too:
    // pulled onto the side it keeps its rows (its winding, right or left of
    // the box) or stays above or below the box, so the box sees the same
    // coverage. Quarters keep the differences of huge values finite.
    const double x0 = m_lastDX, y0 = m_lastDY;
    const double qx = x / 4 - x0 / 4, qy = y / 4 - y0 / 4;
    double cuts[4];
    int n = 0;
    // t is the crossing's fraction along the edge. With L the limit, an edge from x0 = 0 to x = 4L
    // has qx = L and t = (L/4) / L = 0.25. Exactly one end lies below the limit line, so the
    // divisor is not zero.
    auto cut = [&](double from, double to, double quarterDelta, double edge) {
        if ((from < edge) != (to < edge)) {
            const double t = (edge / 4 - from / 4) / quarterDelta;
            if (t > 0 && t < 1)
                cuts[n++] = t;
        }
    };
    cut(x0, x, qx, kVGCoordLimit);
    cut(x0, x, qx, -kVGCoordLimit);
    cut(y0, y, qy, kVGCoordLimit);
    cut(y0, y, qy, -kVGCoordLimit);
    // At most four cuts: an insertion sort in place.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j)
            std::swap(cuts[j], cuts[j - 1]);
    for (int i = 0; i < n; ++i) {
        const double px = 4 * (x0 / 4 + cuts[i] * qx), py = 4 * (y0 / 4 + cuts[i] * qy);
        ClipLine(Fixed(ToLimit(px)), Fixed(ToLimit(py)));
    }
    ClipLine(Fixed(ToLimit(x)), Fixed(ToLimit(y)));
}

int32_t Cy_VGRasterizer_Scanline::ClipFlags(int32_t x, int32_t y) const
{
    return (x > m_clipX2 ? kFlagRight : 0) | (y > m_clipY2 ? kFlagBelow : 0) | (x < m_clipX1 ? kFlagLeft : 0) |
           (y < m_clipY1 ? kFlagAbove : 0);
}

void Cy_VGRasterizer_Scanline::ClipLine(int32_t x2i, int32_t y2i)
{
    const int32_t f1 = m_lastFlags, f2 = ClipFlags(x2i, y2i);
    const int64_t x1 = m_lastX, y1 = m_lastY, x2 = x2i, y2 = y2i;
    // The last point moves before the early return, so a dropped segment still leaves the next one
    // starting in the right place.
    m_lastX = x2i;
    m_lastY = y2i;
    m_lastFlags = f2;
    // With both ends above or both below, no row of the box is crossed, so not even winding is
    // lost.
    if ((f1 & kFlagsY) == (f2 & kFlagsY) && (f1 & kFlagsY) != 0)
        return;

    const int64_t left = m_clipX1, right = m_clipX2;
    auto yAt = [&](int64_t edge) { return y1 + MulDiv(edge - x1, y2 - y1, x2 - x1); };
    auto flagsY = [&](int64_t y) { return (y > m_clipY2 ? kFlagBelow : 0) | (y < m_clipY1 ? kFlagAbove : 0); };

    // The start's bits are shifted up by one: start right is 2, start left 8, end right 1, end
    // left 4. Right to left is therefore 2 + 4 = 6.
    switch (((f1 & (kFlagRight | kFlagLeft)) << 1) | (f2 & (kFlagRight | kFlagLeft))) {
    case 0:  // inside, inside
        ClipInY(x1, y1, x2, y2, f1, f2);
        break;
    // With the right edge at pixel 100, a line from (0, 0) to (200, 100) meets it at y = 50. It
    // becomes (0, 0)-(100, 50) and then the vertical (100, 50)-(100, 100), so the lower rows keep
    // their winding.
    case 1: {  // inside, right
        const int64_t y3 = yAt(right);
        const int32_t f3 = flagsY(y3);
        ClipInY(x1, y1, right, y3, f1, f3);
        ClipInY(right, y3, right, y2, f3, f2);
        break;
    }
    case 2: {  // right, inside
        const int64_t y3 = yAt(right);
        const int32_t f3 = flagsY(y3);
        ClipInY(right, y1, right, y3, f1, f3);
        ClipInY(right, y3, x2, y2, f3, f2);
        break;
    }
    case 3:  // right, right
        ClipInY(right, y1, right, y2, f1, f2);
        break;
    case 4: {  // inside, left
        const int64_t y3 = yAt(left);
        const int32_t f3 = flagsY(y3);
        ClipInY(x1, y1, left, y3, f1, f3);
        ClipInY(left, y3, left, y2, f3, f2);
        break;
    }
    case 6: {  // right, left
        const int64_t y3 = yAt(right), y4 = yAt(left);
        const int32_t f3 = flagsY(y3), f4 = flagsY(y4);
        ClipInY(right, y1, right, y3, f1, f3);
        ClipInY(right, y3, left, y4, f3, f4);
        ClipInY(left, y4, left, y2, f4, f2);
        break;
    }
    case 8: {  // left, inside
        const int64_t y3 = yAt(left);
        const int32_t f3 = flagsY(y3);
        ClipInY(left, y1, left, y3, f1, f3);
        ClipInY(left, y3, x2, y2, f3, f2);
        break;
    }
    case 9: {  // left, right
        const int64_t y3 = yAt(left), y4 = yAt(right);
        const int32_t f3 = flagsY(y3), f4 = flagsY(y4);
        ClipInY(left, y1, left, y3, f1, f3);
        ClipInY(left, y3, right, y4, f3, f4);
        ClipInY(right, y4, right, y2, f4, f2);
        break;
    }
    case 12:  // left, left
        ClipInY(left, y1, left, y2, f1, f2);
        break;
    default:
        break;
    }
}

void Cy_VGRasterizer_Scanline::ClipInY(int64_t xa, int64_t ya, int64_t xb, int64_t yb, int32_t fa, int32_t fb)
{
    fa &= kFlagsY;
    fb &= kFlagsY;
    if ((fa | fb) == 0) {
        m_cells.Line(int32_t(xa), int32_t(ya), int32_t(xb), int32_t(yb));
        return;
    }
    // Equal flags here put the whole piece above or below the box. Past this test ya and yb
    // differ, so the divisors below are not zero.
    if (fa == fb)
        return;
    int64_t tx1 = xa, ty1 = ya, tx2 = xb, ty2 = yb;
    if (fa & kFlagAbove) {
        // Each cut is measured from the uncut ends, so the second does not inherit the first one's
        // rounding. With the top edge at 0, (0, -256)-(512, 256) starts at x = 256 * 512 / 512 =
        // 256.
        tx1 = xa + MulDiv(m_clipY1 - ya, xb - xa, yb - ya);
        ty1 = m_clipY1;
    }
    if (fa & kFlagBelow) {
        tx1 = xa + MulDiv(m_clipY2 - ya, xb - xa, yb - ya);
        ty1 = m_clipY2;
    }
    if (fb & kFlagAbove) {
        tx2 = xa + MulDiv(m_clipY1 - ya, xb - xa, yb - ya);
        ty2 = m_clipY1;
    }
    if (fb & kFlagBelow) {
        tx2 = xa + MulDiv(m_clipY2 - ya, xb - xa, yb - ya);
        ty2 = m_clipY2;
    }
    m_cells.Line(int32_t(tx1), int32_t(ty1), int32_t(tx2), int32_t(ty2));
}

bool Cy_VGRasterizer_Scanline::PrepareScan()
{
    // SweepRow reads cells in sorted order, and the sorted state also tells the next move-to to
    // begin a new shape.
    m_cells.Sort();
    if (m_refused || m_cells.Count() == 0)
        return false;
    m_regionCursor = 0;
    m_currentRow = m_cells.MinY();
    return m_cells.MaxX() > m_cells.MinX() && m_cells.MaxY() > m_cells.MinY() && ClipBox().bottom >= ClipBox().top;
}

// Takes 256 as one full winding and drops the sign, so a contour's direction alone does not change
// its cover. Non-zero clips larger values to 255. Even-odd repeats every 512: winding 2 gives 512,
// then 0; winding 3 gives 768, then 256, then 255; an area of 300 gives 212.
uint8_t Cy_VGRasterizer_Scanline::Coverage(int64_t area) const
{
    if (area < 0)
        area = -area;
    if (fillRule == kFillEvenOdd) {
        area &= 511;
        if (area > 256)
            area = 512 - area;
    }
    return uint8_t(area > 255 ? 255 : area);
}

namespace {

// The sweep's output under a coverage region: each pixel at the smaller of
// its cover and the region's there.
class MaskedOut
{
public:
    MaskedOut(Cy_VGScanlineBand& band, const Cy_VGScanlineBand& mask) : m_band(band), m_mask(mask) {}

    void Cell(int32_t x, uint8_t cover)
    {
        // The cursor does not move back, so cells and runs must come in rising x, and each row
        // needs a new MaskedOut.
        while (m_cursor < m_mask.count && m_mask.spans[m_cursor]->right <= x)
            ++m_cursor;
        if (m_cursor == m_mask.count || m_mask.spans[m_cursor]->left > x)
            return;
        const Cy_VGSpan& span = *m_mask.spans[m_cursor];
        const uint8_t limit = span.cover ? span.cover : span.covers[x - span.left];
        m_band.AddCell(x, std::min(limit, cover));
    }
    void Run(int32_t left, int32_t right, uint8_t cover) { m_band.AddSpanMasked(m_mask, m_cursor, left, right, cover); }

private:
    Cy_VGScanlineBand& m_band;
    const Cy_VGScanlineBand& m_mask;
    int32_t m_cursor = 0;
};

}  // namespace

bool Cy_VGRasterizer_Scanline::NextBand(Cy_VGScanlineBand& band)
{
    if (!m_cells.Sorted() || m_cells.Count() == 0 || m_refused) {
        EmptyBand(band);
        return false;
    }
    if (ClipRegion()) {
        // Emptied once for the whole loop: a row for which SweepRow returns false has left no
        // spans to clear.
        EmptyBand(band);
        while (m_currentRow <= m_cells.MaxY()) {
            const Cy_VGScanlineBand* mask = WalkRegion(m_cells.MaxY() + 1);
            if (!mask)
                return false;
            MaskedOut out(band, *mask);
            if (SweepRow(band, out))
                return true;
        }
        return false;
    }
    // Without a region the band's own span records are written again.
    Cy_VGBandRefill out(band);
    while (m_currentRow <= m_cells.MaxY())
        if (SweepRow(band, out))
            return true;
    return false;
}

template <class Out>
bool Cy_VGRasterizer_Scanline::SweepRow(Cy_VGScanlineBand& band, Out& out)
{
    const Cy_VGOutlineCells::Row& row = m_cells.RowAt(m_currentRow);
    const Cy_VGCell* cells = m_cells.SortedCells() + row.first;
    int32_t n = row.count;
    int64_t winding = 0;
    band.top = m_currentRow;
    // The row advances even when it yields no spans; the loops in NextBand rely on this to end.
    band.bottom = ++m_currentRow;
    while (n > 0) {
        const Cy_VGCell* cell = cells;
        int32_t x = cell->x;
        int64_t area = cell->area;
        winding += cell->cover;
        while (--n > 0) {
            cell = ++cells;
            if (cell->x != x)
                break;
            area += cell->area;
            winding += cell->cover;
        }
        // Cells come in rising x, so the first one at the right clip edge ends the row. Edges
        // pulled onto that side land there and are not drawn.
        if (x >= m_clipRight)
            break;
        // winding * 512 stands for a pixel wholly covered, and area takes off the part the edges
        // leave bare. Winding 256 with area 65536 gives (131072 - 65536) >> 9 = 128, half cover.
        // With area 0 the pixel has the same cover as those to its right, so x stays and the run
        // below takes it in.
        if (area != 0) {
            if (const uint8_t cover = Coverage((winding * 512 - area) >> 9))
                out.Cell(x, cover);
            ++x;
        }
        // The winding is constant up to the next cell. Nothing is filled after the last cell, so
        // an open outline does not spill to the clip edge.
        if (n > 0 && cell->x > x) {
            if (const uint8_t cover = Coverage(winding))
                out.Run(x, std::min(cell->x, m_clipRight), cover);
        }
    }
    return band.count > 0;
}

}  // namespace lumrt
