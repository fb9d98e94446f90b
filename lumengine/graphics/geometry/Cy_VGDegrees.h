// Sine and cosine of whole degrees from one read-only table of 360 entries
// (five decimals each), for arcs stepped in whole degrees, which would
// otherwise cost two trigonometric calls per point.
#pragma once

namespace lumrt {

// cos(degrees), the table indexed by |degrees| modulo 360.
double CyCosDeg(int degrees);
// sin(degrees): degrees reduced into 0..359, read a quarter turn on.
double CySinDeg(int degrees);

}  // namespace lumrt
