// The state behind a "ScrollBar" window (see ScrollBarControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/MessageTable_p.h"

namespace lummfc::controls {

// Holds the range, page, position and mouse state of one scroll bar, together with the handlers of
// its message table. Measure describes the bar as offsets along its length, so one set of numbers
// serves a horizontal and a vertical bar. The press state is shared with painting: m_pressed picks
// the part, and an arrow looks pushed in while m_pressedInside holds as well.
class ScrollBarControl : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // The parts of the bar, in order along it.
    enum class Part { kNone, kArrowBefore, kPageBefore, kThumb, kPageAfter, kArrowAfter };
    // Offsets run from the start of the bar, first arrow included. With length 100, arrow 16,
    // thumbStart 30 and thumbLength 20, the page parts cover 16 to 30 and 50 to 84.
    struct Geometry {
        int length;  // along the bar
        int arrow;  // each arrow's extent
        int thumbStart;
        // Zero means no thumb: Paint then draws both arrows disabled and leaves the track bare.
        int thumbLength;
    };

private:
    // The members of the message table (ScrollBarControl.cpp).
    LRESULT OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnRedraw(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetScrollInfo(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScrollInfo(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPos(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPos(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEnableArrows(UINT message, WPARAM wParam, LPARAM lParam);

    bool Vertical() const { return (Style() & SBS_VERT) != 0; }
    int MaxPos() const;
    void Clamp();
    Geometry Measure() const;
    Part PartAt(int along) const;
    // The macros sign-extend, so a point left of or above the window gives a negative offset.
    int Along(LPARAM lParam) const { return Vertical() ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam); }
    int PosFromThumb(int thumbStart) const;
    // Tells the parent (WM_HSCROLL or WM_VSCROLL); false when the bar died.
    bool Send(WORD code, int pos = 0);
    bool Repeat();
    int SetInfo(const SCROLLINFO& info, bool redraw);
    void Paint();

    int m_min = 0;
    int m_max = 100;
    UINT m_page = 0;
    int m_pos = 0;
    int m_trackPos = 0;
    UINT m_disabledArrows = 0;  // ESB_DISABLE_LTUP, ESB_DISABLE_RTDN
    Part m_pressed = Part::kNone;
    bool m_pressedInside = false;
    int m_dragOffset = 0;
    int m_lastAlong = 0;
};

}  // namespace lummfc::controls
