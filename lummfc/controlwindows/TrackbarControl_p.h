// The state behind a "msctls_trackbar32" window (see TrackbarControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "controlwindows/MessageTable_p.h"

namespace lummfc::controls {

// Keeps the state of one trackbar window: range, position, page and line steps, tick spacing, and
// what the mouse and focus are doing. Messages enter through Handle and go to the On methods; the
// geometry helpers work in one coordinate along the bar, so the same code serves horizontal and
// vertical bars. Paint reads the state and the geometry and changes neither, so a new position
// shows when the window is next painted.
class TrackbarControl : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    static constexpr int kThumbLength = 11;  // along the channel
    // Paint puts the ticks beyond the thumb: 4 + 21 + 2 gives 27 pixels across the bar.
    static constexpr int kThumbThickness = 21;

private:
    // The members of the message table (TrackbarControl.cpp).
    LRESULT OnGetDlgCode(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnPaint(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEraseBackground(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFocus(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseMove(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyDown(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnKeyUp(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPos(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPos(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRangeMin(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRangeMax(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRange(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetRangeMin(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTicFreq(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNumtics(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetPageSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPageSize(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSetLinesIze(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLinesIze(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnGetThumbRect(UINT message, WPARAM wParam, LPARAM lParam);

    bool Vertical() const { return (Style() & TBS_VERT) != 0; }
    // Channel ends along the bar, where the thumb's centre goes for the
    // range's ends.
    int ChannelStart() const { return kThumbLength / 2 + 4; }
    int ChannelEnd() const;
    int CentreOf(int pos) const;
    int PosAt(int along) const;
    RECT ThumbRect() const;
    RECT ChannelRect() const;
    bool OnThumb(LPARAM lParam) const;
    // The macros read signed 16-bit values, so a point left of or above the window comes out
    // negative.
    int Along(LPARAM lParam) const { return Vertical() ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam); }
    // Moves the thumb by the user's action and tells the parent.
    bool Act(WORD code, int pos);
    bool SetPos(int pos, bool redraw);
    bool Send(WORD code, int pos = 0);
    bool PageTowards(int along);
    void Paint();

    int m_min = 0;
    // Paint draws no ticks unless this is above m_min.
    int m_max = 100;
    int m_pos = 0;
    int m_page = 20;
    int m_line = 1;
    // Paint steps by this from m_min and stops before m_max, so it has to be above zero for the
    // loop to end. With 0 to 100 and 20 it marks 20, 40, 60 and 80; the ends are drawn apart.
    int m_ticFrequency = 1;
    // While set, Paint fills an enabled thumb with the lighter colour.
    bool m_dragging = false;
    bool m_paging = false;
    int m_pageTarget = 0;
    int m_dragOffset = 0;
    bool m_focused = false;
};

}  // namespace lummfc::controls
