// CBitmap: a 32-bit picture a memory DC draws into or a control shows. The
// pixels are a top-down DIB section of the window layer (B, G, R, A in
// memory, rows width * 4 bytes apart), so any DC of the framework and the
// layer's own BitBlt read the same bytes.
//
// Made blank (CreateCompatibleBitmap, CreateBitmap: black, alpha 0, as a
// compatible bitmap of a screen DC is) or decoded from PNG, JPEG, BMP or
// GIF bytes by the image codecs (LoadFromMemory: alpha straight, as
// decoded).
#pragma once

#include "lummfc/gdi/CGdiObject.h"

#include <cstddef>
#include <cstdint>

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    static CBitmap* FromHandle(HBITMAP bitmap);
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }

    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Only 32 bits a pixel in one plane; bits (top-down, width * 4 bytes a
    // row, may be null) are copied in.
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateBitmapIndirect(const BITMAP* record);
    // Decodes the bytes; false (and empty) when they are no picture or the
    // picture is larger than kMaxPixels.
    bool LoadFromMemory(const void* data, size_t size);
    // The one entry of icon-file bytes that best fits a square of side
    // pixels (the entry keeps its own size); false when the bytes are no
    // icon file or that entry does not decode.
    bool LoadIconEntry(const void* data, size_t size, int side);
    // Takes over another bitmap's picture, leaving it empty.
    void Attach(CBitmap&& other);
    using CGdiObject::Attach;

    int GetBitmap(BITMAP* record) const;
    CSize GetBitmapDimension() const { return CSize(GetWidth(), GetHeight()); }
    DWORD GetBitmapBits(DWORD count, LPVOID bits) const;
    DWORD SetBitmapBits(DWORD count, const void* bits);

    bool IsEmpty() const { return GetWidth() == 0; }
    int GetWidth() const;
    int GetHeight() const;
    // Whether any pixel is not fully opaque.
    bool HasAlpha() const;
    // The pixels (GetWidth() * GetHeight() * 4 bytes, top-down), null when
    // empty.
    const uint8_t* GetPixels() const;
    uint8_t* GetPixels();
    // Multiplies every pixel's colour by its alpha: what AlphaBlend with
    // AC_SRC_ALPHA and a layered window expect.
    void PremultiplyAlpha();

    static constexpr int64_t kMaxPixels = int64_t(16) * 1024 * 1024;
};
