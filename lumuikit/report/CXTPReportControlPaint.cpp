// Painting the report: the header band, then only the rows that meet the
// update rectangle, each cell through its item's Draw. Scrolled columns are
// drawn under one clip that keeps them right of the frozen ones; frozen
// columns are drawn last, over them.
#include "lumuikit/report/CXTPReportControl.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace report_paint {

// One line a pixel wide in the grid's style: dots for the dotted styles,
// dashes for 3, solid for 4, nothing for 0.
void GridLine(CDC* dc, int x1, int y1, int x2, int y2, int style, COLORREF colour)
{
    if (style == xtpReportGridNoLines)
        return;
    if (style == xtpReportGridSolid) {
        dc->FillSolidRect(x1, y1, std::max(x2 - x1, 1), std::max(y2 - y1, 1), colour);
        return;
    }
    const int on = style == xtpReportGridDashes ? 4 : (style == xtpReportGridLargeDots ? 2 : 1);
    const int period = on * 2;
    if (y1 == y2 || y2 - y1 <= 1) {
        for (int x = x1; x < x2; x += period)
            dc->FillSolidRect(x, y1, std::min(on, x2 - x), 1, colour);
    } else {
        for (int y = y1; y < y2; y += period)
            dc->FillSolidRect(x1, y, 1, std::min(on, y2 - y), colour);
    }
}

// The tree's expand box: a framed square with a minus, or a plus when
// collapsed.
void ExpandBox(CDC* dc, const CRect& cell, int left, bool expanded, COLORREF frame, COLORREF face)
{
    const int size = 9;
    const int top = cell.top + (cell.Height() - size) / 2;
    const CRect box(left, top, left + size, top + size);
    dc->FillSolidRect(&box, face);
    dc->Draw3dRect(&box, frame, frame);
    dc->FillSolidRect(box.left + 2, box.top + size / 2, size - 4, 1, frame);
    if (!expanded)
        dc->FillSolidRect(box.left + size / 2, box.top + 2, 1, size - 4, frame);
}

}  // namespace report_paint

template <class Draw>
void CXTPReportControl::ForEachColumnScrolledFirst(CDC* pDC, const CRect& band, Draw&& draw)
{
    const int fixed = GetFixedColumnsWidth();
    for (int pass = 0; pass < 2; ++pass) {
        const int saved = pDC->SaveDC();
        if (pass == 0)
            pDC->IntersectClipRect(fixed, band.top, band.right, band.bottom);
        int visible = 0;
        for (int i = 0; i < m_pColumns->GetCount(); ++i) {
            CXTPReportColumn* column = m_pColumns->GetAt(i);
            if (!column->IsVisible())
                continue;
            const bool frozen = visible++ < m_nFreezeColumnsCount;
            if (frozen != (pass == 1))
                continue;
            if (column->m_rcColumn.right <= band.left || column->m_rcColumn.left >= band.right)
                continue;
            draw(column, frozen);
        }
        pDC->RestoreDC(saved);
    }
}

BOOL CXTPReportControl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPReportControl::OnPaint()
{
    CPaintDC dc(m_hWnd);
    CRect client;
    GetClientRect(&client);
    CRect update = dc.m_ps.rcPaint;
    if (update.IsRectEmpty())
        update = client;
    if (m_bHeaderVisible) {
        const CRect header = GetHeaderRect();
        CRect overlap;
        if (overlap.IntersectRect(&header, &update))
            DrawHeader(&dc, header);
    }
    CRect body = GetReportRectangle();
    const int rowHeight = std::max(m_pPaintManager->GetRowHeight(), 1);
    int first = m_nTopRow + std::max(update.top - body.top, 0) / rowHeight;
    const int last = std::min(m_nTopRow + (update.bottom - body.top + rowHeight - 1) / rowHeight,
                              m_rows.GetCount());
    int bottom = body.top;
    for (int i = first; i < last; ++i) {
        const CRect rect = GetRowRect(i);
        if (rect.top >= client.bottom)
            break;
        DrawRow(&dc, m_rows.GetAt(i), rect);
        bottom = rect.bottom;
    }
    if (first >= last)
        bottom = std::max(body.top, GetRowRect(std::min(first, m_rows.GetCount())).top);
    // Below the last row.
    if (bottom < client.bottom) {
        const CRect rest(client.left, bottom, client.right, client.bottom);
        dc.FillSolidRect(&rest, m_pPaintManager->m_clrWindow);
        if (m_rows.GetCount() == 0)
            DrawNoItems(&dc, body);
    }
}

void CXTPReportControl::DrawNoItems(CDC* pDC, const CRect& rcClient)
{
    if (m_strNoItems.IsEmpty())
        return;
    CRect text = rcClient;
    text.top += 4;
    CFont* old = pDC->SelectObject(m_pPaintManager->GetTextFont());
    pDC->SetTextColor(m_pPaintManager->m_clrDisabledText);
    pDC->SetBkMode(TRANSPARENT);
    pDC->DrawText(m_strNoItems.GetString(), m_strNoItems.GetLength(), &text, DT_CENTER | DT_TOP | DT_NOPREFIX);
    pDC->SelectObject(old);
}

