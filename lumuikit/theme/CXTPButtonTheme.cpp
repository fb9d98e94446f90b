// The kit button's themes.
#include "lumuikit/theme/CXTPButtonTheme.h"

LUM_IMPLEMENT_DYNCREATE(CXTPButtonTheme, CObject)
LUM_IMPLEMENT_DYNCREATE(CXTPButtonThemeOffice2013, CXTPButtonTheme)
LUM_IMPLEMENT_DYNCREATE(CXTPButtonThemeUltraFlat, CXTPButtonTheme)

CXTPButtonTheme::CXTPButtonTheme() {}
void CXTPButtonTheme::RefreshMetrics(CXTPButton*) {}
void CXTPButtonTheme::DrawButton(CDC*, CXTPButton*) {}
void CXTPButtonTheme::DrawButtonBackground(CDC*, CXTPButton*) {}
COLORREF CXTPButtonTheme::GetTextColor(CXTPButton*) { return 0; }
void CXTPButtonTheme::DrawButtonText(CDC*, CXTPButton*) {}
void CXTPButtonTheme::DrawButtonIcon(CDC*, CXTPButton*) {}
void CXTPButtonTheme::DrawFocusRect(CDC*, CXTPButton*) {}
void CXTPButtonTheme::DrawGroupBox(CDC*, CXTPButton*) {}
void CXTPButtonTheme::DrawDropDownArrow(CDC*, CXTPButton*) {}
void CXTPButtonTheme::DrawButton(CDC*, CXTPButton*, const XTP_BUTTON_STATE&) {}
const XTP_BUTTON_STATE& CXTPButtonTheme::GetButtonState() const
{
    static const XTP_BUTTON_STATE neutral;
    return m_pState ? *m_pState : neutral;
}
CRect CXTPButtonTheme::GetGroupBoxFrameRect(CDC*) const { return CRect(); }
CRect CXTPButtonTheme::GetGroupBoxTextRect(CDC*) const { return CRect(); }
void CXTPButtonTheme::FillFramed(CDC*, const CRect&, COLORREF, COLORREF) {}

CXTPButtonThemeOffice2013::CXTPButtonThemeOffice2013() {}
void CXTPButtonThemeOffice2013::RefreshMetrics(CXTPButton*) {}
void CXTPButtonThemeOffice2013::DrawButtonBackground(CDC*, CXTPButton*) {}
COLORREF CXTPButtonThemeOffice2013::GetTextColor(CXTPButton*) { return 0; }

CXTPButtonThemeUltraFlat::CXTPButtonThemeUltraFlat() {}
void CXTPButtonThemeUltraFlat::RefreshMetrics(CXTPButton*) {}
void CXTPButtonThemeUltraFlat::DrawButtonBackground(CDC*, CXTPButton*) {}
COLORREF CXTPButtonThemeUltraFlat::GetTextColor(CXTPButton*) { return 0; }
