// The growable arrays of the stroker and the dasher: the stored path, whose
// entries know the length of the segment to the next one, and the points
// of one join or cap. Both grow by 64 entries when full, are reused from
// path to path and are freed only with their owner. When memory cannot be
// had an entry is dropped, never written past the end.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"

#include <cstdint>

namespace lumrt {

struct Cy_VGVertexDist
{
    double x;
    double y;
    double dist;  // length of the segment to the next entry
};

// A plain array of trivially copyable entries, grown in steps of 64.
template <typename T>
class Cy_VGGrowArray
{
public:
    static constexpr int32_t kGrowStep = 64;

    Cy_VGGrowArray() = default;
    ~Cy_VGGrowArray();
    Cy_VGGrowArray(const Cy_VGGrowArray&) = delete;
    Cy_VGGrowArray& operator=(const Cy_VGGrowArray&) = delete;

    // Appends v; false when the array is full and cannot grow.
    bool Append(const T& v);
    void RemoveLast() { --count; }
    void RemoveAll() { count = 0; }

    int32_t Count() const { return count; }
    int32_t Capacity() const { return capacity; }
    T& operator[](int32_t i) { return data[i]; }
    const T& operator[](int32_t i) const { return data[i]; }
    T& Last() { return data[count - 1]; }

private:
    T* data = nullptr;
    int32_t capacity = 0;
    int32_t count = 0;
};

// The stored path of a stroke or a dasher. Points closer than 1e-14 count
// as one: Add drops the earlier of two such neighbours and Close the ones
// left at the end, so every segment that remains has a length.
class Cy_VGVertexSequence : public Cy_VGGrowArray<Cy_VGVertexDist>
{
public:
    static constexpr double kCoincident = 1e-14;
    static constexpr double kCoincidentDist = 1e14;

    void Add(double x, double y);
    void Close(bool closed);

    // Replaces the path by its part inside the coordinate range (segments
    // cut where they leave and re-enter it), so that no arithmetic on it
    // leaves the doubles' range; a path wholly inside stays as it is.
    void ClipToCoordRange(bool closed);

private:
    bool StoreDistToLast();
};

// The storing sinks' reading of one vertex: a move replaces the last
// stored entry, a vertex word appends, an end-poly sets closed from its
// close flag. A coordinate that is not finite is dropped: it would make
// every later offset and length of the stroke NaN.
void VGStorePathVertex(Cy_VGVertexSequence& path, int32_t& closed, double x, double y, uint32_t cmd);

}  // namespace lumrt
