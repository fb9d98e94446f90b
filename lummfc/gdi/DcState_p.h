// What a CDC holds: the surface it draws on, the selected objects and
// modes (the part SaveDC saves), the clip as disjoint device rectangles,
// and the painter its text goes through; with the pixel helpers every
// drawing member shares.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "gdi/GdiTable_p.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Cy_Painter;

namespace lummfc::gdi {

// Pixels top-down from `pixels`, `stride` words a row (negative for a
// bottom-up bitmap).
struct Surface {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    ptrdiff_t stride = 0;

    uint32_t* Row(int y) const { return pixels + ptrdiff_t(y) * stride; }
    uint32_t& At(int x, int y) const { return Row(y)[x]; }
    RECT Bounds() const { return RECT{0, 0, width, height}; }
    bool Empty() const { return !pixels || width <= 0 || height <= 0; }
};

struct Attributes {
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HPALETTE palette = nullptr;
    HBITMAP bitmap = nullptr;
    RecordPtr penRecord, brushRecord, fontRecord;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    COLORREF dcBrushColour = RGB(255, 255, 255);
    COLORREF dcPenColour = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    int stretchMode = BLACKONWHITE;
    int polyFillMode = ALTERNATE;
    int mapMode = MM_TEXT;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT brushOrg{0, 0};
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    POINT current{0, 0};
    // A selected clip (device rectangles, already cut to the base); none:
    // the base alone.
    bool clipSelected = false;
    std::vector<RECT> clip;
};

struct WindowBuffer;

// Coordinates are held to +-2^27 (as regions' are), so that no sum of two
// of them overflows and no shape reaches absurdly far.
inline constexpr int64_t kCoordLimit = int64_t(1) << 27;
inline int ClampCoord(int64_t v) { return int(v < -kCoordLimit ? -kCoordLimit : (v > kCoordLimit ? kCoordLimit : v)); }
// The rectangle at (x, y) of the size, in 64 bits, held to the range.
inline RECT RectOfSize(int x, int y, int width, int height)
{
    return RECT{ClampCoord(x), ClampCoord(y), ClampCoord(int64_t(x) + width), ClampCoord(int64_t(y) + height)};
}

enum class DcKind : uint8_t { None, Memory, Window };

}  // namespace lummfc::gdi

struct CDC::State {
    lummfc::gdi::DcKind kind = lummfc::gdi::DcKind::None;
    // A memory DC this CDC made (deleted with it).
    bool ownsDc = false;
    // The bitmap a memory DC held when this CDC took it (GDI's default
    // one for a new DC).
    HBITMAP defaultBitmap = nullptr;
    // Whether this CDC is in the handle map (a temporary one is too).
    bool mapped = false;
    HWND hwnd = nullptr;
    std::shared_ptr<lummfc::gdi::WindowBuffer> window;
    // The visible part of the surface: all of it, or a paint's update
    // rectangles.
    std::vector<RECT> base;
    lummfc::gdi::Attributes a;
    std::vector<lummfc::gdi::Attributes> saved;
    // Device pixels drawn on a window DC since its last present.
    RECT drawn{0, 0, 0, 0};
    // A window DC nobody releases (FromHandle outside a paint) presents
    // each drawing at once.
    bool presentAtOnce = false;

    ~State();

    // The pixels drawn on now (a memory DC's selected bitmap, a window's
    // back buffer); empty when there are none.
    lummfc::gdi::Surface GetSurface() const;
    // The clip in force: device rectangles within the surface.
    const std::vector<RECT>& Clip() const { return a.clipSelected ? a.clip : base; }
    // Logical to device, held to the coordinate range of regions.
    int DX(int64_t x) const { return lummfc::gdi::ClampCoord(x - a.windowOrg.x + a.viewportOrg.x); }
    int DY(int64_t y) const { return lummfc::gdi::ClampCoord(y - a.windowOrg.y + a.viewportOrg.y); }
    RECT DeviceRect(const RECT& r) const { return RECT{DX(r.left), DY(r.top), DX(r.right), DY(r.bottom)}; }
    // Records device pixels as drawn (window DCs present them).
    void MarkDrawn(const RECT& device);
    // The painter text goes through: the thread's.
    Cy_Painter* Painter();
    // The pen, brush and font in force, from the records (DC_PEN and
    // DC_BRUSH take the DC colours).
    LOGPEN Pen() const;
    LOGBRUSH Brush() const;
};

