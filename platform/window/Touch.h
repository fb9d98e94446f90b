// Touch input (WM_TOUCH and the five touch calls) with Win32's records and
// numbers.
//
// A window registered as a touch window receives WM_TOUCH: wParam's low
// word is the number of touch points, lParam a touch-input handle that
// GetTouchInputInfo reads and CloseTouchInputHandle frees. Handles live in
// a process table and are never reused; those of a window that has died are
// freed with it. The calls have C names so that code binding them by name
// (as it does where the system may lack them) finds them in the platform
// library. In the headless back end touch points are injected
// (HeadlessScript.h).
#pragma once

#include "platform/window/WinDef.h"

// TOUCHINPUT.dwFlags.
enum : DWORD {
    TOUCHEVENTF_MOVE = 0x0001,
    TOUCHEVENTF_DOWN = 0x0002,
    TOUCHEVENTF_UP = 0x0004,
    TOUCHEVENTF_INRANGE = 0x0008,
    TOUCHEVENTF_PRIMARY = 0x0010,
    TOUCHEVENTF_NOCOALESCE = 0x0020,
    TOUCHEVENTF_PEN = 0x0040,
    TOUCHEVENTF_PALM = 0x0080,
};

// TOUCHINPUT.dwMask.
enum : DWORD {
    TOUCHINPUTMASKF_TIMEFROMSYSTEM = 0x0001,
    TOUCHINPUTMASKF_EXTRAINFO = 0x0002,
    TOUCHINPUTMASKF_CONTACTAREA = 0x0004,
};

// RegisterTouchWindow flags.
enum : ULONG {
    TWF_FINETOUCH = 0x0001,
    TWF_WANTPALM = 0x0002,
};

// One touch point; x and y are in hundredths of a pixel, screen
// coordinates. 48 bytes in the 64-bit layout (the handle and the extra
// information are pointer-sized).
struct TOUCHINPUT {
    LONG x;
    LONG y;
    HANDLE hSource;
    DWORD dwID;
    DWORD dwFlags;
    DWORD dwMask;
    DWORD dwTime;
    ULONG_PTR dwExtraInfo;
    DWORD cxContact;
    DWORD cyContact;
};
using PTOUCHINPUT = TOUCHINPUT*;

extern "C" {

// Copies up to `count` points; `size` must be sizeof(TOUCHINPUT)
// (ERROR_INVALID_PARAMETER otherwise).
BOOL GetTouchInputInfo(HTOUCHINPUT input, UINT count, PTOUCHINPUT inputs, int size);
BOOL CloseTouchInputHandle(HTOUCHINPUT input);
BOOL RegisterTouchWindow(HWND hwnd, ULONG flags);
BOOL UnregisterTouchWindow(HWND hwnd);
// TRUE when the window is registered; *flags (when given) gets its flags.
BOOL IsTouchWindow(HWND hwnd, ULONG* flags);

}  // extern "C"
