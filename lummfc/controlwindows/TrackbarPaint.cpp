// How a "msctls_trackbar32" window draws itself: a sunken channel, tick
// marks below (or right of) it every TBM_SETTICFREQ positions with
// TBS_AUTOTICKS (the two ends without), and a raised thumb with a point
// towards the ticks; a dotted frame while focused.
#include "controlwindows/TrackbarControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"

namespace lummfc::controls {

void TrackbarControl::Paint()
{
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    bool vertical = Vertical();
    HBRUSH background = ParentBrush(*this, dc, WM_CTLCOLORSTATIC, COLOR_BTNFACE, COLOR_WINDOWTEXT);
    FillRect(dc.GetSafeHdc(), &rect, background);
    CRect channel = ChannelRect();
    dc.DrawEdge(&channel, EDGE_SUNKEN, BF_RECT);
    if (!(Style() & TBS_NOTICKS) && m_max > m_min) {
        COLORREF ink = GetSysColor(COLOR_BTNTEXT);
        int across = 4 + kThumbThickness + 2;
        auto tick = [&](int pos, int length) {
            int at = CentreOf(pos);
            if (vertical)
                dc.FillSolidRect(across, at, length, 1, ink);
            else
                dc.FillSolidRect(at, across, 1, length, ink);
        };
        if (Style() & TBS_AUTOTICKS)
            for (int pos = m_min + m_ticFrequency; pos < m_max; pos += m_ticFrequency)
                tick(pos, 3);
        tick(m_min, 4);
        tick(m_max, 4);
    }
    if (!(Style() & TBS_NOTHUMB)) {
        CRect thumb = ThumbRect();
        bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
        dc.FillSolidRect(&thumb, GetSysColor(enabled && m_dragging ? COLOR_3DLIGHT : COLOR_BTNFACE));
        CRect edge = thumb;
        dc.DrawEdge(&edge, EDGE_RAISED, BF_RECT);
    }
    if (m_focused) {
        CRect focus = rect;
        dc.DrawFocusRect(&focus);
    }
}

}  // namespace lummfc::controls
