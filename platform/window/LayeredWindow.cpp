// UpdateLayeredWindow over the present call.
#include "platform/window/WinLayered.h"

#include "platform/error/LastError.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Checks the arguments, moves or resizes the window, then builds a top-down 32-bit picture of the
// source area and hands it to PresentWindow. The argument checks come before the window is
// touched, so a rejected argument leaves it as it was. Without a source the call only moves or
// resizes.
BOOL Fail(uint32_t error)
{
    plat::SetLastError(error);
    return FALSE;
}

// Multiplies two values of 0..255 as fractions of 255, rounded to nearest: 128 by 128 gives 16511
// / 255 = 64, and 255 leaves v unchanged.
uint32_t Scale(uint32_t v, uint32_t by) { return (v * by + 127) / 255; }

// The window's picture from the source pixel: premultiplied B, G, R, A.
uint32_t Shown(uint32_t p, DWORD flags, const BLENDFUNCTION* blend, uint32_t key)
{
    if (flags & ULW_ALPHA) {
        const uint32_t constant = blend ? blend->SourceConstantAlpha : 255;
        const bool perPixel = blend && (blend->AlphaFormat & AC_SRC_ALPHA);
        const uint32_t a = perPixel ? p >> 24 : 255;
        // Colour is scaled by the constant alone, because per-pixel sources already have their
        // alpha multiplied in.
        return (Scale(a, constant) << 24) | (Scale((p >> 16) & 0xFF, constant) << 16) |
               (Scale((p >> 8) & 0xFF, constant) << 8) | Scale(p & 0xFF, constant);
    }
    // Reached only without ULW_ALPHA, so the colour key has no effect when both flags are given.
    // The pixel's top byte is ignored.
    if ((flags & ULW_COLORKEY) && (p & 0x00FFFFFFu) == key)
        return 0;
    return 0xFF000000u | p;
}

}  // namespace

BOOL UpdateLayeredWindow(HWND hwnd, HDC, const POINT* position, const SIZE* size, HDC source,
                         const POINT* sourcePoint, COLORREF key, const BLENDFUNCTION* blend, DWORD flags)
{
    if (!IsWindow(hwnd))
        return Fail(plat::ERROR_INVALID_WINDOW_HANDLE);
    if (!(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED))
        return Fail(plat::ERROR_INVALID_PARAMETER);
    if ((flags & ULW_ALPHA) && blend && blend->BlendOp != AC_SRC_OVER)
        return Fail(plat::ERROR_INVALID_PARAMETER);
    if (size && (size->cx < 0 || size->cy < 0))
        return Fail(plat::ERROR_INVALID_PARAMETER);
    DibView view;
    if (source && !GetDibView(GetSelectedBitmap(source), &view))
        return Fail(plat::ERROR_INVALID_HANDLE);
    RECT client{};
    GetClientRect(hwnd, &client);
    const int width = size ? size->cx : client.right, height = size ? size->cy : client.bottom;
    const POINT from = sourcePoint ? *sourcePoint : POINT{0, 0};
    // The sums are 64-bit so that a large source offset plus the width cannot overflow and pass
    // the check.
    if (source && (from.x < 0 || from.y < 0 || int64_t(from.x) + width > view.width ||
                   int64_t(from.y) + height > view.height))
        return Fail(plat::ERROR_INVALID_PARAMETER);
    if (position || size) {
        UINT move = SWP_NOZORDER | SWP_NOACTIVATE;
        if (!position)
            move |= SWP_NOMOVE;
        if (!size)
            move |= SWP_NOSIZE;
        SetWindowPos(hwnd, nullptr, position ? position->x : 0, position ? position->y : 0, width, height, move);
    }
    if (!source || width == 0 || height == 0)
        return TRUE;
    std::vector<uint32_t> shown;
    try {
        shown.resize(size_t(width) * size_t(height));
    } catch (const std::bad_alloc&) {
        return Fail(plat::ERROR_NOT_ENOUGH_MEMORY);
    }
    // A COLORREF has red in its low byte and the pixels have blue there, so the two swap:
    // 0x000000FF becomes 0x00FF0000.
    const uint32_t keyPixel = ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
    for (int y = 0; y < height; ++y) {
        const int row = view.topDown ? from.y + y : view.height - 1 - (from.y + y);
        const uint32_t* in = view.pixels + size_t(row) * size_t(view.width) + size_t(from.x);
        for (int x = 0; x < width; ++x)
            shown[size_t(y) * size_t(width) + size_t(x)] = Shown(in[x], flags, blend, keyPixel);
    }
    const RECT area{0, 0, width, height};
    return plat::PresentWindow(hwnd, area, shown.data(), width * 4, width, height, true) ? TRUE : FALSE;
}
