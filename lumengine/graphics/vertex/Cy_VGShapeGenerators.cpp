// Rectangles, rounded rectangles and ellipses as closed contours, and the
// radius normalisation of rounded rectangles.
#include "lumengine/graphics/vertex/Cy_VGShapeGenerators.h"

#include <cmath>
#include <initializer_list>

namespace lumrt {

void Cy_VGVertexGen_Rect::Generate(Cy_VGVertexContainer& sink, bool)
{
    sink.PushVertex(x1, y1, VGCmdMoveTo);
    sink.PushVertex(x2, y1, VGCmdLineTo);
    sink.PushVertex(x2, y2, VGCmdLineTo);
    sink.PushVertex(x1, y2, VGCmdLineTo);
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

void Cy_VGVertexGen_RoundRect::Generate(Cy_VGVertexContainer& sink, bool)
{
    struct Corner {
        double cx, cy, rx, ry, start, end;
    };
    // Each centre lies its own radii in from its corner. The radii are used as they are, so
    // oversized ones have to go through NormalizeRadius beforehand.
    const Corner corners[4] = {
        {x1 + rx1, y1 + ry1, rx1, ry1, M_PI, 1.5 * M_PI},
        {x2 - rx2, y1 + ry2, rx2, ry2, 1.5 * M_PI, 2 * M_PI},
        {x2 - rx3, y2 - ry3, rx3, ry3, 0, 0.5 * M_PI},
        {x1 + rx4, y2 - ry4, rx4, ry4, 0.5 * M_PI, M_PI},
    };
    for (int i = 0; i < 4; ++i) {
        const Corner& c = corners[i];
        // The arc is shared, so each corner's points must be pushed before the next Configure
        // overwrites it.
        arc->Configure(c.cx, c.cy, c.rx, c.ry, c.start, c.end, true);
        arc->Generate(sink, i == 0);
    }
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

void Cy_VGVertexGen_Ellipse::Generate(Cy_VGVertexContainer& sink, bool)
{
    arc->Configure(cx, cy, rx, ry, 0, 2 * M_PI, true);
    arc->Generate(sink, true);
    sink.PushVertex(0, 0, VGCmdClosePolyCCW);
}

// Starts k at 1 and lowers it to the smallest ratio of side to radius sum, so radii never grow. A
// width of 100 with rx1 = 80 and rx2 = 120 gives k = 0.5, and the halved radii 40 and 60 just fill
// the side.
void NormalizeRadius(Cy_VGRoundRectGeometry& r)
{
    const double w = std::fabs(r.x2 - r.x1);
    const double h = std::fabs(r.y2 - r.y1);
    double k = 1;
    auto lower = [&k](double side, double a, double b) {
        // Two zero radii put no limit on the side and would divide by zero.
        if (a == 0 && b == 0)
            return;
        const double q = side / (a + b);
        if (q < k)
            k = q;
    };
    lower(w, r.rx1, r.rx2);
    lower(w, r.rx3, r.rx4);
    lower(h, r.ry1, r.ry4);
    lower(h, r.ry2, r.ry3);
    if (k < 1) {
        for (double* v : {&r.rx1, &r.ry1, &r.rx2, &r.ry2, &r.rx3, &r.ry3, &r.rx4, &r.ry4})
            *v *= k;
    }
}

}  // namespace lumrt
