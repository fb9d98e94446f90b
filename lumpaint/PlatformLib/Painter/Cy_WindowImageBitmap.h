// Cy_WindowImageBitmap: a window's 32-bit back buffer (bytes blue, green,
// red, alpha; rows top-down, exactly width * 4 bytes apart) and its paint
// pass. A window creates it at its client size, resizes it with the window
// and, per dirty rectangle, calls CopyBufferToImage, paints its canvas tree
// through the owning painter, and presents the rectangle with Draw (or the
// whole buffer with DrawLayeredWnd for a layered window).
//
// Presenting goes through Cy_WindowPresenter, which the window layer
// implements over its own surface; the buffer itself never talks to a
// display.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <cstdint>
#include <memory>

class Cy_Painter;

// What the buffer hands a window to put on screen.
struct Cy_WindowPresentBlock {
    const uint32_t* pixels = nullptr;  // the buffer's first pixel
    int32_t bufferWidth = 0;           // also the row stride in pixels
    int32_t bufferHeight = 0;
    Cy_Rect source;                    // the buffer's part to copy, top-down
    int32_t destX = 0, destY = 0;      // window client (or screen) position
    int32_t destWidth = 0, destHeight = 0;  // differs from the source's size only when scaling
};

class Cy_WindowPresenter {
public:
    virtual ~Cy_WindowPresenter() = default;
    // Copies the block into the window's client area.
    virtual void Blit(const Cy_WindowPresentBlock& block) = 0;
    // Replaces a layered window's content with the block, reading its alpha
    // as premultiplied; dest is in screen coordinates.
    virtual void PushLayered(const Cy_WindowPresentBlock& block) = 0;
    // The screen position of the window's client origin.
    virtual void ClientOrigin(int32_t& x, int32_t& y) { x = y = 0; }
};

class Cy_WindowImageBitmap {
public:
    // Buffers beyond these are refused: no side may pass the rasteriser's
    // coordinate box and the pixels stay within 1 GiB, so the byte size is
    // never wrapped or truncated by 32-bit arithmetic on the way.
    static constexpr int32_t kMaxSide = 16384;
    static constexpr int64_t kMaxBytes = int64_t(1) << 30;

    explicit Cy_WindowImageBitmap(Cy_Painter* owner = nullptr) : m_owner(owner) {}
    ~Cy_WindowImageBitmap() { Finalize(); }
    Cy_WindowImageBitmap(const Cy_WindowImageBitmap&) = delete;
    Cy_WindowImageBitmap& operator=(const Cy_WindowImageBitmap&) = delete;

    // 1 without change when a buffer exists or a side is not positive;
    // otherwise allocates (pixels not initialised) and returns 1, or 0
    // when the size is refused or memory is short, leaving no buffer.
    [[nodiscard]] int Init(int32_t width, int32_t height);
    // Drops the buffer, then Init with the new size.
    [[nodiscard]] int Resize(int32_t width, int32_t height);
    void Finalize();

    // Copies rect (clamped to the buffer) to the same place in the window.
    int Draw(Cy_WindowPresenter* window, const Cy_Rect& rect);
    // Copies the whole buffer to the window's origin, scaled to rect's size.
    int DrawStretched(Cy_WindowPresenter* window, const Cy_Rect& rect);
    // Pushes the whole buffer to a layered window at its client origin, at
    // rect's size, or at (x, y) in screen coordinates.
    int DrawLayeredWnd(Cy_WindowPresenter* window, const Cy_Rect& rect);
    int DrawLayeredWnd(Cy_WindowPresenter* window, int32_t x, int32_t y, int32_t width, int32_t height);

    // Readies the owning painter for one paint pass over rect and clears
    // rect's part inside the buffer to color (stored, not blended): 0, or
    // -1 when there is no buffer or no owning painter.
    [[nodiscard]] int32_t CopyBufferToImage(const Cy_Rect* rect, const Cy_Colorref& color, int keepAlpha);
    // The same without the clear, for a pass whose tree paints every pixel
    // of rect over whatever the buffer holds there.
    [[nodiscard]] int32_t PrepareArea(const Cy_Rect* rect, int keepAlpha);
    // The clear alone: stores color over rect's part inside the buffer
    // through the rasteriser's opaque fill, leaving the pass as it is (a
    // pass over an area whose tree covers all but strips of it clears just
    // those). 0, or -1 when there is no buffer or no owning painter.
    [[nodiscard]] int32_t FillArea(const Cy_Rect& rect, const Cy_Colorref& color);

    void SetOwnPainter(Cy_Painter* owner) { m_owner = owner; }
    Cy_Painter* GetOwnPainter() const { return m_owner; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    uint32_t* GetPixels() const { return m_pixels.get(); }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::unique_ptr<uint32_t[]> m_pixels;
    Cy_Painter* m_owner;
};
