// The caption bar: its state handed to its theme at each paint.
#include "lumuikit/controls/CXTPCaption.h"

#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"

#include <algorithm>

// Draws a static window's text through a theme object. Setters store their value and invalidate if
// there is a window; the next paint collects rectangles, text and font in GetCaptionState and
// passes them to the theme.
LUM_IMPLEMENT_DYNAMIC(CXTPCaption, CStatic)

LUM_BEGIN_MESSAGE_MAP(CXTPCaption, CStatic)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

CXTPCaption::CXTPCaption() : m_pTheme(std::make_unique<CXTPCaptionTheme>())
{
    m_pTheme->RefreshMetrics();
}

CXTPCaption::~CXTPCaption() = default;

void CXTPCaption::SetTheme(CXTPCaptionTheme* pTheme)
{
    m_pTheme.reset(pTheme != nullptr ? pTheme : new CXTPCaptionTheme);
    m_pTheme->RefreshMetrics();
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

void CXTPCaption::SetBorders(int nEdge, int nMargin)
{
    // Negative widths count as 0, so the text rectangle cannot grow past the client area.
    m_nEdge = std::max(0, nEdge);
    m_nMargin = std::max(0, nMargin);
    if (m_hWnd != nullptr)
        Invalidate(FALSE);
}

CRect CXTPCaption::GetTextRect() const
{
    CRect rc;
    if (m_hWnd == nullptr)
        return rc;
    GetClientRect(&rc);
    // The margin applies to the sides only. With edge 1 and margin 4, a 200 by 20 bar gives text
    // from (5, 1) to (195, 19); one 8 wide would give left 5 and right 3, so right is then raised
    // to 5.
    rc.DeflateRect(m_nEdge + m_nMargin, m_nEdge);
    if (rc.right < rc.left)
        rc.right = rc.left;
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    return rc;
}

XTP_CAPTION_STATE CXTPCaption::GetCaptionState() const
{
    XTP_CAPTION_STATE state;
    if (m_hWnd == nullptr)
        return state;
    GetClientRect(&state.rcCaption);
    state.rcText = GetTextRect();
    GetWindowText(state.strText);
    CFont* font = GetFont();
    state.hFont = font != nullptr ? static_cast<HFONT>(font->GetSafeHandle()) : nullptr;
    return state;
}

void CXTPCaption::OnPaint()
{
    CPaintDC dc(this);
    CFont* font = GetFont();
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    m_pTheme->DrawCaption(&dc, this, GetCaptionState());
    if (old != nullptr)
        dc.SelectObject(old);
}

BOOL CXTPCaption::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CXTPCaption::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The static handles the message first, so the paint requested below reads the new text, font
    // or size.
    const LRESULT result = CStatic::WindowProc(message, wParam, lParam);
    if ((message == WM_SETTEXT || message == WM_SETFONT || message == WM_SIZE) && m_hWnd != nullptr)
        Invalidate(FALSE);
    return result;
}
