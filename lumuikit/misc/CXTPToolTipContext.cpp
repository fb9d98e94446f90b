// Tool descriptions for the framework's tooltip control.
#include "lumuikit/misc/CXTPToolTipContext.h"

void CXTPToolTipContext::FillInToolInfo(TOOLINFO*, HWND, CRect, INT_PTR, const CString&) {}
void CXTPToolTipContext::FillInToolInfo(TOOLINFO*, HWND, CRect, INT_PTR, const CString&, const CString&,
                                        const CString&, CXTPImageManager*)
{
}
CString CXTPToolTipContext::GetLastText() { return CString(); }
CString CXTPToolTipContext::GetLastTitle() { return CString(); }
CString CXTPToolTipContext::GetLastDescription() { return CString(); }
CXTPImageManager* CXTPToolTipContext::GetLastImageManager() { return nullptr; }
