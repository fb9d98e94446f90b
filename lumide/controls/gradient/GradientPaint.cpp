// The gradient editor's drawing. Pens and brushes are made for the call and
// deselected before they go; colours come from the system colours.
#include "lumide/controls/gradient/GradientPaint.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/WinDib.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace lumide::gradient {

// Draws the editor in layers, taking places from GradientGeometry and colours from the gradient.
// Paint sets the order: strip, end squares, peg markers, selection mark, frame. EraseBackground is
// its counterpart and fills only what lies outside the bar and the markers region, so a part drawn
// beyond those figures would leave old pixels behind when it moves.
void GradientPaint::DrawStrip(CDC& dc) const
{
    RECT place = m_geometry.StripPlacement();
    int n = m_geometry.StripEntries();
    if (place.right <= 0 || place.bottom <= 0 || n < 1)
        return;
    bool vertical = m_geometry.IsVertical();
    CDC memory;
    CBitmap bitmap;
    // The bitmap is matched to the target dc, because a new memory DC holds a monochrome bitmap
    // and matching that would lose the colours.
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, vertical ? 1 : n, vertical ? n : 1))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    std::vector<BYTE> table(3 * static_cast<size_t>(n));
    m_gradient.FillColourTable(table.data(), n);
    for (int i = 0; i < n; ++i) {
        // The table holds three bytes per entry with blue first, so red is read from offset 2.
        COLORREF colour = RGB(table[3 * i + 2], table[3 * i + 1], table[3 * i]);
        memory.SetPixelV(vertical ? 0 : i, vertical ? i : 0, colour);
    }
    // The bitmap is one pixel thick and n long: the stretch widens it across the bar, while along
    // the bar each entry keeps one pixel.
    dc.StretchBlt(place.left, place.top, place.right, place.bottom, &memory, 0, 0, vertical ? 1 : n,
                  vertical ? n : 1, SRCCOPY);
    memory.SelectObject(old);
}

void GradientPaint::DrawEndSquares(CDC& dc) const
{
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    CPen* oldPen = dc.SelectObject(&pen);
    for (bool end : {false, true}) {
        CBrush brush(end ? m_gradient.GetEndPegColour() : m_gradient.GetStartPegColour());
        CBrush* oldBrush = dc.SelectObject(&brush);
        for (int side : {kSideB, kSideA})
            if (m_geometry.SideShown(side)) {
                RECT square = m_geometry.SquareRect(end, side);
                dc.Rectangle(&square);
            }
        dc.SelectObject(oldBrush);
    }
    dc.SelectObject(oldPen);
}

void GradientPaint::DrawMarker(CDC& dc, const Triangle& triangle, COLORREF colour) const
{
    CBrush brush(colour);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // With no pen the polygon only fills; the outline is drawn separately below. The pen returned
    // here is the caller's, and it is the one to put back at the end.
    CGdiObject* oldPen = dc.SelectStockObject(NULL_PEN);
    dc.Polygon(triangle.data(), 3);
    CPen outline(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    dc.SelectObject(&outline);
    dc.MoveTo(triangle[0]);
    dc.LineTo(triangle[1]);
    dc.LineTo(triangle[2]);
    // Closes the outline. LineTo leaves out its end pixel, but the first segment has already drawn
    // that corner.
    dc.LineTo(triangle[0]);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

void GradientPaint::DrawPegMarkers(CDC& dc) const
{
    for (int i = 0; i < m_gradient.PegCount(); ++i) {
        COLORREF colour = m_gradient.PegAt(i).colour;
        for (int side : {kSideB, kSideA})
            if (m_geometry.SideShown(side))
                DrawMarker(dc, m_geometry.MarkerTriangle(i, side), colour);
    }
}

void GradientPaint::DrawSelectionMark(CDC& dc, int index) const
{
    bool square = index == CGradient::kStartPeg || index == CGradient::kEndPeg;
    bool peg = index >= 0 && index < m_gradient.PegCount();
    if (!square && !peg)
        return;
    CGdiObject* oldPen = dc.SelectStockObject(BLACK_PEN);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    // R2_NOT inverts the pixels under the pen, so the mark depends on what is already painted, and
    // drawing it a second time at the same place removes it.
    int oldMode = dc.SetROP2(R2_NOT);
    for (int side : {kSideB, kSideA}) {
        if (!m_geometry.SideShown(side))
            continue;
        if (square) {
            RECT mark = m_geometry.SquareMarkRect(index == CGradient::kEndPeg, side);
            dc.Rectangle(&mark);
        } else {
            Triangle mark = m_geometry.SelectionTriangle(index, side);
            dc.Polygon(mark.data(), 3);
        }
    }
    dc.SetROP2(oldMode);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void GradientPaint::DrawFrame(CDC& dc) const
{
    RECT bar = m_geometry.BarFrame();
    CBrush brush(GetSysColor(COLOR_WINDOWTEXT));
    // FrameRect draws its border inside the rectangle, in the pixel that StripPlacement leaves
    // free around the strip.
    dc.FrameRect(&bar, &brush);
}

void GradientPaint::Paint(CDC& dc, int& selection) const
{
    DrawStrip(dc);
    DrawEndSquares(dc);
    // The selection is the caller's variable: an index left past the end after pegs were removed
    // is reset there too, before the mark is drawn. The negative indices of the end squares pass
    // through.
    if (selection >= m_gradient.PegCount())
        selection = CGradient::kNoPeg;
    DrawPegMarkers(dc);
    // Has to follow the markers, since it inverts their pixels; drawn earlier, it would be painted
    // over.
    DrawSelectionMark(dc, selection);
    DrawFrame(dc);
}

void GradientPaint::MarkersRegion(CRgn& region) const
{
    region.DeleteObject();
    // CombineRgn needs an existing destination, so the union starts from an empty region. It stays
    // empty when both sides are hidden, and a polygon whose region cannot be made is skipped.
    region.CreateRectRgn(0, 0, 0, 0);
    for (const std::vector<POINT>& polygon : m_geometry.MarkerPolygons()) {
        CRgn piece;
        if (piece.CreatePolygonRgn(polygon.data(), static_cast<int>(polygon.size()), ALTERNATE))
            region.CombineRgn(&region, &piece, RGN_OR);
    }
}

BOOL GradientPaint::EraseBackground(CDC& dc) const
{
    const GradientView& view = m_geometry.View();
    CRgn background, bar, markers;
    background.CreateRectRgn(0, 0, view.width, view.height);
    RECT barRect = m_geometry.EraseBarRect();
    bar.CreateRectRgnIndirect(&barRect);
    // Taking out the bar and then the markers keeps the eraser off the pixels Paint is about to
    // cover, which avoids flicker.
    background.CombineRgn(&background, &bar, RGN_DIFF);
    MarkersRegion(markers);
    background.CombineRgn(&background, &markers, RGN_DIFF);
    CBrush brush(GetSysColor(COLOR_WINDOW));
    dc.FillRgn(&background, &brush);
    // Tells the system that the background is done, so it does no erasing of its own.
    return TRUE;
}

}  // namespace lumide::gradient
