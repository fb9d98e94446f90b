// Rectangle and rounded-rectangle frames as outer and inner contours, and
// the rounded frame by chosen sides as separate closed blocks.
#include "lumengine/graphics/vertex/Cy_VGFrameGenerators.h"

#include <cmath>

namespace lumrt {

namespace {

// One corner of a rectangle: its point, the signs that point inwards, the
// quarter turn its arc covers, its radii, and whether the arc ends on the
// horizontal edge (corners 1 and 3) or the vertical one (2 and 4).
struct FrameCorner
{
    // The corner of the outer rectangle itself; every other point of the corner is reached from
    // here by adding a sign times a distance.
    double px, py;
    // A sign of 1 steps right or down and -1 steps left or up, so the top right corner has sx = -1
    // and sy = 1.
    double sx, sy;
    // Radians from +x towards +y, which points down: pi lies on the left, 1.5 pi at the top.
    double start, end;
    double rx, ry;
    bool endsOnHorizontal;
};

// Fills the corners in the order top left, top right, bottom right, bottom left, which is the
// order the contours visit them. Index 0 therefore carries the radii numbered 1. Each arc starts
// on the side that the previous corner's arc ended on, so one line-to between two arcs draws the
// straight side.
void Corners(const Cy_VGRoundRectGeometry& g, FrameCorner out[4])
{
    out[0] = {g.x1, g.y1, 1, 1, M_PI, 1.5 * M_PI, g.rx1, g.ry1, true};
    out[1] = {g.x2, g.y1, -1, 1, 1.5 * M_PI, 2 * M_PI, g.rx2, g.ry2, false};
    out[2] = {g.x2, g.y2, -1, -1, 0, 0.5 * M_PI, g.rx3, g.ry3, true};
    out[3] = {g.x1, g.y2, 1, -1, 0.5 * M_PI, M_PI, g.rx4, g.ry4, false};
}

uint32_t Cmd(bool move) { return move ? VGCmdMoveTo : VGCmdLineTo; }

}  // namespace

// The flag is ignored because both contours open with a move-to of their own. The arc is used for
// kind 1 alone, so it must be set by then; the other kinds push plain points.
void Cy_VGVertexGen_RectStroke::Generate(Cy_VGVertexContainer& sink, bool)
{
    const double w = width;
    const double e = w / 2;
    if (kind == 1) {
        // The centre sits half a width in from both edges, so the arc touches them: with a width
        // of 4 it has radius 2 and runs from (x1, y1 + 2) to (x1 + 2, y1). Only this first arc
        // opens with a move-to; a second one would split the outline.
        arc->Configure(x1 + e, y1 + e, e, e, M_PI, 1.5 * M_PI, true);
        arc->Generate(sink, true);
        arc->Configure(x2 - e, y1 + e, e, e, 1.5 * M_PI, 2 * M_PI, true);
        arc->Generate(sink, false);
        arc->Configure(x2 - e, y2 - e, e, e, 0, 0.5 * M_PI, true);
        arc->Generate(sink, false);
        arc->Configure(x1 + e, y2 - e, e, e, 0.5 * M_PI, M_PI, true);
        arc->Generate(sink, false);
    } else if (kind == 2) {
        sink.PushVertex(x1, y1 + e, VGCmdMoveTo);
        sink.PushVertex(x1 + e, y1, VGCmdLineTo);
        sink.PushVertex(x2 - e, y1, VGCmdLineTo);
        sink.PushVertex(x2, y1 + e, VGCmdLineTo);
        sink.PushVertex(x2, y2 - e, VGCmdLineTo);
        sink.PushVertex(x2 - e, y2, VGCmdLineTo);
        sink.PushVertex(x1 + e, y2, VGCmdLineTo);
        sink.PushVertex(x1, y2 - e, VGCmdLineTo);
    } else {
        sink.PushVertex(x1, y1, VGCmdMoveTo);
        sink.PushVertex(x2, y1, VGCmdLineTo);
        sink.PushVertex(x2, y2, VGCmdLineTo);
        sink.PushVertex(x1, y2, VGCmdLineTo);
    }
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);

