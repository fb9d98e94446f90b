// CWnd's device contexts and fonts. Device-context objects belong to the
// drawing layer; until it provides them these members answer null.
#include "window/CWnd_p.h"

CDC* LumTempDC(HDC)
{
    return nullptr;
}

CDC* CWnd::GetDC()
{
    return nullptr;
}

CDC* CWnd::GetWindowDC()
{
    return nullptr;
}

int CWnd::ReleaseDC(CDC*)
{
    return 0;
}

void CWnd::SetFont(CFont*, BOOL) {}

CFont* CWnd::GetFont() const
{
    return nullptr;
}
