// The painter's image drawing: a frame of a loaded image placed at its
// natural size, stretched, repeated along one or both axes, in the four
// corners, as a nine-cell frame, or one element of a strip; each tile is
// a rectangle filled through an image colour source mapped from the
// frame's box onto it.
//
// Placements are reckoned in single precision, as the layouts that use
// them were made. Tiles are never cut to the rectangle (the caller's clip
// bounds them), but tiles the clip box cannot show are not attached or
// filled at all, so a tiny tile over a huge rectangle costs what is seen.
// A transform that shrinks tiles far below a pixel could still pack
// millions into the clip box; one call fills at most four tiles per pixel
// of the clip box (a little more for small boxes) and stops there.
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"
#include "lumengine/graphics/source/Cy_VGImageColorSource.h"

#include <algorithm>
#include <cmath>

namespace lumrt {

namespace {

constexpr int64_t kFar = int64_t(1) << 31;

Cy_RawImage* FrameOf(const void* image, unsigned frame)
{
    const auto* list = static_cast<const Cy_ImageFrameList*>(image);
    if (!list || !list->frames || list->count <= 0 || frame >= unsigned(list->count))
        return nullptr;
    return list->frames[frame];
}

// The visible box and size of a frame: its sub-image box when it has one.
Cy_Rect FrameBox(const Cy_RawImage& frame)
{
    return frame.subImage ? *frame.subImage : Cy_Rect{0, 0, frame.width, frame.height};
}

// A single-precision layout value truncated toward zero, held where the
// integer arithmetic after it cannot overflow.
int32_t TruncF(float v)
{
    if (!(v == v))
        return 0;
    return int32_t(std::clamp(v, -1073741824.0f, 1073741824.0f));
}

// The same for tile counts and cuts, which may pass 32 bits.
int64_t TruncCount(float v)
{
    if (!(v == v))
        return 0;
    return int64_t(std::clamp(v, -1099511627776.0f, 1099511627776.0f));
}

int64_t FloorDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int32_t Clamp32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

int32_t AlignPercent(unsigned align, unsigned centre, unsigned far)
{
    return (align & centre) ? 50 : (align & far) ? 100 : 0;
}

// The band edges of a nine-cell split of length n at split s.
void Bands(int64_t start, int64_t n, int64_t s, int64_t out[4])
{
    out[0] = start;
    out[1] = start + s;
    out[2] = start + n - s;
    out[3] = start + n;
}

// One run of tiles along an axis: count tiles of size from start.
struct TileRun {
    int64_t start;
    int64_t size;
    int64_t count;
};

// Fills boxes of one frame through one image source, re-attached per box.
class FramePlacer
{
public:
    FramePlacer(Cy_Painter& painter, Cy_RawImage& frame) : painter_(painter), frame_(frame)
    {
        // The user-space box the clip box can show, for the affine kinds;
        // under a perspective every tile is tried, under a singular
        // transform none (it shows nothing).
        visible_ = Cy_Rect{int32_t(-kFar), int32_t(-kFar), int32_t(kFar - 1), int32_t(kFar - 1)};
        Cy_VGTransform inverse = painter.transform;
        if (inverse.kind != 7 && !inverse.Invert()) {
            visible_ = Cy_Rect{};
        } else if (inverse.kind != 7) {
            inverse.Normalize();
            Cy_Rect box;
            inverse.TransformRectOuter(painter.clip.box, box);
            visible_ = Cy_Rect{Clamp32(int64_t(box.left) - 1), Clamp32(int64_t(box.top) - 1),
                               Clamp32(int64_t(box.right) + 1), Clamp32(int64_t(box.bottom) + 1)};
        }
        const Cy_Rect& clip = painter.clip.box;
        const int64_t w = std::max<int64_t>(int64_t(clip.right) - clip.left, 0);
        const int64_t h = std::max<int64_t>(int64_t(clip.bottom) - clip.top, 0);
        budget_ = 4 * (w + 2) * (h + 2) + 4096;
    }

    void Fill(const Cy_Rect& src, const Cy_Rect& dest)
    {
        // Every tile tried counts, drawn or empty.
        if (budget_ <= 0)
            return;
        --budget_;
        if (dest.right <= dest.left || dest.bottom <= dest.top || src.right <= src.left || src.bottom <= src.top)
            return;
        source_.Attach(painter_.transform, &frame_, src, dest, frame_.premultiplied != 0,
                       Cy_VGImageColorSource::kBilinear, false, false);
        painter_.FillRectShape(dest, source_);
    }

