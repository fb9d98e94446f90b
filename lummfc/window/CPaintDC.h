// The window DCs: CPaintDC for WM_PAINT (BeginPaint in the constructor,
// EndPaint in the destructor, which presents the painted rectangle),
// CClientDC for drawing outside a paint (presents what it drew when
// released), CWindowDC (the same; windows here have no frame, so the
// window's area is its client area). All three draw into the window's
// back buffer, kept at its client size, so a paint that covers only the
// update rectangle leaves the rest as it was last drawn.
//
// The HWND forms serve window procedures that have no CWnd. A client DC
// of no window (or the desktop) is the screen's DC: it measures text with
// the selected font and draws nowhere.
#pragma once

#include "lummfc/gdi/CDC.h"

class CWnd;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
    explicit CPaintDC(HWND hwnd);
    ~CPaintDC() override;

    HWND m_hWnd = nullptr;
    PAINTSTRUCT m_ps{};
};

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
    explicit CClientDC(HWND hwnd);
    ~CClientDC() override;

    HWND m_hWnd = nullptr;
};

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* window);
    explicit CWindowDC(HWND hwnd);
    ~CWindowDC() override;

    HWND m_hWnd = nullptr;
};
