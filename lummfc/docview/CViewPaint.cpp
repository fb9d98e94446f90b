// A view's painting: the paint DC set up by OnPrepareDC, then OnDraw.
#include "lummfc/docview/CView.h"

void CView::OnPaint()
{
    // The painting device context comes with the drawing layer.
    Default();
}

#include "lummfc/docview/CScrollView.h"

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
}