    // Calls tile(column, row) for every tile of the grid the clip box can
    // show.
    template <typename Tile>
    void Grid(const TileRun& columns, const TileRun& rows, Tile tile)
    {
        int64_t i0, i1, j0, j1;
        Visible(columns, visible_.left, visible_.right, i0, i1);
        Visible(rows, visible_.top, visible_.bottom, j0, j1);
        // An empty run of columns would leave the row loop spinning
        // through rows that try no tile and so spend nothing.
        if (i0 >= i1 || j0 >= j1)
            return;
        for (int64_t j = j0; j < j1 && !Spent(); ++j)
            for (int64_t i = i0; i < i1 && !Spent(); ++i)
                tile(i, j);
    }

    const Cy_Rect& VisibleBox() const { return visible_; }
    bool Spent() const { return budget_ <= 0; }

    // The tiles [k0, k1) of a run that meet [v0, v1).
    static void Visible(const TileRun& run, int64_t v0, int64_t v1, int64_t& k0, int64_t& k1)
    {
        if (run.size <= 0 || run.count <= 0) {
            k0 = k1 = 0;
            return;
        }
        k0 = std::max<int64_t>(0, FloorDiv(v0 - run.start, run.size));
        k1 = std::min<int64_t>(run.count, FloorDiv(v1 - run.start + run.size - 1, run.size));
    }

private:
    Cy_Painter& painter_;
    Cy_RawImage& frame_;
    Cy_VGImageColorSource source_;
    Cy_Rect visible_;
    int64_t budget_ = 0;
};

Cy_Rect Box(int64_t l, int64_t t, int64_t r, int64_t b)
{
    return {Clamp32(l), Clamp32(t), Clamp32(r), Clamp32(b)};
}

// The repeated placements: repeat 3 tiles both axes, bit 1 a row, bit 2 a
// column; the other bits (4, 8) one tile at the anchor. Under a singular
// transform nothing can show and no tile is tried.
void Repeated(FramePlacer& placer, const Cy_Rect& r, const Cy_Rect& src, unsigned repeat, int xPercent,
              int yPercent)
{
    const int64_t fw = int64_t(src.right) - src.left, fh = int64_t(src.bottom) - src.top;
    if (fw <= 0 || fh <= 0)
        return;
    const int64_t W = int64_t(r.right) - r.left, H = int64_t(r.bottom) - r.top;
    const float fx = float(xPercent) / 100.0f, fy = float(yPercent) / 100.0f;
    const int32_t ax = TruncF(float(W - fw) * fx + float(r.left));
    const int32_t ay = TruncF(float(H - fh) * fy + float(r.top));
    const TileRun tiledX{ax - fw * ((int64_t(ax) - r.left) / fw + 1), fw, std::max<int64_t>(W / fw + 2, 0)};
    const TileRun tiledY{ay - fh * ((int64_t(ay) - r.top) / fh + 1), fh, std::max<int64_t>(H / fh + 2, 0)};
    const TileRun oneX{ax, fw, 1}, oneY{ay, fh, 1};
    const bool alongX = repeat == 3 || (repeat & 1);
    const bool alongY = repeat == 3 || (!(repeat & 1) && (repeat & 2));
    const TileRun& columns = alongX ? tiledX : oneX;
    const TileRun& rows = alongY ? tiledY : oneY;
    placer.Grid(columns, rows, [&](int64_t i, int64_t j) {
        const int64_t x = columns.start + i * fw, y = rows.start + j * fh;
        placer.Fill(src, Box(x, y, x + fw, y + fh));
    });
}

// The nine cells of src split at (splitX, splitY) onto r, row by row from
// the top: corners at their size, edges and middle stretched.
void NineCells(FramePlacer& placer, const Cy_Rect& r, const Cy_Rect& src, int64_t splitX, int64_t splitY)
{
    int64_t dx[4], dy[4], sx[4], sy[4];
    Bands(r.left, int64_t(r.right) - r.left, splitX, dx);
    Bands(r.top, int64_t(r.bottom) - r.top, splitY, dy);
    Bands(src.left, int64_t(src.right) - src.left, splitX, sx);
    Bands(src.top, int64_t(src.bottom) - src.top, splitY, sy);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            placer.Fill(Box(sx[i], sy[j], sx[i + 1], sy[j + 1]), Box(dx[i], dy[j], dx[i + 1], dy[j + 1]));
}

// The corners at their size, then edges and middle covered by tiles of
// the source's middle at scale 1, the last column and row cut to fit.
void NineCellsRepeated(FramePlacer& placer, const Cy_Rect& r, int64_t iw, int64_t ih, int64_t splitX,
                       int64_t splitY)
{
    int64_t dx[4], dy[4], sx[4], sy[4];
    Bands(r.left, int64_t(r.right) - r.left, splitX, dx);
    Bands(r.top, int64_t(r.bottom) - r.top, splitY, dy);
    Bands(0, iw, splitX, sx);
    Bands(0, ih, splitY, sy);
    const int corners[4][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}};
    for (const auto& c : corners)
        placer.Fill(Box(sx[c[0]], sy[c[1]], sx[c[0] + 1], sy[c[1] + 1]),
                    Box(dx[c[0]], dy[c[1]], dx[c[0] + 1], dy[c[1] + 1]));

