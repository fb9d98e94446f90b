// CMemDC: an off-screen picture of part of a window that painting draws
// into, put on the window whole when the object goes, so the window never
// shows a half-drawn state. Drawing is cairo's: Context() is the cairo
// context in client coordinates, clipped to the drawn rectangle and filled
// there with the window's background first (the button-face colour).
#pragma once

#include "platform/window/WinUser.h"

#include <cairo.h>

class CMemDC {
public:
    // The rectangle in client coordinates; null: the whole client area.
    CMemDC(HWND hwnd, const RECT* rect = nullptr);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    cairo_t* Context() const { return m_cairo; }
    const RECT& Rect() const { return m_rect; }

private:
    HWND m_hwnd;
    RECT m_rect;
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
};

// A COLORREF (0x00BBGGRR) as cairo's source colour.
void SetSourceColor(cairo_t* cairo, uint32_t color);
