// How shapes travel on the rasteriser's general road: a generator pushes
// its path, one vertex and command at a time, into a sink; a converter (the
// dasher, the stroker) is a sink that collects a path and a generator that
// pushes the converted one on. The chain ends in the cell rasteriser through
// Cy_VGRendererSink, which maps every vertex by the context's current
// matrix.
//
// A path is a sequence of contours:
//   1. a move-to starts a contour, line-tos extend it;
//   2. end-of-polygon-close closes the current contour back to its start;
//   3. a contour that is not closed is open (the stroker caps its ends).
// A closed contour may also travel whole (AddClosedContour), so the end of
// the chain takes an outline's vertices without a call for each.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"

class Cy_VGPathSink {
public:
    enum Command : int { kMoveTo = 1, kLineTo = 2, kEndPolyClose = 95 };

    Cy_VGPathSink() = default;
    virtual ~Cy_VGPathSink() = default;
    Cy_VGPathSink(const Cy_VGPathSink&) = delete;
    Cy_VGPathSink& operator=(const Cy_VGPathSink&) = delete;

    virtual void AddVertex(double x, double y, int command) = 0;
    // A closed contour in one call: the first point with firstCommand, the
    // others as line-tos, then the close. Sinks that can take it whole
    // override it.
    virtual void AddClosedContour(const Cy_VGPoint* points, size_t count, int firstCommand)
    {
        for (size_t i = 0; i < count; ++i)
            AddVertex(points[i].x, points[i].y, i == 0 ? firstCommand : kLineTo);
        AddVertex(0, 0, kEndPolyClose);
    }
};

// A path producer. first tells whether the first vertex opens a new contour
// (move-to) or continues the sink's current one (line-to), so generators
// can be chained into one contour.
class Cy_VGPathGenerator : public Cy_VGPathSink {
public:
    // Generators take their shape from their parameters; converters
    // override this to collect the path they convert.
    void AddVertex(double, double, int) override {}
    virtual void Generate(Cy_VGPathSink* sink, bool first) = 0;

protected:
    // The first vertex of a generated contour.
    static int FirstCommand(bool first) { return first ? kMoveTo : kLineTo; }
};

// The end of the chain: vertices go to the cell rasteriser, which maps them
// by its matrix (the context's current one) into 24.8 fixed point.
class Cy_VGRendererSink final : public Cy_VGPathSink {
public:
    explicit Cy_VGRendererSink(Cy_VGPathRenderer* renderer) : renderer_(renderer) {}

    void AddVertex(double x, double y, int command) override
    {
        renderer_->AddVertex(x, y, uint32_t(command));
    }
    void AddClosedContour(const Cy_VGPoint* points, size_t count, int firstCommand) override
    {
        renderer_->AddClosedContour(points, count, firstCommand == kMoveTo);
    }

private:
    Cy_VGPathRenderer* renderer_;
};
