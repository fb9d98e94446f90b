// Fuzzes the shape generators, curve flattening, the dasher and the
// stroker on their way into the cell rasteriser, hunting for crashes,
// undefined arithmetic, hangs and runaway output. The input picks a
// matrix, a generator with raw parameters (arc, Bezier arc, curves,
// rounded rectangle, frames, ellipse, ring, dashed frame) or a raw path of
// up to 64 vertices, optionally a dash pattern and offset, and the stroke
// settings (width, cap, join, miter limits, approximation scale). The
// pipeline runs into a small target with the cull box the rasteriser gives
// strokes, as drawing does, so an input's cost is bounded by that target.
// It aborts when a law breaks:
//   - every vertex passed on carries command 1, 2 or 95;
//   - the dasher passes on at most its output bound;
//   - finite input under ordinary settings gives finite outlines.
#include "lumpaint/PlatformLib/Raster/Cy_VGCurves.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGDasher.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGenerators.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGStroker.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

    // Mostly small values, sometimes raw doubles (NaN, infinities, huge).
    double Value()
    {
        const uint8_t how = Byte();
        if (how < 200)
            return double(Take<int16_t>()) / 64.0;
        if (how < 240)
            return double(Take<int32_t>()) / 16.0;
        return Take<double>();
    }
};

// Checks every vertex and hands it on.
class Checker : public Cy_VGPathSink {
public:
    explicit Checker(Cy_VGPathSink* next) : next_(next) {}
    void AddVertex(double x, double y, int command) override
    {
        if (command != kMoveTo && command != kLineTo && command != kEndPolyClose)
            std::abort();
        if (command != kEndPolyClose && !(std::isfinite(x) && std::isfinite(y)))
            nonFinite = true;
        ++count;
        next_->AddVertex(x, y, command);
    }
    size_t count = 0;
    bool nonFinite = false;

private:
    Cy_VGPathSink* next_;
};

constexpr int32_t kTargetSide = 128;

