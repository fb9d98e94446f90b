// A status bar's pane: its state, and the redraw or re-layout each change
// asks of its bar.
#include "lumuikit/commandbars/CXTPStatusBarPane.h"

#include "lumuikit/commandbars/CXTPStatusBar.h"

// Keeps one pane's state and reports changes to the bar that owns it. The setters here store the
// new value first and then call OnPaneChanged, whose flag tells the bar whether places in the row
// may move or the pane only looks different. All but SetChild drop a value equal to the stored
// one, and a pane without a bar just keeps its state.
LUM_IMPLEMENT_DYNAMIC(CXTPStatusBarPane, CObject)

CXTPStatusBarPane::CXTPStatusBarPane() = default;

CXTPStatusBarPane::~CXTPStatusBarPane() = default;

int CXTPStatusBarPane::GetIndex() const
{
    if (m_pStatusBar == nullptr)
        return -1;
    for (int i = 0; i < m_pStatusBar->GetPaneCount(); ++i)
        if (m_pStatusBar->GetPane(i) == this)
            return i;
    return -1;
}

void CXTPStatusBarPane::SetText(LPCWSTR lpszText)
{
    const CString text(lpszText != nullptr ? lpszText : u"");
    if (text == m_strText)
        return;
    m_strText = text;
    // A pane sized by its text moves its neighbours.
    if (m_pStatusBar != nullptr)
        m_pStatusBar->OnPaneChanged(this, m_nWidth == 0);
}

void CXTPStatusBarPane::SetWidth(int nWidth)
{
    nWidth = nWidth < 0 ? 0 : nWidth;
    if (nWidth == m_nWidth)
        return;
    m_nWidth = nWidth;
    if (m_pStatusBar != nullptr)
        m_pStatusBar->OnPaneChanged(this, true);
}

void CXTPStatusBarPane::SetStyle(UINT nStyle)
{
    if (nStyle == m_nStyle)
        return;
    // XOR leaves the bits that differ, and of these only SBPS_STRETCH asks for a layout. Going
    // from SBPS_NORMAL to SBPS_DISABLED differs in 0x04000000 alone, so the pane is only redrawn.
    const bool layout = ((nStyle ^ m_nStyle) & SBPS_STRETCH) != 0;
    m_nStyle = nStyle;
    if (m_pStatusBar != nullptr)
        m_pStatusBar->OnPaneChanged(this, layout);
}

void CXTPStatusBarPane::SetEnabled(BOOL bEnabled)
{
    SetStyle(bEnabled ? (m_nStyle & ~SBPS_DISABLED) : (m_nStyle | SBPS_DISABLED));
}

void CXTPStatusBarPane::SetVisible(BOOL bVisible)
{
    if ((bVisible != FALSE) == m_bVisible)
        return;
    m_bVisible = bVisible != FALSE;
    if (m_pStatusBar != nullptr)
        m_pStatusBar->OnPaneChanged(this, true);
}

void CXTPStatusBarPane::SetChild(CWnd* pWnd)
{
    m_pChild = pWnd;
    if (m_pStatusBar != nullptr)
        m_pStatusBar->OnPaneChanged(this, true);
}

void CXTPStatusBarPane::SetTextColor(COLORREF color)
{
    if (color == m_clrText)
        return;
    m_clrText = color;
    if (m_pStatusBar != nullptr)
        m_pStatusBar->OnPaneChanged(this, false);
}

void CXTPStatusBarPane::Redraw() const
{
    if (m_pStatusBar == nullptr || m_pStatusBar->GetSafeHwnd() == nullptr)
        return;
    m_pStatusBar->InvalidateRect(&m_rcPane, TRUE);
    // Paints now instead of when the queue next yields WM_PAINT, so a change made during long work
    // still shows.
    m_pStatusBar->UpdateWindow();
}
