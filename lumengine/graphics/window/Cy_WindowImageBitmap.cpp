// The back buffer's life and its presentation. The pixels stand in for a
// device-independent bitmap section: one block of the memory pool, no
// larger than the largest section the window layer makes. Presenting goes
// through the window layer's present call (a rectangle of an ordinary
// window, the whole buffer of a layered one) or into the bitmap of a
// memory device context.
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"

#include "lummem/CyMem.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstring>

namespace lumrt {

namespace {

// r inside (0, 0, width, height), or false when nothing of it is.
bool ClipToSize(const Cy_Rect& r, int32_t width, int32_t height, Cy_Rect& out)
{
    out = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, width), std::min(r.bottom, height)};
    return out.left < out.right && out.top < out.bottom;
}

}  // namespace

Cy_WindowImageBitmap::Cy_WindowImageBitmap()
{
    std::memset(&info, 0, sizeof(info));
}

Cy_WindowImageBitmap::~Cy_WindowImageBitmap()
{
    Finalize();
}

int Cy_WindowImageBitmap::Init(int w, int h)
{
    if (bits || w <= 0 || h <= 0)
        return 1;
    width = w;
    height = h;
    const int64_t pixels = int64_t(w) * h;
    std::memset(&info, 0, sizeof(info));
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = pixels <= kMaxDibPixels ? DWORD(pixels * 4) : 0;
    if (pixels <= kMaxDibPixels)
        bits = static_cast<uint32_t*>(CyMemAlloc(size_t(pixels) * 4));
    if (!bits) {
        Finalize();
        return 0;
    }
    return 1;
}

int Cy_WindowImageBitmap::Resize(int w, int h)
{
    Finalize();
    return Init(w, h);
}

void Cy_WindowImageBitmap::Finalize()
{
    if (bits) {
        CyMemFree(bits);
        bits = nullptr;
    }
    width = 0;
    height = 0;
    if (auxiliary) {
        CyMemFree(auxiliary);
        auxiliary = nullptr;
    }
}

int Cy_WindowImageBitmap::Draw(HWND window, const Cy_Rect r)
{
    // Source and destination rectangles coincide: buffer pixel (x, y) lands
    // on client pixel (x, y), so the present call takes r as it is.
    if (bits) {
        const RECT area{r.left, r.top, r.right, r.bottom};
        plat::PresentWindow(window, area, bits, width * 4, width, height, false);
    }
    return 1;
}

int Cy_WindowImageBitmap::Draw(HDC dc, const Cy_Rect r)
{
    DibView view;
    Cy_Rect part;
    if (!bits || !GetDibView(GetSelectedBitmap(dc), &view) || !view.topDown ||
        !ClipToSize(r, std::min(width, view.width), std::min(height, view.height), part))
        return 1;
    for (int32_t y = part.top; y < part.bottom; ++y)
        std::memcpy(view.pixels + ptrdiff_t(y) * view.width + part.left, bits + ptrdiff_t(y) * width + part.left,
                    size_t(part.right - part.left) * 4);
    return 1;
}

int Cy_WindowImageBitmap::Draw(HWND, HDC dc, const Cy_Rect r)
{
    DibView view;
    Cy_Rect part;
    const int32_t cx = r.right - r.left, cy = r.bottom - r.top;
    if (!bits || cx <= 0 || cy <= 0 || !GetDibView(GetSelectedBitmap(dc), &view) || !view.topDown ||
        !ClipToSize({0, 0, cx, cy}, view.width, view.height, part))
        return 1;
    // Nearest pixel: destination (x, y) takes the buffer pixel its centre
    // falls in.
    for (int32_t y = part.top; y < part.bottom; ++y) {
        const int64_t sy = (int64_t(2 * y + 1) * height) / (2 * int64_t(cy));
        const uint32_t* src = bits + sy * width;
        uint32_t* dst = view.pixels + ptrdiff_t(y) * view.width;
        for (int32_t x = part.left; x < part.right; ++x)
            dst[x] = src[(int64_t(2 * x + 1) * width) / (2 * int64_t(cx))];
    }
    return 1;
}

int Cy_WindowImageBitmap::DrawLayeredWnd(HWND window, const Cy_Rect r)
{
    return DrawLayeredWnd(window, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

int Cy_WindowImageBitmap::DrawLayeredWnd(HWND window, int x, int y, int cx, int cy)
{
    // The whole buffer always, from its origin: it replaces the window's
    // content, and the window is placed and sized as asked first.
    if (!bits)
        return 1;
    RECT placed{};
    if (GetWindowRect(window, &placed) &&
        (placed.left != x || placed.top != y || placed.right - placed.left != cx || placed.bottom - placed.top != cy))
        SetWindowPos(window, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT whole{0, 0, width, height};
    plat::PresentWindow(window, whole, bits, width * 4, width, height, true);
    return 1;
}

}  // namespace lumrt
