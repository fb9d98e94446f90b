// CDC's pixel drawing: brushes, rectangles, pens and lines, shapes (filled
// through the window layer's regions, so their pixels are GDI's), 3-D
// edges, XOR frames and single pixels. Everything is cut to the clip.
#include "gdi/DcState_p.h"

#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace lummfc::gdi;

namespace lummfc::gdi {

bool BrushSampler::Sample(int x, int y, uint32_t* out) const
{
    // Patterns and hatches are laid out from the brush origin and not from the filled rectangle,
    // so fills beside each other line up.
    x -= origin.x;
    y -= origin.y;
    switch (style) {
    case BS_SOLID: *out = colour; return true;
    case BS_PATTERN: {
        // Also keeps the remainders below from dividing by zero.
        if (!pattern || patternWidth <= 0 || patternHeight <= 0)
            return false;
        // A remainder in C++ takes the sign of the left side, so the width is added and the
        // remainder taken again: with width 8, x = -1 gives -1, then 7.
        const int px = ((x % patternWidth) + patternWidth) % patternWidth;
        const int py = ((y % patternHeight) + patternHeight) % patternHeight;
        *out = 0xFF000000u | (*pattern)[size_t(py) * size_t(patternWidth) + size_t(px)];
        return true;
    }
    case BS_HATCHED: {
        // The mask repeats the hatch every 8 pixels and holds left of the origin too, as -1 & 7 is
        // 7.
        const int hx = x & 7, hy = y & 7;
        bool on = false;
        switch (hatch) {
        case HS_HORIZONTAL: on = hy == 0; break;
        case HS_VERTICAL: on = hx == 0; break;
        case HS_FDIAGONAL: on = hx == hy; break;
        case HS_BDIAGONAL: on = hx == 7 - hy; break;
        case HS_CROSS: on = hx == 0 || hy == 0; break;
        case HS_DIAGCROSS: on = hx == hy || hx == 7 - hy; break;
        // An unknown hatch has no lines and shows only its background, if that is opaque.
        default: break;
        }
        if (on) {
            *out = colour;
            return true;
        }
        // With a transparent background the gaps are not painted, and false tells the caller to
        // keep the pixel.
        if (!opaqueHatch)
            return false;
        *out = background;
        return true;
    }
    // Every other style, the null brush among them, paints nothing.
    default: return false;
    }
}

BrushSampler SamplerOf(const CDC::State& dc, const LOGBRUSH& brush, const RecordPtr& record)
{
    BrushSampler s;
    s.style = brush.lbStyle;
    s.colour = PixelOf(brush.lbColor);
    // Background colour and mode are copied now, so a later change in the DC does not reach a
    // sampler already made.
    s.background = PixelOf(dc.a.bkColour);
    s.opaqueHatch = dc.a.bkMode == OPAQUE;
    s.hatch = int(brush.lbHatch);
    s.origin = dc.a.brushOrg;
    // `pattern` below points into this record, so the sampler carries the record along with the
    // pointer.
    s.record = record;
    if (record && brush.lbStyle == BS_PATTERN) {
        s.pattern = &record->pattern;
        s.patternWidth = record->patternWidth;
        s.patternHeight = record->patternHeight;
    }
    return s;
}

BrushSampler SamplerOfBrush(const CDC::State& dc, CBrush* brush)
{
    // A missing brush, an unknown handle and an object of another kind all give a default sampler
    // rather than an error.
    if (!brush || !brush->m_hObject)
        return BrushSampler{};
    RecordPtr record = FindObject(brush->m_hObject);
    if (!record || record->kind != ObjectKind::Brush)
        return BrushSampler{};
    LOGBRUSH logBrush = record->brush;
    // The colour of the stock DC brush belongs to each DC, so it is put into the local copy and
    // the record is left alone.
    if (brush->m_hObject == StockObject(DC_BRUSH))
        logBrush.lbColor = dc.a.dcBrushColour;
    return SamplerOf(dc, logBrush, record);
}

BrushSampler SamplerOfSelected(const CDC::State& dc) { return SamplerOf(dc, dc.Brush(), dc.a.brushRecord); }

void FillWithBrush(CDC::State& dc, const RECT& device, const BrushSampler& brush, DWORD rop)
{
    const uint8_t code = RopCode(rop);
    const bool usesPattern = RopUsesPattern(code);
    // A null brush ends the fill only when the operation needs a pattern; one such as DSTINVERT
    // goes on without it.
    if (usesPattern && brush.IsNull())
        return;
    // A plain fill with one colour, the most common by far (backgrounds,
    // rows, frames), stores whole rows.
    if (code == RopCode(PATCOPY) && brush.style == BS_SOLID) {
        FillColour(dc, device, 0xFF000000u | brush.colour);
        return;
    }
    ForEachVisiblePixel(dc, device, [&](int x, int y, uint32_t& d) {
        uint32_t p = 0;
        // A gap in a transparent hatch keeps its old pixel, whatever the operation.
        if (usesPattern && !brush.Sample(x, y, &p))
            return;
        // Zero stands in for the source, so operations that use one must be kept out beforehand,
        // as PatBlt does.
        d = 0xFF000000u | ApplyRop3(code, p, 0, d);
    });
}

void FillColour(CDC::State& dc, const RECT& device, uint32_t pixel)
{
    // `pixel` is stored as given, alpha byte included. The fill itself checks no bounds and relies
    // on the rectangles handed to it being cut to the clip.
    ForEachVisibleRect(dc, device, [pixel](const Surface& s, const RECT& r) {
        for (int y = r.top; y < r.bottom; ++y)
            std::fill(s.Row(y) + r.left, s.Row(y) + r.right, pixel);
    });
}

void XorRect(CDC::State& dc, const RECT& device, uint32_t pixel)
{
    // The same call twice restores the pixels. The callers here pass a value with a zero top byte,
    // which leaves alpha alone.
    ForEachVisiblePixel(dc, device, [pixel](int, int, uint32_t& d) { d ^= pixel; });
}

}  // namespace lummfc::gdi

