// The painter's image members: frame lookup and image information, and the
// placements built on one operation, a rectangle of a frame filled into a
// destination rectangle through an image colour source. Every drawing call
// owns one source, re-attaches it for each piece (which marks the frame in
// use) and destroys it at the end (which releases the frame, freeing its
// pixels when its owner asked for that meanwhile).
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGImageSource.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <new>
#include <utility>

namespace {

// Positions are worked out in 64 bits and held well inside this range, so
// no placement arithmetic can overflow; anything this far out is off every
// target anyway.
constexpr int64_t kFarAway = int64_t(1) << 40;

Cy_RawImage* FrameAt(void* image, uint32_t index)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    if (!list || index >= uint32_t(list->Count()))
        return nullptr;
    return list->GetImageLoadInfo(int(index));
}

int32_t Clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Truncation toward zero, held to the placement range.
int64_t Trunc(double v)
{
    if (!std::isfinite(v))
        return v > 0 ? kFarAway : v < 0 ? -kFarAway : 0;
    return int64_t(std::clamp(v, double(-kFarAway), double(kFarAway)));
}

// Where an extent of size starts when placed at percent of a span that
// starts at start (0 flush with the start, 100 flush with the end).
int64_t Anchor(int64_t start, int64_t span, int64_t size, int percent)
{
    return Trunc(double(span - size) * percent / 100.0 + double(start));
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t CeilDiv(int64_t a, int64_t b)
{
    return -FloorDiv(-a, b);
}

// The pieces of one drawing call, all from one bitmap.
class ImagePieces {
public:
    ImagePieces(Cy_PainterContext* context, Cy_RawImage* bitmap, bool premultiplied, int32_t filter)
        : context_(context), bitmap_(bitmap), premultiplied_(premultiplied), filter_(filter)
    {
    }
    ~ImagePieces() { source_.Destroy(); }
    ImagePieces(const ImagePieces&) = delete;
    ImagePieces& operator=(const ImagePieces&) = delete;

    // The source rectangle (sl, st)-(sr, sb) of the bitmap filled into the
    // destination (dl, dt)-(dr, db); both are put in order first, so pieces
    // with negative extents are drawn over their normalised rectangles.
    void Draw(int64_t sl, int64_t st, int64_t sr, int64_t sb, int64_t dl, int64_t dt, int64_t dr, int64_t db)
    {
        if (!context_)
            return;
        if (sl > sr)
            std::swap(sl, sr);
        if (st > sb)
            std::swap(st, sb);
        if (dl > dr)
            std::swap(dl, dr);
        if (dt > db)
            std::swap(dt, db);
        const Cy_VGRect target{Clamp32(dl), Clamp32(dt), Clamp32(dr), Clamp32(db)};
        if (target.left >= target.right || target.top >= target.bottom)
            return;
        const Cy_VGRect source{Clamp32(sl), Clamp32(st), Clamp32(sr), Clamp32(sb)};
        source_.Attach(context_->matrix, bitmap_, source, target, premultiplied_, filter_, false, false);
        context_->FillRect(target, source_);
    }
    void Draw(const Cy_VGRect& s, int64_t dl, int64_t dt, int64_t dr, int64_t db)
    {
        Draw(s.left, s.top, s.right, s.bottom, dl, dt, dr, db);
    }

private:
    Cy_PainterContext* context_;
    Cy_RawImage* bitmap_;
    bool premultiplied_;
    int32_t filter_;
    Cy_VGImageSource source_;
};

// The range [first, end) of tile indexes k whose tile [start + k × size,
// start + (k + 1) × size) reaches into [lo, hi).
void TilesReaching(int64_t start, int64_t size, double lo, double hi, int64_t& first, int64_t& end)
{
    first = std::max(first, FloorDiv(Trunc(std::floor(lo)) - start, size));
    end = std::min(end, CeilDiv(Trunc(std::ceil(hi)) - start, size));
}

// Tiles of size (fw, fh) laid out from the anchor (ax, ay) over rect:
// mode bit 1 repeats them across rect, bit 2 down it, each starting one
// tile before the first that reaches rect's edge; without either, one
// tile at the anchor. The caller clips to rect. Tiles that cannot reach
// the current clip box are skipped, so a huge rectangle tiled with a tiny
// image costs only what can show.
void DrawTiles(ImagePieces& pieces, const Cy_PainterContext& context, const Cy_Rect& rect, const Cy_VGRect& source,
               int64_t fw, int64_t fh, uint32_t mode, int64_t ax, int64_t ay)
{
    auto firstTile = [](int64_t anchor, int64_t edge, int64_t size) {
        return anchor - (Trunc(double(anchor - edge) / double(size)) + 1) * size;
    };
    int64_t x = ax, y = ay, columns = 1, rows = 1;
    if (mode & 1) {
        x = firstTile(ax, rect.left, fw);
        columns = rect.Width() / fw + 2;
    }
    if (mode & 2) {
        y = firstTile(ay, rect.top, fh);
        rows = rect.Height() / fh + 2;
    }
    int64_t c0 = 0, c1 = columns, r0 = 0, r1 = rows;
    Cy_VGTransform inverse = context.matrix;
    if (context.matrix.kind != Cy_VGTransform::kPerspective && inverse.Invert()) {
        // The clip box taken back through the matrix, one unit wider all
        // round: no tile outside it touches a pixel that may change.
        const Cy_VGRect& clip = context.clipBox;
        double lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
        const double corners[4][2] = {{double(clip.left), double(clip.top)},
                                      {double(clip.right), double(clip.top)},
                                      {double(clip.left), double(clip.bottom)},
                                      {double(clip.right), double(clip.bottom)}};
        for (const auto& corner : corners) {
            double u = corner[0], v = corner[1];
            inverse.TransformPoint(u, v);
            lo[0] = std::min(lo[0], u);
            hi[0] = std::max(hi[0], u);
            lo[1] = std::min(lo[1], v);
            hi[1] = std::max(hi[1], v);
        }
        TilesReaching(x, fw, lo[0] - 1, hi[0] + 1, c0, c1);
        TilesReaching(y, fh, lo[1] - 1, hi[1] + 1, r0, r1);
    }
    for (int64_t c = c0; c < c1; ++c)
        for (int64_t r = r0; r < r1; ++r) {
            const int64_t left = x + c * fw, top = y + r * fh;
            pieces.Draw(source, left, top, left + fw, top + fh);
        }
}

// The nine slices of the source columns sx and rows sy drawn into the
// destination columns dx and rows dy, row by row from the top-left.
void DrawNineSlices(ImagePieces& pieces, const int64_t sx[4], const int64_t sy[4], const int64_t dx[4],
                    const int64_t dy[4])
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            pieces.Draw(sx[c], sy[r], sx[c + 1], sy[r + 1], dx[c], dy[r], dx[c + 1], dy[r + 1]);
}

