// CTextProgressCtrl: a progress bar that draws itself: the bar in one
// colour, the rest in another, and a text (by default the percentage) whose
// colour changes where it crosses the bar. It answers the progress-bar
// messages itself, adds messages for its colours and text, and has a
// marquee mode (style 8) and a vertical orientation (style 4).
#pragma once

#include "platform/window/WinUser.h"

#include <cairo.h>
#include <cstdint>
#include <string>

// The control's own messages beside the standard progress-bar ones.
enum : UINT {
    kPBM_SETRANGE = 1025,
    kPBM_SETPOS = 1026,
    kPBM_DELTAPOS = 1027,
    kPBM_SETSTEP = 1028,
    kPBM_STEPIT = 1029,
    kPBM_SETRANGE32 = 1030,
    kPBM_GETRANGE = 1031,
    kPBM_GETPOS = 1032,
    kPBM_SETBARCOLOR = 1033,
    kPBM_SETMARQUEE = 1034,
    kCCM_SETBKCOLOR = 8193,
    kPBM_GETBARCOLOR = 1124,
    kPBM_GETBKCOLOR = 1125,
    kPBM_SETTEXTCOLOR = 1126,
    kPBM_GETTEXTCOLOR = 1127,
    kPBM_SETTEXTBARCOLOR = 1128,
    kPBM_GETTEXTBARCOLOR = 1129,
    kPBM_SHOWPERCENT = 1130,
    kPBM_ALIGNTEXT = 1131,
    kPBM_SETMARQUEESIZE = 1132,
};
enum : DWORD {
    kPBS_VERTICAL = 4,
    kPBS_MARQUEE = 8,
};
struct PBRANGE {
    int iLow;
    int iHigh;
};

class CTextProgressCtrl {
public:
    static constexpr uint32_t kDefaultColor = 0xFF000000u;

    CTextProgressCtrl() = default;
    ~CTextProgressCtrl();
    CTextProgressCtrl(const CTextProgressCtrl&) = delete;
    CTextProgressCtrl& operator=(const CTextProgressCtrl&) = delete;

    // A child window of parent at rect (parent's client coordinates).
    bool Create(DWORD style, const RECT& rect, HWND parent, UINT id);
    HWND Window() const { return m_hwnd; }

    // The text drawn for the present state: the window text and, with the
    // percentage shown, the rounded percentage and "%".
    std::string DisplayText() const;
    // The position's upper limit: the maximum, or past it by the marquee
    // size in marquee style.
    int UpperLimit() const;

private:
    static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT SetPos(int position);
    LRESULT SetColor(uint32_t& member, uint32_t color);
    void Redraw();
    void Paint();
    void Draw(cairo_t* cairo, const RECT& client) const;
    static uint32_t Resolved(uint32_t color, int systemColor);

    HWND m_hwnd = nullptr;
    int m_showPercent = 1;
    uint32_t m_barColor = kDefaultColor;
    uint32_t m_backColor = kDefaultColor;
    uint32_t m_textColor = kDefaultColor;
    uint32_t m_textBarColor = kDefaultColor;
    int m_alignment = 1;
    int m_position = 0;
    int m_step = 10;
    int m_min = 0;
    int m_max = 100;
    int m_marqueeSize = 20;
    // The marquee's direction, shared by every bar.
    static int s_direction;
};
