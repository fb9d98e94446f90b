// How a "msctls_progress32" window draws itself: a sunken well filled from
// the left (from the bottom with PBS_VERTICAL) in the highlight colour, as
// blocks or smoothly (PBS_SMOOTH); a marquee draws a few blocks at its
// moving offset.
#include "controlwindows/ProgressControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

namespace lummfc::controls {

void ProgressControl::Paint()
{
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    COLORREF back = m_backColor == kDefaultColor ? GetSysColor(COLOR_BTNFACE) : m_backColor;
    COLORREF bar = m_barColor == kDefaultColor ? GetSysColor(COLOR_HIGHLIGHT) : m_barColor;
    dc.FillSolidRect(&rect, back);
    dc.DrawEdge(&rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    rect.DeflateRect(1, 1);
    bool vertical = (Style() & PBS_VERTICAL) != 0;
    int length = vertical ? rect.Height() : rect.Width();
    int thickness = vertical ? rect.Width() : rect.Height();
    int block = std::max(2, thickness * 2 / 3), gap = 2;
    auto fill = [&](int from, int to) {
        if (vertical)
            dc.FillSolidRect(rect.left, rect.bottom - to, rect.Width(), to - from, bar);
        else
            dc.FillSolidRect(rect.left + from, rect.top, to - from, rect.Height(), bar);
    };
    if (m_marquee) {
        int start = m_marqueeOffset - 3 * (block + gap);
        for (int i = 0; i < 3; ++i) {
            int from = std::max(0, start + i * (block + gap)), to = std::min(length, from + block);
            if (to > from)
                fill(from, to);
        }
        return;
    }
    int span = m_high - m_low;
    int done = span > 0 ? static_cast<int>(static_cast<int64_t>(length) * (m_pos - m_low) / span) : 0;
    if (Style() & PBS_SMOOTH) {
        if (done > 0)
            fill(0, done);
        return;
    }
    for (int from = 0; from < done; from += block + gap)
        fill(from, std::min(from + block, length));
}

}  // namespace lummfc::controls
