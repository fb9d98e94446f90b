// How the design grid draws itself: the band backgrounds over the real
// format's rectangles (the label cells left out), the rows, the band
// borders, then the blue guide along the real format's edges and, while a
// column or row is being sized, the resize line.
//
// The guide's points (sizes from the design size lists):
//   X0 = width(design col 0) + 1          Y0 = height(design row 0) + 1
//   X1 = width(design col 0) + real width Y1 = height(design row 0) + real height
//   W  = width(last design col)
// and its line sets by mode & 7:
//   0  the inset rectangle (X0, Y0)-(X1, Y1)
//   1  (X0,Y0)-(right,Y0), (X0,Y1)-(right,Y1), (X0,Y0)-(X0,bottom), (X1,Y0)-(X1,bottom)
//   2  (left,Y0)-(right,Y0), (left,Y1)-(right,Y1), (X0,top)-(X0,bottom), (X1,top)-(X1,bottom)
//   3  (X0,Y1)-(right-W,Y1), (X1,Y0)-(X1,bottom)
//   4  (left,Y1)-(right,Y1), (X1,top)-(X1,bottom)
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/Paint/Cy_GridBorderSides.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

namespace {

int32_t SizeOf(const Cy_CellSizeList* list, int index)
{
    return list && index >= 0 && index < list->Count() ? list->GetSize(index) : 0;
}

// The pen of a guide mode: opaque blue, two pixels wide with 0x100, dotted,
// dashed or dash-dotted by bits 0x70.
Cy_Pen GuidePen(int32_t mode)
{
    Cy_Pen pen(Cy_Colorref(0, 0, 255, 255));
    (void)pen.SetWidth(mode & 0x100 ? 2 : 1);
    switch (mode & 0x70) {
    case 0x10: (void)pen.SetStyle(CY_PS_DOT); break;
    case 0x20: (void)pen.SetStyle(CY_PS_DASH); break;
    case 0x40: (void)pen.SetStyle(CY_PS_DASHDOT); break;
    default: (void)pen.SetStyle(CY_PS_SOLID); break;
    }
    return pen;
}

}  // namespace

// --- the real rectangles ----------------------------------------------------------------------------

Cy_Rect Cy_DesignGrid::GetRealHeadDrawRect()
{
    Cy_Rect rect = GetHeadDrawRect(0);
    if (!m_pCols || m_pCols->Count() == 0 || !m_pRows || m_pRows->Count() == 0)
        return rect;
    rect.left += SizeOf(m_pCols, 0) + 1;
    rect.right -= SizeOf(m_pCols, m_pCols->Count() - 1) + 1;
    rect.top += SizeOf(m_pRows, 0) + 1;
    return rect;
}

Cy_Rect Cy_DesignGrid::GetRealBodyDrawRect()
{
    Cy_Rect rect = GetBodyDrawRect(0);
    if (!m_pCols || m_pCols->Count() == 0)
        return rect;
    rect.left += SizeOf(m_pCols, 0) + 1;
    rect.right -= SizeOf(m_pCols, m_pCols->Count() - 1) + 1;
    return rect;
}

Cy_Rect Cy_DesignGrid::GetRealSummDrawRect()
{
    Cy_Rect rect = GetSummDrawRect(0);
    if (!m_pCols || m_pCols->Count() == 0)
        return rect;
    rect.left += SizeOf(m_pCols, 0) + 1;
    rect.right -= SizeOf(m_pCols, m_pCols->Count() - 1) + 1;
    return rect;
}

// --- one paint ------------------------------------------------------------------------------------

int32_t Cy_DesignGrid::OnDrawClient(Cy_Object* object)
{
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags | 1);
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !(statusFlags & CY_COMPONENT_CREATED) || m_wPaintStatus.current == kPainting)
        return -1;
    const Cy_ObjectPtrT<Cy_DesignGrid> keep(this);
    m_wPaintStatus.Change(kPainting);
    (void)onchange_paint(nullptr);
    ResetImageList();
    const auto done = [this](int32_t result) {
        m_wPaintStatus.Change(kPainted);
        (void)onchange_paint(nullptr);
        return result;
    };
    (void)GetGridStyle(m_styleGrid, 1);
    const BandLooks looks = GetBandLooks();
    TakeClientRects();
    const Cy_Rect client = m_layout.m_rcClient;
    if (client.Width() <= 0 || client.Height() <= 0)
        return done(-1);
    // What a row pass keeps for the length of one paint.
    ForgetHeldLooks();
    if (++m_placeMemo.serial == 0)
        ++m_placeMemo.serial;
    m_placeMemo.paint = m_placeMemo.serial;
    m_borderSides.Begin();
    BeginSuppressPass();
    BeginTextPlans();
    (void)Cy_ContainerNcComponent::OnDrawClient(object);
    const BandRects rects = {GetRealHeadDrawRect(), GetRealBodyDrawRect(), GetRealSummDrawRect()};
    DrawBand(painter, looks, rects);
    (void)DrawRows(painter, m_nSelectType, m_styleGridSel);
    DrawBandBorder(painter, looks, rects);
    m_borderSides.End();
    m_placeMemo.paint = 0;
    (void)DrawDesignGuide(painter, client.left, client.top, client.right, client.bottom, kPaintGuideMode);
    if (m_wMouseDragStatus.current == kDragColSizing || m_wMouseDragStatus.current == kDragRowSizing)
        (void)DrawResizeLine(painter, client);
    m_rangesRedraw.clear();
    return done(0);
}

int32_t Cy_DesignGrid::DrawDesignGuide(Cy_Painter* painter, int32_t left, int32_t top, int32_t right,
                                       int32_t bottom, int32_t mode)
{
    if (!painter || !m_pHead || !m_pHead->Get(0))
        return -1;
    const Cy_Pen pen = GuidePen(mode);
    const int32_t col0 = SizeOf(m_pCols, 0), row0 = SizeOf(m_pRows, 0);
    const int32_t x0 = col0 + 1, y0 = row0 + 1;
    const int32_t x1 = col0 + m_realRect.Width(), y1 = row0 + m_realRect.Height();
    const int32_t w = m_pCols ? SizeOf(m_pCols, m_pCols->Count() - 1) : 0;
    const auto line = [&](int32_t ax, int32_t ay, int32_t bx, int32_t by) { painter->DrawLine(pen, ax, ay, bx, by); };
    switch (mode & 0x7) {
    case 0: painter->DrawRectangleInset(pen, Cy_Rect(x0, y0, x1, y1)); break;
    case 1:
        line(x0, y0, right, y0);
        line(x0, y1, right, y1);
        line(x0, y0, x0, bottom);
        line(x1, y0, x1, bottom);
        break;
    case 2:
        line(left, y0, right, y0);
        line(left, y1, right, y1);
        line(x0, top, x0, bottom);
        line(x1, top, x1, bottom);
        break;
    case 3:
        line(x0, y1, right - w, y1);
        line(x1, y0, x1, bottom);
        break;
    case 4:
        line(left, y1, right, y1);
        line(x1, top, x1, bottom);
        break;
    default: break;
    }
    return 0;
}
