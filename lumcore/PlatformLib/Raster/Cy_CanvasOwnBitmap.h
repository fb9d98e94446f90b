// The off-screen pixel buffer of a canvas: cached drawings, effect layers
// (a 32-bit layer and an 8-bit alpha plane) and image sources. This holds
// the storage side: sizing a buffer for its pixel format, allocating it and
// recording that in the lock state, creating and filling it, and the box
// resampler that makes a 32-bit bitmap of another size. A canvas's cached
// drawing keeps its bookkeeping here too: the size the next Resize gives,
// the area invalidated since the last complete render, whether the cache is
// up to date, and the snapshot lock of a running transition.
#pragma once

#include "lumcore/PlatformLib/Graphic/Cy_Rect.h"

#include <cstdint>
#include <memory>
#include <mutex>

class Cy_CanvasOwnBitmap {
public:
    // Lock-state bits owned here; the others belong to the canvas.
    static constexpr uint32_t kLockAllocated = 0x01;
    static constexpr uint32_t kLockImageSource = 0x10;
    static constexpr uint32_t kLockClearedOnAlloc = 0x0E;
    static constexpr uint32_t kLockClearedOnUse = 0xE0;
    // Buffers above this many bytes are not allocated (the pixels stay
    // null, as after any failed allocation).
    static constexpr int64_t kMaxSize = int64_t(1) << 30;

    Cy_CanvasOwnBitmap() = default;
    ~Cy_CanvasOwnBitmap();
    Cy_CanvasOwnBitmap(const Cy_CanvasOwnBitmap&) = delete;
    Cy_CanvasOwnBitmap& operator=(const Cy_CanvasOwnBitmap&) = delete;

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

    // --- a canvas's cache ---------------------------------------------------
    // Frees the pixels, records width × height as the requested size and
    // allocates them (not cleared) in the cache format: 4 (32-bit) unless
    // SetCacheFormat chose 1 (8-bit masks).
    void Init(int32_t width, int32_t height);
    void SetCacheFormat(int32_t format) { m_cacheFormat = format; }
    void RequestResize(int32_t width, int32_t height)
    {
        m_requestedWidth = width;
        m_requestedHeight = height;
    }
    // Re-initialises when the requested size differs from the allocated one.
    void Resize();
    int32_t RequestedWidth() const { return m_requestedWidth; }
    int32_t RequestedHeight() const { return m_requestedHeight; }
    void RequestUpdate() { m_updateComplete = 0; }
    void CompleteUpdate() { m_updateComplete = 1; }
    int IsUpdateComplete() const { return m_updateComplete; }
    void ClearUpdateRect() { m_updateRect = Cy_Rect::CyEmptyRect; }
    // The union of the update rectangle and r; an empty (all-zero) update
    // rectangle is replaced by r.
    void ExpandUpdateRect(const Cy_Rect& r);
    const Cy_Rect* GetUpdateRect() const { return &m_updateRect; }
    // Non-zero while a transition takes a snapshot: the cache is then not
    // re-rendered.
    void SetLockState(int lock) { m_snapshotLock = lock; }
    int GetSnapshotLock() const { return m_snapshotLock; }
    // A 32-bit copy: same size, pixels, update rectangle, lock and flag;
    // null when memory runs out.
    std::unique_ptr<Cy_CanvasOwnBitmap> Clone() const;

    uint32_t LockState() const;
    // Marks the pixels in use by an image source (bit 0x10 set, bits 0xE0
    // cleared) and releases them again.
    void MarkInUse();
    void Unlock();

    int32_t format = 0;  // none yet: any first SetFormat sizes the bitmap
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowLength = 0;
    int64_t size = 0;  // above kMaxSize: too large to allocate
    bool ownsPixels = false;
    uint8_t* pixels = nullptr;

private:
    mutable std::recursive_mutex lock_;
    uint32_t lockState_ = 0;
    int32_t m_cacheFormat = 4;
    int32_t m_requestedWidth = 0;
    int32_t m_requestedHeight = 0;
    Cy_Rect m_updateRect;
    int32_t m_updateComplete = 0;
    int32_t m_snapshotLock = 0;
};

// A new 32-bit bitmap of width × height (0 counts as 1) with the 32-bit
// source box-filtered into it: area averages when reducing, a two-tap blend
// across pixel borders when enlarging, each byte (alpha too) on its own.
// Null when the source is empty or a side would grow more than 256 times,
// which the 8.8 steps cannot express.
std::unique_ptr<Cy_CanvasOwnBitmap> Cy_VGResampleBitmap(const uint8_t* pixels, int32_t sourceWidth,
                                                        int32_t sourceHeight, int32_t sourceRowLength, int32_t width,
                                                        int32_t height);
