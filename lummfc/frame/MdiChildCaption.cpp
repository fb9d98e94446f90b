// The MDI child frame's own caption and border: where they lie, how they
// look, and what their buttons do.
#include "lummfc/frame/CMDIFrameWnd.h"

#include "lummfc/frame/MdiClient.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinMenu.h"

#include <algorithm>
#include <utility>

namespace {

// The border's and the caption's depth, and the gap around the buttons.
int BorderWidth()
{
    // The width metric serves the top and bottom as well, so the border is equally deep on all
    // sides.
    return ::GetSystemMetrics(SM_CXFRAME);
}

// The window's rectangle in its parent's client coordinates.
CRect PlaceInParent(HWND hwnd)
{
    // MoveWindow takes a child's place in its parent's client coordinates, while GetWindowRect
    // answers in screen ones. The two corners are converted one by one, each as a POINT.
    CRect place;
    ::GetWindowRect(hwnd, &place);
    ::ScreenToClient(::GetParent(hwnd), reinterpret_cast<POINT*>(&place.left));
    ::ScreenToClient(::GetParent(hwnd), reinterpret_cast<POINT*>(&place.right));
    return place;
}

int CaptionHeight()
{
    return ::GetSystemMetrics(SM_CYCAPTION);
}

constexpr int kButtonGap = 2;

// A caption button's face: raised, or sunken while held, with its glyph.
void DrawCaptionButton(CDC& dc, const CRect& rect, UINT command, bool restore, bool held)
{
    // The face is filled first and so wipes the former glyph when the button changes between held
    // and released.
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    dc.Draw3dRect(&rect, ::GetSysColor(held ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                  ::GetSysColor(held ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    CRect glyph = rect;
    // A 16 pixel button leaves a 6 x 6 glyph.
    glyph.DeflateRect(5, 5);
    if (held)
        glyph.OffsetRect(1, 1);
    const COLORREF ink = ::GetSysColor(COLOR_BTNTEXT);
    CPen pen(PS_SOLID, 1, ink);
    CGdiObject* old = dc.SelectObject(&pen);
    // LineTo leaves out its end point, so the strokes end one pixel beyond the glyph: the first
    // covers left to right - 1, the second right - 1 back to left.
    if (command == SC_CLOSE) {
        // A cross, two pixels thick.
        for (int dx = 0; dx < 2; ++dx) {
            dc.MoveTo(glyph.left + dx, glyph.top);
            dc.LineTo(glyph.right + dx, glyph.bottom);
            dc.MoveTo(glyph.right - 1 + dx, glyph.top);
            dc.LineTo(glyph.left - 1 + dx, glyph.bottom);
        }
    } else if (command == SC_MINIMIZE && !restore) {
        // A bar along the bottom.
        dc.FillSolidRect(glyph.left, glyph.bottom - 2, glyph.Width(), 2, ink);
    } else if (restore) {
        // Two overlapping windows.
        const int step = glyph.Width() / 3;
        // A 6 pixel glyph gives a step of 2 and two 4 x 4 windows, the back one up and to the
        // right.
        CRect back(glyph.left + step, glyph.top, glyph.right, glyph.bottom - step);
        CRect front(glyph.left, glyph.top + step, glyph.right - step, glyph.bottom);
        dc.Draw3dRect(&back, ink, ink);
        // Filling the front window hides the lines of the back one that run beneath it, so the
        // order of these calls matters.
        dc.FillSolidRect(&front, ::GetSysColor(COLOR_BTNFACE));
        dc.Draw3dRect(&front, ink, ink);
        dc.FillSolidRect(front.left, front.top + 1, front.Width(), 1, ink);
    } else {
        // A window with a thick top edge.
        dc.Draw3dRect(&glyph, ink, ink);
        dc.FillSolidRect(glyph.left, glyph.top + 1, glyph.Width(), 1, ink);
    }
    // The old pen goes back before the local pen is destroyed, since a pen must not be deleted
    // while a device context has it selected.
    dc.SelectObject(old);
}

}  // namespace

// The caption is part of the client area, just inside the border. With a border of 4, a caption of
// 20 and a client 200 wide it is (4, 4) to (196, 24). In a very narrow window the right edge stops
// at the left one, so the width is never negative.
CRect CMDIChildWnd::GetCaptionRect() const
{
    CRect client;
    GetClientRect(&client);
    const int border = BorderWidth();
    return CRect(border, border, client.right - border > border ? client.right - border : border,
                 border + CaptionHeight());
}

// Painting, hit tests and clicks all take the buttons' places from here, so they agree. In a
// caption from (4, 4) to (196, 24) the size is 16: close spans x 178 to 194, maximise 160 to 176
// and minimise 142 to 158, all from y 6 to 22.
CRect CMDIChildWnd::GetCaptionButtonRect(UINT nSysCommand) const
{
    const CRect caption = GetCaptionRect();
    const int size = caption.Height() - 2 * kButtonGap;
    CRect close(caption.right - kButtonGap - size, caption.top + kButtonGap, caption.right - kButtonGap,
                caption.top + kButtonGap + size);
    // The low four bits of a system command are used by the system itself, so they are masked off
    // before comparing.
    switch (nSysCommand & 0xFFF0) {
    case SC_CLOSE:
        return close;
    case SC_MAXIMIZE:
        close.OffsetRect(-(size + kButtonGap), 0);
        return close;
    case SC_MINIMIZE:
        close.OffsetRect(-2 * (size + kButtonGap), 0);
        return close;
    default:
        // An unknown command gets an empty rectangle, which no point lies in.
        return CRect();
    }
}

// Sorts a client point into the system's HT codes, since border and caption are drawn inside the
// client area. The order is buttons, border, caption, and then HTCLIENT for the rest.
UINT CMDIChildWnd::HitTestFrame(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point))
        return HTNOWHERE;
    const std::pair<UINT, UINT> buttons[] = {{SC_CLOSE, HTCLOSE}, {SC_MAXIMIZE, HTMAXBUTTON}, {SC_MINIMIZE, HTMINBUTTON}};
    for (const auto& [command, hit] : buttons)
        if (GetCaptionButtonRect(command).PtInRect(point))
            return hit;
    CMDIFrameWnd* frame = GetMDIFrame();
    const bool maximised = frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd);
    const int border = BorderWidth();
    CRect inside = client;
    inside.DeflateRect(border, border);
    if (!inside.PtInRect(point)) {
        // HTBORDER lies outside the range that OnLButtonDown accepts for sizing, so a maximised or
        // minimised child cannot be sized by its edge.
        if (maximised || IsIconic())
            return HTBORDER;
        // A corner reaches a caption's depth along both edges it joins.
        const int grip = CaptionHeight();
        // With a border of 4 and a caption of 20, the point (2, 15) on the left border is the top
        // left corner, while (2, 30) is the left edge.
        const bool left = point.x < client.left + grip, right = point.x >= client.right - grip;
        const bool top = point.y < client.top + grip, bottom = point.y >= client.bottom - grip;
        if (top && left)
            return HTTOPLEFT;
        if (top && right)
            return HTTOPRIGHT;
        if (bottom && left)
            return HTBOTTOMLEFT;
        if (bottom && right)
            return HTBOTTOMRIGHT;
        if (point.x < inside.left)
            return HTLEFT;
        if (point.x >= inside.right)
            return HTRIGHT;
        return point.y < inside.top ? HTTOP : HTBOTTOM;
    }
    // A maximised child reports its caption as HTBORDER too, so dragging it does not move the
    // window.
    if (GetCaptionRect().PtInRect(point))
        return maximised ? HTBORDER : HTCAPTION;
    return HTCLIENT;
}

