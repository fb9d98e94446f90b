// Tool descriptions for the framework's tooltip control.
#include "lumuikit/misc/CXTPToolTipContext.h"

namespace {

// What the last FillInToolInfo of the thread described; the tooltip
// control copies the text when the tool is added, after OnToolHitTest
// returns, so it must outlive the caller's string.
struct LastTool {
    CString text;
    CString title;
    CString description;
    CXTPImageManager* imageManager = nullptr;
};

thread_local LastTool lastTool;

}  // namespace

void CXTPToolTipContext::FillInToolInfo(TOOLINFO* pTI, HWND hWnd, CRect rect, INT_PTR nHit, const CString& strTip)
{
    FillInToolInfo(pTI, hWnd, rect, nHit, strTip, CString(), CString(), nullptr);
}

void CXTPToolTipContext::FillInToolInfo(TOOLINFO* pTI, HWND hWnd, CRect rect, INT_PTR nHit, const CString& strTip,
                                        const CString& strTitle, const CString& strDescription,
                                        CXTPImageManager* pImageManager)
{
    lastTool.text = strTip;
    lastTool.title = strTitle;
    lastTool.description = strDescription;
    lastTool.imageManager = pImageManager;
    if (pTI == nullptr)
        return;
    pTI->hwnd = hWnd;
    pTI->uId = static_cast<UINT_PTR>(nHit);
    pTI->uFlags &= ~TTF_IDISHWND;
    pTI->rect = rect;
    pTI->lpszText = const_cast<LPWSTR>(lastTool.text.GetString());
}

CString CXTPToolTipContext::GetLastText()
{
    return lastTool.text;
}

CString CXTPToolTipContext::GetLastTitle()
{
    return lastTool.title;
}

CString CXTPToolTipContext::GetLastDescription()
{
    return lastTool.description;
}

CXTPImageManager* CXTPToolTipContext::GetLastImageManager()
{
    return lastTool.imageManager;
}
