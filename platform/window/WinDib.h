// Memory device contexts and 32-bit DIB sections: the off-screen surfaces
// a windowless control draws into before its host composes the pixels.
//
// A DIB section is a 32-bit BI_RGB bitmap whose pixels the caller reads
// and writes directly (BGRA in memory, one DWORD a pixel, rows of
// width * 4 bytes; bottom-up when the height is positive, top-down when
// it is negative, as GDI keeps them). A memory DC holds one selected
// bitmap; BitBlt copies between memory DCs only (window DCs are drawn by
// the window layer's painter, not here). Handles live in a process table,
// are never reused and may be used from any thread; a handle that names
// no such object gives Win32's failure result with ERROR_INVALID_HANDLE.
#pragma once

#include "platform/window/WinGdi.h"

#include <cstdint>

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// The largest DIB section made: 64 M pixels (256 MB).
inline constexpr int64_t kMaxDibPixels = int64_t{1} << 26;

// A memory DC with GDI's default 1 x 1 bitmap selected; the DC passed in
// (any, or null) is not used.
HDC CreateCompatibleDC(HDC dc);
// Frees the DC; the bitmap selected into it is not deleted.
BOOL DeleteDC(HDC dc);

// Only 32 bits a pixel, BI_RGB, one plane, DIB_RGB_COLORS, a width above 0
// and a height other than 0, at most kMaxDibPixels; anything else null with
// ERROR_INVALID_PARAMETER (and *bits null). The pixels start at 0; section
// and offset (a file mapping in GDI) must be null and 0.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD offset);

// Selects a bitmap into a memory DC and answers the one selected before.
// A bitmap is selected into one DC at a time: selecting it into another
// gives null. Regions and other objects give null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);

// SRCCOPY, BLACKNESS or WHITENESS from one memory DC's bitmap to
// another's (the same DC too), clipped to both bitmaps; coordinates are
// top-down whatever the bitmap's row order. Another operation, or a DC
// that is not a memory DC, gives FALSE.
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop);

// What a bitmap handle holds: its size (height always positive), whether
// its rows run top-down, and its pixels; false for another handle.
struct DibView {
    int width = 0;
    int height = 0;
    bool topDown = false;
    uint32_t* pixels = nullptr;
};
bool GetDibView(HBITMAP bitmap, DibView* view);
// The bitmap selected into a memory DC, null for another handle.
HBITMAP GetSelectedBitmap(HDC dc);
