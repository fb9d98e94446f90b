// The runtime's plain in-memory bitmap: decoded images, images scene-graph
// nodes render into, and the 8-bit masks of drop shadows. Rows of every
// format start on 4-byte boundaries.
//
// The state word is shared between the image's owner and the colour source
// that reads it on the painting thread, so it changes only under the
// image's lock; the pixels themselves are not locked.
//   low four bits: 1 pixels allocated, 2 to be cleared when its user lets go
//   0x10 in use by a colour source, 0x20 idle
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/graphics/bands/Cy_VGRegion.h"

#include <cstdint>
#include <mutex>

namespace lumrt {

struct Cy_Rect;

class LUMRT_API Cy_RawImage {
public:
    static constexpr uint32_t kAllocated = 0x01;
    static constexpr uint32_t kClearWhenIdle = 0x02;
    static constexpr uint32_t kLowBits = 0x0F;
    static constexpr uint32_t kInUse = 0x10;
    static constexpr uint32_t kIdle = 0x20;
    // The most bytes of pixels one image may take, the image decoders' own
    // output limit: sizes from outside data never allocate more.
    static constexpr int64_t kMaxLength = int64_t(1) << 30;

    Cy_RawImage() = default;
    ~Cy_RawImage() { Clear(); }
    Cy_RawImage(const Cy_RawImage&) = delete;
    Cy_RawImage& operator=(const Cy_RawImage&) = delete;

    // Bytes per row for a format: 1 one byte a pixel, 2 two, 3 three, any
    // other four; -1 when the row would not fit 32 bits.
    static int64_t StrideFor(int64_t width, int32_t format);

    // False when the three values are those held already, and when the
    // image would pass kMaxLength or a size is negative (the image is then
    // left as it was). Otherwise the image is cleared, a 0 width or height
    // becomes 1, stride and length follow, and true.
    bool SetFormat(int32_t width, int32_t height, int32_t format);
    // Gives an image without pixels its own length bytes (not cleared).
    void AllocatePixels();
    // SetFormat, then the pixels, each byte set to fill when fill < 256.
    // False when SetFormat changed nothing (the pixels keep their contents)
    // or the pixels could not be had.
    bool Create(int32_t width, int32_t height, int32_t format, unsigned fill);
    // Drops the pixels (freed when owned) and the auxiliary buffer.
    void Clear();
    // Called by a colour source when it lets the image go: the image becomes
    // idle, and is cleared when its owner asked for that meanwhile (true).
    bool EndUse();

    uint32_t State() const;
    // Replaces the state bits in mask by bits.
    void SetState(uint32_t mask, uint32_t bits);

    // The image as an 8-bit mask a region can be written into.
    Cy_VGMaskView MaskView() { return {format, width, height, stride, pixels}; }

    // Writes every alpha byte of a 32-bit image into an 8-bit buffer of its
    // size with rows (width + 3) & ~3 bytes apart; an image of another format
    // or without pixels writes nothing.
    static void CopyAlphaToMask(const Cy_RawImage& source, uint8_t* mask);
    // Stack-blurs in place an 8-bit buffer with rows (width + 3) & ~3 bytes
    // apart, rows first, then columns; edges extend their outermost value.
    // A radius of 0 or less leaves it as it is; above 254 it is 254.
    static void BlurMask(uint8_t* pixels, int32_t width, int32_t height, int32_t radius);

    int32_t format = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    int32_t length = 0;
    uint8_t ownsPixels = 0;
    uint8_t premultiplied = 0;
    void* auxiliary = nullptr;  // freed with the pixels
    uint8_t* pixels = nullptr;
    uint32_t frameDelay = 0;        // milliseconds to an animation's next frame
    const Cy_Rect* subImage = nullptr;  // the visible box inside the pixels, or null

private:
    uint32_t state_ = kIdle | kClearWhenIdle;
    mutable std::recursive_mutex lock_;
};

}  // namespace lumrt
