// A window's back buffer: one 32-bit top-down bitmap of the client size
// that the window's painter draws into in place and that is then shown,
// a rectangle at a time for an ordinary window or whole, with its
// premultiplied alpha, for a layered one.
//
// The pixels are one block of the memory pool, row pitch = width, in the
// blue, green, red, alpha order the span blenders write; the bitmap
// header describes them as the device-independent bitmap they stand for.
// States:
//   Empty  (constructed, or after Finalize): no pixels, width = height = 0
//   Ready  (after a successful Init): pixels of width x height
// Init on a Ready buffer changes nothing, so a new size goes through
// Resize (Finalize, then Init), after which the owner attaches its painter
// again because the pixel pointer changed.
#pragma once

#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"
#include "platform/window/WinDef.h"
#include "platform/window/WinDib.h"

#include <cstdint>

namespace lumrt {

class Cy_WindowImageBitmap
{
public:
    Cy_WindowImageBitmap();
    ~Cy_WindowImageBitmap();
    Cy_WindowImageBitmap(const Cy_WindowImageBitmap&) = delete;
    Cy_WindowImageBitmap& operator=(const Cy_WindowImageBitmap&) = delete;

    // 1 when the buffer exists afterwards or the size is not positive
    // (nothing is made then); 0 when the pixels cannot be had, the
    // requested size staying stored while nothing exists.
    int Init(int width, int height);
    // The contents are not kept.
    int Resize(int width, int height);
    // Safe to call on an Empty buffer.
    void Finalize();

    // The part r of the buffer onto the same client pixels of the window.
    int Draw(HWND window, const Cy_Rect r);
    // The same into the bitmap selected into a memory device context.
    int Draw(HDC dc, const Cy_Rect r);
    // The whole buffer scaled into r's size at the device context's origin.
    int Draw(HWND window, HDC dc, const Cy_Rect r);
    // The whole buffer as the layered window's content, the window placed
    // at r's position (r in screen coordinates).
    int DrawLayeredWnd(HWND window, const Cy_Rect r);
    int DrawLayeredWnd(HWND window, int x, int y, int cx, int cy);

    bool HasBits() const { return bits != nullptr; }

    int32_t width = 0;
    int32_t height = 0;
    // No operation gives these a meaning; they stay 0.
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
    BITMAPINFO info;
    // The first pixel of the top row; owned.
    uint32_t* bits = nullptr;
    // A block of the memory pool the owner may hang here; freed by
    // Finalize and Resize.
    void* auxiliary = nullptr;
};

}  // namespace lumrt