namespace lummfc::gdi {

inline RECT Intersect(const RECT& a, const RECT& b)
{
    RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
           a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.right <= r.left || r.bottom <= r.top)
        return RECT{0, 0, 0, 0};
    return r;
}
inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT Normalized(const RECT& r)
{
    return RECT{r.left < r.right ? r.left : r.right, r.top < r.bottom ? r.top : r.bottom,
                r.left < r.right ? r.right : r.left, r.top < r.bottom ? r.bottom : r.top};
}
RECT UnionRect(const RECT& a, const RECT& b);

// Rectangle lists: the clip algebra.
std::vector<RECT> IntersectRects(const std::vector<RECT>& rects, const RECT& with);
std::vector<RECT> SubtractRect(const std::vector<RECT>& rects, const RECT& cut);
RECT BoundingBox(const std::vector<RECT>& rects);
// A region of the rectangles, null when memory runs out; the caller
// deletes it.
HRGN RegionOfRects(const std::vector<RECT>& rects);
std::vector<RECT> RectsOfRegion(HRGN region);
int KindOfRects(const std::vector<RECT>& rects);

// The ternary raster operation's result over whole words: bit for bit of
// pattern, source and destination by the rop's code byte.
inline uint32_t ApplyRop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d)
{
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (code & (1 << i))
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    return r;
}
inline uint8_t RopCode(DWORD rop) { return uint8_t((rop >> 16) & 0xFF); }
inline bool RopUsesSource(uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
inline bool RopUsesPattern(uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }
inline bool RopUsesDest(uint8_t code) { return ((code >> 1) & 0x55) != (code & 0x55); }

// The brush's pixel word at device (x, y): solid colour, the hatch over
// the background (OPAQUE) or the destination (TRANSPARENT: hasPixel
// false), or the pattern tiled from the origin.
struct BrushSampler {
    UINT style = BS_NULL;
    uint32_t colour = 0;
    uint32_t background = 0;
    bool opaqueHatch = true;
    int hatch = 0;
    POINT origin{0, 0};  // the DC's brush origin
    const std::vector<uint32_t>* pattern = nullptr;
    int patternWidth = 0, patternHeight = 0;
    // Keeps the record alive while sampling.
    RecordPtr record;

    bool IsNull() const { return style == BS_NULL; }
    // False where a transparent hatch leaves the pixel.
    bool Sample(int x, int y, uint32_t* out) const;
};
BrushSampler SamplerOf(const CDC::State& dc, const LOGBRUSH& brush, const RecordPtr& record);
BrushSampler SamplerOfBrush(const CDC::State& dc, CBrush* brush);
BrushSampler SamplerOfSelected(const CDC::State& dc);

// Calls rows(surface, r) for each part r of the device rectangle inside
// the surface and the clip, then records r as drawn.
template <class Rows>
void ForEachVisibleRect(CDC::State& dc, const RECT& device, Rows rows)
{
    const Surface s = dc.GetSurface();
    if (s.Empty())
        return;
    const RECT area = Intersect(Normalized(device), s.Bounds());
    for (const RECT& clip : dc.Clip()) {
        const RECT r = Intersect(area, clip);
        if (IsEmpty(r))
            continue;
        rows(s, r);
        dc.MarkDrawn(r);
    }
}

// Calls visit(x, y, pixel) for every visible pixel of a device rectangle.
template <class Visit>
void ForEachVisiblePixel(CDC::State& dc, const RECT& device, Visit visit)
{
    ForEachVisibleRect(dc, device, [&](const Surface& s, const RECT& r) {
        for (int y = r.top; y < r.bottom; ++y) {
            uint32_t* row = s.Row(y);
            for (int x = r.left; x < r.right; ++x)
                visit(x, y, row[x]);
        }
    });
}

// Fills device rectangle rect (clipped) with the brush under the raster
// operation (PATCOPY for a plain fill).
void FillWithBrush(CDC::State& dc, const RECT& device, const BrushSampler& brush, DWORD rop);
// Blends straight-alpha pixels (B, G, R, A; width x height, `stride`
// bytes a row) with their top-left at device (x, y), clipped, their alpha
// scaled by `constant` (0..255): how images and icons are drawn.
void BlendStraight(CDC::State& dc, int x, int y, const uint8_t* pixels, int width, int height, size_t stride,
                   uint32_t constant);
// Stores one colour over a device rectangle, clipped.
void FillColour(CDC::State& dc, const RECT& device, uint32_t pixel);
// XORs the device rectangle with a colour word, clipped.
void XorRect(CDC::State& dc, const RECT& device, uint32_t pixel);

}  // namespace lummfc::gdi
