// CScrollView: a view larger than its window, scrolled by the window's own
// scroll bars. SetScrollSizes gives the document's size and the page and
// line steps; the bars' ranges follow the window's size, and OnPrepareDC
// moves the device context's viewport origin by the scroll position, so
// OnDraw draws in document coordinates.
#pragma once

#include "lummfc/docview/CView.h"
#include "lummfc/gdi/GdiTypes.h"

class CScrollView : public CView {
    LUM_DECLARE_DYNAMIC(CScrollView)
public:
    CScrollView();

    // A page or line size of 0 x 0 (sizeDefault) takes a tenth of the page
    // for a line and the window's size for a page.
    static const SIZE sizeDefault;
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    // The top-left document point shown.
    CPoint GetScrollPosition() const;
    // Scrolls so that pt is the top-left point shown, kept inside the
    // document.
    void ScrollToPosition(POINT pt);
    // Scrolls by a distance; FALSE when nothing moved.
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);
    // Fits the bars to the window's size now.
    void UpdateBars();

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    // The new position of one bar for a scroll code.
    int ScrollTarget(int nBar, UINT nSBCode, UINT nPos) const;

    LUM_DECLARE_MESSAGE_MAP()

    int m_nMapMode = MM_TEXT;
    CSize m_totalLog{0, 0};
    CSize m_pageDev{0, 0};
    CSize m_lineDev{0, 0};
    bool m_bPageDefault = true;
    bool m_bLineDefault = true;
};
