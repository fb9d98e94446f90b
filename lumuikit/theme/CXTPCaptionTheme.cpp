// The caption bar's theme.
#include "lumuikit/theme/CXTPCaptionTheme.h"

LUM_IMPLEMENT_DYNCREATE(CXTPCaptionTheme, CObject)

CXTPCaptionTheme::CXTPCaptionTheme() {}
void CXTPCaptionTheme::RefreshMetrics() {}
void CXTPCaptionTheme::DrawCaptionBack(CDC*, CXTPCaption*) {}
void CXTPCaptionTheme::DrawCaptionText(CDC*, CXTPCaption*) {}
void CXTPCaptionTheme::DrawCaption(CDC*, CXTPCaption*, const XTP_CAPTION_STATE&) {}
const XTP_CAPTION_STATE& CXTPCaptionTheme::GetCaptionState() const
{
    static const XTP_CAPTION_STATE neutral;
    return m_pState ? *m_pState : neutral;
}
