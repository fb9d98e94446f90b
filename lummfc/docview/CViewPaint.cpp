// A view's painting: the paint DC set up by OnPrepareDC, then OnDraw; a
// scrolling view's device context moved by its scroll position.
#include "lummfc/docview/CScrollView.h"
#include "lummfc/docview/CView.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

void CView::OnPaint()
{
    CPaintDC dc(m_hWnd);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    if (!pDC)
        return;
    pDC->SetMapMode(m_nMapMode);
    // A printed page is placed by the print job, not by the window's bars.
    if (!pInfo) {
        const CPoint position = GetScrollPosition();
        pDC->SetViewportOrg(-position.x, -position.y);
    }
}