void CXTPReportControl::DrawHeader(CDC* pDC, const CRect& rcHeader)
{
    CXTPReportPaintManager* paint = m_pPaintManager.get();
    pDC->FillSolidRect(&rcHeader, paint->m_clrHeaderFace);
    CFont* old = pDC->SelectObject(paint->GetHeaderFont());
    pDC->SetTextColor(paint->m_clrHeaderText);
    pDC->SetBkMode(TRANSPARENT);
    ForEachColumnScrolledFirst(pDC, rcHeader, [&](CXTPReportColumn* column, bool) {
        const CRect rect = column->m_rcColumn;
        pDC->FillSolidRect(&rect, paint->m_clrHeaderFace);
        pDC->FillSolidRect(rect.right - 1, rect.top + 3, 1, rect.Height() - 6, paint->m_clrHeaderLine);
        CRect text = rect;
        text.DeflateRect(paint->m_nTextIndent, 0);
        if (column->GetIconID() >= 0) {
            // The column's icon leads its caption (a check-all box, say).
            const UINT id = static_cast<UINT>(column->GetIconID());
            if (CXTPImageManagerIcon* icon = m_pImageManager->GetImage(id, kIconSize)) {
                icon->Draw(pDC, CPoint(text.left, rect.top + (rect.Height() - kIconSize) / 2));
                text.left += kIconSize + paint->m_nIconMargin;
            }
        }
        if (column->IsSortable() && m_pColumns->GetSortColumn() == column) {
            // The sort mark: a small triangle at the right end.
            const int x = text.right - 7;
            const int y = rect.top + rect.Height() / 2;
            for (int k = 0; k < 4; ++k) {
                const int row = column->IsSortedIncreasing() ? y + 1 - k : y - 2 + k;
                pDC->FillSolidRect(x - k, row, 2 * k + 1, 1, paint->m_clrHeaderText);
            }
            text.right -= 12;
        }
        UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
        if ((column->GetHeaderAlignment() & 3) == xtpReportAlignCenter)
            format |= DT_CENTER;
        else if ((column->GetHeaderAlignment() & 3) == xtpReportAlignRight)
            format |= DT_RIGHT;
        const CString& caption = column->GetCaption();
        if (text.Width() > 0)
            pDC->DrawText(caption.GetString(), caption.GetLength(), &text, format);
    });
    pDC->FillSolidRect(rcHeader.left, rcHeader.bottom - 1, rcHeader.Width(), 1, paint->m_clrHeaderLine);
    pDC->SelectObject(old);
}

void CXTPReportControl::DrawRow(CDC* pDC, CXTPReportRow* pRow, const CRect& rcRow)
{
    CXTPReportPaintManager* paint = m_pPaintManager.get();
    const bool focused = ::GetFocus() == m_hWnd || (m_pInplaceEdit->GetSafeHwnd() && m_pInplaceEdit->IsEditing());
    const bool selected = pRow->m_bSelected;
    const COLORREF ground = !selected ? paint->m_clrWindow
                                      : (focused ? paint->m_clrHighlight : paint->m_clrSelectedRowNoFocus);
    pDC->FillSolidRect(&rcRow, ground);
    CXTPReportRecord* record = pRow->m_pRecord;
    if (!record)
        return;
    const int fixed = GetFixedColumnsWidth();
    const int verticalStyle = paint->GetGridStyle(TRUE);
    CXTPReportColumn* focusCell = nullptr;
    CRect focusRect;
    ForEachColumnScrolledFirst(pDC, rcRow, [&](CXTPReportColumn* column, bool frozen) {
        const CRect cell(column->m_rcColumn.left, rcRow.top, column->m_rcColumn.right, rcRow.bottom);
        if (frozen)
            pDC->FillSolidRect(&cell, ground);
        if (column->IsTreeColumn()) {
            const int indent = paint->m_nTreeIndent;
            const int left = cell.left + pRow->m_nDepth * indent + (indent - 9) / 2;
            if (pRow->HasChildren())
                report_paint::ExpandBox(pDC, cell, left, pRow->m_bExpanded, paint->m_clrHeaderLine,
                                        paint->m_clrWindow);
        }
        CXTPReportRecordItem* item = record->GetItem(column);
        if (item) {
            if (item->IsItemSelected() && !selected)
                pDC->FillSolidRect(&cell, paint->m_clrSelectedRowNoFocus);
            XTP_REPORTRECORDITEM_DRAWARGS args;
            args.pDC = pDC;
            args.pControl = this;
            args.pRow = pRow;
            args.pColumn = column;
            args.pItem = item;
            args.rcItem = cell;
            if (item->GetIconIndex() >= 0) {
                const UINT id = static_cast<UINT>(item->GetIconIndex());
                if (CXTPImageManagerIcon* icon = m_pImageManager->GetImage(id, kIconSize)) {
                    const int left = GetCaptionLeft(pRow, column, item, cell) - kIconSize - paint->m_nIconMargin;
                    icon->Draw(pDC, CPoint(left, cell.top + (cell.Height() - kIconSize) / 2));
                }
            }
            item->Draw(&args);
        }
        report_paint::GridLine(pDC, cell.right - 1, cell.top, cell.right, cell.bottom, verticalStyle,
                               paint->m_clrGridLine);
        if (m_bFocusSubItems && column == m_pFocusedColumn && pRow == m_pFocusedRow) {
            focusCell = column;
            focusRect = cell;
        }
    });
    if (m_nFreezeColumnsCount > 0 && paint->GetFreezeColsDividerStyle() != 0)
        pDC->FillSolidRect(fixed - 1, rcRow.top, 1, rcRow.Height(), paint->m_clrFreezeDivider);
    report_paint::GridLine(pDC, rcRow.left, rcRow.bottom - 1, rcRow.right, rcRow.bottom - 1,
                           paint->GetGridStyle(FALSE), paint->m_clrGridLine);
    if (pRow == m_pFocusedRow && focused) {
        // The focus: the cell framed when cells take it, else the row.
        const int right = std::min(rcRow.right, VisibleColumnsWidth());
        CRect frame = focusCell ? focusRect : CRect(rcRow.left, rcRow.top, right, rcRow.bottom);
        frame.bottom -= 1;
        pDC->Draw3dRect(&frame, paint->m_clrFocusFrame, paint->m_clrFocusFrame);
    }
}
