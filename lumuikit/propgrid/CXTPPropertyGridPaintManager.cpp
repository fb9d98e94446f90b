// The drawing helpers rows call: value-cell metrics and the check box.
#include "lumuikit/propgrid/CXTPPropertyGridPaintManager.h"

#include "lumuikit/propgrid/CXTPPropertyGrid.h"
#include "propgrid/PropertyGridLook_p.h"
#include "lummfc/gdi/CDC.h"

using namespace lumuikit::propgrid;

CXTPPropertyGridItemMetrics* CXTPPropertyGridPaintManager::GetItemMetrics() { return m_pGrid->GetItemMetrics(TRUE); }

void CXTPPropertyGridPaintManager::DrawCheckMark(CDC* pDC, CRect rc, BOOL bEnabled, BOOL bChecked)
{
    constexpr int kBox = 13;
    CRect box(rc.left + 1, rc.top + (rc.Height() - kBox) / 2, rc.left + 1 + kBox, rc.top + (rc.Height() - kBox) / 2 + kBox);
    pDC->FillSolidRect(&box, kWindow);
    pDC->Draw3dRect(&box, kSelected, kSelected);
    if (!bChecked)
        return;
    // A tick: down from the left to the bottom third, then up to the right.
    COLORREF tick = bEnabled ? kText : kReadOnlyText;
    for (int i = 0; i < 3; ++i) {
        pDC->FillSolidRect(box.left + 3 + i, box.top + 5 + i, 1, 3, tick);
    }
    for (int i = 0; i < 5; ++i)
        pDC->FillSolidRect(box.left + 6 + i, box.top + 6 - i, 1, 3, tick);
}