int XPercent(uint32_t align)
{
    return (align & 8) ? 100 : (align & 4) ? 50 : 0;
}

int YPercent(uint32_t align)
{
    return (align & 2) ? 100 : (align & 1) ? 50 : 0;
}

Cy_VGRect ToVG(const Cy_Rect& r)
{
    return Cy_VGRect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

int32_t Cy_Painter::GetImageSize(void* image, int* width, int* height, uint32_t index)
{
    const Cy_RawImage* frame = FrameAt(image, index);
    if (!frame)
        return -1;
    if (width)
        *width = frame->width;
    if (height)
        *height = frame->height;
    return 0;
}

int32_t Cy_Painter::GetImageSize(void* image, Cy_Rect& out, uint32_t index)
{
    const Cy_RawImage* frame = FrameAt(image, index);
    if (!frame)
        return -1;
    out = Cy_Rect(0, 0, frame->width, frame->height);
    return 0;
}

unsigned char* Cy_Painter::GetImageData(void* image, int* width, int* height, uint32_t index)
{
    const Cy_RawImage* frame = FrameAt(image, index);
    if (!frame)
        return nullptr;
    if (width)
        *width = frame->width;
    if (height)
        *height = frame->height;
    return frame->pixels;
}

uint32_t Cy_Painter::GetImageFrameCount(void* image)
{
    const auto* list = static_cast<const Cy_ImageLoadInfoList*>(image);
    return list ? uint32_t(list->Count()) : 0;
}

uint32_t Cy_Painter::GetImageFrameDelayTime(void* image, uint32_t index)
{
    const Cy_RawImage* frame = FrameAt(image, index);
    return frame ? frame->delay : 0;
}

Cy_ImageLoadInfoList* Cy_Painter::CreateResampleImage(Cy_ImageLoadInfo* source, int width, int height)
{
    if (!source || !source->pixels || source->format == 1 || source->format == 2 || source->format == 3)
        return nullptr;
    std::unique_ptr<Cy_CanvasOwnBitmap> bitmap =
        Cy_VGResampleBitmap(source->pixels, source->width, source->height, source->rowLength, width, height);
    if (!bitmap)
        return nullptr;
    // Averages keep the form of their pixels: premultiplied stays so.
    bitmap->premultiplied = source->premultiplied;
    // A frame of its own list from now on, given back like any loaded one.
    bitmap->UpdateLockState(0xF0, Cy_RawImage::kLockIdle);
    std::unique_ptr<Cy_ImageLoadInfoList> list(new (std::nothrow) Cy_ImageLoadInfoList());
    if (!list)
        return nullptr;
    try {
        list->AddImageLoadInfo(bitmap.get());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    bitmap.release();
    return list.release();
}

void Cy_Painter::DrawRawImage(const Cy_Rect& rect, const Cy_RawImage& image)
{
    // The source only marks the record in use under its own lock; the
    // pixels are read, never written.
    ImagePieces pieces(m_current, const_cast<Cy_RawImage*>(&image), true, m_imageFilter);
    pieces.Draw(0, 0, image.width, image.height, rect.left, rect.top, rect.right, rect.bottom);
}

void Cy_Painter::DrawImage(const Cy_Rect& rect, void* image, int stretch, uint32_t align, uint32_t index)
{
    DrawOffsetImage(rect, image, stretch, 0, XPercent(align), YPercent(align), index);
}

void Cy_Painter::DrawTiledImage(const Cy_Rect& rect, void* image, uint32_t align, uint32_t index)
{
    DrawOffsetImage(rect, image, 0, 3, XPercent(align), YPercent(align), index);
}

void Cy_Painter::DrawOffsetImage(const Cy_Rect& rect, void* image, int stretch, uint32_t mode, int xPercent,
                                 int yPercent, uint32_t index)
{
    Cy_RawImage* frame = FrameAt(image, index);
    if (!frame || !m_current)
        return;
    const Cy_Rect frameRect = frame->FrameRect();
    const int64_t fw = frameRect.Width(), fh = frameRect.Height();
    // An empty frame shows nothing and gives no tile size to step by.
    if (fw <= 0 || fh <= 0)
        return;
    const Cy_VGRect source = ToVG(frameRect);
    const int64_t ax = Anchor(rect.left, rect.Width(), fw, xPercent);
    const int64_t ay = Anchor(rect.top, rect.Height(), fh, yPercent);

    if (mode & 15) {
        BeginClipping();
        SetClippingRect(rect);
        {
            ImagePieces pieces(m_current, frame, frame->premultiplied, m_imageFilter);
            DrawTiles(pieces, *m_current, rect, source, fw, fh, mode, ax, ay);
        }
        EndClipping();
        return;
    }
    if (mode & 256) {
        // Each quarter of rect shows the image placed in rect's corner of
        // that quarter, so every corner of rect shows the same corner of
        // the image.
        const int32_t w2 = int32_t(rect.Width() / 2), h2 = int32_t(rect.Height() / 2);
        const int32_t midX = int32_t(rect.left + int64_t(w2)), midY = int32_t(rect.top + int64_t(h2));
        const struct {
            Cy_Rect quarter;
            int x, y;
        } corners[4] = {{Cy_Rect(rect.left, rect.top, midX, midY), 0, 0},
                        {Cy_Rect(midX, rect.top, rect.right, midY), 100, 0},
                        {Cy_Rect(rect.left, midY, midX, rect.bottom), 0, 100},
                        {Cy_Rect(midX, midY, rect.right, rect.bottom), 100, 100}};
        for (const auto& corner : corners) {
            BeginClipping();
            SetClippingRect(corner.quarter);
            DrawOffsetImage(rect, image, stretch, 0, corner.x, corner.y, index);
            EndClipping();
        }
        return;
    }
    ImagePieces pieces(m_current, frame, frame->premultiplied, m_imageFilter);
    if (stretch) {
        pieces.Draw(source, rect.left, rect.top, rect.right, rect.bottom);
        return;
    }
    BeginClipping();
    SetClippingRect(rect);
    pieces.Draw(source, ax, ay, ax + fw, ay + fh);
    EndClipping();
}

void Cy_Painter::DrawSplitStrechImage(const Cy_Rect& rect, void* image, int cornerWidth, int cornerHeight, int tile,
                                      uint32_t index)
{
    Cy_RawImage* frame = FrameAt(image, index);
    if (!frame || !m_current)
        return;
    const int64_t W = frame->width, H = frame->height;
    const int64_t L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int64_t cw = std::min({int64_t(cornerWidth), R - L, W});
    const int64_t ch = std::min({int64_t(cornerHeight), B - T, H});
    const int64_t sx[4] = {0, cw, W - cw, W}, sy[4] = {0, ch, H - ch, H};
    const int64_t dx[4] = {L, L + cw, R - cw, R}, dy[4] = {T, T + ch, B - ch, B};
    ImagePieces pieces(m_current, frame, frame->premultiplied, m_imageFilter);
    if (!tile) {
        DrawNineSlices(pieces, sx, sy, dx, dy);
        return;
    }

    // Corners at their size, then the middle repeated at the source's
    // size; the last column and row are cut short from the right and the
    // bottom where the repeat overshoots the destination.
    pieces.Draw(sx[0], sy[0], sx[1], sy[1], dx[0], dy[0], dx[1], dy[1]);
    pieces.Draw(sx[2], sy[0], sx[3], sy[1], dx[2], dy[0], dx[3], dy[1]);
    pieces.Draw(sx[0], sy[2], sx[1], sy[3], dx[0], dy[2], dx[1], dy[3]);
    pieces.Draw(sx[2], sy[2], sx[3], sy[3], dx[2], dy[2], dx[3], dy[3]);
    const int64_t mw = W - 2 * cw, dw = (R - L) - 2 * cw;
    const int64_t mh = H - 2 * ch, dh = (B - T) - 2 * ch;
    // Without a middle column there is nothing to repeat across.
    if (mw <= 0)
        return;
    const int64_t nx = dw / mw, ox = mw * (nx + 1) - dw;
    const int64_t ny = mh > 0 ? dh / mh : -1, oy = mh > 0 ? mh * (ny + 1) - dh : 0;
    for (int64_t k = 0; k <= nx; ++k) {
        const int64_t width = k == nx && ox > 0 ? mw - ox : mw;
        if (width <= 0)
            continue;
        const int64_t x = L + cw + k * mw;
        pieces.Draw(cw, 0, cw + width, ch, x, T, x + width, T + ch);
        pieces.Draw(cw, H - ch, cw + width, H, x, B - ch, x + width, B);
        for (int64_t j = 0; j <= ny; ++j) {
            const int64_t height = j == ny && oy > 0 ? mh - oy : mh;
            if (height <= 0)
                continue;
            const int64_t y = T + ch + j * mh;
            if (k == 0) {
                pieces.Draw(0, ch, cw, ch + height, L, y, L + cw, y + height);
                pieces.Draw(W - cw, ch, W, ch + height, R - cw, y, R, y + height);
            }
            pieces.Draw(cw, ch, cw + width, ch + height, x, y, x + width, y + height);
        }
    }
}

void Cy_Painter::DrawArrayImage(const Cy_Rect& rect, void* image, int cell, int cellCount, int mode,
                                int cornerWidth, int cornerHeight, int xPercent, int yPercent)
{
    Cy_RawImage* frame = FrameAt(image, 0);
    if (!frame || !m_current || cellCount <= 0)
        return;
    const int64_t W = frame->width, H = frame->height;
    const int64_t cellWidth = W / cellCount;
    if (cellWidth <= 0 || H <= 0)
        return;
    // The cell's place in the strip in floating point (so a strip that does
    // not divide evenly spreads the remainder), its drawn width in whole
    // pixels.
    const double cellLeft = double(cell) * double(W) / cellCount;
    const double cellSpan = double(W) / cellCount;
    const int64_t cw = std::min({int64_t(cornerWidth), rect.Width(), W});
    const int64_t ch = std::min({int64_t(cornerHeight), rect.Height(), H});
    const Cy_VGRect source{Clamp32(Trunc(cellLeft)), 0, Clamp32(Trunc(cellLeft + cellSpan)), Clamp32(H)};
    ImagePieces pieces(m_current, frame, frame->premultiplied, m_imageFilter);

    if (mode == 1 || mode == 2 || mode == 3) {
        BeginClipping();
        SetClippingRect(rect);
        DrawTiles(pieces, *m_current, rect, source, cellWidth, H, uint32_t(mode),
                  Anchor(rect.left, rect.Width(), cellWidth, xPercent),
                  Anchor(rect.top, rect.Height(), H, yPercent));
        EndClipping();
        return;
    }
    if (mode == 16) {
        if (cw < 1 && ch < 1) {
            pieces.Draw(source, rect.left, rect.top, rect.right, rect.bottom);
            return;
        }
        const int64_t sx[4] = {Trunc(cellLeft), Trunc(cellLeft + double(cw)), Trunc(cellLeft + cellSpan - double(cw)),
                               Trunc(cellLeft + cellSpan)};
        const int64_t sy[4] = {0, ch, H - ch, H};
        const int64_t dx[4] = {rect.left, rect.left + cw, rect.right - cw, rect.right};
        const int64_t dy[4] = {rect.top, rect.top + ch, rect.bottom - ch, rect.bottom};
        DrawNineSlices(pieces, sx, sy, dx, dy);
        return;
    }
    const int64_t x = Anchor(rect.left, rect.Width(), cellWidth, xPercent);
    const int64_t y = Anchor(rect.top, rect.Height(), H, yPercent);
    BeginClipping();
    SetClippingRect(rect);
    pieces.Draw(source, x, y, x + cellWidth, y + H);
    EndClipping();
}
