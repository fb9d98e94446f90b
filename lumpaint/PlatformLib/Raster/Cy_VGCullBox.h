// The box outside which a stroke's centre line cannot reach the target:
// the target's area mapped back into the path's own coordinates, grown by
// how far a stroke reaches from its centre line (half the width, a miter,
// a square cap). The dasher and the stroker drop the parts of a path that
// lie wholly outside it, so a path far larger than the target costs what
// lands in the target, not what the path claims.
#pragma once

#include <algorithm>
#include <cmath>

struct Cy_VGCullBox {
    bool active = false;  // an inactive box keeps everything
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // Whether a point lies beyond the box, so that a cap or a join about it
    // cannot reach inside: an inactive box holds every point.
    bool Excludes(double x, double y) const { return active && (x < x0 || x > x1 || y < y0 || y > y1); }

    // Whether the segment lies wholly beyond one side of the box, so
    // neither it nor anything drawn about its ends can reach inside.
    bool Outside(double ax, double ay, double bx, double by) const
    {
        return active && ((ax < x0 && bx < x0) || (ax > x1 && bx > x1) || (ay < y0 && by < y0) ||
                          (ay > y1 && by > y1));
    }

    // The part of the segment a + t (b - a) inside the box as [t0, t1];
    // false when none is. An inactive box answers [0, 1].
    bool Clip(double ax, double ay, double bx, double by, double& t0, double& t1) const
    {
        t0 = 0;
        t1 = 1;
        if (!active)
            return true;
        const double d[2] = {bx - ax, by - ay};
        const double from[2] = {ax, ay};
        const double low[2] = {x0, y0};
        const double high[2] = {x1, y1};
        for (int axis = 0; axis < 2; ++axis) {
            if (d[axis] == 0) {
                if (from[axis] < low[axis] || from[axis] > high[axis])
                    return false;
                continue;
            }
            double enter = (low[axis] - from[axis]) / d[axis];
            double leave = (high[axis] - from[axis]) / d[axis];
            if (enter > leave)
                std::swap(enter, leave);
            t0 = std::max(t0, enter);
            t1 = std::min(t1, leave);
        }
        return t0 <= t1;
    }
};