    // A middle without pixels has no tile to repeat: the corners are all.
    const int64_t tw = iw - 2 * splitX, th = ih - 2 * splitY;
    if (tw <= 0 || th <= 0)
        return;
    const float dw = float(int64_t(r.right) - r.left - 2 * splitX);
    const float dh = float(int64_t(r.bottom) - r.top - 2 * splitY);
    const int64_t nx = TruncCount(dw / float(tw)), ny = TruncCount(dh / float(th));
    const int64_t ox = TruncCount(float((nx + 1) * tw) - dw), oy = TruncCount(float((ny + 1) * th) - dh);
    // The length of tile k along an axis whose last tile, n, is cut.
    auto length = [](int64_t k, int64_t n, int64_t size, int64_t over) {
        return k == n && over > 0 ? size - over : size;
    };
    const TileRun columns{dx[1], tw, nx + 1}, rows{dy[1], th, ny + 1};
    const Cy_Rect& visible = placer.VisibleBox();

    int64_t i0, i1, j0, j1;
    FramePlacer::Visible(columns, visible.left, visible.right, i0, i1);
    FramePlacer::Visible(rows, visible.top, visible.bottom, j0, j1);
    for (int64_t i = i0; i < i1 && !placer.Spent(); ++i) {
        const int64_t x = dx[1] + i * tw, w = length(i, nx, tw, ox);
        placer.Fill(Box(sx[1], sy[0], sx[1] + w, sy[1]), Box(x, dy[0], x + w, dy[1]));
        placer.Fill(Box(sx[1], sy[2], sx[1] + w, sy[3]), Box(x, dy[2], x + w, dy[3]));
    }
    // Without a column the rows below would draw nothing and spend none
    // of the budget, however many there are.
    if (nx < 0)
        return;
    for (int64_t j = j0; j < j1 && !placer.Spent(); ++j) {
        const int64_t y = dy[1] + j * th, h = length(j, ny, th, oy);
        for (int64_t i = i0; i < i1 && !placer.Spent(); ++i) {
            const int64_t x = dx[1] + i * tw, w = length(i, nx, tw, ox);
            placer.Fill(Box(sx[1], sy[1], sx[1] + w, sy[1] + h), Box(x, y, x + w, y + h));
        }
        // The side edges go with column 0.
        placer.Fill(Box(sx[0], sy[1], sx[1], sy[1] + h), Box(dx[0], y, dx[1], y + h));
        placer.Fill(Box(sx[2], sy[1], sx[3], sy[1] + h), Box(dx[2], y, dx[3], y + h));
    }
}

// Splits are held within the rectangle and the frame.
int64_t LimitSplit(int split, int64_t rectLength, int64_t frameLength)
{
    return std::min<int64_t>({split, rectLength, frameLength});
}

}  // namespace

void Cy_Painter::DrawOffsetImage(Cy_Rect r, const void* image, int stretch, unsigned repeat, int xPercent,
                                 int yPercent, unsigned frame)
{
    Cy_RawImage* raw = FrameOf(image, frame);
    if (!raw)
        return;
    if (!(repeat & 0xF) && (repeat & 0x100)) {
        const int corners[4][2] = {{0, 0}, {100, 0}, {0, 100}, {100, 100}};
        for (const auto& c : corners)
            DrawOffsetImage(r, image, stretch, 0, c[0], c[1], frame);
        return;
    }
    FramePlacer placer(*this, *raw);
    const Cy_Rect src = FrameBox(*raw);
    if (repeat & 0xF) {
        Repeated(placer, r, src, repeat, xPercent, yPercent);
        return;
    }
    if (stretch) {
        placer.Fill(src, r);
        return;
    }
    const int64_t fw = int64_t(src.right) - src.left, fh = int64_t(src.bottom) - src.top;
    const float fx = float(xPercent) / 100.0f, fy = float(yPercent) / 100.0f;
    const int64_t x = TruncF(float(int64_t(r.right) - r.left - fw) * fx + float(r.left) + 0.5f);
    const int64_t y = TruncF(float(int64_t(r.bottom) - r.top - fh) * fy + float(r.top) + 0.5f);
    placer.Fill(src, Box(x, y, x + fw, y + fh));
}

void Cy_Painter::DrawImage(Cy_Rect r, const void* image, int stretch, unsigned align, unsigned frame)
{
    DrawOffsetImage(r, image, stretch, 0, AlignPercent(align, 4, 8), AlignPercent(align, 1, 2), frame);
}

