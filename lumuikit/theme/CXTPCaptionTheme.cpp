// The caption bar's theme: a face with a light top-left edge, the text on
// one line at the left in the edge colour.
#include "lumuikit/theme/CXTPCaptionTheme.h"

#include "lumuikit/theme/ThemeDraw.h"

// Paints a caption bar from a state record that the caller lends for one call. DrawCaption stores
// the record's address in m_pState, runs the two virtual drawing steps, which read it back through
// GetCaptionState, and then restores the pointer. The colours are members filled by
// RefreshMetrics, so a changed colour role shows only after that has run again.
LUM_IMPLEMENT_DYNCREATE(CXTPCaptionTheme, CObject)

CXTPCaptionTheme::CXTPCaptionTheme()
{
    // A derived override does not run from here, so a derived theme must refresh its own colours.
    CXTPCaptionTheme::RefreshMetrics();
}

void CXTPCaptionTheme::RefreshMetrics()
{
    CXTPColorManager* colors = XTPColorManager();
    m_clrFace = colors->GetColor(COLOR_BTNSHADOW);
    m_clrEdge = colors->GetColor(COLOR_BTNHIGHLIGHT);
    m_clrText = colors->GetColor(COLOR_BTNHIGHLIGHT);
}

const XTP_CAPTION_STATE& CXTPCaptionTheme::GetCaptionState() const
{
    static const XTP_CAPTION_STATE neutral;
    return m_pState != nullptr ? *m_pState : neutral;
}

void CXTPCaptionTheme::DrawCaption(CDC* pDC, CXTPCaption* pCaption, const XTP_CAPTION_STATE& state)
{
    if (pDC == nullptr)
        return;
    // Kept so that a nested DrawCaption gives the outer one its state back.
    const XTP_CAPTION_STATE* outer = m_pState;
    m_pState = &state;
    // The face fills the whole rectangle, so it must come before the text.
    DrawCaptionBack(pDC, pCaption);
    DrawCaptionText(pDC, pCaption);
    m_pState = outer;
}

void CXTPCaptionTheme::DrawCaptionBack(CDC* pDC, CXTPCaption*)
{
    const CRect& rc = GetCaptionState().rcCaption;
    pDC->FillSolidRect(&rc, m_clrFace);
    pDC->Draw3dRect(&rc, m_clrEdge, XTPColorManager()->GetColor(COLOR_3DDKSHADOW));
}

void CXTPCaptionTheme::DrawCaptionText(CDC* pDC, CXTPCaption*)
{
    const XTP_CAPTION_STATE& state = GetCaptionState();
    if (state.strText.IsEmpty())
        return;
    lumuikit::ScopedFont font(pDC, state.hFont);
    pDC->SetTextColor(m_clrText);
    pDC->SetBkMode(TRANSPARENT);
    CRect rc = state.rcText;
    // DT_NOPREFIX draws an ampersand as itself.
    pDC->DrawText(state.strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
}
