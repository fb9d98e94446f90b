// Fuzzes path scan conversion and the blend loop, hunting for writes and
// reads out of bounds, undefined arithmetic and hangs. The input picks a
// small surface (exactly sized, so the sanitizer sees any write past it), a
// clip box, a matrix (plain, whole-pixel, affine, perspective, singular,
// undefined or huge entries), a path of up to 256 vertices with raw
// commands and coordinates, optionally a clip region built from a second
// path, and a solid colour, a gradient with raw points and stops or an
// image with a raw source rectangle; after the path, any of the pixel-
// aligned shape renderers with a raw box, width and radius. It
// aborts when a law breaks:
//   - every band has spans, rows in the clip box's rows and spans in column
//     order inside the clip box's columns (without a region);
//   - region intersections, unions and differences keep their bands in row
//     order, without overlaps or empty bands;
//   - the portable and the 128-bit four-channel blur give the same bytes.
// The path is drawn anti-aliased or by pixel centres, through the cell
// list or, with enough long edges, the grid of the clip box.
// With the top mode bit the drawing also runs under a raw opacity byte and
// skip rectangles, the regions are combined and drawn into a mask, and a
// transform with raw parameters is folded into the context's matrix; the
// surface is then blurred with a raw radius by both builds of the blur,
// and its alpha bytes as an 8-bit plane, whole and in raw edge bands.
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGCornerTables.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGImageSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRegionOps.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGScanline.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    template <typename T>
    T Take()
    {
        T v{};
        if (pos + sizeof(T) <= size) {
            std::memcpy(&v, data + pos, sizeof(T));
            pos += sizeof(T);
        } else {
            pos = size;
        }
        return v;
    }
    uint8_t Byte() { return Take<uint8_t>(); }
    bool More() const { return pos < size; }

    // Mostly small coordinates, sometimes raw doubles (NaN, infinities,
    // huge values).
    double Coordinate()
    {
        const uint8_t how = Byte();
        if (how < 200)
            return double(Take<int16_t>()) / 64.0;
        if (how < 240)
            return double(Take<int32_t>()) / 16.0;
        return Take<double>();
    }
};

Cy_VGTransform Matrix(Reader& in)
{
    Cy_VGTransform t;
    switch (in.Byte() % 7) {
    case 0: break;
    case 1: t = Cy_VGTransform::Translation(in.Take<int8_t>(), in.Take<int8_t>()); break;
    case 2:
        t.a = in.Take<int8_t>() / 16.0;
        t.b = in.Take<int8_t>() / 16.0;
        t.c = in.Take<int8_t>() / 16.0;
        t.d = in.Take<int8_t>() / 16.0;
        t.tx = in.Take<int8_t>() / 4.0;
        t.ty = in.Take<int8_t>() / 4.0;
        break;
    case 3:
        t.w0 = in.Take<int8_t>() / 1024.0;
        t.w1 = in.Take<int8_t>() / 1024.0;
        t.a = 1 + in.Take<int8_t>() / 64.0;
        break;
    case 4: t.a = t.b = t.c = t.d = 0; break;
    default:
        for (double* e : {&t.a, &t.b, &t.w0, &t.c, &t.d, &t.w1, &t.tx, &t.ty, &t.w2})
            *e = in.Take<double>();
        break;
    }
    t.Normalize();
    return t;
}

void AddPath(Reader& in, Cy_VGPathRenderer& p, int count)
{
    for (int i = 0; i < count && in.More(); ++i) {
        const uint8_t c = in.Byte();
        const uint32_t command = c < 40 ? 1u : c < 230 ? 2u : c < 250 ? uint32_t(Cy_VGPathRenderer::kEndPolyClose) : c;
        const double x = in.Coordinate();
        const double y = in.Coordinate();
        p.AddVertex(x, y, command);
    }
}