    // The inner corners are square for every kind and lie a full width in, while rounding and
    // bevels reach only half a width.
    sink.PushVertex(x1 + w, y1 + w, VGCmdMoveTo);
    sink.PushVertex(x2 - w, y1 + w, VGCmdLineTo);
    sink.PushVertex(x2 - w, y2 - w, VGCmdLineTo);
    sink.PushVertex(x1 + w, y2 - w, VGCmdLineTo);
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

// Configure must come before Generate because it works out the step from the radii. It leaves the
// arc's scale alone, so the fineness stays as set on the shared arc.
void Cy_VGVertexGen_RoundRectStroke::Arc(Cy_VGVertexContainer& sink, double cx, double cy, double rx, double ry,
                                         double start, double end, bool moveFirst, bool forward)
{
    arc->Configure(cx, cy, rx, ry, start, end, forward);
    arc->Generate(sink, moveFirst);
}

void Cy_VGVertexGen_RoundRectStroke::Generate(Cy_VGVertexContainer& sink, bool)
{
    const double K = width;
    const double L = K / 2;
    FrameCorner corners[4];
    Corners(*this, corners);

    for (int i = 0; i < 4; ++i) {
        const FrameCorner& c = corners[i];
        const bool first = i == 0;
        // A corner counts as round only when both radii are non-zero; with one of them 0 it is
        // shaped by kind instead. For a bottom right corner at (100, 60) with radii 10, the centre
        // is (90, 50) and the arc runs from (100, 50) to (90, 60).
        if (c.rx != 0 && c.ry != 0) {
            Arc(sink, c.px + c.sx * c.rx, c.py + c.sy * c.ry, c.rx, c.ry, c.start, c.end, first);
        } else if (kind == 1) {
            Arc(sink, c.px + c.sx * L, c.py + c.sy * L, L, L, c.start, c.end, first);
        } else if (kind == 2) {
            // The bevel runs from the vertical edge to the horizontal one
            // at corners 1 and 3, the other way round at 2 and 4.
            const double hx = c.px + c.sx * L, vy = c.py + c.sy * L;
            // The two bevel points must follow the direction of the contour; swapped, the outline
            // would cross itself at this corner.
            if (c.endsOnHorizontal) {
                sink.PushVertex(c.px, vy, Cmd(first));
                sink.PushVertex(hx, c.py, VGCmdLineTo);
            } else {
                sink.PushVertex(hx, c.py, Cmd(first));
                sink.PushVertex(c.px, vy, VGCmdLineTo);
            }
        } else {
            sink.PushVertex(c.px, c.py, Cmd(first));
        }
    }
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);