// Places the window for a mouse or key position on the screen. It works from the rectangle and
// point at the start of the track, not from the last step, so a window stopped at a limit falls in
// with the mouse again when the mouse comes back.
void CMDIChildWnd::TrackTo(CPoint screen)
{
    const int dx = screen.x - m_ptTrackStart.x, dy = screen.y - m_ptTrackStart.y;
    CRect r = m_rectTrackStart;
    RECT area{};
    ::GetClientRect(::GetParent(m_hWnd), &area);
    if (m_nTrackHit == HTCAPTION) {
        r.OffsetRect(dx, dy);
        // The caption stays within reach: inside the client from above
        // and below, a grip's width of it on either side.
        const int grip = 4 * CaptionHeight();
        // With a caption of 20 in a client 600 high, the top may go from 0 to 580. The inner max
        // keeps the upper limit from falling below the lower one, which clamp requires.
        const int top = std::clamp(r.top, 0, std::max(0, static_cast<int>(area.bottom) - CaptionHeight()));
        // With a caption of 20 the grip is 80: a window 300 wide in a client 800 wide may have its
        // left edge from -220 to 720, so 80 pixels of it stay in view at either end.
        const int left = std::clamp(r.left, std::min(0, grip - r.Width()), std::max(0, static_cast<int>(area.right) - grip));
        r.OffsetRect(left - r.left, top - r.top);
    } else {
        const UINT hit = m_nTrackHit;
        const bool left = hit == HTLEFT || hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
        const bool right = hit == HTRIGHT || hit == HTTOPRIGHT || hit == HTBOTTOMRIGHT;
        const bool top = hit == HTTOP || hit == HTTOPLEFT || hit == HTTOPRIGHT;
        const bool bottom = hit == HTBOTTOM || hit == HTBOTTOMLEFT || hit == HTBOTTOMRIGHT;
        // Never smaller than its caption and buttons with the border round.
        const int minWidth = 2 * BorderWidth() + 4 * CaptionHeight();
        const int minHeight = 2 * BorderWidth() + CaptionHeight();
        // The edge opposite the dragged one stays put: with the right edge at 300 and a minimum
        // width of 88, the left edge stops at 212.
        if (left)
            r.left = std::min(r.left + dx, r.right - minWidth);
        if (right)
            r.right = std::max(r.right + dx, r.left + minWidth);
        // The top edge is held at 0 or below it, but the minimum height is applied last and so
        // wins if the two conflict.
        if (top)
            r.top = std::min(std::max(r.top + dy, 0), r.bottom - minHeight);
        if (bottom)
            r.bottom = std::max(r.bottom + dy, r.top + minHeight);
    }
    // A step that changes nothing skips the move and its repaint.
    if (!PlaceInParent(m_hWnd).EqualRect(r))
        MoveWindow(r.left, r.top, r.Width(), r.Height(), TRUE);
}

