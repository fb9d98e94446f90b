// The stored path: appending with coincident-point removal, closing, and
// the cut to the coordinate range.
#include "lumengine/graphics/vertex/Cy_VGVertexSequence.h"

#include "lumengine/graphics/geometry/Cy_VGVertexContainer.h"
#include "lummem/CyMem.h"

#include <cmath>
#include <cstring>

namespace lumrt {

template <typename T>
Cy_VGGrowArray<T>::~Cy_VGGrowArray()
{
    if (data)
        CyMemFree(data);
}

template <typename T>
bool Cy_VGGrowArray<T>::Append(const T& v)
{
    if (count == capacity) {
        if (capacity > INT32_MAX - kGrowStep)
            return false;
        const int32_t grown = capacity + kGrowStep;
        auto* block = static_cast<T*>(CyMemRealloc(data, size_t(grown) * sizeof(T)));
        if (!block)
            return false;
        data = block;
        capacity = grown;
    }
    data[count++] = v;
    return true;
}

template class Cy_VGGrowArray<Cy_VGVertexDist>;
template class Cy_VGGrowArray<Cy_PointF>;

namespace {

double Distance(const Cy_VGVertexDist& a, const Cy_VGVertexDist& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

bool InRange(const Cy_VGVertexDist& v)
{
    return std::fabs(v.x) <= kVGCoordLimit && std::fabs(v.y) <= kVGCoordLimit;
}

// Cuts the segment a-b to the square of the coordinate range (parametric
// clipping); false when nothing of it is inside.
bool ClipSegment(const Cy_VGVertexDist& a, const Cy_VGVertexDist& b, Cy_VGVertexDist& ca, Cy_VGVertexDist& cb)
{
    // Halved, so that the differences below stay finite for any two finite
    // points.
    const double ax = a.x / 2, ay = a.y / 2;
    const double dx = b.x / 2 - ax, dy = b.y / 2 - ay;
    const double lim = kVGCoordLimit / 2;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax + lim, lim - ax, ay + lim, lim - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    auto at = [&](double t) {
        Cy_VGVertexDist v{(ax + dx * t) * 2, (ay + dy * t) * 2, 0};
        v.x = std::fmax(-kVGCoordLimit, std::fmin(kVGCoordLimit, v.x));
        v.y = std::fmax(-kVGCoordLimit, std::fmin(kVGCoordLimit, v.y));
        return v;
    };
    ca = t0 == 0 ? a : at(t0);
    cb = t1 == 1 ? b : at(t1);
    return true;
}

}  // namespace

// Stores in the second-to-last entry its distance to the last; true when
// the two are apart.
bool Cy_VGVertexSequence::StoreDistToLast()
{
    Cy_VGVertexDist& prev = (*this)[Count() - 2];
    prev.dist = Distance(prev, Last());
    return prev.dist > kCoincident;
}

void Cy_VGVertexSequence::Add(double x, double y)
{
    if (Count() > 1 && !StoreDistToLast()) {
        (*this)[Count() - 2].dist = kCoincidentDist;
        RemoveLast();
    }
    Append(Cy_VGVertexDist{x, y, 0});
}

void Cy_VGVertexSequence::Close(bool closed)
{
    while (Count() > 1) {
        if (StoreDistToLast())
            break;
        const Cy_VGVertexDist last = Last();
        RemoveLast();
        RemoveLast();
        Add(last.x, last.y);
    }
    if (closed) {
        while (Count() > 1) {
            Cy_VGVertexDist& last = Last();
            last.dist = Distance(last, (*this)[0]);
            if (last.dist > kCoincident)
                break;
            last.dist = kCoincidentDist;
            RemoveLast();
        }
    }
}

void Cy_VGVertexSequence::ClipToCoordRange(bool closed)
{
    const int32_t n = Count();
    bool inside = true;
    for (int32_t i = 0; i < n && inside; ++i)
        inside = InRange((*this)[i]);
    if (inside)
        return;

    Cy_VGGrowArray<Cy_VGVertexDist> original;
    for (int32_t i = 0; i < n; ++i)
        original.Append((*this)[i]);
    RemoveAll();
    if (n == 1) {
        // A lone point out of range strokes to nothing visible anyway.
        return;
    }
    const int32_t segments = closed ? n : n - 1;
    for (int32_t i = 0; i < segments; ++i) {
        Cy_VGVertexDist a, b;
        if (!ClipSegment(original[i], original[(i + 1) % n], a, b))
            continue;
        if (Count() == 0 || Last().x != a.x || Last().y != a.y)
            Add(a.x, a.y);
        Add(b.x, b.y);
    }
}

void VGStorePathVertex(Cy_VGVertexSequence& path, int32_t& closed, double x, double y, uint32_t cmd)
{
    if (cmd == VGCmdMoveTo || VGCmdIsVertex(cmd)) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (cmd == VGCmdMoveTo && path.Count() > 0)
            path.RemoveLast();
        path.Add(x, y);
        return;
    }
    closed = int32_t(cmd & VGFlagClose);
}

}  // namespace lumrt