    for (int i = 0; i < 4; ++i) {
        const FrameCorner& c = corners[i];
        const bool first = i == 0;
        // The inner arc keeps the outer centre, so the band stays K thick: radius 10 and width 4
        // give an inner radius of 6. Once K reaches either radius no arc is left, and the corner
        // becomes the single point K in from both edges.
        if (K < c.rx && K < c.ry)
            Arc(sink, c.px + c.sx * c.rx, c.py + c.sy * c.ry, c.rx - K, c.ry - K, c.start, c.end, first);
        else
            sink.PushVertex(c.px + c.sx * K, c.py + c.sy * K, Cmd(first));
    }
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

// Pushes one closed contour for the corner with index 0 to 3, using the same corner table as the
// whole frame.
void Cy_VGVertexGen_RoundRectStroke::CornerBlock(Cy_VGVertexContainer& sink, int corner)
{
    FrameCorner corners[4];
    Corners(*this, corners);
    const FrameCorner& c = corners[corner];
    const double K = width;
    const double L = K / 2;
    // Points a frame width along the horizontal edge, diagonally in, and
    // along the vertical edge.
    const double ax = c.px + c.sx * K, ay = c.py + c.sy * K;

    if (c.rx > 0 && c.ry > 0) {
        const double cx = c.px + c.sx * c.rx, cy = c.py + c.sy * c.ry;
        // The outer arc runs forwards and the inner one back from end to start without a move-to,
        // so both form one contour around a piece of ring.
        Arc(sink, cx, cy, c.rx, c.ry, c.start, c.end, true);
        Arc(sink, cx, cy, c.rx - K, c.ry - K, c.end, c.start, false, false);
    } else if (kind == 0) {
        sink.PushVertex(c.px, c.py, VGCmdMoveTo);
        sink.PushVertex(ax, c.py, VGCmdLineTo);
        sink.PushVertex(ax, ay, VGCmdLineTo);
        sink.PushVertex(c.px, ay, VGCmdLineTo);
    } else if (kind == 1) {
        Arc(sink, c.px + c.sx * L, c.py + c.sy * L, L, L, c.start, c.end, true);
        // The arc stops on one of the two edges, and the rest of the K by K square has to continue
        // from that edge. At corner 1 it ends on the top edge, so the far point of that edge comes
        // first.
        if (c.endsOnHorizontal) {
            sink.PushVertex(ax, c.py, VGCmdLineTo);
            sink.PushVertex(ax, ay, VGCmdLineTo);
            sink.PushVertex(c.px, ay, VGCmdLineTo);
        } else {
            sink.PushVertex(c.px, ay, VGCmdLineTo);
            sink.PushVertex(ax, ay, VGCmdLineTo);
            sink.PushVertex(ax, c.py, VGCmdLineTo);
        }
    } else if (kind == 2) {
        // The outline is a triangle between the two edge points and the inner point; the repeated
        // points add no area.
        sink.PushVertex(c.px, ay, VGCmdMoveTo);
        sink.PushVertex(ax, c.py, VGCmdLineTo);
        sink.PushVertex(ax, c.py, VGCmdLineTo);
        sink.PushVertex(ax, ay, VGCmdLineTo);
        sink.PushVertex(c.px, ay, VGCmdLineTo);
    }
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

void Cy_VGVertexGen_RoundRectStroke::GenerateSides(Cy_VGVertexContainer& sink, bool, int32_t sideMask)
{
    const double K = width;
    const bool round1 = rx1 > 0 && ry1 > 0, round2 = rx2 > 0 && ry2 > 0;
    const bool round3 = rx3 > 0 && ry3 > 0, round4 = rx4 > 0 && ry4 > 0;
    const bool left = sideMask & kVGSideLeft, right = sideMask & kVGSideRight;
    const bool top = sideMask & kVGSideTop, bottom = sideMask & kVGSideBottom;
    // How far a side stays off a corner: the corner's radius when it is
    // rounded, else the frame width when the neighbouring side is drawn
    // (the corner block holds that square), else nothing.
    auto inset = [K](bool rounded, double radius, bool neighbour) { return rounded ? radius : neighbour ? K : 0.0; };
    // Each call makes a complete contour. The sides below all pass their outer edge first and go
    // the same way round as the frame.
    auto block = [&sink](double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
        sink.PushVertex(ax, ay, VGCmdMoveTo);
        sink.PushVertex(bx, by, VGCmdLineTo);
        sink.PushVertex(cx, cy, VGCmdLineTo);
        sink.PushVertex(dx, dy, VGCmdLineTo);
        sink.PushVertex(0, 0, VGCmdClosePolyCCW);
    };

    CornerBlock(sink, 0);
    if (top) {
        // With x from 0 to 100, K = 4, a top left radius of 10 and a square top right corner with
        // the right side drawn, i is 10 and h is 4, so the top block spans 10 to 96.
        const double i = inset(round1, rx1, left), h = inset(round2, rx2, right);
        block(x1 + i, y1, x2 - h, y1, x2 - h, y1 + K, x1 + i, y1 + K);
    }
    CornerBlock(sink, 1);
    if (right) {
        // Vertical sides are shortened along y, hence the ry radii here and the rx radii for top
        // and bottom.
        const double w = inset(round2, ry2, top), v = inset(round3, ry3, bottom);
        block(x2, y1 + w, x2, y2 - v, x2 - K, y2 - v, x2 - K, y1 + w);
    }
    CornerBlock(sink, 2);
    if (bottom) {
        const double u = inset(round3, rx3, right), t = inset(round4, rx4, left);
        block(x2 - u, y2, x1 + t, y2, x1 + t, y2 - K, x2 - u, y2 - K);
    }
    CornerBlock(sink, 3);
    if (left) {
        const double o = inset(round1, ry1, top), m = inset(round4, ry4, bottom);
        block(x1, y2 - m, x1, y1 + o, x1 + K, y1 + o, x1 + K, y2 - m);
    }
}

}  // namespace lumrt
