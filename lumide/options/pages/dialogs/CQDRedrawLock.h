// CQDRedrawLock: a window's redrawing switched off for the lifetime of the
// lock, around bulk updates of a tree; at the end the window is redrawn
// whole, erased first.
#pragma once

#include "platform/window/WinDef.h"

class CWnd;

class CQDRedrawLock {
public:
    explicit CQDRedrawLock(CWnd* window);
    ~CQDRedrawLock();
    CQDRedrawLock(const CQDRedrawLock&) = delete;
    CQDRedrawLock& operator=(const CQDRedrawLock&) = delete;

private:
    HWND m_hWnd;
};