// Ends a mouse or key track. The window stays where it is, or goes back to its starting rectangle
// on cancel. Without a track it does nothing, so it may be called twice.
void CMDIChildWnd::EndTrack(bool bCancel)
{
    if (!m_nTrackHit)
        return;
    const CRect start = m_rectTrackStart;
    // Cleared before the release, because ReleaseCapture brings OnCaptureChanged in at once, and
    // that must find no track still running.
    m_nTrackHit = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (bCancel && ::IsWindow(m_hWnd))
        MoveWindow(start.left, start.top, start.Width(), start.Height(), TRUE);
}

// Starts a move or size by arrow keys, using the same state as a mouse drag so that TrackTo serves
// both. It does nothing if a track is running or the child is minimised or maximised.
void CMDIChildWnd::BeginKeyTrack(bool bMove)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (m_bKeyTrack || m_nTrackHit || IsIconic() || (frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd)))
        return;
    m_rectTrackStart = PlaceInParent(m_hWnd);
    // The starting point itself does not matter, since TrackTo uses only the distance from it.
    m_ptTrackStart = GetCaptionRect().CenterPoint();
    ClientToScreen(&m_ptTrackStart);
    m_ptKeyTrack = m_ptTrackStart;
    // For a size, HTBORDER means that no edge is chosen yet: it is not zero, so the track counts
    // as running, but TrackTo moves no edge for it. KeyTrack puts the chosen edge in its place.
    m_nTrackHit = bMove ? HTCAPTION : HTBORDER;
    m_bKeyTrack = true;
    // Noted before SetFocus below takes the focus, so that EndKeyTrack can give it back.
    m_hWndKeyTrackFocus = ::GetFocus();
    SetCapture();
    SetFocus();
}

