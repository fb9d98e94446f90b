// How a "msctls_updown32" window draws itself: two arrow buttons, one
// above the other (side by side with UDS_HORZ), the pressed one sunken.
#include "controlwindows/UpDownControl_p.h"

#include "controlwindows/ControlDraw_p.h"
#include "lummfc/window/CPaintDC.h"

namespace lummfc::controls {

void UpDownControl::Paint()
{
    CPaintDC dc(m_hwnd);
    CRect rect = ClientRect(m_hwnd);
    bool enabled = IsWindowEnabled(m_hwnd) != FALSE;
    if (Horizontal()) {
        int middle = rect.Width() / 2;
        DrawArrowButton(dc, CRect(rect.left, rect.top, middle, rect.bottom), Arrow::kLeft, m_pressed < 0, enabled);
        DrawArrowButton(dc, CRect(middle, rect.top, rect.right, rect.bottom), Arrow::kRight, m_pressed > 0, enabled);
        return;
    }
    int middle = rect.Height() / 2;
    DrawArrowButton(dc, CRect(rect.left, rect.top, rect.right, middle), Arrow::kUp, m_pressed > 0, enabled);
    DrawArrowButton(dc, CRect(rect.left, middle, rect.right, rect.bottom), Arrow::kDown, m_pressed < 0, enabled);
}

}  // namespace lummfc::controls
