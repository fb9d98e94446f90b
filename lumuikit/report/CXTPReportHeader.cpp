// The header band: column sizing (automatic, best fit, divider drags),
// hit tests, and a press on a caption that sorts by the column.
#include "lumuikit/report/CXTPReportHeader.h"

#include "lumuikit/report/CXTPReportControl.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace report_header {

// A divider takes presses this far either side of it.
constexpr int kDividerGrip = 3;
// A caption dragged further than this across moves its column.
constexpr int kDragDistance = 4;
// Best fit measures every row's caption up to this many rows; past it, the
// rows in view and the longest captions by length (a measure of a hundred
// thousand texts would stall a refresh).
constexpr int kMeasureAllRows = 2000;
constexpr size_t kLongestCaptions = 32;

}  // namespace report_header

CXTPReportHeader::CXTPReportHeader(CXTPReportControl* pControl) : m_pControl(pControl) {}

CXTPReportHeader::~CXTPReportHeader() = default;

void CXTPReportHeader::SetAutoColumnSizing(BOOL autoSizing)
{
    m_bAutoColumnSizing = autoSizing != FALSE;
    m_pControl->AdjustScrollBars();
    m_pControl->RedrawControl();
}

int CXTPReportHeader::GetMaxAvailWidth(CXTPReportColumn* pColumn)
{
    if (!pColumn || !m_pControl->GetSafeHwnd())
        return pColumn ? pColumn->GetWidth() : 0;
    CXTPReportPaintManager* paint = m_pControl->GetPaintManager();
    CClientDC dc(m_pControl->m_hWnd);
    CFont* old = dc.SelectObject(paint->GetHeaderFont());
    int width = dc.GetTextExtent(pColumn->GetCaption()).cx + 2 * paint->m_nTextIndent;
    if (pColumn == m_pControl->GetColumns()->GetSortColumn())
        width += 12;
    dc.SelectObject(paint->GetTextFont());
    if (pColumn->GetBestFitMode() != 0) {
        CXTPReportRows* rows = m_pControl->GetRows();
        std::vector<CXTPReportRow*> measured;
        if (rows->GetCount() <= report_header::kMeasureAllRows) {
            for (int i = 0; i < rows->GetCount(); ++i)
                measured.push_back(rows->GetAt(i));
        } else {
            const int top = m_pControl->GetTopRowIndex();
            const int page = m_pControl->GetReportAreaRows();
            for (int i = top; i < std::min(top + page + 1, rows->GetCount()); ++i)
                measured.push_back(rows->GetAt(i));
            std::vector<std::pair<int, CXTPReportRow*>> lengths;
            lengths.reserve(static_cast<size_t>(rows->GetCount()));
            for (int i = 0; i < rows->GetCount(); ++i) {
                CXTPReportRecordItem* item = rows->GetAt(i)->GetRecord()->GetItem(pColumn);
                lengths.emplace_back(item ? item->GetCaption(pColumn).GetLength() : 0, rows->GetAt(i));
            }
            const size_t keep = std::min(report_header::kLongestCaptions, lengths.size());
            std::partial_sort(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(keep), lengths.end(),
                              [](const auto& a, const auto& b) { return a.first > b.first; });
            for (size_t i = 0; i < keep; ++i)
                measured.push_back(lengths[i].second);
        }
        for (CXTPReportRow* row : measured) {
            CXTPReportRecordItem* item = row->GetRecord() ? row->GetRecord()->GetItem(pColumn) : nullptr;
            if (!item)
                continue;
            const CRect cell(0, 0, 100000, paint->GetRowHeight());
            const int lead = m_pControl->GetCaptionLeft(row, pColumn, item, cell);
            const CString caption = item->GetCaption(pColumn);
            const int text = caption.IsEmpty() ? 0 : dc.GetTextExtent(caption).cx;
            width = std::max(width, lead + text + 2 * paint->m_nTextIndent);
        }
    }
    dc.SelectObject(old);
    return width;
}

