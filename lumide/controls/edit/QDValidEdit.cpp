// CQDValidEdit and CQDValidLabelEdit (QDValidEdit.h).
#include "lumide/controls/edit/QDValidEdit.h"

#include "platform/window/WinUser.h"

LUM_IMPLEMENT_DYNAMIC(CQDValidEdit, CLumcodeeditControl)
LUM_IMPLEMENT_DYNAMIC(CQDValidLabelEdit, CQDValidEdit)

LUM_BEGIN_MESSAGE_MAP(CQDValidEdit, CLumcodeeditControl)
    LUM_ON_WM_CHAR()
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CQDValidLabelEdit, CQDValidEdit)
    LUM_ON_WM_SHOWWINDOW()
LUM_END_MESSAGE_MAP()

// Tab, line feed and carriage return, the path and wildcard characters,
// then the blank and the punctuation names may not hold.
CQDValidEdit::CQDValidEdit() : m_strRejected(u"\t\n\r\\/:;'*?\"<>| !$.,") {}

BOOL CQDValidEdit::AttachEdit(HWND hWnd)
{
    if (m_hWnd != nullptr)
        UnsubclassWindow();
    return SubclassWindow(hWnd);
}

void CQDValidEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar <= 0xFFFF && m_strRejected.Find(static_cast<WCHAR>(nChar)) >= 0)
        return;
    CXTPMaskEditT<CEdit>::OnChar(nChar, nRepCnt, nFlags);
}

BOOL CQDValidLabelEdit::AttachEdit(HWND hWnd)
{
    m_strInitialText.Empty();
    const BOOL attached = CQDValidEdit::AttachEdit(hWnd);
    if (attached && IsWindowVisible())
        GetWindowText(m_strInitialText);
    return attached;
}

void CQDValidLabelEdit::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQDValidEdit::OnShowWindow(bShow, nStatus);
    if (bShow)
        GetWindowText(m_strInitialText);
}

BOOL CQDValidLabelEdit::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
        // Destroying the window ends the tree's edit with the text it then
        // holds: the typed text after Enter, the initial one after Escape.
        if (pMsg->wParam == VK_ESCAPE)
            SetWindowText(m_strInitialText);
        m_strInitialText.Empty();
        // A focused window destroyed leaves no focus at all: the keys
        // would reach nothing until the next click, so the window the edit
        // sat in takes the focus back.
        const HWND parent = ::GetParent(m_hWnd);
        const bool focused = ::GetFocus() == m_hWnd;
        const BOOL destroyed = DestroyWindow();
        if (focused && parent != nullptr && ::IsWindow(parent) && ::GetFocus() == nullptr)
            ::SetFocus(parent);
        return destroyed;
    }
    return CLumcodeeditControl::PreTranslateMessage(pMsg);
}