bool CheckBand(const Cy_VGScanline& band, const Cy_VGRect& clip, bool region)
{
    if (band.spans.empty() || band.endRow <= band.firstRow)
        return false;
    int32_t last = -2147483647;
    for (const Cy_VGSpan& s : band.spans) {
        if (s.x1 <= s.x0 || s.x0 < last)
            return false;
        if (s.cover == 0 && s.x1 - s.x0 > Cy_VGSpan::kMaxCovers)
            return false;
        if (!region && (s.x0 < clip.left || s.x1 > clip.right))
            return false;
        last = s.x1;
    }
    return region || (band.firstRow >= clip.top && band.endRow <= clip.bottom);
}

// A small bitmap drawn through the image source.
struct Cy_VGCanvasFuzzImage {
    Cy_CanvasOwnBitmap bitmap;
    void Draw(Reader& in, Cy_VGRasterizer& surface, Cy_VGRenderer& renderer)
    {
        bitmap.Create(1 + in.Byte() % 16, 1 + in.Byte() % 16, in.Byte() % 5, in.Byte());
        Cy_VGImageSource source;
        const Cy_VGRect from{in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>()};
        const Cy_VGRect to{in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>()};
        const uint8_t flags = in.Byte();
        source.Attach(Matrix(in), &bitmap, from, to, flags & 1, (flags >> 1) % 4, flags & 8, flags & 16);
        source.colour = in.Take<uint32_t>();
        surface.FillBandsWithSource(&renderer, &source);
    }
};

void DrawShape(Reader& in, Cy_VGRasterizer& surface, const Cy_VGRect& clip, const Cy_VGRegion* region)
{
    if (!in.More())
        return;
    const uint8_t kind = in.Byte() % 7;
    const int32_t l = in.Take<int16_t>() % 200, t = in.Take<int16_t>() % 200;
    const int32_t r = in.Take<int16_t>() % 200, b = in.Take<int16_t>() % 200;
    const int32_t w = in.Take<int8_t>(), radius = in.Take<int8_t>();
    Cy_VGRectRenderer rect;
    Cy_VGFrameRenderer frame;
    Cy_VGRoundRectRenderer round;
    Cy_VGRoundFrameRenderer roundFrame;
    Cy_VGDashFrameRenderer dash;
    Cy_VGDotGridRenderer dots;
    Cy_VGRegionRenderer stored;
    Cy_VGDashPattern pattern;
    Cy_VGRenderer* chosen = nullptr;
    switch (kind) {
    case 0:
        rect.SetRect(l, t, r, b);
        rect.SetExcludedRect(Cy_VGRect{in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>()});
        chosen = &rect;
        break;
    case 1: frame.SetBox(l, t, r, b, w, nullptr, 0); chosen = &frame; break;
    case 2: round.SetBox(l, t, r, b, 0, Cy_VGRoundFillTable(radius), radius); chosen = &round; break;
    case 3:
        roundFrame.SetBox(l, t, r, b, w, in.Byte() & 1 ? Cy_VGRingTable(radius) : Cy_VGFrameTable(1 + (radius & 1), w),
                          radius);
        chosen = &roundFrame;
        break;
    case 4:
        pattern.count = in.Byte() % 5;
        pattern.start = in.Take<int16_t>();
        for (int i = 0; i < pattern.count; ++i)
            pattern.lengths[i] = in.Take<int8_t>();
        dash.SetBox(l, t, r, b, w, nullptr, 0);
        dash.SetPattern(&pattern);
        chosen = &dash;
        break;
    case 5:
        dots.SetBox(l, t, r, b, w, nullptr, 0);
        dots.secondValue = in.Take<int8_t>();
        chosen = &dots;
        break;
    default:
        stored.region = region;
        chosen = &stored;
        break;
    }
    chosen->clipBox = clip;
    chosen->clipRegion = kind == 6 ? nullptr : region;
    surface.FillBandsWithColor(chosen, in.Take<uint32_t>());
}

