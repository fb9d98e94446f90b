// The first-generation button theme.
#include "lumuikit/theme/CXTButtonTheme.h"

LUM_IMPLEMENT_DYNCREATE(CXTButtonTheme, CXTThemeManagerStyle)

CXTButtonTheme::CXTButtonTheme() {}
void CXTButtonTheme::RefreshMetrics() {}
COLORREF CXTButtonTheme::GetTextColor(UINT, CXTButton*) { return 0; }
BOOL CXTButtonTheme::DrawButtonThemeBackground(LPDRAWITEMSTRUCT, CXTButton*) { return FALSE; }
void CXTButtonTheme::DrawButtonText(CDC*, UINT, CRect, CXTButton*) {}
void CXTButtonTheme::DrawFocusRect(CDC*, CRect) {}
void CXTButtonTheme::DrawItem(LPDRAWITEMSTRUCT, CXTButton*) {}
BOOL CXTButtonTheme::UseVisualStyle(CXTButton*) const { return FALSE; }