void CXTPReportHeader::BestFit(CXTPReportColumn* pColumn)
{
    if (!pColumn || m_pControl->GetColumns()->IndexOf(pColumn) < 0)
        return;
    pColumn->SetWidth(GetMaxAvailWidth(pColumn));
    m_pControl->AdjustScrollBars();
    m_pControl->RedrawControl();
}

CXTPReportColumn* CXTPReportHeader::HitTest(CPoint point) const
{
    if (!m_pControl->GetHeaderRect().PtInRect(point))
        return nullptr;
    return m_pControl->ColumnAt(point.x);
}

CXTPReportColumn* CXTPReportHeader::DividerHitTest(CPoint point) const
{
    if (!m_bAllowColumnResize || !m_pControl->GetHeaderRect().PtInRect(point))
        return nullptr;
    CXTPReportColumns* columns = m_pControl->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) {
        CXTPReportColumn* column = columns->GetAt(i);
        if (column->IsVisible() && std::abs(point.x - column->GetRect().right) <= report_header::kDividerGrip)
            return column;
    }
    return nullptr;
}

void CXTPReportHeader::OnLButtonDown(CPoint point)
{
    if (CXTPReportColumn* divider = DividerHitTest(point)) {
        m_pResizing = divider;
        m_nResizeStartX = point.x;
        m_nResizeStartWidth = divider->GetRect().Width();
        m_pControl->SetMouseMode(xtpReportMouseResizingColumn);
        m_pControl->SetCapture();
        return;
    }
    m_pPressed = HitTest(point);
    if (m_pPressed) {
        m_nPressX = point.x;
        m_pControl->SetMouseMode(xtpReportMousePrepareDragColumn);
        m_pControl->SetCapture();
    }
}

void CXTPReportHeader::OnLButtonUp(UINT, CPoint point)
{
    CXTPReportColumn* pressed = m_pPressed;
    const bool resizing = m_pResizing != nullptr;
    const bool dragging = m_pControl->GetMouseMode() == xtpReportMouseDraggingColumn;
    CancelMouseMode();
    if (dragging) {
        // Dropped on another caption: the column takes that one's place.
        CXTPReportColumn* target = m_pControl->ColumnAt(point.x);
        CXTPReportColumns* columns = m_pControl->GetColumns();
        if (target && target != pressed && columns->IndexOf(pressed) >= 0)
            columns->ChangeColumnOrder(columns->IndexOf(target), pressed);
        return;
    }
    if (resizing || !pressed || HitTest(point) != pressed)
        return;
    // A click on a caption sorts by it; a second click turns the order.
    if (m_bAllowColumnSort && pressed->IsSortable()) {
        CXTPReportColumns* columns = m_pControl->GetColumns();
        const BOOL increasing = columns->GetSortColumn() == pressed ? !pressed->IsSortedIncreasing() : TRUE;
        columns->SetSortColumn(pressed, increasing);
        m_pControl->Populate();
    }
}

void CXTPReportHeader::OnLButtonDblClk(CPoint point)
{
    if (CXTPReportColumn* divider = DividerHitTest(point))
        BestFit(divider);
}

void CXTPReportHeader::OnMouseMove(UINT, CPoint point)
{
    if (m_pPressed && m_bAllowColumnReorder && m_pPressed->IsAllowDrag() &&
        m_pControl->GetMouseMode() == xtpReportMousePrepareDragColumn &&
        std::abs(point.x - m_nPressX) > report_header::kDragDistance)
        m_pControl->SetMouseMode(xtpReportMouseDraggingColumn);
    if (!m_pResizing)
        return;
    const int width = std::max(m_nResizeStartWidth + point.x - m_nResizeStartX, m_pResizing->GetMinWidth());
    if (width != m_pResizing->GetWidth()) {
        m_pResizing->SetWidth(width);
        m_pControl->AdjustScrollBars();
        m_pControl->RedrawControl();
    }
}

void CXTPReportHeader::CancelMouseMode()
{
    const bool captured = m_pResizing != nullptr || m_pPressed != nullptr;
    m_pResizing = nullptr;
    m_pPressed = nullptr;
    m_pControl->SetMouseMode(xtpReportMouseNothing);
    if (captured && CWnd::GetCapture() == m_pControl)
        ::ReleaseCapture();
}
