// How the gradient editor looks, drawn through the framework's CDC from
// the geometry: the colour strip (one table entry a pixel along the bar,
// made once a paint in a bitmap one pixel thick and stretched across), the
// start and end squares, the peg markers, the selection mark (drawn in the
// NOT mix, so drawing it twice removes it) and the bar's frame; and the
// background eraser, which leaves the bar and the markers alone so a drag
// repaints only what it uncovered.
#pragma once

#include "lumide/controls/gradient/GradientGeometry.h"

class CDC;
class CRgn;

namespace lumide::gradient {

class GradientPaint {
public:
    GradientPaint(const CGradient& gradient, const GradientGeometry& geometry)
        : m_gradient(gradient), m_geometry(geometry)
    {
    }

    // Strip, squares, markers, the selection's mark, the frame. A selection
    // that is not below the peg count is reset to -1 first.
    void Paint(CDC& dc, int& selection) const;
    BOOL EraseBackground(CDC& dc) const;

    void DrawStrip(CDC& dc) const;
    void DrawEndSquares(CDC& dc) const;
    void DrawPegMarkers(CDC& dc) const;
    void DrawSelectionMark(CDC& dc, int index) const;
    void DrawFrame(CDC& dc) const;
    // The squares and peg triangles of the shown sides as one region;
    // empty with both sides hidden.
    void MarkersRegion(CRgn& region) const;

private:
    void DrawMarker(CDC& dc, const Triangle& triangle, COLORREF colour) const;

    const CGradient& m_gradient;
    const GradientGeometry& m_geometry;
};

}  // namespace lumide::gradient
