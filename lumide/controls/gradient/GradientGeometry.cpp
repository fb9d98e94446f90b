// The gradient editor's figures. Each table below lists a figure for both
// orientations and both sides; c is the peg's pixel along the bar and r 11
// times its marker row.
#include "lumide/controls/gradient/GradientGeometry.h"

#include <cmath>

namespace lumide::gradient {
namespace {

// Turns the view snapshot and the peg positions into pixel figures for drawing, erasing and
// hit-testing. A peg's position becomes a pixel along the bar through PositionToPixel, and
// MarkerRow turns crowding into an outward shift, which the peg rectangles and triangles share.
// The figures interlock: markers end where BarFrame begins, and the strip lies just inside it, so
// an inset changed in one method has to change in the others. Nothing is cached; each call works
// from the gradient as it stands.
RECT Rect(int left, int top, int right, int bottom) { return RECT{left, top, right, bottom}; }
POINT Pt(int x, int y) { return POINT{x, y}; }

}  // namespace

bool GradientGeometry::IsVertical() const
{
    if (m_view.orientation == kVertical)
        return true;
    if (m_view.orientation == kHorizontal)
        return false;
    // Reached for automatic mode and for any unknown mode value; a client area as high as it is
    // wide counts as vertical.
    return m_view.height >= m_view.width;
}

int GradientGeometry::AcrossWidth() const
{
    if (m_view.acrossWidth != -1)
        return m_view.acrossWidth;
    return IsVertical() ? m_view.width : m_view.height;
}

// Truncates, then offsets. With a length of 110, positions 0, 0.5 and 1 give pixels 4, 54 and 104.
int GradientGeometry::PositionToPixel(float position) const
{
    return static_cast<int>(static_cast<float>(Length() - 10) * position) + 4;
}

// Uses its own offset and divisor, so it is not an exact inverse of PositionToPixel: with a length
// of 110, pixel 54 gives 49/101, about 0.485, and pixels from 106 on give 1.
float GradientGeometry::PixelToPosition(int pixel) const
{
    float position = static_cast<float>(pixel - 5) / static_cast<float>(Length() - 9);
    // Written as a negated test so that NaN also gives 0; a length of 9 with pixel 5 divides zero
    // by zero.
    if (!(position >= 0.0f))
        return 0.0f;
    return position > 1.0f ? 1.0f : position;
}

// Walks from the first peg, counting how many in succession lie within 10 pixels of the one
// before; the count's parity is the row. Pixels 20, 28, 36 and 50 give runs 0, 1, 2, 0 and so rows
// 0, 1, 0, 0. This relies on pegs being in position order, and moving one peg can flip the rows of
// those after it.
int GradientGeometry::MarkerRow(int index) const
{
    int run = 0;
    int previous = 0;
    for (int k = 0; k <= index && k < m_gradient.PegCount(); ++k) {
        int pixel = PegPixel(k);
        run = k == 0 || pixel > previous + 10 ? 0 : run + 1;
        previous = pixel;
    }
    return run % 2;
}

RECT GradientGeometry::BarFrame() const
{
    int t = AcrossWidth();
    int w = m_view.width, h = m_view.height;
    if (IsVertical())
        return Rect(m_view.sideA ? 23 : 4, 4, m_view.sideB ? t - 23 : t - 4, h - 4);
    // A horizontal bar's across width is measured up from the client's bottom edge, hence h - t.
    // With height 100, across width 60 and only side B shown, the bar runs from 63 to 96.
    return Rect(4, m_view.sideB ? h - t + 23 : h - t + 4, w - 4, m_view.sideA ? h - 23 : h - 4);
}

RECT GradientGeometry::EraseBarRect() const
{
    RECT bar = BarFrame();
    if (IsVertical() && !m_view.sideB)
        bar.right = AcrossWidth() - 3;
    return bar;
}

RECT GradientGeometry::TipBarRect() const
{
    RECT bar = BarFrame();
    int length = Length();
    // From length 11 up this is the frame's own far edge. A shorter bar's frame would be empty or
    // inverted, so the tip reaches to the end of the client area instead.
    int farEnd = length >= 11 ? length - 4 : length;
    if (IsVertical())
        bar.bottom = farEnd;
    else
        bar.right = farEnd;
    return bar;
}

RECT GradientGeometry::SquareRect(bool end, int side) const
{
    int t = AcrossWidth();
    int w = m_view.width, h = m_view.height;
    if (IsVertical()) {
        int top = end ? h - 11 : 4;
        return side == kSideA ? Rect(8, top, 15, top + 7) : Rect(t - 15, top, t - 8, top + 7);
    }
    int left = end ? w - 11 : 4;
    return side == kSideA ? Rect(left, h - 15, left + 7, h - 8) : Rect(left, h - t + 8, left + 7, h - t + 15);
}

RECT GradientGeometry::SquareMarkRect(bool end, int side) const
{
    RECT square = SquareRect(end, side);
    return Rect(square.left + 1, square.top + 1, square.right - 1, square.bottom - 1);
}

// The row shift moves the rectangle away from the bar, so its sign differs by side. On a vertical
// bar's side A, pixel 54 in row 1 gives left 2, top 51, right 12, bottom 60.
RECT GradientGeometry::PegRect(int index, int side) const
{
    if (index == CGradient::kStartPeg || index == CGradient::kEndPeg)
        return SquareRect(index == CGradient::kEndPeg, side);
    int t = AcrossWidth();
    int h = m_view.height;
    int c = PegPixel(index);
    int r = 11 * MarkerRow(index);
    if (IsVertical())
        return side == kSideA ? Rect(13 - r, c - 3, 23 - r, c + 6) : Rect(t - 23 + r, c - 3, t - 13 + r, c + 6);
    return side == kSideA ? Rect(c - 3, h - 23 + r, c + 6, h - 13 + r)
                          : Rect(c - 3, h - t + 13 - r, c + 6, h - t + 23 - r);
}

// The first point is the tip facing the bar, the other two the base. In row 0 the tip is the pixel
// right next to BarFrame's edge.
Triangle GradientGeometry::MarkerTriangle(int index, int side) const
{
    int t = AcrossWidth();
    int h = m_view.height;
    int c = PegPixel(index);
    int r = 11 * MarkerRow(index);
    if (IsVertical()) {
        if (side == kSideA)
            return {Pt(22 - r, c + 1), Pt(13 - r, c - 3), Pt(13 - r, c + 5)};
        return {Pt(t - 23 + r, c + 1), Pt(t - 14 + r, c - 3), Pt(t - 14 + r, c + 5)};
    }
    if (side == kSideA)
        return {Pt(c + 1, h - 23 + r), Pt(c - 3, h - 14 + r), Pt(c + 5, h - 14 + r)};
    return {Pt(c + 1, h - t + 22 - r), Pt(c - 3, h - t + 13 - r), Pt(c + 5, h - t + 13 - r)};
}

// MarkerTriangle with corners moved outward by up to two pixels. A polygon region leaves out the
// pixels on its right and bottom edges, while the drawn outline covers them.
Triangle GradientGeometry::RegionTriangle(int index, int side) const
{
    int t = AcrossWidth();
    int h = m_view.height;
    int c = PegPixel(index);
    int r = 11 * MarkerRow(index);
    if (IsVertical()) {
        if (side == kSideA)
            return {Pt(23 - r, c + 1), Pt(13 - r, c - 4), Pt(13 - r, c + 6)};
        return {Pt(t - 23 + r, c + 1), Pt(t - 13 + r, c - 4), Pt(t - 13 + r, c + 6)};
    }
    if (side == kSideA)
        return {Pt(c + 1, h - 24 + r), Pt(c - 4, h - 13 + r), Pt(c + 7, h - 13 + r)};
    return {Pt(c + 1, h - t + 23 - r), Pt(c - 4, h - t + 13 - r), Pt(c + 6, h - t + 13 - r)};
}

// Lies inside MarkerTriangle, one pixel in from the base and two from the tip, so it must take the
// same row shift.
Triangle GradientGeometry::SelectionTriangle(int index, int side) const
{
    int t = AcrossWidth();
    int h = m_view.height;
    int c = PegPixel(index);
    int r = 11 * MarkerRow(index);
    if (IsVertical()) {
        if (side == kSideA)
            return {Pt(14 - r, c - 2), Pt(20 - r, c + 1), Pt(14 - r, c + 4)};
        return {Pt(t - 15 + r, c - 2), Pt(t - 21 + r, c + 1), Pt(t - 15 + r, c + 4)};
    }
    if (side == kSideA)
        return {Pt(c - 2, h - 15 + r), Pt(c + 1, h - 21 + r), Pt(c + 4, h - 15 + r)};
    return {Pt(c - 2, h - t + 14 - r), Pt(c + 1, h - t + 20 - r), Pt(c + 4, h - t + 14 - r)};
}

RECT GradientGeometry::StripPlacement() const
{
    int n = StripEntries();
    if (m_view.height < 11 || n < 1)
        return Rect(0, 0, 0, 0);
    int t = AcrossWidth();
    // One pixel more than BarFrame's insets, which leaves room for the frame line. A vertical 60
    // by 200 client with only side B shown gives left 5, top 5, width 31, height 190, inside a
    // frame from 4 to 37 across.
    int nearInset = m_view.sideA ? 24 : 5;
    int farInset = m_view.sideB ? 24 : 5;
    int across = t - nearInset - farInset;
    if (IsVertical())
        return Rect(nearInset, 5, across, n);
    return Rect(5, m_view.height - t + farInset, n, across);
}

std::vector<std::vector<POINT>> GradientGeometry::MarkerPolygons() const
{
    std::vector<std::vector<POINT>> polygons;
    auto addSquares = [&](int side) {
        for (bool end : {false, true}) {
            RECT s = SquareRect(end, side);
            polygons.push_back({Pt(s.left, s.top), Pt(s.right, s.top), Pt(s.right, s.bottom), Pt(s.left, s.bottom)});
        }
    };
    if (m_view.sideB)
        addSquares(kSideB);
    if (m_view.sideA)
        addSquares(kSideA);
    for (int i = 0; i < m_gradient.PegCount(); ++i)
        for (int side : {kSideA, kSideB})
            if (SideShown(side)) {
                Triangle tri = RegionTriangle(i, side);
                polygons.push_back({tri[0], tri[1], tri[2]});
            }
    return polygons;
}

POINT GradientGeometry::DragTipPoint(int x, int y, int row) const
{
    // A peg in row 1 pushes the tip 11 pixels further out, past its marker. On a vertical bar with
    // across width 60, row 1 and y 80 give (64, 72).
    int r = 11 * row;
    if (IsVertical())
        return Pt(AcrossWidth() - 7 + r, y - 8);
    return Pt(x - 8, m_view.height - AcrossWidth() - 7 - r);
}

}  // namespace lumide::gradient
