// The flat theme: the palette's faces with no gripper dots and a thin
// line under docked bars.
#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"

#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/theme/KitPalette.h"
#include "lummfc/gdi/CDC.h"

CXTPCommandBarsOffice2013Theme::CXTPCommandBarsOffice2013Theme()
{
    CXTPCommandBarsOffice2013Theme::RefreshMetrics();
}

CXTPCommandBarsOffice2013Theme::~CXTPCommandBarsOffice2013Theme() = default;

void CXTPCommandBarsOffice2013Theme::RefreshMetrics()
{
    CXTPPaintManager::RefreshMetrics();
    m_clrPopupFace = RGB(255, 255, 255);
    m_clrBorder = lumuikit::palette::kFaceDataset;
    m_nGripperWidth = 6;
}

void CXTPCommandBarsOffice2013Theme::FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar)
{
    CXTPPaintManager::FillCommandBarEntry(pDC, pBar);
    if (pBar->GetPosition() == xtpBarTop && pBar->GetType() != xtpBarTypeMenuBar) {
        CRect client;
        pBar->GetClientRect(&client);
        pDC->FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, m_clrBorder);
    }
}

CSize CXTPCommandBarsOffice2013Theme::DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw)
{
    // The flat look keeps the gripper's room and draws a single line.
    const CSize size = CXTPPaintManager::DrawCommandBarGripper(pDC, pBar, FALSE);
    if (bDraw && size.cx > 0) {
        CRect client;
        pBar->GetClientRect(&client);
        pDC->FillSolidRect(client.left + 2, client.top + 4, 1, client.Height() - 8, m_clrBorder);
    }
    return size;
}