bool Ordinary(double v)
{
    return std::isfinite(v) && std::fabs(v) < 1e6;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    Reader in{data, size};
    // A target the size of a small window: the work of any input must stay
    // bounded by what can land in it.
    static uint32_t pixels[kTargetSide * kTargetSide];
    Cy_VGRasterizer context;
    context.AttachTarget(pixels, kTargetSide, kTargetSide, false);
    switch (in.Byte() % 4) {
    case 0: break;
    case 1: context.matrix = Cy_VGTransform::Translation(in.Take<int8_t>(), in.Take<int8_t>()); break;
    case 2: context.matrix = Cy_VGTransform::Rotation(in.Value()); break;
    default: context.matrix = Cy_VGTransform::Scaling(in.Value(), in.Value()); break;
    }
    context.matrix.Normalize();
    Cy_VGRendererSink raster(&context.cellRasterizer);
    Checker rasterCheck(&raster);

    Cy_VGStroker stroker;
    const double width = in.Value();
    stroker.SetWidth(width);
    stroker.lineCap = in.Byte() % 4;
    stroker.lineJoin = in.Byte() % 6;
    const uint8_t settings = in.Byte();
    if (settings & 1)
        stroker.miterLimit = in.Value();
    if (settings & 2)
        stroker.innerMiterLimit = in.Value();
    if (settings & 4)
        stroker.approximationScale = in.Value();

    Cy_VGDasher dasher;
    stroker.cullBox = dasher.cullBox = context.StrokeCullBox(stroker);
    const bool dashed = settings & 8;
    if (dashed) {
        double lengths[Cy_VGDasher::kMaxEntries];
        const int count = in.Byte() % (Cy_VGDasher::kMaxEntries + 1);
        for (int i = 0; i < count; ++i)
            lengths[i] = in.Value();
        dasher.SetPattern(lengths, count, in.Value());
    }
    const bool stroked = settings & 16;

    Cy_VGPathSink* target = &rasterCheck;
    if (dashed)
        target = &dasher;
    else if (stroked)
        target = &stroker;
    Checker source(target);

    bool ordinary = Ordinary(width) && std::fabs(width) < 1000 && !(settings & 7);
    auto v = [&] {
        const double x = in.Value();
        ordinary = ordinary && Ordinary(x);
        return x;
    };
    const uint8_t shape = in.Byte() % 10;
    switch (shape) {
    case 0: {
        const int n = in.Byte() % 65;
        for (int i = 0; i < n; ++i) {
            const uint8_t c = in.Byte();
            const int command = c < 40 ? Cy_VGPathSink::kMoveTo : c < 220 ? Cy_VGPathSink::kLineTo
                                                                            : Cy_VGPathSink::kEndPolyClose;
            source.AddVertex(v(), v(), command);
        }
        break;
    }
    case 1: {
        Cy_VGArc arc;
        if (in.Byte() & 1)
            arc.approximationScale = in.Value();
        arc.Init(v(), v(), v(), v(), v(), v(), in.Byte() & 1);
        arc.Generate(&source, true);
        break;
    }
    case 2: {
        Cy_VGBezierArc arc;
        arc.Init(v(), v(), v(), v(), v(), v());
        arc.Generate(&source, true);
        break;
    }
    case 3: {
        Cy_VGCurve3 curve(v(), v(), v(), v(), v(), v());
        curve.Generate(&source, true);
        Cy_VGCurve4 cubic(v(), v(), v(), v(), v(), v(), v(), v());
        cubic.Generate(&source, false);
        break;
    }
    case 4: {
        Cy_VGRoundedRect rr;
        rr.SetRect(v(), v(), v(), v());
        for (double* r : {&rr.rx1, &rr.ry1, &rr.rx2, &rr.ry2, &rr.rx3, &rr.ry3, &rr.rx4, &rr.ry4})
            *r = v();
        rr.Generate(&source, true);
        break;
    }
    case 5: {
        Cy_VGFrame f;
        f.x0 = v(), f.y0 = v(), f.x1 = v(), f.y1 = v(), f.width = v();
        f.cornerStyle = in.Byte() % 4;
        f.Generate(&source, true);
        break;
    }
    case 6: {
        Cy_VGRoundedFrame f;
        f.x0 = v(), f.y0 = v(), f.x1 = v(), f.y1 = v(), f.width = v();
        for (int c = 0; c < 4; ++c)
            f.rx[c] = v(), f.ry[c] = v();
        f.cornerStyle = in.Byte() % 4;
        f.Generate(&source, true);
        break;
    }
    case 7: {
        Cy_VGEllipse e;
        e.cx = v(), e.cy = v(), e.rx = v(), e.ry = v();
        e.Generate(&source, true);
        break;
    }
    case 8: {
        Cy_VGRing r;
        r.cx = v(), r.cy = v(), r.rx = v(), r.ry = v(), r.width = v();
        r.Generate(&source, true);
        break;
    }
    default: {
        Cy_VGDashPattern pattern;
        pattern.count = in.Byte() % (Cy_VGDashPattern::kMaxEntries + 2);
        for (int i = 0; i < Cy_VGDashPattern::kMaxEntries; ++i)
            pattern.lengths[i] = i < 4 ? in.Take<int16_t>() : in.Take<int8_t>();
        pattern.start = in.Take<int32_t>();
        Cy_VGDashedFrame f;
        f.x0 = in.Take<int16_t>(), f.y0 = in.Take<int16_t>(), f.x1 = in.Take<int16_t>(), f.y1 = in.Take<int16_t>();
        f.width = in.Take<int8_t>();
        f.SetPattern(&pattern);
        f.Generate(&source, true);
        break;
    }
    }

    Checker afterDash(stroked ? static_cast<Cy_VGPathSink*>(&stroker) : &rasterCheck);
    if (dashed) {
        dasher.Generate(&afterDash, true);
        if (afterDash.count > Cy_VGDasher::kMaxOutput + 1)
            std::abort();
    }
    if (stroked) {
        Checker outline(&rasterCheck);
        stroker.Generate(&outline, true);
        if (outline.nonFinite && ordinary && !source.nonFinite && std::fabs(width) > 1e-3)
            std::abort();
    }
    context.cellRasterizer.fillRule = in.Byte() & 1;
    Cy_VGScanline band;
    if (context.cellRasterizer.Rewind())
        while (context.cellRasterizer.Sweep(band)) {
        }
    // Drawing the cells again through the fill loop blends every band into
    // the target.
    context.FillBandsWithColor(&context.cellRasterizer, 0x80FF8000u);
    return 0;
}