namespace {

bool Visible(const CDC::State& dc, int x, int y)
{
    // Right and bottom edges are left out. This walks the whole clip for each pixel, so it suits
    // thin lines and single pixels, while fills go by rectangles.
    for (const RECT& r : dc.Clip())
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return true;
    return false;
}

// A binary raster operation of a pen colour over a pixel.
uint32_t ApplyRop2(int rop2, uint32_t pen, uint32_t dest)
{
    // Less one, the code is a truth table of four bits: bit i tells whether the result is set
    // where the pen's bit is i / 2 and the destination's is i % 2. R2_COPYPEN is 13, so 12 sets
    // bits 2 and 3, and the pen comes through whatever lies below. R2_XORPEN is 7, so 6 sets bits
    // 1 and 2, where the two differ.
    const int code = rop2 - 1;
    uint32_t r = 0;
    for (int i = 0; i < 4; ++i)
        if (code & (1 << i))
            r |= ((i & 2) ? pen : ~pen) & ((i & 1) ? dest : ~dest);
    return 0xFF000000u | r;
}

// The on and off runs of a cosmetic pen's style, in pixels; empty for a
// solid one.
std::vector<int> DashesOf(UINT style)
{
    // Entries at even places are drawn and those at odd places skipped. Each list has an even
    // length, so a repeat starts with a drawn run again.
    switch (style & PS_STYLE_MASK) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// Cuts the segment to the surface widened by a pixel (Liang-Barsky), the
// end point still left out. False when nothing of it lies there.
bool ClipToSurface(POINT& from, POINT& to, int width, int height, int& phase)
{
    // Converted to double before subtracting, so distant ends do not overflow.
    const double x0 = from.x, y0 = from.y, dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    double t0 = 0, t1 = 1;
    // One entry each for left, right, top and bottom. A point at fraction t is inside an edge when
    // t * p <= q, with x allowed from -1 to width and y from -1 to height.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + 1, width - x0, y0 + 1, height - y0};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge: it is either wholly outside or not limited by it,
        // and dividing would be by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line comes in across this edge, so the start moves up; otherwise
        // it goes out there and the end moves down.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    // The longer side is the number of steps ThinLine takes, so a fraction of the line times this
    // is a count of pixels.
    const double steps = std::max(std::fabs(dx), std::fabs(dy));
    if (t0 > 0) {
        // The pattern goes on as if the cut part had been drawn. A line from x = -101 to 99 enters
        // at t0 = 0.5 of 200 steps, so the phase grows by 100 and the line starts at x = -1.
        phase += int(std::fmod(std::floor(t0 * steps), 1 << 20));
        from = POINT{LONG(std::lround(x0 + t0 * dx)), LONG(std::lround(y0 + t0 * dy))};
    }
    if (t1 < 1) {
        // One past the last pixel inside, as the end is left out.
        const double t = std::min(1.0, t1 + 1.0 / std::max(steps, 1.0));
        to = POINT{LONG(std::lround(x0 + t * dx)), LONG(std::lround(y0 + t * dy))};
    }
    return true;
}

// Draws a line of a pen one pixel wide, the end pixel left out, the dash
// pattern going on from `phase` (pixels into the pattern).
void ThinLine(CDC::State& dc, POINT from, POINT to, const LOGPEN& pen, int& phase)
{
    const Surface s = dc.GetSurface();
    if (s.Empty())
        return;
    const std::vector<int> dashes = DashesOf(pen.lopnStyle);
    // Stays zero for a solid pen, which skips the dash lookup below.
    int period = 0;
    for (int d : dashes)
        period += d;
    const uint32_t colour = PixelOf(pen.lopnColor);
    // Only the part over the surface is stepped through; the pattern
    // moves on by the pixels skipped before it.
    if (!ClipToSurface(from, to, s.width, s.height, phase))
        return;
    int x = from.x, y = from.y;
    // dy is kept negative, so one error term serves lines of any slope.
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int error = dx + dy;
    RECT drawn{0, 0, 0, 0};
    // Stops on reaching `to` without drawing it. Segments joined end to end therefore draw their
    // shared corner once, which matters for operations such as R2_XORPEN, and a line of no length
    // draws nothing.
    while (x != to.x || y != to.y) {
        bool on = true;
        if (period > 0) {
            // Finds the run that holds this pixel by taking off run lengths: for PS_DOT at phase
            // 4, 4 - 3 = 1 falls in the second run, so the pixel is off.
            int at = phase % period;
            for (size_t i = 0; i < dashes.size(); ++i) {
                if (at < dashes[i]) {
                    on = (i % 2) == 0;
                    break;
                }
                at -= dashes[i];
            }
            // Moves on for skipped and clipped pixels too, so the dashes stay fixed along the line
            // whatever part of it shows.
            ++phase;
        }
        // The bounds are tested although the line was cut, since the cut leaves a border of a
        // pixel around the surface.
        if (on && x >= 0 && y >= 0 && x < s.width && y < s.height && Visible(dc, x, y)) {
            uint32_t& p = s.At(x, y);
            p = ApplyRop2(dc.a.rop2, colour, p);
            // Gathers the box around the pixels really changed, which is marked once at the end.
            drawn = UnionRect(drawn, RECT{x, y, x + 1, y + 1});
        }
        // Both tests use the value from before either change, so one pass can step in x and y
        // together. From (0, 0) to (2, 1) the pixels are (0, 0) and (1, 1).
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
    dc.MarkDrawn(drawn);
}

void FillRegion(CDC::State& dc, HRGN region, const BrushSampler& brush)
{
    // The region is in device coordinates, unlike those given to FillRgn, and stays the caller's
    // to delete.
    for (const RECT& r : RectsOfRegion(region))
        FillWithBrush(dc, r, brush, PATCOPY);
}

BrushSampler SolidSampler(COLORREF colour)
{
    BrushSampler s;
    s.style = BS_SOLID;
    s.colour = PixelOf(colour);
    return s;
}

// A wide line: the band around the segment with round ends, as a region.
void WideLine(CDC::State& dc, POINT from, POINT to, const LOGPEN& pen)
{
    const int w = std::max<int>(pen.lopnWidth.x, 1);
    const double ddx = to.x - from.x, ddy = to.y - from.y;
    // The floor avoids dividing by zero when both ends are the same; the band then has no area and
    // the round ends draw a dot.
    const double length = std::max(1e-9, std::sqrt(ddx * ddx + ddy * ddy));
    // Half the pen's width at right angles to the line.
    const double nx = -ddy / length * w / 2.0, ny = ddx / length * w / 2.0;
    auto at = [](double v) { return LONG(std::lround(v)); };
    // The added half puts the line through the pixel centres. For a level line at y = 10 and width
    // 4, the edges 8.5 and 12.5 round to 9 and 13, so four rows are covered.
    const POINT band[4] = {{at(from.x + 0.5 + nx), at(from.y + 0.5 + ny)},
                           {at(to.x + 0.5 + nx), at(to.y + 0.5 + ny)},
                           {at(to.x + 0.5 - nx), at(to.y + 0.5 - ny)},
                           {at(from.x + 0.5 - nx), at(from.y + 0.5 - ny)}};
    HRGN shape = CreatePolygonRgn(band, 4, WINDING);
    const int h = w / 2;
    for (const POINT& end : {from, to}) {
        // The box is w + 1 on a side because an elliptic region leaves out its last column and
        // row.
        HRGN cap = CreateEllipticRgn(end.x - h, end.y - h, end.x - h + w + 1, end.y - h + w + 1);
        // Joining the ends to the band first lets the whole line be filled as one shape.
        if (shape && cap)
            CombineRgn(shape, shape, cap, RGN_OR);
        if (cap)
            DeleteObject(cap);
    }
    if (shape) {
        FillRegion(dc, shape, SolidSampler(pen.lopnColor));
        DeleteObject(shape);
    }
}

void PenLine(CDC::State& dc, POINT from, POINT to, int& phase)
{
    const LOGPEN pen = dc.Pen();
    if ((pen.lopnStyle & PS_STYLE_MASK) == PS_NULL)
        return;
    // Widths of 0 and 1 both give a one-pixel line. A wider pen draws solid whatever its dash
    // style and leaves `phase` unchanged.
    if (pen.lopnWidth.x > 1)
        WideLine(dc, from, to, pen);
    else
        ThinLine(dc, from, to, pen, phase);
}

bool PenIsNull(const CDC::State& dc) { return (dc.Pen().lopnStyle & PS_STYLE_MASK) == PS_NULL; }

// A shape's outline: the shape less the same shape moved in by the pen's
// width on every side, in the pen's colour.
void OutlineShape(CDC::State& dc, HRGN outer, HRGN inner)
{
    if (!outer)
        return;
    // Cuts `outer` in place, so a caller has to fill the shape before coming here. Both regions
    // remain the caller's to delete.
    if (inner)
        CombineRgn(outer, outer, inner, RGN_DIFF);
    FillRegion(dc, outer, SolidSampler(dc.Pen().lopnColor));
}

POINT DevicePoint(const CDC::State& dc, int x, int y) { return POINT{dc.DX(x), dc.DY(y)}; }

DWORD SysColour(int index) { return GetSysColor(index); }

}  // namespace

// ---- Rectangles ----

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || !m_hDC)
        return;
    FillWithBrush(*m_state, m_state->DeviceRect(*rect), SamplerOfBrush(*m_state, brush), PATCOPY);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (!rect || !m_hDC)
        return;
    // Put in order first, so the four strips below can count inwards from the edges.
    const RECT r = Normalized(m_state->DeviceRect(*rect));
    if (IsEmpty(r))
        return;
    const BrushSampler sampler = SamplerOfBrush(*m_state, brush);
    // Top and bottom take the corners; the sides start a row in and end a row early. Each strip is
    // one device pixel thick.
    FillWithBrush(*m_state, RECT{r.left, r.top, r.right, r.top + 1}, sampler, PATCOPY);
    FillWithBrush(*m_state, RECT{r.left, r.bottom - 1, r.right, r.bottom}, sampler, PATCOPY);
    FillWithBrush(*m_state, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, sampler, PATCOPY);
    FillWithBrush(*m_state, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, sampler, PATCOPY);
}

