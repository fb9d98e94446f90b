// The stroker: turns centre lines into the outline polygons of a line of
// the set width, with caps at the ends of open contours and joins at their
// inner vertices. It is a sink (the path to stroke goes in through
// AddVertex) and a generator (Generate pushes the outlines on).
//
// Each contour becomes:
//   1. open: one polygon — start cap, the left side forwards through the
//      joins, end cap, the right side backwards;
//   2. closed: two polygons — the joins of one side all round, then those
//      of the other side in reverse order.
// The two sides of a closed contour run in opposite directions, so the
// outlines are filled with the non-zero rule.
//
// A contour holding a vertex that is not finite is dropped whole. One
// Generate passes on at most kMaxOutput vertices; a contour whose outline
// would pass that bound is dropped with every contour after it, so an
// absurd approximation scale or a flood of tiny dashes cannot stall a draw.
// With an active cull box, segments wholly outside it are dropped and their
// contour is stroked as the open runs between them: their ends lie outside
// the box, so nothing of the stroke that reaches inside changes. Round caps
// and joins about points beyond the box are cut straight, for the same
// reason.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGCullBox.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGPathSink.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGVertexSequence.h"

#include <cstdint>
#include <vector>

class Cy_VGStroker : public Cy_VGPathGenerator {
public:
    enum LineCap : int32_t { kButtCap = 0, kSquareCap = 1, kRoundCap = 2 };
    enum LineJoin : int32_t { kMiterJoin = 0, kRoundJoin = 1, kBevelJoin = 2 };
    // No arc of a cap or join is cut into more steps than this.
    static constexpr int kMaxArcSteps = 1 << 16;
    static constexpr size_t kMaxOutput = size_t(1) << 21;

    Cy_VGStroker() = default;

    // The line width: half of it on either side of the centre line.
    void SetWidth(double width);
    double Width() const { return halfWidth * 2.0; }
    // How far from its centre line the outline can reach with the current
    // width, joins and caps; infinite when the settings do not bound it.
    double Reach() const;

    // Forgets the collected path.
    void RemoveAll();
    void AddVertex(double x, double y, int command) override;
    void Generate(Cy_VGPathSink* sink, bool first) override;

    double halfWidth = 0.5;
    double halfWidthAbs = 0.5;
    double widthEpsilon = 0.5 / 1024.0;
    int32_t widthSign = 1;
    double miterLimit = 4.0;
    double innerMiterLimit = 1.01;
    double approximationScale = 1.0;
    int32_t lineCap = kRoundCap;
    int32_t lineJoin = kRoundJoin;
    int32_t sourceIndex = 0;  // vertex of the contour being stroked
    int32_t outputIndex = 0;  // polygons pushed by the current Generate
    Cy_VGCullBox cullBox;     // inactive: every segment is stroked

private:
    struct Input {
        double x;
        double y;
        int command;
    };
    using Point = Cy_VGPoint;

    void StrokeContour(Cy_VGPathSink* sink, bool& first);
    // The runs of v between the segments outside the cull box, each as an
    // open contour; false (nothing stroked) when no segment is outside.
    bool StrokeRunsInsideCullBox(const Cy_VGVertexSequence& v, bool closed, Cy_VGPathSink* sink, bool& first);
    void StrokeVertices(const Cy_VGVertexSequence& v, bool closed, Cy_VGPathSink* sink, bool& first);
    void Emit(Cy_VGPathSink* sink, bool& first);
    void AddPoint(double x, double y) { output_.push_back(Point{x, y}); }
    // The offset of each segment of v, w · (dy, dx) / len, into offsets_,
    // and the same walked from its end to its start into backOffsets_.
    void MeasureOffsets(const Cy_VGVertexSequence& v, bool closed);
    // The arc step for the width and approximation scale of this Generate.
    void MeasureArcStep();
    void Cap(const Cy_VGVertexDist& v0, const Point& offset);
    void Join(const Cy_VGVertexDist& v0, const Cy_VGVertexDist& v1, const Cy_VGVertexDist& v2, double len1,
              double len2, const Point& offset1, const Point& offset2);
    void Miter(const Cy_VGVertexDist& v0, const Cy_VGVertexDist& v1, const Cy_VGVertexDist& v2, double dx1,
               double dy1, double dx2, double dy2, double limit, bool outer);
    void Arc(double x, double y, double dx1, double dy1, double dx2, double dy2);
    // False when the arc between the offsets surely has no inner points.
    bool ArcNeedsSteps(double dx1, double dy1, double dx2, double dy2) const;
    int ArcSteps(double sweep, double step) const;
    bool Exhausted() const { return emitted_ + output_.size() >= kMaxOutput; }

    std::vector<Input> input_;
    Cy_VGVertexSequence contour_;
    bool closed_ = false;
    std::vector<Point> output_;
    std::vector<Point> offsets_;  // per segment of the contour being stroked
    std::vector<Point> backOffsets_;
    double arcStep_ = 0;          // the angle of one step of a round cap or join
    double arcStepCosine_ = 1;    // a cosine above which a sweep is under a step
    size_t emitted_ = 0;
};
