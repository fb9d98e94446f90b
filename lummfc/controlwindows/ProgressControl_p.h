// The state behind a "msctls_progress32" window (see ProgressControl.cpp).
#pragma once

#include "controlwindows/ControlWindow_p.h"

namespace lummfc::controls {

class ProgressControl : public ControlBase {
public:
    using ControlBase::ControlBase;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    static constexpr COLORREF kDefaultColor = 0xFF000000;  // CLR_DEFAULT

private:
    int SetPos(int pos);
    void Paint();

    int m_low = 0;
    int m_high = 100;
    int m_pos = 0;
    int m_step = 10;
    bool m_marquee = false;
    int m_marqueeOffset = 0;  // where the moving block starts, in pixels
    COLORREF m_barColor = kDefaultColor;
    COLORREF m_backColor = kDefaultColor;
};

}  // namespace lummfc::controls