void CDC::InvertRect(LPCRECT rect)
{
    // The mask inverts the colour and leaves the alpha byte, so a second call restores the pixels.
    if (rect && m_hDC)
        XorRect(*m_state, m_state->DeviceRect(*rect), 0x00FFFFFF);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF colour)
{
    if (!rect || !m_hDC)
        return;
    // As the fill through an opaque ExtTextOut it stands for, it leaves the
    // background colour set to the fill's.
    SetBkColor(colour);
    FillColour(*m_state, m_state->DeviceRect(*rect), PixelOf(colour));
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF colour)
{
    const RECT r = RectOfSize(x, y, width, height);
    FillSolidRect(&r, colour);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int width, int height, COLORREF topLeft, COLORREF bottomRight)
{
    // All four are bounded first, as x + width and y + height are added below.
    x = ClampCoord(x);
    y = ClampCoord(y);
    width = ClampCoord(width);
    height = ClampCoord(height);
    // The top and left lines stop a pixel short, which leaves the top-right and bottom-left
    // corners to the bottomRight colour.
    FillSolidRect(x, y, width - 1, 1, topLeft);
    FillSolidRect(x, y, 1, height - 1, topLeft);
    // A width of -1 spans back from the far edge: with x = 10 and width = 20 it covers column 29.
    // The bottom line does the same with its height.
    FillSolidRect(x + width, y, -1, height, bottomRight);
    FillSolidRect(x, y + height, width, -1, bottomRight);
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags)
{
    if (!rect || !m_hDC)
        return FALSE;
    // Both rings and the middle work on this copy; the caller's rectangle changes only with
    // BF_ADJUST.
    RECT r = *rect;
    // Each FillSolidRect below changes the DC's background colour, so it is kept here and set back
    // at the end.
    const COLORREF savedBk = GetBkColor();
    // One ring of the edge: outer first, then inner, each a pixel wide.
    auto ring = [&](UINT raised, UINT sunken, int lightIndex, int darkIndex, int sunkenLight, int sunkenDark) {
        // A ring that is not asked for takes no room either, so the next one starts at the same
        // place.
        if (!(edge & (raised | sunken)))
            return;
        COLORREF tl, br;
        // BF_MONO goes before BF_FLAT, and both override the raised and sunken colours. If a ring
        // has both its raised and sunken bits set, it is drawn raised.
        if (flags & BF_MONO) {
            tl = br = SysColour(COLOR_WINDOWFRAME);
        } else if (flags & BF_FLAT) {
            tl = br = SysColour(COLOR_BTNSHADOW);
        } else if (edge & raised) {
            tl = SysColour(lightIndex);
            br = SysColour(darkIndex);
        } else {
            tl = SysColour(sunkenLight);
            br = SysColour(sunkenDark);
        }
        // Measured before the rectangle shrinks, so all four sides use the same box. Right and
        // bottom are drawn last and so own the corners they share with top and left.
        const int w = r.right - r.left, h = r.bottom - r.top;
        if (flags & BF_TOP)
            FillSolidRect(r.left, r.top, w, 1, tl);
        if (flags & BF_LEFT)
            FillSolidRect(r.left, r.top, 1, h, tl);
        if (flags & BF_BOTTOM)
            FillSolidRect(r.left, r.bottom - 1, w, 1, br);
        if (flags & BF_RIGHT)
            FillSolidRect(r.right - 1, r.top, 1, h, br);
        // Only the sides that were drawn move in. With BF_RECT and both rings, a box from 0 to 10
        // ends as 2 to 8.
        if (flags & BF_LEFT)
            ++r.left;
        if (flags & BF_TOP)
            ++r.top;
        if (flags & BF_RIGHT)
            --r.right;
        if (flags & BF_BOTTOM)
            --r.bottom;
    };
    // The outer ring has to come first, because it leaves `r` shrunk for the inner one.
    ring(BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    ring(BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
    // Fills what the rings left over, so the edge itself is not painted again.
    if (flags & BF_MIDDLE)
        FillSolidRect(&r, SysColour((flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE));
    SetBkColor(savedBk);
    if (flags & BF_ADJUST)
        *rect = r;
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT rect)
{
    if (!rect || !m_hDC)
        return;
    State& s = *m_state;
    const RECT r = Normalized(s.DeviceRect(*rect));
    const Surface surface = s.GetSurface();
    if (IsEmpty(r) || surface.Empty())
        return;
    // Every other pixel of the frame from its top-left corner inverted: the
    // same call again inverts the same pixels back.
    auto flip = [&](int x, int y) {
        // Odd and even are counted from the frame's own corner, so a repeated call finds the same
        // pixels wherever the frame lies. The bounds are tested because the pixel is reached
        // directly through the surface.
        if (((x - r.left + y - r.top) & 1) == 0 && x >= 0 && y >= 0 && x < surface.width && y < surface.height && Visible(s, x, y))
            surface.At(x, y) ^= 0x00FFFFFFu;
    };
    for (int x = r.left; x < r.right; ++x) {
        flip(x, r.top);
        // In a frame one row high, top and bottom are the same row; flipping it twice would leave
        // nothing to see.
        if (r.bottom - 1 > r.top)
            flip(x, r.bottom - 1);
    }
    // Starts below the top row and ends above the bottom one, whose corners are already done.
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        flip(r.left, y);
        if (r.right - 1 > r.left)
            flip(r.right - 1, y);
    }
    s.MarkDrawn(r);
}

void CDC::DrawDragRect(LPCRECT rect, SIZE size, LPCRECT lastRect, SIZE lastSize, CBrush* brush, CBrush* lastBrush)
{
    if (!m_hDC)
        return;
    // The halftone brush: alternate pixels of white, XORed in.
    CBitmap halftoneBits;
    // A 2 by 2 chequerboard. Under PATINVERT its white pixels invert the destination and its black
    // ones leave the colour as it was.
    const uint32_t bits[4] = {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF};
    halftoneBits.CreateBitmap(2, 2, 1, 32, bits);
    CBrush halftone;
    halftone.CreatePatternBrush(&halftoneBits);
    auto frame = [&](LPCRECT r, SIZE thick, CBrush* with) {
        if (!r)
            return;
        const RECT d = Normalized(m_state->DeviceRect(*r));
        // Without a brush the halftone one is used, for the old frame as well as the new.
        const BrushSampler sampler = SamplerOfBrush(*m_state, with ? with : &halftone);
        // A negative thickness counts as none.
        const int cx = std::max<int>(thick.cx, 0), cy = std::max<int>(thick.cy, 0);
        FillWithBrush(*m_state, RECT{d.left, d.top, d.right, d.top + cy}, sampler, PATINVERT);
        FillWithBrush(*m_state, RECT{d.left, d.bottom - cy, d.right, d.bottom}, sampler, PATINVERT);
        // The sides run only between the top and bottom strips: a corner covered by both would be
        // XORed twice and come back unchanged.
        FillWithBrush(*m_state, RECT{d.left, d.top + cy, d.left + cx, d.bottom - cy}, sampler, PATINVERT);
        FillWithBrush(*m_state, RECT{d.right - cx, d.top + cy, d.right, d.bottom - cy}, sampler, PATINVERT);
    };
    // Drawing the last frame again removes it, so it needs the rectangle, size and brush it was
    // drawn with. A null lastRect, as on the first call of a drag, skips this step.
    frame(lastRect, lastSize, lastBrush ? lastBrush : brush);
    frame(rect, size, brush);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush)
{
    if (!region || !region->m_hObject || !m_hDC)
        return FALSE;
    std::vector<RECT> rects;
    if (!plat::GetRegionRects(*region, &rects))
        return FALSE;
    const BrushSampler sampler = SamplerOfBrush(*m_state, brush);
    // The region's rectangles are logical, so each is mapped to the device on its own before it is
    // filled.
    for (const RECT& r : rects)
        FillWithBrush(*m_state, m_state->DeviceRect(r), sampler, PATCOPY);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    if (!region || !region->m_hObject || !m_hDC)
        return FALSE;
    // The region less itself shrunk: a pixel stays when its neighbours
    // width across and height down are all inside.
    std::vector<RECT> rects;
    if (!plat::GetRegionRects(*region, &rects))
        return FALSE;
    // Starts as the whole region and is cut down by four copies moved diagonally. For a span from
    // 0 to 10 and width 2, the copies cover -2 to 8 and 2 to 12, which leaves 2 to 8 and a ring
    // two pixels wide at each end.
    HRGN inner = RegionOfRects(rects);
    for (int dx : {-width, width})
        for (int dy : {-height, height}) {
            // Built afresh each time, since OffsetRgn moves a region in place.
            HRGN moved = RegionOfRects(rects);
            OffsetRgn(moved, dx, dy);
            CombineRgn(inner, inner, moved, RGN_AND);
            DeleteObject(moved);
        }
    HRGN ring = RegionOfRects(rects);
    CombineRgn(ring, ring, inner, RGN_DIFF);
    const BrushSampler sampler = SamplerOfBrush(*m_state, brush);
    for (const RECT& r : RectsOfRegion(ring))
        FillWithBrush(*m_state, m_state->DeviceRect(r), sampler, PATCOPY);
    DeleteObject(inner);
    DeleteObject(ring);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* region) { return FillRgn(region, GetCurrentBrush()); }

BOOL CDC::InvertRgn(CRgn* region)
{
    if (!region || !region->m_hObject || !m_hDC)
        return FALSE;
    // This relies on the rectangles not overlapping, as a pixel held by two of them would be
    // inverted back.
    for (const RECT& r : RectsOfRegion(*region))
        XorRect(*m_state, m_state->DeviceRect(r), 0x00FFFFFF);
    return TRUE;
}

// ---- Pixels ----

COLORREF CDC::SetPixel(int x, int y, COLORREF colour)
{
    const POINT d = DevicePoint(*m_state, x, y);
    const Surface s = m_state->GetSurface();
    // A point off the surface or outside the clip is refused before the surface is touched.
    if (s.Empty() || d.x < 0 || d.y < 0 || d.x >= s.width || d.y >= s.height || !Visible(*m_state, d.x, d.y))
        return CLR_INVALID;
    s.At(d.x, d.y) = PixelOf(colour);
    m_state->MarkDrawn(RECT{d.x, d.y, d.x + 1, d.y + 1});
    // The top byte is cleared, so even white comes back as 0x00FFFFFF and differs from
    // CLR_INVALID. SetPixelV depends on that.
    return colour & 0x00FFFFFF;
}

BOOL CDC::SetPixelV(int x, int y, COLORREF colour) { return SetPixel(x, y, colour) != CLR_INVALID; }

COLORREF CDC::GetPixel(int x, int y) const
{
    const POINT d = DevicePoint(*m_state, x, y);
    const Surface s = m_state->GetSurface();
    // The clip limits reading too: a pixel hidden by it gives CLR_INVALID although the surface
    // holds a value there.
    if (s.Empty() || d.x < 0 || d.y < 0 || d.x >= s.width || d.y >= s.height || !Visible(*m_state, d.x, d.y))
        return CLR_INVALID;
    return ColourOf(s.At(d.x, d.y));
}

// ---- Lines ----

CPoint CDC::MoveTo(int x, int y) { return CPoint(std::exchange(m_state->a.current, POINT{x, y})); }

BOOL CDC::LineTo(int x, int y)
{
    if (!m_hDC)
        return FALSE;
    // Each call starts the dash pattern again; Polyline and Polygon carry it from one segment to
    // the next.
    int phase = 0;
    // The position is kept in logical coordinates and mapped only when drawing, so the mapping in
    // force now applies to both ends.
    const POINT from = m_state->a.current;
    PenLine(*m_state, DevicePoint(*m_state, from.x, from.y), DevicePoint(*m_state, x, y), phase);
    // Set even when a null pen drew nothing. The end pixel was left out, and a following LineTo
    // starts on it.
    m_state->a.current = POINT{x, y};
    return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_state->a.current; }

BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2 || !m_hDC)
        return FALSE;
    int phase = 0;
    // Each segment leaves out its end and the next one begins there, so inner corners are drawn
    // once and the last point is not drawn. The current position is not changed.
    for (int i = 1; i < count; ++i)
        PenLine(*m_state, DevicePoint(*m_state, points[i - 1].x, points[i - 1].y),
                DevicePoint(*m_state, points[i].x, points[i].y), phase);
    return TRUE;
}

