// The state behind a "msctls_trackbar32" window (see TrackbarControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"

namespace lummfc::controls {

class TrackbarControl : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    static constexpr int kThumbLength = 11;  // along the channel
    static constexpr int kThumbThickness = 21;

private:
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
    int Along(LPARAM lParam) const { return Vertical() ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam); }
    // Moves the thumb by the user's action and tells the parent.
    bool Act(WORD code, int pos);
    bool SetPos(int pos, bool redraw);
    bool Send(WORD code, int pos = 0);
    bool PageTowards(int along);
    void Paint();

    int m_min = 0;
    int m_max = 100;
    int m_pos = 0;
    int m_page = 20;
    int m_line = 1;
    int m_ticFrequency = 1;
    bool m_dragging = false;
    bool m_paging = false;
    int m_pageTarget = 0;
    int m_dragOffset = 0;
    bool m_focused = false;
};

}  // namespace lummfc::controls
