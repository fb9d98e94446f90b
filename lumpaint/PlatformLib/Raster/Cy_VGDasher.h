// The dasher: cuts a path into dashes along a pattern of dash and gap
// lengths and passes the dashes on as open polylines (a move-to at each
// dash's start), dropping the gaps. Every contour starts the pattern at the
// offset; a closed contour runs on across its closing segment. It is a
// sink for the path to cut and a generator for the dashes, usually feeding
// the stroker.
//
// A pattern without a positive period (no entries, a negative or infinite
// length, all lengths 0) cuts nothing: the path passes through as it came.
// At most kMaxOutput vertices are passed on per Generate, so a tiny
// pattern along a long path cannot flood the rasteriser. With an active
// cull box only the parts of segments inside it are cut into dashes; the
// pattern is moved on over the rest by its length, so the dashes that land
// inside lie where they would have lain.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGCullBox.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathSink.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGVertexSequence.h"

#include <cstdint>
#include <vector>

struct Cy_VGDashPattern;

class Cy_VGDasher : public Cy_VGPathGenerator {
public:
    static constexpr int kMaxEntries = 32;
    static constexpr size_t kMaxOutput = size_t(1) << 21;

    // Entries alternate dash, gap, dash, ...; offset is how far into the
    // pattern each contour starts.
    void SetPattern(const double* lengths, int count, double offset);
    void SetPattern(const Cy_VGDashPattern& pattern);
    bool Usable() const { return period_ > 0; }

    void RemoveAll();
    void AddVertex(double x, double y, int command) override;
    void Generate(Cy_VGPathSink* sink, bool first) override;

    Cy_VGCullBox cullBox;  // inactive: every segment is cut

private:
    struct Input {
        double x;
        double y;
        int command;
    };

    void DashContour(Cy_VGPathSink* sink, bool closed);
    void PassContour(Cy_VGPathSink* sink, bool closed);
    void Emit(Cy_VGPathSink* sink, double x, double y, int command);
    // Where in the pattern a position along it falls.
    void Locate(double position);
    // Cuts the piece from (ax, ay) to (bx, by), of the given length, along
    // the pattern; false when the step bound ran out.
    [[nodiscard]] bool Cut(Cy_VGPathSink* sink, double ax, double ay, double bx, double by, double length);
    // Moves the pattern on by length without drawing; a dash it ends in
    // starts again at (x, y).
    void Skip(Cy_VGPathSink* sink, double length, double x, double y);

    double lengths_[kMaxEntries] = {};
    int count_ = 0;
    double offset_ = 0;
    double period_ = 0;

    std::vector<Input> input_;
    Cy_VGVertexSequence contour_;
    size_t emitted_ = 0;
    // The walk's place in the pattern: the entry, how much of it is used,
    // whether it is a dash, and the cuts made so far.
    int entry_ = 0;
    double used_ = 0;
    bool drawing_ = false;
    size_t steps_ = 0;
};
