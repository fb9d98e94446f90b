// The dasher: walking each contour along the pattern.
#include "lumcore/PlatformLib/Raster/Cy_VGDasher.h"

#include "lumcore/PlatformLib/Raster/Cy_VGShapeRenderers.h"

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

// Walks the segments, cutting each where the current entry runs out. Dash
// entries (even index) open a polyline at their start and extend it to
// every vertex and cut inside them; gaps emit nothing.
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

    // Position in the pattern: the entry and how much of it is used.
    int entry = 0;
    double used = 0;
    for (double rest = offset_; rest > 0;) {
        if (rest > lengths_[entry]) {
            rest -= lengths_[entry];
            entry = (entry + 1) % count_;
        } else {
            used = rest;
            rest = 0;
        }
    }

    bool drawing = entry % 2 == 0;
    if (drawing)
        Emit(sink, v[0].x, v[0].y, kMoveTo);
    const size_t segments = closed ? n : n - 1;
    // Every cut emits at most one vertex or passes one gap; a path whose
    // cuts run far past the output bound stops walking too.
    size_t steps = 0;
    const size_t maxSteps = 4 * kMaxOutput;
    for (size_t s = 0; s < segments && emitted_ < kMaxOutput && steps < maxSteps; ++s) {
        const Cy_VGVertexDist& a = v[s];
        const Cy_VGVertexDist& b = v[(s + 1) % n];
        double rest = a.dist;  // length of the segment still ahead
        while (steps++ < maxSteps) {
            const double entryRest = lengths_[entry] - used;
            if (rest > entryRest) {
                rest -= entryRest;
                const double x = b.x - (b.x - a.x) * rest / a.dist;
                const double y = b.y - (b.y - a.y) * rest / a.dist;
                if (drawing)
                    Emit(sink, x, y, kLineTo);
                entry = (entry + 1) % count_;
                used = 0;
                drawing = entry % 2 == 0;
                if (drawing)
                    Emit(sink, x, y, kMoveTo);
            } else {
                used += rest;
                if (drawing)
                    Emit(sink, b.x, b.y, kLineTo);
                break;
            }
        }
    }
}
