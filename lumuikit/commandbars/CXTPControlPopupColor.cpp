// The colour popup button: a popup control with a bar of its colour under
// the icon (or across the bottom when it shows no icon).
#include "lumuikit/commandbars/CXTPControlPopupColor.h"

#include "lumuikit/commandbars/CXTPPropExchange.h"
#include "lummfc/gdi/CDC.h"

LUM_IMPLEMENT_DYNCREATE(CXTPControlPopupColor, CXTPControlPopup)

CXTPControlPopupColor::CXTPControlPopupColor()
{
    m_controlType = xtpControlSplitButtonPopup;
}

CXTPControlPopupColor::~CXTPControlPopupColor() = default;

void CXTPControlPopupColor::SetColor(COLORREF clr)
{
    if (clr == m_clr)
        return;
    m_clr = clr;
    RedrawParent();
}

void CXTPControlPopupColor::Draw(CDC* pDC)
{
    CXTPControlPopup::Draw(pDC);
    // The colour bar: 16 x 4 under where the icon sits.
    const CRect rc = m_rcControl;
    pDC->FillSolidRect(rc.left + 4, rc.bottom - 6, 16, 4, m_clr & 0x00FFFFFF);
}

void CXTPControlPopupColor::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControlPopup::Copy(pControl, bRecursive);
    if (auto* source = dynamic_cast<CXTPControlPopupColor*>(pControl))
        m_clr = source->m_clr;
}

void CXTPControlPopupColor::DoPropExchange(CXTPPropExchange* pPX)
{
    CXTPControlPopup::DoPropExchange(pPX);
    PX_DWord(pPX, u"Color", m_clr, 0);
}