bool CheckRegion(const Cy_VGRegion& r)
{
    int32_t last = -2147483647;
    for (const Cy_VGScanline& band : r.rows) {
        if (band.spans.empty() || band.firstRow >= band.endRow || band.firstRow < last)
            return false;
        last = band.endRow;
    }
    return r.noRows == (r.rows.empty() ? 1 : 0);
}

// Regions combined with a raw rectangle, drawn into a mask of raw size, and
// a transform of raw parameters folded into the context and inverted.
void Extras(Reader& in, Cy_VGRasterizer& context, const Cy_VGRegion* region)
{
    Cy_VGRectRenderer box;
    box.SetRect(in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>());
    const auto other = Cy_VGRegionFromRenderer(box);
    const Cy_VGRegion empty;
    const Cy_VGRegion& first = region ? *region : empty;
    Cy_CanvasOwnBitmap mask;
    mask.Create(1 + in.Byte() % 32, 1 + in.Byte() % 32, 1, 0);
    for (auto op : {&Cy_VGRegionOps::Intersect, &Cy_VGRegionOps::Unite, &Cy_VGRegionOps::Subtract}) {
        const auto out = op(first, *other);
        const auto back = op(*other, first);
        if (!CheckRegion(*out) || !CheckRegion(*back))
            std::abort();
        Cy_VGRegionOps::RenderToMask(*out, &mask);
    }

    Cy_Transform t;
    t.SetOrigin(in.Coordinate(), in.Coordinate());
    t.SetRotate(in.Coordinate());
    t.SetTranslate(in.Coordinate(), in.Coordinate());
    t.SetScale(in.Coordinate(), in.Coordinate());
    t.SetSkew(in.Take<int32_t>(), in.Take<int32_t>());
    t.SetFlip(in.Byte() & 1, in.Byte() & 1);
    double l = in.Coordinate(), tp = in.Coordinate(), r = in.Coordinate(), b = in.Coordinate();
    t.GetTransformedBoundRect(l, tp, r, b);
    context.ApplyTransform(&t);
    Cy_VGRect bounds;
    context.matrix.TransformRectBounds(Cy_VGRect{in.Take<int8_t>(), in.Take<int8_t>(), 40, 40}, &bounds);
    double x = in.Coordinate(), y = in.Coordinate();
    context.matrix.InverseTransformPoint(x, y);
    double sx = 0, sy = 0;
    context.matrix.GetScaling(sx, sy);
    const double quad[8] = {in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate(),
                            in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate()};
    Cy_VGTransform q;
    q.RectToQuad(0, 0, in.Coordinate(), in.Coordinate(), quad);
    q.QuadToRect(quad, 0, 0, 1, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    Reader in{data, size};
    const uint8_t widthByte = in.Byte();
    const int width = 1 + widthByte % 64;
    // Bit 6 of the width's byte draws the path by pixel centres.
    const bool centres = (widthByte & 64) != 0;
    const int height = 1 + in.Byte() % 64;
    const uint8_t mode = in.Byte();
    CySetSimdLevel(mode % 3);

    Cy_VGRect clip{in.Take<int8_t>(), in.Take<int8_t>(), width + in.Take<int8_t>(), height + in.Take<int8_t>()};
    const bool ordered = clip.left <= clip.right && clip.top <= clip.bottom;
    const Cy_VGTransform matrix = Matrix(in);

    std::unique_ptr<Cy_VGRegion> region;
    if (mode & 8) {
        Cy_VGPathRenderer shape;
        shape.clipBox = clip;
        shape.fillRule = (mode >> 4) & 1;
        AddPath(in, shape, 1 + in.Byte() % 16);
        region = Cy_VGRegionFromRenderer(shape);
    }

    Cy_VGPathRenderer path;
    path.clipBox = clip;
    path.clipRegion = region.get();
    path.matrix = &matrix;
    path.fillRule = (mode >> 5) & 1;
    path.pixelCentres = centres;
    const size_t pathAt = in.pos;
    AddPath(in, path, 1 + in.Byte());

    // The bands themselves, then the same path drawn into the surface.
    if (ordered && path.Rewind()) {
        Cy_VGScanline band;
        int32_t lastRow = -2147483647;
        while (path.Sweep(band)) {
            if (!CheckBand(band, clip, region != nullptr) || band.firstRow < lastRow) {
                fprintf(stderr, "clip %d %d %d %d band %d %d\n", clip.left, clip.top, clip.right, clip.bottom, band.firstRow, band.endRow);
                for (auto& s : band.spans) fprintf(stderr, " [%d %d %d]", s.x0, s.x1, s.cover);
                fprintf(stderr, "\n");
                std::abort();
            }
            lastRow = band.endRow;
        }
    }

    std::vector<uint32_t> pixels(size_t(width) * size_t(height), 0x5A5A5A5Au);
    Cy_VGRasterizer surface;
    surface.AttachTarget(pixels.data(), width, height, (mode & 4) != 0);
    if (mode & 128) {
        Cy_VGOpacity = in.Byte();
        for (int i = in.Byte() % 4; i > 0; --i)
            surface.skipRegion.AddRect(Cy_VGRect{in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>(), in.Take<int8_t>()});
    }
    // A sweep ends the path, so give it again for drawing.
    Cy_VGPathRenderer drawn;
    drawn.clipBox = clip;
    drawn.clipRegion = region.get();
    drawn.matrix = &matrix;
    drawn.fillRule = path.fillRule;
    drawn.pixelCentres = centres;
    Reader again{data, size, pathAt};
    AddPath(again, drawn, 1 + again.Byte());
    Cy_VGCanvasFuzzImage image;
    if ((mode & 64) && (mode & 2)) {
        image.Draw(in, surface, drawn);
    } else if (mode & 64) {
        Cy_VGGradientColorSource gradient;
        Cy_VGGradientStop stops[4];
        const int stopCount = in.Byte() % 5;
        for (int i = 0; i < stopCount; ++i)
            stops[i] = Cy_VGGradientStop{in.Take<float>(), in.Take<uint32_t>()};
        gradient.Init(Matrix(in), in.Byte() % 5, in.Take<int32_t>(), in.Take<int32_t>(), in.Take<int32_t>(),
                      in.Take<int32_t>(), in.Take<uint32_t>(), in.Take<uint32_t>(), stopCount ? stops : nullptr,
                      stopCount);
        surface.FillBandsWithSource(&drawn, &gradient);
    } else {
        surface.FillBandsWithColor(&drawn, in.Take<uint32_t>());
    }
    DrawShape(in, surface, clip, region.get());
    if (mode & 128) {
        Extras(in, surface, region.get());
        const int radius = in.Take<int16_t>();
        std::vector<uint32_t> wide(pixels.begin(), pixels.end());
        Cy_VGStackBlurRGBA(pixels.data(), width, height, radius);
        Cy_VGStackBlurRGBA128(wide.data(), width, height, radius);
        if (!std::equal(wide.begin(), wide.end(), pixels.begin())) {
            std::fprintf(stderr, "the two blur builds differ at radius %d\n", radius);
            std::abort();
        }
        // The 8-bit plane blurs over the alpha bytes, in a plane sized
        // exactly, with raw edge bands.
        const int stride = (width + 3) & ~3;
        std::vector<uint8_t> plane(size_t(stride) * size_t(height));
        for (size_t i = 0; i < plane.size() && i < pixels.size(); ++i)
            plane[i] = uint8_t(pixels[i] >> 24);
        const int inner = in.Take<int32_t>(), band = in.Take<int32_t>();
        Cy_VGStackBlurAlphaInset(plane.data(), width, height, radius, inner, band);
        Cy_VGStackBlurAlpha(plane.data(), width, height, radius);
    }
    Cy_VGOpacity = 255;
    CySetSimdLevel(-1);
    return 0;
}