void CMDIChildWnd::KeyTrack(UINT nChar)
{
    // Enter keeps the new place and Escape brings back the old one. Apart from these and the
    // arrows, keys are ignored and the track goes on.
    if (nChar == VK_RETURN || nChar == VK_ESCAPE) {
        EndKeyTrack(nChar == VK_ESCAPE);
        return;
    }
    const bool horizontal = nChar == VK_LEFT || nChar == VK_RIGHT;
    if (!horizontal && nChar != VK_UP && nChar != VK_DOWN)
        return;
    if (m_nTrackHit != HTCAPTION) {
        // A size moves only the edges an arrow chose; an arrow along an
        // axis without a chosen edge chooses it.
        const UINT hit = m_nTrackHit;
        const bool hasSide = hit == HTLEFT || hit == HTRIGHT || (hit >= HTTOPLEFT && hit <= HTBOTTOMRIGHT);
        const bool hasEnd = hit == HTTOP || hit == HTBOTTOM || (hit >= HTTOPLEFT && hit <= HTBOTTOMRIGHT);
        if (horizontal && !hasSide) {
            const bool left = nChar == VK_LEFT;
            m_nTrackHit = hit == HTTOP ? (left ? HTTOPLEFT : HTTOPRIGHT)
                          : hit == HTBOTTOM ? (left ? HTBOTTOMLEFT : HTBOTTOMRIGHT)
                                            : (left ? HTLEFT : HTRIGHT);
            return;
        }
        // After the left edge was chosen, the up arrow turns it into the top left corner. This
        // press only chooses and moves nothing; the next one starts to size.
        if (!horizontal && !hasEnd) {
            const bool top = nChar == VK_UP;
            m_nTrackHit = hit == HTLEFT ? (top ? HTTOPLEFT : HTBOTTOMLEFT)
                          : hit == HTRIGHT ? (top ? HTTOPRIGHT : HTBOTTOMRIGHT)
                                           : (top ? HTTOP : HTBOTTOM);
            return;
        }
    }
    // The high bit of GetKeyState means the key is down, so holding Ctrl gives steps of one pixel
    // instead of 8.
    const int step = (::GetKeyState(VK_CONTROL) & 0x8000) ? 1 : 8;
    if (horizontal)
        m_ptKeyTrack.x += nChar == VK_LEFT ? -step : step;
    else
        m_ptKeyTrack.y += nChar == VK_UP ? -step : step;
    TrackTo(m_ptKeyTrack);
}

void CMDIChildWnd::EndKeyTrack(bool bCancel)
{
    if (!m_bKeyTrack)
        return;
    // The flag and the remembered focus are cleared before EndTrack, whose release of the capture
    // calls back into this window.
    m_bKeyTrack = false;
    const HWND focus = m_hWndKeyTrackFocus;
    m_hWndKeyTrackFocus = nullptr;
    EndTrack(bCancel);
    // The focus goes back last, and only to a window that still exists.
    if (focus && focus != m_hWnd && ::IsWindow(focus))
        ::SetFocus(focus);
}

void CMDIChildWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // While the keys lead, mouse moves are ignored; otherwise a nudge of the mouse would pull the
    // window over to it.
    if (m_bKeyTrack)
        return;
    if (!m_nTrackHit) {
        CFrameWnd::OnMouseMove(nFlags, point);
        return;
    }
    // TrackTo needs screen coordinates, since the client's origin moves along with the window.
    ClientToScreen(&point);
    TrackTo(point);
}

void CMDIChildWnd::OnCaptureChanged(CWnd* pWnd)
{
    // EndTrack and OnLButtonUp clear their state before they release the capture, so after a
    // normal end there is nothing left to reset here.
    if (pWnd != this) {
        // Another window took the mouse: the drag ends where it is.
        m_nTrackHit = 0;
        m_bKeyTrack = false;
        if (m_nPressedButton) {
            m_nPressedButton = 0;
            InvalidateCaption();
        }
    }
    CFrameWnd::OnCaptureChanged(pWnd);
}

