// The report's header: the band of column captions at the top of the
// control (drawn by the control, no window of its own). It sizes columns
// (automatic sizing to the client width, best fit to the contents,
// dragging a divider), and says which column a point is over.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"

class CXTPReportHeader {
public:
    explicit CXTPReportHeader(CXTPReportControl* pControl);
    virtual ~CXTPReportHeader();
    CXTPReportHeader(const CXTPReportHeader&) = delete;
    CXTPReportHeader& operator=(const CXTPReportHeader&) = delete;

    void AllowColumnSort(BOOL allow) { m_bAllowColumnSort = allow != FALSE; }
    void AllowColumnRemove(BOOL allow) { m_bAllowColumnRemove = allow != FALSE; }
    void AllowColumnResize(BOOL allow) { m_bAllowColumnResize = allow != FALSE; }
    void AllowColumnReorder(BOOL allow) { m_bAllowColumnReorder = allow != FALSE; }
    BOOL IsAllowColumnSort() const { return m_bAllowColumnSort; }
    BOOL IsAllowColumnRemove() const { return m_bAllowColumnRemove; }
    BOOL IsAllowColumnResize() const { return m_bAllowColumnResize; }
    BOOL IsAllowColumnReorder() const { return m_bAllowColumnReorder; }
    // On: the visible auto-size columns share the client width.
    void SetAutoColumnSizing(BOOL autoSizing);
    BOOL IsAutoColumnSizing() const { return m_bAutoColumnSizing; }

    // Sizes the column to its caption and, in best-fit mode 1, its cells.
    void BestFit(CXTPReportColumn* pColumn);
    // The width the column's contents need.
    int GetMaxAvailWidth(CXTPReportColumn* pColumn);

    // The visible column under a client point in the header band, or null.
    CXTPReportColumn* HitTest(CPoint point) const;
    // The column whose right divider is under the point, or null.
    CXTPReportColumn* DividerHitTest(CPoint point) const;

    // Mouse handling of the band; the control hands presses over.
    virtual void OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    // Leaves any mouse mode (Esc, lost capture).
    void CancelMouseMode();

    CXTPReportControl* GetControl() const { return m_pControl; }

private:
    CXTPReportControl* m_pControl;
    CXTPReportColumn* m_pResizing = nullptr;
    CXTPReportColumn* m_pPressed = nullptr;
    int m_nResizeStartX = 0;
    int m_nPressX = 0;
    int m_nResizeStartWidth = 0;
    bool m_bAllowColumnSort = true;
    bool m_bAllowColumnRemove = true;
    bool m_bAllowColumnResize = true;
    bool m_bAllowColumnReorder = true;
    bool m_bAutoColumnSizing = true;
};
