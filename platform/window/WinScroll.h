// The standard scroll bars' state of a window (WS_HSCROLL, WS_VSCROLL):
// range, page, position and track position, whether each is shown and
// which arrows are enabled.
//
// Windows here have no non-client area, so no bar is drawn for these
// states: a window that shows a bar draws one itself (the framework's
// scroll views place a "ScrollBar" control) and keeps its numbers here,
// where the calls answer as Win32's do. SB_CTL passes the call to a scroll
// bar control as its SBM_ message. Clamping, as Win32 does it: the page is
// held to [0, max - min + 1], the position to [min, max - max(page - 1, 0)].
#pragma once

#include "platform/window/WinDef.h"

enum : int {
    SB_HORZ = 0,
    SB_VERT = 1,
    SB_CTL = 2,
    SB_BOTH = 3,
};

// WM_HSCROLL and WM_VSCROLL request codes.
enum : int {
    SB_LINEUP = 0,
    SB_LINELEFT = 0,
    SB_LINEDOWN = 1,
    SB_LINERIGHT = 1,
    SB_PAGEUP = 2,
    SB_PAGELEFT = 2,
    SB_PAGEDOWN = 3,
    SB_PAGERIGHT = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_LEFT = 6,
    SB_BOTTOM = 7,
    SB_RIGHT = 7,
    SB_ENDSCROLL = 8,
};

enum : UINT {
    SIF_RANGE = 0x0001,
    SIF_PAGE = 0x0002,
    SIF_POS = 0x0004,
    SIF_DISABLENOSCROLL = 0x0008,
    SIF_TRACKPOS = 0x0010,
    SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS,
};

enum : UINT {
    ESB_ENABLE_BOTH = 0x0000,
    ESB_DISABLE_BOTH = 0x0003,
    ESB_DISABLE_LEFT = 0x0001,
    ESB_DISABLE_RIGHT = 0x0002,
    ESB_DISABLE_UP = 0x0001,
    ESB_DISABLE_DOWN = 0x0002,
    ESB_DISABLE_LTUP = ESB_DISABLE_LEFT,
    ESB_DISABLE_RTDN = ESB_DISABLE_RIGHT,
};

struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// The new position. A window without the bar's style gets it kept all
// the same (a later ShowScrollBar shows it).
int SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw);
// FALSE (ERROR_NO_SCROLLBARS) for a bar the window neither has by style
// nor was given numbers for.
BOOL GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info);
// The previous position.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
// Sets or clears WS_HSCROLL / WS_VSCROLL (SB_BOTH: both).
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
// FALSE when the arrows were already as asked.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

namespace plat {

inline constexpr uint32_t ERROR_NO_SCROLLBARS = 1447;

// One bar's numbers, for the calls above and for scroll bar controls,
// which keep their own and answer SBM_SETSCROLLINFO with the same rules.
struct ScrollState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT disabledArrows = ESB_ENABLE_BOTH;
};
// Applies the members info->fMask names, then clamps page and position;
// answers the new position.
int ApplyScrollInfo(ScrollState& state, const SCROLLINFO& info);
// Fills the members info->fMask names.
void ReadScrollInfo(const ScrollState& state, SCROLLINFO* info);

}  // namespace plat
