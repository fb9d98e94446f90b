// Image lists and bitmaps as the IDE's helpers build them from resources:
// a bitmap is 32-bit pixels (B, G, R, A, rows top down) decoded from PNG,
// JPEG, BMP or GIF bytes by the image codecs; an image list cuts a strip
// of equal-width images out of bitmaps, with an optional mask colour that
// becomes transparent. Names follow MFC's CBitmap and CImageList.
#pragma once

#include "platform/window/WinDef.h"

#include <cstddef>
#include <cstdint>
#include <vector>

enum : UINT {
    ILC_MASK = 0x0001,
    ILC_COLOR24 = 0x0018,
    ILC_COLOR32 = 0x0020,
};
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

class CBitmap {
public:
    // Decodes the bytes; false (and empty) when they are no picture or the
    // picture is larger than kMaxPixels.
    bool LoadFromMemory(const void* data, size_t size);
    bool IsEmpty() const { return m_width == 0; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // Whether any pixel is not fully opaque.
    bool HasAlpha() const { return m_alpha; }
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    void Attach(CBitmap&& other);

    static constexpr int64_t kMaxPixels = int64_t(16) * 1024 * 1024;

private:
    int m_width = 0, m_height = 0;
    bool m_alpha = false;
    std::vector<uint8_t> m_pixels;
};

class CImageList {
public:
    // The images' size and kind; `initial` and `grow` are kept for the
    // callers' sake and do not limit the list.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // Cuts the bitmap into images of the list's width, left to right, and
    // appends them; with the mask flag, pixels of the mask colour (RGB,
    // 0x00BBGGRR) become transparent. The first new index, or -1.
    int Add(const CBitmap& bitmap, COLORREF mask);
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    bool IsCreated() const { return m_cx > 0; }
    UINT GetFlags() const { return m_flags; }
    int GetWidth() const { return m_cx; }
    int GetHeight() const { return m_cy; }
    // The pixels of image i (cx × cy × 4), or null.
    const uint8_t* GetImagePixels(int index) const;

private:
    int m_cx = 0, m_cy = 0;
    UINT m_flags = 0;
    std::vector<std::vector<uint8_t>> m_images;
};
