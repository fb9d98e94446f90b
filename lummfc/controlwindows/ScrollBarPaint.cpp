// How a "ScrollBar" window draws itself: two arrow buttons, the track in
// the scroll-bar colour (the pressed page part darkened) and a raised
// thumb; disabled arrows and a bar whose range leaves no room grey.
#include "controlwindows/ScrollBarControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"

namespace lummfc::controls {

void ScrollBarControl::Paint()
{
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    bool vertical = Vertical();
    Geometry g = Measure();
    auto span = [&](int start, int end) {
        return vertical ? CRect(rect.left, start, rect.right, end) : CRect(start, rect.top, end, rect.bottom);
    };
    HBRUSH track = ParentBrush(*this, dc, WM_CTLCOLORSCROLLBAR, COLOR_SCROLLBAR, COLOR_WINDOWTEXT);
    CRect middle = span(g.arrow, g.length - g.arrow);
    FillRect(dc.GetSafeHdc(), &middle, track);
    bool canScroll = enabled && g.thumbLength > 0;
    DrawArrowButton(dc, span(0, g.arrow), vertical ? Arrow::kUp : Arrow::kLeft,
                    m_pressed == Part::kArrowBefore && m_pressedInside,
                    canScroll && !(m_disabledArrows & ESB_DISABLE_LTUP));
    DrawArrowButton(dc, span(g.length - g.arrow, g.length), vertical ? Arrow::kDown : Arrow::kRight,
                    m_pressed == Part::kArrowAfter && m_pressedInside,
                    canScroll && !(m_disabledArrows & ESB_DISABLE_RTDN));
    if (!canScroll)
        return;
    if (m_pressed == Part::kPageBefore || m_pressed == Part::kPageAfter) {
        CRect page = m_pressed == Part::kPageBefore ? span(g.arrow, g.thumbStart)
                                                    : span(g.thumbStart + g.thumbLength, g.length - g.arrow);
        dc.FillSolidRect(&page, GetSysColor(COLOR_3DDKSHADOW));
    }
    CRect thumb = span(g.thumbStart, g.thumbStart + g.thumbLength);
    dc.FillSolidRect(&thumb, GetSysColor(COLOR_BTNFACE));
    dc.DrawEdge(&thumb, EDGE_RAISED, BF_RECT);
}

}  // namespace lummfc::controls
