// Cy_RawImage: the bitmap record every image frame is and every canvas
// bitmap begins with, so the image colour source draws both alike; and
// Cy_ImageLoadInfoList, the engine's image form (the handle the image
// loader returns and the painter's image members take): an ordered list of
// frames.
//
// The lock state is a bit set guarded by the record's own lock:
//   0x01     pixels allocated here;
//   0x02     release requested (with 0x01 clear): the next Unlock frees the
//            pixels, so a frame given back while an image source still
//            draws it is freed when that drawing ends;
//   0x10     attached to an image source;
//   0x20     idle (set again by Unlock);
//   0x2_     (bits 4-7 equal to 2) a frame the image loader frees.
// Frames and canvas bitmaps start at 0x22, so whichever the image loader
// is handed back it frees.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class Cy_RawImage {
public:
    static constexpr uint32_t kLockAllocated = 0x01;
    static constexpr uint32_t kLockReleaseRequested = 0x02;
    static constexpr uint32_t kLockImageSource = 0x10;
    static constexpr uint32_t kLockIdle = 0x20;
    static constexpr uint32_t kLockNewFrame = 0x22;
    static constexpr uint32_t kLockClearedOnAlloc = 0x0E;
    static constexpr uint32_t kLockClearedOnUse = 0xE0;
    // Buffers above this many bytes are not allocated (the pixels stay
    // null, as after any failed allocation).
    static constexpr int64_t kMaxSize = int64_t(1) << 30;

    Cy_RawImage() : lockState_(kLockNewFrame) {}
    virtual ~Cy_RawImage();
    Cy_RawImage(const Cy_RawImage&) = delete;
    Cy_RawImage& operator=(const Cy_RawImage&) = delete;

    // Bytes per row for a width: format 1 (8-bit) rounds up to 4 bytes,
    // 2 (16-bit) adds 2 for an odd width, 3 (24-bit) rounds 3 × width + 3
    // down to 4 bytes, any other format is 32-bit.
    static int64_t RowLength(int32_t width, int32_t format);

    // Sizes the bitmap (a width or height of 0 or less counts as 1) and drops
    // its pixels; false, changing nothing, when nothing would change.
    bool SetFormat(int32_t width, int32_t height, int32_t format);
    // Gives a bitmap without pixels size bytes (not cleared) and records the
    // allocation in the lock state; a bitmap with pixels is left alone.
    void AllocPixels();
    // SetFormat, AllocPixels and, for a fill below 256, every byte set to
    // it; false when SetFormat changed nothing (nothing is filled then).
    bool Create(int32_t width, int32_t height, int32_t format, uint32_t fill);
    // Drops the pixels and their lock-state bit.
    void Free();

    uint32_t LockState() const;
    // Clears the bits of clear, sets those of set and answers the new state,
    // all under the record's lock.
    uint32_t UpdateLockState(uint32_t clear, uint32_t set);
    // Marks the pixels in use by an image source (bit 0x10 set, bits 0xE0
    // cleared).
    void MarkInUse();
    // Ends the use: bits 0x10, 0x40 and 0x80 cleared, 0x20 set; when a
    // release was requested meanwhile (low four bits 2), the pixels are
    // freed and the answer is true.
    bool Unlock();

    // The part of the bitmap that is the frame's image: the clip rectangle
    // when there is one, else the whole bitmap.
    Cy_Rect FrameRect() const;

    int32_t format = 0;  // none yet: any first SetFormat sizes the bitmap
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowLength = 0;
    int64_t size = 0;  // above kMaxSize: too large to allocate
    bool ownsPixels = false;
    bool premultiplied = false;  // handed to the image source when drawn
    uint8_t* pixels = nullptr;
    uint32_t delay = 0;                  // display time of an animation frame, ms
    std::unique_ptr<Cy_Rect> clipRect;  // only this part is drawn, when set

private:
    mutable std::recursive_mutex lock_;
    uint32_t lockState_;
};

using Cy_ImageLoadInfo = Cy_RawImage;

// The frames of one image in display order. The list holds pointers only:
// whoever made the image gives it back through the image loader, which
// frees the frames and the list.
class Cy_ImageLoadInfoList {
public:
    int Count() const { return int(frames_.size()); }
    // Null past the end.
    Cy_ImageLoadInfo* GetImageLoadInfo(int index) const
    {
        return index >= 0 && size_t(index) < frames_.size() ? frames_[size_t(index)] : nullptr;
    }
    void AddImageLoadInfo(Cy_ImageLoadInfo* frame) { frames_.push_back(frame); }
    // Forgets the frames without freeing them.
    void Clear() { frames_.clear(); }

private:
    std::vector<Cy_ImageLoadInfo*> frames_;
};