BOOL CMDIChildWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == this && nHitTest == HTCLIENT) {
        POINT at{};
        ::GetCursorPos(&at);
        ::ScreenToClient(m_hWnd, &at);
        // A running track keeps the shape of the edge it began with, even when the mouse is over
        // something else.
        const UINT hit = m_nTrackHit ? m_nTrackHit : HitTestFrame(CPoint(at));
        LPCWSTR shape = nullptr;
        switch (hit) {
        case HTLEFT:
        case HTRIGHT: shape = IDC_SIZEWE; break;
        case HTTOP:
        case HTBOTTOM: shape = IDC_SIZENS; break;
        case HTTOPLEFT:
        case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
        case HTTOPRIGHT:
        case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
        // Over the inside no shape is chosen and the base class decides.
        case HTCLIENT: break;
        default: shape = IDC_ARROW; break;
        }
        if (shape) {
            ::SetCursor(::LoadCursorW(nullptr, shape));
            return TRUE;
        }
    }
    return CFrameWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CMDIChildWnd::RecalcLayout(BOOL)
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    const int border = BorderWidth();
    // The space inside the border and below the caption. The two checks that follow keep it from
    // turning inside out in a window smaller than its own frame.
    CRect inside(border, border + CaptionHeight(), client.right - border, client.bottom - border);
    if (inside.right < inside.left)
        inside.right = inside.left;
    if (inside.bottom < inside.top)
        inside.bottom = inside.top;
    // The bars take their sides of this rectangle, and the pane with id AFX_IDW_PANE_FIRST gets
    // what is left.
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
    // Without an MDI frame the child is painted as inactive.
    const bool active = frame && frame->MDIGetActive() == this;
    // The border: its colour inside a raised edge.
    dc.FillSolidRect(&client, ::GetSysColor(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
    dc.Draw3dRect(&client, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
    const CRect caption = GetCaptionRect();
    dc.FillSolidRect(&caption, ::GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));

    const CRect maximise = GetCaptionButtonRect(SC_MAXIMIZE);
    const CRect minimise = GetCaptionButtonRect(SC_MINIMIZE);
    // With a caption from x 4 and the minimise button at 142, the title runs from 8 to 140, so a
    // long one ends in dots before the buttons.
    CRect title(caption.left + 4, caption.top, minimise.left - kButtonGap, caption.bottom);
    CString text;
    GetWindowText(text);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    if (title.right > title.left)
        dc.DrawText(text, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);

    const bool maximised = frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd);
    // The glyph shows what a click will do: a minimised child has the restore glyph here, and a
    // maximised one has it on the next button.
    DrawCaptionButton(dc, minimise, SC_MINIMIZE, IsIconic() != FALSE, m_nPressedButton == SC_MINIMIZE);
    DrawCaptionButton(dc, maximise, SC_MAXIMIZE, maximised, m_nPressedButton == SC_MAXIMIZE);
    DrawCaptionButton(dc, GetCaptionButtonRect(SC_CLOSE), SC_CLOSE, false, m_nPressedButton == SC_CLOSE);
}

void CMDIChildWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    for (UINT command : {UINT{SC_CLOSE}, UINT{SC_MAXIMIZE}, UINT{SC_MINIMIZE}}) {
        if (GetCaptionButtonRect(command).PtInRect(point)) {
            // The pressed button is held as its SC_ command, which lets OnPaint draw it sunken and
            // OnLButtonUp send it.
            m_nPressedButton = command;
            SetCapture();
            InvalidateCaption();
            return;
        }
    }
    const UINT hit = HitTestFrame(point);
    // The HT codes from HTLEFT to HTBOTTOMRIGHT are the eight edges and corners; HTBORDER comes
    // after them and starts no drag.
    if (hit == HTCAPTION || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT)) {
        m_rectTrackStart = PlaceInParent(m_hWnd);
        m_ptTrackStart = point;
        // The start is kept in screen coordinates, because a client point would shift as the
        // window moves under the mouse.
        ClientToScreen(&m_ptTrackStart);
        SetCapture();
        m_nTrackHit = hit;
        return;
    }
    CFrameWnd::OnLButtonDown(nFlags, point);
}

void CMDIChildWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nTrackHit && !m_bKeyTrack) {
        CPoint screen = point;
        ClientToScreen(&screen);
        // One last step to the point of release, so the window ends there even if no move message
        // came for it.
        TrackTo(screen);
        EndTrack(false);
        return;
    }
    const UINT pressed = m_nPressedButton;
    if (pressed == 0) {
        CFrameWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // Cleared before the release, as OnCaptureChanged runs during it; the local copy still tells
    // which button it was.
    m_nPressedButton = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    InvalidateCaption();
    // Letting go outside the button gives up the click.
    if (!GetCaptionButtonRect(pressed).PtInRect(point))
        return;
    UINT command = pressed;
    if (pressed == SC_MAXIMIZE)
        if (CMDIFrameWnd* frame = GetMDIFrame())
            if (LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd))
                command = SC_RESTORE;
    if (pressed == SC_MINIMIZE && IsIconic())
        command = SC_RESTORE;
    // The frame may be gone when this returns.
    SendMessage(WM_SYSCOMMAND, command, 0);
}

void CMDIChildWnd::ShowWindowMenu(CPoint screen)
{
    // A key track in progress ends first and leaves the window where it stands, so its capture
    // does not get in the menu's way.
    EndKeyTrack(false);
    CMDIFrameWnd* frame = GetMDIFrame();
    const bool maximised = frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd);
    const bool iconic = IsIconic() != FALSE;
    // A row without text becomes a separator line.
    struct Entry {
        UINT command;
        const char16_t* text;
        bool enabled;
    };
    const Entry entries[] = {
        {SC_RESTORE, u"&Restore", maximised || iconic},
        {SC_MOVE, u"&Move", !maximised && !iconic},
        {SC_SIZE, u"&Size", !maximised && !iconic},
        {SC_MINIMIZE, u"Mi&nimize", !iconic},
        {SC_MAXIMIZE, u"Ma&ximize", !maximised},
        {0, nullptr, false},
        {SC_CLOSE, u"&Close\tCtrl+F4", true},
        {0, nullptr, false},
        {SC_NEXTWINDOW, u"Nex&t\tCtrl+F6", true},
    };
    HMENU menu = ::CreatePopupMenu();
    if (!menu)
        return;
    for (const Entry& entry : entries) {
        if (!entry.text)
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        else
            ::AppendMenuW(menu, MF_STRING | (entry.enabled ? 0u : UINT(MF_GRAYED)), entry.command, entry.text);
    }
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it, or 0 when
    // nothing was chosen. Messages are handled while the menu is open, so the window is checked
    // again before the command is sent.
    const UINT picked = static_cast<UINT>(
        ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, screen.x, screen.y, 0, m_hWnd, nullptr));
    ::DestroyMenu(menu);
    // The frame may be gone when the command returns.
    if (picked != 0 && ::IsWindow(m_hWnd))
        SendMessage(WM_SYSCOMMAND, picked, 0);
}

void CMDIChildWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    // A minimised child gives the menu anywhere on its caption, the buttons included; otherwise
    // the point must be on the caption beside the buttons. A maximised child reports HTBORDER
    // there, so the click goes on to the base class.
    if (HitTestFrame(point) != HTCAPTION && !(IsIconic() && GetCaptionRect().PtInRect(point))) {
        CFrameWnd::OnRButtonDown(nFlags, point);
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    ShowWindowMenu(screen);
}

void CMDIChildWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const CRect caption = GetCaptionRect();
    // A double click on a button is not one on the caption, so two quick clicks there do not also
    // maximise or restore the window.
    if (!caption.PtInRect(point) || GetCaptionButtonRect(SC_CLOSE).PtInRect(point) ||
        GetCaptionButtonRect(SC_MAXIMIZE).PtInRect(point) || GetCaptionButtonRect(SC_MINIMIZE).PtInRect(point)) {
        CFrameWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    CMDIFrameWnd* frame = GetMDIFrame();
    const bool maximised = frame && LumMdiIsMaximized(frame->m_hWndMDIClient, m_hWnd);
    SendMessage(WM_SYSCOMMAND, maximised || IsIconic() ? SC_RESTORE : SC_MAXIMIZE, 0);
}
