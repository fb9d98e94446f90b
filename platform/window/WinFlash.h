// Asking for the user's attention (FlashWindowEx): a top-level window's
// caption and task-bar entry flash or, where the desktop has no flashing,
// the window is marked urgent. FLASHW_TIMER flashes until FLASHW_STOP,
// FLASHW_TIMERNOFG until the window comes to the foreground, otherwise
// uCount times.
#pragma once

#include "platform/window/WinDef.h"

enum : DWORD {
    FLASHW_STOP = 0,
    FLASHW_CAPTION = 0x1,
    FLASHW_TRAY = 0x2,
    FLASHW_ALL = 0x3,
    FLASHW_TIMER = 0x4,
    FLASHW_TIMERNOFG = 0xC,
};

struct FLASHWINFO {
    UINT cbSize;
    HWND hwnd;
    DWORD dwFlags;
    UINT uCount;
    DWORD dwTimeout;  // ms between flashes; 0: the cursor blink rate
};

// FALSE with ERROR_INVALID_WINDOW_HANDLE for a bad handle, or
// ERROR_INVALID_PARAMETER without a record.
BOOL FlashWindowEx(const FLASHWINFO* info);

namespace plat::headless {

// The last FlashWindowEx request the headless back end saw for a window
// (flags, count, timeout; all 0 before the first); false for a bad handle.
bool GetFlashState(HWND hwnd, FLASHWINFO* out);

}  // namespace plat::headless