// ---- Shapes ----

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return FALSE;
    State& s = *m_state;
    const RECT r = Normalized(s.DeviceRect(RECT{left, top, right, bottom}));
    const LOGPEN pen = s.Pen();
    if (PenIsNull(s)) {
        // Without an outline the fill stops a pixel short on the right
        // and bottom, as GDI's does.
        FillWithBrush(s, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, SamplerOfSelected(s), PATCOPY);
        return TRUE;
    }
    const int w = std::max<int>(pen.lopnWidth.x, 1);
    // The fill is kept inside the outline, so a dashed pen shows what was there before through its
    // gaps.
    FillWithBrush(s, RECT{r.left + w, r.top + w, r.right - w, r.bottom - w}, SamplerOfSelected(s), PATCOPY);
    if (w == 1) {
        int phase = 0;
        // A closed path of four segments; each leaves out its end, which is the next one's start,
        // so every corner is drawn once. The far sides lie at right - 1 and bottom - 1, as those
        // edges are not part of the box.
        const POINT corners[5] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1},
                                  {r.left, r.bottom - 1}, {r.left, r.top}};
        for (int i = 1; i < 5; ++i)
            ThinLine(s, corners[i - 1], corners[i], pen, phase);
        return TRUE;
    }
    const uint32_t colour = PixelOf(pen.lopnColor);
    // A wide outline is four bands inside the box, top and bottom holding the corners. With width
    // 3 and a box from 0 to 20, the rows are 0 to 3 and 17 to 20.
    FillColour(s, RECT{r.left, r.top, r.right, r.top + w}, colour);
    FillColour(s, RECT{r.left, r.bottom - w, r.right, r.bottom}, colour);
    FillColour(s, RECT{r.left, r.top + w, r.left + w, r.bottom - w}, colour);
    FillColour(s, RECT{r.right - w, r.top + w, r.right, r.bottom - w}, colour);
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) { return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    if (!m_hDC)
        return FALSE;
    State& s = *m_state;
    const RECT r = Normalized(s.DeviceRect(RECT{left, top, right, bottom}));
    // The region leaves out the box's last column and row; GDI's ellipse
    // holds them, so it is built a pixel larger.
    HRGN shape = CreateEllipticRgn(r.left, r.top, r.right + 1, r.bottom + 1);
    if (!shape)
        return FALSE;
    // The fill has to come first, since OutlineShape cuts this same region down to the ring. The
    // outline is then painted over the rim of the fill.
    FillRegion(s, shape, SamplerOfSelected(s));
    if (!PenIsNull(s)) {
        const int w = std::max<int>(s.Pen().lopnWidth.x, 1);
        // Moved in from the same enlarged box, so the ring is as wide on the right and bottom as
        // on the left and top.
        HRGN inner = CreateEllipticRgn(r.left + w, r.top + w, r.right + 1 - w, r.bottom + 1 - w);
        OutlineShape(s, shape, inner);
        if (inner)
            DeleteObject(inner);
    }
    DeleteObject(shape);
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect) { return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE; }

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    if (!m_hDC)
        return FALSE;
    State& s = *m_state;
    const RECT r = Normalized(s.DeviceRect(RECT{left, top, right, bottom}));
    // The box is a pixel larger for the same reason as in Ellipse. The corner sizes are passed on
    // as they come, without the DC's mapping.
    HRGN shape = CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, ellipseWidth, ellipseHeight);
    if (!shape)
        return FALSE;
    FillRegion(s, shape, SamplerOfSelected(s));
    if (!PenIsNull(s)) {
        const int w = std::max<int>(s.Pen().lopnWidth.x, 1);
        // The corner ellipse loses the pen's width on both sides, which keeps the ring even around
        // the bends: a corner of 10 with a pen of 2 becomes 6. It stops at zero, where the inner
        // corners are square.
        HRGN inner = CreateRoundRectRgn(r.left + w, r.top + w, r.right + 1 - w, r.bottom + 1 - w,
                                        std::max(ellipseWidth - 2 * w, 0), std::max(ellipseHeight - 2 * w, 0));
        OutlineShape(s, shape, inner);
        if (inner)
            DeleteObject(inner);
    }
    DeleteObject(shape);
    return TRUE;
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse)
{
    return rect ? RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y) : FALSE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (!points || count < 2 || !m_hDC)
        return FALSE;
    State& s = *m_state;
    // The regions and PenLine work in device coordinates, so the points are mapped in a copy and
    // the caller's array stays as it was.
    std::vector<POINT> device(points, points + count);
    for (POINT& p : device)
        p = DevicePoint(s, p.x, p.y);
    // Two points enclose no area and get only an outline. If the region cannot be made the fill is
    // skipped, and the outline is still drawn.
    if (count >= 3) {
        HRGN shape = CreatePolygonRgn(device.data(), count, s.a.polyFillMode);
        if (shape) {
            FillRegion(s, shape, SamplerOfSelected(s));
            DeleteObject(shape);
        }
    }
    int phase = 0;
    // The remainder closes the shape: with four points the last segment runs from 3 back to 0. The
    // dash phase runs on around the corners.
    for (int i = 0; i < count; ++i)
        PenLine(s, device[size_t(i)], device[size_t((i + 1) % count)], phase);
    return TRUE;
}
