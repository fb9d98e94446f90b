// The MDI child frame's own caption and border: where they lie, how they
// look, and what their buttons do.
#include "lummfc/frame/CMDIFrameWnd.h"

#include "lummfc/frame/MdiClient.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"

namespace {

// The border's and the caption's depth, and the gap around the buttons.
int BorderWidth()
{
    return ::GetSystemMetrics(SM_CXFRAME);
}

int CaptionHeight()
{
    return ::GetSystemMetrics(SM_CYCAPTION);
}

constexpr int kButtonGap = 2;

// A caption button's face: raised, or sunken while held, with its glyph.
void DrawCaptionButton(CDC& dc, const CRect& rect, UINT command, bool restore, bool held)
{
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&rect, ::GetSysColor(held ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                  ::GetSysColor(held ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    CRect glyph = rect;
    glyph.DeflateRect(5, 5);
    if (held)
        glyph.OffsetRect(1, 1);
    const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
    CPen pen(PS_SOLID, 1, ink);
    CGdiObject* old = dc.SelectObject(&pen);
    if (command == SC_CLOSE) {
        // A cross, two pixels thick.
        for (int dx = 0; dx < 2; ++dx) {
            dc.MoveTo(glyph.left + dx, glyph.top);
            dc.LineTo(glyph.right + dx, glyph.bottom);
            dc.MoveTo(glyph.right - 1 + dx, glyph.top);
            dc.LineTo(glyph.left - 1 + dx, glyph.bottom);
        }
    } else if (restore) {
        // Two overlapping windows.
        const int step = glyph.Width() / 3;
        CRect back(glyph.left + step, glyph.top, glyph.right, glyph.bottom - step);
        CRect front(glyph.left, glyph.top + step, glyph.right - step, glyph.bottom);
        dc.Draw3dRect(&back, ink, ink);
        dc.FillSolidRect(&front, ::GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&front, ink, ink);
        dc.FillSolidRect(front.left, front.top + 1, front.Width(), 1, ink);
    } else {
        // A window with a thick top edge.
        dc.Draw3dRect(&glyph, ink, ink);
        dc.FillSolidRect(glyph.left, glyph.top + 1, glyph.Width(), 1, ink);
    }
    dc.SelectObject(old);
}

}  // namespace

CRect CMDIChildWnd::GetCaptionRect() const
{
    CRect client;
    GetClientRect(&client);
    const int border = BorderWidth();
    return CRect(border, border, client.right - border > border ? client.right - border : border,
                 border + CaptionHeight());
}

CRect CMDIChildWnd::GetCaptionButtonRect(UINT nSysCommand) const
{
    const CRect caption = GetCaptionRect();
    const int size = caption.Height() - 2 * kButtonGap;
    CRect close(caption.right - kButtonGap - size, caption.top + kButtonGap, caption.right - kButtonGap,
                caption.top + kButtonGap + size);
    switch (nSysCommand & 0xFFF0) {
    case SC_CLOSE:
        return close;
    case SC_MAXIMIZE:
        close.OffsetRect(-(size + kButtonGap), 0);
        return close;
    default:
        return CRect();
    }
}

void CMDIChildWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    const int border = BorderWidth();
    CRect inside(border, border + CaptionHeight(), client.right - border, client.bottom - border);
    if (inside.right < inside.left)
        inside.right = inside.left;
    if (inside.bottom < inside.top)
        inside.bottom = inside.top;
    RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposDefault, nullptr, &inside);
}

void CMDIChildWnd::InvalidateCaption()
{
    if (!m_hWnd)
        return;
    // The caption and the border both change with activation; the view
    // and bars inside are left alone.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

void CMDIChildWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CMDIFrameWnd* frame = GetMDIFrame();
    const bool active = frame && frame->MDIGetActive() == this;
    // The border: its colour inside a raised edge.
    dc.FillSolidRect(&client, ::GetSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
    dc.Draw3dRect(&client, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    const CRect caption = GetCaptionRect();
    dc.FillSolidRect(&caption, ::GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));

    const CRect maximise = GetCaptionButtonRect(SC_MAXIMIZE);
    CRect title(caption.left + 4, caption.top, maximise.left - kButtonGap, caption.bottom);
    CString text;
    GetWindowText(text);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    if (title.right > title.left)
        dc.DrawText(text, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

    const bool maximised = frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd);
    DrawCaptionButton(dc, maximise, SC_MAXIMIZE, maximised, m_nPressedButton == SC_MAXIMIZE);
    DrawCaptionButton(dc, GetCaptionButtonRect(SC_CLOSE), SC_CLOSE, false, m_nPressedButton == SC_CLOSE);
}

void CMDIChildWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    for (UINT command : {UINT{SC_CLOSE}, UINT{SC_MAXIMIZE}}) {
        if (GetCaptionButtonRect(command).PtInRect(point)) {
            m_nPressedButton = command;
            SetCapture();
            InvalidateCaption();
            return;
        }
    }
    CFrameWnd::OnLButtonDown(nFlags, point);
}

void CMDIChildWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    const UINT pressed = m_nPressedButton;
    if (pressed == 0) {
        CFrameWnd::OnLButtonUp(nFlags, point);
        return;
    }
    m_nPressedButton = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    InvalidateCaption();
    if (!GetCaptionButtonRect(pressed).PtInRect(point))
        return;
    UINT command = pressed;
    if (pressed == SC_MAXIMIZE)
        if (CMDIFrameWnd* frame = GetMDIFrame())
            if (LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd))
                command = SC_RESTORE;
    // The frame may be gone when this returns.
    SendMessage(WM_SYSCOMMAND, command, 0);
}

void CMDIChildWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CRect caption = GetCaptionRect();
    if (!caption.PtInRect(point) || GetCaptionButtonRect(SC_CLOSE).PtInRect(point) ||
        GetCaptionButtonRect(SC_MAXIMIZE).PtInRect(point)) {
        CFrameWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    CMDIFrameWnd* frame = GetMDIFrame();
    const bool maximised = frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd);
    SendMessage(WM_SYSCOMMAND, maximised ? SC_RESTORE : SC_MAXIMIZE, 0);
}
