// UpdateLayeredWindow: a layered window's whole picture, with per-pixel
// alpha, from a memory DC (the splash screens' and drag images' road).
// The pixels go to the screen through plat::PresentWindow with
// layeredWithAlpha, so what the window shows reads back through
// plat::ReadPresentedPixels on every back end.
#pragma once

#include "platform/window/WinDib.h"
#include "platform/window/WinMessages.h"

// Moves the window to *position (screen coordinates) when given, sizes it
// to *size when given, and shows source's pixels from *sourcePoint (the
// origin when null) as its picture:
// - ULW_ALPHA: the pixels' alpha, premultiplied, times blend's constant
//   alpha (blend must be AC_SRC_OVER; AC_SRC_ALPHA says the pixels carry
//   alpha; without it they count as opaque);
// - ULW_COLORKEY: pixels of the key colour become fully transparent;
// - ULW_OPAQUE or no flag: every pixel opaque.
// A null source with only a position or size moves or sizes the window
// and keeps its picture. The window must have WS_EX_LAYERED. destDC is
// not used. FALSE with ERROR_INVALID_WINDOW_HANDLE, ERROR_INVALID_HANDLE
// (a source that is no memory DC) or ERROR_INVALID_PARAMETER (no
// WS_EX_LAYERED, a size above the source's bitmap, a blend other than
// AC_SRC_OVER).
BOOL UpdateLayeredWindow(HWND hwnd, HDC destDC, const POINT* position, const SIZE* size, HDC source,
                         const POINT* sourcePoint, COLORREF key, const BLENDFUNCTION* blend, DWORD flags);
