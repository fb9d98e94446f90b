// The dasher: walking each contour along the pattern.
#include "lumpaint/PlatformLib/Raster/Cy_VGDasher.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <cmath>

void Cy_VGDasher::SetPattern(const double* lengths, int count, double offset)
{
    count_ = 0;
    period_ = 0;
    offset_ = 0;
    if (!lengths || count <= 0 || count > kMaxEntries)
        return;
    double period = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(lengths[i]) || lengths[i] < 0)
            return;
        lengths_[i] = lengths[i];
        period += lengths[i];
    }
    if (!std::isfinite(period) || period <= 0 || !std::isfinite(offset))
        return;
    count_ = count;
    period_ = period;
    // A negative or far offset starts at the same place within one period.
    offset_ = std::fmod(offset, period);
    if (offset_ < 0)
        offset_ += period;
}

void Cy_VGDasher::SetPattern(const Cy_VGDashPattern& pattern)
{
    double lengths[kMaxEntries];
    const int count = pattern.count > 0 && pattern.count <= kMaxEntries ? pattern.count : 0;
    for (int i = 0; i < count; ++i)
        lengths[i] = pattern.lengths[i];
    SetPattern(lengths, count, pattern.start);
}

void Cy_VGDasher::RemoveAll()
{
    input_.clear();
    contour_.Clear();
}

void Cy_VGDasher::AddVertex(double x, double y, int command)
{
    input_.push_back(Input{x, y, command});
}

void Cy_VGDasher::Emit(Cy_VGPathSink* sink, double x, double y, int command)
{
    if (emitted_ >= kMaxOutput)
        return;
    ++emitted_;
    sink->AddVertex(x, y, command);
}

void Cy_VGDasher::Generate(Cy_VGPathSink* sink, bool)
{
    emitted_ = 0;
    bool closed = false;
    contour_.Clear();
    auto flush = [&] {
        if (Usable())
            DashContour(sink, closed);
        else
            PassContour(sink, closed);
        contour_.Clear();
        closed = false;
    };
    for (const Input& v : input_) {
        if (v.command == kMoveTo) {
            flush();
            contour_.Add(v.x, v.y);
        } else if (v.command == kLineTo) {
            contour_.Add(v.x, v.y);
        } else if (v.command == kEndPolyClose) {
            closed = true;
        }
    }
    flush();
}

void Cy_VGDasher::PassContour(Cy_VGPathSink* sink, bool closed)
{
    for (size_t i = 0; i < contour_.Size(); ++i)
        Emit(sink, contour_[i].x, contour_[i].y, i == 0 ? kMoveTo : kLineTo);
    if (closed && contour_.Size() > 0)
        Emit(sink, 0, 0, kEndPolyClose);
}

void Cy_VGDasher::Locate(double position)
{
    entry_ = 0;
    used_ = 0;
    for (double rest = position; rest > 0;) {
        if (rest > lengths_[entry_]) {
            rest -= lengths_[entry_];
            entry_ = (entry_ + 1) % count_;
        } else {
            used_ = rest;
            rest = 0;
        }
    }
    drawing_ = entry_ % 2 == 0;
}

namespace {

// Every cut emits at most one vertex or passes one gap; a path whose cuts
// run far past the output bound stops walking too.
constexpr size_t kMaxSteps = 4 * Cy_VGDasher::kMaxOutput;

}  // namespace

bool Cy_VGDasher::Cut(Cy_VGPathSink* sink, double ax, double ay, double bx, double by, double length)
{
    double rest = length;  // length of the piece still ahead
    while (steps_++ < kMaxSteps) {
        const double entryRest = lengths_[entry_] - used_;
        if (rest > entryRest) {
            rest -= entryRest;
            const double x = bx - (bx - ax) * rest / length;
            const double y = by - (by - ay) * rest / length;
            if (drawing_)
                Emit(sink, x, y, kLineTo);
            entry_ = (entry_ + 1) % count_;
            used_ = 0;
            drawing_ = entry_ % 2 == 0;
            if (drawing_)
                Emit(sink, x, y, kMoveTo);
        } else {
            used_ += rest;
            if (drawing_)
                Emit(sink, bx, by, kLineTo);
            return true;
        }
    }
    return false;
}

void Cy_VGDasher::Skip(Cy_VGPathSink* sink, double length, double x, double y)
{
    if (!(length > 0))
        return;
    double position = used_;
    for (int i = 0; i < entry_; ++i)
        position += lengths_[i];
    Locate(std::fmod(position + length, period_));
    if (drawing_)
        Emit(sink, x, y, kMoveTo);
}

// Walks the segments, cutting each where the current entry runs out. Dash
// entries (even index) open a polyline at their start and extend it to
// every vertex and cut inside them; gaps emit nothing. Outside the cull box
// the walk only keeps count of the pattern.
void Cy_VGDasher::DashContour(Cy_VGPathSink* sink, bool closed)
{
    Cy_VGVertexSequence& v = contour_;
    v.Close(closed);
    const size_t n = v.Size();
    if (n < 2)
        return;
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || !std::isfinite(v[i].dist))
            return;

    Locate(offset_);
    if (drawing_)
        Emit(sink, v[0].x, v[0].y, kMoveTo);
    const size_t segments = closed ? n : n - 1;
    steps_ = 0;
    for (size_t s = 0; s < segments && emitted_ < kMaxOutput && steps_ < kMaxSteps; ++s) {
        const Cy_VGVertexDist& a = v[s];
        const Cy_VGVertexDist& b = v[(s + 1) % n];
        double t0 = 0, t1 = 1;
        if (!cullBox.Clip(a.x, a.y, b.x, b.y, t0, t1)) {
            Skip(sink, a.dist, b.x, b.y);
            continue;
        }
        if (t0 <= 0 && t1 >= 1) {
            if (!Cut(sink, a.x, a.y, b.x, b.y, a.dist))
                break;
            continue;
        }
        // Only the piece inside is cut; the pattern is moved on over the
        // pieces before and after it.
        const double px = a.x + (b.x - a.x) * t0, py = a.y + (b.y - a.y) * t0;
        const double qx = a.x + (b.x - a.x) * t1, qy = a.y + (b.y - a.y) * t1;
        Skip(sink, a.dist * t0, px, py);
        if (!Cut(sink, px, py, qx, qy, a.dist * (t1 - t0)))
            break;
        Skip(sink, a.dist * (1 - t1), b.x, b.y);
    }
}
