// Where the gradient editor's parts lie: the orientation and length of the
// bar, the mapping between positions and pixels, the two rows the peg
// markers stagger into, and every rectangle and triangle the editor draws
// or hit-tests, for side A (left of a vertical bar, below a horizontal one)
// and side B (right, above). It reads a snapshot of what the control knows
// (client size, orientation mode, across width, shown sides) and the
// gradient; it draws nothing and owns no window, so every figure can be
// checked on its own.
//
// Sizes: W and H are the client size; L, the length along the bar, is H
// for a vertical bar and W for a horizontal one; T, the across width, is
// the explicit width when set (not -1), else W (vertical) or H. Rectangles
// have exclusive right and bottom edges. A marker in row 1 lies 11 pixels
// further from the bar than one in row 0.
#pragma once

#include "lumide/controls/gradient/CGradient.h"

#include <array>
#include <vector>

namespace lumide::gradient {

enum : int { kSideA = 0, kSideB = 1 };
enum : int { kHorizontal = 0, kVertical = 1, kAutomatic = 2 };

// What the geometry reads from the control.
struct GradientView {
    int width = 0;
    int height = 0;
    int orientation = kAutomatic;
    int acrossWidth = -1;
    bool sideA = false;
    bool sideB = true;
};

using Triangle = std::array<POINT, 3>;

class GradientGeometry {
public:
    GradientGeometry(const CGradient& gradient, const GradientView& view) : m_gradient(gradient), m_view(view) {}

    bool IsVertical() const;
    int Length() const { return IsVertical() ? m_view.height : m_view.width; }
    int AcrossWidth() const;
    bool SideShown(int side) const { return side == kSideA ? m_view.sideA : m_view.sideB; }
    const GradientView& View() const { return m_view; }

    int PositionToPixel(float position) const;
    float PixelToPosition(int pixel) const;
    int MarkerRow(int index) const;

    RECT BarFrame() const;
    // The bar as the background eraser leaves it alone: the frame, one
    // pixel wider on the right of a vertical bar whose side B is hidden.
    RECT EraseBarRect() const;
    // The rectangle the bar's hover tip covers.
    RECT TipBarRect() const;
    // A peg's hit rectangle, or the start (-3) or end (-2) square.
    RECT PegRect(int index, int side) const;
    RECT SquareRect(bool end, int side) const;
    RECT SquareMarkRect(bool end, int side) const;
    Triangle MarkerTriangle(int index, int side) const;
    Triangle RegionTriangle(int index, int side) const;
    Triangle SelectionTriangle(int index, int side) const;
    // The strip's destination (left, top, width, height); width or height
    // 0 when no strip is drawn. Its entry count is StripEntries().
    RECT StripPlacement() const;
    int StripEntries() const { return Length() - 10; }
    // The polygons of the markers region, B before A for the squares and A
    // before B for each peg; empty with both sides hidden.
    std::vector<std::vector<POINT>> MarkerPolygons() const;
    // Where the drag tip goes, in client coordinates, for the mouse at
    // (x, y) and the dragged peg in row `row`.
    POINT DragTipPoint(int x, int y, int row) const;

private:
    int PegPixel(int index) const { return PositionToPixel(m_gradient.PegAt(index).position); }

    const CGradient& m_gradient;
    GradientView m_view;
};

}  // namespace lumide::gradient