void Cy_Painter::DrawTiledImage(Cy_Rect r, const void* image, unsigned align, unsigned frame)
{
    DrawOffsetImage(r, image, 0, 3, AlignPercent(align, 4, 8), AlignPercent(align, 1, 2), frame);
}

void Cy_Painter::DrawSplitStrechImage(Cy_Rect r, const void* image, int splitX, int splitY, int repeat,
                                      unsigned frame)
{
    Cy_RawImage* raw = FrameOf(image, frame);
    if (!raw)
        return;
    const int64_t iw = raw->width, ih = raw->height;
    const int64_t sx = LimitSplit(splitX, int64_t(r.right) - r.left, iw);
    const int64_t sy = LimitSplit(splitY, int64_t(r.bottom) - r.top, ih);
    FramePlacer placer(*this, *raw);
    if (repeat == 0)
        NineCells(placer, r, Cy_Rect{0, 0, raw->width, raw->height}, sx, sy);
    else
        NineCellsRepeated(placer, r, iw, ih, sx, sy);
}

void Cy_Painter::DrawArrayImage(Cy_Rect r, const void* image, int index, int count, int type, int splitX,
                                int splitY, int xPercent, int yPercent)
{
    Cy_RawImage* raw = FrameOf(image, 0);
    // A strip of no elements has no element width.
    if (!raw || count < 1)
        return;
    const int64_t iw = raw->width, ih = raw->height;
    const int64_t ew = iw / count;
    const int64_t ex = TruncF(float(index) * (float(iw) / float(count)));
    const Cy_Rect element = Box(ex, 0, ex + ew, ih);
    const int64_t W = int64_t(r.right) - r.left, H = int64_t(r.bottom) - r.top;
    const int64_t sx = LimitSplit(splitX, W, iw), sy = LimitSplit(splitY, H, ih);
    FramePlacer placer(*this, *raw);
    if (type >= 1 && type <= 3) {
        Repeated(placer, r, element, unsigned(type), xPercent, yPercent);
    } else if (type == 16) {
        if (sx < 1 && sy < 1)
            placer.Fill(element, r);
        else
            NineCells(placer, r, element, sx, sy);
    } else {
        const int64_t x = TruncF(float(W - ew) * float(xPercent) / 100.0f + float(r.left));
        const int64_t y = TruncF(float(H - ih) * float(yPercent) / 100.0f + float(r.top));
        placer.Fill(element, Box(x, y, x + ew, y + ih));
    }
}

void Cy_Painter::DrawRawImage(Cy_Rect r, Cy_RawImage& image)
{
    Cy_Rect src{0, 0, image.width, image.height};
    if (src.right < src.left)
        std::swap(src.left, src.right);
    if (src.bottom < src.top)
        std::swap(src.top, src.bottom);
    Cy_VGImageColorSource source;
    source.Attach(transform, &image, src, r, true, Cy_VGImageColorSource::kBilinear, false, false);
    FillRectShape(r, source);
}

int Cy_Painter::GetImageSize(const void* image, Cy_Rect& out, unsigned frame)
{
    const Cy_RawImage* raw = FrameOf(image, frame);
    if (!raw)
        return -1;
    out = Cy_Rect{0, 0, raw->width, raw->height};
    return 0;
}

uint8_t* Cy_Painter::GetImageData(const void* image, int* width, int* height, unsigned frame)
{
    Cy_RawImage* raw = FrameOf(image, frame);
    if (!raw)
        return nullptr;
    if (width)
        *width = raw->width;
    if (height)
        *height = raw->height;
    return raw->pixels;
}

uint32_t Cy_Painter::GetImageFrameDelayTime(const void* image, unsigned frame)
{
    const Cy_RawImage* raw = FrameOf(image, frame);
    return raw ? raw->frameDelay : 0;
}

int Cy_Painter::GetImageFrameCount(const void* image)
{
    const auto* list = static_cast<const Cy_ImageFrameList*>(image);
    return list ? std::max(list->count, 0) : 0;
}

int CyPainterDrawImage(Cy_Painter* p, const Cy_Rect& rect, const void* image, int stretch, unsigned align,
                       unsigned frame)
{
    if (p)
        p->DrawImage(rect, image, stretch, align, frame);
    return 0;
}

int CyPainterDrawOffsetImage(Cy_Painter* p, const Cy_Rect& rect, const void* image, int stretch, unsigned repeat,
                             int xPercent, int yPercent, unsigned frame)
{
    if (p)
        p->DrawOffsetImage(rect, image, stretch, repeat, xPercent, yPercent, frame);
    return 0;
}

int CyPainterDrawSplitStretchImage(Cy_Painter* p, const Cy_Rect& rect, const void* image, int splitX, int splitY,
                                   int repeat, unsigned frame)
{
    if (p)
        p->DrawSplitStrechImage(rect, image, splitX, splitY, repeat, frame);
    return 0;
}

}  // namespace lumrt
