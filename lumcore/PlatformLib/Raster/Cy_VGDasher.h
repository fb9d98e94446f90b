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
// pattern along a long path cannot flood the rasteriser.
#pragma once

#include "lumcore/PlatformLib/Raster/Cy_VGPathSink.h"
#include "lumcore/PlatformLib/Raster/Cy_VGVertexSequence.h"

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

private:
    struct Input {
        double x;
        double y;
        int command;
    };

    void DashContour(Cy_VGPathSink* sink, bool closed);
    void PassContour(Cy_VGPathSink* sink, bool closed);
    void Emit(Cy_VGPathSink* sink, double x, double y, int command);

    double lengths_[kMaxEntries] = {};
    int count_ = 0;
    double offset_ = 0;
    double period_ = 0;

    std::vector<Input> input_;
    Cy_VGVertexSequence contour_;
    size_t emitted_ = 0;
};
